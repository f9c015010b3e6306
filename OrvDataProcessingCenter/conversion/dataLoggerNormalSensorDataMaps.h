#pragma once

#include "DataLoggerTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

// Built-in (raw value, physical value) tables of the table sensors.
enum class SensorTable { T29, T64, T70, T72, T73, T106, T151, T152, T211 };

// Built-in calibration curves (raw value, physical value).
enum class SensorCurve { C90, C212, C219 };

// Oxygen saturation tables: the first serves sensor 28, the second sensor 93.
enum class OxygenTable { First, Second };

// Per-sensor mappings between raw AD values and physical values, and the
// calibration factors some of them need. Stateless: every member gets the
// sensor's record and its raw values; the counter and the breathing rate keep
// their state in the variable-name and channel-state managers.
class dataLoggerNormalSensorDataMaps
{
public:
    using RawValues = std::vector<int>;

    // Forward mappings: raw values to a physical value.
    static double mapRealValue(const RealSensorInfo &rsInfo, const RawValues &raw);
    // The numbers of a parameter entry that the linear map reads, as the
    // doubles it computes with.
    struct LinearFactors {
        double offset = 0.0;
        double k = 0.0;
        double lowValue = 0.0;
        double multiple = 0.0;
    };
    static LinearFactors factorsOf(const sensorParam &p)
    {
        return {static_cast<double>(p.offset), p.k, static_cast<double>(p.lowValue), static_cast<double>(p.multiple)};
    }
    // The linear map of one sensor record, found once for a stream of its
    // readings: its selected entry (null when it has none) with its factors,
    // and whether its raw values are signed 16-bit numbers.
    struct Linear {
        const sensorParam *entry = nullptr;
        bool signed16 = false;
        LinearFactors factors;
    };
    static Linear linearOf(const RealSensorInfo &rsInfo);
    // Inline: it runs for every reading of most sensors.
    static double mapRealValue(const Linear &linear, const RealSensorInfo &rsInfo, const RawValues &raw)
    {
        if (!linear.entry || raw.empty()) [[unlikely]]
            return linearMapError(linear, rsInfo, raw);
        const int r = linear.signed16 ? signed16(raw[0]) : raw[0];
        return linearValue(linear.factors, r);
    }
    static double mapRealValue_NoOffset(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Polyranger(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Log(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_NegLog(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Exp(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_HalfStep(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Echo(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Angle(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Ratio(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_SignMagnitude(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Cubic(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_DualRange(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Segments(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Flow(const RealSensorInfo &rsInfo, const RawValues &raw, double factor);
    static double mapRealValue_FlowK(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Breath(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_NoiseFloor(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Counter(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Table(const RealSensorInfo &rsInfo, const RawValues &raw, SensorTable table);
    static double mapRealValue_Curve(const RealSensorInfo &rsInfo, const RawValues &raw, SensorCurve curve);
    // Type K thermocouple with the cold junction in raw[1] (sensors 149 and
    // 95, each with its own cold-junction table); sensor 95 adds the
    // per-channel correction kept by the device registry.
    static double mapRealValue_Thermocouple(const RealSensorInfo &rsInfo, const RawValues &raw);
    static double mapRealValue_Oxygen(const RealSensorInfo &rsInfo, const RawValues &raw, OxygenTable table);
    static double mapRealValue_Conductivity(const RealSensorInfo &rsInfo, const RawValues &raw);
    // Temperature of the oxygen sensors' thermistor (second reading).
    static double oxygenTemperature(int raw);
    // Breathing rate of sensor 194 from the flow just computed.
    static double breathRate(double flow, int virtualChannel, int64_t sampleIndex);

    // Inverse mappings: physical value to AD value (calibration commands);
    // nullopt for a value whose AD value is no finite int (one beyond an
    // int, the logarithm of a non-positive value), which no calibration
    // can carry.
    static std::optional<int> mapADValue(const RealSensorInfo &rsInfo, double value);
    static std::optional<int> mapADValue_Log(const RealSensorInfo &rsInfo, double value);
    static std::optional<int> mapADValue_Flow(const RealSensorInfo &rsInfo, double value, double factor);
    static std::optional<int> mapADValue_Linear(const RealSensorInfo &rsInfo, double value);
    static std::optional<int> mapADValue_HalfStep(const RealSensorInfo &rsInfo, double value);
    static std::optional<int> mapADValue_Offset(const RealSensorInfo &rsInfo, double value);

    // Calibration factors, from entry 0 of the parameter list.
    static double kLog(const RealSensorInfo &rsInfo);
    static double bLog(const RealSensorInfo &rsInfo);
    static double kFlow(const RealSensorInfo &rsInfo, double factor);
    static double kBreath(const RealSensorInfo &rsInfo);

    // ITS-90 type K reference function (mV at a temperature in degrees
    // Celsius) and its inverse (degrees Celsius at a voltage in mV, defined
    // from -5.891 mV to 54.886 mV).
    static double typeKVoltage(double celsius);
    static double typeKTemperature(double millivolts);

    // Raw value helpers shared with the sensor value conversion.
    static int signed16(int x) { return x <= 32768 ? x : x - 65536; }
    static int signed24(int x) { return x <= 8388608 ? x : x - 16777216; }
    // A value that is a whole number up to binary rounding error (0.29 * 100
    // gives 28.999999999999996) as that whole number; any other value as it
    // is. Applied before a conversion truncates or floors.
    static double snapToWhole(double value)
    {
        // The nearest whole number, halves away from zero: rint, which the
        // compiler inlines, unless the value lies halfway.
        const double nearest = std::rint(value);
        const double whole = std::abs(value - nearest) == 0.5 ? std::round(value) : nearest;
        return std::abs(value - whole) <= 1e-9 * std::max(1.0, std::abs(value)) ? whole : value;
    }
    // std::trunc(snapToWhole(value)), the same for every value, inline for
    // the linear conversion of every reading. Below 5e8 the tolerance is
    // under a half: only the whole number next to the value away from zero
    // can be within it, and every difference here is exact.
    static double truncSnapped(double value)
    {
        const double size = std::abs(value);
        if (!(size < 5e8)) [[unlikely]]
            return std::trunc(snapToWhole(value));
        const double below = static_cast<double>(static_cast<int64_t>(size));
        const double tolerance = 1e-9 * std::max(1.0, size);
        const double whole = (below + 1.0) - size <= tolerance ? below + 1.0 : below;
        return std::copysign(whole, value);
    }
    // (double)(int)((r - offset) * k + lowValue) / multiple, truncated toward zero.
    static double linearValue(const LinearFactors &f, double r)
    {
        return truncSnapped((r - f.offset) * f.k + f.lowValue) / f.multiple;
    }
    static double linearOfEntry(const sensorParam &p, double r) { return linearValue(factorsOf(p), r); }
    // Index of the entry a mapping uses: paramIndex (the active range) when valid, else 0.
    static std::size_t activeEntry(const RealSensorInfo &rsInfo);

private:
    // The debug lines of a linear map without an entry or raw value; 0.
    static double linearMapError(const Linear &linear, const RealSensorInfo &rsInfo, const RawValues &raw);
};
