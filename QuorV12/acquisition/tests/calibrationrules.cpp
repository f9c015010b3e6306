// The fixed calibration rules: the dissolved-oxygen tables, the offset of a
// two-point record by sensor, the records' fields and the refusals of their
// builders, the trimmed mean and the guard of sensor 115.

#include "acquisition/calibrationrules.h"
#include "shell/base/sharedtables.h"
#include "testing/qtprinters.h"

#include <gtest/gtest.h>

using namespace calibrationRules;

TEST(CalibrationRules, ComputedHighPointFromTheTables)
{
    const struct {
        uint32_t sensor;
        double temperature;
        int64_t raw;
        int offset;
        double value;
    } cases[] = {
        // (243 + 267) / 2 = 255 between 20 and 21 °C.
        {28, 20.5, 1000, 745, 8.99},
        // Below 0 and above 40 °C the ends of the tables.
        {93, -3.0, 1000, 1000, 14.64},
        {93, 45.0, 2000, 404, 6.40},
        {93, 40.0, 2000, 404, 6.40},
        {28, 0.0, 10, 10, 14.64},
        // Sensor 37 has no raw-offset table.
        {37, 20.5, 1000, 1000, 8.99},
        // 18 + 0.25 × (35 − 18) = 22.25; 122 − 22.25 + 0.5 = 100.25, cut to 100.
        {28, 1.25, 122, 100, 14.22 + 0.25 * (13.82 - 14.22)},
    };
    for (const auto &c : cases) {
        const computedPoint p = computedHighPoint(c.sensor, c.raw, c.temperature);
        EXPECT_EQ(p.offset, c.offset) << c.sensor << " at " << c.temperature;
        EXPECT_NEAR(p.value, c.value, 1e-9) << c.sensor << " at " << c.temperature;
    }
    EXPECT_TRUE(computesHighPoint(28) && computesHighPoint(37) && computesHighPoint(93));
    EXPECT_FALSE(computesHighPoint(20));
}

TEST(CalibrationRules, TwoPointOffsetBySensor)
{
    const struct {
        uint32_t sensor;
        int64_t offset;
    } cases[] = {
        {33, 0}, {40, 0}, {44, 0}, {61, 0}, {63, 0}, {94, 0}, {213, 0}, {217, 0}, // ion electrodes
        {28, 745}, {93, 745},                                                   // the computed offset
        {37, 120}, {20, 120}, {135, 120}, {218, 120},                           // the low raw reading
    };
    for (const auto &c : cases)
        EXPECT_EQ(twoPointOffset(c.sensor, 120, 745), c.offset) << c.sensor;
    for (uint32_t id : {135u, 137u, 139u, 141u, 143u, 145u})
        EXPECT_TRUE(withoutLowPoint(id)) << id;
    for (uint32_t id : {134u, 136u, 146u, 147u})
        EXPECT_FALSE(withoutLowPoint(id)) << id;
}

TEST(CalibrationRules, RecordsCarryTheirFieldsInOrder)
{
    RealSensorInfo sensor;
    sensor.deviceMac = "AA";
    sensor.virtualChannel = 12;
    sensor.channel = 2;
    sensor.sensorID = 42;
    sensor.paramIndex = 1;
    sensor.varName = "cNH4";
    sensor.sensorType = 5;
    sensor.deviceID = 41;
    sensorParam range;
    range.highAD = 900;
    range.multiple = 10;
    range.k = 2.5;
    range.ismVParam = true;
    sensor.sensorParamList = {range, range};

    EXPECT_EQ(singlePointRecord(sensor, {1000, -3}, 20.0, 25.5).record,
              (dataLoggerCalibrationInfoInfo{12, 42, {1000, -3}, 20.0, 25.5}));
    EXPECT_EQ(twoPointRecord(sensor, 745, 100, 2000, 4.0, 8.99).record,
              (dataLoggerDemarcateInfoInfo{0, 12, 1, 745, 100, 2000, 4.0, 8.99}));

    const sensorRangeRecord row = sensorRangeTable.value(42);
    const dataLoggerFactoryDemarcateInfo factory = factoryRecord(sensor, 42, row);
    EXPECT_EQ(factory.kind, 1);
    EXPECT_EQ(factory.channel, 3);
    EXPECT_EQ(factory.sensorID, 42u);
    EXPECT_EQ(factory.virtualChannel, 12u);
    EXPECT_EQ(factory.deviceMac, "AA");
    EXPECT_EQ(factory.varName, "cNH4");
    EXPECT_EQ(factory.name, row.name.toStdString());
    EXPECT_EQ(factory.unit, row.unit.toStdString());
    ASSERT_EQ(factory.paramList.size(), 2u);
    const factoryDemarcateParam first{row.highAD, row.lowAD, row.highValue, row.lowValue, row.offset,
                                      row.maxValue, row.minValue, row.decimal, true};
    EXPECT_EQ(factory.paramList[0], first);
    // The other ranges as the sensor has them.
    EXPECT_EQ(factory.paramList[1].highAD, 900);
}

// The builders every calibration shares refuse, with a text and no record,
// a value outside the sensor's range in use (here pH 0 to 14 in its second
// range) and two points that make no line; a sensor without limits in its
// range in use is refused for no value.
TEST(CalibrationRules, RecordsOutsideTheRangeInUseOrWithoutALineAreRefused)
{
    RealSensorInfo ph;
    ph.sensorID = 20;
    ph.unit = "pH";
    ph.paramIndex = 1;
    sensorParam notInUse;
    notInUse.minValue = -100;
    notInUse.maxValue = 100;
    sensorParam inUse;
    inUse.minValue = 0;
    inUse.maxValue = 14;
    ph.sensorParamList = {notInUse, inUse};
    const QString range = QStringLiteral("低端值和高端值须在0到14pH之间");
    const QString sameValue = QStringLiteral("低端值与高端值不能相同");
    const QString sameRaw = QStringLiteral("两点的AD值相同，请在不同的读数下取点");
    const struct {
        double low, high;
        int64_t lowRaw, highRaw;
        QString refusal; // empty: a record
    } twoPoints[] = {
        {4, 9.18, 100, 900, QString()},
        {0, 14, 100, 900, QString()},
        {9.18, 4, 100, 900, QString()}, // a falling line
        {100000, 200000, 100, 900, range},
        {-2000, 2000, 100, 900, range},
        {4, 14.01, 100, 900, range},
        {1e30, 2e30, 100, 900, range},
        {7, 7, 100, 900, sameValue},
        {4, 10, 500, 500, sameRaw},
    };
    for (const auto &c : twoPoints) {
        SCOPED_TRACE(testing::Message() << c.low << " / " << c.high << " at " << c.lowRaw << " / " << c.highRaw);
        const checkedRecord<dataLoggerDemarcateInfoInfo> built = twoPointRecord(ph, c.lowRaw, c.lowRaw, c.highRaw, c.low, c.high);
        EXPECT_EQ(built.refusal, c.refusal);
        EXPECT_EQ(built.record.has_value(), c.refusal.isEmpty());
    }
    const std::pair<double, QString> singlePoints[] = {
        {14, QString()}, {0, QString()}, {14.5, QStringLiteral("校准值须在0到14pH之间")},
        {-1, QStringLiteral("校准值须在0到14pH之间")}, {1e308, QStringLiteral("校准值须在0到14pH之间")}};
    for (const auto &[trueValue, refusal] : singlePoints) {
        const checkedRecord<dataLoggerCalibrationInfoInfo> built = singlePointRecord(ph, {1000}, 7.0, trueValue);
        EXPECT_EQ(built.refusal, refusal) << trueValue;
        EXPECT_EQ(built.record.has_value(), refusal.isEmpty()) << trueValue;
    }

    // The sensors without a low point send zeros for it: only the high one counts.
    RealSensorInfo withoutLow = ph;
    withoutLow.sensorID = 135;
    EXPECT_TRUE(twoPointRecord(withoutLow, 0, 0, 0, 0, 0.5).record);
    EXPECT_EQ(twoPointRecord(withoutLow, 0, 0, 900, 0, 20).refusal, QStringLiteral("高端值须在0到14pH之间"));
    // No limits in the range in use: no value is refused for the range.
    RealSensorInfo unlimited = ph;
    unlimited.sensorParamList[1].maxValue = 0;
    EXPECT_TRUE(twoPointRecord(unlimited, 100, 100, 900, 1e5, 2e5).record);
    EXPECT_TRUE(singlePointRecord(unlimited, {1000}, 7.0, 1e5).record);
}

TEST(CalibrationRules, TrimmedMeanDropsThreeAtEachEnd)
{
    QList<int64_t> readings;
    for (int64_t r = 119; r >= 100; --r)
        readings << r;
    EXPECT_EQ(trimmedMean(readings), 109); // 1533 / 14
    EXPECT_EQ(trimmedMean({-7, -5, -5, -5, 0, 0, 0, 9, 9, 9}), -1); // -5 / 4 toward zero
    EXPECT_EQ(trimmedMean({1, 2, 3, 4, 5, 6}), std::nullopt);
}

TEST(CalibrationRules, SensorOneHundredFifteenAsksBeyondFive)
{
    EXPECT_FALSE(asksBeforeCalibrating(115, 20.0, 25.0));
    EXPECT_FALSE(asksBeforeCalibrating(115, 20.0, 15.0));
    EXPECT_TRUE(asksBeforeCalibrating(115, 20.0, 25.01));
    EXPECT_TRUE(asksBeforeCalibrating(115, 20.0, 14.99));
    EXPECT_FALSE(asksBeforeCalibrating(30, 20.0, 90.0));
}
