// Command frames of models 59, 61 and 64: the shared command table, the
// interval codes and the payload builders, golden bytes.

#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"
#include "dataLoggerOpticalTableProtocolanalysis.h"
#include "dataLoggerZephyraProtocolanalysis.h"
#include "orvDebug.h"
#include "support/FamilyCodecFixture.h"

using namespace familytest;

namespace {

using Family = dataLoggerNEWBLEProtocolanalysis;
namespace cmd = dataLoggerCommand;

// The request record travels as void*, so the compiler cannot check that its type fits the code. A
// caller must pass the record the code expects, for example sensorChannelInfo for 0x0A or
// offlineSetInfo for 0xCA. The channel list is a by-value copy, so a caller's table stays
// unchanged whatever makeCmdData does with it.
Bytes build(int64_t model, int code, std::vector<int> channels, void* param)
{
    switch (model) {
    case 59:
        return dataLoggerNEWBLEProtocolanalysis::getInstance()->makeCmdData(code, channels, param);
    case 61:
        return dataLoggerOpticalTableProtocolanalysis::getInstance()->makeCmdData(code, channels, param);
    // Model numbers other than 59 and 61 all land here, so a mistyped model is built as model 64
    // without any notice.
    default:
        return dataLoggerZephyraProtocolanalysis::getInstance()->makeCmdData(code, channels, param);
    }
}

// The frame a model sends: model 59 complements its CRC.
Bytes frameOf(int64_t model, uint8_t command, const Bytes& payload)
{
    // Complemented means that both CRC bytes are inverted: command 0x1F without payload ends in
    // 0x20 0x09 for models 61 and 64 and in 0xDF 0xF6 for model 59.
    return dataLoggerCodec::buildLongFrame(
        command, payload, model == 59 ? dataLoggerCodec::LongFrameCrc::complemented : dataLoggerCodec::LongFrameCrc::modbus);
}

Bytes payloadOf(const Bytes& frame)
{
    // Five bytes stand before the payload (0xFB 0xFC, the 16-bit length, the command) and four
    // after it (CRC, 0xFD 0xFE). A refused request comes back as an empty frame; the size test
    // turns that into an empty payload, where the iterator arithmetic would leave the buffer.
    return frame.size() < 9 ? Bytes{} : Bytes(frame.begin() + 5, frame.end() - 4);
}

class NewBleFamilyCommands : public FamilyCodecTest
{
protected:
    int64_t deviceType() const override { return 59; }

    // A sensor reported by a sensor-information frame 0x20 of the logger:
    // channel, sensor id, the selected entry and its 29-byte entries.
    static void reportSensor(const DataLoggerInfo& logger, uint8_t channel, uint16_t sensorId, uint8_t selected,
                             const std::vector<Bytes>& entries)
    {
        // The high nibble is the number of entries, the low one the selected entry counted from 1:
        // two entries with the second selected give 0x22.
        const Bytes payload = sensorInfoPayload(uint8_t(entries.size() << 4 | selected), channel, sensorId, entries);
        // The report goes in through the receive path of model 59, but the sensor ends up in the
        // shared dataLoggerSensorInfoManage. That is why a test can then build a frame of model 64
        // for the same sensor.
        dataLoggerNEWBLEProtocolanalysis::getInstance()->dataParsing(logger, dataLoggerCodec::buildLongFrame(0x20, payload));
        drain();
    }

    // The values are integers scaled by the number of decimals: with decimal 2, 10000 is 100.00.
    // The decimal byte and seven 4-byte values make the 29 bytes.
    static Bytes entry(int decimal, std::initializer_list<double> values) { return calibrationEntry(decimal, values); }

    static int32_t virtualChannelOf(int channel)
    {
        // The manager assigns the virtual channel, so a test asks for it after reportSensor and
        // puts the answer into its request records instead of assuming a number.
        return int32_t(dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, channel).virtualChannel);
    }
};

} // namespace

TEST_F(NewBleFamilyCommands, SharedTableInEachCrcForm)
{
    // The length field is the payload size plus 5: 5 without payload, 7 for two channels. These
    // frames are written out byte by byte because the rows below get their expected frames from
    // buildLongFrame, the function that would hide a framing error common to both sides.
    EXPECT_EQ(build(59, 0xA4, {}, nullptr), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x1F, 0xDF, 0xF6, 0xFD, 0xFE}));
    EXPECT_EQ(build(61, 0xA4, {}, nullptr), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x1F, 0x20, 0x09, 0xFD, 0xFE}));
    EXPECT_EQ(build(64, 0xA4, {}, nullptr), (Bytes{0xFB, 0xFC, 0x05, 0x00, 0x1F, 0x20, 0x09, 0xFD, 0xFE}));
    EXPECT_EQ(build(64, 0xA2, {1, 3}, nullptr), (Bytes{0xFB, 0xFC, 0x07, 0x00, 0x1D, 0x01, 0x03, 0x40, 0x57, 0xFD, 0xFE}));

    // The rows hold bare pointers to these locals, so they have to stay in scope until the loop
    // over the rows has ended.
    Bytes bytes{0x07, 0x08};
    Bytes empty;
    sensorChannelInfo switchTo3{1, "3"};
    sensorChannelInfo noValue{1, ""};
    int32_t unit = 0x105;
    std::string address = "AA:BB:CC:DD:EE:FF";
    std::string shortAddress = "AA::BB";
    Bytes range{2, 3};
    Bytes rangeCut{2};
    struct Row {
        int code;
        std::vector<int> channels;
        void* param;
        std::optional<std::pair<uint8_t, Bytes>> frame; // nullopt: nothing is sent
    };
    // A frame without payload is not the same as no frame: 0x0A with an empty value still sends
    // 0x54, while 0xC7 needs one byte and sends nothing for an empty buffer. Numbers keep their
    // low byte, so unit 0x105 goes out as 0x05 and channel 0x104 as 4. An address skips empty
    // parts and is filled up with zeros, so "AA::BB" gives AA BB 0 0 0 0.
    const std::vector<Row> rows = {
        {0x0A, {}, &switchTo3, {{0x54, {3}}}},
        {0x0A, {}, &noValue, {{0x54, {}}}},
        {0x0B, {}, &unit, {{0x55, {0x05}}}},
        {0x0C, {}, &bytes, {{0x56, bytes}}},
        {0x5E, {}, &bytes, {{0x5E, bytes}}},
        {0xA1, {}, &empty, {{0x3E, {}}}},
        {0xA2, {2, 0x104}, &empty, {{0x1D, {2, 4}}}},
        {0xA3, {255}, &empty, {{0x1E, {255}}}},
        {0xA5, {}, &empty, {{0x20, {}}}},
        {0xAA, {}, &bytes, {{0x44, bytes}}},
        {0xAC, {}, &empty, {{0x11, {}}}},
        {0xAD, {}, &empty, {{0x10, {}}}},
        {0xAF, {}, &empty, {{0x46, {}}}},
        {0xC2, {}, &empty, {{0x2E, {}}}},
        {0xC3, {}, &bytes, {{0x2F, bytes}}},
        {0xC4, {}, &empty, {{0x30, {}}}},
        {0xC5, {}, &empty, {{0x31, {}}}},
        {0xC6, {}, &empty, {{0x57, {}}}},
        {0xC7, {}, &bytes, {{0x58, {0x07}}}},
        {0xC7, {}, &empty, std::nullopt},
        {0xCB, {}, &bytes, {{0x5A, bytes}}},
        {0xCD, {}, &empty, {{0x47, {}}}},
        {0xCE, {}, &bytes, {{0x32, bytes}}},
        {0xCF, {}, &empty, {{0x33, {}}}},
        {0xE0, {}, &bytes, {{0x65, bytes}}},
        {0xE4, {}, &bytes, {{0x66, bytes}}},
        {0xE6, {}, &address, {{0x49, {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}}}},
        {0xE6, {}, &shortAddress, {{0x49, {0xAA, 0xBB, 0, 0, 0, 0}}}},
        {0xEC, {}, &empty, {{0x67, {}}}},
        {cmd::rangeSwitch, {4}, &range, {{0x48, {4, 3, 3}}}},
        {cmd::rangeSwitch, {4}, &rangeCut, std::nullopt},
        {cmd::rangeSwitch, {}, &range, std::nullopt},
        {0xED, {}, &empty, std::nullopt},
        {cmd::clearIonsCalibration, {}, &bytes, std::nullopt},
        {cmd::zephyraEnterStorageMode, {}, nullptr, std::nullopt},
        {0x0A, {}, nullptr, std::nullopt}, // a record code without its record
        {0x1234, {}, &bytes, std::nullopt},
    };
    for (const int64_t model : {59, 61, 64}) {
        for (const Row& row : rows) {
            // Command and payload of a row must agree for the three models; frameOf adds the one
            // permitted difference, the CRC form.
            const Bytes expected = row.frame ? frameOf(model, row.frame->first, row.frame->second) : Bytes{};
            EXPECT_EQ(build(model, row.code, row.channels, row.param), expected)
                << "model " << model << " code " << std::hex << row.code;
        }
    }
}

TEST_F(NewBleFamilyCommands, EveryIntervalRow)
{
    // A code is a unit byte and a 24-bit count, low byte first; unit 0 counts nanoseconds, 1
    // microseconds, 2 milliseconds. Indices 2 and 11 share the count 0x4C4B40 = 5000000 and differ
    // in the unit alone: 5 ms against 5 s. Indices 22 and 23 have no row.
    const std::map<int, Bytes> codes = {
        {0, {0x00, 0xD0, 0x12, 0x13}},  {1, {0x00, 0xA0, 0x25, 0x26}},  {2, {0x00, 0x40, 0x4B, 0x4C}},
        {3, {0x00, 0x80, 0x96, 0x98}},  {4, {0x01, 0x20, 0x4E, 0x00}},  {5, {0x01, 0x50, 0xC3, 0x00}},
        {6, {0x01, 0xA0, 0x86, 0x01}},  {7, {0x01, 0x40, 0x0D, 0x03}},  {8, {0x01, 0x20, 0xA1, 0x07}},
        {9, {0x01, 0x40, 0x42, 0x0F}},  {10, {0x01, 0x80, 0x84, 0x1E}}, {11, {0x01, 0x40, 0x4B, 0x4C}},
        {12, {0x01, 0x80, 0x96, 0x98}}, {13, {0x02, 0x20, 0x4E, 0x00}}, {14, {0x02, 0x60, 0xEA, 0x00}},
        {15, {0x02, 0xC0, 0xD4, 0x01}}, {16, {0x02, 0xE0, 0x93, 0x04}}, {17, {0x02, 0xC0, 0x27, 0x09}},
        {18, {0x02, 0x80, 0x4F, 0x12}}, {19, {0x02, 0x80, 0xEE, 0x36}}, {20, {0x00, 0x40, 0x42, 0x0F}},
        {21, {0x00, 0x20, 0xA1, 0x07}}, {24, {0x00, 0x40, 0x0D, 0x03}}, {25, {0x00, 0x80, 0x84, 0x1E}},
        {26, {0x00, 0xA0, 0x86, 0x01}}, {27, {0x00, 0x50, 0xC3, 0x00}}, {28, {0x00, 0x20, 0x4E, 0x00}},
        {29, {0x00, 0x10, 0x27, 0x00}}, {30, {0x00, 0x48, 0xE8, 0x01}}, {31, {0x00, 0xC0, 0xF3, 0x00}},
        {32, {0x00, 0x12, 0x7A, 0x00}},
    };
    // Equal sizes together with a hit for each listed index prove that the table holds no further
    // index, so a row added to the table needs one here too.
    ASSERT_EQ(Family::intervalTable().size(), codes.size());
    for (const auto& [index, code] : codes) {
        ASSERT_TRUE(Family::intervalTable().contains(index)) << index;
        Bytes request{uint8_t(index)};
        EXPECT_EQ(payloadOf(build(64, 0xA8, {}, &request)), code) << index;
    }
    // The table itself holds milliseconds: code 31 is 0x00F3C0 = 62400 ns, which is 0.0624 ms.
    EXPECT_DOUBLE_EQ(Family::intervalTable().at(31), 0.0624);

    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    // Index 22 lies between valid indices, so a mere range check would accept it. The request must
    // end in an empty frame and a debug line.
    Bytes absent{22};
    EXPECT_TRUE(build(59, 0xA8, {}, &absent).empty());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("IntervalTable find false\r\n"), std::string::npos);

    // By value: each unit up to its bound, 24 bits of count.
    const std::pair<double, Bytes> values[] = {
        {16.777215, {0x00, 0xFF, 0xFF, 0xFF}}, {16.8, {0x01, 0xA0, 0x41, 0x00}}, {60000, {0x02, 0x60, 0xEA, 0x00}},
        {16777215, {0x02, 0xFF, 0xFF, 0xFF}},  {20000000, {0x03, 0x20, 0x4E, 0x00}},
    };
    // 16.777215 ms is 16777215 ns, the largest 24-bit count, and stays in unit 0. 16.8 ms would
    // need 16800000 ns, so it becomes 16800 us. 20000000 ms exceeds the millisecond unit in the
    // same way and goes out as 20000 s in unit 3.
    for (const auto& [ms, code] : values) {
        frequencyRequest request{ms, -1, mac};
        EXPECT_EQ(build(61, cmd::setFrequencyInterval, {}, &request), frameOf(61, 0x21, code)) << ms;
    }
    // No interval, or one longer than the code holds: nothing.
    for (const double ms : {0.0, -5.0, 1.7e10, std::numeric_limits<double>::quiet_NaN()}) {
        // Unit 3 ends at 16777215 s, and 1.7e10 ms is 17000000 s. NaN is listed because it
        // compares false with any bound, so a test such as ms <= 0 would let it through.
        frequencyRequest request{ms, -1, mac};
        EXPECT_TRUE(build(59, cmd::setFrequencyInterval, {}, &request).empty()) << ms;
    }
}

TEST_F(NewBleFamilyCommands, FixedExperimentTimeAndName)
{
    offlineSetInfo info;
    info.startTime = "2024-5-6 7:8:9";
    info.setValue1 = 3725;
    info.setValue2 = 0;
    info.interval = 200;
    info.channelList = {1, 2};
    // Year less 2000, month, day, hour, minute, second; then the duration, 3725 s = 1 h 2 min 5 s;
    // then the interval code, 200 ms = 0x030D40 us in unit 1; last the channel count and the
    // channels.
    const Bytes expected{0x18, 0x05, 0x06, 0x07, 0x08, 0x09, 0x01, 0x02, 0x05, 0x01, 0x40, 0x0D, 0x03, 0x02, 0x01, 0x02};
    for (const int64_t model : {59, 61, 64})
        EXPECT_EQ(build(model, 0xCA, {}, &info), frameOf(model, 0x2D, expected)) << model;

    // An empty start is "at once"; an index of the table wins over the value.
    info.startTime.clear();
    // Index 9 stands for 1000000 us (0x0F4240), while info.interval still says 200 ms, so the
    // expected bytes show which of the two was used.
    info.setValue2 = 9;
    Bytes at{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x05, 0x01, 0x40, 0x42, 0x0F, 0x02, 0x01, 0x02};
    EXPECT_EQ(payloadOf(build(64, 0xCA, {}, &info)), at);
    // Index 0 is reached only through the value.
    info.setValue2 = 0;
    // With setValue2 at 0 the interval is coded by value, and 1000 ms gives the same bytes as
    // index 9 did.
    info.interval = 1000;
    EXPECT_EQ(payloadOf(build(59, 0xCA, {}, &info)), at);

    // Unreadable start, an index not in the table, no interval: no frame.
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    // Every bad request starts as a copy of the valid info, so a single field is to blame for the
    // refusal. Index 22 is refused although interval still holds 1000: an unknown index does not
    // fall back to the value.
    offlineSetInfo bad = info;
    bad.startTime = "2024-5-6";
    EXPECT_TRUE(build(64, 0xCA, {}, &bad).empty());
    bad = info;
    bad.setValue2 = 22;
    EXPECT_TRUE(build(64, 0xCA, {}, &bad).empty());
    bad = info;
    bad.interval = 0;
    EXPECT_TRUE(build(61, 0xCA, {}, &bad).empty());
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("dataLoggerZephyraProtocolanalysis makeCreateFixExpData 开始时间为空 \n"), std::string::npos);
    EXPECT_NE(out.find("dataLoggerOpticalTableProtocolanalysis makeCreateFixExpData 采集间隔为空 \n"), std::string::npos);

    setSystemTimeInfo time{"2024-05-06 07:08:09", mac};
    // The date here is padded with zeros and the start time above is not; both forms must read as
    // the same six bytes. A time without its date gives no frame.
    EXPECT_EQ(build(59, 0xAE, {}, &time), frameOf(59, 0x3F, {0x18, 0x05, 0x06, 0x07, 0x08, 0x09}));
    time.time = "07:08:09";
    EXPECT_TRUE(build(59, 0xAE, {}, &time).empty());

    setNameInfo name{"ABCDEFGHIJKLMNOPQRST", mac};
    // Twenty letters go in and twelve come out: a longer name is cut, not refused.
    EXPECT_EQ(payloadOf(build(61, 0xC0, {}, &name)), (Bytes{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L'}));
}

TEST_F(NewBleFamilyCommands, CalibrationPayloads)
{
    // Sensor 0x10 on channel 1 with two entries, the second selected.
    const Bytes first = entry(1, {5, 100, 4000, -15, 300, -505, 1000});
    const Bytes second = entry(2, {0, 0, 65535, 0, 10000, 0, 10000});
    reportSensor(logger, 1, 0x10, 2, {first, second});
    const int32_t vc = virtualChannelOf(1);
    ASSERT_GT(vc, 0);

    // Two-point: the selected entry from the request; the other goes back
    // as the logger reported it.
    dataLoggerDemarcateInfoInfo points;
    points.virtualChannel = vc;
    // paramIndex counts from 0 while the low nibble of the entries byte counts from 1, so index 1
    // is the entry reported as selected entry 2.
    points.paramIndex = 1;
    points.offset = 3;
    points.lowAD = 10;
    points.highAD = 60000;
    points.lowValue = 1.25;
    points.highValue = 99.5;
    Bytes expected{0x22, 1, 0x10, 0x00};
    expected.insert(expected.end(), first.begin(), first.end());
    expected.push_back(2);
    // The first three values are AD counts without decimals, the other four use the entry's two
    // decimals. The request sets no 0.0 and 100.0; they match the last two values of the reported
    // second entry, 0 and 10000 at two decimals.
    for (const auto& [v, p] : {std::pair{3.0, 0}, {10.0, 0}, {60000.0, 0}, {1.25, 2}, {99.5, 2}, {0.0, 2}, {100.0, 2}}) {
        const Bytes coded = dataLoggerCodec::valueToBytes(v, p);
        expected.insert(expected.end(), coded.begin(), coded.end());
    }
    EXPECT_EQ(build(59, 0xA6, {1}, &points), frameOf(59, 0x40, expected));

    // Calibration: the channel, the entries byte and the first value less
    // the AD value of the calibration value.
    dataLoggerCalibrationInfoInfo calibration;
    calibration.virtualChannel = vc;
    calibration.sensorID = 0x10;
    calibration.adValueList = {500};
    calibration.calibrateValue = 0.5;
    // The expected AD value comes from the same conversion the program uses, so this case checks
    // the subtraction from 500 and the payload layout, not the conversion itself. The sensor has
    // to be reported first, since its parameter list is read here.
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(vc);
    const int a = dataLoggerDataBaseConversion::getInstance()
                      ->convertADValue(sensor, {sensor.sensorParamList.front().multiple * calibration.calibrateValue})
                      .value();
    Bytes calibrated{1, 0x22};
    const Bytes coded = dataLoggerCodec::valueToBytes(500.0 - a, 0);
    calibrated.insert(calibrated.end(), coded.begin(), coded.end());
    EXPECT_EQ(build(64, 0xA7, {1}, &calibration), frameOf(64, 0x41, calibrated));

    // Nothing to send: no calibration value; an unknown sensor; a multi-point
    // or empty factory description.
    calibration.adValueList.clear();
    EXPECT_TRUE(build(64, 0xA7, {1}, &calibration).empty());
    calibration.adValueList = {500};
    calibration.virtualChannel = 99;
    EXPECT_TRUE(build(64, 0xA7, {1}, &calibration).empty());
    points.virtualChannel = 99;
    EXPECT_TRUE(build(59, 0xA6, {1}, &points).empty());

    dataLoggerFactoryDemarcateInfo factory;
    factory.kind = 1;
    factory.channel = 3;
    factory.sensorID = 0x123;
    factory.paramIndex = 0;
    // The record lists high before low, and the frame has another order: offset 5, AD 100 and
    // 4000, values -1.5 and 30.0, limits -50.55 and 100.0. The closing 1 is the number of
    // decimals, which goes ahead of the seven values.
    factory.paramList = {{4000, 100, 30.0, -1.5, 5, 100.0, -50.55, 1}};
    Bytes factoryPayload{0x11, 3, 0x23, 0x01, 1};
    for (const auto& [v, p] : {std::pair{5.0, 0}, {100.0, 0}, {4000.0, 0}, {-1.5, 1}, {30.0, 1}, {-50.55, 1}, {100.0, 1}}) {
        const Bytes c = dataLoggerCodec::valueToBytes(v, p);
        factoryPayload.insert(factoryPayload.end(), c.begin(), c.end());
    }
    // Code 0xA6 also served the two-point record above, where it gave command 0x40; the factory
    // record gives 0x42 and supplies its own channel, so the channel list stays empty.
    EXPECT_EQ(build(61, 0xA6, {}, &factory), frameOf(61, 0x42, factoryPayload));
    factory.isMorePoint = true;
    EXPECT_TRUE(build(61, 0xA6, {}, &factory).empty());
    factory.isMorePoint = false;
    factory.paramList.clear();
    EXPECT_TRUE(build(61, 0xA6, {}, &factory).empty());
}

TEST_F(NewBleFamilyCommands, Model64HighTemperatureCalibration)
{
    dataLoggerCalibrationInfoInfo info;
    info.virtualChannel = 2;
    info.sensorID = 95;
    info.value = 20.0;
    info.calibrateValue = 25.55;
    // The payload is the channel and the difference in tenths, low byte first: 25.55 - 20.0 =
    // 5.55, times ten is 55.5, cut to 55 = 0x0037.
    EXPECT_EQ(build(64, cmd::newerDeviceCalibration, {}, &info), frameOf(64, 0x36, {0x02, 0x37, 0x00}));
    info.calibrateValue = 1.0e12;
    // A difference near 1.0e12 cannot fit the two-byte field; the request is refused instead of
    // sending the low bytes of a wrong number.
    EXPECT_TRUE(build(64, cmd::newerDeviceCalibration, {}, &info).empty());
    Bytes empty;
    EXPECT_EQ(build(64, cmd::highTemperatureCalibration, {3}, &empty), frameOf(64, 0x37, {0x03}));
    EXPECT_TRUE(build(64, cmd::highTemperatureCalibration, {}, &empty).empty());
    // The other two models have neither.
    EXPECT_TRUE(build(59, cmd::newerDeviceCalibration, {}, &info).empty());
    EXPECT_TRUE(build(61, cmd::highTemperatureCalibration, {3}, &empty).empty());
}

TEST_F(NewBleFamilyCommands, RequestTextsOfModels59And64Only)
{
    orv::setDebugEnabled(true);
    Bytes empty;
    for (const int64_t model : {59, 61, 64}) {
        ::testing::internal::CaptureStderr();
        // The returned frames are ignored because the shared table test covers them; what counts
        // here is the text each request leaves in stderr.
        build(model, 0xAC, {}, &empty);
        build(model, 0xAD, {}, &empty);
        const std::string out = ::testing::internal::GetCapturedStderr();
        // Model 61 sends the same two commands but must stay silent about them, so both directions
        // are checked: text present for 59 and 64, absent for 61.
        EXPECT_EQ(out.find("获取版本信息") != std::string::npos, model != 61) << model;
        EXPECT_EQ(out.find("读取设备信息") != std::string::npos, model != 61) << model;
    }
}
