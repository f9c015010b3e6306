#pragma once

// USB framing of models 17, 18, 19 and 49: start byte, N (the whole frame
// length), payload, no checksum. Start byte 0xE1 carries N as a 32-bit
// little-endian number in bytes 1 to 4; an N of 0 or below gives the 5-byte
// header alone. A length above `largest` (by default kMaxE1FrameSize) is
// taken for noise: the start byte is dropped and the search goes on, so the
// buffer stays bounded.

#include "ReceiveFraming.h"

class UsbWholeLengthFrameRule
{
public:
    static constexpr size_t kMaxE1FrameSize = 1 << 20;

    static FrameList parseWholeLengthFrames(FrameBytes &rxBuffer, const FrameBytes &chunk,
                                            size_t largest = kMaxE1FrameSize);
};
