#include "UsbShortLengthFrameRule.h"

namespace {

constexpr StartByteSet kStarts{0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBD, 0xD0, 0xDD, 0xF0, 0xFD};

} // namespace

FrameList UsbShortLengthFrameRule::parseShortLengthFrames(FrameBytes &rxBuffer, const FrameBytes &chunk)
{
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    FrameList frames;
    size_t pos = 0;
    while (pos < rxBuffer.size()) {
        const size_t available = rxBuffer.size() - pos;
        const uint8_t *frame = rxBuffer.data() + pos;
        if (!kStarts.contains(frame[0])) {
            ++pos;
            continue;
        }
        if (available < 2)
            break;
        const size_t length = frame[1];
        if (length == 0) {
            pos += 2;
            continue;
        }
        if (available < length + 1)
            break;
        frames.emplace_back(frame, frame + length + 1);
        pos += length + 1;
    }
    rxBuffer.erase(rxBuffer.begin(), rxBuffer.begin() + static_cast<std::ptrdiff_t>(pos));
    return frames;
}
