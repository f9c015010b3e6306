// Received frames of the Model17 family (models 17 to 19): the whole parser,
// and the sensor-data decoder on every frame whatever its command byte. The
// input layout is that of parserFuzz::Input.
#include "FamilyParserHarness.h"
#include "dataLoggerModel17ProtocolAnalysis.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {17, 18, 19};
    const parserFuzz::Input input(data, size, models);
    if (input.empty())
        return 0;
    dataLoggerModel17ProtocolAnalysis::getInstance()->dataParsing(input.logger, input.frame);

    if (const auto cut = dataLoggerCodec::readShortFrame(input.frame)) {
        dataLoggerModel17ProtocolAnalysis::parseSensorData(input.logger.deviceMac, *cut, false);
        dataLoggerModel17ProtocolAnalysis::parseSensorData(input.logger.deviceMac, *cut, true);
        dataLoggerModel17ProtocolAnalysis::attachmentTypeParsing(input.logger.deviceMac, *cut);
    }
    return 0;
}
