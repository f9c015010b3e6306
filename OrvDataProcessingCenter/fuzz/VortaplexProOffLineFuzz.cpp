// An offline read-out of a logger of models 60 and 66, asked for by the
// host: 0x81, the input after its first byte as the record in 0x80 pieces
// (the first byte, plus one, gives the piece size), then 0x82, which decodes
// the record. What the input left for the logger goes after it
// (parserFuzz::endInput).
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
    info.deviceMac = parserFuzz::deviceMac;
    info.deviceType = 60;
    info.connectState = 2;
    Codec* codec = Codec::getInstance();
    parserFuzz::askOffLineReadOut(info);
    codec->dataParsing(info, dataLoggerCodec::buildLongFrame(0x81));
    const std::size_t piece = std::size_t{data[0]} + 1;
    for (std::size_t at = 1; at < size; at += piece) {
        const std::size_t n = std::min(piece, size - at);
        codec->dataParsing(info, dataLoggerCodec::buildLongFrame(0x80, {data + at, n}));
    }
    codec->dataParsing(info, dataLoggerCodec::buildLongFrame(0x82));
    parserFuzz::endInput();
    return 0;
}
