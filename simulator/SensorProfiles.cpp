#include "SensorProfiles.h"

#include <algorithm>
#include <cmath>

namespace {

// id, name, unit, decimal, offset, lowAD, highAD, lowValue, highValue, min, max
const std::vector<SensorProfile>& profiles()
{
    static const std::vector<SensorProfile> table = {
        {1, "Pressure", "kPa", 1, 400, 400, 7400, 0, 7000, 0, 7000},
        // Magnetic field on the sensor's fine range, ±20 mT in hundredths,
        // on unsigned raw values (the AD points of the description are 16-bit
        // signed, which the ±200 mT range at this resolution would overflow).
        {3, "Magnetic field", "mT", 2, 1000, 1000, 5000, -2000, 2000, -2000, 2000},
        {7, "Force", "N", 2, 1000, 1000, 11000, -5000, 5000, -5000, 5000},
        // Millivolts, a tenth of a millivolt per step, ±1000 mV on unsigned
        // raw values.
        {9, "Voltage (mV)", "mV", 1, 1000, 1000, 21000, -10000, 10000, -10000, 10000},
        {10, "Voltage", "V", 2, -1000, -1000, 1000, -1000, 1000, -1000, 1000},
        // High-range voltage, ±30 V in hundredths on unsigned raw values.
        {11, "Voltage (high range)", "V", 2, 1000, 1000, 7000, -3000, 3000, -3000, 3000},
        // Current in mA, a tenth of a milliampere per step, ±1000 mA on
        // unsigned raw values.
        {18, "Current", "mA", 1, 1000, 1000, 21000, -10000, 10000, -10000, 10000},
        // pH: one of the two-point calibrated sensors of the table.
        {20, "pH", "pH", 2, 0, 0, 1400, 0, 1400, 0, 1400},
        {22, "Blood pressure", "mmHg", 1, 0, 0, 3000, 0, 3000, 0, 3000},
        // ECG: the heart's signal on the skin, a few millivolts either way, on
        // unsigned raw values around the middle of the converter.
        {27, "ECG", "mV", 2, 1000, 1000, 3000, -1000, 1000, -1000, 1000},
        {30, "Temperature", "\xE2\x84\x83", 2, -5000, -5000, 15000, -5000, 15000, -5000, 15000},
        {91, "Inclination", "\xC2\xB0", 1, 0, 0, 20000, 0, 1800, 0, 1800, SensorProfile::Shape::ArcSine},
        // Its readings are edges, not values (MainFamilyFrames.h): the
        // calibration line is only what the description carries.
        {97, "Photogate", "s", 0, 0, 0, 1, 0, 1, 0, 100000},
        {133, "Angle", "\xC2\xB0", 1, 0, 0, 1800, 0, 1800, -1800, 1800},
        // Rotation: its readings are the angle turned since the sample
        // before (reportsSteps), not a point on the calibration line.
        {113, "Rotation", "\xC2\xB0", 2, 0, 0, 100, 0, 100, -3276700, 3276700},
        // Angular velocity: the raw word itself in hundredths of rad/s, not signed.
        {132, "Angular velocity", "rad/s", 2, 0, 0, 1, 0, 1, 0, 5000},
        // Acceleration (high range): the link reads minus the signed raw word
        // over 2048 as g, whatever line the description carries; this line
        // gives that raw word (-2048 per g). ±15 g keeps it within 16 bits.
        {159, "Acceleration (high range)", "g", 3, 0, 0, 2048, 0, -1000, -15000, 15000},
    };
    return table;
}

} // namespace

int32_t SensorProfile::multiple() const
{
    return int32_t(std::lround(std::pow(10.0, decimal)));
}

uint16_t SensorProfile::rawFor(double value) const
{
    if (shape == Shape::ArcSine) {
        const double mid = (double(highAD) + double(lowAD)) / 2;
        const double half = (double(highAD) - double(lowAD)) / 2;
        const double s = std::clamp(std::sin((value - 90.0) * 3.141592653589793 / 180.0), -1.0, 1.0);
        return uint16_t(int32_t(std::lround(mid + half * s)));
    }
    const double k = double(highValue - lowValue) / double(highAD - lowAD);
    const double steps = std::round((std::round(value * multiple()) - lowValue) / k);
    return uint16_t(int32_t(offset + steps));
}

bool hasPlainOffset(uint32_t sensorID)
{
    static const std::vector<uint32_t> ids = {20, 33, 40, 41, 42, 43, 44, 61, 63, 91, 133};
    return std::find(ids.begin(), ids.end(), sensorID) != ids.end();
}

bool hasUnsignedPoints(uint32_t sensorID)
{
    static const std::vector<uint32_t> ids = {4, 5, 6, 20, 33, 40, 41, 42, 43, 44, 61, 63};
    return std::find(ids.begin(), ids.end(), sensorID) != ids.end();
}

std::array<uint16_t, 2> stepWords(int64_t hundredths)
{
    const int64_t magnitude = std::min<int64_t>(hundredths < 0 ? -hundredths : hundredths, 0x7FFF * 100 + 99);
    const auto whole = uint16_t(magnitude / 100);
    return {uint16_t(hundredths < 0 ? whole | 0x8000 : whole), uint16_t(magnitude % 100)};
}

const SensorProfile* findSensorProfile(uint32_t sensorID)
{
    const auto& table = profiles();
    const auto found = std::find_if(table.begin(), table.end(),
                                    [sensorID](const SensorProfile& p) { return p.sensorID == sensorID; });
    return found == table.end() ? nullptr : &*found;
}

std::vector<uint32_t> simulatedSensorIds()
{
    std::vector<uint32_t> ids;
    for (const SensorProfile& p : profiles())
        ids.push_back(p.sensorID);
    std::sort(ids.begin(), ids.end());
    return ids;
}
