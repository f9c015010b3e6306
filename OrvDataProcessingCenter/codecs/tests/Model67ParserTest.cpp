/*
 * Checks the model-67 codec by itself, without a host or a worker thread. Helpers lay out payloads
 * byte by byte, dataLoggerCodec wraps them in long frames, and the tests compare the readings,
 * sensor descriptions and commands that come out. The parse functions take a frame already cut by
 * readLongFrame, while dataParsing takes the raw bytes and leaves its upgrade answers in the
 * codec. The codec is one shared instance, so those answers outlive a test, and the tests that use
 * them give their devices names of their own.
 */
#include "dataLoggerCommandCodes.h"
#include "dataLoggerModel67ProtocolAnalysis.h"

#include <gtest/gtest.h>

using dataLoggerCodec::Bytes;

namespace {

dataLoggerModel67ProtocolAnalysis* codec()
{
    return dataLoggerModel67ProtocolAnalysis::getInstance();
}

// The count field of a block is taken from the size of data, so a block can't announce more bytes
// than it carries. Tests that need a mismatch cut or patch the finished payload.
struct Block {
    int type;
    Bytes data;
};

// Payload of a sensor-data frame: four leading bytes (offline: five, the
// sub-code first), channel count, channels, blocks, LE32 packet number.
Bytes sensorPayload(const std::vector<int>& channels, const std::vector<Block>& blocks, std::uint32_t packet,
                    bool wideCounts, std::optional<std::uint8_t> subCode = std::nullopt)
{
    Bytes payload;
    if (subCode)
        payload.push_back(*subCode);
    payload.insert(payload.end(), {0, 0, 0, 0, static_cast<std::uint8_t>(channels.size())});
    // The channels stand together ahead of the blocks and are matched by position: with channels 1
    // and 3, the second block belongs to channel 3.
    for (const int channel : channels)
        payload.push_back(static_cast<std::uint8_t>(channel));
    for (const Block& block : blocks) {
        payload.push_back(static_cast<std::uint8_t>(block.type));
        payload.push_back(static_cast<std::uint8_t>(block.type >> 8));
        // Four data bytes give the count 04, or 04 00 with wide counts. Without wideCounts only
        // the low byte is sent, so a block must stay below 256 bytes.
        payload.push_back(static_cast<std::uint8_t>(block.data.size()));
        if (wideCounts)
            payload.push_back(static_cast<std::uint8_t>(block.data.size() >> 8));
        payload.insert(payload.end(), block.data.begin(), block.data.end());
    }
    for (int shift = 0; shift < 32; shift += 8)
        payload.push_back(static_cast<std::uint8_t>(packet >> shift));
    return payload;
}

// shift is the number of bytes ahead of the ordinary layout, 1 for the offline sub-code. Both
// shift and wide must match the way the payload was built. An empty result means the codec refused
// the whole frame.
std::optional<std::vector<dataLoggerRawData>> parse(std::uint8_t command, const Bytes& payload, std::size_t shift,
                                                    bool wide)
{
    const Bytes frame = dataLoggerCodec::buildLongFrame(command, payload);
    const auto cut = dataLoggerCodec::readLongFrame(frame);
    EXPECT_TRUE(cut);
    return codec()->parseSensorData("dev", *cut, shift, wide);
}

// The arguments are in wire order: one decimal byte, then the seven values.
Bytes sensorItem(int decimal, std::int32_t offset, std::int32_t lowAD, std::int32_t highAD, std::int32_t lowValue,
                 std::int32_t highValue, std::int32_t minValue, std::int32_t maxValue)
{
    Bytes item{static_cast<std::uint8_t>(decimal)};
    for (const std::int32_t v : {offset, lowAD, highAD, lowValue, highValue, minValue, maxValue}) {
        const Bytes b = dataLoggerCodec::valueToBytes(v, 0);
        item.insert(item.end(), b.begin(), b.end());
    }
    return item;
}

} // namespace

TEST(Model67ParserTest, BuildsItsCommands)
{
    namespace cmd = dataLoggerCommand;
    // The bytes are written out here so that the envelope is checked too, not only compared with
    // buildLongFrame. The length 05 00 counts what follows it: the command, two check bytes and
    // the FD FE trailer.
    EXPECT_EQ(codec()->makeCmdData(0xAD, {}, nullptr), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x10, 0x60, 0x0D, 0xFD, 0xFE}));
    EXPECT_EQ(codec()->makeCmdData(0xAC, {}, nullptr), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x11, 0xA1, 0xCD, 0xFD, 0xFE}));
    Bytes payload{0x01, 0x02};
    // The upgrade steps pass the caller's payload on unchanged. The commands run from 0x80 to
    // 0x84, but completion is 0x8F.
    const struct {
        int code;
        std::uint8_t command;
    } steps[] = {{cmd::firmwareUpgradeBegins, 0x80},   {cmd::firmwareUpgradeInfoSend, 0x81},
                 {cmd::fileTransferStart, 0x82},       {cmd::fileTransfer, 0x83},
                 {cmd::fileTransferComplete, 0x84},    {cmd::firmwareUpgradeCompleted, 0x8F}};
    for (const auto& step : steps)
        EXPECT_EQ(codec()->makeCmdData(step.code, {}, &payload), dataLoggerCodec::buildLongFrame(step.command, payload));
    // A null payload still gives a frame for an upgrade step, one with no payload bytes.
    EXPECT_EQ(codec()->makeCmdData(cmd::firmwareUpgradeBegins, {}, nullptr), dataLoggerCodec::buildLongFrame(0x80));
    EXPECT_TRUE(codec()->makeCmdData(0xA2, {1}, nullptr).empty());
    // The first argument is a command code, not a frame command: code 0xAD makes frame 0x10, while
    // code 0x10 makes nothing here.
    EXPECT_TRUE(codec()->makeCmdData(0x10, {}, nullptr).empty());
}

TEST(Model67ParserTest, SensorDataReadingsByType)
{
    // Ordinary type: count/2 words, index k + ((f-1) * count) / 2.
    auto readings = parse(0x1D, sensorPayload({2}, {{700, {0x05, 0x00, 0x06, 0x00}}}, 3, false), 0, false);
    ASSERT_TRUE(readings);
    // With packet number f = 3 and count 4, the start is ((3 - 1) * 4) / 2 = 4, so k = 0 and 1
    // give the indexes 4 and 5.
    ASSERT_EQ(readings->size(), 2u);
    EXPECT_EQ((*readings)[0].index, 4);
    EXPECT_EQ((*readings)[1].index, 5);
    EXPECT_EQ((*readings)[1].adValueList, std::vector<std::int32_t>{6});
    EXPECT_EQ((*readings)[0].channel, 2);
    EXPECT_EQ((*readings)[0].blockNumber, 2);
    EXPECT_EQ((*readings)[0].deviceMac, "dev");

    // Gate events: channel from the flag's high nibble, index = value.
    readings = parse(0x1D, sensorPayload({1}, {{661, {0x21, 0x10, 0x00, 0x00, 0x00, 0x50, 0x20, 0x00, 0x00, 0x00}}}, 1, false),
                     0, false);
    ASSERT_TRUE(readings);
    ASSERT_EQ(readings->size(), 2u);
    // An event takes five bytes, a flag and a 32-bit value. Flag 0x21 means channel 2 with the low
    // nibble set, which reads as upside; 0x50 means channel 5 without it. The channel 1 listed in
    // the frame isn't used for these readings.
    EXPECT_EQ((*readings)[0].channel, 2);
    EXPECT_TRUE((*readings)[0].bUpside);
    EXPECT_EQ((*readings)[0].index, 16);
    EXPECT_EQ((*readings)[1].channel, 5);
    EXPECT_FALSE((*readings)[1].bUpside);
    EXPECT_EQ((*readings)[1].index, 32);

    // 32-bit values, pairs of 32-bit values and pairs of words, two blocks
    // in one 16-bit-count frame.
    readings = parse(0x1C,
                     sensorPayload({1, 3},
                                   {{664, {0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0x00, 0x00, 0x00}},
                                    {653, {0x01, 0, 0, 0, 0x02, 0, 0, 0}}},
                                   2, true),
                     0, true);
    ASSERT_TRUE(readings);
    ASSERT_EQ(readings->size(), 3u);
    // The 32-bit values are signed, so four FF bytes are -1.
    EXPECT_EQ((*readings)[0].adValueList, std::vector<std::int32_t>{-1});
    EXPECT_EQ((*readings)[1].index, 3); // 1 + (1 * 8) / 4
    EXPECT_EQ((*readings)[2].adValueList, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ((*readings)[2].channel, 3);
    // A pair of 32-bit values takes eight bytes, so the index is 0 + (1 * 8) / 8 = 1.
    EXPECT_EQ((*readings)[2].index, 1);

    readings = parse(0x2F, sensorPayload({4}, {{670, {0x01, 0x00, 0x02, 0x00, 0x09}}}, 1, false, 2), 1, false);
    ASSERT_TRUE(readings);
    // A pair of words takes four bytes, so the five sent give one reading, and the left-over 0x09
    // is ignored without the frame being refused.
    ASSERT_EQ(readings->size(), 1u);
    EXPECT_EQ((*readings)[0].adValueList, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ((*readings)[0].channel, 4);
}

TEST(Model67ParserTest, TruncatedSensorDataIsDropped)
{
    const Bytes payload = sensorPayload({1, 2}, {{700, {1, 0, 2, 0}}, {664, {1, 2, 3, 4}}}, 1, false);
    // The full payload must parse, or the refusals below would prove nothing about the cut.
    ASSERT_TRUE(parse(0x1D, payload, 0, false));
    // Each cut is wrapped in a new frame whose length field fits it, so the envelope is sound and
    // only the channel and block checks can refuse it.
    for (std::size_t size = 0; size < payload.size(); ++size) {
        const Bytes cut(payload.begin(), payload.begin() + static_cast<std::ptrdiff_t>(size));
        const auto readings = parse(0x1D, cut, 0, false);
        EXPECT_FALSE(readings) << size;
        EXPECT_FALSE(parse(0x1C, cut, 0, true)) << size;
        // These calls return no result to compare. They make sure that the public entry also gets
        // through each cut, for 0x1E as well, whose layout has no four leading bytes.
        codec()->dataParsing({}, dataLoggerCodec::buildLongFrame(0x1D, cut));
        codec()->dataParsing({}, dataLoggerCodec::buildLongFrame(0x1E, cut));
    }
    Bytes moreChannels = payload;
    // Byte 4 is the channel count. It now announces three channels where the frame was built for
    // two, which shifts the blocks and must refuse the frame.
    moreChannels[4] = 3;
    EXPECT_FALSE(parse(0x1D, moreChannels, 0, false));
}

TEST(Model67ParserTest, SingleSamplesKeepOnlyBlocksThatFitTheirType)
{
    // channel count, channels, blocks of (type LE16, count, data)
    const Bytes payload{3, 1, 2, 3, 0xBC, 0x02, 2, 0x07, 0x00, 0x98, 0x02, 4, 1, 0, 0, 0, 0x98, 0x02, 2, 1, 0};
    const Bytes frame = dataLoggerCodec::buildLongFrame(0x1E, payload);
    const auto samples = codec()->parseSingleSamples("dev", *dataLoggerCodec::readLongFrame(frame));
    ASSERT_TRUE(samples);
    // The third block is of type 664, which needs four bytes, but it announces two. It is skipped
    // and the two before it are kept.
    ASSERT_EQ(samples->size(), 2u);
    EXPECT_EQ((*samples)[0].sensorID, 700);
    EXPECT_EQ((*samples)[0].channel, 1);
    EXPECT_EQ((*samples)[0].adValueList, std::vector<std::int32_t>{7});
    EXPECT_EQ((*samples)[1].sensorID, 664);
    EXPECT_EQ((*samples)[1].adValueList, std::vector<std::int32_t>{1});
    // Here the last block announces two bytes and only one is left. Unlike a block too small for
    // its type, this refuses the whole frame.
    const Bytes cut(payload.begin(), payload.end() - 1);
    EXPECT_FALSE(codec()->parseSingleSamples("dev", *dataLoggerCodec::readLongFrame(dataLoggerCodec::buildLongFrame(0x1E, cut))));
}

TEST(Model67ParserTest, SensorInformationItems)
{
    DataLoggerInfo device;
    device.deviceMac = "dev";
    device.deviceType = 67;
    // The high nibble of counts is the number of items and the low nibble the selected one,
    // counting from 1. The number really sent is a separate argument, so the two can disagree. A
    // shift puts a sub-code of 1 in front and changes the command to 0x2F.
    const auto info = [&](std::uint8_t counts, int items, std::size_t shift = 0) {
        Bytes payload(shift, 1);
        payload.insert(payload.end(), {counts, 4, 0xBC, 0x02});
        for (int i = 0; i < items; ++i) {
            // Only the decimal differs between items, 1 for the first and 2 for the second, which
            // shows that the second item is read from its own place.
            const Bytes item = sensorItem(1 + i, 100, -2000, 4000, -15, 300, -50, 1000);
            payload.insert(payload.end(), item.begin(), item.end());
        }
        const Bytes frame = dataLoggerCodec::buildLongFrame(shift ? 0x2F : 0x20, payload);
        return dataLoggerModel67ProtocolAnalysis::sensorInfoFromFrame(device, *dataLoggerCodec::readLongFrame(frame), shift);
    };
    const auto two = info(0x21, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->sensorParamList.size(), 2u);
    EXPECT_EQ(two->paramIndex, 0);
    EXPECT_EQ(two->channel, 4);
    EXPECT_EQ(two->sensorID, 700u);
    EXPECT_EQ(two->deviceID, 67u);
    EXPECT_EQ(two->deviceMac, "dev");
    const sensorParam& item = two->sensorParamList[1];
    EXPECT_EQ(item.decimal, 2);
    EXPECT_EQ(item.offset, 100);
    EXPECT_EQ(item.lowAD, -2000);
    EXPECT_EQ(item.highAD, 4000);
    EXPECT_EQ(item.lowValue, -15);
    EXPECT_EQ(item.highValue, 300);
    EXPECT_DOUBLE_EQ(item.minValue, -50.0);
    EXPECT_DOUBLE_EQ(item.maxValue, 1000.0);

    // A selection of 0 falls back to the first item, as does one past the end; 2 becomes index 1.
    EXPECT_EQ(info(0x20, 2)->paramIndex, 0);
    EXPECT_EQ(info(0x22, 2)->paramIndex, 1);
    EXPECT_EQ(info(0x23, 2)->paramIndex, 0); // selects past the items
    EXPECT_EQ(info(0x22, 2, 1)->paramIndex, 1);
    EXPECT_FALSE(info(0x31, 2));             // three items announced, two sent
}

TEST(Model67ParserTest, UpgradeStatusKeepsTheFirstAnswerUntilCleared)
{
    DataLoggerInfo device;
    device.deviceMac = "upgrading";
    std::int8_t code = 0;
    EXPECT_FALSE(codec()->getUpgradeStatus("upgrading", 0x80, code));
    // Answers are kept by device and command. The second 0x80 must not replace the 1, FF is read
    // as the signed value -1, and the 0x84 frame has no status byte and so stores nothing.
    codec()->dataParsing(device, dataLoggerCodec::buildLongFrame(0x80, Bytes{1}));
    codec()->dataParsing(device, dataLoggerCodec::buildLongFrame(0x80, Bytes{2}));
    codec()->dataParsing(device, dataLoggerCodec::buildLongFrame(0x83, Bytes{0xFF}));
    codec()->dataParsing(device, dataLoggerCodec::buildLongFrame(0x84, Bytes{}));
    ASSERT_TRUE(codec()->getUpgradeStatus("upgrading", 0x80, code));
    EXPECT_EQ(code, 1);
    ASSERT_TRUE(codec()->getUpgradeStatus("upgrading", 0x83, code));
    EXPECT_EQ(code, -1);
    EXPECT_FALSE(codec()->getUpgradeStatus("upgrading", 0x84, code));
    EXPECT_FALSE(codec()->getUpgradeStatus("other", 0x80, code));
    codec()->clearUpgradeStatus("upgrading");
    // Clearing a device that has no stored answers is allowed and does nothing.
    codec()->clearUpgradeStatus("never seen");
    EXPECT_FALSE(codec()->getUpgradeStatus("upgrading", 0x80, code));
}

TEST(Model67ParserTest, FramesShorterThanTheirLengthFieldAreIgnored)
{
    Bytes frame = dataLoggerCodec::buildLongFrame(0x80, Bytes{1});
    // The field also counts the five bytes of command, check and trailer, so 0x30 = 48 leaves 43
    // for the payload, while the frame holds one.
    frame[2] = 0x30; // claims 43 payload bytes
    DataLoggerInfo device;
    device.deviceMac = "liar";
    codec()->dataParsing(device, frame);
    std::int8_t code = 0;
    EXPECT_FALSE(codec()->getUpgradeStatus("liar", 0x80, code));
    // A frame that ends inside its length field and an empty one must both simply return.
    codec()->dataParsing(device, {0xFB, 0xFC, 0x05});
    codec()->dataParsing(device, {});
}
