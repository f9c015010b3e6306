#pragma once

// Packets of the wired boot loader and CRC-16/MODBUS frames, built here so the
// USB tests do not depend on the upgrade library's internals.

#include "Checksums.h"

#include <cstdint>
#include <vector>

inline std::vector<uint8_t> upgradeReply(uint8_t code, const std::vector<uint8_t> &payload)
{
    const uint32_t length = static_cast<uint32_t>(payload.size() + 5);
    std::vector<uint8_t> packet{0x55, 0x66, code, static_cast<uint8_t>(length), 0, 0, 0};
    packet.insert(packet.end(), payload.begin(), payload.end());
    const uint16_t crc = orv::crc16Modbus(packet.data() + 2, length);
    packet.insert(packet.end(), {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), 0x77, 0x88});
    return packet;
}

inline std::vector<uint8_t> crcModbusFrame(const std::vector<uint8_t> &payload)
{
    const size_t n = payload.size() + 4;
    std::vector<uint8_t> frame{0xFB, 0xFC, static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    const uint16_t crc = orv::crc16Modbus(frame.data() + 2, n - 2);
    frame.insert(frame.end(), {static_cast<uint8_t>(crc), static_cast<uint8_t>(crc >> 8), 0xFD, 0xFE});
    return frame;
}
