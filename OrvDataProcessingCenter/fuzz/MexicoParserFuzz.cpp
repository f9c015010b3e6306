// Arbitrary frames for the parser of the main logger family (models 0, 9, 41);
// the input layout is that of parserFuzz::parseOneFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {0, 9, 41};
    return parserFuzz::parseOneFrame<dataLoggerMexicoProtocolAnalysis>(data, size, models);
}
