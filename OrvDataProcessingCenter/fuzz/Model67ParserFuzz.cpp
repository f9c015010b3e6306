// Received frames of the Model67 family. The first input byte is the command
// and the rest the payload of a well-formed long frame, so that every handler
// is reached; the raw input is also parsed as it is.
#include "FamilyParserHarness.h"
#include "dataLoggerModel67ProtocolAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    parserFuzz::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    dataLoggerModel67ProtocolAnalysis* codec = dataLoggerModel67ProtocolAnalysis::getInstance();
    DataLoggerInfo logger;
    logger.deviceMac = "fuzz";
    logger.deviceType = 67;

    codec->dataParsing(logger, std::vector<std::uint8_t>(data, data + size));

    const std::vector<std::uint8_t> frame = dataLoggerCodec::buildLongFrame(data[0], {data + 1, size - 1});
    codec->dataParsing(logger, frame);
    if (const auto cut = dataLoggerCodec::readLongFrame(frame)) {
        for (const std::size_t shift : {0u, 1u}) {
            codec->parseSensorData(logger.deviceMac, *cut, shift, false);
            codec->parseSensorData(logger.deviceMac, *cut, shift, true);
            dataLoggerModel67ProtocolAnalysis::sensorInfoFromFrame(logger, *cut, shift);
        }
        codec->parseSingleSamples(logger.deviceMac, *cut);
    }
    return 0;
}
