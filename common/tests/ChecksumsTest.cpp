/*
 * Runs one table of inputs and expected results through the CRC, sum and XOR functions. Small
 * adapters give those functions one signature over a byte vector, so a row can hold each of them
 * as a plain function pointer and a single loop can call them. A failing row reports its own name
 * and the loop goes on with the next.
 */
#include "Checksums.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Every check as a 32-bit number, so that one table holds them all.
using Check = std::uint32_t (*)(const Bytes&);

// An empty vector may hand over a null pointer with size 0, so the rows "of nothing" cover that
// input too.
std::uint32_t modbus(const Bytes& b) { return orv::crc16Modbus(b.data(), b.size()); }
std::uint32_t usb(const Bytes& b) { return orv::crc16Usb(b.data(), b.size()); }
std::uint32_t crc32(const Bytes& b) { return orv::crc32(b.data(), b.size()); }
// The update engines fold an image into the register packet by packet.
std::uint32_t crc32InTwoPieces(const Bytes& b)
{
    // For the nine digits half is 4, so the pieces have 4 and 5 bytes.
    const std::size_t half = b.size() / 2;
    // The register starts at all ones and is inverted once, after the last piece. Inverting it
    // between the pieces would give another result.
    return ~orv::crc32Update(orv::crc32Update(0xFFFFFFFFu, b.data(), half), b.data() + half, b.size() - half);
}
std::uint32_t sum8(const Bytes& b) { return orv::sum8(b.data(), b.size()); }
std::uint32_t sum16(const Bytes& b) { return orv::sum16(b.data(), b.size()); }
std::uint32_t xor8(const Bytes& b) { return orv::xor8(b.data(), b.size()); }

// The result is compared as a 32-bit number, so a narrower check must leave the upper bits zero.
struct Row {
    const char* name;
    Check check;
    Bytes input;
    std::uint32_t expected;
};

} // namespace

// The published check values of the CRCs over "123456789", frames whose
// check bytes the codec and framer tests already pin, and sums worked out by
// hand (the digits 0x31 .. 0x39 add up to 477 = 0x1DD).
TEST(Checksums, KnownValues)
{
    // A string_view leaves out the terminating zero, which would otherwise be summed as a tenth
    // byte.
    const std::string_view text = "123456789";
    const Bytes digits(text.begin(), text.end());
    // Expected values are numbers, while the sent bytes in the CRC-16 names stand low byte first:
    // 0x1B88 goes out as 88 1B.
    const Row rows[] = {
        {"CRC-16/MODBUS check value", modbus, digits, 0x4B37},
        {"CRC-16/MODBUS of nothing is its initial value", modbus, {}, 0xFFFF},
        {"CRC-16/MODBUS of one zero byte", modbus, {0x00}, 0x40BF},
        {"CRC-16/MODBUS of upgrade packet 00 with payload 00 (sent 88 1B)", modbus,
         {0x00, 0x06, 0x00, 0x00, 0x00, 0x00}, 0x1B88},
        {"CRC-16/MODBUS of long frame 0x10 (sent 60 0D)", modbus, {0x05, 0x00, 0x10}, 0x0D60},
        {"CRC-16/MODBUS of model 66's boot loader switch (sent CC 0A)", modbus, {0x06, 0x00, 0x12, 0x09}, 0x0ACC},
        {"CRC-16/USB check value", usb, digits, 0xB4C8},
        {"CRC-16/USB of nothing", usb, {}, 0x0000},
        {"CRC-16/USB of long frame 0x10 as model 59 sends it", usb, {0x05, 0x00, 0x10}, 0xF29F},
        {"CRC-32 check value", crc32, digits, 0xCBF43926},
        {"CRC-32 of nothing", crc32, {}, 0x00000000},
        {"CRC-32 of one zero byte", crc32, {0x00}, 0xD202EF8D},
        {"CRC-32 folded in two pieces is that of the whole", crc32InTwoPieces, digits, 0xCBF43926},
        {"sum-8 of the digits", sum8, digits, 0xDD},
        {"sum-8 of nothing", sum8, {}, 0x00},
        {"sum-8 of one byte", sum8, {0xB6}, 0xB6},
        {"sum-8 of main family frame B2 03 01 (sent B6)", sum8, {0xB2, 0x03, 0x01}, 0xB6},
        {"sum-8 past the lane folding and with a tail: 2001 x FF = -2001 mod 256", sum8, Bytes(2001, 0xFF), 0x2F},
        {"sum-16 of the digits", sum16, digits, 0x01DD},
        {"sum-16 of nothing", sum16, {}, 0x0000},
        {"sum-16 wraps: 300 x FF = 0x12AD4", sum16, Bytes(300, 0xFF), 0x2AD4},
        {"XOR-8 of the digits", xor8, digits, 0x31},
        {"XOR-8 of nothing", xor8, {}, 0x00},
        {"XOR-8 of one byte", xor8, {0xCE}, 0xCE},
        {"XOR-8 of spectrometer request FE 00 00 07 09 (sent F0)", xor8, {0xFE, 0x00, 0x00, 0x07, 0x09}, 0xF0},
    };
    for (const Row& row : rows) {
        const std::uint32_t got = row.check(row.input);
        // gtest prints both integers in decimal, so the message repeats the result in hexadecimal.
        EXPECT_EQ(got, row.expected) << row.name << std::hex << ": got 0x" << got;
    }
}
