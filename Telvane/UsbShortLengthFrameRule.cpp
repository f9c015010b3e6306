/*
 * Cuts frames that carry no checksum out of a device's byte stream: cutFrames looks for a start
 * byte, and the lambda judges the bytes from there on as wait, skip or take.
 */
#include "UsbShortLengthFrameRule.h"

namespace {

constexpr StartByteSet kStarts{0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBD, 0xD0, 0xDD, 0xF0, 0xFD};

} // namespace

FrameList UsbShortLengthFrameRule::parseShortLengthFrames(FrameBytes &rxBuffer, const FrameBytes &chunk,
                                                          size_t largest)
{
    return cutFrames(rxBuffer, chunk, kStarts, [largest](const uint8_t *frame, size_t available) {
        if (available < 2)
            return FrameCut{FrameCut::Wait};
        const size_t length = frame[1];
        if (length == 0)
            return FrameCut{FrameCut::Skip, 2};
        // A one-byte length gives at most 256 bytes, so this bites only when largest is below 256.
        if (length + 1 > largest)
            return FrameCut{FrameCut::Skip, 1};
        if (available < length + 1)
            return FrameCut{FrameCut::Wait};
        return FrameCut{FrameCut::Take, length + 1};
    });
}
