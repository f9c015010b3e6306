#include "OtaBytes.h"

#include "Checksums.h"
#include "orvDebug.h"

namespace OtaBytes {

std::string hex(const Bytes &bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<uint8_t>(c);
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

Bytes of(std::initializer_list<int> values)
{
    Bytes bytes;
    for (int v : values)
        bytes.push_back(static_cast<char>(v));
    return bytes;
}

void traceLine(const std::string &line)
{
    orvDebug("%s\n", line.c_str());
}

uint16_t u16(const Bytes &bytes, size_t index)
{
    return static_cast<uint16_t>(at(bytes, index) | (at(bytes, index + 1) << 8));
}

uint32_t u32(const Bytes &bytes, size_t index)
{
    return uint32_t(at(bytes, index)) | (uint32_t(at(bytes, index + 1)) << 8) | (uint32_t(at(bytes, index + 2)) << 16) |
           (uint32_t(at(bytes, index + 3)) << 24);
}

void appendU16(Bytes &bytes, uint16_t value)
{
    bytes.push_back(static_cast<char>(value & 0xFF));
    bytes.push_back(static_cast<char>(value >> 8));
}

void appendU32(Bytes &bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint16_t crc16Modbus(const char *data, size_t size)
{
    return orv::crc16Modbus(reinterpret_cast<const uint8_t *>(data), size);
}

uint32_t crc32Update(uint32_t running, const char *data, size_t size)
{
    return orv::crc32Update(running, reinterpret_cast<const uint8_t *>(data), size);
}

uint32_t crc32(const Bytes &bytes)
{
    return orv::crc32(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

uint16_t sum16(const char *data, size_t size)
{
    return orv::sum16(reinterpret_cast<const uint8_t *>(data), size);
}

} // namespace OtaBytes
