// Arbitrary frames for the parser of model 61 (the optical table); the input layout is that of
// parserFuzz::parseOneLongFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerOpticalTableProtocolanalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {61};
    return parserFuzz::parseOneLongFrame<dataLoggerOpticalTableProtocolanalysis>(data, size, models);
}
