/*
 * Pins the codec's shared helpers to exact bytes: checksums, short and long frames, signed number
 * codings, the interval lookup, ADPCM blocks and the attachment configuration frame. Each test
 * calls the helpers directly and keeps no state for the next, so order does not matter. Where one
 * helper undoes another, the built bytes are fed to the reader, then damaged to see the reader
 * refuse them. Builders answer input they cannot encode with an empty byte vector, and callers
 * have to check for that before sending.
 */
#include "dataLoggerProtocolBase.h"
#include "dataLoggerShortFrameCodings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

using namespace dataLoggerCodec;

namespace {

// The view borrows the text and copies nothing, so the text must outlive it; string literals do.
ByteView asBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

TEST(ProtocolBaseTest, Crc16ModbusMatchesItsCheckValue)
{
    EXPECT_EQ(crc16Modbus(asBytes("123456789")), 0x4B37);
    // With no bytes to fold in, the result is the starting value 0xFFFF.
    EXPECT_EQ(crc16Modbus({}), 0xFFFF);
}

// The sum runs sixteen bytes at a time, the last ones as a masked block that
// overlaps the one before (eight at a time without SSE2): lengths around
// and far beyond its block and lane limits, with bytes that fill every lane.
TEST(ProtocolBaseTest, FrameSumIsTheLowByteOfTheByteSum)
{
    for (const std::size_t length : {0, 1, 7, 8, 9, 15, 16, 17, 31, 32, 33, 62, 63, 1023, 1024, 1025, 2049, 5000}) {
        for (const bool allOnes : {true, false}) {
            Bytes bytes(length);
            unsigned sum = 0;
            for (std::size_t i = 0; i < length; ++i) {
                // The step 37 is odd, so the pattern passes through all 256 byte values before it
                // repeats. The all-0xFF run gives the largest sums: 5000 bytes add up to 1275000,
                // whose low byte is 0x78.
                bytes[i] = allOnes ? 0xFF : std::uint8_t(i * 37 + 11);
                sum += bytes[i];
            }
            EXPECT_EQ(dataLoggerShortFrame::frameSum(bytes), std::uint8_t(sum)) << length << (allOnes ? " 0xFF" : "");
        }
    }
}

TEST(ProtocolBaseTest, BuildsShortAndLongFrames)
{
    // The length byte counts the command and itself as well as the payload: 2 without payload, 5
    // with three bytes. No sum byte is added here.
    EXPECT_EQ(buildShortFrame(0xA4), (Bytes{0xA4, 0x02}));
    const Bytes payload{0x01, 0x02, 0x03};
    EXPECT_EQ(buildShortFrame(0xA2, payload), (Bytes{0xA2, 0x05, 0x01, 0x02, 0x03}));

    // After FB FC comes the length, low byte first, then the command, the CRC, low byte first, and
    // FD FE. The length counts its own two bytes, command, payload and CRC, so an empty payload
    // gives 5.
    EXPECT_EQ(buildLongFrame(0x10), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x10, 0x60, 0x0D, 0xFD, 0xFE}));
    EXPECT_EQ(buildLongFrame(0x11), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x11, 0xA1, 0xCD, 0xFD, 0xFE}));

    const Bytes frame = buildLongFrame(0x84, Bytes{0x07});
    ASSERT_EQ(frame.size(), 10u);
    EXPECT_EQ(frame[2], 0x06);
    // The CRC runs over length field, command and payload, here 06 00 84 07, and leaves out the FB
    // FC in front.
    const std::uint16_t crc = crc16Modbus(ByteView(frame).subspan(2, 4));
    EXPECT_EQ(frame[6], crc & 0xFF);
    EXPECT_EQ(frame[7], crc >> 8);

    // The 16-bit length field bounds the payload.
    EXPECT_EQ(buildLongFrame(0x83, Bytes(0xFFFF - 5, 0xAA)).size(), 0xFFFFu + 4);
    // One byte more makes the length 65531 + 5 = 65536, which no longer fits 16 bits, so no frame
    // is built.
    EXPECT_TRUE(buildLongFrame(0x83, Bytes(0xFFFF - 4, 0xAA)).empty());
}

TEST(ProtocolBaseTest, ReadsReceivedFramesOnlyWithinTheirLengthFields)
{
    const Bytes longFrame = buildLongFrame(0x1F, Bytes{0x01});
    const auto view = readLongFrame(longFrame);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), 4u); // length field, command, one payload byte
    EXPECT_EQ((*view)[2], 0x1F);
    EXPECT_EQ((*view)[3], 0x01);

    Bytes overLong = longFrame;
    overLong[2] = 0x07; // says two payload bytes more than the frame holds
    EXPECT_FALSE(readLongFrame(overLong));
    Bytes underLong = longFrame;
    // Length field, command and CRC already need 5, so 4 cannot describe a frame.
    underLong[2] = 0x04;
    EXPECT_FALSE(readLongFrame(underLong));
    // The first eight bytes reach through the CRC, but the closing FD FE is cut off.
    EXPECT_FALSE(readLongFrame(ByteView(longFrame).first(8)));

    // L = 3 covers 1B 03 07. The fourth byte is their sum, 0x25, and the returned view leaves it
    // out.
    const Bytes shortFrame{0x1B, 0x03, 0x07, 0x25}; // with its sum byte
    const auto cut = readShortFrame(shortFrame);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), 3u);
    EXPECT_FALSE(readShortFrame(Bytes{0x1B, 0x05, 0x07}));
    // A length below 2 would not even cover the command and the length byte.
    EXPECT_FALSE(readShortFrame(Bytes{0x1B, 0x01, 0x07}));
    EXPECT_FALSE(readShortFrame(Bytes{0x1B}));
}

TEST(ProtocolBaseTest, ValueToBytesTable)
{
    // The value is multiplied by 10 to the power, rounded, and written as a 31-bit magnitude, low
    // byte first. The top bit of the last byte is set for zero and positive values and clear for
    // negative ones: 1.5 with power 1 is 15, so 0F 00 00 80.
    struct Case {
        double value;
        int power;
        Bytes bytes;
    };
    // Empty bytes mean the value was refused. The limit applies after scaling and rounding: -1.0
    // with power 12 is far outside 31 bits although the value itself is small.
    const Case cases[] = {
        {0.0, 0, {0x00, 0x00, 0x00, 0x80}},
        {1.5, 1, {0x0F, 0x00, 0x00, 0x80}},
        {-1.5, 1, {0x0F, 0x00, 0x00, 0x00}},
        {0.25, 1, {0x03, 0x00, 0x00, 0x80}},    // 2.5 rounds away from zero
        {-0.25, 1, {0x03, 0x00, 0x00, 0x00}},
        {2147483647.0, 0, {0xFF, 0xFF, 0xFF, 0xFF}},
        {-2147483647.0, 0, {0xFF, 0xFF, 0xFF, 0x7F}},
        {2147483647.6, 0, {}},                   // rounds to 2^31
        {3.0e9, 0, {}},
        {-1.0, 12, {}},
        {std::numeric_limits<double>::quiet_NaN(), 0, {}},
        {std::numeric_limits<double>::infinity(), 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(valueToBytes(c.value, c.power), c.bytes) << c.value << " p " << c.power;
}

TEST(ProtocolBaseTest, SignedMagnitudeReadsWhatValueToBytesWrites)
{
    for (const double v : {0.0, 1.0, -1.0, 123456.0, -123456.0, 2147483647.0, -2147483647.0}) {
        const Bytes b = valueToBytes(v, 0);
        // Must stop the test on failure, because the next line indexes four bytes.
        ASSERT_EQ(b.size(), 4u);
        EXPECT_EQ(signedMagnitudeToValue(b[0], b[1], b[2], b[3]), static_cast<std::int32_t>(v));
    }
}

TEST(ProtocolBaseTest, ThreeByteSignedValue)
{
    // Here the top bit marks a negative value, the reverse of valueToBytes. 150 is 0x96, and its
    // negative sets 0x80 in the last byte. A magnitude that uses bit 23 itself leaves no separate
    // place for the sign.
    EXPECT_EQ(magnitude24ToBytes(150, false), (Bytes{0x96, 0x00, 0x00}));
    EXPECT_EQ(magnitude24ToBytes(150, true), (Bytes{0x96, 0x00, 0x80}));
    EXPECT_EQ(magnitude24ToBytes(0xFFFFFF, true), (Bytes{0xFF, 0xFF, 0xFF}));
}

TEST(ProtocolBaseTest, BytesToValueTable)
{
    // The first argument selects the scale of a 24-bit number sent low byte first. 0x0F4240 is
    // 1000000, which scale 0 turns into 1.0; scale 1 divides by 1000, scale 2 keeps the number and
    // scale 7 multiplies by 1000.
    EXPECT_DOUBLE_EQ(bytesToValue(0, 0x40, 0x42, 0x0F), 1.0);
    EXPECT_DOUBLE_EQ(bytesToValue(1, 0xFF, 0xFF, 0xFF), 16777.215);
    EXPECT_DOUBLE_EQ(bytesToValue(2, 0x34, 0x12, 0x00), 4660.0);
    EXPECT_DOUBLE_EQ(bytesToValue(7, 0x01, 0x00, 0x00), 1000.0);
}

TEST(ProtocolBaseTest, IntervalMapHasThirtyOneExactKeys)
{
    const dataLoggerProtocolBase base;
    EXPECT_EQ(base.collectionIntervalMap.size(), 31u);
    for (const auto& [key, code] : base.collectionIntervalMap)
        EXPECT_TRUE(code != 22 && code != 23) << key;
    EXPECT_EQ(base.rateCodeForInterval(0.0625), 31);
    EXPECT_EQ(base.rateCodeForInterval(200.0), 7);
    EXPECT_EQ(base.rateCodeForInterval(3600000.0), 19);
    EXPECT_EQ(base.rateCodeForInterval(1.25), 0);
    // Near misses are not rounded to the closest key. NaN and 1.0e300 have no defined conversion
    // to an integer in C++, so they must be turned away before any such conversion.
    EXPECT_FALSE(base.rateCodeForInterval(0.0624));
    EXPECT_FALSE(base.rateCodeForInterval(3.0));
    EXPECT_FALSE(base.rateCodeForInterval(-200.0));
    EXPECT_FALSE(base.rateCodeForInterval(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(base.rateCodeForInterval(1.0e300));
}

TEST(ProtocolBaseTest, AdpcmDecodesStandardSteps)
{
    // Predictor 0, index 0; codes 7 (low nibble) then 8+7.
    const Bytes block{0x00, 0x00, 0x00, 0x00, 0xF7};
    // The size of the output sets how many samples are decoded; one data byte holds two.
    std::array<std::int16_t, 2> out{};
    const auto last = decodeAdpcmBlock(block, out);
    ASSERT_TRUE(last);
    // step 7: diff 0+7+3+1 = 11; index 8 (step 16): diff 2+16+8+4 = 30 downwards.
    EXPECT_EQ(out[0], 11);
    // Bit 8 of the code subtracts the difference: 11 - 30 = -19. The returned value is the last
    // sample written.
    EXPECT_EQ(out[1], -19);
    EXPECT_EQ(*last, -19);
}

TEST(ProtocolBaseTest, AdpcmClampsAtMinus32767AndChecksTheBlockSize)
{
    // Predictor -32000 (0x8300), index 88, every code 0xF drives it down.
    Bytes block{0x00, 0x83, 88, 0x00};
    // Four bytes hold eight codes, exactly filling the output. At the largest step each code would
    // go far below the range, so every sample stays at the floor.
    block.insert(block.end(), 4, 0xFF);
    std::array<std::int16_t, 8> out{};
    const auto last = decodeAdpcmBlock(block, out);
    ASSERT_TRUE(last);
    EXPECT_EQ(*last, -32767);
    for (const std::int16_t sample : out)
        EXPECT_EQ(sample, -32767);

    // Nine samples would need a ninth code, which the block lacks, so the request is refused.
    std::array<std::int16_t, 9> tooMany{};
    EXPECT_FALSE(decodeAdpcmBlock(block, tooMany));
    Bytes badIndex = block;
    badIndex[2] = 89;
    EXPECT_FALSE(decodeAdpcmBlock(badIndex, out));
    // Four header bytes plus 248 / 2 code bytes.
    EXPECT_EQ(adpcmBlockSize(248), 128u);
}

TEST(ProtocolBaseTest, AttachmentConfigureFrame)
{
    // The frame holds the item count, one byte per item (01 07), then five bytes per item: the
    // 16-bit number low byte first, a value size of 2, and the value. Just the first value of an
    // item is sent, so the 9 does not appear. Two items give L = 6 * 2 + 3 = 15.
    const std::vector<attachmentConfigure> two{{"m", 1, 0x0102, {0x0304, 9}}, {"m", 7, 0x00FF, {-1}}};
    EXPECT_EQ(attachmentConfigureFrame(two),
              (Bytes{0xD8, 0x0F, 0x02, 0x01, 0x07, 0x02, 0x01, 0x02, 0x04, 0x03, 0xFF, 0x00, 0x02, 0xFF, 0xFF}));

    EXPECT_TRUE(attachmentConfigureFrame({}).empty());
    EXPECT_TRUE(attachmentConfigureFrame({{"m", 1, 2, {5}}, {"m", 2, 3, {}}}).empty()) << "an item without a value";
    // L = 6n + 3 fits its byte up to 42 items.
    const std::vector<attachmentConfigure> most(42, attachmentConfigure{"m", 1, 2, {3}});
    EXPECT_EQ(attachmentConfigureFrame(most).size(), 255u);
    EXPECT_EQ(attachmentConfigureFrame(most)[1], 255);
    // 43 items would need L = 261, more than a byte holds.
    const std::vector<attachmentConfigure> tooMany(43, attachmentConfigure{"m", 1, 2, {3}});
    EXPECT_TRUE(attachmentConfigureFrame(tooMany).empty());
}
