#pragma once

// USB framing of the checksum families (sum rule) and of the dynamics cart
// (cart rule): command, L, payload, the sum of bytes 0 .. L-1 modulo 256.
// Command 0xFD carries no sum and passes only with L = 3; commands 0x52 and
// 0xD3 of the sum rule pass unchecked. The two rules differ only in their
// start bytes. A frame longer than `largest` bytes (by default any L of 0x80
// or more) is not waited for: its start byte is dropped.

#include "ReceiveFraming.h"

class UsbSumFrameRule
{
public:
    static constexpr size_t kLargestFrame = 0x80;

    static FrameList parseSumFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, size_t largest = kLargestFrame);
    static FrameList parseCartFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, size_t largest = kLargestFrame);
    // The sum rule into a kept batch, which is cleared first.
    static void parseSumFramesInto(FrameBytes &rxBuffer, ChunkBytes chunk, FrameBatch &frames,
                                   size_t largest = kLargestFrame);

private:
    static void parse(FrameBytes &rxBuffer, ChunkBytes chunk, const StartByteSet &starts, size_t largest,
                      FrameBatch &frames);
};
