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

FrameList UsbCrc16FrameRule::parse(FrameBytes &rxBuffer, const FrameBytes &chunk,
                                   uint16_t (*crc)(const uint8_t *, size_t), const FrameTrace &trace, size_t largest)
{
    rxBuffer.insert(rxBuffer.end(), chunk.begin(), chunk.end());
    FrameList frames;
    size_t pos = 0;
    while (rxBuffer.size() - pos > 8) {
        const uint8_t *frame = rxBuffer.data() + pos;
        if (frame[0] != 0xFB || frame[1] != 0xFC) {
            ++pos;
            continue;
        }
        // N counts at least the marker and its own two bytes.
        const size_t length = static_cast<size_t>(frame[2]) | static_cast<size_t>(frame[3]) << 8;
        if (length < 4 || length + 4 > largest) {
            ++pos;
            continue;
        }
        if (rxBuffer.size() - pos < length + 4)
            break;
        if (frame[length + 2] != 0xFD || frame[length + 3] != 0xFE) {
            ++pos;
            continue;
        }
        const uint16_t expected = crc(frame + 2, length - 2);
        if (frame[length] != static_cast<uint8_t>(expected) || frame[length + 1] != static_cast<uint8_t>(expected >> 8)) {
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
