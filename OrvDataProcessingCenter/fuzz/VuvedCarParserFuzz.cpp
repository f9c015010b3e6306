// Arbitrary frames for the parser of the dynamics cart (model 14); the input
// layout is that of parserFuzz::parseOneFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerVuvedCarProtocolAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {14};
    return parserFuzz::parseOneFrame<dataLoggerVuvedCarProtocolAnalysis>(data, size, models);
}
