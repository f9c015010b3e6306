#include "SerialReceiveFraming.h"

#include "LargestFrameLength.h"
#include "SerialFixedSizeFramer.h"
#include "SerialLengthPrefixedFramer.h"
#include "UsbSumFrameRule.h"

namespace {

enum class Framer { None, Sum, LengthPrefixed, FixedSize };

Framer framerFor(int64_t modelId)
{
    switch (modelId) {
    case 0: case 41: return Framer::Sum;
    case 17: case 18: case 19: return Framer::LengthPrefixed;
    case 14: return Framer::FixedSize;
    default: return Framer::None;
    }
}

} // namespace

FrameList SerialReceiveFraming::parse(int64_t modelId, FrameBytes &pending, const FrameBytes &chunk,
                                      const FrameTrace &trace)
{
    const size_t largest = largestFrameLength(modelId);
    switch (framerFor(modelId)) {
    case Framer::Sum: return UsbSumFrameRule::parseSumFrames(pending, chunk, largest);
    case Framer::LengthPrefixed: return SerialLengthPrefixedFramer::parse(pending, chunk, trace, largest);
    case Framer::FixedSize: return SerialFixedSizeFramer::parse(pending, chunk);
    case Framer::None: break;
    }
    return {};
}
