#include "UsbCrc16FrameRule.h"

#include "Checksums.h"

#include <cstdio>

uint16_t UsbCrc16FrameRule::crc16Modbus(const uint8_t *data, size_t size)
{
    return orv::crc16Modbus(data, size);
}

uint16_t UsbCrc16FrameRule::crc16Usb(const uint8_t *data, size_t size)
{
    return orv::crc16Usb(data, size);
}

FrameList UsbCrc16FrameRule::parseCrc16UsbFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, size_t largest)
{
    return parse(rxBuffer, chunk, crc16Usb, {}, largest);
}

FrameList UsbCrc16FrameRule::parseCrc16ModbusFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace,
                                                    size_t largest)
{
    return parse(rxBuffer, chunk, crc16Modbus, trace, largest);
}

namespace {

using Crc = uint16_t (*)(const uint8_t *, size_t);

// The length N of the frame at a FB FC marker: 0 for a length field below 4
// or above the largest frame.
size_t lengthField(const uint8_t *frame, size_t largest)
{
    const size_t length = static_cast<size_t>(frame[2]) | static_cast<size_t>(frame[3]) << 8;
    return length < 4 || length + 4 > largest ? 0 : length;
}

// Whether the whole frame of that length passes its end marker and CRC.
bool passes(const uint8_t *frame, size_t length, Crc crc)
{
    if (frame[length + 2] != 0xFD || frame[length + 3] != 0xFE)
        return false;
    const uint16_t expected = crc(frame + 2, length - 2);
    return frame[length] == static_cast<uint8_t>(expected) && frame[length + 1] == static_cast<uint8_t>(expected >> 8);
}

} // namespace

FrameList UsbCrc16FrameRule::parse(FrameBytes &rxBuffer, const FrameBytes &chunk, Crc crc, const FrameTrace &trace,
                                   size_t largest)
{
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    FrameList frames;
    CheckedFrameAhead ahead;
    const auto wholeAndChecked = [crc, largest](const uint8_t *frame, size_t available) {
        if (available <= 8 || frame[0] != 0xFB || frame[1] != 0xFC)
            return false;
        const size_t length = lengthField(frame, largest);
        return length != 0 && available >= length + 4 && passes(frame, length, crc);
    };
    size_t pos = 0;
    while (rxBuffer.size() - pos > 8) {
        const uint8_t *frame = rxBuffer.data() + pos;
        if (frame[0] != 0xFB || frame[1] != 0xFC) {
            ++pos;
            continue;
        }
        // N counts at least the marker and its own two bytes.
        const size_t length = lengthField(frame, largest);
        if (length == 0) {
            ++pos;
            continue;
        }
        if (rxBuffer.size() - pos < length + 4) {
            if (!ahead.after(rxBuffer, pos, wholeAndChecked))
                break;
            ++pos;
            continue;
        }
        if (!passes(frame, length, crc)) {
            ++pos;
            continue;
        }
        if (trace) {
            std::string hex = "USBDataRevice:";
            char digits[3];
            for (size_t i = 0; i < length + 4; ++i) {
                std::snprintf(digits, sizeof digits, "%02X", frame[i]);
                hex += digits;
            }
            trace(hex);
        }
        frames.emplace_back(frame, frame + length + 4);
        pos += length + 4;
    }
    rxBuffer.erase(rxBuffer.begin(), rxBuffer.begin() + static_cast<std::ptrdiff_t>(pos));
    return frames;
}
