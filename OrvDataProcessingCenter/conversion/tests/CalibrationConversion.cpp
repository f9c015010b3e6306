// Physical values back to AD values, round trips with the forward
// conversion, and the calibration factors k and b.

#include "dataLoggerChannelStateManage.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerNormalSensorDataMaps.h"
#include "support/SensorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace {

sensorParam logParam(double k, double b, int offset)
{
    sensorParam p = makeParam(k, offset);
    p.b = b;
    return p;
}

TEST(CalibrationConversion, ADValuesOfPhysicalValues)
{
    const struct {
        const char *what;
        RealSensorInfo sensor;
        double value;
        std::optional<int> expected; // none: no AD value that an int holds
    } cases[] = {
        {"linear", makeSensor(1, {makeParam(0.5, 100, 7, 10)}), 108.5, 203},
        {"linear with k 0", makeSensor(1, {makeParam(0.0)}), 5.0, 2048},
        {"linear without entry", makeSensor(1, {}), 5.0, 0},
        {"value times multiple", makeSensor(30, {makeParam(1.0, 0, 0, 100)}), 1.23, 123},
        {"value times multiple, cut", makeSensor(31, {makeParam(1.0, 0, 0, 100)}), 1.239, 123},
        {"negative value times multiple", makeSensor(31, {makeParam(1.0, 0, 0, 10)}), -2.5, -25},
        {"log", makeSensor(33, {logParam(2.0, 10.0, 0)}), 100.0, 6},
        {"log of a non-positive value", makeSensor(33, {logParam(2.0, 10.0, 0)}), 0.0, std::nullopt},
        {"flow", makeSensor(69), 3.382328398943327, 646},
        {"flow with k 0", makeSensor(77, {makeParam(0.0)}), 1.0, 0},
        {"dual range linear", makeSensor(82, {makeParam(0.5, 100, 7, 10)}), 108.5, 203},
        {"dual range with k 0", makeSensor(92, {makeParam(0.0)}), 1.0, 2048},
        {"dual range without entry", makeSensor(92, {}), 1.0, 2048},
        {"half step", makeSensor(112, {makeParam(2.0, 1)}), 5398.0, 10050},
        {"half step with k 0", makeSensor(112, {makeParam(0.0)}), 5398.0, std::nullopt},
        {"hundredths", makeSensor(113), 5.25, 525},
        {"offset", makeSensor(115, {makeParam(1.0, 10)}), 330.4, 340},
        {"no AD value for 120", makeSensor(120), 3.0, 0},
        {"no AD value for 152", makeSensor(152), 3.0, 0},
        {"no AD value for 194", makeSensor(194), 3.0, 0},
        // Values whose AD value is beyond an int: none, never 0 or a wrapped one.
        {"linear beyond an int", makeSensor(1, {makeParam(0.5, 100, 7, 10)}), 1e308, std::nullopt},
        {"linear just beyond an int", makeSensor(1, {makeParam(1.0, 0, 0, 1)}), 2147483648.0, std::nullopt},
        {"linear at the largest int", makeSensor(1, {makeParam(1.0, 0, 0, 1)}), 2147483647.0, 2147483647},
        {"linear below the smallest int", makeSensor(1, {makeParam(1.0, 0, 0, 1)}), -1e12, std::nullopt},
        {"times multiple beyond an int", makeSensor(30, {makeParam(1.0, 0, 0, 100)}), 1e308, std::nullopt},
        {"log of a huge value", makeSensor(33, {logParam(1e300, 10.0, 0)}), 1e10, std::nullopt},
        {"flow beyond an int", makeSensor(69), 1e10, std::nullopt},
        {"hundredths beyond an int", makeSensor(113), 1e10, std::nullopt},
        {"offset beyond an int", makeSensor(115, {makeParam(1.0, 10)}), 1e10, std::nullopt},
    };
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    for (const auto &c : cases)
        EXPECT_EQ(conversion->convertADValue(c.sensor, {c.value}), c.expected) << c.what;
    EXPECT_EQ(conversion->convertADValue(makeSensor(1), {}), 0) << "no value";
}

// Where the AD mapping inverts the forward conversion, a raw value comes back
// from its own physical value.
TEST(CalibrationConversion, InverseRoundTrips)
{
    const struct {
        const char *what;
        RealSensorInfo sensor;
        int firstRaw, lastRaw, step;
    } cases[] = {
        {"linear", makeSensor(1, {makeParam(2.0, 0, 5, 1)}), -2000, 4000, 1},
        {"hundredths of 30", makeSensor(30, {makeParam(1.0, 0, 0, 100)}), 0, 32768, 1},
        {"hundredths of 31", makeSensor(31, {makeParam(1.0, 0, 0, 100)}), 0, 65535, 1},
        {"tenths of 31", makeSensor(31, {makeParam(1.0, 0, 0, 10)}), 0, 65535, 1},
        {"electrode log", makeSensor(33, {logParam(-59.16, 3000.0, 100)}), 0, 3600, 1},
        {"ammonium log", makeSensor(213, {logParam(512.0, 2048.0, 2048)}), 0, 4095, 1},
        {"flow", makeSensor(69, {makeParam(0.5)}), 0, 4095, 1},
        {"flow 77", makeSensor(77, {makeParam(3.0)}), 0, 4095, 1},
        {"dual range", makeSensor(82, {makeParam(0.25, 0, -100, 1), makeParam(1.0)}), 0, 4095, 4},
    };
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    for (const auto &c : cases) {
        int failures = 0;
        for (int raw = c.firstRaw; raw <= c.lastRaw && failures < 3; raw += c.step) {
            const double value = conversion->convertRealValue(c.sensor, {raw, raw}, 0);
            const std::optional<int> back = conversion->convertADValue(c.sensor, {value});
            if (back != raw) {
                ++failures;
                ADD_FAILURE() << c.what << ": raw " << raw << " -> " << value << " -> " << back.value_or(-1);
            }
        }
    }
}

TEST(CalibrationConversion, CalibrationFactors)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    auto points = [](int lowAD, int highAD, int lowValue, int highValue, int offset = 0, int multiple = 1) {
        sensorParam p = makeParam(0.0, offset, lowValue, multiple);
        p.lowAD = lowAD;
        p.highAD = highAD;
        p.highValue = highValue;
        return p;
    };

    // Two-point slope on every entry; equal AD values give 1.
    RealSensorInfo linear = makeSensor(1, {points(100, 300, 0, 1000), points(500, 500, 0, 1000)});
    conversion->setKValue(linear);
    EXPECT_DOUBLE_EQ(linear.sensorParamList[0].k, 5.0);
    EXPECT_DOUBLE_EQ(linear.sensorParamList[1].k, 1.0);

    // Segments: the line passes through both calibration points.
    RealSensorInfo segments = makeSensor(160, {points(100, 300, 20, 1020), points(400, 400, 5, 9)});
    conversion->setKValue(segments);
    const sensorParam &s0 = segments.sensorParamList[0];
    EXPECT_DOUBLE_EQ(s0.k * 100 + s0.b, 20.0);
    EXPECT_DOUBLE_EQ(s0.k * 300 + s0.b, 1020.0);
    // Equal AD values: no line through two points; the intercept is 0, not
    // a division by zero.
    EXPECT_DOUBLE_EQ(segments.sensorParamList[1].k, 1.0);
    EXPECT_DOUBLE_EQ(segments.sensorParamList[1].b, 0.0);

    // Log electrodes: k from the decade between the points, b through the low point.
    RealSensorInfo electrode = makeSensor(33, {points(2000, 1900, 10, 100, 0, 1)});
    conversion->setKValue(electrode);
    EXPECT_DOUBLE_EQ(electrode.sensorParamList[0].k, 100.0);
    EXPECT_DOUBLE_EQ(electrode.sensorParamList[0].b, 100.0 * 1.0 + 2000.0);
    // With those factors the forward mapping meets both calibration points.
    EXPECT_NEAR(dataLoggerNormalSensorDataMaps::mapRealValue_Log(electrode, {1900}), 100.0, 1e-9);
    EXPECT_NEAR(dataLoggerNormalSensorDataMaps::mapRealValue_Log(electrode, {2000}), 10.0, 1e-9);
    // Equal calibration values leave no slope: 0 instead of infinity.
    RealSensorInfo flat = makeSensor(40, {points(2000, 1900, 50, 50)});
    conversion->setKValue(flat);
    EXPECT_EQ(flat.sensorParamList[0].k, 0.0);
    EXPECT_TRUE(std::isfinite(flat.sensorParamList[0].b));

    // Flow: k so that the high calibration point gives its flow.
    RealSensorInfo flow = makeSensor(69, {points(0, 646, 0, 3382328, 0, 1000000)});
    conversion->setKValue(flow);
    EXPECT_NEAR(dataLoggerNormalSensorDataMaps::mapRealValue_Flow(flow, {646}, 0.107), 3.382328, 1e-6);
    RealSensorInfo flowAtOffset = makeSensor(77, {points(0, 100, 0, 5, 100)});
    conversion->setKValue(flowAtOffset);
    EXPECT_DOUBLE_EQ(flowAtOffset.sensorParamList[0].k, 1.0);

    // Breath: the mean of the two points' factors.
    RealSensorInfo breath = makeSensor(120, {points(1000 + 1293, 1000 + 5172, 36945, 73890, 1000, 1)});
    conversion->setKValue(breath);
    const double s1 = std::sqrt(2.0 * 5172 / 1.293), s2 = std::sqrt(2.0 * 1293 / 1.293);
    EXPECT_NEAR(breath.sensorParamList[0].k,
                (73890 / (s1 * 6.1575e-4 * 60) + 36945 / (s2 * 6.1575e-4 * 60)) * 0.5, 1e-6);
    RealSensorInfo breathAtOffset = makeSensor(120, {points(1000, 2000, 1, 2, 1000)});
    conversion->setKValue(breathAtOffset);
    EXPECT_EQ(breathAtOffset.sensorParamList[0].k, 0.0) << "a point at the offset has no flow";

    RealSensorInfo angle = makeSensor(91, {points(1000, 3000, 0, 0)});
    conversion->setKValue(angle);
    EXPECT_DOUBLE_EQ(angle.sensorParamList[0].k, 1000.0);
    EXPECT_DOUBLE_EQ(angle.sensorParamList[0].b, 2000.0);

    RealSensorInfo halfStep = makeSensor(112, {points(1, 2, 3, 4)});
    conversion->setKValue(halfStep);
    EXPECT_DOUBLE_EQ(halfStep.sensorParamList[0].k, -0.07587253414264036);

    // No entry: nothing to fill, nothing thrown.
    RealSensorInfo empty = makeSensor(33, {});
    EXPECT_NO_THROW(conversion->setKValue(empty));

    EXPECT_EQ(dataLoggerDataBaseConversion::powTen(3), 1000);
    EXPECT_EQ(dataLoggerDataBaseConversion::powTen(0), 1);
    EXPECT_EQ(dataLoggerDataBaseConversion::powTen(10), 0) << "does not fit an int";
    EXPECT_DOUBLE_EQ(dataLoggerDataBaseConversion::powInt(2, 10), 1024.0);
    EXPECT_DOUBLE_EQ(dataLoggerDataBaseConversion::powInt(10, -2), 0.01);
}

// The two-point slope 100 / 1078 times 1078 is 99.99999999999999 in binary
// floating point; the truncating conversion must still give the calibrated
// value at the calibration point.
TEST(CalibrationConversion, CalibrationPointsConvertToTheirValues)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    sensorParam p = makeParam(0.0, 0, 0, 10);
    p.lowAD = 0;
    p.highAD = 1078;
    p.highValue = 100;
    for (uint32_t sensorID : {1u, 304u}) {
        RealSensorInfo s = makeSensor(sensorID, {p});
        conversion->setKValue(s);
        EXPECT_DOUBLE_EQ(conversion->convertRealValue(s, {1078}, 0), 10.0) << sensorID;
        EXPECT_DOUBLE_EQ(conversion->convertRealValue(s, {0}, 0), 0.0) << sensorID;
    }
}

TEST(CalibrationConversion, BreathingRateCountsBreaths)
{
    constexpr int channel = 7;
    dataLoggerChannelStateManage::getInstance()->registerChannel(channel);
    // Interval 1 s: a breath at sample 10, the flow falls, a breath at sample 25.
    const struct { double flow; int64_t index; double rate; } steps[] = {
        {0.2, 10, 6.0}, {0.1, 11, 6.0}, {0.2, 12, 6.0}, {-0.2, 13, 6.0}, {0.2, 25, 4.0}};
    for (const auto &s : steps)
        EXPECT_DOUBLE_EQ(dataLoggerNormalSensorDataMaps::breathRate(s.flow, channel, s.index), s.rate)
            << "sample " << s.index;
    EXPECT_EQ(dataLoggerNormalSensorDataMaps::breathRate(0.5, channel + 1, 30), 0.0) << "channel without state";

    // A first breath at the start of collection has no time since the last
    // one: rate 0 rather than infinity.
    dataLoggerChannelStateManage::getInstance()->registerChannel(channel + 2);
    EXPECT_EQ(dataLoggerNormalSensorDataMaps::breathRate(0.5, channel + 2, 0), 0.0);
}

} // namespace
