// Received frames of the Model17 family: the whole parser, and the
// sensor-data decoder on every frame whatever its command byte.
#include "DataProcessingCenter.h"
#include "dataLoggerModel17ProtocolAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The parsers' debug lines would cost most of the run.
    if (!std::freopen("/dev/null", "w", stdout))
        return 0;
    // Posted results are delivered (to no host) and freed instead of piling up.
    DataProcessingCenter::getInstance()->startWork();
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
