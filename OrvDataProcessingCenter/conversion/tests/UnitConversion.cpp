// Unit conversion by sensor type and unit text, English or Russian.

#include "dataLoggerUnitConversion.h"
#include "support/SensorFixture.h"

#include <gtest/gtest.h>

namespace {

// The unit text is the only thing changed on the fixture sensor, so the factor can depend on
// nothing but the sensor id and this text.
RealSensorInfo inUnit(uint32_t sensorID, const char *unit)
{
    RealSensorInfo s = makeSensor(sensorID);
    s.unit = unit;
    return s;
}

// Texts that name one unit in English and Russian must give the same factor. Matching is exact:
// for sensor 33 "mol/L" is converted, while "mol/l" keeps its value. A sensor without a rule for
// the unit, such as 500 with "mmHg", also returns the value unchanged.
TEST(UnitConversion, FactorsBySensorAndUnit)
{
    const struct {
        uint32_t sensorID;
        const char *unit;
        double value;
        double expected;
    } cases[] = {
        {1, "mmHg", 100, 750.06},
        {1, "kPa", 100, 100},
        {1, "мм рт.ст.", 100, 750.06},
        {13, "mg/m³", 1, 2.857142857142857},
        {13, "мг/м³", 1, 2.857142857142857},
        {18, "A", 2500, 2.5},
        {18, "mA", 2500, 2500},
        {18, "мA", 2500, 2500}, // Cyrillic м: becomes "mA", which keeps its value
        {33, "mol/L", 1, 2.173913043478261e-5},
        {33, "моль/л", 1, 2.173913043478261e-5},
        {33, "mol/l", 1, 1},
        {34, "mol/L", 7, 7},
        {68, "mg/l", 1000, 2.053571431688457},
        {68, "мг/л", 1000, 2.053571431688457},
        {68, "%", 5000, 0.5},
        {90, "%", 5000, 0.5},
        {90, "ppt", 5000, 5},
        {105, "m/s²", 1, 9.8},
        {117, "cm", 0.25, 25},
        {117, "см", 0.25, 25},
        {117, "м", 0.25, 0.25},
        {163, "mT", 12, 1.2},
        {212, "ppm", 0.25, 250},
        {212, "ч/млн", 0.25, 250},
        {219, "ppt", 5000, 5},
        {71, "mol/L", 3, 3},
        {500, "mmHg", 3, 3},
    };
    const dataLoggerUnitConversion *units = dataLoggerUnitConversion::getInstance();
    // The tolerance is purely relative, since the results run from 2e-5 to 2500. A row that
    // expects 0 would have to match exactly.
    for (const auto &c : cases)
        EXPECT_NEAR(units->convertUnit(inUnit(c.sensorID, c.unit), c.value), c.expected, 1e-12 * std::abs(c.expected))
            << c.sensorID << " " << c.unit;
}

} // namespace
