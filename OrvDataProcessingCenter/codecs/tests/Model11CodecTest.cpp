// Model 11: sum-checked short frames with block and event sample layouts,
// offline descriptions, and the start, interval and calibration frames.

#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerSuperProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

#include <algorithm>
#include <cstring>

using namespace familytest;

namespace {

// Covers the codec in both directions: frames go in through parse() and their posts are compared,
// and makeCmdData turns requests into frame bytes. Sample frames need two things besides their
// bytes: the sensors in the registry and the list of collecting channels in the logger's rawData.
// The codec also keeps a sampling code between calls, which interval requests change and the start
// frame sends. SetUp therefore resets that code along with the fixture, the sensor table and the
// callback.
class Model11Codec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 11; }
    void SetUp() override
    {
        FamilyCodecTest::SetUp();
        loadSensorTable({20, 185});
        codec()->setCallbackFunction(&Recorder::callback);
        // The code lives in the shared codec, so a value left by another test would otherwise
        // change the start frames built here.
        codec()->samplingCode = 8;
    }
    static dataLoggerSuperProtocolAnalysis* codec() { return dataLoggerSuperProtocolAnalysis::getInstance(); }
    // Takes the logger explicitly because its rawData names the channels that share a block.
    std::vector<Post> parse(const Bytes& f, const DataLoggerInfo& from)
    {
        codec()->dataParsing(from, f);
        return drain();
    }
    std::vector<Post> parse(const Bytes& f) { return parse(f, logger); }
    // A sample frame: layout byte, body, frame counter.
    static Bytes sampleFrame(uint8_t layout, Bytes body, uint32_t counter)
    {
        // The layout byte goes in front and the counter behind the body, so a body holds sample
        // data only.
        body.insert(body.begin(), layout);
        put32(body, body.size(), counter);
        return frame(0xB2, body);
    }
    // A 53-byte sensor description with a 30-byte text.
    static Bytes description(uint8_t channel, uint8_t sensorID, const std::string& text)
    {
        // 21 bytes of numbers and 30 of text. Fields not set below stay zero.
        Bytes payload(51, 0);
        payload[0] = channel;
        payload[1] = sensorID;
        payload[2] = 1;                                       // decimals
        payload[3] = 0x05, payload[4] = 0x80;                 // offset -5 (sign bit)
        payload[7] = 0xE8, payload[8] = 0x03;                 // high AD 1000
        payload[12] = 0x64, payload[13] = 0x00, payload[14] = 0x80; // high value 100
        // Copies at most 30 characters, which is the room left after byte 21; a longer text would
        // run past the payload.
        std::memcpy(&payload[21], text.data(), std::min<size_t>(text.size(), 30));
        return frame(0xB5, payload);
    }
};

TEST_F(Model11Codec, BlockAndEventLayouts)
{
    addSensor(mac, 1, 20);
    addSensor(mac, 2, 185);
    addSensor(mac, 5, 0x96); // an event sensor: no words in the block
    drain();
    DataLoggerInfo collecting = logger;
    // The block itself does not say whose words it holds. Channel 5 is collecting too, but as an
    // event sensor it takes no share.
    collecting.rawData = {1, 2, 5};
    const Bytes words = {1, 0, 2, 0, 3, 0, 4, 0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00};
    struct Case {
        const char* name;
        Bytes frame;
        std::vector<Sample> expected;
    };
    // A word is four bytes, and the words are split evenly over the block channels: 4 / 2 = 2
    // each, while 3 / 2 leaves one each and the last word unused. Type 20 reads a word as two
    // 16-bit values, type 185 as one 32-bit value, so 3, 0, 4, 0 is 0x00040003. In the event
    // layout 0x03E8 = 1000 becomes both value and index, and the counter 4 plays no part.
    const Case cases[] = {
        {"four words, two channels: two words each, one sample number (counter - 1)",
         sampleFrame(1, words, 9),
         {{1, 20, {1, 2}, 8, false}, {1, 20, {3, 4}, 8, false}, {2, 185, {0x00070605}, 8, false},
          {2, 185, {0x04030201}, 8, false}}},
        {"three words: one each, the last word owned by no channel", sampleFrame(1, Bytes(words.begin(), words.begin() + 12), 1),
         {{1, 20, {1, 2}, 0, false}, {2, 185, {0x00040003}, 0, false}}},
        {"event layout: the time is value and sample number", sampleFrame(2, {5, 1, 0xE8, 0x03, 0, 0}, 4),
         {{5, 0x96, {1000}, 1000, true}}},
        {"event channel outside 1-16", sampleFrame(2, {17, 1, 0xE8, 0x03, 0, 0}, 4), {}},
        {"another layout byte", sampleFrame(3, words, 1), {}},
        {"a wrong sum", [&] { Bytes f = sampleFrame(1, words, 1); ++f.back(); return f; }(), {}},
    };
    for (const Case& c : cases) {
        auto got = samples(parse(c.frame, collecting));
        // One channel can give several samples here, so the values break the tie and fix the
        // order.
        std::sort(got.begin(), got.end(), [](const Sample& a, const Sample& b) {
            return std::tie(a.channel, a.values) < std::tie(b.channel, b.values);
        });
        EXPECT_EQ(got, c.expected) << c.name;
    }
    DataLoggerInfo eventsOnly = logger;
    // With an event sensor as the only collecting channel, no channel shares the block. The word
    // split then has zero owners and must simply give no samples.
    eventsOnly.rawData = {5};
    EXPECT_TRUE(samples(parse(sampleFrame(1, words, 1), eventsOnly)).empty());
}

TEST_F(Model11Codec, BatchValuesWithTheirSignEdges)
{
    addSensor(mac, 1, 0x7D);
    addSensor(mac, 2, 0x7D);
    addSensor(mac, 3, 20);
    drain();
    // Thirty bytes mean ten channels with three little-endian bytes each; the seven without a
    // sensor give no sample.
    Bytes ten(30, 0);
    ten[0] = 0x00, ten[1] = 0x00, ten[2] = 0x80; // 0x800000 stays positive
    ten[3] = 0x01, ten[4] = 0x00, ten[5] = 0x80; // 0x800001 is -8388607
    ten[6] = 0xFF, ten[7] = 0xFF, ten[8] = 0xFF; // unsigned for other sensors
    auto got = samples(parse(frame(0xB3, ten)));
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].values, (std::vector<int32_t>{8388608}));
    EXPECT_EQ(got[1].values, (std::vector<int32_t>{-8388607}));
    // Sensor 20 is unsigned, so 0xFFFFFF is 16777215 and not -1.
    EXPECT_EQ(got[2].values, (std::vector<int32_t>{0xFFFFFF}));

    // Another length: four bytes a channel, two LE16 values.
    got = samples(parse(frame(0xB3, {0, 0, 0, 0, 0, 0, 0, 0, 0x07, 0x00, 0x08, 0x00})));
    ASSERT_EQ(got.size(), 3u);
    // At four bytes a channel, channel 3 starts at byte 8, where the only nonzero words, 7 and 8,
    // stand.
    EXPECT_EQ(got[2].values, (std::vector<int32_t>{7, 8}));
}

TEST_F(Model11Codec, SensorDescriptionsAndTheirMillivoltText)
{
    struct Case {
        const char* name;
        std::string text;
        size_t entries; // 0: the description is dropped
    };
    const Case cases[] = {
        {"plain text", "voltage", 1},
        {"millivolt text", "mV: 1 2 3 4 5 6 7 8 9 a", 2},
        {"millivolt text with a place without a hex digit", "mV: 1 2 3 4zz 6 7 8 9 a", 0},
        {"millivolt text cut short", "mV: 1 2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share channel 4, so the registry is emptied first, and the posts of that
        // removal are drained before the description is parsed.
        dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(mac, false);
        drain();
        const RealSensorInfo got = reportedSensor(parse(description(4, 20, c.text)), 4);
        ASSERT_EQ(got.sensorParamList.size(), c.entries);
        // A dropped description leaves no entries, so the checks below would index an empty list.
        if (c.entries == 0)
            continue;
        EXPECT_EQ(got.sensorParamList[0].offset, -5); // sign bit, not two's complement
        EXPECT_EQ(got.sensorParamList[0].highAD, 1000);
        if (c.entries == 2) {
            // The hex numbers are bytes in little-endian order: 1 2 gives 0x0201 and 5 6 7 gives
            // 0x070605.
            const sensorParam& mv = got.sensorParamList[1];
            EXPECT_TRUE(mv.ismVParam);
            EXPECT_EQ(mv.lowAD, 0x0201);
            EXPECT_EQ(mv.highAD, 0x0403);
            EXPECT_EQ(mv.lowValue, 0x070605);
            EXPECT_EQ(mv.highValue, 0x0A0908);
        }
    }
}

TEST_F(Model11Codec, OffLineDescriptionAndEnd)
{
    // Payload index 0 is frame byte 2, so an index here is always two below the byte number in the
    // notes.
    Bytes payload(50, 0);
    payload[8] = 7; // experiment number 7 (bytes 10-11)
    payload[25] = 26;                   // rate code (byte 27)
    payload[26] = 0x10, payload[27] = 0x27; // 10000 samples (bytes 28-31)
    // One bit a channel, lowest first: 0x0105 sets bits 0, 2 and 8, which are channels 1, 3 and 9.
    payload[30] = 0x05, payload[31] = 0x01; // channels 1, 3 and 9
    payload[32] = 20, payload[34] = 185;    // types of channels 1 and 3
    payload[49] = 3;                        // byte 51
    auto posts = parse(frame(0xC2, payload));
    const auto listed = posted<completeOffLineExpInfo>(posts, CALLBACKTYPE_updateCompleteOffLineExp);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].description.expNumber, 7);
    EXPECT_EQ(listed[0].description.frequency, 26u);

    auto* devices = dataLoggerDeviceManage::getInstance();
    // From here on the logger has an offline object. The same frame that was posted as a listing
    // above now fills that object and posts nothing.
    devices->createDataLoggerOffLineExpObject(logger);
    EXPECT_TRUE(parse(frame(0xC2, payload)).empty());
    bool found = false;
    const offlineExpData* object = devices->getOffLineExpObject(mac, &found);
    ASSERT_TRUE(found);
    EXPECT_EQ(object->frrequency, 26);
    EXPECT_EQ(object->reserveValue, 10000);
    // The channel mask is unpacked into channel numbers, while the types stay a list of 16 indexed
    // by channel - 1, so channel 3 is found at index 2.
    EXPECT_EQ(object->reserveList1, (std::vector<int64_t>{1, 3, 9}));
    ASSERT_EQ(object->reserveList2.size(), 16u);
    EXPECT_EQ(object->reserveList2[2], 185);

    payload[49] = 2;
    EXPECT_TRUE(parse(frame(0xC2, payload)).empty());
    // The last byte decides: 1 posts nothing, and 0 posts the offline data once.
    EXPECT_TRUE(parse({0xA0, 0x07, 0xC3, 0x01}).empty());
    EXPECT_EQ(posted<offlineExpData>(parse({0xA0, 0x07, 0xC3, 0x00}), CALLBACKTYPE_updateDataLoggerDataOffLine).size(), 1u);
}

TEST_F(Model11Codec, StatusAndFamilyReport)
{
    // The good sum is 0xB4 + 0x03 + 0x00 = 0xB7; one less, 0xB6, silences the same frame.
    EXPECT_EQ(types(parse({0xB4, 0x03, 0x00, 0xB7})), std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerStopCollectionSuccess});
    EXPECT_TRUE(parse({0xB4, 0x03, 0x00, 0xB6}).empty());
    EXPECT_EQ(types(parse(frame(0xF0, {}))), std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerCOMMTestSuccess});
    // The last byte is 0x00 where a sum would be 0x0B, yet the report is accepted.
    codec()->dataParsing(logger, {0xFD, 0x03, 0x0B, 0x00}); // no sum check
    const auto reports = posted<DataLoggerInfo>(Recorder::take(), CALLBACKTYPE_updateDeviceType);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].deviceType, 11);
}

TEST_F(Model11Codec, CommandFrames)
{
    Bytes empty, code9{9};
    frequencyRequest tenth{0.1, -1, mac}, offTable{0.001, -1, mac};
    sensorChannelInfo twelve{1, "12"}, blank{1, ""};
    setSystemTimeInfo time;
    // Besides building the frame, the request stores the rate code: 0.1 is 0x1A = 26.
    EXPECT_EQ(codec()->makeCmdData(logger, dataLoggerCommand::setFrequencyInterval, {}, &tenth),
              (Bytes{0xA8, 0x03, 0x1A, 0xC5}));
    EXPECT_EQ(codec()->samplingCode, 26);
    // An interval that has no rate code builds no frame and must leave the stored code at 26.
    EXPECT_TRUE(codec()->makeCmdData(logger, dataLoggerCommand::setFrequencyInterval, {}, &offTable).empty());
    EXPECT_EQ(codec()->samplingCode, 26);
    // A bare code byte sent with 0xA8 is only stored: samplingCode becomes 9 and no frame results.
    EXPECT_TRUE(codec()->makeCmdData(logger, 0xA8, {}, &code9).empty());
    EXPECT_EQ(codec()->samplingCode, 9);
    codec()->samplingCode = 8;

    // The frame carries the stored code 8 and a channel mask, low byte first: channels 1, 3 and 9
    // give 0x0105. The mask has 16 bits, so channel 17 is left out of it, though the list posted
    // to the host below still contains it.
    EXPECT_EQ(codec()->makeCmdData(logger, 0xA2, {1, 3, 9, 17}, &empty), (Bytes{0xA2, 0x05, 0x08, 0x05, 0x01, 0xB5}));
    const auto started = posted<DataLoggerInfo>(Recorder::take(), CALLBACKTYPE_sendDataToDeviceRaw);
    ASSERT_EQ(started.size(), 1u); // straight to the host, on this thread
    EXPECT_EQ(started[0].rawData, (std::vector<uint8_t>{1, 3, 9, 17}));
    EXPECT_TRUE(codec()->makeCmdData(logger, 0xA2, {}, &empty).empty()); // no channel, no sensor
    addSensor(mac, 2, 20);
    drain();
    // With no channels requested, the registry supplies them: the sensor on channel 2 gives the
    // mask 0x0002. Before it was plugged in, the same request built nothing.
    EXPECT_EQ(codec()->makeCmdData(logger, 0xA2, {}, &empty), (Bytes{0xA2, 0x05, 0x08, 0x02, 0x00, 0xB1}));
    // Discards the post that goes with the start frame.
    Recorder::take();

    struct Row {
        int code;
        void* param;
        Bytes expected;
    };
    // The text "12" is sent as the number 0x0C, with the sum 0x0A + 0x04 + 0x01 + 0x0C = 0x1B; an
    // empty text has no number and builds no frame. The code 0x1FF does not fit the one-byte
    // command.
    const Row rows[] = {
        {0x0A, &twelve, {0x0A, 0x04, 0x01, 0x0C, 0x1B}},
        {0x0A, &blank, {}},
        {0xA4, &empty, {0xA4, 0x02, 0xA6}},
        {0xAE, &time, {}},
        {0x1FF, &empty, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(codec()->makeCmdData(logger, row.code, {}, row.param), row.expected) << std::hex << row.code;
}

TEST_F(Model11Codec, CalibrationFrames)
{
    RealSensorInfo s;
    s.deviceMac = mac;
    s.channel = 1;
    s.sensorID = 20;
    sensorParam p;
    p.decimal = 1;
    p.highAD = 1000;
    p.highValue = 1000;
    p.maxValue = 1000;
    s.sensorParamList = {p};
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(s);
    drain();
    // The record is read back because the test never sets its virtualChannel or unitList, and both
    // are needed below.
    RealSensorInfo kept = dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 1);
    ASSERT_FALSE(kept.unitList.empty());

    dataLoggerDemarcateInfoInfo points;
    // The request names the sensor by virtual channel only. Channel 1, type 20 and the one decimal
    // in the frame come from the registry record.
    points.virtualChannel = int32_t(kept.virtualChannel);
    points.offset = 7232; // 0x1C40, bit 15 the sign
    points.lowAD = 10;
    points.highAD = 900;
    points.lowValue = -1.5;
    points.highValue = 2.5;
    const Bytes built = codec()->makeCmdData(logger, 0xA6, {}, &points);
    ASSERT_EQ(built.size(), 64u);
    // One decimal scales by ten, and the third byte of a value is its sign, 0x80 for positive:
    // -1.5 is 15, 0, 0 and 2.5 is 25, 0, 0x80.
    EXPECT_EQ(Bytes(built.begin(), built.begin() + 17),
              (Bytes{0xA6, 0x3F, 1, 20, 1, 0x40, 0x1C, 10, 0, 0x84, 0x03, 15, 0, 0, 25, 0, 0x80}));
    const std::string& unit = kept.unitList.front();
    // The unit text starts at byte 53 and is the first unit of the registry record.
    EXPECT_EQ(std::string(built.begin() + 53, built.begin() + 53 + std::ptrdiff_t(unit.size())), unit);
    EXPECT_EQ(built.back(), dataLoggerShortFrame::frameSum(Bytes(built.begin(), built.end() - 1)));
    // The offset's 15 bits and sign do not carry 40000 (it would arrive as 7232).
    points.offset = 40000;
    EXPECT_TRUE(codec()->makeCmdData(logger, 0xA6, {}, &points).empty());

    dataLoggerCalibrationInfoInfo zero;
    zero.virtualChannel = int32_t(kept.virtualChannel);
    // A negative AD value must still give a frame of fixed size: command, length, channel, two
    // bytes and the sum.
    zero.adValueList = {-5};
    const Bytes calibration = codec()->makeCmdData(logger, 0xA7, {}, &zero);
    ASSERT_EQ(calibration.size(), 6u);
    EXPECT_EQ(Bytes(calibration.begin(), calibration.begin() + 3), (Bytes{0xA7, 0x05, 0x01}));
    // Without an AD value there is nothing to calibrate with, so no frame is built.
    zero.adValueList.clear();
    EXPECT_TRUE(codec()->makeCmdData(logger, 0xA7, {}, &zero).empty());
}

} // namespace
