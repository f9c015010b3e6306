// Arbitrary frames for the parser of models 54-58; the input layout is that
// of parserFuzz::parseOneSummedFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerModel54ProtocolAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {54, 55, 56, 57, 58};
    return parserFuzz::parseOneSummedFrame<dataLoggerModel54ProtocolAnalysis>(data, size, models);
}
