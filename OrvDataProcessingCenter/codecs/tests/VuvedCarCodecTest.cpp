// Dynamics cart: masked sample blocks, virtual sensors, multi-segment
// descriptions, attachments, and its command frames.

#include "RequestRecords.h"
#include "dataLoggerVuvedCarProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

class VuvedCarCodec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 14; }
    static dataLoggerVuvedCarProtocolAnalysis* codec() { return dataLoggerVuvedCarProtocolAnalysis::getInstance(); }
    std::vector<Post> parse(Bytes f)
    {
        codec()->dataParsing(logger, f);
        return drain();
    }
    // param is an untyped pointer, so the caller has to pass the record type that belongs to the
    // code; the compiler cannot check it.
    static Bytes build(int code, void* param, std::vector<int> channels = {})
    {
        return codec()->makeCmdData(code, std::move(channels), param);
    }
};

TEST_F(VuvedCarCodec, SampleBlocksFollowTheMask)
{
    // The channels must have sensors before the frame arrives. The drain() after it discards
    // whatever registering them posted, so the parse returns the frame's results alone.
    addSensor(mac, 1, 256);
    addSensor(mac, 3, 0x30);
    drain();
    // Mask 0x05 has bits 0 and 2 set, which names channels 1 and 3, with 2 samples each. The
    // values are signed 16-bit, low byte first: 01 00 and FF FF are 1 and -1 for channel 1.
    // Channel 3's values 3 and 4 follow its sensor id 0x30; channel 1's have no id byte in front.
    Bytes payload = {0x05, 2, 0x01, 0x00, 0xFF, 0xFF, 0x30, 0x03, 0x00, 0x04, 0x00};
    put32(payload, payload.size(), 3); // L = 17
    // The point index is packet counter times samples per block plus position: 3 * 2 + 0 = 6, then
    // 7.
    const std::vector<Sample> expected = {
        {1, 256, {1}, 6, false}, {1, 256, {-1}, 7, false}, {3, 0x30, {3}, 6, false}, {3, 0x30, {4}, 7, false}};
    auto got = samples(parse(frame(0xB2, payload)));
    // Sorted by channel and index so that the comparison does not depend on the order of the
    // posted map.
    std::sort(got.begin(), got.end(), [](const Sample& a, const Sample& b) {
        return std::tie(a.channel, a.index) < std::tie(b.channel, b.index);
    });
    EXPECT_EQ(got, expected);

    payload[0] = 0x80; // no channel named: dropped, no division by zero
    EXPECT_TRUE(parse(frame(0xB2, payload)).empty());
}

TEST_F(VuvedCarCodec, SensorDescriptionAnnouncesTheVirtualSensors)
{
    const Bytes payload = {2, 0x30, 0, 0x05, 0x80, 0, 0, 0x10, 0, 0, 0, 0x80, 0x10, 0x27, 0x80,
                           0x10, 0x27, 0x00, 0x10, 0x27, 0x80};
    const auto posts = parse(frame(0xB5, payload));
    const RealSensorInfo described = reportedSensor(posts, 2);
    ASSERT_EQ(described.sensorParamList.size(), 1u);
    // The offset is sent as 05 80: magnitude 5, with the top bit as a minus sign.
    EXPECT_EQ(described.sensorParamList[0].offset, -5);
    // One description, of channel 2, also makes the codec report five sensors on channels 3 to 7.
    // The ids do not rise with the channel: 258 to 260 come first, then 256 and 257.
    const std::pair<int32_t, uint32_t> virtuals[] = {{3, 258}, {4, 259}, {5, 260}, {6, 256}, {7, 257}};
    for (const auto& [channel, id] : virtuals)
        EXPECT_EQ(reportedSensor(posts, channel).sensorID, id) << channel;
}

TEST_F(VuvedCarCodec, MultiSegmentDescriptionRoundTripsTheCalibrationFrame)
{
    dataLoggerFactoryDemarcateInfo req;
    req.kind = 1;
    req.channel = 2;
    req.sensorID = 215;
    req.paramIndex = 1;
    factoryDemarcateParam first;
    first.decimal = 1;
    first.offset = 5; // the frame sends it two's complement, the description reads a sign flag: positive mirrors
    first.lowAD = 10;
    first.highAD = 2000;
    first.lowValue = -2.5;
    first.highValue = 40.0;
    first.minValue = -10;
    first.maxValue = 50;
    // The second point differs in its AD range alone, so the loop below can expect the same low
    // and high values for both.
    factoryDemarcateParam second = first;
    second.lowAD = 100;
    second.highAD = 300;
    req.paramList = {first, second};
    Bytes built = build(0xA6, &req);
    // L is 0x40 = 64 and does not count the sum byte, hence 65 bytes.
    ASSERT_EQ(built.size(), 65u);
    EXPECT_EQ(built[1], 0x40);
    // The command is part of the sum, so the changed frame goes through resum(), which cuts it to
    // L bytes and appends a new sum.
    built[0] = 0xF5; // the description frame carries the same fields
    const RealSensorInfo back = reportedSensor(parse(resum(built)), 2);
    ASSERT_EQ(back.sensorParamList.size(), 2u);
    EXPECT_EQ(back.sensorID, 215u);
    for (int j = 0; j < 2; ++j) {
        const sensorParam& p = back.sensorParamList[j];
        const factoryDemarcateParam& sent = req.paramList[j];
        EXPECT_EQ(p.decimal, sent.decimal);
        EXPECT_EQ(p.offset, sent.offset);
        EXPECT_EQ(p.lowAD, sent.lowAD);
        EXPECT_EQ(p.highAD, sent.highAD);
        // The description gives the values scaled by the decimal: with one decimal, -2.5 comes
        // back as -25 and 40.0 as 400.
        EXPECT_EQ(p.lowValue, -25);
        EXPECT_EQ(p.highValue, 400);
    }
    EXPECT_FALSE(back.sensorParamList[0].ismVParam);
    EXPECT_TRUE(back.sensorParamList[1].ismVParam);
    // The slope is value range over AD range, in scaled values: (400 + 25) / (300 - 100) = 2.125.
    EXPECT_DOUBLE_EQ(back.sensorParamList[1].k, 425.0 / 200.0);

    req.paramList.assign(9, first); // nine points do not fit the length byte
    EXPECT_TRUE(build(0xA6, &req).empty());
    dataLoggerDemarcateInfoInfo twoPoint;
    EXPECT_TRUE(build(0xA6, &twoPoint).empty());
}

TEST_F(VuvedCarCodec, AttachmentAndOccupationFrames)
{
    // 0xC8: two items; values FF FF FF FF (-1) and FF FF (65535).
    auto posts = parse(frame(0xC8, {2, 1, 2, 0x10, 0x00, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0x11, 0x00, 2, 0xFF, 0xFF}));
    const auto configs = posted<std::vector<attachmentConfigure>>(posts, CALLBACKTYPE_updateDataLoggerAttachmentConfigure);
    ASSERT_EQ(configs.size(), 1u);
    ASSERT_EQ(configs[0].size(), 2u);
    // The width decides how the bits are read: four bytes of FF are signed and give -1, two bytes
    // are unsigned and give 65535.
    EXPECT_EQ(configs[0][0].configure, (std::vector<int64_t>{-1}));
    EXPECT_EQ(configs[0][1].configure, (std::vector<int64_t>{65535}));
    EXPECT_TRUE(parse(frame(0xC8, {2, 1, 2, 0x10, 0x00, 9, 0xFF})).empty()) << "an item past the end";

    posts = parse(frame(0x9D, {8, 'T', 'r', 'a', 'i', 'l', 'e', 'r', 'X'}));
    EXPECT_TRUE(posts.empty()) << "the fixed fields after the name are missing";
    // The name would start at byte 3 and end at byte 11, past L = 10, although the vector itself
    // has 13 bytes. The limit is the frame's length, not the buffer's.
    posts = parse({0x9D, 10, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(posts.empty()) << "name longer than the frame";
    posts = parse(frame(0x9D, {2, 'T', 'r', 7, 1, 2, 3, 4, 5, 6, 7, 8, 1, 3, 0x34, 0x12, 1}));
    const auto attachments = posted<attachmentParameter>(posts, CALLBACKTYPE_attachment);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].attachmentName, "Tr");
    // Four bytes of the frame, 1 2 3 4, become two digits each.
    EXPECT_EQ(attachments[0].versionCode, "01020304");
    ASSERT_EQ(attachments[0].channelList.size(), 1u);
    EXPECT_EQ(attachments[0].channelList[0].value, 0x1234);

    addSensor(mac, 8, 0x30);
    drain();
    // These frames change the stored sensor state, so the result is read from the sensor manager
    // and not from the posts. After 9A 06, a 2 sets the state to the byte that follows, here 3; a
    // 1 resets it to -1 whatever follows, here 7.
    parse(frame(0x9C, {0x9A, 0x06, 0x02, 0x03, 0x00, 0x00}));
    EXPECT_EQ(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 8).channelState, 3);
    parse(frame(0x9C, {0x9A, 0x06, 0x01, 0x07, 0x00, 0x00}));
    EXPECT_EQ(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 8).channelState, -1);
}

TEST_F(VuvedCarCodec, BluetoothNameAndAttachmentConfigurationAreTheSharedOnes)
{
    // The name stands as sent, zero padding included; zero bytes only, or
    // none, are no name.
    const auto names = posted<setNameInfo>(parse(frame(0xDD, {'C', 'a', 'r', 0, 0})), CALLBACKTYPE_updateDataLoggerBLEName);
    ASSERT_EQ(names.size(), 1u);
    // The explicit length 5 keeps the two zero bytes; a plain literal would end at the first one.
    EXPECT_EQ(names[0].name, std::string("Car\0\0", 5));
    EXPECT_EQ(names[0].deviceMac, mac);
    EXPECT_TRUE(parse(frame(0xDD, {0, 0, 0})).empty());
    EXPECT_TRUE(parse(frame(0xDD, {})).empty());

    std::vector<attachmentConfigure> items{{mac, 2, 0x0110, {0x0203}}};
    // Same layout as attachmentConfigureFrame, with the sum byte FC appended. L stays 9 because it
    // does not count the sum.
    EXPECT_EQ(build(0x10000003, &items), (Bytes{0xD8, 0x09, 0x01, 0x02, 0x10, 0x01, 0x02, 0x03, 0x02, 0xFC}));
    items[0].configure.clear();
    EXPECT_TRUE(build(0x10000003, &items).empty()) << "an item without a value";
}

TEST_F(VuvedCarCodec, CommandFrames)
{
    // The rows below hold plain pointers to these objects, so they must stay alive until the loop
    // has run.
    Bytes empty;
    Bytes rangeValue = {0, 3};
    frequencyRequest p125{1.25, -1, mac}, p2{2.0, -1, mac}, hour{3600000.0, -1, mac}, p3{3.0, -1, mac};
    SMARTCARPARAMETER car;
    car.parameters = {1000, 1, 2, 3, 4, 5, 6, 7};
    attachmentParameter on;
    on.OperatingStatus = 1;
    DataLoggerOccupationMode mode2{mac, 2}, mode0{mac, 0};
    struct Row {
        int code;
        void* param;
        std::vector<int> channels;
        Bytes expected;
    };
    // An empty expected frame means the request is refused, as for the interval 3.0, which has no
    // rate code, or mode 0. Channels 1, 3 and 7 set bits 0, 2 and 6, giving mask 0x45; channel 9
    // has no bit in the byte and is left out. The number 1000 is sent as E8 03 00 00. The 8C
    // frames wrap an inner 8A frame with its own length 6, and one sum byte closes the whole.
    const Row rows[] = {
        {0xD1, nullptr, {1, 3, 7, 9}, {0xD1, 0x03, 0x45, 0x19}},
        {0xA801, &p125, {}, {0xA8, 0x03, 0x00, 0xAB}},
        {0xA801, &p2, {}, {0xA8, 0x03, 0x19, 0xC4}},
        {0xA801, &hour, {}, {0xA8, 0x03, 0x13, 0xBE}},
        {0xA801, &p3, {}, {}},
        {0xD2, &car, {}, {0xD2, 0x0D, 0xE8, 0x03, 0x00, 0x00, 1, 2, 3, 4, 5, 6, 7, 0xE6}},
        {0x10000006, &on, {}, {0x8B, 0x06, 0x00, 0x01, 0x00, 0x00, 0x92}},
        {0x10000005, nullptr, {}, {0x8B, 0x06, 0x01, 0x00, 0x00, 0x00, 0x92}},
        {0x10000009, &mode2, {}, {0x8C, 0x08, 0x8A, 0x06, 0x02, 0x02, 0x00, 0x00, 0x28}},
        {0x10000008, nullptr, {}, {0x8C, 0x08, 0x8A, 0x06, 0x01, 0x00, 0x00, 0x00, 0x25}},
        {0x10000009, &mode0, {}, {}},
        {0xA4, &empty, {}, {0xA4, 0x02, 0xA6}},
        {0x0B01, &rangeValue, {2}, {0x89, 0x04, 0x02, 0x01, 0x90}},
        {0x0B01, &rangeValue, {}, {}},
        {0x10000001, nullptr, {}, {0x8D, 0x02, 0x8F}},
        {0x10000002, nullptr, {}, {0xC8, 0x02, 0xCA}},
        {0x100, &empty, {}, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(build(row.code, row.param, row.channels), row.expected) << std::hex << row.code;
}

} // namespace
