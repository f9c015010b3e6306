// The multi-channel sample frame of models 59 to 64 and the single-sample
// blocks: the first input byte picks the form (bit 0 offline, bit 1 16-bit
// block lengths), the rest is the payload of a well-formed frame.
#include "FamilyParserHarness.h"
#include "dataLoggerMultiChannelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    parserFuzz::prepare();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const dataLoggerCodec::MultiChannelForm form{(data[0] & 1) != 0, (data[0] & 2) != 0};
    const std::vector<std::uint8_t> frame = dataLoggerCodec::buildLongFrame(form.offline ? 0x2F : 0x1D, {data + 1, size - 1});
    const auto cut = dataLoggerCodec::readLongFrame(frame);
    if (!cut)
        return 0;
    dataLoggerCodec::multiChannelSamples(dataLoggerCodec::multiChannelFrames, parserFuzz::deviceMac, *cut, form);
    dataLoggerCodec::singleSamples(dataLoggerCodec::multiChannelFrames.blocks, parserFuzz::deviceMac, *cut);
    DataLoggerInfo logger;
    logger.deviceMac = parserFuzz::deviceMac;
    logger.deviceType = 64;
    dataLoggerCodec::multiChannelDataParsing(logger, *cut, form);
    parserFuzz::endInput();
    return 0;
}
