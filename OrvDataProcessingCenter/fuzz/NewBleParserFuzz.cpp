// Arbitrary frames for the parser of model 59 (the newer Bluetooth logger); the input layout is that of
// parserFuzz::parseOneLongFrame.
#include "FamilyParserHarness.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static constexpr std::int64_t models[] = {59};
    return parserFuzz::parseOneLongFrame<dataLoggerNEWBLEProtocolanalysis>(data, size, models);
}
