#pragma once

#include <array>

// The sensors the simulated logger can carry: ids of the shipped sensor table
// with the calibration a logger of the main family reports for them in its
// sensor-information frame. Every profile has a calibration line of slope one
// (one AD step per last decimal), so a reading at the sensor's resolution
// converts back exactly. The photogate (97) reports edges instead of values.
// The inclination sensor (91) is read on an arc sine: the computer takes
// asin((AD - mid) / half) + 90° with mid and half the middle and half width
// of its AD range, so its profile sends mid + half × sin(angle - 90°).

#include <cstdint>
#include <string>
#include <vector>

struct SensorProfile {
    uint32_t sensorID = 0;
    std::string name;  // sent in the description's text field
    std::string unit;  // sent in the description's unit field
    int decimal = 0;   // decimals of the reading; the values below are scaled by 10^decimal
    int32_t offset = 0;
    int32_t lowAD = 0;
    int32_t highAD = 0;
    int32_t lowValue = 0;
    int32_t highValue = 0;
    int32_t minValue = 0;
    int32_t maxValue = 0;
    enum class Shape { Line, ArcSine };
    Shape shape = Shape::Line;

    // 10^decimal.
    int32_t multiple() const;
    // Physical range of the sensor.
    double minimum() const { return double(minValue) / multiple(); }
    double maximum() const { return double(maxValue) / multiple(); }
    // The AD value the logger sends for a physical value, on the calibration
    // line through (offset, lowValue) with slope (highValue - lowValue) /
    // (highAD - lowAD), rounded to the nearest step, or on the arc sine of
    // an ArcSine sensor; as the 16 bits sent.
    uint16_t rawFor(double value) const;
};

// The profile of a sensor id; nullptr for an id the simulator does not carry.
const SensorProfile* findSensorProfile(uint32_t sensorID);
// Whether readings of the sensor are photogate edges.
inline bool isPhotogate(const SensorProfile& sensor)
{
    return sensor.sensorID == 97;
}
// Whether the sensor's readings are the change of its waveform since the
// sample before: the rotation sensor (113), whose waveform is the angle
// turned in all, in degrees.
inline bool reportsSteps(const SensorProfile& sensor)
{
    return sensor.sensorID == 113;
}
// A step of hundredths of a degree as the two words the rotation sensor
// sends: the whole degrees with the sign in bit 15, then the hundredths
// (magnitudes beyond 32767.99° are cut to it).
std::array<uint16_t, 2> stepWords(int64_t hundredths);
// Whether the sensor's description carries its offset plain (two's
// complement), as the computer reads it, rather than with a sign bit.
bool hasPlainOffset(uint32_t sensorID);
// Whether the sensor's AD points are unsigned in its description.
bool hasUnsignedPoints(uint32_t sensorID);
// All ids the simulator carries, ascending.
std::vector<uint32_t> simulatedSensorIds();
