// Model 10, the ion titration counter: its data groups, ion calibrations,
// power state and command frames.

#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerTitrationCounterProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

#include <algorithm>

using namespace familytest;

namespace {

// Checks the counter's codec in both directions: frames go in through parse() and come back as
// recorded posts, and requests go through makeCmdData and come back as frame bytes. Some requests
// build no frame; they act on the kept ion calibrations instead, so their effect is read from the
// posts or the sensor registry. SetUp prepares the base fixture, loads the sensor types the tests
// use and registers the recorder. Posts stay recorded until drained, so each step clears its own
// before the next one is judged.
class Model10Codec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 10; }
    void SetUp() override
    {
        FamilyCodecTest::SetUp();
        loadSensorTable({20, 96, 30});
        codec()->setCallbackFunction(&Recorder::callback);
    }
    static dataLoggerTitrationCounterProtocolAnalysis* codec() { return dataLoggerTitrationCounterProtocolAnalysis::getInstance(); }
    std::vector<Post> parse(const Bytes& f)
    {
        codec()->dataParsing(logger, f);
        return drain();
    }
    // The data frame: eight groups of seven bytes and the counter (L = 62).
    static Bytes groupFrame(const std::vector<Bytes>& groups, uint32_t counter)
    {
        // Missing groups, and the tail of short ones, stay zero. At most eight groups of up to
        // seven bytes fit. The counter adds four bytes, giving L = 2 + 56 + 4 = 62.
        Bytes payload(56, 0);
        for (size_t i = 0; i < groups.size(); ++i)
            std::copy(groups[i].begin(), groups[i].end(), payload.begin() + std::ptrdiff_t(7 * i));
        put32(payload, 56, counter);
        return frame(0xB2, payload);
    }
    // An ion calibration description of a channel.
    static Bytes ionDescription(uint8_t channel, uint8_t sensorID)
    {
        Bytes payload(51, 0);
        payload[0] = channel;
        payload[1] = sensorID;
        // The high AD, 0x03E8 = 1000, is the one number set here, so a test can recognise this
        // description again in the registry.
        payload[7] = 0xE8, payload[8] = 0x03;
        return frame(0xB5, payload);
    }
};

TEST_F(Model10Codec, DataGroupsAndTheIonChannel)
{
    addSensor(mac, 1, 20);
    addSensor(mac, 2, 96);
    addSensor(mac, 3, 30);
    addSensor(mac, 4, 20);
    drain();
    struct Case {
        const char* name;
        Bytes frame;
        std::vector<Sample> expected;
    };
    // A type byte and three little-endian words: 1, 2 and 3.
    const Bytes values{20, 1, 0, 2, 0, 3, 0};
    // Counter 6 gives index 5. The third group names type 0xEE yet is reported as sensor 30, since
    // that channel follows the registry. A state group supplies its own index, 0x10 = 16, and the
    // valid groups behind it give no samples. The last frame has its sum renewed, so the length 61
    // is its only defect.
    const Case cases[] = {
        {"three values a group; the third group takes the sensor of channel 3",
         groupFrame({values, {}, {0xEE, 4, 0, 5, 0, 6, 0}, values}, 6),
         {{1, 20, {1, 2, 3}, 5, false}, {3, 30, {4, 5, 6}, 5, false}, {4, 20, {1, 2, 3}, 5, false}}},
        {"a state group ends the groups", groupFrame({values, {96, 1, 0x10, 0, 0, 0}, values, values}, 6),
         {{1, 20, {1, 2, 3}, 5, false}, {2, 96, {1}, 16, true}}},
        {"L other than 62", resum([&] { Bytes f = groupFrame({values}, 1); f[1] = 61; return f; }()), {}},
    };
    for (const Case& c : cases) {
        auto got = samples(parse(c.frame));
        std::sort(got.begin(), got.end(), [](const Sample& a, const Sample& b) { return a.channel < b.channel; });
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(Model10Codec, PowerStateAndStatus)
{
    // Byte 2 is the state and byte 3 the channel. The length 4 is the size of the whole frame,
    // with no sum byte. State 0 is reported as 2 and state 1 as 1.
    const auto states = posted<titrationChannelPowerSwitchStatus>(parse({0xDB, 0x04, 0x00, 0x01}),
                                                                  CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus);
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].channel, 1);
    EXPECT_EQ(states[0].state, 2); // a state byte 0 is reported as off
    EXPECT_EQ(posted<titrationChannelPowerSwitchStatus>(parse({0xDB, 0x04, 0x01, 0x02}),
                                                        CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus)[0]
                  .state,
              1);
    // With length 3 the channel byte is absent, so nothing is posted.
    EXPECT_TRUE(parse({0xDB, 0x03, 0x01}).empty());
    EXPECT_EQ(types(parse(frame(0xB8, {}))), std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerSetFrequencySuccess});
    EXPECT_TRUE(parse(frame(0xB9, {})).empty()); // not a frame of the counter
}

TEST_F(Model10Codec, IonCalibrationsListAndSelection)
{
    addSensor(mac, 3, 30);
    drain();
    EXPECT_TRUE(parse(ionDescription(5, 20)).empty()); // kept for the counter, not shown
    parse(ionDescription(6, 30));                       // the ion on channel 3: shown there too
    ASSERT_EQ(dataLoggerSensorInfoManage::getInstance()->getDeviceChannels(mac).size(), 2u);
    // The description named channel 6, but its sensor ID 30 matches the ion on channel 3, so its
    // high AD of 1000 must show up there.
    EXPECT_EQ(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 3).sensorParamList.at(0).highAD, 1000);

    Bytes empty;
    // The list request builds no frame; the answer is a post holding both descriptions, including
    // the one for sensor 20 that was not shown when it came.
    EXPECT_TRUE(codec()->makeCmdData(mac, 0xC6, &empty).empty());
    const auto lists = posted<std::vector<RealSensorInfo>>(drain(), CALLBACKTYPE_updateDataLoggerIonsCalibrateList);
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 2u);

    // The selection byte is a sensor ID and not a channel: 20 switches channel 3 from sensor 30 to
    // the kept calibration of sensor 20.
    Bytes select{20};
    EXPECT_TRUE(codec()->makeCmdData(mac, 0xC7, &select).empty());
    drain();
    EXPECT_EQ(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 3).sensorID, 20u);
    // An empty selection and an ID without a kept calibration, 99, must both leave sensor 20 in
    // place.
    EXPECT_TRUE(codec()->makeCmdData(mac, 0xC7, &empty).empty());
    Bytes unknown{99};
    EXPECT_TRUE(codec()->makeCmdData(mac, 0xC7, &unknown).empty());
    drain();
    EXPECT_EQ(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 3).sensorID, 20u);
    // Calibrations are kept per logger, so another MAC gets no list from this one's.
    EXPECT_TRUE(codec()->makeCmdData(otherMac, 0xC6, &empty).empty());
    EXPECT_TRUE(posted<std::vector<RealSensorInfo>>(drain(), CALLBACKTYPE_updateDataLoggerIonsCalibrateList).empty());
}

TEST_F(Model10Codec, CommandFrames)
{
    Bytes empty, start{0x02};
    frequencyRequest tenth{0.1, -1, mac};
    sensorChannelInfo twelve{1, "12"};
    EXPECT_TRUE(codec()->makeCmdData(mac, 0x0A, &twelve).empty());
    // An interval of 0.1 is sent as rate code 0x1A, and the sum is 0xA8 + 0x03 + 0x1A = 0xC5.
    EXPECT_EQ(codec()->makeCmdData(mac, dataLoggerCommand::setFrequencyInterval, &tenth), (Bytes{0xA8, 0x03, 0x1A, 0xC5}));
    EXPECT_EQ(codec()->makeCmdData(mac, 0xA2, &start), (Bytes{0xA2, 0x03, 0x02, 0xA7}));
    // 0x100 does not fit the single command byte, so no frame is built.
    EXPECT_TRUE(codec()->makeCmdData(mac, 0x100, &empty).empty());

    dataLoggerFactoryDemarcateInfo factory;
    factory.channel = 2;
    factory.sensorID = 20;
    factory.name = "ion";
    factory.unit = "mV";
    factoryDemarcateParam entry;
    entry.decimal = 1;
    entry.offset = 7232; // 0x1C40
    entry.lowAD = 10;
    entry.highAD = 900;
    entry.lowValue = -1.5;
    entry.highValue = 2.5;
    entry.minValue = -3;
    entry.maxValue = 3;
    factoryDemarcateParam mv = entry;
    mv.ismVParam = true;
    factory.paramList = {entry, mv}; // the counter takes no millivolt line
    const Bytes built = codec()->makeCmdData(mac, 0xA6, &factory);
    ASSERT_EQ(built.size(), 64u);
    // With one decimal the values are multiplied by ten and stored as a magnitude with a sign
    // byte, 0x80 for positive: -1.5 becomes 15, 0, 0 and 2.5 becomes 25, 0, 0x80. The length 0x3F
    // = 63 leaves the sum at byte 63. The name starts at byte 23 and the unit at byte 53.
    Bytes head{0xA6, 0x3F, 2, 20, 1, 0x40, 0x1C, 10, 0, 0x84, 0x03, 15, 0, 0, 25, 0, 0x80, 30, 0, 0, 30, 0, 0x80, 'i', 'o', 'n', 0};
    EXPECT_EQ(Bytes(built.begin(), built.begin() + std::ptrdiff_t(head.size())), head);
    EXPECT_EQ(Bytes(built.begin() + 53, built.begin() + 56), (Bytes{'m', 'V', 0}));
    // The offset's 15 bits and sign do not carry 40000 (it would arrive as 7232).
    factory.paramList[0].offset = 40000;
    EXPECT_TRUE(codec()->makeCmdData(mac, 0xA6, &factory).empty());
    // Without a parameter entry there is nothing to encode. Clearing the list also removes the
    // oversized offset, so the refusal has a cause of its own.
    factory.paramList.clear();
    EXPECT_TRUE(codec()->makeCmdData(mac, 0xA6, &factory).empty());
}

} // namespace
