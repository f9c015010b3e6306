// Type K thermocouple: the ITS-90 reference and inverse functions and the
// sensor conversion with cold-junction compensation.

#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerNormalSensorDataMaps.h"
#include "support/SensorFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Maps = dataLoggerNormalSensorDataMaps;

// Published ITS-90 type K reference table, mV at whole degrees.
const struct { double celsius, millivolts; } kReferenceTable[] = {
    {-200, -5.891}, {-100, -3.554}, {-50, -1.889}, {0, 0.000},    {25, 1.000},    {50, 2.023},
    {100, 4.096},   {200, 8.138},   {300, 12.209}, {400, 16.397}, {500, 20.644},  {600, 24.905},
    {700, 29.129},  {800, 33.275},  {900, 37.326}, {1000, 41.276}, {1100, 45.119}, {1200, 48.838},
    {1300, 52.410}, {1372, 54.886},
};

TEST(ThermocoupleConversion, ReferenceFunctionMatchesThePublishedTable)
{
    for (const auto &row : kReferenceTable)
        EXPECT_NEAR(Maps::typeKVoltage(row.celsius), row.millivolts, 0.0006) << row.celsius << " °C";
}

// The inverse polynomials reproduce the reference function within their
// published error bands (-0.05 °C to 0.06 °C) over the whole range.
TEST(ThermocoupleConversion, InverseFunctionOverTheWholeRange)
{
    for (double t = -200.0; t <= 1372.0; t += 0.25)
        ASSERT_NEAR(Maps::typeKTemperature(Maps::typeKVoltage(t)), t, 0.06) << t << " °C";
}

// k = 0.001 and multiple 1: raw[0] is the measured voltage in microvolts.
RealSensorInfo thermocouple(uint32_t sensorID)
{
    sensorParam p = makeParam(0.001);
    p.minValue = -200;
    p.maxValue = 1372;
    RealSensorInfo s = makeSensor(sensorID, {p});
    s.deviceMac = "TC";
    s.channel = 2;
    return s;
}

int microvolts(double millivolts)
{
    return static_cast<int>(std::lround(millivolts * 1000.0));
}

TEST(ThermocoupleConversion, ColdJunctionCompensatedTemperature)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    // Cold-junction raw values at their table points (sensor 149 and 95) and
    // beyond both ends of the tables.
    const struct { uint32_t sensorID; int coldRaw; double coldCelsius; } junctions[] = {
        {149, 3134, 50.0}, {149, 3103, 49.0}, {149, 3118, 49.0 + 15.0 / 31.0}, {149, 74, -49.0}, {149, 9999, 150.0}, {149, 0, -50.0},
        {95, 3009, 50.0},  {95, 71, -49.0},   {95, 4021, 150.0},
    };
    for (const auto &j : junctions) {
        const RealSensorInfo s = thermocouple(j.sensorID);
        for (double hot = -150.0; hot <= 1350.0; hot += 50.0) {
            // The logger measures the difference of the two junctions.
            const int raw = microvolts(Maps::typeKVoltage(hot) - Maps::typeKVoltage(j.coldCelsius));
            // 1 µV is about 0.025 °C on the steepest part of the curve.
            EXPECT_NEAR(conversion->convertRealValue(s, {raw, j.coldRaw}, 0), hot, 0.1)
                << "sensor " << j.sensorID << ", cold junction " << j.coldCelsius << " °C, hot " << hot << " °C";
        }
    }
}

TEST(ThermocoupleConversion, LimitsAndDeviceCorrection)
{
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    const RealSensorInfo s = thermocouple(149);
    const int coldRaw = 3134; // 50 °C
    EXPECT_DOUBLE_EQ(conversion->convertRealValue(s, {microvolts(60.0), coldRaw}, 0), 1372.0) << "above the range";
    EXPECT_DOUBLE_EQ(conversion->convertRealValue(s, {microvolts(-9.0), coldRaw}, 0), -200.0) << "below the range";
    EXPECT_DOUBLE_EQ(conversion->convertRealValue(s, {100}, 0), 0.0) << "no cold-junction value";

    // Sensor 95 adds the correction kept for its device and channel.
    dataLoggerDeviceManage::getInstance()->setChannelValue("TC", 2, 1.5);
    const int raw = microvolts(Maps::typeKVoltage(300.0) - Maps::typeKVoltage(50.0));
    EXPECT_NEAR(conversion->convertRealValue(thermocouple(95), {raw, 3009}, 0), 301.5, 0.1);
    EXPECT_NEAR(conversion->convertRealValue(thermocouple(149), {raw, coldRaw}, 0), 300.0, 0.1);
}

} // namespace
