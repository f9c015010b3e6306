#pragma once

// The frames of an offline record file's read-outs, with their check bytes,
// and a frame as the digits of its line.

#include "Checksums.h"

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace recordframes {

using Frame = std::vector<uint8_t>;

// Model 0: 0xD3, L, the kind (0xFA header, 0xFB record, 0xFC end), payload
// bytes up to L - 1, the sum of bytes 0 .. L-1.
inline Frame model0(uint8_t kind, uint8_t length)
{
    Frame frame{0xD3, length, kind};
    while (frame.size() < length)
        frame.push_back(uint8_t(0x10 + frame.size()));
    frame.push_back(orv::sum8(frame.data(), frame.size()));
    return frame;
}

// Model 60: FB FC, N (16 bits, low byte first), the command (0x81 start,
// 0x80 a piece of the record, 0x82 end), payload, CRC-16/MODBUS over bytes
// 2 .. N-1, FD FE.
inline Frame model60(uint8_t command, const Frame &payload = {})
{
    const size_t length = payload.size() + 5;
    Frame frame{0xFB, 0xFC, uint8_t(length), uint8_t(length >> 8), command};
    for (uint8_t byte : payload)
        frame.push_back(byte);
    const uint16_t crc = orv::crc16Modbus(frame.data() + 2, frame.size() - 2);
    for (uint8_t byte : {uint8_t(crc), uint8_t(crc >> 8), uint8_t(0xFD), uint8_t(0xFE)})
        frame.push_back(byte);
    return frame;
}

inline QByteArray hex(const Frame &frame)
{
    return QByteArray(reinterpret_cast<const char *>(frame.data()), qsizetype(frame.size())).toHex().toUpper();
}

} // namespace recordframes
