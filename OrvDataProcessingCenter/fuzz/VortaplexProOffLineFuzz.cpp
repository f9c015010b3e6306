// An offline read-out of a logger of models 60 and 66: 0x81, the input after
// its first byte as the record in 0x80 pieces (the first byte, plus one,
// gives the piece size), then 0x82, which decodes the record. The logger's
// offline experiment object and offline sensors go after each input.
#include "FamilyParserHarness.h"
#include "dataLoggervortaplexProProtocolanalysis.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using Codec = dataLoggervortaplexProProtocolanalysis;
    parserFuzz::prepareCodec<Codec>();
    if (size == 0)
        return 0;
    DataLoggerInfo info;
    info.deviceMac = "fuzz";
    info.deviceType = 60;
    info.connectState = 2;
    Codec* codec = Codec::getInstance();
    codec->dataParsing(info, dataLoggerCodec::buildLongFrame(0x81));
    const std::size_t piece = std::size_t{data[0]} + 1;
    for (std::size_t at = 1; at < size; at += piece) {
        const std::size_t n = std::min(piece, size - at);
        codec->dataParsing(info, dataLoggerCodec::buildLongFrame(0x80, {data + at, n}));
    }
    codec->dataParsing(info, dataLoggerCodec::buildLongFrame(0x82));
    dataLoggerDeviceManage::getInstance()->removeOffLineExpObject(info.deviceMac);
    dataLoggerSensorInfoManage::getInstance()->removeOffLineSensorInfo(info.deviceMac);
    codec->dropOffLineData(info.deviceMac);
    return 0;
}
