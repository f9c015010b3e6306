#pragma once

// Packets of the wired boot loader and CRC-16/MODBUS frames, built here so the
// USB tests do not depend on the upgrade library's internals.

#include <cstdint>
#include <vector>

inline uint16_t modbusCrc(const uint8_t *data, size_t size)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

inline std::vector<uint8_t> upgradeReply(uint8_t code, const std::vector<uint8_t> &payload)
{
    const uint32_t length = static_cast<uint32_t>(payload.size() + 5);
    std::vector<uint8_t> packet{0x55, 0x66, code, static_cast<uint8_t>(length), 0, 0, 0};
    packet.insert(packet.end(), payload.begin(), payload.end());
    const uint16_t crc = modbusCrc(packet.data() + 2, length);
    packet.insert(packet.end(), {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), 0x77, 0x88});
    return packet;
}

inline std::vector<uint8_t> crcModbusFrame(const std::vector<uint8_t> &payload)
{
    const size_t n = payload.size() + 4;
    std::vector<uint8_t> frame{0xFB, 0xFC, static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    const uint16_t crc = modbusCrc(frame.data() + 2, n - 2);
    frame.insert(frame.end(), {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), 0xFD, 0xFE});
    return frame;
}
