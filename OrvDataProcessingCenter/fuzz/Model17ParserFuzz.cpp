// Received frames of the Model17 family: the whole parser, and the
// sensor-data decoder on every frame whatever its command byte.
#include "FamilyParserHarness.h"
#include "dataLoggerModel17ProtocolAnalysis.h"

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
    const std::vector<std::uint8_t> frame(data, data + size);
    DataLoggerInfo logger;
    logger.deviceMac = "fuzz";
    logger.deviceType = 17;
    dataLoggerModel17ProtocolAnalysis::getInstance()->dataParsing(logger, frame);

    if (const auto cut = dataLoggerCodec::readShortFrame(frame)) {
        dataLoggerModel17ProtocolAnalysis::parseSensorData(logger.deviceMac, *cut, false);
        dataLoggerModel17ProtocolAnalysis::parseSensorData(logger.deviceMac, *cut, true);
        dataLoggerModel17ProtocolAnalysis::attachmentTypeParsing(logger.deviceMac, *cut);
    }
    return 0;
}
