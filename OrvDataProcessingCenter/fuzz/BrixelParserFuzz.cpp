// Arbitrary frames for the parser of model 65 (the code logger); the input layout is that of
// parserFuzz::parseOneLongFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerBrixelProtocolanalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {65};
    return parserFuzz::parseOneLongFrame<dataLoggerBrixelProtocolanalysis>(data, size, models);
}
