// Multi-channel sample frames of models 59 to 64: frame bytes in, raw
// readings out.

#include "dataLoggerMultiChannelData.h"
#include "orvDebug.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using dataLoggerCodec::Bytes;
using dataLoggerCodec::MultiChannelForm;

namespace {

struct Block {
    int sensorId;
    Bytes data;
};

// Payload of a sample frame: four unused bytes (offline: the sub-command
// first), channel count, channels, blocks, LE32 packet number.
Bytes samplePayload(const std::vector<int>& channels, const std::vector<Block>& blocks, std::uint32_t packet,
                    MultiChannelForm form = {})
{
    Bytes payload;
    if (form.offline)
        payload.push_back(2);
    payload.insert(payload.end(), {0xA0, 0xA1, 0xA2, 0xA3, static_cast<std::uint8_t>(channels.size())});
    for (const int channel : channels)
        payload.push_back(static_cast<std::uint8_t>(channel));
    for (const Block& block : blocks) {
        payload.push_back(static_cast<std::uint8_t>(block.sensorId));
        payload.push_back(static_cast<std::uint8_t>(block.sensorId >> 8));
        payload.push_back(static_cast<std::uint8_t>(block.data.size()));
        if (form.wideBlockLengths)
            payload.push_back(static_cast<std::uint8_t>(block.data.size() >> 8));
        payload.insert(payload.end(), block.data.begin(), block.data.end());
    }
    for (int shift = 0; shift < 32; shift += 8)
        payload.push_back(static_cast<std::uint8_t>(packet >> shift));
    return payload;
}

std::optional<std::vector<dataLoggerRawData>> parse(const Bytes& payload, MultiChannelForm form = {})
{
    const Bytes frame = dataLoggerCodec::buildLongFrame(form.offline ? 0x2F : 0x1D, payload);
    const auto cut = dataLoggerCodec::readLongFrame(frame);
    EXPECT_TRUE(cut);
    return dataLoggerCodec::multiChannelSamples(dataLoggerCodec::multiChannelFrames, "dev", *cut, form);
}

// What a reading says, for comparing whole lists.
struct Reading {
    int channel;
    int sensorId;
    std::vector<std::int32_t> values;
    std::int64_t index;
    bool flag;
    bool operator==(const Reading&) const = default;
};

void PrintTo(const Reading& r, std::ostream* os)
{
    *os << "{ch " << r.channel << ", id " << r.sensorId << ", idx " << r.index << ", flag " << r.flag << ", [";
    for (const std::int32_t v : r.values)
        *os << v << ' ';
    *os << "]}";
}

std::vector<Reading> readingsOf(const std::vector<dataLoggerRawData>& raws)
{
    std::vector<Reading> out;
    for (const dataLoggerRawData& r : raws) {
        EXPECT_EQ(r.deviceMac, "dev");
        EXPECT_EQ(r.blockNumber, 0);
        EXPECT_EQ(r.reserved, -1);
        out.push_back({r.channel, r.sensorID, r.adValueList, r.index, r.bUpside});
    }
    return out;
}

// An ADPCM block: predictor, step index, a pad byte, then 124 code bytes.
Bytes adpcmBlock(std::int16_t predictor, std::uint8_t stepIndex, std::uint8_t code)
{
    Bytes block{static_cast<std::uint8_t>(predictor), static_cast<std::uint8_t>(predictor >> 8), stepIndex, 0};
    block.insert(block.end(), 124, code);
    return block;
}

} // namespace

TEST(MultiChannelFrames, EntryLayoutsBySensorId)
{
    struct Row {
        const char* what;
        Block block;
        std::vector<Reading> expected;
    };
    // Packet 1 throughout, channel 3: indices count from 0.
    const std::vector<Row> rows = {
        {"16-bit values of any other sensor", {20, {0x01, 0x00, 0xFF, 0xFF}},
         {{3, 20, {1}, 0, false}, {3, 20, {65535}, 1, false}}},
        {"pairs of 16-bit values", {93, {0x01, 0x00, 0x02, 0x00}}, {{3, 93, {1, 2}, 0, false}}},
        {"signed 32-bit values", {104, {0xFE, 0xFF, 0xFF, 0xFF}}, {{3, 104, {-2}, 0, false}}},
        {"unsigned 24-bit values", {174, {0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00}},
         {{3, 174, {0xFFFFFF}, 0, false}, {3, 174, {1}, 1, false}}},
        {"packed value and byte", {113, {0x11, 0x22, 0x33, 0x44}}, {{3, 113, {0x221144, 0x33}, 0, false}}},
        {"32-bit and 16-bit value", {186, {0x05, 0, 0, 0x80, 0x07, 0x00}},
         {{3, 186, {static_cast<std::int32_t>(0x80000005), 7}, 0, false}}},
        {"counter events: state and time", {96, {0xE8, 0x03, 0, 0, 0x01, 0xD0, 0x07, 0, 0, 0x00}},
         {{3, 96, {1}, 1000, true}, {3, 96, {0}, 2000, false}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto raws = parse(samplePayload({3}, {row.block}, 1));
        ASSERT_TRUE(raws);
        EXPECT_EQ(readingsOf(*raws), row.expected);
    }
}

TEST(MultiChannelFrames, SampleIndicesCountTheBlockBytes)
{
    // Two channels, packet 3: ((3 - 1) * D) / entry size + i.
    auto raws = parse(samplePayload({1, 2}, {{20, {1, 0, 2, 0}}, {104, {3, 0, 0, 0, 4, 0, 0, 0}}}, 3));
    ASSERT_TRUE(raws);
    const std::vector<Reading> expected = {
        {1, 20, {1}, 4, false}, {1, 20, {2}, 5, false}, {2, 104, {3}, 4, false}, {2, 104, {4}, 5, false}};
    EXPECT_EQ(readingsOf(*raws), expected);

    // D = 7 in a 16-bit block: three readings, the seventh byte ignored;
    // packet 3 starts at (2 * 7) / 2 = 7.
    raws = parse(samplePayload({1}, {{20, {1, 0, 2, 0, 3, 0, 9}}}, 3));
    ASSERT_TRUE(raws);
    EXPECT_EQ(readingsOf(*raws), (std::vector<Reading>{{1, 20, {1}, 7, false}, {1, 20, {2}, 8, false},
                                                         {1, 20, {3}, 9, false}}));

    // No channel: an empty list.
    raws = parse(samplePayload({}, {}, 1));
    ASSERT_TRUE(raws);
    EXPECT_TRUE(raws->empty());
}

TEST(MultiChannelFrames, PhotogateBlockEndsTheFrame)
{
    // The channel comes from the high nibble, the edge flag from a low nibble
    // of exactly 1; the time/index is the value. The list announces three
    // channels, the frame holds the gate block only: nothing after it is read.
    const Block gate{150, {0x21, 0x10, 0, 0, 0, 0x53, 0x20, 0, 0, 0, 0x40, 0xFF, 0xFF, 0xFF, 0xFF}};
    const auto raws = parse(samplePayload({1, 2, 3}, {gate}, 9));
    ASSERT_TRUE(raws);
    const std::vector<Reading> expected = {
        {2, 150, {16}, 16, true}, {5, 150, {32}, 32, false}, {4, 150, {-1}, -1, false}};
    EXPECT_EQ(readingsOf(*raws), expected);

    // A block after it is not read either.
    const auto withMore = parse(samplePayload({1, 2}, {gate, {20, {1, 0}}}, 9));
    ASSERT_TRUE(withMore);
    EXPECT_EQ(readingsOf(*withMore), expected);
}

TEST(MultiChannelFrames, SoundBlockGives248SamplesAndTheNextBlockFollows)
{
    // Predictor 0, step index 0, codes 7: 11, 41, 104, 240, ...
    Bytes sound = adpcmBlock(0, 0, 0x77);
    auto raws = parse(samplePayload({4, 5}, {{161, sound}, {20, {0x2A, 0x00}}}, 2));
    ASSERT_TRUE(raws);
    ASSERT_EQ(raws->size(), 249u);
    const std::vector<std::int32_t> first{(*raws)[0].adValueList[0], (*raws)[1].adValueList[0],
                                          (*raws)[2].adValueList[0], (*raws)[3].adValueList[0]};
    EXPECT_EQ(first, (std::vector<std::int32_t>{11, 41, 104, 240}));
    EXPECT_EQ((*raws)[0].index, 248);
    EXPECT_EQ((*raws)[247].index, 2 * 248 - 1);
    EXPECT_EQ((*raws)[247].channel, 4);
    EXPECT_EQ(readingsOf(*raws).back(), (Reading{5, 20, {42}, 1, false}));

    // Step index 88 and codes 0xF drive the predictor down to -32767, never
    // -32768.
    raws = parse(samplePayload({4}, {{161, adpcmBlock(0, 88, 0xFF)}}, 1));
    ASSERT_TRUE(raws);
    ASSERT_EQ(raws->size(), 248u);
    for (const dataLoggerRawData& r : *raws)
        ASSERT_EQ(r.adValueList, std::vector<std::int32_t>{-32767});
}

TEST(MultiChannelFrames, WideBlockLengths)
{
    // D = 300 (0x012C) in the wide form: 150 readings, the next block 304
    // bytes after the block start.
    Bytes words;
    for (int i = 0; i < 150; ++i)
        words.insert(words.end(), {static_cast<std::uint8_t>(i), 0x00});
    const MultiChannelForm wide{false, true};
    const Bytes payload = samplePayload({1, 2}, {{20, words}, {20, {7, 0}}}, 1, wide);
    auto raws = parse(payload, wide);
    ASSERT_TRUE(raws);
    ASSERT_EQ(raws->size(), 151u);
    EXPECT_EQ((*raws)[149].adValueList, std::vector<std::int32_t>{149});
    EXPECT_EQ(readingsOf(*raws).back(), (Reading{2, 20, {7}, 0, false}));

    // The same block in the one-byte form: D = 0x2C, its data starting at
    // the length's high byte.
    const Bytes oneBlock = samplePayload({1}, {{20, words}}, 1, wide);
    raws = parse(oneBlock);
    ASSERT_TRUE(raws);
    ASSERT_EQ(raws->size(), 22u);
    EXPECT_EQ((*raws)[0].adValueList, std::vector<std::int32_t>{0x0001});
    EXPECT_EQ((*raws)[1].adValueList, std::vector<std::int32_t>{0x0100});
}

TEST(MultiChannelFrames, TruncatedAndOverCountedFramesAreDropped)
{
    for (const MultiChannelForm form : {MultiChannelForm{}, MultiChannelForm{true, false}, MultiChannelForm{false, true}}) {
        const Bytes payload = samplePayload({1, 2}, {{20, {1, 0, 2, 0}}, {104, {1, 2, 3, 4}}}, 1, form);
        ASSERT_TRUE(parse(payload, form));
        for (std::size_t size = 0; size < payload.size(); ++size) {
            const Bytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(size));
            EXPECT_FALSE(parse(cut, form)) << size;
        }
        Bytes moreChannels = payload;
        moreChannels[form.offline ? 5 : 4] = 3; // a third channel number eats the first block
        EXPECT_FALSE(parse(moreChannels, form));
        Bytes longBlock = payload;
        longBlock[(form.offline ? 6 : 5) + 2 + 2] = 0x40; // the first block's length runs past the end
        EXPECT_FALSE(parse(longBlock, form)) << form.offline << form.wideBlockLengths;
    }
}

TEST(MultiChannelFrames, OfflineFramesNameEachChannelBlock)
{
    orv::setDebugEnabled(true);
    const auto count = [](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = text.find("通道号:"); at != std::string::npos; at = text.find("通道号:", at + 1))
            ++n;
        return n;
    };
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(parse(samplePayload({7, 8}, {{20, {1, 0}}, {20, {2, 0}}}, 1, {true, false}), {true, false}));
    const std::string offline = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(offline), 2u);
    EXPECT_NE(offline.find("通道号:8"), std::string::npos);

    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(parse(samplePayload({7, 8}, {{20, {1, 0}}, {20, {2, 0}}}, 1)));
    EXPECT_EQ(count(::testing::internal::GetCapturedStderr()), 0u);
}
