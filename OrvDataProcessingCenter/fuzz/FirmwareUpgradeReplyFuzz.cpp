// The logger's answers to the firmware upgrade steps, as the upgrade sequence
// reads them: each step clears the logger's answers, sends its command and
// then waits for the first answer to that command. The input is a run of
// three-byte steps: clear; an answer (command, status code); a look-up of
// one command, checked against what was answered since the last clear; or a
// raw frame of up to 31 bytes of another logger.
#include "FamilyParserHarness.h"
#include "dataLoggerModel67ProtocolAnalysis.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

constexpr std::uint8_t stepCommands[] = {0x80, 0x81, 0x82, 0x83, 0x84, 0x8F};
constexpr const char* otherLogger = "fuzz-other";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    parserFuzz::prepare();
    dataLoggerModel67ProtocolAnalysis* codec = dataLoggerModel67ProtocolAnalysis::getInstance();
    DataLoggerInfo logger;
    logger.deviceMac = parserFuzz::deviceMac;
    logger.deviceType = 67;
    DataLoggerInfo other = logger;
    other.deviceMac = otherLogger;

    std::map<int, std::int8_t> answered; // command -> first code since the last clear
    for (std::size_t pos = 0; pos + 3 <= size; pos += 3) {
        const std::uint8_t command = stepCommands[data[pos + 1] % std::size(stepCommands)];
        switch (data[pos] % 4) {
        case 0:
            codec->clearUpgradeStatus(logger.deviceMac);
            answered.clear();
            break;
        case 1: {
            const std::uint8_t code = data[pos + 2];
            codec->dataParsing(logger, dataLoggerCodec::buildLongFrame(command, {&code, 1}));
            answered.emplace(command, static_cast<std::int8_t>(code));
            break;
        }
        case 2: {
            std::int8_t code = 0;
            const bool found = codec->getUpgradeStatus(logger.deviceMac, command, code);
            const auto expected = answered.find(command);
            if (found != (expected != answered.end()) || (found && code != expected->second))
                std::abort();
            break;
        }
        default: {
            const std::size_t length = std::min<std::size_t>(data[pos + 1] % 32, size - pos - 3);
            codec->dataParsing(other, std::vector<std::uint8_t>(data + pos + 3, data + pos + 3 + length));
            pos += length;
            break;
        }
        }
    }
    codec->clearUpgradeStatus(otherLogger);
    parserFuzz::endInput();
    return 0;
}
