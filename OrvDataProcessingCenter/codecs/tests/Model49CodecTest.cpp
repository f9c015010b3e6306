// Model 49: frames without a sum byte, byte 1 the whole length.

#include "RequestRecords.h"
#include "dataLoggerModel49ProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

// Runs the model-49 codec on top of the shared fixture. parse feeds one frame to the codec
// singleton and returns what was posted, so posts left over from set-up must be drained first or
// they mix with the frame's own.
class Model49Codec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 49; }
    static dataLoggerModel49ProtocolAnalysis* codec() { return dataLoggerModel49ProtocolAnalysis::getInstance(); }
    std::vector<Post> parse(Bytes f)
    {
        codec()->dataParsing(logger, f);
        return drain();
    }
    // A model-49 frame: command, whole length, payload.
    static Bytes frame49(uint8_t command, Bytes payload)
    {
        // The size is taken before the insertion, so adding 2 counts the two header bytes: a
        // 4-byte payload gets length 6. Beyond 253 payload bytes the length would wrap.
        payload.insert(payload.begin(), {command, uint8_t(payload.size() + 2)});
        return payload;
    }
};

TEST_F(Model49Codec, ChannelBlocksByType)
{
    addSensor(mac, 1, 0x30);
    addSensor(mac, 2, 0x96);
    drain();
    // Two blocks: type 0x30 with two uint16, type 0x96 with one state group;
    // packet 3.
    Bytes payload = {2, 7, 9, 0x30, 4, 0x01, 0x00, 0x02, 0x00, 0x96, 5, 0x11, 0xE8, 0x03, 0x00, 0x00};
    put32(payload, payload.size(), 3);
    // The samples carry 1 and 2, the numbers the sensors were added under, although the frame's
    // channel bytes are 7 and 9. Packet 3 with two words gives (3 - 1) * 2 = 4 and 5; the state
    // group uses its time 1000 as value and index.
    const std::vector<Sample> expected = {
        {1, 0x30, {1}, 4, false}, {1, 0x30, {2}, 5, false}, {2, 0x96, {1000}, 1000, true}};
    auto got = samples(parse(frame49(0xB2, payload)));
    // Sorting by index makes the comparison independent of the order of the posts.
    std::sort(got.begin(), got.end(), [](const Sample& a, const Sample& b) { return a.index < b.index; });
    EXPECT_EQ(got, expected);

    // Nine is the 5 data bytes plus the 4 counter bytes, so nothing is left for the counter. The
    // intact first block is dropped too.
    payload[10] = 9; // the second block runs into the counter
    EXPECT_TRUE(samples(parse(frame49(0xB2, payload))).empty());
}

TEST_F(Model49Codec, DeviceParameterAndLengthGuards)
{
    // Mac (6 bytes), unique id (8), version (4), battery, storage, then one byte per channel to
    // the end. One frame causes both a parameter post and a firmware post.
    Bytes payload = {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 1, 2, 3, 4, 5, 6, 7, 8, 0x12, 0x34, 0x56, 0x78, 87, 100, 3, 4};
    auto posts = parse(frame49(0xBD, payload));
    const auto params = posted<dataLoggerParameterInfo>(posts, CALLBACKTYPE_updateDataLoggerParameter);
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].parameter.macAddress, "A1:B2:C3:D4:E5:F6");
    EXPECT_EQ(params[0].parameter.uniqueID, "0102030405060708");
    EXPECT_EQ(params[0].parameter.firmwareVersion, "12345678");
    EXPECT_EQ(params[0].parameter.electricity, "87%");
    EXPECT_EQ(params[0].parameter.storageRemaining, "100%");
    EXPECT_EQ(params[0].parameter.channelList, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion).size(), 1u);

    payload.resize(19); // L = 21
    EXPECT_TRUE(parse(frame49(0xBD, payload)).empty());
    // The length byte is computed before the cut, which makes the frame claim one byte more than
    // it has.
    Bytes cut = frame49(0xB5, Bytes(21, 1));
    cut.pop_back(); // the length says 23, the vector holds 22
    EXPECT_TRUE(parse(cut).empty());
}

TEST_F(Model49Codec, CommandFrames)
{
    Bytes empty;
    frequencyRequest hundred{100.0, -1, mac};
    frequencyRequest offTable{3.0, -1, mac};
    struct Row {
        int code;
        std::vector<int> channels;
        void* param;
        Bytes expected;
    };
    // The parameter is never null here: commands without a record get an empty Bytes. The 254
    // channels need 254 + 2 = 256 bytes, one more than a length byte can state.
    const Row rows[] = {
        {0xAC, {}, &empty, {0xAD, 0x02}},
        {0xA2, {1, 2}, &empty, {0xA2, 0x04, 0x01, 0x02}},
        {0xA801, {}, &hundred, {0xA8, 0x03, 0x06}},
        {0xA801, {}, &offTable, {}},
        {0x0A, {}, &empty, {}},
        {0xCA, {}, &empty, {}},
        {0xB0, {}, &empty, {0xB0, 0x02}},
        {0x1FF, {}, &empty, {}},
        {0xA2, std::vector<int>(254, 1), &empty, {}}, // the length byte cannot count it
    };
    for (const Row& row : rows)
        EXPECT_EQ(codec()->makeCmdData(row.code, row.channels, row.param), row.expected) << std::hex << row.code;
}

TEST_F(Model49Codec, CalibrationFrames)
{
    RealSensorInfo s;
    s.deviceMac = mac;
    s.channel = 1;
    s.sensorID = 0xDA;
    sensorParam p;
    p.decimal = 2;
    s.sensorParamList = {p};
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(s);
    drain();
    // Read back because the calibration records address a sensor by the virtual channel in the
    // manager's entry.
    const RealSensorInfo kept = dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 1);
    dataLoggerCalibrationInfoInfo zero;
    zero.virtualChannel = int32_t(kept.virtualChannel);
    zero.adValueList = {6000};
    // 0xDA is 218, and the bytes match the model-17 test: 6000 goes out as 983 (0x03D7).
    EXPECT_EQ(codec()->makeCmdData(0xA7, {}, &zero), (Bytes{0xA7, 0x05, 0x01, 0xD7, 0x03}));
    zero.adValueList.clear();
    EXPECT_TRUE(codec()->makeCmdData(0xA7, {}, &zero).empty());

    dataLoggerDemarcateInfoInfo points;
    points.virtualChannel = int32_t(kept.virtualChannel);
    points.lowValue = -1.5;
    points.highValue = 1.5;
    const Bytes built = codec()->makeCmdData(0xA6, {}, &points);
    ASSERT_EQ(built.size(), 23u);
    EXPECT_EQ(built[1], 0x17);
    // Two decimals, as in the registered item, so both values below have the magnitude 150 (0x96)
    // and differ only in the sign bit, set for positive.
    EXPECT_EQ(built[4], 2);
    EXPECT_EQ(Bytes(built.begin() + 11, built.begin() + 14), (Bytes{0x96, 0x00, 0x00}));
    EXPECT_EQ(Bytes(built.begin() + 14, built.begin() + 17), (Bytes{0x96, 0x00, 0x80}));

    dataLoggerFactoryDemarcateInfo factory;
    factory.paramList = {factoryDemarcateParam{}};
    EXPECT_EQ(codec()->makeCmdData(0xA6, {}, &factory)[0], 0xA9);
    // With the more-point flag set, this codec builds no frame, where model 17 codes its two
    // points into one.
    factory.isMorePoint = true;
    EXPECT_TRUE(codec()->makeCmdData(0xA6, {}, &factory).empty());
}

} // namespace
