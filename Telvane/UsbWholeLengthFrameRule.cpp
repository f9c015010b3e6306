/*
 * Cuts frames whose length field counts the whole frame, start byte included, and which carry no
 * checksum. The lambda works out the length for cutFrames, from four bytes after 0xE1 and from one
 * byte otherwise, and then applies the same limit and wait to both.
 */
#include "UsbWholeLengthFrameRule.h"

namespace {

constexpr StartByteSet kStarts{0x1B, 0x52, 0x8A, 0x9A, 0x9B, 0x9E, 0xA0, 0xB2, 0xB3, 0xB5, 0xBC, 0xBD, 0xC2,
                               0xC8, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD8, 0xD9, 0xDA, 0xDB, 0xDD, 0xDE,
                               0xDF, 0xE1, 0xE3, 0xE9, 0xF0, 0xF2, 0xF3, 0xF5, 0xF6, 0xFC, 0xFD, 0xFE};
constexpr size_t kE1HeaderSize = 5;

} // namespace

FrameList UsbWholeLengthFrameRule::parseWholeLengthFrames(FrameBytes &rxBuffer, const FrameBytes &chunk,
                                                          size_t largest)
{
    return cutFrames(rxBuffer, chunk, kStarts, [largest](const uint8_t *frame, size_t available) {
        size_t length;
        if (frame[0] == 0xE1) {
            if (available < kE1HeaderSize)
                return FrameCut{FrameCut::Wait};
            const auto field = static_cast<int32_t>(static_cast<uint32_t>(frame[1]) | static_cast<uint32_t>(frame[2]) << 8 |
                                                    static_cast<uint32_t>(frame[3]) << 16 |
                                                    static_cast<uint32_t>(frame[4]) << 24);
            // The field is signed, so FF FF FF FF reads as -1 and gives the 5-byte header, not a
            // length of about 4 billion.
            length = field <= 0 ? kE1HeaderSize : static_cast<size_t>(field);
        } else {
            if (available < 2)
                return FrameCut{FrameCut::Wait};
            length = frame[1];
            if (length == 0) // a header without a frame
                return FrameCut{FrameCut::Skip, 2};
        }
        // This must come before the wait below, or a false length would hold up the stream until
        // that many bytes had come.
        if (length > largest)
            return FrameCut{FrameCut::Skip, 1};
        if (available < length)
            return FrameCut{FrameCut::Wait};
        return FrameCut{FrameCut::Take, length};
    });
}
