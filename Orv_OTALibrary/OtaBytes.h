#pragma once

// Byte helpers of the update engines: the trace lines on standard output,
// hexadecimal text, little-endian numbers and the checks the protocols use
// (those of common/Checksums.h over the engines' char bytes).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace OtaBytes {

using Bytes = std::vector<char>;

// Two lower-case hexadecimal digits per byte, without separators.
std::string hex(const Bytes &bytes);

// One debug line (standard error, behind ORV_DEBUG like the other plain C++ libraries).
void traceLine(const std::string &line);

template <typename... Parts>
void trace(const Parts &...parts)
{
    std::ostringstream line;
    (line << ... << parts);
    traceLine(line.str());
}

// The bytes of a command written as numbers.
Bytes of(std::initializer_list<int> values);

inline uint8_t at(const Bytes &bytes, size_t index) { return static_cast<uint8_t>(bytes[index]); }

// Little-endian numbers at index; the caller checks the length.
uint16_t u16(const Bytes &bytes, size_t index);
uint32_t u32(const Bytes &bytes, size_t index);

void appendU16(Bytes &bytes, uint16_t value);
void appendU32(Bytes &bytes, uint32_t value);

uint16_t crc16Modbus(const char *data, size_t size);

// CRC-32/ISO-HDLC as in zlib, continued from a running value: start with
// 0xFFFFFFFF, fold each piece with crc32Update, complement at the end.
uint32_t crc32Update(uint32_t running, const char *data, size_t size);
uint32_t crc32(const Bytes &bytes);

// Low 16 bits of the byte sum.
uint16_t sum16(const char *data, size_t size);

} // namespace OtaBytes
