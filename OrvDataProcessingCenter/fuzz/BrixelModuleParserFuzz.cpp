// Arbitrary frames for the parser of model 62 (the module logger); the input layout is that of
// parserFuzz::parseOneLongFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerBrixelModuleProtocolanalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {62};
    return parserFuzz::parseOneLongFrame<dataLoggerBrixelModuleProtocolanalysis>(data, size, models);
}
