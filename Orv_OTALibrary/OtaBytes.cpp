#include "OtaBytes.h"

#include "orvDebug.h"

#include <array>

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
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i) {
        crc ^= static_cast<uint8_t>(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

namespace {

std::array<uint32_t, 256> crc32Table()
{
    std::array<uint32_t, 256> table{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

} // namespace

uint32_t crc32Update(uint32_t running, const char *data, size_t size)
{
    static const std::array<uint32_t, 256> table = crc32Table();
    for (size_t i = 0; i < size; ++i)
        running = table[(running ^ static_cast<uint8_t>(data[i])) & 0xFF] ^ (running >> 8);
    return running;
}

uint32_t crc32(const Bytes &bytes)
{
    return ~crc32Update(0xFFFFFFFFu, bytes.data(), bytes.size());
}

} // namespace OtaBytes
