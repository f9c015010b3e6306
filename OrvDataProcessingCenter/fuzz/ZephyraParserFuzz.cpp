// Arbitrary frames for the parser of model 64; the input layout is that of
// parserFuzz::parseOneLongFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerZephyraProtocolanalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {64};
    return parserFuzz::parseOneLongFrame<dataLoggerZephyraProtocolanalysis>(data, size, models);
}
