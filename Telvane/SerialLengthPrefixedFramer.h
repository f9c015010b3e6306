#pragma once

// Serial framing of the length-prefixed logger families: byte 0 a command
// byte of the accepted set, byte 1 the length of the whole frame, then the
// rest. The checksum is the codecs' business. A frame longer than `largest`
// drops its command byte.

#include "ReceiveFraming.h"

class SerialLengthPrefixedFramer
{
public:
    // pending: the unfinished frame kept between reads.
    static constexpr size_t kLargestFrame = 0xFF;

    static FrameList parse(FrameBytes &pending, const FrameBytes &chunk, const FrameTrace &trace = {},
                           size_t largest = kLargestFrame);
    // Into a kept batch, which is cleared first.
    static void parseInto(FrameBytes &pending, ChunkBytes chunk, FrameBatch &frames, const FrameTrace &trace = {},
                          size_t largest = kLargestFrame);
    static bool isCommandByte(uint8_t byte);
};
