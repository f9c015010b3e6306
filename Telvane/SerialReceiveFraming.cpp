/*
 * Picks the framer for a logger model and lets it work on the kept bytes and the new chunk.
 * parseInto does the choosing; parse only adds a batch of its own and returns a list.
 */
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
    case 0: case 10: case 41: return Framer::Sum;
    case 17: case 18: case 19: return Framer::LengthPrefixed;
    case 14: return Framer::FixedSize;
    default: return Framer::None;
    }
}

} // namespace

FrameList SerialReceiveFraming::parse(int64_t modelId, FrameBytes &pending, const FrameBytes &chunk,
                                      const FrameTrace &trace)
{
    FrameBatch frames;
    parseInto(modelId, pending, chunk, frames, trace);
    return frames.takeList();
}

void SerialReceiveFraming::parseInto(int64_t modelId, FrameBytes &pending, ChunkBytes chunk, FrameBatch &frames,
                                     const FrameTrace &trace)
{
    // Goes to the two rules that read a length field; the fixed-size framer has no use for it.
    const size_t largest = largestFrameLength(modelId);
    switch (framerFor(modelId)) {
    case Framer::Sum: UsbSumFrameRule::parseSumFramesInto(pending, chunk, frames, largest); return;
    case Framer::LengthPrefixed: SerialLengthPrefixedFramer::parseInto(pending, chunk, frames, trace, largest); return;
    case Framer::FixedSize: SerialFixedSizeFramer::parseInto(pending, chunk, frames); return;
    case Framer::None: break;
    }
    // Reached only by models without a framer: it removes the frames of an earlier read, and the
    // chunk is never added to pending.
    frames.clear();
}
