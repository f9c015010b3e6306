// Model 62, the module logger: received frames in, recorded results out;
// command frames and the control payloads of its output modules.

#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

#include <algorithm>
#include <cstring>
#include <limits>

using namespace familytest;

namespace {

using Codec = dataLoggerBrixelModuleProtocolanalysis;

// The frame's length field counts the payload plus five, so two payload bytes make a length of 7.
// The length remarks in the tests below use this count.
Bytes longFrame(uint8_t command, const Bytes& payload)
{
    return dataLoggerCodec::buildLongFrame(command, payload);
}

// Lowest byte first: 5003, which is 0x138B, becomes 8B 13 00 00.
Bytes le32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

// Module frames 0x72: the short header (kind first) and the long one (header
// value, sensor id, kind).
Bytes moduleFrame(uint8_t kind, Bytes data)
{
    // data is a copy, so the caller's bytes stay as they were and one payload can be framed again.
    data.insert(data.begin(), kind);
    return longFrame(0x72, data);
}
Bytes longModuleFrame(uint16_t sensorId, uint8_t kind, Bytes data)
{
    // The leading 0x01 marks the long form, and the kind moves from the first byte to the fourth.
    // A short frame of kind 1 starts with that same byte.
    data.insert(data.begin(), {0x01, uint8_t(sensorId), uint8_t(sensorId >> 8), kind});
    return longFrame(0x72, data);
}
// Payload of a kind 2 frame: the module id in four bytes, then the channel count. A count of 0
// leaves the number of channels to the module's own sensor list.
Bytes description(uint32_t moduleId, uint8_t channels)
{
    Bytes data = le32(moduleId);
    data.push_back(channels);
    return moduleFrame(2, data);
}

// Sets up a sensor table and a logger name that the module descriptions work on. The codec, the
// table and the sensor registry are singletons, so state set by one frame is still there for the
// next frame of the same test.
class Model62Codec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 62; }

    void SetUp() override
    {
        // The base goes first, so that the table and the name set below are laid over its state
        // and not replaced by it.
        FamilyCodecTest::SetUp();
        // Module sensors: one decimal, -100..100; 313 has an empty range.
        sensorDataBaseMap table;
        // The control tests also use 416, 417 and 999, which have no row here: building a control
        // payload must work without one.
        for (int32_t id : {310, 311, 312, 313, 410, 411, 412, 414, 415}) {
            SensorDataBaseInfo row;
            row.id = id;
            row.varname = "M" + std::to_string(id) + "_";
            row.name_en = "module " + std::to_string(id);
            row.unit_en = "u";
            row.value_max = id == 313 ? 0 : 100;
            row.value_min = id == 313 ? 0 : -100;
            // One decimal means a scale of 10: a float reading of 2.5 is posted as the integer 25.
            row.decimal_num = 1;
            table[id] = row;
        }
        dataLoggerSensorDataBase::getInstance()->loadSensorDataBase(table);
        // The name needs both an 'M' and a '-', because a module description puts the module id
        // between them.
        logger.deviceName = "M1234-A";
    }

    std::vector<Post> parse(const Bytes& f, const DataLoggerInfo& from)
    {
        // Draining right after the frame ties the posts to this one frame; posts left in place
        // would turn up in the result of the next call.
        Codec::getInstance()->dataParsing(from, f);
        return drain();
    }
    std::vector<Post> parse(const Bytes& f) { return parse(f, logger); }

    // A channel without a sensor comes back with sensor id 0, which the tests use to see that a
    // registration is gone.
    static RealSensorInfo sensorOn(int channel)
    {
        return dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, channel);
    }
};

} // namespace


TEST_F(Model62Codec, StatusFramesPostTheirResults)
{
    // An empty posts list means the frame must be dropped without any callback, which differs from
    // a posted failure: for 0x2D the values 0 and 2 report a failure, while 3 reports nothing.
    struct Row {
        uint8_t command;
        Bytes payload;
        std::vector<CALLBACKTYPE> posts;
    };
    const Row rows[] = {
        {0x21, {1}, {CALLBACKTYPE_updateDataLoggerSetFrequencySuccess}},
        {0x21, {0}, {}},
        {0x2D, {1}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess}},
        {0x2D, {0}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail}},
        {0x2D, {2}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail}},
        {0x2D, {3}, {}},
        {0x2D, {1, 0}, {}}, // length 7
        {0x32, {1}, {CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess}},
        {0x32, {1, 1}, {}},
        {0x33, {1}, {CALLBACKTYPE_deleteAllOffLineExpSuccess}},
        {0x33, {0}, {}},
        {0x5E, {4}, {CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState}},
        {0x77, {0}, {CALLBACKTYPE_ZephyraEnterStorageModeResultTrue}},
        {0x77, {5}, {CALLBACKTYPE_ZephyraEnterStorageModeResultFalse}},
        {0x77, {}, {}},
        // Frames other families answer and this one does not.
        {0x1F, {1}, {}},
        {0x47, {'N', 'a', 'm', 'e'}, {}},
        {0x3F, {1}, {}},
    };
    // Whole lists are compared, so an additional post fails the row just as a lacking one does.
    // For 0x77 the value 0 is the success, the reverse of the other commands.
    for (const Row& row : rows)
        EXPECT_EQ(types(parse(longFrame(row.command, row.payload))), row.posts)
            << std::hex << int(row.command) << " " << ::testing::PrintToString(row.payload);

    // The table above checks only the kind of post; here the content counts too: the status value
    // and the logger it belongs to.
    auto posts = parse(longFrame(0x32, {1}));
    const auto deleted = posted<readOfflineDataInfo>(posts, CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess);
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_EQ(deleted[0], (readOfflineDataInfo{1, mac}));
    EXPECT_TRUE(parse(Bytes{}).empty());
    EXPECT_TRUE(parse({0xFB, 0xFC, 0x20, 0x00, 0x21, 0x01}).empty()); // shorter than its length
}

TEST_F(Model62Codec, DeviceIdentityStartsFromAnEmptyDetailBlock)
{
    Bytes payload{0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6};
    for (uint8_t i = 1; i <= 12; ++i)
        payload.push_back(i);
    // Battery and storage percent, two version numbers, then two values, each a type byte and
    // three bytes, lowest first. Type 1 divides by 1000, so E8 03 00 (1000) gives 1.0; type 2
    // leaves 5 as it is.
    payload.insert(payload.end(), {87, 100, 3, 4, 1, 0xE8, 0x03, 0x00, 2, 0x05, 0x00, 0x00});
    // An old version is put into the logger's own detail block. The expected block below has none,
    // so copying the old block into the result would fail the comparison.
    logger.detail.firmwareVersion = "0A0B0C0D";
    auto posts = parse(longFrame(0x10, payload));
    const auto params = posted<dataLoggerParameterInfo>(posts, CALLBACKTYPE_updateDataLoggerParameter);
    ASSERT_EQ(params.size(), 1u);
    DataLoggerDetail expected;
    expected.macAddress = "A1:B2:C3:D4:E5:F6";
    expected.uniqueID = "0102030405060708090A0B0C";
    expected.electricity = "87%";
    expected.storageRemaining = "100%";
    expected.hardwareVersion = "3.4";
    expected.deviceValue1 = 1.0;
    expected.deviceValue2 = 5.0;
    EXPECT_EQ(params[0].parameter, expected);

    payload.push_back(0); // length 36: not an identity frame
    EXPECT_TRUE(parse(longFrame(0x10, payload)).empty());
}

TEST_F(Model62Codec, FirmwareVersionsFillTheDetailBlockAndTheVersion)
{
    // Three entries; processor 2 twice: its first text stays.
    const Bytes payload{0x01, 0x02, 0x03, 0x04, 2, 0x0A, 0x0B, 0x0C, 0x0D, 1, 0xFF, 0xFF, 0xFF, 0xFF, 2};
    // An entry is four version bytes followed by the processor number. The third entry, FF FF FF
    // FF for processor 2, must not replace 01020304, and the overall version is the text of
    // processor 1, although its entry comes second.
    auto posts = parse(longFrame(0x11, payload));
    const auto params = posted<dataLoggerParameterInfo>(posts, CALLBACKTYPE_updateDataLoggerParameter);
    const auto versions = posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion);
    ASSERT_EQ(params.size(), 1u);
    ASSERT_EQ(versions.size(), 1u);
    const std::map<int32_t, std::string> map{{1, "0A0B0C0D"}, {2, "01020304"}};
    EXPECT_EQ(params[0].parameter.moduleVersions, map);
    EXPECT_EQ(params[0].parameter.firmwareVersion, "0A0B0C0D");
    EXPECT_EQ(versions[0].versionList, map);
    EXPECT_EQ(versions[0].version, "0A0B0C0D");

    // No whole entry: an empty version.
    posts = parse(longFrame(0x11, {0x01, 0x02}));
    // Two bytes are less than one five-byte entry, yet the version is still posted, so a receiver
    // must cope with an empty text.
    ASSERT_EQ(posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion).size(), 1u);
    EXPECT_EQ(posted<FirmwareVersion>(posts, CALLBACKTYPE_updateDataLoggerFWVersion)[0].version, "");
}

TEST_F(Model62Codec, FixedExperimentInformation)
{
    // Start 24-5-6 7:8:9, 1 h 2 min 5 s, interval 200 (type 2: unscaled).
    Bytes payload{24, 5, 6, 7, 8, 9, 1, 2, 5, 2, 200, 0, 0, 0};
    auto posts = parse(longFrame(0x30, payload));
    const auto infos = posted<offlineSetInfo>(posts, CALLBACKTYPE_updateTimingExpInfo);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].startTime, "24-5-6 7:8:9");
    // 1 * 3600 + 2 * 60 + 5 = 3725 seconds.
    EXPECT_EQ(infos[0].setValue1, 3725);
    EXPECT_DOUBLE_EQ(infos[0].interval, 200.0);
    EXPECT_EQ(infos[0].deviceMac, mac);

    // Thirteen bytes of 0xFF and a closing 0 make the full 14-byte payload, so this frame is
    // dropped for its content and not for its length.
    Bytes unset(13, 0xFF);
    unset.push_back(0);
    EXPECT_TRUE(parse(longFrame(0x30, unset)).empty());
    payload.pop_back(); // length 18
    EXPECT_TRUE(parse(longFrame(0x30, payload)).empty());
}

TEST_F(Model62Codec, ModuleDescriptionRenamesTheLogger)
{
    struct Row {
        std::string name;
        uint32_t moduleId;
        std::string posted;
    };
    const Row rows[] = {
        {"M1234-A", 5003, "M5003-A"},
        {"M1234-A", 0, "M0000-A"},
        {"M1234-A", 0x80000001, "M0000-A"},
        {"AB-CM9", 5003, "AB-CM5003-CM9"}, // the '-' before the 'M': the text between them twice
        {"M1234", 5003, "M1234"},
        {"X-1234", 5003, "X-1234"},
    };
    // A post is expected for each name, even one that has no 'M' or no '-' and so comes back
    // unchanged. Ids 0 and 0x80000001, which is negative as a signed number, both give 0000.
    for (const Row& row : rows) {
        DataLoggerInfo named = logger;
        named.deviceName = row.name;
        // The new name is built from the info passed with the frame, so each row works on its own
        // copy of the logger. For "AB-CM9" the parts are "AB-CM", "5003" and "-CM9".
        const auto names = posted<setNameInfo>(parse(description(row.moduleId, 1), named), CALLBACKTYPE_updateDataLoggerBLEName);
        ASSERT_EQ(names.size(), 1u) << row.name;
        EXPECT_EQ(names[0], (setNameInfo{row.posted, mac})) << row.name;
    }
}

TEST_F(Model62Codec, ModuleDescriptionRegistersTheModulesSensors)
{
    // The place in the list decides the channel: the first type goes to channel 1. With a channel
    // count the type is repeated, as 6014 on two channels gives 423 twice; an unknown pairing
    // gives an empty list.
    EXPECT_EQ(Codec::moduleSensorTypes(5002, 0), (std::vector<uint32_t>{312, 311}));
    EXPECT_EQ(Codec::moduleSensorTypes(5011, 1), (std::vector<uint32_t>{321}));
    EXPECT_EQ(Codec::moduleSensorTypes(6014, 2), (std::vector<uint32_t>{423, 423}));
    EXPECT_EQ(Codec::moduleSensorTypes(5015, 0), (std::vector<uint32_t>{327}));
    EXPECT_TRUE(Codec::moduleSensorTypes(5012, 1).empty());

    // Module 5002 without a channel count: its two sensors on channels 1, 2.
    parse(description(5002, 0));
    // 312 comes before 311 here: the order is the module's, not that of the ids.
    EXPECT_EQ(sensorOn(1).sensorID, 312u);
    EXPECT_EQ(sensorOn(2).sensorID, 311u);
    const RealSensorInfo first = sensorOn(1);
    ASSERT_EQ(first.sensorParamList.size(), 1u);
    EXPECT_EQ(first.sensorParamList[0].decimal, 1);
    EXPECT_DOUBLE_EQ(first.sensorParamList[0].maxValue, 100.0);
    EXPECT_DOUBLE_EQ(first.sensorParamList[0].minValue, -100.0);
    EXPECT_EQ(first.deviceID, 62u);

    // Module 6001 on three channels, in the long header form.
    parse(longModuleFrame(0, 2, [] { Bytes d = le32(6001); d.push_back(3); return d; }()));
    for (int channel = 1; channel <= 3; ++channel)
        EXPECT_EQ(sensorOn(channel).sensorID, 410u) << channel;

    // A range of one value becomes the widest one.
    parse(description(5003, 1));
    ASSERT_EQ(sensorOn(1).sensorParamList.size(), 1u);
    // Both limits of this sensor are 0 in the table. The replacement is the largest double divided
    // by the sensor's scale of 10.
    EXPECT_DOUBLE_EQ(sensorOn(1).sensorParamList[0].maxValue, std::numeric_limits<double>::max() / 10);

    // A module the table does not know takes the logger's sensors away.
    parse(description(7777, 1));
    // All channels used by the earlier modules are checked, so a sensor left over from one of them
    // would show.
    for (int channel = 1; channel <= 3; ++channel)
        EXPECT_EQ(sensorOn(channel).sensorID, 0u) << channel;
}

TEST_F(Model62Codec, RealTimeValuesAreNumberedPerChannelFromEachStart)
{
    // The description must come first: it registers the sensors from which the values below take
    // their sensor id.
    parse(description(6001, 2)); // channels 1 and 2: sensor 410, one decimal
    float two = 2.5f;
    Bytes floatBits(4);
    // Copies the raw bits of the float in the machine's own byte order, with no conversion to an
    // integer.
    std::memcpy(floatBits.data(), &two, 4);
    // Builds a kind 0 frame: channel, value type, then the value bytes. Type 0 is a 32-bit
    // integer, type 1 a float, and type 2 three single bytes that form one sample.
    const auto value = [](uint8_t channel, uint8_t type, Bytes bytes) {
        bytes.insert(bytes.begin(), {channel, type});
        return moduleFrame(0, bytes);
    };
    struct Row {
        Bytes frame;
        std::vector<Sample> expected;
    };
    // The rows depend on their order, since the expected index goes up with each accepted sample
    // of a channel. Channel 1 runs 0, 1, 2 and reaches 3 in the long form, while channel 2 starts
    // at 0. A sample of three values takes one index. The long frame carries sensor id 0, yet 410
    // is expected: the id comes from the registered channel.
    const Row rows[] = {
        {value(1, 0, {0xFB, 0xFF, 0xFF, 0xFF}), {{1, 410, {-5}, 0, false}}},
        {value(1, 1, floatBits), {{1, 410, {25}, 1, false}}}, // 2.5 times the scale 10
        {value(1, 2, {7, 8, 9}), {{1, 410, {7, 8, 9}, 2, false}}},
        {value(2, 2, {1, 2, 3}), {{2, 410, {1, 2, 3}, 0, false}}},
        {longModuleFrame(0, 0, {1, 2, 4, 5, 6}), {{1, 410, {4, 5, 6}, 3, false}}},
        {value(1, 3, {0, 0, 0, 0}), {}},    // no such value type
        {value(1, 0, {1, 0, 0}), {}},       // a 32-bit value cut short
        {value(0, 2, {1, 2, 3}), {}},       // channel 0
        {moduleFrame(1, {1, 2, 3, 4, 5}), {}}, // kind 1
    };
    for (const Row& row : rows)
        EXPECT_EQ(samples(parse(row.frame)), row.expected) << ::testing::PrintToString(row.frame);

    // Another logger counts on its own; a start for this one begins again at 0.
    addLogger(otherMac, 62);
    DataLoggerInfo second = logger;
    second.deviceMac = otherMac;
    // The second logger needs its own description, because sensors are registered per logger.
    parse(description(6001, 1), second);
    EXPECT_EQ(samples(parse(value(1, 2, {1, 2, 3}), second)), (std::vector<Sample>{{1, 410, {1, 2, 3}, 0, false}}));
    // Only the named logger is reset: its next sample has index 0, while the other logger goes on
    // with 1.
    Codec::getInstance()->collectionStarts(mac);
    EXPECT_EQ(samples(parse(value(1, 2, {9, 9, 9}))), (std::vector<Sample>{{1, 410, {9, 9, 9}, 0, false}}));
    EXPECT_EQ(samples(parse(value(1, 2, {1, 1, 1}), second)), (std::vector<Sample>{{1, 410, {1, 1, 1}, 1, false}}));
}

TEST_F(Model62Codec, StartCommandThroughTheManagerRestartsTheNumbers)
{
    parse(description(6001, 1));
    // Channel 1, type 2, three byte values. The two frames parsed next take the indexes 0 and 1.
    const auto value = moduleFrame(0, {1, 2, 5, 5, 5});
    parse(value);
    parse(value);
    // The start builds no frame for this family, yet restarts its numbers.
    EXPECT_TRUE(dataLoggerProtocolAnalysis::getInstance()->makeCmdData(mac, 0xA2, {1}, nullptr).empty());
    // Without the restart this third sample would have index 2.
    EXPECT_EQ(samples(parse(value)), (std::vector<Sample>{{1, 410, {5, 5, 5}, 0, false}}));
}

TEST_F(Model62Codec, CommandFrames)
{
    // Passed by address as an untyped parameter, so its type has to be the one that the command
    // code expects.
    Bytes bytes{0x01, 0x02};
    struct Row {
        int code;
        void* param;
        Bytes expected;
    };
    // 0xA5 yields two frames in one buffer: 0x74 without payload (length 5) and 0x73 with the
    // payload 1 (length 6). 0x10 takes no bytes from its parameter. An empty result means that
    // there is nothing to send, whether the code is unknown or lacks its parameter.
    const Row rows[] = {
        {0xA5, nullptr, {0xFB, 0xFC, 0x05, 0x00, 0x74, 0x61, 0xE6, 0xFD, 0xFE, 0xFB, 0xFC, 0x06, 0x00, 0x73, 0x01, 0xE4,
                         0x5C, 0xFD, 0xFE}},
        {0x10, &bytes, longFrame(0x71, {})},
        {0xA1, nullptr, longFrame(0x3E, {})},
        {0xAF, nullptr, longFrame(0x46, {})},
        {0xE0, &bytes, longFrame(0x65, bytes)},
        {0xE4, &bytes, longFrame(0x66, bytes)},
        {dataLoggerCommand::zephyraEnterStorageMode, nullptr, longFrame(0x77, {})},
        {0xAD, nullptr, {}},
        {0xA2, &bytes, {}},
        {0xA4, nullptr, {}},
        {0xCA, nullptr, {}},
        {dataLoggerCommand::controlSensor, nullptr, {}},
        {0x1234, nullptr, {}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Codec::getInstance()->makeCmdData(row.code, {}, row.param), row.expected) << std::hex << row.code;
}

TEST_F(Model62Codec, ControlPayloadsOfTheOutputModules)
{
    // The channel list is left empty, so the payload has to take its channel from the sensor.
    const auto payload = [](const sensorControlInfo& c, uint32_t sensorId, int channel = 2) {
        RealSensorInfo sensor;
        sensor.channel = channel;
        sensor.sensorID = sensorId;
        return Codec::sensorControlPayload(&c, sensor, {});
    };
    const auto le = [](std::initializer_list<int32_t> values) {
        Bytes out;
        // The cast to unsigned comes before the shift, so -1 becomes four bytes of FF.
        for (const int32_t v : values)
            for (int shift = 0; shift < 32; shift += 8)
                out.push_back(uint8_t(uint32_t(v) >> shift));
        return out;
    };
    // Common shape of a control payload: channel, mode, action, data and a closing 0x01.
    const auto framed = [](uint8_t mode, uint8_t action, Bytes data, uint8_t channel = 2) {
        Bytes out{channel, mode, action};
        out.insert(out.end(), data.begin(), data.end());
        out.push_back(0x01);
        return out;
    };

    sensorControlInfo buzzer;
    buzzer.kind = 2;
    buzzer.controlType = 5;
    buzzer.parameter = {300, 0, 0, 0, 0};
    buzzer.text = "sos";
    // The first parameter leads, then one 32-bit code per character. Letters count from 1 whatever
    // their case: 's' is 19 and 'o' is 15.
    EXPECT_EQ(payload(buzzer, 410), framed(1, 3, le({300, 19, 15, 19})));
    buzzer.text = "A0.@";
    // After the 26 letters, '0' is 27 and the digits run to 36; '.' follows with 37.
    EXPECT_EQ(payload(buzzer, 410), framed(1, 3, le({300, 1, 27, 37, 53})));
    buzzer.text = std::string(50, 'E');
    // Fifty characters are the most that is accepted: 3 + 4 + 200 + 1 = 208 bytes. One more gives
    // no payload at all, not a shortened text.
    EXPECT_EQ(payload(buzzer, 410).size(), 3u + 4 + 50 * 4 + 1);
    buzzer.text += 'E';
    EXPECT_TRUE(payload(buzzer, 410).empty());
    buzzer.controlType = 3;
    buzzer.parameter = {1, 2, 3, 4, 5};
    // This control type sends the third parameter and then the second. The text of 51 characters
    // is still set, so its limit must not apply here.
    EXPECT_EQ(payload(buzzer, 410), framed(1, 1, le({3, 2})));
    EXPECT_TRUE(payload(buzzer, 411).empty()); // not a buzzer

    sensorControlInfo display;
    display.kind = 6;
    display.controlType = 1;
    struct Shown {
        double number;
        Bytes codes;
    };
    // One code per place, aligned to the right, with 0x00 for a blank. The 1234 row shows the
    // plain digits; adding 0x80 sets the point after a digit, and 0x40 is the minus in the
    // leftmost place. A number with too many whole digits gives no payload.
    const Shown shown[] = {
        {12.5, {0x00, 0x06, 0x5B | 0x80, 0x6D}},
        {-1.5, {0x40, 0x00, 0x06 | 0x80, 0x6D}},
        {0.5, {0x00, 0x00, 0x3F | 0x80, 0x6D}},
        {1234, {0x06, 0x5B, 0x4F, 0x66}},
        {1.2346, {0x06 | 0x80, 0x5B, 0x4F, 0x6D}}, // "%.3f" rounds to 1.235
        {-12.34, {0x40, 0x06, 0x5B | 0x80, 0x4F}},  // three places left: the last fraction digit goes
        {0, {0x00, 0x00, 0x00, 0x3F}},
        {12345, {}},
    };
    for (const Shown& s : shown) {
        display.number = s.number;
        EXPECT_EQ(payload(display, 414), s.codes.empty() ? Bytes{} : framed(0, 1, s.codes)) << s.number;
    }

    sensorControlInfo clock;
    clock.kind = 7;
    clock.controlType = 1;
    // The last two digits on each side of the colon are shown, and the colon is the 0x80 on the
    // second place. In "123:4a56" the hours become 23, and the letter is skipped so that the
    // minutes become 56. Without a colon there is no payload.
    const std::pair<std::string, Bytes> clocks[] = {
        {"12:34", {0x06, 0x5B | 0x80, 0x4F, 0x66}},
        {"7:5", {0x00, 0x07 | 0x80, 0x00, 0x6D}},
        {"123:4a56", {0x5B, 0x4F | 0x80, 0x6D, 0x7D}},
        {"1234", {}},
    };
    for (const auto& [text, codes] : clocks) {
        clock.clockText = text;
        EXPECT_EQ(payload(clock, 415), codes.empty() ? Bytes{} : framed(0, 1, codes)) << text;
    }

    // Clamps, lists and the channel of the request.
    sensorControlInfo servo;
    servo.kind = 8;
    servo.controlType = 2;
    servo.parameter = {0, 200, -5, 7, 8};
    // The first parameter is not sent. 200 is cut to 180 and -5 is raised to 0, while 7 and 8
    // pass.
    EXPECT_EQ(payload(servo, 416), framed(1, 1, le({180, 0, 7, 8})));
    sensorControlInfo motor;
    motor.kind = 9;
    motor.controlType = 2;
    motor.parameter = {3, 150, 100, 1, 0};
    // The 150 counts as 100, so it falls under the same refusal as two speeds given as 100.
    EXPECT_TRUE(payload(motor, 417).empty()); // both speeds 100
    motor.parameter[2] = 20;
    EXPECT_EQ(payload(motor, 417), framed(1, 0, le({1, 100, 20, 1})));
    sensorControlInfo light;
    light.kind = 4;
    light.controlType = 5;
    light.colours = {{300, -1, 7}};
    light.lightValues = {1, 2};
    // Colour parts are held within 0 to 255 and take one byte each, so 300 becomes 255 and -1
    // becomes 0; the light values follow as 32-bit numbers.
    EXPECT_EQ(payload(light, 412), framed(1, 2, Bytes{255, 0, 7, 0, 1, 0, 0, 0, 2, 0, 0, 0}));
    light.colours.resize(11);
    EXPECT_TRUE(payload(light, 412).empty());
    sensorControlInfo generic;
    generic.kind = 1;
    generic.parameter = {4, 5, 0, 0, 0};
    generic.values = {-1};
    // The generic kind takes mode and action straight from its first two parameters and accepts a
    // sensor id that none of the output modules has.
    EXPECT_EQ(payload(generic, 999, 0), framed(4, 5, le({-1}), 0)); // channel 0 and no list: channel 0
    RealSensorInfo unaddressed;
    unaddressed.sensorID = 999;
    // The sensor has no channel set, so the channel comes from the list of the request.
    EXPECT_EQ(Codec::sensorControlPayload(&generic, unaddressed, {6}), framed(4, 5, le({-1}), 6));
    // The payload has one byte for the channel; 256 would wrap to 0 and address another channel,
    // so it is refused.
    EXPECT_TRUE(payload(generic, 999, 256).empty());
    EXPECT_TRUE(Codec::sensorControlPayload(nullptr, unaddressed, {6}).empty());

    // Through the command: frame 0x70, nothing for an empty payload.
    dataLoggerCommand::sensorControlRequest request{&servo, {}};
    request.sensor.channel = 2;
    request.sensor.sensorID = 416;
    EXPECT_EQ(Codec::getInstance()->makeCmdData(dataLoggerCommand::controlSensor, {}, &request),
              longFrame(0x70, framed(1, 1, le({180, 0, 7, 8}))));
    // The control is still the servo's, but 417 is the motor's sensor. The mismatch gives an empty
    // payload, and then no 0x70 frame may be built, not even one without data.
    request.sensor.sensorID = 417;
    EXPECT_TRUE(Codec::getInstance()->makeCmdData(dataLoggerCommand::controlSensor, {}, &request).empty());
}
