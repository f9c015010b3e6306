// Golden parse table of the main logger family: frame bytes in, recorded
// results out.

#include "dataLoggerMexicoProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

// Feeds raw frames to the shared parser and compares what its callback records with fixed
// expectations. SetUp prepares the base fixture first and then points the codec at
// Recorder::callback. From there parse() hands over one frame and returns what drain() collects.
// Plugging in a sensor can leave posts of its own, so tests that call addSensor drain before they
// parse, or those posts would be counted as results of the frame. Channel samples also depend on
// the sensor registry, so a frame alone does not fix its result.
class MexicoParser : public FamilyCodecTest
{
protected:
    void SetUp() override
    {
        FamilyCodecTest::SetUp();
        codec()->setCallbackFunction(&Recorder::callback);
    }
    static dataLoggerMexicoProtocolAnalysis* codec() { return dataLoggerMexicoProtocolAnalysis::getInstance(); }
    // A null from stands for the fixture's own logger. The result is whatever drain() finds
    // recorded, so posts left undrained by an earlier step end up in it too.
    std::vector<Post> parse(const Bytes& f, const DataLoggerInfo* from = nullptr)
    {
        codec()->dataParsing(from ? *from : logger, f);
        return drain();
    }
};

TEST_F(MexicoParser, StatusAnswersPostTheirCodeOnlyWithAGoodSum)
{
    struct Row {
        Bytes frame;
        std::vector<CALLBACKTYPE> posts;
    };
    // The length byte counts the command, itself and the payload, and the sum follows at that
    // index. In the first row 0xB0 + 0x02 = 0xB2, so the code is posted; the second row differs
    // only in its sum, 0xB3, and posts nothing. For 0x58 the payload byte picks the result: 1
    // posts true, while 0 and 2 post false.
    const Row rows[] = {
        {{0xB0, 0x02, 0xB2}, {CALLBACKTYPE_updateDataLoggerOnlineSuccess}},
        {{0xB0, 0x02, 0xB3}, {}},
        {frame(0xB1, {}), {CALLBACKTYPE_updateDataLoggerDisConnectSuccess}},
        {frame(0xB4, {}), {CALLBACKTYPE_updateDataLoggerStopCollectionSuccess}},
        {frame(0xB6, {}), {CALLBACKTYPE_updateDataLoggerDemarcateSuccess}},
        {frame(0xB7, {}), {CALLBACKTYPE_updateDataLoggerCalibrationSuccess}},
        {frame(0xB8, {}), {CALLBACKTYPE_updateDataLoggerSetFrequencySuccess}},
        {frame(0xB9, {}), {CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess}},
        {frame(0xF0, {}), {CALLBACKTYPE_updateDataLoggerCOMMTestSuccess}},
        {frame(0x58, {1}), {CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue}},
        {frame(0x58, {0}), {CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse}},
        {frame(0x58, {2}), {CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse}},
        {frame(0x58, {}), {}}, // no byte 2 inside the frame
        {{0xB0, 0x05, 0x00}, {}}, // the length names a sum byte the frame lacks
        {frame(0xAA, {}), {}},
        {frame(0x77, {}), {}},
    };
    // The full list of post types is compared, so an extra post fails a row just as a missing one
    // does.
    for (const Row& row : rows)
        EXPECT_EQ(types(parse(row.frame)), row.posts) << ::testing::PrintToString(row.frame);
}

TEST_F(MexicoParser, IdentityTexts)
{
    // The serial number is read as BCD, two digits a byte, so 0x12 0x34 0x56 0x78 becomes
    // "12345678".
    auto posts = parse(frame(0xBA, {0x12, 0x34, 0x56, 0x78}));
    ASSERT_EQ(posted<SerialNumberInfo>(posts, CALLBACKTYPE_updateDataLoggerSerialNumber).size(), 1u);
    EXPECT_EQ(posted<SerialNumberInfo>(posts, CALLBACKTYPE_updateDataLoggerSerialNumber)[0].serialNumber, "12345678");

    // Version bytes become upper-case hex with leading zeros kept: 0x01 gives "01" and 0x0A gives
    // "0A".
    posts = parse(frame(0xBC, {0x01, 0x02, 0x0A, 0xFF}));
    ASSERT_EQ(posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion).size(), 1u);
    EXPECT_EQ(posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion)[0].version, "01020AFF");

    posts = parse(frame(0xBF, {0xDE, 0xAD, 0x01}));
    ASSERT_EQ(posted<dataLoggerCPUID>(posts, CALLBACKTYPE_updateDataLoggerCPUID).size(), 1u);
    EXPECT_EQ(posted<dataLoggerCPUID>(posts, CALLBACKTYPE_updateDataLoggerCPUID)[0].cpuID, "DEAD01");

    // A short identity is not reported in part: three of the four serial bytes, or a single
    // version byte, post nothing.
    EXPECT_TRUE(parse(frame(0xBA, {0x12, 0x34, 0x56})).empty()); // three BCD bytes only
    EXPECT_TRUE(parse(frame(0xBC, {0x01})).empty());
}

TEST_F(MexicoParser, FamilyReportNeedsLengthThree)
{
    // This report carries no sum byte; its length 3 is the size of the whole frame. The device
    // type comes from byte 2, while the MAC is that of the logger passed in.
    codec()->dataParsing(logger, {0xFD, 0x03, 0x05});
    auto posts = Recorder::take();
    ASSERT_EQ(posted<DataLoggerInfo>(posts, CALLBACKTYPE_updateDeviceType).size(), 1u);
    EXPECT_EQ(posted<DataLoggerInfo>(posts, CALLBACKTYPE_updateDeviceType)[0].deviceType, 5);
    EXPECT_EQ(posted<DataLoggerInfo>(posts, CALLBACKTYPE_updateDeviceType)[0].deviceMac, mac);

    // The length byte and the real size must both reach three: first the length says 2 although
    // three bytes are there, then it says 3 with only two present.
    codec()->dataParsing(logger, {0xFD, 0x02, 0x05});
    codec()->dataParsing(logger, {0xFD, 0x03});
    EXPECT_TRUE(Recorder::take().empty());
}

TEST_F(MexicoParser, ChannelDataDecodesEachTypeCodeAndItsSignEdges)
{
    addSensor(mac, 1, 0x5B);
    addSensor(mac, 2, 0x7D);
    addSensor(mac, 3, 0x61);
    addSensor(mac, 4, 0x72);
    addSensor(mac, 5, 0xB9);
    addSensor(mac, 6, 0x10);
    drain();
    // Slots follow channel order, each with a type code and its data in little-endian order. Slot
    // 7 has code 0x00 and no sensor behind it, so it must give no sample. The counter 1 makes the
    // sample index 0 for the plain value types.
    const Bytes f = channelFrame({{0x5B, {0x00, 0x80, 0x01, 0x80, 0xFF, 0x7F}},
                                  {0x7D, {0x00, 0x00, 0x80, 0x01, 0x00, 0x80}},
                                  {0x61, {0x01, 0xE8, 0x03, 0x00, 0x00}},
                                  {0x72, {0x01, 0x02, 0x03, 0x04}},
                                  {0xB9, {0x01, 0x02, 0x03}},
                                  {0x10, {0x01, 0x00, 0x02, 0x00, 0xFF, 0xFF}},
                                  {0x00, {0x11, 0x22}}},
                                 1);
    // Signed types are two's complement except at the lowest value, which stays positive: for 0x5B
    // the word 0x8000 is 32768 but 0x8001 is -32767, and for 0x7D 0x800000 is 8388608 but 0x800001
    // is -8388607. Type 0x10 is unsigned, so 0xFFFF is 65535. For 0x61 the byte before the value
    // is left out, and 0x03E8 = 1000 serves as both value and index.
    const std::vector<Sample> expected = {
        {1, 0x5B, {32768, -32767, 32767}, 0, false},
        {2, 0x7D, {8388608, -8388607}, 0, false},
        {3, 0x61, {1000}, 1000, true},
        {4, 0x72, {0x04030201, 0, 0}, 0, false},
        {5, 0xB9, {0x030201}, 0, false},
        {6, 0x10, {1, 2, 65535}, 0, false},
    };
    auto got = samples(parse(f));
    // Sorting by channel keeps the comparison independent of the order in which the samples are
    // posted.
    std::sort(got.begin(), got.end(), [](const Sample& a, const Sample& b) { return a.channel < b.channel; });
    EXPECT_EQ(got, expected);
}

TEST_F(MexicoParser, ChannelDataSampleIndexFollowsTheCounter)
{
    addSensor(mac, 1, 0x10);
    drain();
    // A copy that differs in the device type only, so a changed index can come from nothing else.
    DataLoggerInfo model41 = logger;
    model41.deviceType = 41;
    const Bytes slot = {0x01, 0x00, 0x02, 0x00, 0x03, 0x00};
    struct Row {
        uint32_t counter;
        const DataLoggerInfo* from;
        int64_t index;
    };
    // The fixture's logger counts from one, so its index is counter - 1; type 41 uses the counter
    // as it is. Counter 0 wraps in 32 bits, 0 - 1 = 4294967295, and must not turn into -1 in the
    // 64-bit index.
    const Row rows[] = {{1, &logger, 0}, {1, &model41, 1}, {0, &logger, 4294967295LL}, {7, &model41, 7}};
    for (const Row& row : rows) {
        const auto got = samples(parse(channelFrame({{0x10, slot}}, row.counter), row.from));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].index, row.index) << "counter " << row.counter;
    }
}

TEST_F(MexicoParser, HighSpeedSingleChannelUnpacksTwelveBitSamples)
{
    addSensor(mac, 3, 0x10);
    drain();
    // Here the length 0x40 equals the size of the whole frame, and the test sets no sum. Bytes 4
    // to 57 hold nine groups of six bytes with four samples each, hence the 36 samples expected
    // below.
    Bytes f(64, 0);
    f[0] = 0x52;
    f[1] = 0x40;
    f[2] = 3; // channel A
    f[3] = 0; // single channel
    // First group: s1 = 0x123, s2 = 0x456, s3 = 0x789, s4 = 0xABC.
    const Bytes group = {0x23, 0xC1, 0x56, 0xB4, 0x89, 0xA7};
    // The first three samples each take a low byte and the low nibble after it: 0x23 and the 1 of
    // 0xC1 give 0x123. The three high nibbles left over form the fourth, lowest first: C, B and A
    // give 0xABC.
    std::copy(group.begin(), group.end(), f.begin() + 4);
    put32(f, 58, 2);
    const auto got = samples(parse(f));
    ASSERT_EQ(got.size(), 36u);
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].channel, 3);
        // Packet numbers start at one, so packet 2 begins at (2 - 1) * 36 = 36.
        EXPECT_EQ(got[i].index, int64_t(36 + i));
    }
    EXPECT_EQ(got[0].values, std::vector<int32_t>{0x123});
    EXPECT_EQ(got[1].values, std::vector<int32_t>{0x456});
    EXPECT_EQ(got[2].values, std::vector<int32_t>{0x789});
    EXPECT_EQ(got[3].values, std::vector<int32_t>{0xABC});
    // The number fills bytes 58 to 61, so a size of 61 leaves three of its four bytes.
    f.resize(61); // the packet number is cut off
    EXPECT_TRUE(samples(parse(f)).empty());
}

TEST_F(MexicoParser, ChannelValuesSkipChannelsWithoutSensor)
{
    addSensor(mac, 1, 0x7D);
    drain();
    // Ten channels of three little-endian bytes each, so channel 2 starts at byte 3. Channels 3 to
    // 10 have no sensor either, and only channel 1 may give a sample.
    Bytes ten(30, 0);
    ten[0] = 0x01;
    ten[1] = 0x00;
    ten[2] = 0x80; // 0x800001 on a 0x7D sensor: -8388607
    ten[3] = 0x05; // channel 2 has no sensor
    auto got = samples(parse(frame(0xB3, ten)));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].values, std::vector<int32_t>{-8388607});
}

TEST_F(MexicoParser, BlockDataIndicesAndTruncatedBlocks)
{
    addSensor(mac, 1, 0x10);
    addSensor(mac, 2, 0x30);
    drain();
    // Two channels; block of channel 1: 4 bytes (two samples); channel 2:
    // 3 bytes (one sample, the odd byte passed over); packet 2.
    Bytes payload = {2, 1, 2, 4, 0x0A, 0x00, 0x0B, 0x00, 3, 0x0C, 0x00, 0xEE};
    // Written at the end of the payload, the number extends it by four bytes. The index counts per
    // channel from the samples in its own block: channel 1 starts at (2 - 1) * 2 = 2 and channel 2
    // at (2 - 1) * 1 = 1.
    put32(payload, payload.size(), 2);
    const std::vector<Sample> expected = {
        {1, 0x10, {10}, 2, false}, {1, 0x10, {11}, 3, false}, {2, 0x30, {12}, 1, false}};
    auto got = samples(parse(frame(0xCA, payload)));
    std::sort(got.begin(), got.end(), [](const Sample& a, const Sample& b) { return a.channel < b.channel; });
    EXPECT_EQ(got, expected);

    // Channel 2 claims nine bytes where two data bytes and the four-byte number remain. The frame
    // is dropped whole, including the valid block of channel 1.
    Bytes overlong = {2, 1, 2, 4, 0x0A, 0x00, 0x0B, 0x00, 9, 0x0C, 0x00};
    put32(overlong, overlong.size(), 2);
    EXPECT_TRUE(parse(frame(0xCA, overlong)).empty()) << "a block that runs into the packet number";
}

// The block frames take each channel's sensor from the registry as it is
// when they come: a sensor plugged into a channel, swapped for another or
// pulled shows in the next frame, and the same channel of another logger has
// its own sensor.
TEST_F(MexicoParser, BlockDataFollowsTheSensorOnEachChannel)
{
    Bytes payload = {1, 1, 2, 0x0A, 0x00};
    put32(payload, payload.size(), 1);
    // The same bytes are parsed throughout, so a different answer can only come from the registry
    // or the logger.
    const Bytes f = frame(0xCA, payload);
    // Returns the sensor ID of the first sample, or 0 when the frame gave none.
    const auto sensorOnChannel1 = [&](const DataLoggerInfo* from) {
        const auto got = samples(parse(f, from));
        return got.empty() ? 0u : got[0].sensorID;
    };
    EXPECT_EQ(sensorOnChannel1(nullptr), 0u) << "no sensor yet";
    addSensor(mac, 1, 0x10);
    drain();
    EXPECT_EQ(sensorOnChannel1(nullptr), 0x10u);
    addSensor(otherMac, 1, 0x30);
    drain();
    // Two alternating rounds would expose a sensor remembered from the other logger's last frame.
    for (int turn = 0; turn < 2; ++turn) {
        EXPECT_EQ(sensorOnChannel1(&other), 0x30u);
        EXPECT_EQ(sensorOnChannel1(nullptr), 0x10u);
    }
    dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(mac, false);
    addSensor(mac, 1, 0x30);
    drain();
    EXPECT_EQ(sensorOnChannel1(nullptr), 0x30u);
    dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(mac, false);
    drain();
    EXPECT_EQ(sensorOnChannel1(nullptr), 0u) << "the sensor was pulled";
}

// Sensor-information payload 0xB5 (bytes 2 .. 52) with a 30-character text.
Bytes sensorInfoPayload(uint8_t channel, uint8_t sensorID, const std::string& text)
{
    // Signs are stored in two ways. In the offset a set bit 15 means negative, so 0x8005 is -5. In
    // the three-byte values a set top bit means positive: 0x96 0x00 0x00 is -150 and 0x96 0x00
    // 0x80 is 150.
    Bytes p = {channel, sensorID, 2,    0x05, 0x80, 0x10, 0x00, 0x20, 0x00, 0x96, 0x00,
               0x00,    0x96,     0x00, 0x80, 0x10, 0x27, 0x00, 0x10, 0x27, 0x80};
    // Shorter texts are padded with zeros and longer ones cut, which keeps the payload at 21 + 30
    // = 51 bytes.
    for (size_t i = 0; i < 30; ++i)
        p.push_back(i < text.size() ? uint8_t(text[i]) : 0);
    return p;
}

TEST_F(MexicoParser, SensorInformationWithMillivoltText)
{
    const auto posts = parse(frame(0xB5, sensorInfoPayload(2, 0x10, "mV: 1 2 3 4 5 6 7 8 9 a")));
    const RealSensorInfo s = reportedSensor(posts, 2);
    ASSERT_EQ(s.sensorID, 0x10u);
    ASSERT_EQ(s.sensorParamList.size(), 2u);
    const sensorParam& first = s.sensorParamList[0];
    EXPECT_EQ(first.offset, -5);
    EXPECT_EQ(first.lowAD, 0x10);
    EXPECT_EQ(first.highAD, 0x20);
    EXPECT_EQ(first.lowValue, -150);
    EXPECT_EQ(first.highValue, 150);
    // The ten hex numbers after "mV:" act as bytes of little-endian fields: 1 2 is the low AD
    // 0x0201, 3 4 the high AD 0x0403, and 5 6 7 and 8 9 a the two values. The offset repeats the
    // low AD, and k is the slope: 0x030303 / 0x0202, about 384.006.
    const sensorParam& mv = s.sensorParamList[1];
    EXPECT_TRUE(mv.ismVParam);
    EXPECT_EQ(mv.lowAD, 0x0201);
    EXPECT_EQ(mv.highAD, 0x0403);
    EXPECT_EQ(mv.lowValue, 0x070605);
    EXPECT_EQ(mv.highValue, 0x0A0908);
    EXPECT_EQ(mv.offset, 0x0201);
    EXPECT_DOUBLE_EQ(mv.k, double(0x0A0908 - 0x070605) / double(0x0403 - 0x0201));
}

TEST_F(MexicoParser, SensorInformationTextCases)
{
    // Another text adds no second range; a broken millivolt text drops the
    // whole description instead of reporting part of it.
    struct Row {
        std::string text;
        size_t ranges; // 0: nothing reported
    };
    // The prefix is case-sensitive, so "mv:" counts as plain text and leaves the one regular
    // range.
    const Row rows[] = {{"mv: 1 2 3 4 5 6 7 8 9 a", 1}, {"Temperature", 1}, {"mV: 1 2 zz", 0}, {"mV:", 0}};
    // Each row gets a channel of its own, so it never meets a description from the row before.
    uint8_t channel = 3;
    for (const Row& row : rows) {
        const auto posts = parse(frame(0xB5, sensorInfoPayload(channel, 0x10, row.text)));
        EXPECT_EQ(reportedSensor(posts, channel).sensorParamList.size(), row.ranges) << row.text;
        ++channel;
    }
}

TEST_F(MexicoParser, MultiRangeAndTwentyFourBitDescriptions)
{
    // The low bits hold the decimals as base-5 digits, first range lowest: 38 = 3 + 2 * 5 + 1 * 25
    // gives 3, 2 and 1. Bit 7 goes with three ranges; the 0xD6 frame of the last test leaves it
    // clear and passes with two.
    Bytes multi = {4, 0x30, 0x80 + 38};
    for (int j = 0; j < 3; ++j) {
        // Fourteen bytes a range. The offset 0x8005 has a sign bit and is -5, whereas the low AD
        // 0xFFFF is two's complement and is -1. Values are reported unscaled: 0x00C8 stays 200
        // whatever the decimals.
        const Bytes range = {0x05, 0x80, 0xFF, 0xFF, 0x10, 0x00, 0x64, 0x00, 0xC8, 0x00, 0x9C, 0xFF, 0x64, 0x00};
        multi.insert(multi.end(), range.begin(), range.end());
    }
    RealSensorInfo s = reportedSensor(parse(frame(0xD6, multi)), 4);
    ASSERT_EQ(s.sensorParamList.size(), 3u);
    EXPECT_EQ(s.sensorType, 1u);
    EXPECT_EQ(s.sensorParamList[0].decimal, 3);
    EXPECT_EQ(s.sensorParamList[1].decimal, 2);
    EXPECT_EQ(s.sensorParamList[2].decimal, 1);
    EXPECT_EQ(s.sensorParamList[0].offset, -5);
    EXPECT_EQ(s.sensorParamList[0].lowAD, -1);
    EXPECT_EQ(s.sensorParamList[0].highValue, 200);

    multi.resize(3 + 28); // three ranges announced, two present
    EXPECT_TRUE(parse(frame(0xD6, multi)).empty());

    Bytes wide = {5, 0x7D, 1};
    // Seven 24-bit fields, lowest byte first. Unlike the shorter descriptions, the offset is two's
    // complement here, so 0x800001 is -8388607, and the fifth field, 4, is the high value.
    for (uint32_t v : {0x800001u, 1u, 2u, 3u, 4u, 5u, 6u}) {
        wide.push_back(uint8_t(v));
        wide.push_back(uint8_t(v >> 8));
        wide.push_back(uint8_t(v >> 16));
    }
    s = reportedSensor(parse(frame(0xD9, wide)), 5);
    ASSERT_EQ(s.sensorParamList.size(), 1u);
    EXPECT_EQ(s.sensorType, 2u);
    EXPECT_EQ(s.sensorParamList[0].offset, -8388607);
    EXPECT_EQ(s.sensorParamList[0].highValue, 4);
}

// Fills the bytes after the head with 1 up to the given size.
Bytes withHead(Bytes head, size_t size)
{
    head.resize(size, 1);
    return head;
}

TEST_F(MexicoParser, EveryFrameWithATooShortLengthIsDroppedWhole)
{
    // Each frame is re-declared with every shorter length (and a matching
    // sum): nothing may be posted, whatever the frame held.
    addSensor(mac, 1, 0x10);
    drain();
    const Bytes golden[] = {
        frame(0xBA, {0x12, 0x34, 0x56, 0x78}),
        frame(0xBC, {0x01, 0x02, 0x0A, 0xFF}),
        channelFrame({{0x10, {1, 0, 2, 0, 3, 0}}}, 1),
        frame(0xB3, Bytes(16, 1)),
        frame(0xF6, Bytes(54, 1)),
        frame(0xB5, sensorInfoPayload(1, 0x10, "x")),
        frame(0xD9, withHead({7, 0x10, 1}, 24)),
        frame(0xD6, withHead({8, 0x30, 0}, 31)),
    };
    for (const Bytes& f : golden) {
        // Length 2 covers just the command and the length byte. The frame keeps its bytes and only
        // the declared length and the sum change, so a parser that goes by the buffer size would
        // still find the fields and fail here.
        for (uint8_t length = 2; length < f[1]; ++length) {
            Bytes shorter = f;
            shorter[1] = length;
            const auto posts = parse(resum(shorter));
            EXPECT_TRUE(posts.empty()) << "command " << int(f[0]) << " length " << int(length);
        }
        // Shows that the frame is valid as built; otherwise its silence at shorter lengths would
        // prove nothing.
        EXPECT_FALSE(parse(f).empty()) << "command " << int(f[0]) << " at full length";
    }
}

} // namespace
