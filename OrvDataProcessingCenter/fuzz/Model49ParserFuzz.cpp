// Arbitrary frames for the parser of model 49; the input layout is that of
// parserFuzz::parseOneFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerModel49ProtocolAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {49};
    return parserFuzz::parseOneFrame<dataLoggerModel49ProtocolAnalysis>(data, size, models);
}
