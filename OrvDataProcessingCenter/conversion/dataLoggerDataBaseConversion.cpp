/*
 * Raw sensor readings become physical values, and values become AD numbers again, through two
 * tables that map a sensor id to a formula. prepare settles for one sensor which formula, limits,
 * smoothing window and second value apply, and the conversion calls then work from that Prepared.
 * Sensors absent from the value table take a linear form from Maps instead. setKValue writes
 * calibration factors into sensorParamList, where the conversions read them, so it has to run
 * after calibration points change and before converting. A raw word or parameter entry missing
 * under at() throws std::out_of_range, which the methods running the formulas turn into a failure
 * result or 0.
 */
#include "dataLoggerDataBaseConversion.h"
#include "orvDebug.h"

#include "dataLoggerChannelStateManage.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerNormalSensorDataMaps.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace {

using Maps = dataLoggerNormalSensorDataMaps;
using Raw = std::vector<int>;
using S = const RealSensorInfo &;
using R = const Raw &;

using Formula = double (*)(S, R, int64_t);
using ADFormula = std::optional<int> (*)(S, double);

// Sensors whose conversion is a logarithm of the reading (ion electrodes).
constexpr std::initializer_list<uint32_t> kLogSensors = {33, 40, 41, 42, 43, 44, 61, 63, 71, 94, 213, 214, 215, 216, 217};

// An id that is already in the table has its entry replaced, so with overlapping lists the later
// call wins.
template <typename Table, typename Value>
void addAll(Table &table, std::initializer_list<uint32_t> ids, Value value)
{
    for (uint32_t id : ids)
        table[id] = value;
}

// A fixed set of sensor ids, asked once or twice per sample: one bit per id.
class SensorIdSet
{
public:
    constexpr SensorIdSet(std::initializer_list<uint32_t> ids)
    {
        // Id 100 lands in word 1, bit 36. An id of 512 or more would index past the array, which
        // in a constexpr set is a compile error, so bits has to grow before such an id can be
        // listed.
        for (uint32_t id : ids)
            bits[id / 64] |= uint64_t(1) << (id % 64);
    }
    constexpr bool contains(uint32_t id) const
    {
        // The size test comes first so that a larger id from a device is answered with false
        // instead of reading past the array.
        return id / 64 < bits.size() && (bits[id / 64] >> (id % 64) & 1) != 0;
    }

private:
    std::array<uint64_t, 8> bits{}; // ids 0 .. 511
};

// Built from the same list that fills both formula tables, so a logarithmic sensor added there is
// picked up by the formulas, the millivolt output and setKValue together. The smoothing and
// signed-word sets are separate lists and have to be considered on their own.
constexpr SensorIdSet kLogSensorIds{kLogSensors};
// Sensors whose value is not held to the range of the selected item.
constexpr SensorIdSet kUnclampedSensorIds{96, 97, 100, 103, 113, 150, 274};
// Sensors whose range is widened by a tenth on both sides.
constexpr SensorIdSet kWidenedRangeSensorIds{156, 157, 208, 209};
// Oxygen sensors whose second raw value is the temperature.
constexpr SensorIdSet kOxygenSensorIds{28, 37, 93};
// Sensors smoothed over ten samples instead of five.
constexpr SensorIdSet kLongSmoothSensorIds{20, 33, 40, 41, 42, 43, 44, 61, 63};
// Sensors whose value formula reads the first raw word as a signed 16-bit
// number: those of the formulas below (scaled by their multiple, 67, 105,
// 159), the linear ones and the two range-switching ones of the sensor maps.
// The conversion tests check every sensor id against it.
constexpr SensorIdSet kSignedWordSensorIds{10,  25,  30,  67,  84,  87,  100, 101, 105, 116, 123, 130, 133,
                                           156, 157, 158, 159, 163, 167, 173, 192, 193, 199, 306};

// Firmware date (yymmdd) at the start of the logger's firmware version text;
// a text that does not start with six digits reads as 0.
long firmwareDate(const std::string &deviceMac)
{
    const std::string version = dataLoggerDeviceManage::getInstance()->getDataLoggerInfo(deviceMac).detail.firmwareVersion;
    const std::string date = version.empty() ? "0" : version.substr(0, 6);
    long value = 0;
    const auto [end, error] = std::from_chars(date.data(), date.data() + date.size(), value);
    // The end check rejects a partly numeric text: for "19041a" parsing stops at the letter
    // without an error, and 19041 would otherwise be taken for a date.
    if (error != std::errc() || end != date.data() + date.size())
        return 0;
    return value;
}

double sensor117(S s, R r, int64_t)
{
    const double raw = r.at(0);
    // Firmware dated 190417 or later has the calibration factor applied; an earlier or unreadable
    // date (0) does not. With raw 25000 and k = 2 the result is 5.0 on the newer firmware and 2.5
    // on the older.
    if (firmwareDate(s.deviceMac) >= 190417)
        return raw * s.sensorParamList.at(0).k / 10.0 / 1000.0;
    return raw / 10.0 / 1000.0;
}

double soundLevel(S, R r, int64_t)
{
    // Two logarithmic branches meet at a = 104, where both give 90. Above it the slope is 20 per
    // decade (1040 gives 110), below it 25 per decade (52 gives about 82.5). Readings under 1
    // return 0 because the logarithm has no finite value at zero; the lowest non-zero result, at a
    // = 1, is about 39.6.
    const double a = r.at(0);
    if (a >= 104)
        return 20.0 * std::log10(a / 104.0) + 90.0;
    if (a >= 1)
        return 90.0 - 25.0 * std::log10(104.0 / a);
    return 0.0;
}

double decibel164(S, R r, int64_t)
{
    const double x = 128.0 * r.at(0) - 6148.0;
    // The argument turns positive between raw 48 (-4) and raw 49 (124, about 41.9 dB). At or below
    // zero the result is set to negative infinity explicitly, so that a negative argument does not
    // produce a NaN.
    return x <= 0 ? -std::numeric_limits<double>::infinity() : 20.0 * std::log10(x);
}

const std::unordered_map<uint32_t, Formula> &valueFormulas()
{
    // Built once, on the first call, and read-only afterwards. The unary plus turns each
    // captureless lambda into a plain function pointer, which addAll needs to deduce a type the
    // table can store.
    static const std::unordered_map<uint32_t, Formula> table = [] {
        std::unordered_map<uint32_t, Formula> t;
        addAll(t, {6, 8, 25, 75, 199}, +[](S s, R r, int64_t) { return Maps::mapRealValue_Polyranger(s, r); });
        t[28] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Oxygen(s, r, OxygenTable::First); };
        t[29] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T29); };
        // Same scaling as the next group, but the word is signed here. Each id of this group must
        // also be in kSignedWordSensorIds, or readingsAsRead would report a different number from
        // the one the formula used.
        addAll(t, {30, 87, 100, 101, 116, 123, 130},
               +[](S s, R r, int64_t) { return Maps::signed16(r.at(0)) / static_cast<double>(s.sensorParamList.at(0).multiple); });
        // The cast forces floating-point division, so fractions survive whatever type multiple
        // has: raw 125 with multiple 10 gives 12.5.
        addAll(t, {31, 78, 122, 124, 132, 261, 305},
               +[](S s, R r, int64_t) { return r.at(0) / static_cast<double>(s.sensorParamList.at(0).multiple); });
        addAll(t, kLogSensors, +[](S s, R r, int64_t) { return Maps::mapRealValue_Log(s, r); });
        t[64] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T64); };
        t[65] = +[](S s, R r, int64_t) { return Maps::mapRealValue_NoiseFloor(s, r); };
        t[66] = soundLevel;
        t[67] = +[](S, R r, int64_t) { return Maps::signed16(r.at(0)) / 1024.0; };
        t[68] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Exp(s, r); };
        t[69] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Flow(s, r, 0.107); };
        t[70] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T70); };
        t[72] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T72); };
        addAll(t, {73, 230}, +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T73); });
        t[76] = +[](S, R r, int64_t) { return 2.0 * r.at(0); };
        t[77] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Flow(s, r, 0.2); };
        addAll(t, {82, 92}, +[](S s, R r, int64_t) { return Maps::mapRealValue_DualRange(s, r); });
        t[90] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Curve(s, r, SensorCurve::C90); };
        t[91] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Angle(s, r); };
        t[93] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Oxygen(s, r, OxygenTable::Second); };
        addAll(t, {95, 149}, +[](S s, R r, int64_t) { return Maps::mapRealValue_Thermocouple(s, r); });
        t[96] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Counter(s, r); };
        addAll(t, {97, 150, 256, 257, 274}, +[](S, R r, int64_t) { return r.at(0) / 1000.0; });
        addAll(t, {98, 103, 104, 119, 161}, +[](S, R r, int64_t) { return static_cast<double>(r.at(0)); });
        addAll(t, {99, 203, 258, 259, 260}, +[](S, R r, int64_t) { return r.at(0) / 100.0; });
        // The sign is flipped after the word is read as signed: raw 4096 gives -1.0, and raw
        // 61440, which is -4096 as a signed word, gives 1.0.
        t[105] = +[](S, R r, int64_t) { return -Maps::signed16(r.at(0)) / 4096.0; };
        t[106] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T106); };
        addAll(t, {107, 186}, +[](S s, R r, int64_t) { return Maps::mapRealValue_Conductivity(s, r); });
        // The reading is cast before the offset is taken off, so the subtraction runs in double
        // and may go negative. Raw 500 with offset 100 gives 40.0.
        t[109] = +[](S s, R r, int64_t) { return (static_cast<double>(r.at(0)) - s.sensorParamList.at(0).offset) / 10.0; };
        // Raw 32768 gives 62.5 - 6 = 56.5.
        t[111] = +[](S, R r, int64_t) { return r.at(0) * 125.0 / 65536.0 - 6.0; };
        t[112] = +[](S s, R r, int64_t) { return Maps::mapRealValue_HalfStep(s, r); };
        t[113] = +[](S s, R r, int64_t) { return Maps::mapRealValue_SignMagnitude(s, r); };
        t[114] = +[](S, R r, int64_t) { return r.at(0) * 170.0 / 10000.0 - 3.0; };
        addAll(t, {115, 206}, +[](S s, R r, int64_t) { return Maps::mapRealValue_Echo(s, r); });
        t[117] = sensor117;
        // Steps of 0.02 kelvin turned into degrees Celsius: raw 15000 is 300 K, or 26.85.
        t[118] = +[](S, R r, int64_t) { return r.at(0) * 0.02 - 273.15; };
        t[120] = +[](S s, R r, int64_t) { return Maps::mapRealValue_FlowK(s, r); };
        t[121] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Breath(s, r); };
        t[126] = +[](S, R r, int64_t) { return r.at(0) * 175.72 / 65536.0 - 46.85; };
        t[127] = +[](S, R r, int64_t) { return r.at(0) * 0.05; };
        addAll(t, {136, 138, 140, 142, 144, 146}, +[](S s, R r, int64_t) { return Maps::mapRealValue_NegLog(s, r); });
        t[148] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Cubic(s, r); };
        t[151] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T151); };
        t[152] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T152); };
        t[153] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Ratio(s, r); };
        t[159] = +[](S, R r, int64_t) { return -Maps::signed16(r.at(0)) / 2048.0; };
        addAll(t, {160, 181}, +[](S s, R r, int64_t) { return Maps::mapRealValue_Segments(s, r); });
        t[164] = decibel164;
        // The one value formula that uses the sample index. It first computes the same flow as
        // sensor 121, then passes it on with the virtual channel and the index, so callers have to
        // supply both correctly for this sensor.
        t[194] = +[](S s, R r, int64_t sampleIndex) {
            const double flow = Maps::mapRealValue_Breath(s, r);
            return Maps::breathRate(flow, static_cast<int>(s.virtualChannel), sampleIndex);
        };
        t[211] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Table(s, r, SensorTable::T211); };
        t[212] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Curve(s, r, SensorCurve::C212); };
        t[219] = +[](S s, R r, int64_t) { return Maps::mapRealValue_Curve(s, r, SensorCurve::C219); };
        t[304] = +[](S s, R r, int64_t) { return Maps::mapRealValue_NoOffset(s, r); };
        return t;
    }();
    return table;
}

std::optional<int> truncatedAD(double product)
{
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined behaviour. isfinite is needed as well, since a NaN makes both comparisons false
    // and would slip through. A product of 3e9 returns nullopt.
    const double value = Maps::truncSnapped(product);
    if (!std::isfinite(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        orvDebug("getTheADValueWithBaseInfoModel:AD value out of range\r\n");
        return std::nullopt;
    }
    return static_cast<int>(value);
}

const std::unordered_map<uint32_t, ADFormula> &adFormulas()
{
    static const std::unordered_map<uint32_t, ADFormula> table = [] {
        std::unordered_map<uint32_t, ADFormula> t;
        // Reverses the division by multiple in the value table: 2.5 with multiple 100 gives AD
        // 250.
        addAll(t, {30, 31}, +[](S s, double v) { return truncatedAD(v * s.sensorParamList.at(0).multiple); });
        addAll(t, kLogSensors, +[](S s, double v) { return Maps::mapADValue_Log(s, v); });
        // The factors 0.107 and 0.2 also appear in valueFormulas and setKValue; the three places
        // must change together or the two directions stop matching.
        t[69] = +[](S s, double v) { return Maps::mapADValue_Flow(s, v, 0.107); };
        t[77] = +[](S s, double v) { return Maps::mapADValue_Flow(s, v, 0.2); };
        addAll(t, {82, 92}, +[](S s, double v) { return Maps::mapADValue_Linear(s, v); });
        t[112] = +[](S s, double v) { return Maps::mapADValue_HalfStep(s, v); };
        t[113] = +[](S, double v) { return truncatedAD(v * 100.0); };
        t[115] = +[](S s, double v) { return Maps::mapADValue_Offset(s, v); };
        // These ids give a real AD value of 0, not an empty optional, so a caller cannot tell the
        // result from a converted zero.
        addAll(t, {120, 121, 148, 151, 152, 194}, +[](S, double) -> std::optional<int> { return 0; });
        return t;
    }();
    return table;
}

// A calibration factor that came out infinite or not-a-number is stored as 0.
double finiteFactor(double value, const char *name, uint32_t sensorID)
{
    if (std::isfinite(value))
        return value;
    orvDebug("setKValue:%s of sensor %u is not finite\r\n", name, sensorID);
    return 0.0;
}

double twoPointK(const sensorParam &p)
{
    // Equal AD points would divide by zero, so the slope falls back to 1. With AD 1000 standing
    // for 0 and AD 5000 for 100, k is 100 / 4000 = 0.025.
    if (p.highAD == p.lowAD)
        return 1.0;
    return (static_cast<double>(p.highValue) - p.lowValue) / (static_cast<double>(p.highAD) - p.lowAD);
}

// Intercept through both calibration points of the two-point line.
double setKWithHightValue(const sensorParam &p, uint32_t sensorID)
{
    // Together with the slope of 1 from twoPointK, an intercept of 0 makes the line return the AD
    // value unchanged.
    if (p.highAD == p.lowAD) {
        orvDebug("setKValue:sensor %u has equal calibration AD values, intercept 0\r\n", sensorID);
        return 0.0;
    }
    // Continues the twoPointK example: (1000 * 100 - 5000 * 0) / (1000 - 5000) = -25, and 0.025 *
    // 5000 - 25 gives back 100.
    return (static_cast<double>(p.lowAD) * p.highValue - static_cast<double>(p.highAD) * p.lowValue) /
           (static_cast<double>(p.lowAD) - p.highAD);
}

} // namespace

dataLoggerDataBaseConversion *dataLoggerDataBaseConversion::getInstance()
{
    // Created on the first call and alive until the program ends; callers share it and must not
    // delete it.
    static dataLoggerDataBaseConversion instance;
    return &instance;
}

int dataLoggerDataBaseConversion::sensorSmoothWindow(uint32_t sensorID)
{
    // Not all logarithmic sensors get the long window: 71, 94 and 213 to 217 use five samples,
    // while 20 uses ten without being logarithmic.
    return kLongSmoothSensorIds.contains(sensorID) ? 10 : 5;
}

// Limits are copied out of rsInfo, so a Prepared goes stale when the sensor id, selected range,
// parameter list or smoothing flag changes, and has to be made again.
dataLoggerDataBaseConversion::Prepared dataLoggerDataBaseConversion::prepare(const RealSensorInfo &rsInfo) const
{
    const uint32_t id = rsInfo.sensorID;
    Prepared p;
    const auto &formulas = valueFormulas();
    // Either the formula pointer or the linear form is filled in, not both; formulaValue may be
    // used only in the first case.
    if (const auto formula = formulas.find(id); formula != formulas.end())
        p.m_formula = formula->second;
    else
        p.m_linear = Maps::linearOf(rsInfo);
    if (!kUnclampedSensorIds.contains(id)) {
        const auto &entries = rsInfo.sensorParamList;
        // A negative index, one equal to the number of entries, or an empty list all count as a
        // missing range, which keeps the subscript below in bounds.
        if (rsInfo.paramIndex < 0 || static_cast<std::size_t>(rsInfo.paramIndex) >= entries.size()) {
            p.m_range = Prepared::Range::Missing;
        } else {
            const sensorParam &range = entries[static_cast<std::size_t>(rsInfo.paramIndex)];
            p.m_range = Prepared::Range::Clamped;
            p.m_max = range.maxValue;
            p.m_min = range.minValue;
            if (kWidenedRangeSensorIds.contains(id)) {
                // The absolute value makes the limits move outward whatever their sign: -20 to 50
                // becomes -22 to 55. A limit of 0 stays at 0.
                p.m_max += std::abs(p.m_max * 0.1);
                p.m_min -= std::abs(p.m_min * 0.1);
            }
            // For these two-range sensors a larger second range replaces the selected one,
            // whatever paramIndex says. With maxima of 50 and 200 the limits come from the second
            // entry, so values above 50 are kept.
            if ((id == 82 || id == 92) && entries.size() >= 2 && entries[1].maxValue > entries[0].maxValue) {
                p.m_max = entries[1].maxValue;
                p.m_min = entries[1].minValue;
            }
            // Non-zero for sensors 154 and 155 alone, and set only when a range was found.
            p.m_reflectAround = id == 154 ? 521.28 : id == 155 ? 293.22 : 0.0;
        }
    }
    if (rsInfo.dataSmooth)
        p.m_smoothWindow = sensorSmoothWindow(id);
    // Sensor 20 is named separately because it has a millivolt output without being in the
    // logarithmic list.
    if (id == 20 || kLogSensorIds.contains(id))
        p.m_second = Prepared::Second::Millivolts;
    else if (kOxygenSensorIds.contains(id))
        p.m_second = Prepared::Second::Oxygen;
    else if (id == 99 || id == 203)
        p.m_second = Prepared::Second::Temperature;
    p.m_signedWord = kSignedWordSensorIds.contains(id);
    return p;
}

double dataLoggerDataBaseConversion::convertRealValue(const RealSensorInfo &rsInfo, const std::vector<int> &raw,
                                                      int64_t sampleIndex) const
{
    // Prepares anew on each call; when many samples of one sensor are converted, the overload
    // taking a Prepared avoids repeating the lookups.
    return convertRealValue(prepare(rsInfo), rsInfo, raw, sampleIndex);
}

void dataLoggerDataBaseConversion::readingsAsRead(const RealSensorInfo &rsInfo, std::vector<int32_t> &raw)
{
    // Changes the first word in place, so 65535 becomes -1; further words and an empty vector are
    // left alone.
    if (!raw.empty() && kSignedWordSensorIds.contains(rsInfo.sensorID))
        raw.front() = Maps::signed16(raw.front());
}

std::optional<int> dataLoggerDataBaseConversion::convertADValue(const RealSensorInfo &rsInfo,
                                                                const std::vector<double> &values) const
{
    return getTheADValueWithBaseInfoModel(rsInfo, values);
}

double dataLoggerDataBaseConversion::getTheValueWithBaseInfoModel(const RealSensorInfo &rsInfo,
                                                                  const std::vector<int> &raw,
                                                                  int64_t sampleIndex) const
{
    return convertRealValue(prepare(rsInfo), rsInfo, raw, sampleIndex);
}

// Needs a Prepared whose formula was found. On false, value has not been written, so the caller
// must not use it. Exceptions other than out_of_range pass through.
bool dataLoggerDataBaseConversion::formulaValue(const Prepared &p, const RealSensorInfo &rsInfo,
                                                const std::vector<int> &raw, int64_t sampleIndex, double &value)
{
    try {
        value = p.m_formula(rsInfo, raw, sampleIndex);
        return true;
    } catch (const std::out_of_range &e) {
        orvDebug("getTheValueWithBaseInfoModel:%s\r\n", e.what());
        return false;
    }
}

// Gives both failures the same result, 0.0; noRange only selects which message is logged.
double dataLoggerDataBaseConversion::notConverted(const RealSensorInfo &rsInfo, bool noRange)
{
    if (noRange)
        orvDebug("getTheValueWithBaseInfoModel:no range %d of sensor %u\r\n", rsInfo.paramIndex, rsInfo.sensorID);
    else
        orvDebug("getTheValueWithBaseInfoModel:sensor %u gave a non-finite value\r\n", rsInfo.sensorID);
    return 0.0;
}

double dataLoggerDataBaseConversion::smoothed(const Prepared &p, const RealSensorInfo &rsInfo, double value)
{
    // No history is held in this class: the channel state manager receives the variable name, the
    // new value and the window length.
    return dataLoggerChannelStateManage::getInstance()->getSmoothValue(rsInfo.varName, value, p.m_smoothWindow);
}

std::optional<int> dataLoggerDataBaseConversion::getTheADValueWithBaseInfoModel(const RealSensorInfo &rsInfo,
                                                                                const std::vector<double> &values) const
{
    try {
        const double v = values.at(0);
        const auto formula = adFormulas().find(rsInfo.sensorID);
        // Sensors without a formula of their own go through Maps::mapADValue. An empty optional
        // comes from the formula itself, for example when the product does not fit an int, whereas
        // an empty values list or a missing parameter entry ends in the handler below with 0.
        return formula != adFormulas().end() ? formula->second(rsInfo, v) : Maps::mapADValue(rsInfo, v);
    } catch (const std::out_of_range &e) {
        orvDebug("getTheADValueWithBaseInfoModel:%s\r\n", e.what());
        return 0;
    }
}

double dataLoggerDataBaseConversion::convertTemperatureValue(const RealSensorInfo &rsInfo, const std::vector<int> &raw,
                                                             std::string &tag) const
{
    return convertTemperatureValue(prepare(rsInfo), rsInfo, raw, tag);
}

double dataLoggerDataBaseConversion::convertTemperatureValue(const Prepared &p, const RealSensorInfo &rsInfo,
                                                             const std::vector<int> &raw, std::string &tag) const
{
    // tag is written only once a second value has been computed. With no second value, or too few
    // raw words, it keeps the caller's content, so the caller should clear it beforehand and use
    // it to tell a real 0.0 from no value.
    try {
        switch (p.m_second) {
        case Prepared::Second::None:
            return 0.0;
        case Prepared::Second::Millivolts: {
            const auto &entries = rsInfo.sensorParamList;
            // The millivolt parameters sit in the second entry and count only if it is flagged as
            // such.
            if (entries.size() < 2 || !entries[1].ismVParam)
                return 0.0;
            const sensorParam &mV = entries[1];
            // With raw 3048, offset 2048, k 0.5, b 10 and multiple 10 the result is (1000 * 0.5 +
            // 10) / 10 = 51 mV. The numerator is a double, so a multiple of 0 gives a non-finite
            // value that the check below turns into 0.0, with the tag already set.
            const double value = ((static_cast<double>(raw.at(0)) - mV.offset) * mV.k + mV.b) / mV.multiple;
            tag = "mV";
            if (!std::isfinite(value)) {
                orvDebug("convertTemperatureValue:sensor %u gave a non-finite mV value\r\n", rsInfo.sensorID);
                return 0.0;
            }
            return value;
        }
        case Prepared::Second::Oxygen: {
            const double value = Maps::oxygenTemperature(raw.at(1));
            tag = "temperature";
            return value;
        }
        case Prepared::Second::Temperature: {
            // The second word holds signed tenths of a degree: 253 gives 25.3 and 65526 gives
            // -1.0.
            const double value = Maps::signed16(raw.at(1)) / 10.0;
            tag = "temperature";
            return value;
        }
        }
    } catch (const std::out_of_range &) {
        return 0.0;
    }
    // Reached only if m_second holds a value that no case covers.
    return 0.0;
}

// Overwrites the factors in the caller's rsInfo. An empty parameter list is logged in the branches
// that use at(0) and silently does nothing in the general loop.
void dataLoggerDataBaseConversion::setKValue(RealSensorInfo &rsInfo) const
{
    const uint32_t id = rsInfo.sensorID;
    auto &entries = rsInfo.sensorParamList;
    try {
        if (kLogSensorIds.contains(id)) {
            entries.at(0).k = finiteFactor(Maps::kLog(rsInfo), "k", id);
            // bLog receives rsInfo with the new k already stored; swapping the two lines would
            // hand it the old one.
            entries.at(0).b = finiteFactor(Maps::bLog(rsInfo), "b", id);
        } else if (id == 69 || id == 77) {
            entries.at(0).k = finiteFactor(Maps::kFlow(rsInfo, id == 69 ? 0.107 : 0.2), "k", id);
        } else if (id == 91) {
            sensorParam &p = entries.at(0);
            // k becomes half the AD span and b its midpoint: 100 and 900 give k = 400 and b = 500.
            p.k = (p.highAD - static_cast<double>(p.lowAD)) * 0.5;
            p.b = (p.highAD + static_cast<double>(p.lowAD)) * 0.5;
        } else if (id == 112) {
            // A fixed factor: the calibration points are ignored and b stays as it was.
            entries.at(0).k = -0.07587253414264036;
        } else if (id == 120) {
            entries.at(0).k = finiteFactor(Maps::kBreath(rsInfo), "k", id);
        } else {
            const bool withIntercept = id == 160 || id == 181;
            // Unlike the branches above, this one updates all entries, not just the first. b is
            // written for 160 and 181 only, so for other sensors an intercept already stored is
            // kept.
            for (sensorParam &p : entries) {
                p.k = twoPointK(p);
                if (withIntercept)
                    p.b = setKWithHightValue(p, id);
            }
        }
    } catch (const std::out_of_range &e) {
        orvDebug("setKValue:%s\r\n", e.what());
    }
}

double dataLoggerDataBaseConversion::powInt(int base, int exponent)
{
    // Working in double allows results beyond the int range and negative exponents: powInt(2, -1)
    // is 0.5.
    return std::pow(static_cast<double>(base), exponent);
}

int dataLoggerDataBaseConversion::powTen(int exponent)
{
    const double value = std::pow(10.0, exponent);
    // The largest exponent that fits is 9; 10 and above are logged and return 0, so a caller must
    // not divide by the result unchecked. A negative exponent also gives 0, by truncation and
    // without a message.
    if (value > std::numeric_limits<int>::max()) {
        orvDebug("powTen:10^%d does not fit an int\r\n", exponent);
        return 0;
    }
    return static_cast<int>(value);
}
