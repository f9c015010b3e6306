#pragma once

// The check values that the loggers' frames and the update protocols carry,
// over `size` bytes from `data`: CRC-16/MODBUS and its complement CRC-16/USB,
// CRC-32 as in zlib, the low 8 or 16 bits of the byte sum, and the XOR of
// the bytes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orv {

// Reflected polynomial 0xA001, initial value 0xFFFF, no final exclusive-or.
constexpr std::uint16_t crc16Modbus(const std::uint8_t* data, std::size_t size)
{
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

// CRC-16/MODBUS with a final exclusive-or of 0xFFFF.
constexpr std::uint16_t crc16Usb(const std::uint8_t* data, std::size_t size)
{
    return static_cast<std::uint16_t>(crc16Modbus(data, size) ^ 0xFFFF);
}

namespace detail {

inline constexpr std::array<std::uint32_t, 256> crc32Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

} // namespace detail

// CRC-32/ISO-HDLC (zlib's crc32) folded into a running register, for data
// that comes in pieces: start with 0xFFFFFFFF, complement at the end.
constexpr std::uint32_t crc32Update(std::uint32_t running, const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        running = detail::crc32Table[(running ^ data[i]) & 0xFF] ^ (running >> 8);
    return running;
}

constexpr std::uint32_t crc32(const std::uint8_t* data, std::size_t size)
{
    return ~crc32Update(0xFFFFFFFFu, data, size);
}

// Low 8 bits of the byte sum. Every data frame of the short-frame loggers is
// summed: sixteen bytes at a time into two 64-bit sums (SSE2's sum of
// absolute differences against zero), the last bytes as one more block that
// overlaps the one before, with the overlap masked out; eight bytes at a time
// in 16-bit lanes elsewhere.
inline std::uint8_t sum8(const std::uint8_t* data, std::size_t size)
{
    unsigned sum = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    if (size >= 16) {
        const __m128i zero = _mm_setzero_si128();
        __m128i sums = zero;
        for (; size - i >= 16; i += 16)
            sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i)), zero));
        if (const std::size_t rest = size - i; rest != 0) {
            // 16 - rest zero bytes, then rest bytes 0xFF.
            static constexpr std::uint8_t masks[32] = {0,    0,    0,    0,    0,    0,    0,    0,
                                                       0,    0,    0,    0,    0,    0,    0,    0,
                                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
            const __m128i last = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + size - 16));
            const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(masks + rest));
            sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_and_si128(last, mask), zero));
            i = size;
        }
        sum = unsigned(_mm_cvtsi128_si32(sums)) + unsigned(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    }
#else
    constexpr std::uint64_t evenBytes = 0x00FF00FF00FF00FFu;
    while (size - i >= 8) {
        std::uint64_t lanes = 0;
        for (std::size_t words = 0; words < 128 && size - i >= 8; ++words, i += 8) {
            std::uint64_t w;
            std::memcpy(&w, data + i, sizeof w);
            lanes += (w & evenBytes) + (w >> 8 & evenBytes);
        }
        sum += unsigned((lanes & 0xFFFF) + (lanes >> 16 & 0xFFFF) + (lanes >> 32 & 0xFFFF) + (lanes >> 48));
    }
#endif
    for (; i < size; ++i)
        sum += data[i];
    return static_cast<std::uint8_t>(sum);
}

// Low 16 bits of the byte sum.
constexpr std::uint16_t sum16(const std::uint8_t* data, std::size_t size)
{
    std::uint16_t sum = 0;
    for (std::size_t i = 0; i < size; ++i)
        sum = static_cast<std::uint16_t>(sum + data[i]);
    return sum;
}

constexpr std::uint8_t xor8(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t check = 0;
    for (std::size_t i = 0; i < size; ++i)
        check ^= data[i];
    return check;
}

} // namespace orv
