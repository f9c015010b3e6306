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
    const auto measure = [crc, largest](const uint8_t *frame, size_t available, const FrameTrace &) -> FrameCut {
        if (available <= 8)
            return {FrameCut::Wait};
        if (frame[0] != 0xFB || frame[1] != 0xFC)
            return {FrameCut::Skip, 1};
        // N counts at least the marker and its own two bytes.
        const size_t length = static_cast<size_t>(frame[2]) | static_cast<size_t>(frame[3]) << 8;
        if (length < 4 || length + 4 > largest)
            return {FrameCut::Skip, 1};
        if (available < length + 4)
            return {FrameCut::Wait, length + 4};
        if (frame[length + 2] != 0xFD || frame[length + 3] != 0xFE)
            return {FrameCut::Skip, 1};
        const uint16_t expected = crc(frame + 2, length - 2);
        if (frame[length] != static_cast<uint8_t>(expected) || frame[length + 1] != static_cast<uint8_t>(expected >> 8))
            return {FrameCut::Skip, 1};
        return {FrameCut::Take, length + 4};
    };
    FrameList frames = cutCheckedFrames(rxBuffer, chunk, 0xFB, trace, measure);
    if (trace) {
        for (const FrameBytes &frame : frames) {
            std::string hex = "USBDataRevice:";
            char digits[3];
            for (uint8_t byte : frame) {
                std::snprintf(digits, sizeof digits, "%02X", byte);
                hex += digits;
            }
            trace(hex);
        }
    }
    return frames;
}
