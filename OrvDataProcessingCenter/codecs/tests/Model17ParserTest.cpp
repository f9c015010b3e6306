/*
 * Feeds hand-built frames to the model-17 parser and checks the readings that come out.
 * sensorFrame assembles a sensor-data frame; decode cuts it with readShortFrame and hands the cut
 * to parseSensorData. A frame whose counts do not fit yields no result, while one that fits but
 * holds no usable entry yields an empty list, and the tests keep these two outcomes apart. The
 * last tests damage and shorten frames and cover the attachment reply.
 */
#include "dataLoggerModel17ProtocolAnalysis.h"
#include "Checksums.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

using dataLoggerCodec::Bytes;

namespace {

struct Block {
    int sensorId;
    Bytes data;
};

// A received sensor-data frame: command, L, N, channel numbers, blocks,
// LE32 packet number, sum byte.
Bytes sensorFrame(std::uint8_t command, const std::vector<int>& channels, const std::vector<Block>& blocks,
                  std::uint32_t packet, bool twoByteIds)
{
    Bytes frame{command, 0, static_cast<std::uint8_t>(channels.size())};
    for (const int channel : channels)
        frame.push_back(static_cast<std::uint8_t>(channel));
    for (const Block& block : blocks) {
        frame.push_back(static_cast<std::uint8_t>(block.sensorId));
        if (twoByteIds)
            frame.push_back(static_cast<std::uint8_t>(block.sensorId >> 8));
        // The block size is one byte, so a block can hold at most 255 bytes; the frame length in
        // byte 1 has the same limit.
        frame.push_back(static_cast<std::uint8_t>(block.data.size()));
        frame.insert(frame.end(), block.data.begin(), block.data.end());
    }
    for (int shift = 0; shift < 32; shift += 8)
        frame.push_back(static_cast<std::uint8_t>(packet >> shift));
    // Set before the sum byte is appended, so the length leaves that byte out and the sum covers
    // the final length. Swapping the steps would change both.
    frame[1] = static_cast<std::uint8_t>(frame.size());
    frame.push_back(orv::sum8(frame.data(), frame.size()));
    return frame;
}

std::vector<dataLoggerRawData> decode(const Bytes& frame, bool twoByteIds)
{
    const auto cut = dataLoggerCodec::readShortFrame(frame);
    EXPECT_TRUE(cut);
    const auto readings = dataLoggerModel17ProtocolAnalysis::parseSensorData("AA:BB", *cut, twoByteIds);
    EXPECT_TRUE(readings);
    // After a refusal has been recorded above, callers get an empty list, so their size checks
    // still work.
    return readings.value_or(std::vector<dataLoggerRawData>{});
}

struct Sample {
    std::vector<std::int32_t> values;
    std::int64_t index;
};

} // namespace

TEST(Model17ParserTest, DecodesEachSensorKind)
{
    // In the packed entry the first value takes bytes 1, 0 and 3, giving 131072 + 256 + 4 =
    // 131332, and byte 2 stays apart as 3. Signed 24-bit values turn negative only above 0x800000:
    // 0x800001 becomes 8388609 - 16777216 = -8388607, while 0x800000 stays 8388608. Two entries in
    // packet 3 get the indexes (3 - 1) * 2 = 4 and 5, a single one gets 2.
    struct Case {
        const char* name;
        int sensorId;
        Bytes data;
        std::vector<Sample> samples;
    };
    // Packet number 3: index (3 - 1) * entries + i.
    const Case cases[] = {
        {"word pair", 28, {0x01, 0x00, 0x02, 0x00, 0xFF, 0xFF, 0x04, 0x00}, {{{1, 2}, 4}, {{65535, 4}, 5}}},
        {"word pair, short block", 28, {0x01, 0x00, 0x02}, {}},
        {"int32", 104, {0xFE, 0xFF, 0xFF, 0xFF}, {{{-2}, 2}}},
        {"packed 113", 113, {0x01, 0x02, 0x03, 0x04}, {{{2 * 65536 + 1 * 256 + 4, 3}, 2}}},
        {"signed 24 above the sign", 174, {0x01, 0x00, 0x80}, {{{-8388607}, 2}}},
        {"signed 24 at the sign", 175, {0x00, 0x00, 0x80}, {{{8388608}, 2}}},
        {"unsigned 24", 213, {0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00}, {{{16777215}, 4}, {{1}, 5}}},
        {"int32 and word", 186, {0xFF, 0xFF, 0xFF, 0xFF, 0x34, 0x12}, {{{-1, 0x1234}, 2}}},
        {"plain word, odd byte ignored", 50, {0x10, 0x00, 0x20, 0x00, 0x30}, {{{16}, 4}, {{32}, 5}}},
        {"plain word, one byte", 50, {0x10}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto readings = decode(sensorFrame(0xB2, {2}, {{c.sensorId, c.data}}, 3, false), false);
        // Must hold before the loop, which indexes c.samples by the number of readings.
        ASSERT_EQ(readings.size(), c.samples.size());
        for (std::size_t i = 0; i < readings.size(); ++i) {
            EXPECT_EQ(readings[i].adValueList, c.samples[i].values);
            EXPECT_EQ(readings[i].index, c.samples[i].index);
            EXPECT_EQ(readings[i].sensorID, c.sensorId);
            EXPECT_EQ(readings[i].channel, 2);
            // The packet number minus one, 3 - 1 = 2; that it equals the channel is a coincidence
            // of this data.
            EXPECT_EQ(readings[i].blockNumber, 2);
            EXPECT_EQ(readings[i].reserved, -1);
            EXPECT_FALSE(readings[i].bUpside);
            EXPECT_EQ(readings[i].deviceMac, "AA:BB");
        }
    }
}

TEST(Model17ParserTest, PhotogateEntriesCarryTheirChannelEdgeAndTime)
{
    // Each entry is five bytes: channel in the high nibble and edge in the low one, then a LE32
    // time. So 0x31 is channel 3 with bUpside set, and 10 27 00 00 is 10000. The frame's own
    // channel 1 and packet number 9 do not show in the readings. The time serves as value and
    // index, and the index is signed: four 0xFF bytes give -1.
    const auto edges = decode(sensorFrame(0xB2, {1}, {{150, {0x31, 0x10, 0x27, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0xFF}}},
                                          9, false),
                              false);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0].channel, 3);
    EXPECT_TRUE(edges[0].bUpside);
    EXPECT_EQ(edges[0].adValueList, std::vector<std::int32_t>{10000});
    EXPECT_EQ(edges[0].index, 10000);
    EXPECT_EQ(edges[1].channel, 4);
    EXPECT_FALSE(edges[1].bUpside);
    EXPECT_EQ(edges[1].index, -1);

    // Sensor 96 has the time first and the state last: E8 03 00 00 01 is state 1 at 1000. The
    // value is the state, the index the time, and the channel is the frame's.
    const auto states = decode(sensorFrame(0xB2, {5}, {{96, {0xE8, 0x03, 0x00, 0x00, 0x01, 0xD0, 0x07, 0x00, 0x00, 0x00}}},
                                           1, false),
                               false);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].adValueList, std::vector<std::int32_t>{1});
    EXPECT_TRUE(states[0].bUpside);
    EXPECT_EQ(states[0].index, 1000);
    EXPECT_EQ(states[0].channel, 5);
    EXPECT_FALSE(states[1].bUpside);
    EXPECT_EQ(states[1].index, 2000);
}

TEST(Model17ParserTest, AdpcmBlockGives248Samples)
{
    // Four header bytes and 124 data bytes; each data byte holds two samples, hence 248.
    Bytes block{0x10, 0x00, 20, 0x00};
    for (int i = 0; i < 124; ++i)
        block.push_back(static_cast<std::uint8_t>(i * 37));
    std::array<std::int16_t, 248> expected{};
    // The expected samples come from the codec's own block decoder, so the test checks how they
    // become readings, not the ADPCM arithmetic.
    ASSERT_TRUE(dataLoggerCodec::decodeAdpcmBlock(block, expected));

    const auto readings = decode(sensorFrame(0xB2, {1}, {{161, block}}, 2, false), false);
    ASSERT_EQ(readings.size(), 248u);
    for (std::size_t i = 0; i < readings.size(); ++i) {
        EXPECT_EQ(readings[i].adValueList, std::vector<std::int32_t>{expected[i]});
        // Packet 2 starts at (2 - 1) * 248 = 248.
        EXPECT_EQ(readings[i].index, 248 + static_cast<std::int64_t>(i));
    }
    // With 127 bytes the block gives no samples, yet decode still expects the frame itself to be
    // accepted.
    block.pop_back();
    EXPECT_TRUE(decode(sensorFrame(0xB2, {1}, {{161, block}}, 2, false), false).empty());
}

TEST(Model17ParserTest, TwoByteIdsAndSeveralBlocks)
{
    // Id 700 is sent as BC 02 and read as plain words, at index 0 and 1 in packet 1.
    const auto readings = decode(sensorFrame(0xE3, {1, 4},
                                             {{700, {0x05, 0x00, 0x06, 0x00}}, {113, {0x01, 0x02, 0x03, 0x04}}}, 1,
                                             true),
                                 true);
    ASSERT_EQ(readings.size(), 2u); // 113 with two-byte ids yields nothing
    EXPECT_EQ(readings[0].sensorID, 700);
    EXPECT_EQ(readings[0].adValueList, std::vector<std::int32_t>{5});
    EXPECT_EQ(readings[1].adValueList, std::vector<std::int32_t>{6});
    EXPECT_EQ(readings[1].index, 1);

    const auto none = decode(sensorFrame(0xB2, {}, {}, 1, false), false);
    EXPECT_TRUE(none.empty());
}

TEST(Model17ParserTest, FramesWhoseCountsRunPastTheEndAreDropped)
{
    const Bytes good = sensorFrame(0xB2, {1, 2}, {{28, {1, 0, 2, 0}}, {50, {3, 0}}}, 1, false);
    const auto readings = [](const Bytes& frame, bool wide) {
        const auto cut = dataLoggerCodec::readShortFrame(frame);
        return cut ? dataLoggerModel17ProtocolAnalysis::parseSensorData("x", *cut, wide) : std::nullopt;
    };
    ASSERT_TRUE(readings(good, false));

    Bytes blockTooLong = good;
    // The good frame has 20 bytes, with the second block's data at 13 and 14, so a size of 40 runs
    // far past the end.
    blockTooLong[12] = 40; // D of the second block runs into the packet number
    EXPECT_FALSE(readings(blockTooLong, false));

    Bytes hugeN = good;
    hugeN[2] = 200;
    EXPECT_FALSE(readings(hugeN, false));

    // Every cut of the frame, with the length byte kept, must be refused or
    // read inside its own length.
    for (std::size_t size = 0; size < good.size(); ++size) {
        const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
        // The cut of 19 bytes, which lacks only the sum byte, still has all the bytes its length
        // counts, so either outcome passes.
        EXPECT_FALSE(readings(cut, false) && size < good.size() - 1) << size;
        Bytes shortened = cut;
        if (shortened.size() > 1)
            shortened[1] = static_cast<std::uint8_t>(shortened.size());
        // Results are dropped because a shortened length may or may not still parse; the calls
        // only have to return without reading outside the vector.
        readings(shortened, false);
        readings(shortened, true);
        dataLoggerModel17ProtocolAnalysis::getInstance()->dataParsing({}, shortened);
    }
}

TEST(Model17ParserTest, AttachmentTypeParsing)
{
    // cmd, L, n, name, type, version (4), identity (4), c, c channels, c x (LE16, flag), sum
    Bytes frame{0x9D, 0, 3, 'F', 'a', 'n', 0x07, 0x01, 0x02, 0xAB, 0xCD, 0x10, 0x20, 0x30, 0x40, 2, 5, 6,
                0x34, 0x12, 1, 0xFF, 0x00, 0};
    frame[1] = static_cast<std::uint8_t>(frame.size());
    // This is 0 rather than the real sum, so the test relies on readShortFrame cutting by length
    // without comparing the sum.
    frame.push_back(0); // sum byte
    const auto cut = dataLoggerCodec::readShortFrame(frame);
    ASSERT_TRUE(cut);
    const auto attachment = dataLoggerModel17ProtocolAnalysis::attachmentTypeParsing("dev", *cut);
    ASSERT_TRUE(attachment);
    EXPECT_EQ(attachment->deviceMac, "dev");
    EXPECT_EQ(attachment->attachmentName, "Fan");
    EXPECT_EQ(attachment->attachmentType, 7u);
    EXPECT_EQ(attachment->versionCode, "0102ABCD");
    EXPECT_EQ(attachment->identityCode, "10203040");
    ASSERT_EQ(attachment->channelList.size(), 2u);
    // The channel numbers and the triples are matched by position: 5 goes with 34 12 01, which is
    // 0x1234 and 1.
    EXPECT_EQ(attachment->channelList[0], (attachmentChannel{5, 0x1234, 1}));
    EXPECT_EQ(attachment->channelList[1], (attachmentChannel{6, 0x00FF, 0}));

    // Starts at 3, the shortest prefix that includes the name length; a shorter reply must be
    // refused, not partly filled.
    for (std::size_t length = 3; length < cut->size(); ++length)
        EXPECT_FALSE(dataLoggerModel17ProtocolAnalysis::attachmentTypeParsing("dev", cut->first(length))) << length;
    Bytes longName(cut->begin(), cut->end());
    longName[2] = 40;
    EXPECT_FALSE(dataLoggerModel17ProtocolAnalysis::attachmentTypeParsing("dev", longName));
}
