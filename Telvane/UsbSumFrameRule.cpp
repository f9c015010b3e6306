/*
 * Cuts checksummed frames out of a kept byte stream for two rules that share one parser and differ
 * only in their set of start bytes. Each call appends the new chunk to the buffer, moves complete
 * frames that pass into a batch, and leaves an unfinished tail in the buffer for the next call.
 * The caller must therefore hand in the same buffer for the same stream.
 */
#include "UsbSumFrameRule.h"

#include "Checksums.h"

namespace {

// 0xB4, 0xB6, 0xB7 and 0xB8 are the main family's acknowledgements of stop,
// two-point calibration, single-point calibration and sampling interval.
constexpr StartByteSet kSumStarts{0x11, 0x52, 0xA0, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xBA,
                                  0xBC, 0xBD, 0xBF, 0xC2, 0xCA, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6,
                                  0xD9, 0xDA, 0xDB, 0xDD, 0xDE, 0xDF, 0xE1, 0xF0, 0xF2, 0xF6, 0xFC,
                                  0xFD, 0xFE};
constexpr StartByteSet kCartStarts{0xAC, 0xB2, 0xB4, 0xB5, 0xB8, 0xBC, 0xD8, 0xF6, 0xFD};

// Reads frame[length], so the caller must already hold length + 1 bytes. For B2 03 01 B6 the
// length is 3 and B2 + 03 + 01 = B6 matches the last byte.
bool passes(const uint8_t *frame, size_t length)
{
    switch (frame[0]) {
    case 0xFD:
        return length == 3;
    case 0x52:
    case 0xD3:
        return true;
    default:
        return orv::sum8(frame, length) == frame[length];
    }
}

} // namespace

FrameList UsbSumFrameRule::parseSumFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, size_t largest)
{
    FrameBatch frames;
    parse(rxBuffer, chunk, kSumStarts, largest, frames);
    return frames.takeList();
}

FrameList UsbSumFrameRule::parseCartFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, size_t largest)
{
    FrameBatch frames;
    parse(rxBuffer, chunk, kCartStarts, largest, frames);
    return frames.takeList();
}

void UsbSumFrameRule::parseSumFramesInto(FrameBytes &rxBuffer, ChunkBytes chunk, FrameBatch &frames, size_t largest)
{
    parse(rxBuffer, chunk, kSumStarts, largest, frames);
}

void UsbSumFrameRule::parse(FrameBytes &rxBuffer, ChunkBytes chunk, const StartByteSet &starts, size_t largest,
                            FrameBatch &frames)
{
    // A caller can lower the limit but not raise it: the longest length byte accepted is 0x7F, a
    // frame of 128 bytes.
    if (largest > kLargestFrame)
        largest = kLargestFrame;
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    frames.clear();
    size_t i = 0;
    while (i < rxBuffer.size()) {
        if (!starts.contains(rxBuffer[i])) {
            ++i;
            continue;
        }
        // A start byte at the end waits for its length in the next chunk.
        if (i + 1 == rxBuffer.size())
            break;
        const size_t length = rxBuffer[i + 1];
        if (length + 1 > largest) {
            ++i;
            continue;
        }
        if (rxBuffer.size() - i < length + 1)
            break;
        if (passes(rxBuffer.data() + i, length)) {
            frames.add(rxBuffer.data() + i, rxBuffer.data() + i + length + 1);
            i += length + 1;
        } else {
            // Only the start byte goes, not the whole claimed frame, because a real frame may
            // begin among the bytes that a false start byte claimed.
            ++i;
        }
    }
    // Everything before i was taken or rejected; one erase after the loop avoids shifting the
    // buffer for every frame.
    rxBuffer.erase(rxBuffer.begin(), rxBuffer.begin() + static_cast<std::ptrdiff_t>(i));
}
