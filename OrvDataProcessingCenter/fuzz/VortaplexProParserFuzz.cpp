// Arbitrary frames for the parser of models 60 and 66; the input layout is
// that of parserFuzz::parseOneLongFrame.
#include "FamilyParserHarness.h"
#include "dataLoggervortaplexProProtocolanalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {60, 66};
    return parserFuzz::parseOneLongFrame<dataLoggervortaplexProProtocolanalysis>(data, size, models);
}
