/*
 * Turns raw AD values into physical values with the calibration entries of a sensor record, turns
 * physical values back into AD values, and derives the calibration factors both directions use. A
 * reading goes through one forward mapping, which takes its factors from sensorParamList and its
 * words from raw; a word or entry that at() does not find ends the mapping with a debug line and a
 * fallback. Factors come first: the logarithmic intercept is computed from a k already stored in
 * the entry. The mappings keep no readings themselves, but the counter and the breathing rate
 * update state in other managers, so each reading should pass through those once.
 */
#include "dataLoggerNormalSensorDataMaps.h"
#include "orvDebug.h"

#include "dataLoggerChannelStateManage.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerVarNameManage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <span>
#include <stdexcept>
#include <type_traits>

namespace {

// One corner of a piecewise linear mapping. interpolate needs raw to rise from point to point,
// while value may fall, as it does in kT152.
struct TablePoint
{
    double raw;
    double value;
};

using Points = std::span<const TablePoint>;

// The table sensors. Only the points the sensor documentation gives are held;
// between them the lookup interpolates linearly.
constexpr TablePoint kT29[] = {{93, -55}, {98, -54}, {104, -53}, {3884, 124}, {3889, 125}};
// Two points make the whole table one straight line: raw 2000 gives -50 + 199 / 3953 * 1933, about
// 47.3.
constexpr TablePoint kT64[] = {{67, -50}, {4020, 149}};
constexpr TablePoint kT70[] = {{297, -25}, {3832, 100}};
constexpr TablePoint kT72[] = {{8, -200}, {20, -190}, {34, -180}, {4061, 1190}, {4088, 1200}};
constexpr TablePoint kT73[] = {{213, -30}, {4010, 150}};
constexpr TablePoint kT106[] = {{998, 0}, {3860, 100}};
constexpr TablePoint kT151[] = {{8031, -50}, {24675, 399}};
constexpr TablePoint kT152[] = {{222, 155}, {248, 150}, {279, 145}, {13451, -50}, {13512, -55}};
constexpr TablePoint kT211[] = {{1653, 155}, {1853, 150}, {2083, 145}, {6701000, -50}, {9630000, -55}};

// A table with its two bounds. mapRealValue_Table tests the bounds before it interpolates, so
// points only has to serve the raw values from belowRaw up to, but not including, aboveRaw.
struct LookupTable
{
    Points points;
    double belowRaw;    // lookup values below this give belowValue
    double belowValue;
    double aboveRaw;    // lookup values at or above this give aboveValue
    double aboveValue;
    bool boundsWithinRange; // bound values limited by the entry's range
    bool subtractOffset;    // lookup value is raw[0] - offset
};

// The rows stand in the order of the SensorTable enumerators, because the enumerator's number is
// the index. A new table needs its enumerator and its row at the same position, or sensors
// silently read a neighbour's table.
const LookupTable &lookupTable(SensorTable table)
{
    static const LookupTable tables[] = {
        {kT29, 93, -55, 3890, 125, false, false},
        {kT64, 67, -50, 4022, 150, true, false},
        {kT70, 297, -25, 3833, 100, false, false},
        {kT72, 8, -200, 4089, 1200, false, false},
        {kT73, 213, -30, 4011, 150, false, false},
        {kT106, 998, 0, 3861, 100, false, false},
        {kT151, 8031, -50, 24710, 400, false, true},
        {kT152, 222, 155, 13513, -55, false, true},
        {kT211, 1653, 155, 9630001, -55, false, true},
    };
    // The index is not checked, so the enumerator has to number one of the rows above, counted
    // from 0.
    return tables[static_cast<int>(table)];
}

// Cold-junction tables of the thermocouple sensors (raw, degrees).
constexpr TablePoint kColdJunction149[] = {{70, -50}, {74, -49}, {3103, 49}, {3134, 50}, {4189, 150}};
constexpr TablePoint kColdJunction95[] = {{67, -50}, {71, -49}, {2979, 49}, {3009, 50}, {4021, 150}};

// Thermistor of the oxygen sensors: raw value at 0, 1, 2, ... degrees.
constexpr double kThermistor[] = {942,  979,  1017, 1056, 1096, 1137, 1178, 1219,
                                  1261, 1304, 1348, 1391, 1435, 1480, 1525, 1570};

// Oxygen saturation per degree: (saturation value, AD correction).
struct OxygenRow
{
    double saturation;
    int correction;
};
const std::vector<OxygenRow> kOxygenFirst = {};
const std::vector<OxygenRow> kOxygenSecond = {{14.22, 45}, {13.82, 87},  {13.44, 128}, {13.09, 165},
                                              {12.74, 202}, {12.42, 221}, {12.11, 240}, {11.81, 259}};

// Temperature compensation of the conductivity sensors (raw, degrees).
constexpr TablePoint kConductivityCompensation[] = {{998, 0},  {1038, 1}, {1078, 2},
                                                    {1119, 3}, {1161, 4}, {1203, 5}};

// Calibration curves (raw, physical value).
constexpr TablePoint kC212[] = {{0, 0},      {30, 0.5},   {66, 1},     {152, 2},    {204, 2.5},
                                {245, 3},    {332, 4},    {417, 5},    {509, 6},    {3021, 44},
                                {3109, 45},  {3511, 54},  {3600, 55}};
constexpr TablePoint kC90[] = {{0, 0},        {30, 500},    {66, 1000},   {152, 2000},  {204, 2500},
                               {245, 3000},   {332, 4000},  {417, 5000},  {509, 6000},  {3021, 44000},
                               {3109, 45000}, {3511, 54000}, {3600, 55000}};
constexpr TablePoint kC219[] = {{0, 0},        {257, 2500},   {513, 5000},   {759, 7500},
                                {968, 10000},  {1171, 12500}, {1372, 15000}, {3545, 55000}};

Points curvePoints(SensorCurve curve)
{
    switch (curve) {
    case SensorCurve::C90: return kC90;
    case SensorCurve::C212: return kC212;
    case SensorCurve::C219: return kC219;
    }
    // Reached for a value that none of the cases names; the caller then gets an empty span.
    return {};
}

// Linear interpolation in the first pair of neighbouring points that holds x;
// false when no pair holds it.
bool interpolate(Points points, double x, double &y)
{
    // Written as i + 1 < size() because size() - 1 would wrap to a huge number for an empty span.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const TablePoint &p0 = points[i];
        const TablePoint &p1 = points[i + 1];
        // Both ends count as inside. A raw value that is exactly a shared corner is taken by the
        // earlier pair, which gives the same result as the later one.
        if (p0.raw <= x && x <= p1.raw) {
            // Two points with the same raw value would divide by zero, so the first one's value is
            // taken. Otherwise raw 3886 between (3884, 124) and (3889, 125) gives 124 + 1 / 5 * 2
            // = 124.4.
            y = p1.raw == p0.raw ? p0.value : p0.value + (p1.value - p0.value) / (p1.raw - p0.raw) * (x - p0.raw);
            return true;
        }
    }
    return false;
}

// Interpolation with the first and last point as bounds.
double interpolateClamped(Points points, double x)
{
    // Answering both ends first leaves only values strictly inside the table, for which
    // interpolate finds a pair, so its result need not be tested below. The table must hold at
    // least one point, since front() and back() are read unconditionally.
    if (x <= points.front().raw)
        return points.front().value;
    if (x >= points.back().raw)
        return points.back().value;
    double y = 0.0;
    interpolate(points, x, y);
    return y;
}

// With a minimum above the maximum this gives the minimum, where std::clamp would have undefined
// behaviour. A NaN comes out as NaN, because each comparison with it is false, so convertRealValue
// can still recognise the failed conversion.
double clampToRange(double value, double minValue, double maxValue)
{
    return std::max(std::min(value, maxValue), minValue);
}

// The mappings' own guard: a missing entry or raw value ends the mapping
// with a debug line and the fallback.
template <typename F, typename R = std::invoke_result_t<F>>
R rangeGuarded(F &&mapping, R fallback = R{})
{
    // Only std::out_of_range is caught, which is what at() throws; other exceptions pass through.
    // The default fallback is an empty R: 0 for the double mappings, but nullopt for
    // std::optional<int>, which is why the inverse mappings pass theirs explicitly.
    try {
        return mapping();
    } catch (const std::out_of_range &e) {
        orvDebug("Out of Range error:%s\n", e.what());
        return fallback;
    }
}

// AD values are ints; a value that is not a finite int (a zero slope, the
// logarithm of a non-positive value, one beyond an int) has none, after a
// debug line.
std::optional<int> toADValue(double value, const char *member)
{
    // Tested before the cast, since converting a double that does not fit an int is undefined
    // behaviour. Both int limits are exact as doubles, so the comparison has no rounding gap.
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        orvDebug("dataLoggerNormalSensorDataMaps::%s:AD value out of range\r\n", member);
        return std::nullopt;
    }
    // The cast cuts off decimals; callers have already applied round or floor, so nothing is lost
    // here.
    return static_cast<int>(value);
}

// Gives a direction back to formulas that work on a magnitude, such as those taking a square root
// of the absolute difference.
double withSign(double magnitude, bool negative)
{
    return negative ? -magnitude : magnitude;
}

// Sensors whose linear mapping reads the first word as a signed 16-bit number. The search is done
// once in linearOf. mapRealValue_Polyranger has a list of its own that differs from this one, so a
// change here does not reach it.
bool usesSigned16(int sensorID)
{
    static constexpr int ids[] = {10, 84, 133, 156, 157, 158, 163, 167, 173, 192, 193, 306};
    return std::find(std::begin(ids), std::end(ids), sensorID) != std::end(ids);
}

} // namespace

// Index of the selected parameter entry, falling back to 0: with three entries, both -1 and 3 give
// 0. The result can still point past the end, because an empty list also gives 0, so callers check
// it or use at().
std::size_t dataLoggerNormalSensorDataMaps::activeEntry(const RealSensorInfo &rsInfo)
{
    const bool valid = rsInfo.paramIndex >= 0 &&
                       static_cast<std::size_t>(rsInfo.paramIndex) < rsInfo.sensorParamList.size();
    return valid ? static_cast<std::size_t>(rsInfo.paramIndex) : 0;
}

namespace {

// Common end of the linear mappings when an entry or a raw value is missing. It returns the
// fallback 0 so that a caller can report and leave in one statement.
double reportLinearError(const std::out_of_range &e, const RealSensorInfo &rsInfo,
                         const dataLoggerNormalSensorDataMaps::RawValues &raw)
{
    orvDebug("dataLoggerNormalSensorDataMaps::mapRealValue:%s\r\n", e.what());
    orvDebug("dataLoggerNormalSensorDataMaps::mapRealValue-iIn size:%d\r\n", static_cast<int>(raw.size()));
    orvDebug("dataLoggerNormalSensorDataMaps::mapRealValue-rsInfo.sensorParamList size:%d\r\n",
                static_cast<int>(rsInfo.sensorParamList.size()));
    orvDebug("dataLoggerNormalSensorDataMaps::mapRealValue-rsInfo ID:%d\r\n", static_cast<int>(rsInfo.sensorID));
    return 0.0;
}

} // namespace

// Looks up entry and factors anew on each call. For a stream of readings, call linearOf once and
// pass its result to the other overload.
double dataLoggerNormalSensorDataMaps::mapRealValue(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return mapRealValue(linearOf(rsInfo), rsInfo, raw);
}

// The result points into rsInfo.sensorParamList and carries factors computed now. It is usable
// only while that list is neither changed nor destroyed; after a calibration changes the entry it
// has to be made again.
dataLoggerNormalSensorDataMaps::Linear dataLoggerNormalSensorDataMaps::linearOf(const RealSensorInfo &rsInfo)
{
    const std::size_t entry = activeEntry(rsInfo);
    // activeEntry also gives 0 for an empty list, so the size is tested here and a missing entry
    // becomes a null pointer instead of an exception.
    const sensorParam *p = entry < rsInfo.sensorParamList.size() ? &rsInfo.sensorParamList[entry] : nullptr;
    return {p, usesSigned16(static_cast<int>(rsInfo.sensorID)), p ? factorsOf(*p) : LinearFactors{}};
}

// Failure path of the linear mapping with prepared factors. A null entry means the list had none;
// with an entry present, the missing part is the raw value. The exception object only carries the
// text to the shared report and is not thrown.
double dataLoggerNormalSensorDataMaps::linearMapError(const Linear &linear, const RealSensorInfo &rsInfo,
                                                      const RawValues &raw)
{
    return reportLinearError(std::out_of_range(linear.entry ? "no raw value" : "no parameter entry"), rsInfo, raw);
}

// Linear mapping that leaves the entry's offset out: k and lowValue act in the scaled unit, and
// multiple is divided out last, after truncSnapped.
double dataLoggerNormalSensorDataMaps::mapRealValue_NoOffset(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    try {
        const sensorParam &p = rsInfo.sensorParamList.at(activeEntry(rsInfo));
        return truncSnapped(raw.at(0) * p.k + p.lowValue) / p.multiple;
    } catch (const std::out_of_range &e) {
        return reportLinearError(e, rsInfo, raw);
    }
}

// For sensors with several measuring ranges. An invalid paramIndex gives 0 instead of falling back
// to entry 0 as activeEntry does, since another range's factors would yield a plausible but wrong
// value.
double dataLoggerNormalSensorDataMaps::mapRealValue_Polyranger(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    if (rsInfo.paramIndex < 0 || static_cast<std::size_t>(rsInfo.paramIndex) >= rsInfo.sensorParamList.size())
        return 0.0;
    try {
        const sensorParam &p = rsInfo.sensorParamList.at(static_cast<std::size_t>(rsInfo.paramIndex));
        int r = raw.at(0);
        // The word width differs by sensor, so the sign has to be restored before the linear
        // formula; otherwise a small negative reading would count as a very large positive one.
        switch (rsInfo.sensorID) {
        case 10: case 25: case 84: case 91: case 133: case 163: case 199: r = signed16(r); break;
        case 174: case 175: r = signed24(r); break;
        default: break;
        }
        return linearOfEntry(p, r);
    } catch (const std::out_of_range &e) {
        orvDebug("dataLoggerNormalSensorDataMaps::mapRealValue_Polyranger:%s\r\n", e.what());
        return 0.0;
    }
}

// Computes 10 to the power (b - (raw - offset)) / k, the inverse of mapADValue_Log. With b = 1000,
// k = 500 and offset 0, raw 500 gives 10, and 10 maps back to 500.
double dataLoggerNormalSensorDataMaps::mapRealValue_Log(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        if (p.k == 0.0)
            return 0.0;
        return std::pow(10.0, (p.b - (static_cast<double>(raw.at(0)) - p.offset)) / p.k);
    });
}

// Negative decimal logarithm of the scaled reading: offset 0, k = 1 and raw 10 give -log10(0.01) =
// 2. A product of zero gives infinity and a negative one NaN; convertRealValue treats both as a
// failed conversion.
double dataLoggerNormalSensorDataMaps::mapRealValue_NegLog(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        return -std::log10((static_cast<double>(raw.at(0)) - p.offset) * p.k / 1000.0);
    });
}

// Exponential curve with an optional zero point. Without one, raw 0 gives 54 - 90 = -36.
double dataLoggerNormalSensorDataMaps::mapRealValue_Exp(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        constexpr double e = 2.71828183;
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        double value = 54.0 * std::pow(e, 0.0012 * raw.at(0)) - 90.0;
        // Bit 15 of offset tells that a zero point is stored and the low 15 bits hold its raw
        // value, so a zero point of raw 0 (0x8000) differs from none at all. A reading equal to
        // the zero point then gives -90.
        if (p.offset & 0x8000)
            value -= 54.0 * std::pow(e, 0.0012 * (p.offset & 0x7FFF));
        return value;
    });
}

// Works on half the raw value, rounded away from zero at .5: raw 5 counts as 3. With offset 0 and
// k = 1 that gives 3 + 10000 - 7351 = 2652. The constants 10000 and 7351 belong together with
// those of mapADValue_HalfStep.
double dataLoggerNormalSensorDataMaps::mapRealValue_HalfStep(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        return (std::round(raw.at(0) * 0.5) - p.offset + 10000.0) * p.k - 7351.0 * p.k;
    });
}

// Raw 2000 with offset 10 gives 33.1 - 1.0 = 32.1; the offset is held in tenths of the result's
// unit.
double dataLoggerNormalSensorDataMaps::mapRealValue_Echo(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        return raw.at(0) * 331.0 / 20000.0 - p.offset / 10.0;
    });
}

// Angle from 0 to 180 degrees. A reading equal to b, taken without its decimals, is 90; one that
// lies k / 2 above it gives asin(0.5) + 90 = 120. A k of 0 is replaced by 1 to avoid dividing by
// zero.
double dataLoggerNormalSensorDataMaps::mapRealValue_Angle(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double k = p.k == 0.0 ? 1.0 : p.k;
        // The ratio is limited to -1 to 1 because a reading slightly beyond the calibrated span
        // would make asin return NaN.
        const double s = std::clamp((static_cast<double>(raw.at(0)) - std::trunc(p.b)) / k, -1.0, 1.0);
        return std::asin(s) * 180.0 / 3.141592653589793 + 90.0;
    });
}

// Quotient of two linear terms in x = raw - offset; x = 2000 gives 5088000 / 1867200, about 2.72.
// The denominator passes zero between x = 793 and x = 794, so the result changes sign and is very
// large near there.
double dataLoggerNormalSensorDataMaps::mapRealValue_Ratio(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const double x = static_cast<double>(raw.at(0)) - rsInfo.sensorParamList.at(0).offset;
        return (12288.0 - 3.6 * x) * 1000.0 / (1548.0 * x - 1228800.0);
    });
}

// The first word holds the whole part with a separate sign bit, the second the hundredths: 0x8005
// and 25 give -(500 + 25) / 100 = -5.25. The sign is applied after the hundredths are added, so
// 0x8000 with 50 is still -0.5.
double dataLoggerNormalSensorDataMaps::mapRealValue_SignMagnitude(const RealSensorInfo &, const RawValues &raw)
{
    return rangeGuarded([&] {
        int a = raw.at(0);
        double sign = 1.0;
        // Bit 23 has to be tested first: a word with that bit set is also above 0x8000 and would
        // lose the wrong bit in the second branch.
        if (a >= 0x800000) {
            a -= 0x800000;
            sign = -1.0;
        } else if (a >= 0x8000) {
            a -= 0x8000;
            sign = -1.0;
        }
        return sign * (100.0 * a + raw.at(1)) / 100.0;
    });
}

// Closed formula around a cube root l, which enters once as a factor and once as a divisor. The
// result is scaled by the calibrated span highAD - offset; a span of zero leaves a value that is
// not finite.
double dataLoggerNormalSensorDataMaps::mapRealValue_Cubic(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double x = static_cast<double>(raw.at(0)) - p.offset;
        // For negative x the square root and the linear terms nearly cancel, so the digits of
        // these coefficients matter: base must stay above 0 for the fractional power and for the
        // division by l.
        const double base = 37626.0 * std::sqrt(3.185360721e17 * x * x + 1.440286163e18 * x + 6.887169086e20) +
                            2.123573814e13 * x + 4.800953878e13;
        const double l = std::pow(base, 1.0 / 3.0);
        return 1530.0 / (static_cast<double>(p.highAD) - p.offset) * (2.657736671e-5 * l - 2.633348126e5 / l - 0.03829798544);
    });
}

// Prefers the first raw word with entry 0 and changes to the second word with entry 1 when the
// first value leaves its range, both limits included. With a first range of 0 to 100, 100 is kept
// and 100.5 is replaced. Both entries must exist even when the first value is used; the second
// word is read only when needed.
double dataLoggerNormalSensorDataMaps::mapRealValue_DualRange(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &first = rsInfo.sensorParamList.at(0);
        const sensorParam &second = rsInfo.sensorParamList.at(1);
        const double v = ((static_cast<double>(raw.at(0)) - first.offset) * first.k + first.lowValue) / first.multiple;
        if (v >= first.minValue && v <= first.maxValue)
            return v;
        return ((static_cast<double>(raw.at(1)) - second.offset) * second.k + second.lowValue) / second.multiple;
    });
}

// Each entry is a straight line over its own AD interval. The list must rise in AD, because the
// first entry's lowAD and the last one's highAD are taken as the outer limits, beyond which the
// end values are held.
double dataLoggerNormalSensorDataMaps::mapRealValue_Segments(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const auto &entries = rsInfo.sensorParamList;
        const int a = raw.at(0);
        // at(0) throws for an empty list, and must therefore stand before the calls of back(),
        // which would be undefined there.
        if (a <= entries.at(0).lowAD)
            return static_cast<double>(entries.at(0).lowValue);
        if (a >= entries.back().highAD)
            return static_cast<double>(entries.back().highValue);
        for (const sensorParam &p : entries) {
            if (p.lowAD <= a && a <= p.highAD)
                return (static_cast<double>(a) - p.offset) * p.k + p.b;
        }
        // Reached when the reading falls in a gap between two entries' intervals.
        return 0.0;
    });
}

// Square-root characteristic with k applied inside the root. For factor 1, a scaled difference of
// 2.586 gives sqrt(4) = 2, and -2.586 gives -2: the root needs the magnitude, so the direction is
// added afterwards. kFlow yields the matching k.
double dataLoggerNormalSensorDataMaps::mapRealValue_Flow(const RealSensorInfo &rsInfo, const RawValues &raw,
                                                         double factor)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double pressure = (static_cast<double>(raw.at(0)) - p.offset) * p.k;
        const double value = withSign(factor * std::sqrt(2.0 * std::abs(pressure) / 1.293), pressure < 0);
        orvDebug("呼吸率%dresult::%f\n", static_cast<int>(rsInfo.sensorID), value);
        return value;
    });
}

// Unlike mapRealValue_Flow, k multiplies the root instead of standing inside it, so a k from kFlow
// does not fit here. The constant 6.1575e-4 also appears in kBreath and has to be changed in both
// places.
double dataLoggerNormalSensorDataMaps::mapRealValue_FlowK(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double d = static_cast<double>(raw.at(0)) - p.offset;
        return withSign(6.1575e-4 * p.k * std::sqrt(std::abs(2.0 * d / 1.293)), raw.at(0) < p.offset);
    });
}

// Symmetric curve around offset, scaled by lowValue, where 1000 means a factor of 1.
double dataLoggerNormalSensorDataMaps::mapRealValue_Breath(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        orvDebug("呼吸率121lowValue::%f\n", static_cast<double>(p.lowValue));
        const double q = std::abs(static_cast<double>(raw.at(0)) - p.offset);
        const double c = q * q - 146.78 * q + 14123.1;
        // The quadratic c has no real root, and its square root exceeds 73.3899 - q, so u and f
        // are above 0 and the division by f below is defined. At q = 0 f is about 3.569 and the
        // bracket is almost 0, which is why the sign can change at offset without a jump.
        const double u = std::sqrt(c) + q - 73.3899;
        const double f = std::cbrt(u);
        const double magnitude = (f * f + 2.20258 * f - 20.5962) * 0.279828 / f * (p.lowValue / 1000.0);
        const double value = withSign(magnitude, raw.at(0) < p.offset);
        orvDebug("呼吸率121result::%f\n", value);
        return value;
    });
}

// Three zones by raw value: logarithmic from 90 upward, a piecewise line from 36 to 89, and a
// fixed formula at 35 and below.
double dataLoggerNormalSensorDataMaps::mapRealValue_NoiseFloor(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const int a = raw.at(0);
        if (a >= 90) {
            // Raw 900 gives log10(10000) = 4, so 80, or 85.88 for a sensor whose maxValue is at
            // least 99.
            const double level = std::log10(a / 90.0 * 1000.0);
            return rsInfo.sensorParamList.at(0).maxValue >= 99 ? level * 21.47 : 20.0 * level;
        }
        if (a > 35) {
            struct Segment { double a0, a1, v0, v1; };
            // Raw values fall from a0 to a1 and the values are in tenths. Raw 47 lies in the
            // segment from 50 to 45: 500 + 6 * (47 - 50) = 482, returned as 48.2.
            static constexpr Segment segments[] = {
                {115, 87, 600, 550}, {87, 50, 550, 500}, {50, 45, 500, 470}, {45, 39, 470, 430}, {39, 35, 430, 400}};
            for (const Segment &s : segments) {
                if (a <= s.a0 && a >= s.a1) {
                    const double v = s.v0 + (s.v1 - s.v0) / (s.a1 - s.a0) * (a - s.a0);
                    return std::clamp(v, 400.0, 1200.0) / 10.0;
                }
            }
            // The segments cover 36 to 89 without a gap, so this return only closes the branch.
            return 40.0;
        }
        // Quiet room: 30 plus a pseudo-random digit from a generator seeded
        // anew on every call.
        std::mt19937 generator(5489u);
        // Multiplying a 32-bit number by 10 and keeping the upper half maps it to 0 to 9. Low
        // halves under 6, the remainder of 2^32 divided by 10, are drawn again so that no digit is
        // favoured. With the fixed seed the first draw is 3499211612, which gives the digit 8 and
        // thus 38 on each call.
        uint64_t scaled = 0;
        do {
            scaled = static_cast<uint64_t>(generator()) * 10u;
        } while ((scaled & 0xFFFFFFFFu) < 6u);
        return 30.0 + static_cast<double>(scaled >> 32);
    });
}

// Running count kept in reserve1 of the sensor's variable. Each reading that is not zero adds one,
// so three such readings in a row count three, and converting one reading twice counts it twice. A
// zero reading returns the total without writing.
double dataLoggerNormalSensorDataMaps::mapRealValue_Counter(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        dataLoggerVarNameManage *names = dataLoggerVarNameManage::getInstance();
        const variableNameInfo counter = names->getVarNameInfo(rsInfo.varName);
        double total = counter.reserve1;
        if (raw.at(0) != 0) {
            total += 1.0;
            // reserve2 and reserve3 are passed back as they were read, since the call takes them
            // together with the new total.
            names->setVarValue(rsInfo.varName, total, counter.reserve2, counter.reserve3);
        }
        return total;
    });
}

double dataLoggerNormalSensorDataMaps::mapRealValue_Table(const RealSensorInfo &rsInfo, const RawValues &raw,
                                                          SensorTable table)
{
    return rangeGuarded([&] {
        const LookupTable &t = lookupTable(table);
        // The parameter entry is touched only by tables that subtract an offset or limit their
        // bounds, so the others also work for a record without entries.
        const double x = t.subtractOffset ? static_cast<double>(raw.at(0)) - rsInfo.sensorParamList.at(0).offset : raw.at(0);
        if (x < t.belowRaw)
            return t.boundsWithinRange ? std::max(rsInfo.sensorParamList.at(0).minValue, t.belowValue) : t.belowValue;
        // The bound includes aboveRaw itself, while the lower one excludes belowRaw. For kT64 an
        // entry maximum of 100 turns the bound value 150 into 100.
        if (x >= t.aboveRaw)
            return t.boundsWithinRange ? std::min(rsInfo.sensorParamList.at(0).maxValue, t.aboveValue) : t.aboveValue;
        double y = 0.0;
        return interpolate(t.points, x, y) ? y : 0.0;
    });
}

// Stretches the raw axis of a fixed curve so that it passes near the calibration point,
// interpolates on the stretched curve and limits the result to the entry's range.
double dataLoggerNormalSensorDataMaps::mapRealValue_Curve(const RealSensorInfo &rsInfo, const RawValues &raw,
                                                          SensorCurve curve)
{
    return rangeGuarded([&] {
        const Points points = curvePoints(curve);
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double highValue = static_cast<double>(p.highValue) / p.multiple;
        const double lowValue = static_cast<double>(p.lowValue) / p.multiple;

        // Gain: the calibration point against the first curve point reaching it.
        double gain = 1.0;
        double previous = 0.0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            // On C90 a calibration of 5000 at AD 450 meets the curve point (417, 5000), so gain =
            // 450 / 417. The gain stays 1 when highValue is 0 or lies above the curve's last
            // value.
            if (points[i].value >= highValue && previous < highValue) {
                if (points[i].raw != 0.0)
                    gain = p.highAD / points[i].raw;
                break;
            }
            previous = points[i].value;
        }
        // Cut to three decimals: 450 / 417 becomes 1.079, so the calibration point is met closely
        // but not exactly; raw 450 gives about 5000.6.
        gain = std::trunc(gain * 1000.0) / 1000.0;

        const double a = raw.at(0);
        double value = 0.0;
        if (a <= 0) {
            value = 0.0;
        } else if (a >= gain * points.back().raw) {
            value = points.back().value;
        } else if (a <= p.lowAD) {
            if (curve == SensorCurve::C212) {
                value = lowValue / p.multiple;
            } else if (p.multiple != 0) {
                value = p.lowValue / p.multiple;
            } else {
                orvDebug("dataLoggerNormalSensorDataMaps::mapRealValue_Curve:multiple is 0\r\n");
                return 0.0;
            }
        } else {
            std::size_t segment = 0;
            // The reading is above 0 and below the stretched end of the curve here, so a segment
            // holding it exists.
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                if (points[i].raw * gain <= a && a <= points[i + 1].raw * gain) {
                    segment = i;
                    break;
                }
            }
            const TablePoint &p0 = points[segment];
            const TablePoint &p1 = points[segment + 1];
            value = p0.raw == p1.raw
                        ? p0.value * gain
                        : p0.value + (p1.value - p0.value) / ((p1.raw - p0.raw) * gain) * (a - p0.raw * gain);
        }
        return clampToRange(value, p.minValue, p.maxValue);
    });
}

// Type K thermocouple voltage in millivolts at t degrees Celsius, with one polynomial on each side
// of 0. Only the upper one has the exponential term; at t = 0 that term cancels the constant
// -0.0176, so both sides meet at 0 mV.
double dataLoggerNormalSensorDataMaps::typeKVoltage(double t)
{
    static constexpr double below[] = {0.0,
                                       0.394501280250E-01,  0.236223735980E-04,  -0.328589067840E-06,
                                       -0.499048287770E-08, -0.675090591730E-10, -0.574103274280E-12,
                                       -0.310888728940E-14, -0.104516093650E-16, -0.198892668780E-19,
                                       -0.163226974860E-22};
    static constexpr double above[] = {-0.176004136860E-01, 0.389212049750E-01,  0.185587700320E-04,
                                       -0.994575928740E-07, 0.318409457190E-09,  -0.560728448890E-12,
                                       0.560750590590E-15,  -0.320207200030E-18, 0.971511471520E-22,
                                       -0.121047212750E-25};
    const std::span<const double> c = t < 0 ? std::span<const double>(below) : std::span<const double>(above);
    double e = 0.0;
    // Horner's scheme starts with the highest coefficient. The index is compared before it is
    // decremented, which lets an unsigned counter run down to 0 and stop.
    for (std::size_t i = c.size(); i-- > 0;)
        e = e * t + c[i];
    if (t >= 0)
        e += 0.118597600000E+00 * std::exp(-0.118343200000E-03 * (t - 0.126968600000E+03) * (t - 0.126968600000E+03));
    return e;
}

// Type K temperature from millivolts: 1.0 mV gives about 24.98 degrees. Shorter polynomials are
// filled with zeros to ten coefficients so that one loop serves all three ranges. It fits only
// from -5.891 to 54.886 mV, which mapRealValue_Thermocouple checks before calling.
double dataLoggerNormalSensorDataMaps::typeKTemperature(double e)
{
    // Inverse coefficients d0..d9 of the three voltage ranges.
    static constexpr double negative[] = {0.0,           2.5173462E+01,  -1.1662878E+00, -1.0833638E+00,
                                          -8.9773540E-01, -3.7342377E-01, -8.6632643E-02, -1.0450598E-02,
                                          -5.1920577E-04, 0.0};
    static constexpr double low[] = {0.0,           2.508355E+01,  7.860106E-02, -2.503131E-01, 8.315270E-02,
                                     -1.228034E-02, 9.804036E-04,  -4.413030E-05, 1.057734E-06, -1.052755E-08};
    static constexpr double high[] = {-1.318058E+02, 4.830222E+01,  -1.646031E+00, 5.464731E-02, -9.650715E-04,
                                      8.802193E-06,  -3.110810E-08, 0.0,            0.0,           0.0};
    const double *d = e < 0 ? negative : (e < 20.644 ? low : high);
    double t = 0.0;
    for (int i = 9; i >= 0; --i)
        t = t * e + d[i];
    return t;
}

// The first word is the thermocouple reading, the second the temperature of the cold junction, so
// both words are required.
double dataLoggerNormalSensorDataMaps::mapRealValue_Thermocouple(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const bool sensor95 = rsInfo.sensorID == 95;
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double coldJunction =
            interpolateClamped(sensor95 ? Points(kColdJunction95) : Points(kColdJunction149), raw.at(1));

        double measured = (static_cast<double>(raw.at(0)) - p.offset) * p.k + p.lowValue;
        measured = clampToRange(measured, p.minValue, p.maxValue);
        measured = (measured + p.lowValue) / p.multiple;

        // The cold junction is compensated by adding voltages, not degrees, because voltage is not
        // proportional to temperature; only the sum is converted back.
        const double e = measured + typeKVoltage(coldJunction);
        double t = 0.0;
        if (e < -5.891)
            t = p.minValue;
        else if (e > 54.886)
            t = p.maxValue;
        else
            t = typeKTemperature(e);
        t = clampToRange(t, p.minValue, p.maxValue);
        // Added after the limit to the range, so the result of sensor 95 can lie outside minValue
        // to maxValue at this point.
        if (sensor95)
            t += dataLoggerDeviceManage::getInstance()->getChannelValue(rsInfo.deviceMac, rsInfo.channel);
        return t;
    });
}

// Water temperature from the thermistor word, held between 0 and 15 degrees: raw 960 gives 18 /
// 37, about 0.49. The index of kThermistor is the degree, so values must not be inserted or left
// out. The point list is built once, on the first call.
double dataLoggerNormalSensorDataMaps::oxygenTemperature(int raw)
{
    static const std::vector<TablePoint> points = [] {
        std::vector<TablePoint> degrees;
        for (std::size_t i = 0; i < std::size(kThermistor); ++i)
            degrees.push_back({kThermistor[i], static_cast<double>(i)});
        return degrees;
    }();
    return interpolateClamped(points, raw);
}

// Slope through the calibrated low point and a saturation point that moves with temperature; the
// second word gives that temperature.
double dataLoggerNormalSensorDataMaps::mapRealValue_Oxygen(const RealSensorInfo &rsInfo, const RawValues &raw,
                                                           OxygenTable table)
{
    return rangeGuarded([&] {
        const std::vector<OxygenRow> &rows = table == OxygenTable::First ? kOxygenFirst : kOxygenSecond;
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double h = oxygenTemperature(raw.at(1));
        const std::size_t last = rows.empty() ? 0 : rows.size() - 1;
        double saturation = 0.0;
        double correction = 0.0;
        // Outside the rows the nearest one is held. This also ensures that row i + 1 exists in the
        // other branch.
        if (h <= 0 || h >= static_cast<double>(last)) {
            const OxygenRow &row = rows.at(h <= 0 ? 0 : last);
            saturation = row.saturation;
            correction = row.correction;
        } else {
            const std::size_t i = static_cast<std::size_t>(std::floor(h));
            const double w = h - static_cast<double>(i);
            // At 2.5 degrees the second table gives a saturation of 13.265 and a correction of
            // 146.5, halfway between rows 2 and 3.
            saturation = rows.at(i).saturation + (rows.at(i + 1).saturation - rows.at(i).saturation) * w;
            correction = rows.at(i).correction + (rows.at(i + 1).correction - rows.at(i).correction) * w;
        }
        const double c = p.lowAD;
        const double d = p.lowValue;
        const double f = p.offset;
        // When both points share one AD value the division would be by zero, so the stored k is
        // used. Otherwise, with lowAD 100, lowValue 0, offset 453.5 and the correction 146.5, the
        // slope is 13.265 / 500, and raw 600 gives 13.265.
        const double slope = c == f + correction ? p.k : (saturation - d) / (f + correction - c);
        return (static_cast<double>(raw.at(0)) - c) * slope;
    });
}

double dataLoggerNormalSensorDataMaps::mapRealValue_Conductivity(const RealSensorInfo &rsInfo, const RawValues &raw)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const int a = raw.at(0);
        const int t = raw.at(1);
        if (t <= 997)
            return 0.0;
        if (t > 3860)
            return 100.0;
        double temperature = 0.0;
        if (!interpolate(kConductivityCompensation, t, temperature))
            return 0.0;
        // Refers the linear value to 25 degrees by dividing by 1 plus 0.0188 per degree of
        // difference; at 5 degrees the divisor is 0.624. The table starts at 0 degrees, so the
        // divisor does not fall below 0.53.
        return ((static_cast<double>(a) - p.offset) * p.k + p.lowValue) / p.multiple / ((temperature - 25.0) * 0.0188 + 1.0);
    });
}

// Detects breaths with two thresholds: reaching upper arms the channel and starts a breath, and
// only falling to lower disarms it. Flow wavering between the two therefore does not count again.
// The state is kept per virtual channel in the channel-state manager; an unknown channel gives 0.
double dataLoggerNormalSensorDataMaps::breathRate(double flow, int virtualChannel, int64_t sampleIndex)
{
    dataLoggerChannelStateManage *states = dataLoggerChannelStateManage::getInstance();
    double interval = 0.0;
    double upper = 0.0;
    double lower = 0.0;
    bool armed = false;
    double lastTime = 0.0;
    if (!states->findChannel(virtualChannel, interval, upper, lower, armed, lastTime))
        return 0.0;
    if (flow >= upper && !armed) {
        armed = true;
        const double time = static_cast<double>(sampleIndex) * interval;
        // Stores the new time while lastTime still holds the previous breath's, which the next
        // line needs. With times in seconds, breaths at 3.0 and 6.0 give 60 / 3 = 20 per minute.
        states->setChannelLastTime(virtualChannel, time);
        double rate = 60.0 / (time - lastTime);
        if (!std::isfinite(rate)) {
            orvDebug("dataLoggerNormalSensorDataMaps::breathRate:no time between two breaths\r\n");
            rate = 0.0;
        }
        states->setChannelRate(virtualChannel, sampleIndex, rate);
    } else if (flow <= lower && armed) {
        armed = false;
    }
    states->setChannelFlag(virtualChannel, armed);
    // Read after the rate has been stored, and also on calls without a new breath, when the rate
    // is not recomputed.
    return states->getChannelValue(virtualChannel);
}

// Inverse linear mapping with the active entry: lowValue 10 and k = 0.5 turn 60 into 100. Neither
// offset nor multiple is applied, so value must be in the same scale as lowValue. A zero k gives
// 2048, a missing entry 0.
std::optional<int> dataLoggerNormalSensorDataMaps::mapADValue(const RealSensorInfo &rsInfo, double value)
{
    try {
        const sensorParam &p = rsInfo.sensorParamList.at(activeEntry(rsInfo));
        if (p.k == 0.0)
            return 2048;
        return toADValue(std::round((value - p.lowValue) / p.k), "mapADValue");
    } catch (const std::out_of_range &e) {
        orvDebug("dataLoggerNormalSensorDataMaps::mapRealValue:%s\r\n", e.what());
        return 0;
    }
}

// The inverse mappings without an entry give 0, as the forward ones do.
std::optional<int> dataLoggerNormalSensorDataMaps::mapADValue_Log(const RealSensorInfo &rsInfo, double value)
{
    return rangeGuarded(
        [&] {
            const sensorParam &p = rsInfo.sensorParamList.at(0);
            // floor would turn a computed 499.9999999 into 499, hence the snapToWhole step before
            // it.
            return toADValue(std::floor(snapToWhole(p.offset + (p.b - std::log10(value) * p.k))), "mapADValue_Log");
        },
        std::optional<int>(0));
}

// Gives the distance from offset, not the raw word, and squaring drops the direction: 2 and -2
// have the same AD value.
std::optional<int> dataLoggerNormalSensorDataMaps::mapADValue_Flow(const RealSensorInfo &rsInfo, double value, double factor)
{
    // The return type is spelled out because the lambda returns both a plain int and an optional,
    // which deduction would reject.
    return rangeGuarded(
        [&]() -> std::optional<int> {
            const sensorParam &p = rsInfo.sensorParamList.at(0);
            if (p.k == 0.0)
                return 0;
            const double ratio = value / factor;
            return toADValue(std::round(ratio * ratio * 1.293 / (2.0 * p.k)), "mapADValue_Flow");
        },
        std::optional<int>(0));
}

// Same formula as mapADValue, but with entry 0 whatever paramIndex says, and with 2048 for a
// missing entry as well as for a zero k.
std::optional<int> dataLoggerNormalSensorDataMaps::mapADValue_Linear(const RealSensorInfo &rsInfo, double value)
{
    return rangeGuarded(
        [&]() -> std::optional<int> {
            const sensorParam &p = rsInfo.sensorParamList.at(0);
            if (p.k == 0.0)
                return 2048;
            return toADValue(std::round((value - p.lowValue) / p.k), "mapADValue_Linear");
        },
        std::optional<int>(2048));
}

// Returns the bracket of mapRealValue_HalfStep, half the raw value less offset plus 10000, instead
// of the raw word itself: 2652 with k = 1 gives 10003. A zero k leaves no finite value and thus
// nullopt.
std::optional<int> dataLoggerNormalSensorDataMaps::mapADValue_HalfStep(const RealSensorInfo &rsInfo, double value)
{
    return rangeGuarded(
        [&] {
            const sensorParam &p = rsInfo.sensorParamList.at(0);
            return toADValue(std::round((value + 7351.0 * p.k) / p.k), "mapADValue_HalfStep");
        },
        std::optional<int>(0));
}

// Here value is already a distance in AD steps, so no slope is involved.
std::optional<int> dataLoggerNormalSensorDataMaps::mapADValue_Offset(const RealSensorInfo &rsInfo, double value)
{
    return rangeGuarded(
        [&] {
            const sensorParam &p = rsInfo.sensorParamList.at(0);
            return toADValue(std::round(p.offset + value), "mapADValue_Offset");
        },
        std::optional<int>(0));
}

// AD steps per decade between the two calibration points: 3000 at value 1 and 1000 at value 100
// give 2000 / 2 = 1000. A lowValue of 0 counts as 1, because the ratio would otherwise divide by
// zero.
double dataLoggerNormalSensorDataMaps::kLog(const RealSensorInfo &rsInfo)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        const double lowValue = p.lowValue == 0 ? 1.0 : p.lowValue;
        return (static_cast<double>(p.lowAD) - p.highAD) / std::log10(p.highValue / lowValue);
    });
}

// Reads k from the entry, so the result of kLog has to be stored there first. With k = 1000,
// lowValue 1, multiple 1 and lowAD 3000 it gives 3000, and mapRealValue_Log then returns 100 for
// raw 1000 at offset 0.
double dataLoggerNormalSensorDataMaps::bLog(const RealSensorInfo &rsInfo)
{
    return rangeGuarded([&] {
        const sensorParam &p = rsInfo.sensorParamList.at(0);
        return p.k * std::log10(static_cast<double>(p.lowValue) / p.multiple) + p.lowAD;
    });
}

// Solves mapRealValue_Flow for k at the high calibration point. For factor 1, value 2 and 100 AD
// steps above offset, k = 4 * 1.293 / 200 = 0.02586, which maps those 100 steps back to 2. factor
// must be the one used for the forward mapping.
double dataLoggerNormalSensorDataMaps::kFlow(const RealSensorInfo &rsInfo, double factor)
{
    return rangeGuarded(
        [&] {
            const sensorParam &p = rsInfo.sensorParamList.at(0);
            if (p.highAD == p.offset)
                return 1.0;
            const double x = static_cast<double>(p.highValue) / p.multiple / factor;
            return x * x * 1.293 / (2.0 * (static_cast<double>(p.highAD) - p.offset));
        },
        1.0);
}

// Mean of the slopes found at the high and the low calibration point. Both AD values have to lie
// above offset: an equal one makes a divisor zero, a lower one takes the root of a negative
// number.
double dataLoggerNormalSensorDataMaps::kBreath(const RealSensorInfo &rsInfo)
{
    return rangeGuarded(
        [&] {
            const sensorParam &p = rsInfo.sensorParamList.at(0);
            const double q1 = static_cast<double>(p.highValue) / p.multiple;
            const double q2 = static_cast<double>(p.lowValue) / p.multiple;
            const double s1 = std::sqrt(2.0 * (static_cast<double>(p.highAD) - p.offset) / 1.293);
            const double s2 = std::sqrt(2.0 * (static_cast<double>(p.lowAD) - p.offset) / 1.293);
            return (q1 / (s1 * 6.1575e-4 * 60.0) + q2 / (s2 * 6.1575e-4 * 60.0)) * 0.5;
        },
        1.0);
}
