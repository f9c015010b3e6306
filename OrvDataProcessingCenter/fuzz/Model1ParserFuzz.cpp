// Arbitrary frames for the parser of models 1-6 and 13 (models 1, 5, 13);
// the input layout is that of parserFuzz::parseOneFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerModel1ProtocolAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {1, 5, 13};
    return parserFuzz::parseOneFrame<dataLoggerModel1ProtocolAnalysis>(data, size, models);
}
