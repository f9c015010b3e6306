#pragma once

// USB framing of models 59 (CRC-16/USB) and 60 to 62, 64 to 67
// (CRC-16/MODBUS): FB FC, N as 16-bit little-endian, payload, the CRC over
// bytes 2 .. N-1 (low byte first), FD FE; the frame is N + 4 bytes. A frame
// longer than `largest` is not waited for: its first byte is dropped; nor is
// a shorter one once a frame that passes the CRC starts after it and ends
// before it (cutCheckedFrames).

#include "ReceiveFraming.h"

#include <cstddef>
#include <cstdint>

class UsbCrc16FrameRule
{
public:
    // orv::crc16Modbus and orv::crc16Usb, in the form the parsers take.
    static uint16_t crc16Modbus(const uint8_t *data, size_t size);
    static uint16_t crc16Usb(const uint8_t *data, size_t size);

    static constexpr size_t kLargestFrame = 0xFFFF + 4;

    static FrameList parseCrc16UsbFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, size_t largest = kLargestFrame);
    // Writes "USBDataRevice:" and each frame in hex to trace.
    static FrameList parseCrc16ModbusFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace = {},
                                            size_t largest = kLargestFrame);

private:
    static FrameList parse(FrameBytes &rxBuffer, const FrameBytes &chunk,
                           uint16_t (*crc)(const uint8_t *, size_t), const FrameTrace &trace, size_t largest);
};
