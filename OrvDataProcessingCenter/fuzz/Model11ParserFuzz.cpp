// Arbitrary frames for the parser of model 11, online and during an offline
// read-out (bit 7 of the selector); the input layout is that of
// parserFuzz::parseOneSummedFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerSuperProtocolAnalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {11};
    return parserFuzz::parseOneSummedFrame<dataLoggerSuperProtocolAnalysis>(data, size, models);
}
