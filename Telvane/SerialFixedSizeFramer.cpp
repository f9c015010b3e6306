/*
 * Cuts the cart's stream into 64-byte pieces at a start byte, checking nothing else; parse is
 * parseInto with a batch of its own.
 */
#include "SerialFixedSizeFramer.h"

bool SerialFixedSizeFramer::isStartByte(uint8_t byte)
{
    return kCartFrameStarts.contains(byte);
}

FrameList SerialFixedSizeFramer::parse(FrameBytes &pending, const FrameBytes &chunk)
{
    FrameBatch frames;
    parseInto(pending, ChunkBytes(chunk), frames);
    return frames.takeList();
}

void SerialFixedSizeFramer::parseInto(FrameBytes &pending, ChunkBytes chunk, FrameBatch &frames)
{
    pending.insert(pending.end(), chunk.begin(), chunk.end());
    frames.clear();
    size_t pos = 0;
    while (pos < pending.size()) {
        if (!isStartByte(pending[pos])) {
            ++pos;
            continue;
        }
        // Example: 70 bytes from a start byte give one frame, then the last 6 are scanned as a new
        // beginning.
        if (pending.size() - pos < kFrameSize)
            break;
        frames.add(pending.data() + pos, pending.data() + pos + kFrameSize);
        pos += kFrameSize;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(pos));
}
