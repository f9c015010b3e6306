#pragma once

// USB framing of models 54 to 58: start byte, L (the number of bytes after
// byte 0), payload, no checksum; the frame is L + 1 bytes. A length of 0
// drops the two header bytes; a frame longer than `largest` drops its start
// byte.

#include "ReceiveFraming.h"

class UsbShortLengthFrameRule
{
public:
    static constexpr size_t kLargestFrame = 256;

    static FrameList parseShortLengthFrames(FrameBytes &rxBuffer, const FrameBytes &chunk,
                                            size_t largest = kLargestFrame);
};
