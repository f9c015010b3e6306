/*
 * Builds command frames with the model-17 codec and compares them byte for byte with expected
 * frames. The checks go through makeCmdData, which takes a code, a channel list and an untyped
 * record pointer; build and buildWith wrap that call. An empty result means that no frame was
 * built, and many cases expect exactly that. The last test first loads a sensor table and
 * registers sensors with shared singletons, because its calibration frames depend on registered
 * parameter items and on the AD conversion.
 */
#include "dataLoggerCommandCodes.h"
#include "dataLoggerModel17ProtocolAnalysis.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerSensorInfoManage.h"
#include "OrvDataProcessingCenter.h"

#include "DataRecordTypes.h"
#include "RequestRecords.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using dataLoggerCodec::Bytes;

namespace {

// The null default serves commands that need no record; 0xAE without its record shows that a code
// which does need one yields no frame.
Bytes build(int code, void* parameter = nullptr, std::vector<int> channels = {})
{
    return dataLoggerModel17ProtocolAnalysis::getInstance()->makeCmdData(code, std::move(channels), parameter);
}

// Passes the address of its own copy, so the record lives just as long as the makeCmdData call.
// The void pointer drops the type: the caller must pick the record that belongs to the code, and
// the compiler cannot check it.
template <typename Record>
Bytes buildWith(int code, Record record, std::vector<int> channels = {})
{
    return build(code, &record, std::move(channels));
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Channel 3 and parameter index 0 are fixed, so byte 2 of the factory frames checked below is 3.
// The flag is separate from the number of points, which lets a test vary the two independently.
dataLoggerFactoryDemarcateInfo factory(std::uint32_t sensorId, std::vector<factoryDemarcateParam> points,
                                       bool morePoint = false)
{
    dataLoggerFactoryDemarcateInfo info;
    info.sensorID = sensorId;
    info.channel = 3;
    info.paramIndex = 0;
    info.isMorePoint = morePoint;
    info.paramList = std::move(points);
    return info;
}

} // namespace

TEST(Model17CommandTest, GoldenFrames)
{
    namespace cmd = dataLoggerCommand;
    struct Case {
        const char* name;
        // A callable, so the frame is built inside the loop below; the longName it may capture by
        // reference outlives that loop.
        std::function<Bytes()> make;
        // Byte 0 is the command, byte 1 the length of the whole vector with both header bytes
        // counted and no sum byte: {0x0A, 0x03, 0x0C} has length 3.
        Bytes frame;
    };
    // Longer than a name frame carries: the expected frame keeps the first 12 characters, so its
    // length byte is 2 + 12 = 14 (0x0E).
    const std::string longName = "ABCDEFGHIJKLMNOPQRST";
    // Channel text is read as a leading number: " -3x" gives -3, sent as 0xFD, and "abc" gives 0,
    // while empty text leaves the payload out. Channel numbers keep their low byte, so 0x103
    // becomes 0x03. Only tabled intervals are coded, hence nothing for 3 ms. Years count from
    // 2000: 2024 is 0x18. The offline duration is split into hours, minutes and seconds, 3725 s
    // being 1, 2, 5, and an empty start becomes six 0xFF bytes. Code 0xAC is sent as 0xAD,
    // firmwareVersionEx as 0xAC.
    const Case cases[] = {
        {"channel switch", [] { return buildWith(0x0A, sensorChannelInfo{1, "12"}); }, {0x0A, 0x03, 0x0C}},
        {"channel switch, sign and blanks", [] { return buildWith(0x0A, sensorChannelInfo{1, " -3x"}); }, {0x0A, 0x03, 0xFD}},
        {"channel switch, no digits", [] { return buildWith(0x0A, sensorChannelInfo{1, "abc"}); }, {0x0A, 0x03, 0x00}},
        {"channel switch, empty text", [] { return buildWith(0x0A, sensorChannelInfo{1, ""}); }, {0x0A, 0x02}},
        {"colorimeter unit", [] { return buildWith(0x0B, std::int32_t{0x105}); }, {0x0B, 0x03, 0x05}},
        {"range switch", [] { return buildWith(cmd::rangeSwitch, Bytes{1, 3}, {2}); }, {0x01, 0x04, 0x02, 0x02}},
        {"range switch without channel", [] { return buildWith(cmd::rangeSwitch, Bytes{1, 3}); }, {}},
        {"range switch without bytes", [] { return buildWith(cmd::rangeSwitch, Bytes{}, {2}); }, {}},
        {"start continuous", [] { return build(0xA2, nullptr, {1, 2, 0x103}); }, {0xA2, 0x05, 0x01, 0x02, 0x03}},
        {"start single, every channel", [] { return build(0xA3, nullptr, {255}); }, {0xA3, 0x03, 0xFF}},
        {"start continuous, no channel", [] { return build(0xA2); }, {0xA2, 0x02}},
        {"interval 200 ms", [] { return buildWith(cmd::setFrequencyInterval, frequencyRequest{200.0, -1, "d"}); }, {0xA8, 0x03, 0x07}},
        {"interval 0.0625 ms", [] { return buildWith(cmd::setFrequencyInterval, frequencyRequest{0.0625, -1, "d"}); }, {0xA8, 0x03, 0x1F}},
        {"interval 3 ms", [] { return buildWith(cmd::setFrequencyInterval, frequencyRequest{3.0, -1, "d"}); }, {}},
        {"firmware version", [] { return build(0xAC); }, {0xAD, 0x02}},
        {"firmware version, second form", [] { return build(cmd::firmwareVersionEx); }, {0xAC, 0x02}},
        {"time", [] { return buildWith(0xAE, setSystemTimeInfo{"2024-3-5 8:07:09", "d"}); },
         {0xAE, 0x08, 0x18, 0x03, 0x05, 0x08, 0x07, 0x09}},
        {"time, incomplete", [] { return buildWith(0xAE, setSystemTimeInfo{"2024-3-5", "d"}); }, {}},
        {"name of 20 characters", [&] { return buildWith(0xC0, setNameInfo{longName, "d"}); },
         concat({{0xC0, 0x0E}, Bytes(longName.begin(), longName.begin() + 12)})},
        {"short name", [] { return buildWith(0xC0, setNameInfo{"ab", "d"}); }, {0xC0, 0x04, 'a', 'b'}},
        {"offline set-up, start at once", [] { return buildWith(0xCA, offlineSetInfo{"", 3725, 6, 0.5, "d", {}}); },
         {0xCA, 0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x05, 0x06}},
        {"offline set-up, timed", [] { return buildWith(0xCA, offlineSetInfo{"2025-12-31 23:59:58", 59, 9, 0, "d", {}}); },
         {0xCA, 0x0C, 0x19, 0x0C, 0x1F, 0x17, 0x3B, 0x3A, 0x00, 0x00, 0x3B, 0x09}},
        {"offline set-up, bad start", [] { return buildWith(0xCA, offlineSetInfo{"soon", 60, 6, 0, "d", {}}); }, {}},
        {"clear ion calibration", [] { return buildWith(cmd::clearIonsCalibration, Bytes{0x04}); }, {0xCA, 0x03, 0x04}},
        {"device id query", [] { return build(0xED); }, {}},
        {"attachment info", [] { return build(cmd::getAttachmentInfo); }, {0x8D, 0x02}},
        {"attachment configuration query", [] { return build(cmd::getAttachmentConfigure); }, {0xC8, 0x02}},
        {"attachment configuration",
         [] {
             // The second fields of both entries come first (1, 2). Then each entry gives its
             // 16-bit number low byte first, a byte 0x02 and the first value of its list: 0x0102
             // and 0x0304 become 02 01 02 04 03. The further value 9 does not reach the frame. The
             // length is 3 + 2 + 2 * 5 = 15 (0x0F).
             return buildWith(cmd::setAttachmentConfigure, std::vector<attachmentConfigure>{{"m", 1, 0x0102, {0x0304, 9}},
                                                                                            {"m", 2, 7, {0x1FF}}});
         },
         {0xD8, 0x0F, 0x02, 0x01, 0x02, 0x02, 0x01, 0x02, 0x04, 0x03, 0x07, 0x00, 0x02, 0xFF, 0x01}},
        {"attachment configuration without value",
         [] { return buildWith(cmd::setAttachmentConfigure, std::vector<attachmentConfigure>{{"m", 1, 2, {}}}); }, {}},
        {"sensitivity", [] { return buildWith(cmd::sensitivityCalibration, SensitivityInfo{"d", 1.234}); }, {0x1A, 0x04, 0x7B, 0x00}},
        {"sensitivity out of range", [] { return buildWith(cmd::sensitivityCalibration, SensitivityInfo{"d", 1e12}); }, {}},
        {"attachment status query", [] { return build(cmd::getAttachmentOperatingStatus); }, {0x8B, 0x06, 0x01, 0x00, 0x00, 0x00}},
        {"attachment status set",
         [] {
             // The status lands in byte 3; byte 2 is 0 for a set and 1 for the query in the row
             // above.
             attachmentParameter p;
             p.OperatingStatus = 1;
             return buildWith(cmd::setAttachmentOperatingStatus, p);
         },
         {0x8B, 0x06, 0x00, 0x01, 0x00, 0x00}},
        {"occupation mode query", [] { return build(cmd::getOccupationMode); }, {0x8A, 0x06, 0x01, 0x00, 0x00, 0x00}},
        {"occupation mode 2", [] { return buildWith(cmd::setOccupationMode, DataLoggerOccupationMode{"d", 2}); },
         {0x8A, 0x06, 0x02, 0x02, 0x00, 0x00}},
        {"occupation mode 3", [] { return buildWith(cmd::setOccupationMode, DataLoggerOccupationMode{"d", 3}); }, {}},
        {"name type 1", [] { return buildWith(cmd::setBleNameType, bleNameTypeRequest{BLENameType{1}, "d"}); }, {0xE5, 0x03, 0x00}},
        {"name type 2", [] { return buildWith(cmd::setBleNameType, bleNameTypeRequest{BLENameType{2}, "d"}); }, {0xE5, 0x03, 0x01}},
        {"name type 3", [] { return buildWith(cmd::setBleNameType, bleNameTypeRequest{BLENameType{3}, "d"}); }, {}},
        {"thermal radiation calibration", [] { return buildWith(cmd::thermalRadiationCalibration, Bytes{5}); }, {0x52, 0x03, 0x05}},
        {"generic frame", [] { return buildWith(0xC3, Bytes{7}); }, {0xC3, 0x03, 0x07}},
        {"generic frame, no payload", [] { return build(0xA4); }, {0xA4, 0x02}},
        {"unknown code above 0xFF", [] { return build(0x12345); }, {}},
        {"negative code", [] { return build(-1); }, {}},
        {"record command without record", [] { return build(0xAE); }, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.make(), c.frame) << c.name;
}

TEST(Model17CommandTest, FactoryCalibrationFrames)
{
    // In field order: high AD, low AD, high value, low value, offset, upper limit, lower limit,
    // decimals. The high value makes truncation visible: 100.25 * 10 = 1002.5 goes out as 1002 (EA
    // 03), where rounding would give 1003. The top bit of an S3 is set for positive values, so
    // -1.5 becomes 0F 00 00 and 200 becomes D0 07 80.
    const factoryDemarcateParam point{2000, 100, 100.25, -1.5, 10, 200.0, -10.0, 1, false};
    // A9 17 channel id decimal, offset lowAD highAD (LE16), S3 low (trunc), S3 high (trunc),
    // S3 min (rounded), S3 max (rounded).
    EXPECT_EQ(buildWith(0xA6, factory(30, {point})),
              (Bytes{0xA9, 0x17, 0x03, 30, 0x01, 0x0A, 0x00, 0x64, 0x00, 0xD0, 0x07, 0x0F, 0x00, 0x00, 0xEA, 0x03,
                     0x80, 0x64, 0x00, 0x00, 0xD0, 0x07, 0x80}));

    factoryDemarcateParam scaled = point;
    // For sensor 186 the offset and AD fields are divided by 512 before coding: 1024, 2048 and
    // 5120 become 2, 4 and 10.
    scaled.offset = 1024;
    scaled.lowAD = 2048;
    scaled.highAD = 5120;
    const Bytes ad186 = buildWith(0xA6, factory(186, {scaled}));
    // ASSERT ends the test on a wrong size, since the slice below would otherwise run past the
    // end.
    ASSERT_EQ(ad186.size(), 23u);
    EXPECT_EQ(Bytes(ad186.begin() + 5, ad186.begin() + 11), (Bytes{0x02, 0x00, 0x04, 0x00, 0x0A, 0x00}));

    factoryDemarcateParam half = point;
    half.decimal = 2;
    // The low value starts at byte 11, after five header bytes and three 16-bit fields; -1.5 * 100
    // gives the magnitude 150 (0x96).
    const Bytes s3 = buildWith(0xA6, factory(30, {half}));
    EXPECT_EQ(Bytes(s3.begin() + 11, s3.begin() + 14), (Bytes{0x96, 0x00, 0x00})); // -1.5 at p = 2

    factoryDemarcateParam second = point;
    second.lowAD = 3000;
    second.highAD = 4000;
    second.lowValue = 50.0;
    second.highValue = 300.0;
    // With the flag set, the frame carries the low end of each point and then the high end of the
    // last: AD 100, 3000, 4000 and values -1.5, 50, 300. The first point's high AD 2000 and high
    // value 100.25 are left out. The extra point adds a 2-byte AD and a 3-byte value, so the
    // length is 23 + 5 = 28.
    const Bytes multi = buildWith(0xA6, factory(30, {point, second}, true));
    EXPECT_EQ(multi, (Bytes{0xA9, 28, 0x03, 30, 0x01, 0x0A, 0x00, 0x64, 0x00, 0xB8, 0x0B, 0xA0, 0x0F, 0x0F, 0x00,
                            0x00, 0xF4, 0x01, 0x80, 0xB8, 0x0B, 0x80, 0x64, 0x00, 0x00, 0xD0, 0x07, 0x80}));

    // Id 300 does not fit one byte, so the command becomes 0xE9 and the id is sent as 2C 01. Seven
    // quantities then take 4 bytes each, giving 7 + 7 * 4 = 35. Offset starts at byte 7 and the
    // low value at 7 + 3 * 4 = 19.
    const Bytes wide = buildWith(0xA6, factory(300, {point}));
    ASSERT_EQ(wide.size(), 35u);
    EXPECT_EQ(Bytes(wide.begin(), wide.begin() + 7), (Bytes{0xE9, 35, 0x03, 0x11, 0x2C, 0x01, 0x01}));
    EXPECT_EQ(Bytes(wide.begin() + 7, wide.begin() + 11), dataLoggerCodec::valueToBytes(10, 0));
    EXPECT_EQ(Bytes(wide.begin() + 19, wide.begin() + 23), dataLoggerCodec::valueToBytes(-1.5, 1));
    // The command byte also depends on the sensor and the point count: id 156 gets 0xE9 with two
    // points but 0xA9 with one, although the more-point flag is off in both.
    EXPECT_EQ(buildWith(0xA6, factory(226, {point}))[0], 0x8F);
    EXPECT_EQ(buildWith(0xA6, factory(156, {point, point}))[0], 0xE9);
    EXPECT_EQ(buildWith(0xA6, factory(156, {point}))[0], 0xA9);

    EXPECT_TRUE(buildWith(0xA6, factory(30, {})).empty());
    EXPECT_TRUE(buildWith(0xA6, factory(30, {}, true)).empty());
    EXPECT_TRUE(buildWith(0xA6, factory(300, {})).empty());
}

TEST(Model17CommandTest, ValuesOutsideTheirCodingBuildNothing)
{
    // With one decimal, 1e7 is coded as 1e8, far above the S3 limit of 2^23 - 1 = 8388607 but
    // still within 31 bits.
    factoryDemarcateParam huge{2000, 100, 1e7, 0.0, 0, 1.0, 0.0, 1, false};
    EXPECT_TRUE(buildWith(0xA6, factory(30, {huge})).empty());   // S3 carries 23 bits
    // Raised because the four-byte form would hold the first value: 1e9 * 10 = 1e10 is beyond 2^31
    // - 1, about 2.1e9.
    huge.highValue = 1e9;
    EXPECT_TRUE(buildWith(0xA6, factory(300, {huge})).empty());  // valueToBytes carries 31 bits
    // NaN compares false with every limit, so a plain "greater than" test would let it through; it
    // needs a case of its own.
    huge.highValue = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(buildWith(0xA6, factory(30, {huge})).empty());
}

namespace {

// A sensor of a model-17 logger registered with the sensor-information
// manager; returns its sensor key.
int32_t registerSensor(uint32_t sensorId, int channel, std::vector<sensorParam> items)
{
    RealSensorInfo sensor;
    // The mac is derived from the id and is what the lookup below matches, so two sensors
    // registered under one id could not be told apart.
    sensor.deviceMac = "m17-" + std::to_string(sensorId);
    sensor.deviceID = 17;
    sensor.channel = channel;
    sensor.sensorID = sensorId;
    sensor.sensorParamList = std::move(items);
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(sensor);
    for (const auto& [key, s] : dataLoggerSensorInfoManage::getInstance()->getOnlineSensorInfoMap()) {
        if (s.deviceMac == sensor.deviceMac)
            return key;
    }
    // ADD_FAILURE records the failure and goes on, as a function with a return value requires;
    // FAIL returns void and would not compile here.
    ADD_FAILURE() << "sensor " << sensorId << " not registered";
    return -1;
}

void loadSensorTable(std::initializer_list<int32_t> ids)
{
    sensorDataBaseMap table;
    for (const int32_t id : ids) {
        SensorDataBaseInfo row;
        row.id = id;
        row.name_en = row.varname = "S" + std::to_string(id);
        row.decimal_num = 2;
        table.emplace(id, row);
    }
    OrvDataProcessingCenter::getOrvDataProcessingCenterObj()->dataLoggerCommonInterface(
        INTERFACETYPE_loadSensorDataBase, &table);
}

// The items share one line, AD 0 to 4000 for values 0 to 1000, and differ only in scaling and
// limits.
sensorParam item(int decimal, int multiple, double minValue, double maxValue)
{
    sensorParam p;
    p.decimal = decimal;
    p.multiple = multiple;
    p.minValue = minValue;
    p.maxValue = maxValue;
    p.lowAD = 0;
    p.highAD = 4000;
    p.lowValue = 0;
    p.highValue = 1000;
    return p;
}

} // namespace

TEST(Model17CommandTest, CalibrationFramesOfRegisteredSensors)
{
    loadSensorTable({148, 218, 30, 300});
    const int32_t id148 = registerSensor(148, 2, {item(1, 10, 0, 100)});
    const int32_t id218 = registerSensor(218, 3, {item(1, 10, 0, 100)});
    const int32_t id30 = registerSensor(30, 4, {item(2, 100, -10.004, 20.005)});
    const int32_t wide = registerSensor(300, 5, {item(1, 10, 0, 100)});
    // The virtualChannel field takes the key returned by registerSensor, not the channel number
    // given to it.
    const auto calibration = [](int32_t key, std::vector<int64_t> readings) {
        dataLoggerCalibrationInfoInfo info;
        info.virtualChannel = key;
        info.adValueList = std::move(readings);
        info.calibrateValue = 2.5;
        return info;
    };
    // Sensor 148 sends its reading unchanged, low byte first: 1234 is 0x04D2. Sensor 218 sends a
    // rescaled one: 6000 goes out as 983 (0x03D7).
    EXPECT_EQ(buildWith(0xA7, calibration(id148, {1234})), (Bytes{0xA7, 0x05, 0x02, 0xD2, 0x04}));
    EXPECT_EQ(buildWith(0xA7, calibration(id218, {6000})), (Bytes{0xA7, 0x05, 0x03, 0xD7, 0x03}));

    const auto* sensors = dataLoggerSensorInfoManage::getInstance();
    const auto* conversion = dataLoggerDataBaseConversion::getInstance();
    const RealSensorInfo s30 = sensors->findSensorInfo(id30);
    // Sensors 30 and 300 send a correction instead: the measured AD minus the AD that belongs to
    // the calibration value. That value is multiplied by the item's multiple before the
    // conversion, so 2.5 with a multiple of 100 is converted as 250.
    const int ad30 = conversion->convertADValue(s30, {s30.sensorParamList.at(0).multiple * 2.5}).value();
    // This may be negative; the masks below then keep the low 16 bits of its two's complement
    // form.
    const std::int64_t correction = 3000 - ad30;
    EXPECT_EQ(buildWith(0xA7, calibration(id30, {3000})),
              (Bytes{0xA7, 0x05, 0x04, static_cast<uint8_t>(correction & 0xFF), static_cast<uint8_t>((correction >> 8) & 0xFF)}));
    const RealSensorInfo s300 = sensors->findSensorInfo(wide);
    const int ad300 = conversion->convertADValue(s300, {s300.sensorParamList.at(0).multiple * 2.5}).value();
    // The wide id switches to command 0xE7 with a four-byte correction, so the length is 3 + 4 =
    // 7.
    EXPECT_EQ(buildWith(0xA7, calibration(wide, {3000})),
              concat({{0xE7, 0x07, 0x05}, dataLoggerCodec::valueToBytes(3000.0 - ad300, 0)}));
    EXPECT_TRUE(buildWith(0xA7, calibration(id30, {})).empty());
    EXPECT_TRUE(buildWith(0xA7, calibration(999, {5})).empty()); // unknown sensor: no parameter item

    // Two-point calibration: p from the item's multiple, values as S3.
    dataLoggerDemarcateInfoInfo demarcate;
    // Code 0xA6 accepts this record type as well as the factory one, and the frame then starts
    // with 0xA6 instead of 0xA9. Sensor id, channel, decimals and limits are not set here; they
    // come from the sensor registered under the key.
    demarcate.virtualChannel = id30;
    demarcate.offset = 5;
    demarcate.lowAD = 100;
    demarcate.highAD = 3900;
    demarcate.lowValue = -1.5;
    demarcate.highValue = 1.5;
    // The range limits come from the registered item (the manager keeps them in the base unit).
    const auto s3 = [](double value) {
        // Rounds at two decimals and passes the sign apart from the magnitude: -1.5 gives 150 and
        // false.
        const double product = std::round(value * 100);
        return dataLoggerCodec::magnitude24ToBytes(static_cast<uint32_t>(std::fabs(product)), product >= 0);
    };
    const sensorParam& range = s30.sensorParamList.at(0);
    EXPECT_EQ(buildWith(0xA6, demarcate),
              concat({{0xA6, 0x17, 0x04, 30, 0x02, 0x05, 0x00, 0x64, 0x00, 0x3C, 0x0F, 0x96, 0x00, 0x00, 0x96, 0x00, 0x80},
                      s3(range.minValue),
                      s3(range.maxValue)}));
    demarcate.virtualChannel = wide;
    const Bytes wideFrame = buildWith(0xA6, demarcate);
    ASSERT_EQ(wideFrame.size(), 35u);
    // Same 35-byte layout as the factory frame for id 300, but with command 0xE8; the item's
    // multiple of 10 gives one decimal.
    EXPECT_EQ(Bytes(wideFrame.begin(), wideFrame.begin() + 7), (Bytes{0xE8, 35, 0x05, 0x11, 0x2C, 0x01, 0x01}));
    EXPECT_EQ(Bytes(wideFrame.begin() + 19, wideFrame.begin() + 23), dataLoggerCodec::valueToBytes(-1.5, 1));
    demarcate.virtualChannel = 999;
    EXPECT_TRUE(buildWith(0xA6, demarcate).empty());
}
