// Golden command frames of the main logger family and of the family of models
// 1-6 and 13, which shares them, and the calibration round trip.

#include "RequestRecords.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerModel1ProtocolAnalysis.h"
#include "support/FamilyCodecFixture.h"

#include <cmath>

using namespace familytest;

namespace {

class MexicoCommands : public FamilyCodecTest
{
protected:
    static Bytes mexico(int code, void* param) { return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(code, param); }
    static Bytes model1(int code, void* param) { return dataLoggerModel1ProtocolAnalysis::getInstance()->makeCmdData(code, param); }

    // Registers a sensor and returns the record the manager keeps.
    RealSensorInfo registered(int32_t channel, uint32_t sensorID, uint32_t sensorType, int32_t decimal,
                              std::vector<sensorParam> extra = {})
    {
        RealSensorInfo s;
        s.deviceMac = mac;
        s.channel = channel;
        s.sensorID = sensorID;
        s.sensorType = sensorType;
        sensorParam p;
        p.highAD = 4000;
        p.lowAD = 100;
        p.highValue = 1000;
        p.lowValue = 0;
        p.maxValue = 500;
        p.minValue = -500;
        p.decimal = decimal;
        s.sensorParamList = {p};
        s.sensorParamList.insert(s.sensorParamList.end(), extra.begin(), extra.end());
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(s);
        drain();
        return dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(mac, channel);
    }

    static int64_t rawFor(const RealSensorInfo& s, double target)
    {
        return dataLoggerDataBaseConversion::getInstance()->convertADValue(s, {s.sensorParamList[0].multiple * target}).value();
    }
};

TEST_F(MexicoCommands, FramesBothFamiliesBuildAlike)
{
    Bytes empty;
    Bytes five = {5};
    sensorChannelInfo channelSwitch{1, "3"};
    sensorChannelInfo noText{1, ""};
    frequencyRequest tenMs{10.0, -1, mac};
    frequencyRequest offTable{0.0125, -1, mac};
    frequencyRequest twoHundred{200.0, -1, mac};
    Bytes tooLong(254, 0);
    Bytes longest(253, 0);
    struct Row {
        int code;
        void* param;
        Bytes expected;
    };
    const Row rows[] = {
        {0xA2, &empty, {0xA2, 0x02, 0xA4}},
        {0x0A, &channelSwitch, {0x0A, 0x04, 0x01, 0x03, 0x12}},
        {0x0A, &noText, {}},
        {0xC3, &five, {0xC3, 0x04, 0x05, 0x00, 0xCC}},
        {0xC3, &empty, {}},
        {0xA801, &tenMs, {0xA8, 0x03, 0x03, 0xAE}},
        {0xA801, &twoHundred, {0xA8, 0x03, 0x07, 0xB2}},
        {0xA801, &offTable, {}},
        {0x1234, &empty, {}},
        {0xA2, &tooLong, {}}, // the length byte cannot count 256 bytes
    };
    for (const Row& row : rows) {
        EXPECT_EQ(mexico(row.code, row.param), row.expected) << std::hex << row.code;
        EXPECT_EQ(model1(row.code, row.param), row.expected) << std::hex << row.code;
    }
    const Bytes built = mexico(0xA2, &longest);
    ASSERT_EQ(built.size(), 256u);
    EXPECT_EQ(built[1], 0xFF);
}

TEST_F(MexicoCommands, EveryRowOfTheIntervalTable)
{
    const std::pair<double, int> rows[] = {
        {0.01, 29},    {0.02, 28},     {0.03125, 32},  {0.05, 27},      {0.0625, 31},     {0.1, 26},
        {0.125, 30},   {0.2, 24},      {0.5, 21},      {1, 20},         {1.25, 0},        {2, 25},
        {2.5, 1},      {5, 2},         {10, 3},        {20, 4},         {50, 5},          {100, 6},
        {200, 7},      {500, 8},       {1000, 9},      {2000, 10},      {5000, 11},       {10000, 12},
        {20000, 13},   {60000, 14},    {120000, 15},   {300000, 16},    {600000, 17},     {1200000, 18},
        {3600000, 19}};
    for (const auto& [period, code] : rows) {
        frequencyRequest req{period, -1, mac};
        const Bytes expected = dataLoggerShortFrame::withFrameSum({0xA8, 0x03, uint8_t(code)});
        EXPECT_EQ(mexico(0xA801, &req), expected) << period;
        EXPECT_EQ(model1(0xA801, &req), expected) << period;
    }
    frequencyRequest between{0.0624, -1, mac};
    EXPECT_TRUE(mexico(0xA801, &between).empty());
}

TEST_F(MexicoCommands, ZeroCalibrationCodesTheDifferenceBySensor)
{
    struct Row {
        uint32_t sensorID;
        Bytes bytes; // the two value bytes for v = -300
    };
    const Row rows[] = {{4, {0x2C, 0x81}}, {0x5B, {0xD4, 0xFE}}, {0x85, {0xD4, 0xFE}}};
    int32_t channel = 1;
    for (const Row& row : rows) {
        const RealSensorInfo s = registered(channel, row.sensorID, 0, 0);
        dataLoggerCalibrationInfoInfo req;
        req.virtualChannel = int32_t(s.virtualChannel);
        req.calibrateValue = 1.0;
        req.adValueList = {rawFor(s, 1.0) - 300};
        const Bytes built = mexico(0xA7, &req);
        ASSERT_EQ(built.size(), 6u) << row.sensorID;
        EXPECT_EQ(Bytes(built.begin() + 3, built.begin() + 5), row.bytes) << row.sensorID;
        EXPECT_EQ(model1(0xA7, &req), built);
        req.adValueList.clear();
        EXPECT_TRUE(mexico(0xA7, &req).empty()) << "no raw value";
        ++channel;
    }
}

TEST_F(MexicoCommands, TwentyFourBitZeroCalibrationDiffersBetweenFamilies)
{
    const RealSensorInfo s = registered(1, 0x10, 2, 0);
    dataLoggerCalibrationInfoInfo req;
    req.virtualChannel = int32_t(s.virtualChannel);
    req.adValueList = {rawFor(s, 0.0) - 2};
    const Bytes expected = dataLoggerShortFrame::withFrameSum({0xA7, 0x06, 0x01, 0x02, 0x00, 0x80});
    EXPECT_EQ(mexico(0xA7, &req), expected);
    EXPECT_EQ(model1(0xA7, &req), expected);

    const RealSensorInfo noSensor = registered(2, 0x10, 3, 0);
    req.virtualChannel = int32_t(noSensor.virtualChannel);
    EXPECT_TRUE(mexico(0xA7, &req).empty()) << "sensor type 3 gets no calibration";
    dataLoggerDemarcateInfoInfo points;
    points.virtualChannel = req.virtualChannel;
    EXPECT_TRUE(mexico(0xA6, &points).empty());
    EXPECT_TRUE(model1(0xA6, &points).empty());
}

TEST_F(MexicoCommands, CalibrationPointsCodeSignsInvertedAndModel1LeavesValuesUnscaled)
{
    const RealSensorInfo normal = registered(1, 0x10, 0, 2);
    dataLoggerDemarcateInfoInfo req;
    req.virtualChannel = int32_t(normal.virtualChannel);
    req.offset = 5;
    req.lowAD = 100;
    req.highAD = 4000;
    req.lowValue = -1.5;
    req.highValue = 1.5;
    const Bytes built = mexico(0xA6, &req);
    ASSERT_EQ(built.size(), 64u);
    EXPECT_EQ(built[1], 0x3F);
    EXPECT_EQ(built[4], 2) << "e = log10(multiple)";
    EXPECT_EQ(Bytes(built.begin() + 11, built.begin() + 14), (Bytes{0x96, 0x00, 0x00}));
    EXPECT_EQ(Bytes(built.begin() + 14, built.begin() + 17), (Bytes{0x96, 0x00, 0x80}));
    EXPECT_EQ(model1(0xA6, &req), built);

    const RealSensorInfo wide = registered(2, 0x10, 2, 2);
    req.virtualChannel = int32_t(wide.virtualChannel);
    req.lowValue = 1.75;
    req.highValue = 2.0;
    const Bytes main24 = mexico(0xA6, &req);
    const Bytes model124 = model1(0xA6, &req);
    ASSERT_EQ(main24.size(), 37u);
    ASSERT_EQ(model124.size(), 37u);
    EXPECT_EQ(main24[0], 0xC8);
    EXPECT_EQ(Bytes(main24.begin() + 14, main24.begin() + 17), (Bytes{175, 0, 0}));
    EXPECT_EQ(Bytes(model124.begin() + 14, model124.begin() + 17), (Bytes{1, 0, 0}));
}

TEST_F(MexicoCommands, MultipleWithoutLogarithmBuildsNothing)
{
    const auto normalPoints = [](const RealSensorInfo& sensor, const dataLoggerDemarcateInfoInfo& request) {
        return dataLoggerMexicoProtocolAnalysis::makeNormalSensorDemarcateData(
            sensor, request, dataLoggerMexicoProtocolAnalysis::sensorDescriptionCodings());
    };
    RealSensorInfo s;
    s.channel = 1;
    s.sensorID = 0x10;
    sensorParam p;
    p.multiple = 0;
    s.sensorParamList = {p};
    dataLoggerDemarcateInfoInfo req;
    EXPECT_TRUE(normalPoints(s, req).empty());
    s.sensorParamList[0].multiple = -10;
    EXPECT_TRUE(normalPoints(s, req).empty());
    s.sensorParamList[0].multiple = 10;
    EXPECT_EQ(normalPoints(s, req).size(), 63u);
}

TEST_F(MexicoCommands, FactoryRequestsByKind)
{
    dataLoggerFactoryDemarcateInfo req;
    req.channel = 3;
    req.sensorID = 0x10;
    factoryDemarcateParam entry;
    entry.decimal = 1;
    entry.lowValue = 2.5;
    entry.highValue = 7.5;
    req.paramList = {entry};

    req.sensorType = 2;
    EXPECT_EQ(mexico(0xA6, &req).size(), 37u) << "main family: 24-bit factory frame";
    EXPECT_TRUE(model1(0xA6, &req).empty());
    req.sensorType = 0;
    req.sensorID = 0xBF;
    EXPECT_EQ(mexico(0xA6, &req)[0], 0xC8);
    EXPECT_EQ(model1(0xA6, &req).size(), 64u);
    EXPECT_EQ(model1(0xA6, &req)[0], 0xA6);
    req.sensorType = 1;
    EXPECT_TRUE(mexico(0xA6, &req).empty());
    req.sensorType = 0;
    req.paramList.clear();
    EXPECT_TRUE(mexico(0xA6, &req).empty());
    EXPECT_TRUE(model1(0xA6, &req).empty());
}

TEST_F(MexicoCommands, CalibrationFrameParsesBackAsTheSensorDescription)
{
    sensorParam mv;
    mv.lowAD = 0x0201;
    mv.highAD = 0x0403;
    mv.lowValue = 0x070605;
    mv.highValue = 0x0A0908;
    mv.ismVParam = true;
    const RealSensorInfo s = registered(6, 0x10, 0, 1, {mv});
    ASSERT_EQ(s.sensorParamList.size(), 2u);
    dataLoggerDemarcateInfoInfo req;
    req.virtualChannel = int32_t(s.virtualChannel);
    req.offset = 12;
    req.lowAD = -20;
    req.highAD = 3000;
    req.lowValue = -4.5;
    req.highValue = 80.25;
    Bytes built = mexico(0xA6, &req);
    ASSERT_EQ(built.size(), 64u);
    built[0] = 0xB5;
    dataLoggerMexicoProtocolAnalysis::getInstance()->dataParsing(logger, resum(built));
    const RealSensorInfo back = reportedSensor(drain(), 6);
    ASSERT_EQ(back.sensorParamList.size(), 2u);
    const sensorParam& first = back.sensorParamList[0];
    EXPECT_EQ(first.decimal, 1);
    EXPECT_EQ(first.offset, 12);
    EXPECT_EQ(first.lowAD, -20);
    EXPECT_EQ(first.highAD, 3000);
    EXPECT_EQ(first.lowValue, -45);
    EXPECT_EQ(first.highValue, 802);
    const sensorParam& second = back.sensorParamList[1];
    EXPECT_TRUE(second.ismVParam);
    EXPECT_EQ(second.lowAD, mv.lowAD);
    EXPECT_EQ(second.highAD, mv.highAD);
    EXPECT_EQ(second.lowValue, mv.lowValue);
    EXPECT_EQ(second.highValue, mv.highValue);
}

} // namespace
