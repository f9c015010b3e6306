#pragma once

// Serial framing of the dynamics cart: every frame is 64 bytes and starts
// with one of its frame bytes (those of its Bluetooth framing, attachment
// reports among them).

#include "ReceiveFraming.h"

class SerialFixedSizeFramer
{
public:
    static constexpr size_t kFrameSize = 64;

    // pending: the unfinished frame kept between reads.
    static FrameList parse(FrameBytes &pending, const FrameBytes &chunk);
    // Into a kept batch, which is cleared first.
    static void parseInto(FrameBytes &pending, ChunkBytes chunk, FrameBatch &frames);
    static bool isStartByte(uint8_t byte);
};
