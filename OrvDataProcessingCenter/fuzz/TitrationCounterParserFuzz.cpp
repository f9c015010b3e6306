// Arbitrary frames for the parser of the ion titration counter (model 10);
// the input layout is that of parserFuzz::parseOneSummedFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerTitrationCounterProtocolAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {10};
    return parserFuzz::parseOneSummedFrame<dataLoggerTitrationCounterProtocolAnalysis>(data, size, models);
}
