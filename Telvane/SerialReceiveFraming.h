#pragma once

// The serial framing of each logger model id. The main family (0, and 41
// once identified) and the drop counter (10) send command, L, payload and the
// sum at byte L: the sum rule of the USB side. Models 17 to 19 count the whole frame in byte 1; the
// cart (14) sends fixed 64-byte frames. Other models have no serial framing:
// their bytes are dropped. The largest frame of the model's family
// (LargestFrameLength.h) bounds what a length field can ask.

#include "ReceiveFraming.h"

#include <cstdint>

class SerialReceiveFraming
{
public:
    // pending: the unfinished frame kept between reads.
    static FrameList parse(int64_t modelId, FrameBytes &pending, const FrameBytes &chunk, const FrameTrace &trace = {});
    // Into a kept batch, which is cleared first (and left empty for a model
    // without framing).
    static void parseInto(int64_t modelId, FrameBytes &pending, ChunkBytes chunk, FrameBatch &frames,
                          const FrameTrace &trace = {});
};
