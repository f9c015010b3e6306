#include "UsbXorFrameRule.h"

#include "Checksums.h"

namespace {

// Whether the whole frame of that length passes its end byte and check.
bool passes(const uint8_t *frame, size_t length, const FrameTrace &trace = {})
{
    if (length < 6 || frame[length - 1] != 0xCE)
        return false;
    const uint8_t check = orv::xor8(frame, length - 2);
    if (trace)
        trace("CRC:" + std::to_string(check) + "," + std::to_string(frame[length - 2]));
    return check == frame[length - 2];
}

size_t lengthField(const uint8_t *frame)
{
    return static_cast<size_t>(frame[2]) << 8 | frame[3];
}

} // namespace

FrameList UsbXorFrameRule::parseXorFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace,
                                          size_t largest)
{
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    FrameList frames;
    CheckedFrameAhead ahead;
    const auto wholeAndChecked = [largest](const uint8_t *frame, size_t available) {
        if (available <= 7 || frame[0] != 0xFE || frame[1] != 0x01)
            return false;
        const size_t length = lengthField(frame);
        return length <= largest && available >= length && passes(frame, length);
    };
    size_t pos = 0;
    while (rxBuffer.size() - pos > 7) {
        const uint8_t *frame = rxBuffer.data() + pos;
        if (frame[0] != 0xFE || frame[1] != 0x01) {
            ++pos;
            continue;
        }
        const size_t length = lengthField(frame);
        if (length > largest) {
            ++pos;
            continue;
        }
        if (rxBuffer.size() - pos < length) {
            if (!ahead.after(rxBuffer, pos, wholeAndChecked))
                break;
            ++pos;
            continue;
        }
        if (!passes(frame, length, trace)) {
            ++pos;
            continue;
        }
        frames.emplace_back(frame, frame + length);
        pos += length;
    }
    rxBuffer.erase(rxBuffer.begin(), rxBuffer.begin() + static_cast<std::ptrdiff_t>(pos));
    return frames;
}
