// Codec of models 60 and 66: command frames (golden bytes), the small answer
// frames, sample and single-collection frames, sensor descriptions, and cut
// or over-counted frames.

#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggervortaplexProProtocolanalysis.h"
#include "support/FamilyCodecFixture.h"

#include <cstring>

using namespace familytest;

namespace {

using Codec = dataLoggervortaplexProProtocolanalysis;
namespace cmd = dataLoggerCommand;

// Shortens access to the shared codec object, so state it keeps passes from one test to the next.
Codec* codec()
{
    return Codec::getInstance();
}

// Wraps a payload with the library's own builder. The tests can then break the payload while
// length and check value stay right, which shows that the refusal comes from the handler and not
// from the envelope.
Bytes longFrame(uint8_t command, const Bytes& payload)
{
    return dataLoggerCodec::buildLongFrame(command, payload);
}

// The frame as the frame handlers see it (from the length field on).
Bytes cut(const Bytes& frame)
{
    // A bad envelope is recorded with EXPECT, because ASSERT cannot be used in a function that
    // returns a value. The empty result lets the caller go on to its own check.
    const auto view = dataLoggerCodec::readLongFrame(frame);
    EXPECT_TRUE(view);
    return view ? Bytes(view->begin(), view->end()) : Bytes{};
}

// One sensor's data in a frame. The builders take the length byte from data.size(), so a block
// must stay below 256 bytes.
struct Block {
    int sensorId;
    Bytes data;
};

// Real-time sample frame 0x1D: four unused bytes, channels, blocks, LE32
// sequence number.
Bytes sampleFrame(const std::vector<int>& channels, const std::vector<Block>& blocks, uint32_t sequence)
{
    // The four leading bytes are non-zero fill, so a reader that took its channel count from one
    // of them would fail the tests. The real count follows at payload position 4.
    Bytes p{0xA0, 0xA1, 0xA2, 0xA3, uint8_t(channels.size())};
    for (const int channel : channels)
        p.push_back(uint8_t(channel));
    for (const Block& block : blocks) {
        // The sensor type takes two bytes here, low byte first, so types above 255 such as 274
        // fit. The data length takes one.
        p.insert(p.end(), {uint8_t(block.sensorId), uint8_t(block.sensorId >> 8), uint8_t(block.data.size())});
        p.insert(p.end(), block.data.begin(), block.data.end());
    }
    for (int shift = 0; shift < 32; shift += 8)
        p.push_back(uint8_t(sequence >> shift));
    return longFrame(0x1D, p);
}

// Single-collection frame 0x1E: channels, then blocks.
Bytes singleFrame(const std::vector<int>& channels, const std::vector<Block>& blocks)
{
    // Unlike a real-time frame, this one has no leading bytes and no sequence number; the count is
    // the first payload byte.
    Bytes p{uint8_t(channels.size())};
    for (const int channel : channels)
        p.push_back(uint8_t(channel));
    for (const Block& block : blocks) {
        p.insert(p.end(), {uint8_t(block.sensorId), uint8_t(block.sensorId >> 8), uint8_t(block.data.size())});
        p.insert(p.end(), block.data.begin(), block.data.end());
    }
    return longFrame(0x1E, p);
}

// The part of a raw reading that differs from row to row. The defaulted comparison lets whole
// vectors be compared at once.
struct Reading {
    int channel;
    int sensorId;
    std::vector<int32_t> values;
    int64_t index;
    bool flag;
    bool operator==(const Reading&) const = default;
};

// GoogleTest finds this printer through the namespace of Reading, so it has to stay in the same
// one. Without it a failed comparison would show raw bytes.
void PrintTo(const Reading& r, std::ostream* os)
{
    *os << "{ch " << r.channel << ", id " << r.sensorId << ", idx " << r.index << ", flag " << r.flag << ", [";
    for (const int32_t v : r.values)
        *os << v << ' ';
    *os << "]}";
}

// Returns no value for a frame the codec refuses, and an empty list for a frame it accepts without
// readings. Tests rely on that difference.
std::optional<std::vector<Reading>> readings(const Bytes& frame)
{
    const auto raws = Codec::realTimeReadings("dev", cut(frame));
    if (!raws)
        return std::nullopt;
    std::vector<Reading> out;
    for (const dataLoggerRawData& r : *raws) {
        // These three fields have the same value in every reading, so they are checked here and
        // left out of Reading.
        EXPECT_EQ(r.deviceMac, "dev");
        EXPECT_EQ(r.blockNumber, 0);
        EXPECT_EQ(r.reserved, -1);
        out.push_back({r.channel, r.sensorID, r.adValueList, r.index, r.bUpside});
    }
    return out;
}

Bytes le32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}

Bytes payloadOf(const Bytes& frame)
{
    // Five bytes come before the payload (FB FC, two length bytes, the command) and four after it
    // (two check bytes, FD FE). Nine bytes are therefore a frame with an empty payload, and
    // anything shorter yields an empty result.
    return frame.size() < 9 ? Bytes{} : Bytes(frame.begin() + 5, frame.end() - 4);
}

// Runs frames through the codec's public entry and collects the posts. The tests of single
// decoders call the static functions of the codec instead and need no registered sensor.
class Model60Codec : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 60; }

    std::vector<Post> parse(const Bytes& frame, DataLoggerInfo from = {})
    {
        // A default DataLoggerInfo has no address, which is taken to mean the fixture's own
        // logger.
        codec()->dataParsing(from.deviceMac.empty() ? logger : from, frame);
        return drain();
    }

    static Bytes entry(int decimal, std::initializer_list<double> values) { return calibrationEntry(decimal, values); }

    // The first argument holds the number of entries in its high nibble and the selected entry in
    // its low nibble, counted from 1.
    static Bytes sensorInfoFrame(uint8_t countAndSelected, uint8_t channel, uint16_t sensorId,
                                 const std::vector<Bytes>& entries)
    {
        return longFrame(0x20, sensorInfoPayload(countAndSelected, channel, sensorId, entries));
    }
};

} // namespace

// ---- commands ------------------------------------------------------------------

TEST_F(Model60Codec, CommandTable)
{
    Bytes bytes{0x07, 0x08};
    Bytes empty;
    // Code 31 stands for 0.0624 ms. It goes out as a zero byte and the interval in nanoseconds,
    // low byte first: 62400 is C0 F3 00. The request for 10 ms follows the same rule, 10000000
    // being 80 96 98.
    Bytes code31{31};
    Bytes code99{99};
    Bytes range{2, 3};
    Bytes rangeCut{2};
    // The value is larger than a byte on purpose: 0x105 is sent as 05, just its low byte.
    int32_t unit = 0x105;
    // The year is sent without its century, 2024 as 24, followed by month, day, hour, minute and
    // second. The text must hold a time of day; the date alone gives no frame.
    setSystemTimeInfo time{"2024-05-07 09:03:00", mac};
    setSystemTimeInfo dateOnly{"2024-05-07", mac};
    // No start time is set, and the frame then carries six bytes FF in its place. The duration
    // 3723 s is split into 1 h, 2 min, 3 s, and 1000 follows as E8 03 00 00. Then come the channel
    // count and the channels.
    offlineSetInfo fixedNow;
    fixedNow.setValue1 = 3723;
    fixedNow.setValue2 = 1000;
    fixedNow.channelList = {1, 3};
    offlineSetInfo badStart = fixedNow;
    // A start time that is not empty but cannot be read as a date stops the frame; it is not
    // treated like a missing one.
    badStart.startTime = "soon";
    frequencyRequest tenMs;
    tenMs.interval = 10;
    setNameInfo longName{"ABCDEFGHIJKLMNOP", mac};
    std::string address = "AA:BB:CC:DD:EE:FF";
    // The parameter is untyped, so a row must hand over the record its code expects. The pair is
    // the command byte and the payload of the frame that goes out.
    struct Row {
        int code;
        std::vector<int> channels;
        void* param;
        std::optional<std::pair<uint8_t, Bytes>> frame; // nullopt: nothing is sent
    };
    // Most request codes differ from the command byte of their frame. Channel numbers are cut to
    // their low byte, 0x104 to 4. Code 0xC7 sends the first request byte and drops the second. The
    // range switch for channel 3 with bytes 2 and 3 has to give 3, 3, 3, so the 2 does not go out
    // as it stands.
    const std::vector<Row> rows = {
        {0xA8, {}, &code31, {{0x21, {0x00, 0xC0, 0xF3, 0x00}}}}, // 0.0624 ms
        {0xA8, {}, &code99, std::nullopt},                      // not in the interval table
        {0xA8, {}, &empty, std::nullopt},
        {cmd::setFrequencyInterval, {}, &tenMs, {{0x21, {0x00, 0x80, 0x96, 0x98}}}},
        {0xAE, {}, &time, {{0x3F, {24, 5, 7, 9, 3, 0}}}},
        {0xAE, {}, &dateOnly, std::nullopt},
        {0xCA, {}, &fixedNow,
         {{0x2D, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0xE8, 0x03, 0x00, 0x00, 0x02, 0x01, 0x03}}}},
        {0xCA, {}, &badStart, std::nullopt},
        {0xCA, {}, nullptr, std::nullopt},
        {0x0B, {}, &unit, {{0x55, {0x05}}}},
        {0x0C, {1, 2}, &empty, {{0x56, {1, 2}}}},
        {0x10, {}, &bytes, {{0xAC, bytes}}},
        {0xA1, {}, &empty, {{0x3E, {}}}},
        {0xA2, {2, 0x104}, &empty, {{0x1D, {2, 4}}}},
        {0xA3, {255}, &empty, {{0x1E, {255}}}},
        {0xA4, {}, &empty, {{0x1F, {}}}},
        {0xA5, {}, &empty, {{0x20, {}}}},
        {0xAA, {}, &bytes, {{0x44, bytes}}},
        {0xAB, {}, &empty, {{0x45, {}}}},
        {0xAC, {}, &empty, {{0x11, {}}}},
        {0xAD, {}, &empty, {{0x10, {}}}},
        {0xAF, {}, &empty, {{0x46, {}}}},
        {0xC0, {}, &longName, {{0x43, Bytes(longName.name.begin(), longName.name.begin() + 12)}}},
        {0xC2, {}, &empty, {{0x7F, {}}}},
        {0xC3, {}, &bytes, {{0x80, bytes}}},
        {0xC4, {}, &empty, {{0x30, {}}}},
        {0xC5, {}, &empty, {{0x31, {}}}},
        {0xC6, {}, &empty, {{0x57, {}}}},
        {0xC7, {}, &bytes, {{0x58, {0x07}}}},
        {0xCB, {}, &bytes, {{0x5A, bytes}}},
        {0xCD, {}, &empty, {{0x47, {}}}},
        {0xCE, {}, &bytes, {{0x32, bytes}}},
        {0xCF, {}, &empty, {{0x33, {}}}},
        {0xE4, {}, &bytes, {{0x66, bytes}}},
        {0xE6, {}, &address, {{0x49, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}}}},
        {0xEC, {}, &empty, {{0x67, {}}}},
        {cmd::rangeSwitch, {3}, &range, {{0x48, {3, 3, 3}}}},
        {cmd::rangeSwitch, {3}, &rangeCut, std::nullopt},
        {cmd::rangeSwitch, {}, &range, std::nullopt},
        {cmd::thermalRadiationCalibration, {}, &bytes, {{0x52, bytes}}},
        {0xE0, {}, &bytes, std::nullopt},
        {0xED, {}, &bytes, std::nullopt},
        // Other codes up to 254 go out as they are, with the request's bytes.
        {0x27, {}, &bytes, {{0x27, bytes}}},
        {0xFE, {}, &empty, {{0xFE, {}}}},
        // ... but not a code whose request passes a record, nor a code above 254.
        {cmd::setDeviceLanguage, {}, &bytes, std::nullopt},
        {0x1234, {}, &bytes, std::nullopt},
    };
    for (const Row& row : rows) {
        const Bytes built = codec()->makeCmdData(row.code, row.channels, row.param);
        // Nothing sent means an empty result. A command without payload is something else: its
        // frame still has nine bytes.
        const Bytes expected = row.frame ? longFrame(row.frame->first, row.frame->second) : Bytes{};
        EXPECT_EQ(built, expected) << "code 0x" << std::hex << row.code;
    }
}

TEST_F(Model60Codec, FrameEnvelopeAndItsCheckValue)
{
    const Bytes frame = codec()->makeCmdData(0xA5, {}, nullptr);
    // The check value covers the length field and the command, not the leading FB FC. The length 5
    // of a frame without payload counts two length bytes, the command and two check bytes, so L is
    // the payload size plus 5 throughout these tests.
    const uint16_t crc = dataLoggerCodec::crc16Modbus(Bytes{0x05, 0x00, 0x20});
    EXPECT_EQ(frame, (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x20, uint8_t(crc), uint8_t(crc >> 8), 0xFD, 0xFE}));
    // Here the check bytes are written out. An error in crc16Modbus itself would pass the
    // comparison above, where both sides use that function, but not this one.
    EXPECT_EQ(codec()->makeCmdData(0xA4, {}, nullptr), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x1F, 0x20, 0x09, 0xFD, 0xFE}));
}

TEST_F(Model60Codec, ChannelSwitchNamesTheSensorsChannel)
{
    addSensor(mac, 5, 4);
    // The request names the sensor by its virtual channel, which is assigned on registration and
    // has to be looked up. The frame carries the real channel 5 instead.
    const int32_t virtualChannel =
        int32_t(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, 5).virtualChannel);
    drain();
    sensorChannelInfo withValue{virtualChannel, "2"};
    sensorChannelInfo withoutValue{virtualChannel, ""};
    // The value is text and is sent as a number, "2" as 2. An empty text gives a frame with the
    // channel alone, while a missing record gives no frame.
    EXPECT_EQ(payloadOf(codec()->makeCmdData(0x0A, {}, &withValue)), (Bytes{5, 2}));
    EXPECT_EQ(payloadOf(codec()->makeCmdData(0x0A, {}, &withoutValue)), (Bytes{5}));
    EXPECT_TRUE(codec()->makeCmdData(0x0A, {}, nullptr).empty());
}

// ---- small answer frames ----------------------------------------------------------

TEST_F(Model60Codec, StatusFrames)
{
    // The posts are the full list a frame causes, so an extra post fails the row too.
    struct Row {
        uint8_t command;
        Bytes payload;
        std::vector<CALLBACKTYPE> posts;
    };
    // The answers treat a zero differently: 0x1F and 0x33 stay silent, but 0x2D reports a failure
    // for 0 and also for 2. A second payload byte silences 0x2D and 0x32. The last two rows mark
    // the limit for 0x31, which posts nothing at 8 payload bytes and posts at 9.
    const Row rows[] = {
        {0x1F, {1}, {CALLBACKTYPE_updateDataLoggerStopCollectionSuccess}},
        {0x1F, {0}, {}},
        {0x21, {1}, {CALLBACKTYPE_updateDataLoggerSetFrequencySuccess}},
        {0x2D, {1}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess}},
        {0x2D, {0}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail}},
        {0x2D, {2}, {CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail}},
        {0x2D, {1, 0}, {}}, // L = 7
        {0x32, {1}, {CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess}},
        {0x32, {1, 0}, {}},
        {0x33, {1}, {CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess}},
        {0x33, {0}, {}},
        {0x22, {1}, {}},
        {0x40, {1}, {}},
        {0x99, {1}, {}},
        {0x31, {0, 1, 2, 3, 4, 5, 6, 7}, {}}, // L = 13: too short
        {0x31, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {CALLBACKTYPE_updateTimingExpInfo}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(types(parse(longFrame(row.command, row.payload))), row.posts)
            << "command 0x" << std::hex << int(row.command) << " bytes " << row.payload.size();
}

TEST_F(Model60Codec, ExperimentSettings)
{
    // Fixed experiment: start, duration 1 h 2 min 3 s, interval field 500.
    Bytes fixed{24, 5, 7, 9, 3, 0, 1, 2, 3};
    // The interval field is four bytes, low byte first, and comes back unscaled in setValue2.
    const Bytes interval = le32(500);
    fixed.insert(fixed.end(), interval.begin(), interval.end());
    // Two more bytes bring the payload to 15. One byte less is refused below, although date,
    // duration and interval are complete by then.
    fixed.insert(fixed.end(), {0, 0});
    auto settings = posted<offlineSetInfo>(parse(longFrame(0x30, fixed)), CALLBACKTYPE_updateTimingExpInfo);
    ASSERT_EQ(settings.size(), 1u);
    // The start time is put together without leading zeros and without a century, so it is not the
    // text form the time command takes.
    EXPECT_EQ(settings[0].startTime, "24-5-7 9:3:0");
    EXPECT_EQ(settings[0].setValue1, 3723);
    EXPECT_EQ(settings[0].setValue2, 500);
    EXPECT_EQ(settings[0].deviceMac, mac);
    // Thirteen bytes 0xFF: no experiment is set.
    Bytes unset(13, 0xFF);
    // The thirteen bytes cover date, duration and interval. The two zeros behind them keep the
    // length valid, so the frame is dropped for its content and not for its size.
    unset.insert(unset.end(), {0, 0});
    EXPECT_TRUE(parse(longFrame(0x30, unset)).empty());
    EXPECT_TRUE(parse(longFrame(0x30, Bytes(fixed.begin(), fixed.begin() + 14))).empty());

    // Default experiment: duration and the one-byte interval field.
    settings = posted<offlineSetInfo>(parse(longFrame(0x31, {0, 1, 30, 7, 0, 0, 0, 0, 0})), CALLBACKTYPE_updateTimingExpInfo);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].startTime, "");
    // Hours, minutes and seconds are 0, 1 and 30, which makes 90 s. The next byte, 7, is the
    // interval field.
    EXPECT_EQ(settings[0].setValue1, 90);
    EXPECT_EQ(settings[0].setValue2, 7);
}

TEST_F(Model60Codec, IdentityFrames)
{
    // Device information: address, identity, battery, storage, version, two scaled values.
    Bytes info{0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
    // The identity bytes run from A0 to AB, so a shifted or swapped byte shows in the expected hex
    // text.
    for (int i = 0; i < 12; ++i)
        info.push_back(uint8_t(0xA0 + i));
    info.insert(info.end(), {80, 55, 2, 7, 1, 0x10, 0x27, 0x00, 0, 0x05, 0x00, 0x00});
    // Six address, twelve identity and twelve further bytes make 30, and with the five bytes L
    // also counts this is 35, the one length accepted.
    ASSERT_EQ(info.size() + 5, 35u);
    // The frame is parsed twice because the codec object lives on between frames. The second pass
    // must give the same texts, not texts appended to those of the first.
    for (int twice = 0; twice < 2; ++twice) {
        const auto details = posted<dataLoggerParameterInfo>(parse(longFrame(0x10, info)), CALLBACKTYPE_updateDataLoggerParameter);
        ASSERT_EQ(details.size(), 1u);
        EXPECT_EQ(details[0].parameter.macAddress, "01:02:03:04:05:06");
        EXPECT_EQ(details[0].parameter.uniqueID, "A0A1A2A3A4A5A6A7A8A9AAAB");
        EXPECT_EQ(details[0].parameter.hardwareVersion, "2.7");
        EXPECT_EQ(details[0].parameter.electricity, "80%");
        EXPECT_EQ(details[0].parameter.storageRemaining, "55%");
    }
    info.push_back(0);
    EXPECT_TRUE(parse(longFrame(0x10, info)).empty()) << "L must be 35";

    const auto names = posted<setNameInfo>(parse(longFrame(0x47, {'A', 'B', '1', '2'})), CALLBACKTYPE_updateDataLoggerBLEName);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].name, "AB12");
    EXPECT_EQ(names[0].deviceMac, mac);

    // Four bytes become eight hex digits in capitals, with a leading zero where needed: 00 stays
    // "00". Three bytes post nothing.
    const auto serials = posted<SerialNumberInfo>(parse(longFrame(0x78, {0x12, 0xAB, 0x00, 0x9F})),
                                                  CALLBACKTYPE_updateDataLoggerSerialNumber);
    ASSERT_EQ(serials.size(), 1u);
    EXPECT_EQ(serials[0].serialNumber, "12AB009F");
    EXPECT_TRUE(parse(longFrame(0x78, {0x12, 0xAB, 0x00})).empty());

    const auto list = posted<completeOffLineExpInfo>(parse(longFrame(0x7F, {'E', '1', ';'})), CALLBACKTYPE_updateCompleteOffLineExp);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].description.describe, "E1;");
    // An empty list is an answer too and is posted with an empty text, unlike an empty power
    // switch frame, which posts nothing.
    const auto none = posted<completeOffLineExpInfo>(parse(longFrame(0x7F, {})), CALLBACKTYPE_updateCompleteOffLineExp);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0].description.describe, "");

    // The state comes first in the frame and the channel second.
    const auto power = posted<titrationChannelPowerSwitchStatus>(parse(longFrame(0x5A, {2, 3})),
                                                                 CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus);
    ASSERT_EQ(power.size(), 1u);
    EXPECT_EQ(power[0].channel, 3);
    EXPECT_EQ(power[0].state, 2);
    EXPECT_TRUE(parse(longFrame(0x5A, {})).empty());
}

TEST_F(Model60Codec, HardwareTestPostsTheFrameAfterItsHead)
{
    // Three payload bytes make a frame of twelve. Six of them are posted: 11 22 33, the two check
    // bytes and FD. A receiver has to expect the three bytes after the payload.
    const Bytes frame = longFrame(0xAC, {0x11, 0x22, 0x33});
    const auto results = posted<hardwareTestInfo>(parse(frame), CALLBACKTYPE_updateDataLoggerHardwareTestResult);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].data, Bytes(frame.begin() + 5, frame.end() - 1)); // payload, CRC and 0xFD
    // A frame of four bytes holds nothing to post.
    EXPECT_TRUE(parse({0xFB, 0xFC, 0x05, 0xAC}).empty());
}

TEST_F(Model60Codec, ThermalRadiationCalibrationResult)
{
    // The result carries the description of the sensor on the channel, so the sensor must be
    // registered before the answer arrives.
    addSensor(mac, 2, 0x85);
    drain();
    // Builds the answer: channel, flag, then the bits of a 32-bit float, low byte first. memcpy
    // copies the bits without breaking the aliasing rules, as a pointer cast would.
    const auto answer = [](uint8_t channel, uint8_t flag, float value) {
        uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        Bytes p{channel, flag};
        const Bytes coded = le32(bits);
        p.insert(p.end(), coded.begin(), coded.end());
        return longFrame(0x52, p);
    };
    const auto results = posted<CalibrationThermalRadiationSensorResult>(
        parse(answer(2, 1, 36.75f)), CALLBACKTYPE_calibrationThermalRadiationSensorResult);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].sensorInfo.sensorID, 0x85u);
    EXPECT_EQ(results[0].sensorInfo.channel, 2);
    EXPECT_EQ(results[0].resultValue1, 1);
    // The fraction is cut off, not rounded: 36.75 gives 36.
    EXPECT_EQ(results[0].resultValue2, 36);
    // No sensor on the channel, a value that is no number, a cut frame: nothing.
    EXPECT_TRUE(parse(answer(4, 1, 1.0f)).empty());
    // Converting a NaN to an integer is undefined in C++, so such a value has to be refused before
    // the conversion.
    EXPECT_TRUE(parse(answer(2, 0, std::numeric_limits<float>::quiet_NaN())).empty());
    EXPECT_TRUE(parse(longFrame(0x52, {2, 1, 0, 0})).empty());
}

// ---- sample frames ----------------------------------------------------------------

TEST_F(Model60Codec, RealTimeEntryLayouts)
{
    struct Row {
        const char* what;
        Block block;
        uint32_t sequence;
        std::vector<Reading> expected;
    };
    // For fixed-size entries the first index is (sequence - 1) * block bytes / entry size. The
    // first row gives (3 - 1) * 4 / 2 = 4, the 24-bit row (2 - 1) * 9 / 3 = 3. In type 174 the top
    // bit marks a valid entry and the next one a negative value. The third entry, 0x40, is not
    // valid and gives no reading, but it still uses up index 2, so the next one has index 3. In
    // type 97 the 3 of 0x31 does not change the channel.
    const Row rows[] = {
        {"16-bit words, indices count the block bytes", {20, {0x01, 0x00, 0x02, 0x00}}, 3,
         {{1, 20, {1}, 4, false}, {1, 20, {2}, 5, false}}},
        {"gate state: the index is the entry's time", {96, {0x10, 0, 0, 0, 1, 0x20, 0, 0, 0, 0}}, 1,
         {{1, 96, {1}, 0x10, true}, {1, 96, {0}, 0x20, false}}},
        {"gate edges keep the block's channel", {97, {0x31, 0x05, 0, 0, 0, 0x30, 0x06, 0, 0, 0}}, 1,
         {{1, 97, {5}, 5, true}, {1, 97, {6}, 6, false}}},
        {"word pairs", {28, {0x01, 0x00, 0xFF, 0xFF}}, 2, {{1, 28, {1, 0xFFFF}, 1, false}}},
        {"32-bit", {202, {0xFF, 0xFF, 0xFF, 0xFF}}, 1, {{1, 202, {-1}, 0, false}}},
        {"valid bit and sign bit", {174, {1, 0, 0, 0xC0, 1, 0, 0, 0x80, 1, 0, 0, 0x40, 0, 0, 0, 0x81}}, 1,
         {{1, 174, {-1}, 0, false}, {1, 174, {1}, 1, false}, {1, 174, {1 << 24}, 3, false}}},
        {"24-bit entries", {185, {1, 0, 0, 2, 0, 0, 0xFF, 0xFF, 0xFF}}, 2,
         {{1, 185, {1}, 3, false}, {1, 185, {2}, 4, false}, {1, 185, {0xFFFFFF}, 5, false}}},
        {"32-bit and a word", {186, {1, 0, 0, 0, 2, 0}}, 1, {{1, 186, {1, 2}, 0, false}}},
    };
    for (const Row& row : rows) {
        const auto decoded = readings(sampleFrame({1}, {row.block}, row.sequence));
        // ASSERT is needed here, because the next line reads the optional.
        ASSERT_TRUE(decoded) << row.what;
        EXPECT_EQ(*decoded, row.expected) << row.what;
    }
}

TEST_F(Model60Codec, RealTimeBlocksInChannelOrder)
{
    // A 16-bit block for channel 1 and a 32-bit block for channel 2, sequence 3.
    const auto decoded = readings(sampleFrame({1, 2}, {{20, {1, 0, 2, 0}}, {104, {3, 0, 0, 0, 4, 0, 0, 0}}}, 3));
    ASSERT_TRUE(decoded);
    // Both channels start at index 4 because each formula takes the size of its own block: 2 * 4 /
    // 2 for the words and 2 * 8 / 4 for the 32-bit values.
    EXPECT_EQ(*decoded, (std::vector<Reading>{{1, 20, {1}, 4, false},
                                              {1, 20, {2}, 5, false},
                                              {2, 104, {3}, 4, false},
                                              {2, 104, {4}, 5, false}}));
    // A photogate block ends the frame: the block after it is not read.
    for (const int gate : {97, 150, 274}) {
        // The time 9 serves as value and as index, and the 1 in the head byte sets the flag. The
        // channel 1 comes from the channel list. Type 274 needs both type bytes, which shows that
        // the high byte is read as well.
        const auto gated = readings(sampleFrame({1, 2}, {{gate, {0x01, 9, 0, 0, 0}}, {20, {1, 0}}}, 1));
        ASSERT_TRUE(gated) << gate;
        EXPECT_EQ(*gated, (std::vector<Reading>{{1, gate, {9}, 9, true}})) << gate;
    }
}

TEST_F(Model60Codec, CutAndOverCountedSampleFramesAreDropped)
{
    // The unbroken frame is checked first. If it were refused too, the refusals below would prove
    // nothing.
    const Bytes good = sampleFrame({1, 2}, {{20, {1, 0, 2, 0}}, {104, {3, 0, 0, 0}}}, 1);
    ASSERT_TRUE(readings(good));
    // More channels than blocks, a block longer than the frame, no sequence number.
    Bytes overCounted = good;
    // Position 9 is the channel count: five envelope bytes and the four unused ones come before
    // it. The frame is then rebuilt from its payload so that its check value is right again.
    overCounted[9] = 3;
    EXPECT_FALSE(Codec::realTimeReadings("dev", cut(dataLoggerCodec::buildLongFrame(0x1D, payloadOf(overCounted)))));
    Bytes longBlock = payloadOf(good);
    // The sum spells out the way to the first block's length byte: four unused bytes, the count,
    // two channels and two type bytes. A length of 200 reaches far past the end.
    longBlock[4 + 1 + 2 + 2] = 200;
    EXPECT_FALSE(Codec::realTimeReadings("dev", cut(longFrame(0x1D, longBlock))));
    // The count promises a channel, but the payload ends right there.
    EXPECT_FALSE(Codec::realTimeReadings("dev", cut(longFrame(0x1D, {0, 0, 0, 0, 1}))));
    // Through the codec such frames post nothing; a frame without channels
    // still makes its (empty) call.
    addSensor(mac, 1, 4);
    drain();
    EXPECT_TRUE(samples(parse(longFrame(0x1D, longBlock))).empty());
    EXPECT_TRUE(samples(parse(sampleFrame({}, {}, 1))).empty());
}

TEST_F(Model60Codec, SingleCollectionBlocks)
{
    // Four blocks, two of which give nothing. The top byte 00 of the 174 entry has no valid bit,
    // and three bytes are no whole number of words for type 20, so that block is passed over with
    // the first word it holds. Neither of them stops the blocks behind it.
    const auto decoded = Codec::singleReadings(
        "dev", cut(singleFrame({1, 2, 3, 4}, {{174, {1, 0, 0, 0x00}}, {20, {7, 0}}, {113, {1, 0, 0, 9}}, {20, {1, 2, 3}}})));
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u); // the invalid 174 and the 3-byte type-20 block give nothing
    EXPECT_EQ((*decoded)[0].channel, 2);
    EXPECT_EQ((*decoded)[0].adValueList, (std::vector<int32_t>{7}));
    EXPECT_EQ((*decoded)[1].channel, 3);
    EXPECT_EQ((*decoded)[1].adValueList, (std::vector<int32_t>{1, 9}));
    // C0 sets the valid bit and the sign bit, so the amount 2 becomes -2.
    const auto negative = Codec::singleReadings("dev", cut(singleFrame({1}, {{175, {2, 0, 0, 0xC0}}})));
    ASSERT_TRUE(negative);
    ASSERT_EQ(negative->size(), 1u);
    EXPECT_EQ(negative->front().adValueList, (std::vector<int32_t>{-2}));
    // Over-counted: the frame is dropped.
    Bytes over = payloadOf(singleFrame({1}, {{20, {7, 0}}}));
    // The payload starts with the count here, so position 0 now claims two channels for one block.
    // Unlike an unusable block, a missing one costs the whole frame.
    over[0] = 2;
    EXPECT_FALSE(Codec::singleReadings("dev", cut(longFrame(0x1E, over))));
}

// ---- sensor descriptions ----------------------------------------------------------

TEST_F(Model60Codec, SensorDescriptionEntries)
{
    // The values stand in the order offset, low AD, high AD, low value, high value, minimum,
    // maximum. The 0x21 used twice below is two separate things: as first argument two entries
    // with the first selected, as fourth the sensor type.
    const std::vector<Bytes> two{entry(1, {5, 0, 4000, -100, 900, -500, 500}), entry(2, {0, 100, 300, 1000, 5000, 0, 0})};
    // Two entries, entry 0 selected; sensor 0x21 takes its second as a millivolt line.
    auto sensor = Codec::sensorFromFrame(logger, cut(sensorInfoFrame(0x21, 9, 0x21, two)));
    ASSERT_TRUE(sensor);
    EXPECT_EQ(sensor->channel, 9);
    EXPECT_EQ(sensor->sensorID, 0x21u);
    EXPECT_EQ(sensor->sensorType, 4); // channel 8 or more
    EXPECT_EQ(sensor->deviceMac, mac);
    EXPECT_EQ(sensor->deviceID, 60u);
    EXPECT_EQ(sensor->paramIndex, 0);
    ASSERT_EQ(sensor->sensorParamList.size(), 2u);
    const sensorParam& first = sensor->sensorParamList[0];
    EXPECT_EQ(first.decimal, 1);
    EXPECT_EQ(first.offset, 5);
    EXPECT_EQ(first.highAD, 4000);
    EXPECT_EQ(first.lowValue, -100);
    EXPECT_EQ(first.minValue, -500);
    EXPECT_FALSE(first.ismVParam);
    const sensorParam& line = sensor->sensorParamList[1];
    EXPECT_TRUE(line.ismVParam);
    // k is the slope between the two calibration points of the entry.
    EXPECT_DOUBLE_EQ(line.k, 20.0); // (5000 - 1000) / (300 - 100)
    EXPECT_EQ(line.multiple, 100);
    // b is the low value, which belongs to AD 100. The intercept of that line at AD 0 would be
    // 1000 - 20 * 100 = -1000, so k and b must not be used as if it were.
    EXPECT_EQ(line.b, 1000);

    // A sensor outside the millivolt list keeps plain entries; 0x25 selects
    // entry 4, which is not there, so entry 0 is selected.
    sensor = Codec::sensorFromFrame(logger, cut(sensorInfoFrame(0x25, 2, 20, two)));
    ASSERT_TRUE(sensor);
    EXPECT_EQ(sensor->sensorType, 0);
    EXPECT_EQ(sensor->paramIndex, 0);
    EXPECT_FALSE(sensor->sensorParamList[1].ismVParam);
    // The second entry holds the same points as before, but without the millivolt treatment no
    // slope is worked out and k stays 0.
    EXPECT_EQ(sensor->sensorParamList[1].k, 0.0);
    // The low nibble 2 names the second entry, which exists, so the index becomes 1 and does not
    // fall back to 0.
    const auto selected = Codec::sensorFromFrame(logger, cut(sensorInfoFrame(0x22, 2, 20, two)));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->paramIndex, 1);

    // L of 35 or less, or fewer entry bytes than the count says: no sensor.
    EXPECT_FALSE(Codec::sensorFromFrame(logger, cut(sensorInfoFrame(0x10, 2, 20, {Bytes(26, 0)}))));
    // The high nibble asks for three entries and two are sent. The two complete ones are not used.
    EXPECT_FALSE(Codec::sensorFromFrame(logger, cut(sensorInfoFrame(0x31, 2, 20, two))));
}

TEST_F(Model60Codec, SensorDescriptionRegistersTheSensor)
{
    // The posts are ignored here. What counts is the side effect of the full path through the
    // codec: the sensor must afterwards be found in the shared sensor list under its logger and
    // channel.
    parse(sensorInfoFrame(0x11, 3, 4, {entry(0, {0, 0, 1000, 0, 1000, -100, 100})}));
    EXPECT_EQ(dataLoggerSensorInfoManage::getInstance()->findChannelSensorID(mac, 3), 4u);
}
