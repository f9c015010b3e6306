// Received frames of the Model67 family. After the first byte of
// parserFuzz::Input, the input is parsed as it is, and its first byte is the
// command and the rest the payload of a well-formed long frame, so that every
// handler is reached.
#include "FamilyParserHarness.h"
#include "dataLoggerModel67ProtocolAnalysis.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {67, 68};
    const parserFuzz::Input input(data, size, models);
    if (input.empty())
        return 0;
    dataLoggerModel67ProtocolAnalysis* codec = dataLoggerModel67ProtocolAnalysis::getInstance();
    codec->dataParsing(input.logger, input.frame);

    const std::vector<std::uint8_t> frame =
        dataLoggerCodec::buildLongFrame(input.frame[0], {input.frame.data() + 1, input.frame.size() - 1});
    codec->dataParsing(input.logger, frame);
    if (const auto cut = dataLoggerCodec::readLongFrame(frame)) {
        for (const std::size_t shift : {0u, 1u}) {
            codec->parseSensorData(input.logger.deviceMac, *cut, shift, false);
            codec->parseSensorData(input.logger.deviceMac, *cut, shift, true);
            dataLoggerModel67ProtocolAnalysis::sensorInfoFromFrame(input.logger, *cut, shift);
        }
        codec->parseSingleSamples(input.logger.deviceMac, *cut);
    }
    return 0;
}
