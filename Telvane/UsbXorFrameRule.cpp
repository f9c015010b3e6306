#include "UsbXorFrameRule.h"

#include "Checksums.h"

FrameList UsbXorFrameRule::parseXorFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace,
                                          size_t largest)
{
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    FrameList frames;
    size_t pos = 0;
    while (rxBuffer.size() - pos > 7) {
        const uint8_t *frame = rxBuffer.data() + pos;
        if (frame[0] != 0xFE || frame[1] != 0x01) {
            ++pos;
            continue;
        }
        const size_t length = static_cast<size_t>(frame[2]) << 8 | frame[3];
        if (length > largest) {
            ++pos;
            continue;
        }
        if (rxBuffer.size() - pos < length)
            break;
        if (length < 6 || frame[length - 1] != 0xCE) {
            ++pos;
            continue;
        }
        const uint8_t check = orv::xor8(frame, length - 2);
        if (trace)
            trace("CRC:" + std::to_string(check) + "," + std::to_string(frame[length - 2]));
        if (check != frame[length - 2]) {
            ++pos;
            continue;
        }
        frames.emplace_back(frame, frame + length);
        pos += length;
    }
    rxBuffer.erase(rxBuffer.begin(), rxBuffer.begin() + static_cast<std::ptrdiff_t>(pos));
    return frames;
}
