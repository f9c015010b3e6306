/*
 * Cuts frames whose second byte is their length, with parse wrapping parseInto in a batch of its
 * own. Bytes that cannot lead a frame are skipped, and what is unfinished stays in pending for the
 * next chunk.
 */
#include "SerialLengthPrefixedFramer.h"

bool SerialLengthPrefixedFramer::isCommandByte(uint8_t byte)
{
    static constexpr StartByteSet commands{0xB2, 0xB3, 0xB5, 0xBD, 0xD2, 0xD4, 0xD5, 0xDA, 0xDE, 0xDF, 0xFD, 0xFE};
    return commands.contains(byte);
}

FrameList SerialLengthPrefixedFramer::parse(FrameBytes &pending, const FrameBytes &chunk, const FrameTrace &trace,
                                            size_t largest)
{
    FrameBatch frames;
    parseInto(pending, ChunkBytes(chunk), frames, trace, largest);
    return frames.takeList();
}

void SerialLengthPrefixedFramer::parseInto(FrameBytes &pending, ChunkBytes chunk, FrameBatch &frames,
                                           const FrameTrace &trace, size_t largest)
{
    pending.insert(pending.end(), chunk.begin(), chunk.end());
    frames.clear();
    size_t pos = 0;
    while (pos < pending.size()) {
        const size_t available = pending.size() - pos;
        if (!isCommandByte(pending[pos])) {
            if (trace)
                trace("remove");
            ++pos;
            continue;
        }
        if (available < 2)
            break;
        const size_t length = pending[pos + 1];
        if (length == 0) {
            if (trace)
                trace("cmd is Null;");
            // Both bytes go: taking a zero-length frame would leave pos where it is and loop
            // forever.
            pos += 2;
            continue;
        }
        if (length > largest) {
            // Only the command byte goes: with largest 64, B2 FD drops B2 and tries FD as a
            // command next.
            ++pos;
            continue;
        }
        if (available < length)
            break;
        frames.add(pending.data() + pos, pending.data() + pos + length);
        pos += length;
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(pos));
}
