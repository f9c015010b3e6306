// Arbitrary frames for the parser of model 63; the input layout is that of
// parserFuzz::parseOneFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerSpectrometerProtocolanalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {63};
    return parserFuzz::parseOneFrame<dataLoggerSpectrometerProtocolanalysis>(data, size, models);
}
