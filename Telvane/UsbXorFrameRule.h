#pragma once

// USB framing of model 63: FE 01, N (the whole frame length) as 16-bit
// big-endian, payload, the XOR of bytes 0 .. N-3, CE. A frame longer than
// `largest` is not waited for: its first byte is dropped; nor is a shorter
// one once a frame that passes the check starts after it and ends before it
// (cutCheckedFrames).

#include "ReceiveFraming.h"

class UsbXorFrameRule
{
public:
    // Writes "CRC:" with the computed and the received check to trace.
    static constexpr size_t kLargestFrame = 0xFFFF;

    static FrameList parseXorFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace = {},
                                    size_t largest = kLargestFrame);
};
