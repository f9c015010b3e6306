/*
 * Holds the arithmetic and the checks of a sensor calibration as free functions that keep no state
 * between calls and send nothing themselves. The table functions and lookUp feed
 * computedHighPoint, whose offset can be passed on through twoPointOffset into twoPointRecord. The
 * single-point and two-point builders first test their values against rangeInUse and return either
 * a filled record or a refusal text. factoryRecord makes no such check and merges a sensor with a
 * table row directly.
 */
#include "calibrationrules.h"

#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace calibrationRules {

namespace {

// The refusals of values outside the sensor's range in use, with its lowest
// value, its highest and the unit.
const char *const kTrueValueOutside = QT_TRANSLATE_NOOP("calibrationRules", "校准值须在%1到%2%3之间");
const char *const kPointsOutside = QT_TRANSLATE_NOOP("calibrationRules", "低端值和高端值须在%1到%2%3之间");
const char *const kHighPointOutside = QT_TRANSLATE_NOOP("calibrationRules", "高端值须在%1到%2%3之间");

// The refusal of values outside the sensor's range in use (`text`), or an
// empty text.
QString outsideTheRange(const RealSensorInfo &sensor, std::initializer_list<double> values, const char *text)
{
    // A sensor without a usable range refuses nothing here. With a range, both limits are allowed
    // values, and a NaN is refused because it fails both comparisons.
    const std::optional<valueRange> range = rangeInUse(sensor);
    if (!range || std::all_of(values.begin(), values.end(),
                              [&](double v) { return v >= range->lowest && v <= range->highest; }))
        return QString();
    // The text is translated at the call, since the constants are only marked for translation. One
    // arg call with three strings replaces all places in a single pass, so a percent sign in the
    // unit cannot be taken for a placeholder.
    return QCoreApplication::translate("calibrationRules", text)
        .arg(typedNumberText(range->lowest), typedNumberText(range->highest), QString::fromStdString(sensor.unit));
}

} // namespace

// The position in the list is the temperature in degrees. std::array fills missing trailing
// entries with 0 without an error, so an edit here or in the two tables below must keep all 41
// values.
const degreeTable &saturationTable()
{
    static const degreeTable table = {14.64, 14.22, 13.82, 13.44, 13.09, 12.74, 12.42, 12.11, 11.81, 11.53, 11.26,
                                      11.01, 10.77, 10.53, 10.30, 10.08, 9.86,  9.66,  9.46,  9.27,  9.08,  8.90,
                                      8.73,  8.57,  8.41,  8.25,  8.11,  7.96,  7.82,  7.69,  7.56,  7.43,  7.30,
                                      7.18,  7.07,  6.95,  6.84,  6.73,  6.63,  6.53,  6.40};
    return table;
}

const degreeTable &rawOffsetTable28()
{
    static const degreeTable table = {0,   18,  35,  51,  66,  81,  89,  96,  104, 111, 117, 131, 144, 156,
                                      169, 180, 194, 207, 219, 231, 243, 267, 289, 309, 330, 351, 367, 384,
                                      400, 415, 430, 456, 482, 506, 528, 552, 570, 588, 604, 620, 642};
    return table;
}

const degreeTable &rawOffsetTable93()
{
    static const degreeTable table = {0,   45,  87,  128, 165, 202, 221,  240,  259,  276,  292,  325,  357,  389,
                                      420, 449, 483, 515, 546, 575, 605,  663,  718,  769,  821,  872,  912,  955,
                                      995, 1033, 1070, 1135, 1199, 1259, 1313, 1373, 1418, 1462, 1503, 1543, 1596};
    return table;
}

double lookUp(const degreeTable &table, double temperature)
{
    // Written as a negated comparison so that a NaN temperature also ends here instead of reaching
    // the index conversion below.
    if (!(temperature > 0))
        return table.front();
    if (temperature >= 40)
        return table.back();
    // The temperature is now above 0 and below 40, so a is at most 39 and a + 1 stays inside the
    // table. For the saturation table at 20.5: 9.08 + 0.5 * (8.90 - 9.08) = 8.99.
    const int a = int(std::floor(temperature));
    return table[size_t(a)] + (temperature - a) * (table[size_t(a) + 1] - table[size_t(a)]);
}

bool computesHighPoint(uint32_t sensorId)
{
    return sensorId == 28 || sensorId == 37 || sensorId == 93;
}

computedPoint computedHighPoint(uint32_t sensorId, int64_t raw, double temperature)
{
    // Sensor 37 has no raw offset table and gets 0, so its raw reading passes through unchanged.
    const double rawOffset = sensorId == 28 ? lookUp(rawOffsetTable28(), temperature)
        : sensorId == 93                    ? lookUp(rawOffsetTable93(), temperature)
                                            : 0.0;
    // Adding 0.5 before the cast rounds a positive result to the nearest integer. Sensor 28 with
    // raw 2000 at 20.1 degrees: the table gives 245.4, the difference 1754.6 becomes offset 1755,
    // and the value is 9.062.
    return {int(double(raw) - rawOffset + 0.5), lookUp(saturationTable(), temperature)};
}

bool highPrecisionIon(uint32_t sensorId)
{
    return sensorId >= 213 && sensorId <= 217;
}

bool withoutLowPoint(uint32_t sensorId)
{
    return sensorId >= 135 && sensorId <= 145 && sensorId % 2 == 1;
}

// The zero group is tested first, then the two sensors with an offset table. Sensor 37 is in
// neither group, so it uses the low raw reading although its high point is computed.
int64_t twoPointOffset(uint32_t sensorId, int64_t lowRaw, int64_t highOffset)
{
    static const QList<uint32_t> zeroOffset = {33, 40, 41, 42, 43, 44, 61, 63, 94};
    if (zeroOffset.contains(sensorId) || highPrecisionIon(sensorId))
        return 0;
    if (sensorId == 28 || sensorId == 93)
        return highOffset;
    return lowRaw;
}

std::optional<valueRange> rangeInUse(const RealSensorInfo &sensor)
{
    const auto &entries = sensor.sensorParamList;
    if (sensor.paramIndex < 0 || size_t(sensor.paramIndex) >= entries.size())
        return std::nullopt;
    const sensorParam &entry = entries[size_t(sensor.paramIndex)];
    // Equal limits, such as 0 and 0, mean that no range is set; the negated comparison treats NaN
    // limits the same way.
    if (!(entry.minValue < entry.maxValue))
        return std::nullopt;
    return valueRange{entry.minValue, entry.maxValue};
}

bool asksBeforeCalibrating(uint32_t sensorId, double currentValue, double trueValue)
{
    // A difference of exactly 5.0 does not ask.
    return sensorId == 115 && std::fabs(currentValue - trueValue) > 5.0;
}

// The list is taken by value, so sorting leaves the caller's readings in their order. Readings 1,
// 2, 3, 10, 20, 90, 95, 99 keep only 10 and 20 and give 15; with seven readings the result is the
// median.
std::optional<int64_t> trimmedMean(QList<int64_t> readings)
{
    const qsizetype n = readings.size();
    if (n < 7)
        return std::nullopt;
    std::sort(readings.begin(), readings.end());
    // The int64_t(0) start value makes the whole sum 64 bits wide; a plain 0 would add up in int.
    const int64_t sum = std::accumulate(readings.begin() + 3, readings.end() - 3, int64_t(0));
    return sum / int64_t(n - 6);
}

checkedRecord<dataLoggerCalibrationInfoInfo> singlePointRecord(const RealSensorInfo &sensor,
                                                               const std::vector<int32_t> &raws, double currentValue,
                                                               double trueValue)
{
    if (const QString refused = outsideTheRange(sensor, {trueValue}, kTrueValueOutside); !refused.isEmpty())
        return {std::nullopt, refused};
    dataLoggerCalibrationInfoInfo record;
    record.virtualChannel = int32_t(sensor.virtualChannel);
    record.sensorID = sensor.sensorID;
    record.adValueList.assign(raws.begin(), raws.end());
    record.value = currentValue;
    record.calibrateValue = trueValue;
    return {record, QString()};
}

checkedRecord<dataLoggerDemarcateInfoInfo> twoPointRecord(const RealSensorInfo &sensor, int64_t offset,
                                                          int64_t lowRaw, int64_t highRaw, double lowValue,
                                                          double highValue)
{
    // Without a low point only the high value is checked, and both comparisons of the two points
    // are skipped. lowRaw and lowValue still go into the record as passed.
    const bool lowPoint = !withoutLowPoint(sensor.sensorID);
    const QString outside = lowPoint ? outsideTheRange(sensor, {lowValue, highValue}, kPointsOutside)
                                     : outsideTheRange(sensor, {highValue}, kHighPointOutside);
    if (!outside.isEmpty())
        return {std::nullopt, outside};
    // The line through the points has the slope (highValue - lowValue) / (highRaw - lowRaw): equal
    // values would make it flat, and equal raw readings would divide by zero.
    if (lowPoint && lowValue == highValue)
        return {std::nullopt, QCoreApplication::translate("calibrationRules", "低端值与高端值不能相同")};
    if (lowPoint && lowRaw == highRaw)
        return {std::nullopt, QCoreApplication::translate("calibrationRules", "两点的AD值相同，请在不同的读数下取点")};
    dataLoggerDemarcateInfoInfo record;
    record.kind = 0;
    record.virtualChannel = int32_t(sensor.virtualChannel);
    record.paramIndex = sensor.paramIndex;
    record.offset = offset;
    record.lowAD = lowRaw;
    record.highAD = highRaw;
    record.lowValue = lowValue;
    record.highValue = highValue;
    return {record, QString()};
}

// Identity and channel data come from the sensor, except that the ion key takes the place of the
// sensor id and the name and unit come from the row. The kind is 1 here and 0 in a two-point
// record.
dataLoggerFactoryDemarcateInfo factoryRecord(const RealSensorInfo &sensor, int ionKey, const sensorRangeRecord &row)
{
    dataLoggerFactoryDemarcateInfo record;
    record.kind = 1;
    record.sensorType = sensor.sensorType;
    record.deviceMac = sensor.deviceMac;
    record.deviceID = sensor.deviceID;
    record.channel = 3;
    record.virtualChannel = sensor.virtualChannel;
    record.sensorID = uint32_t(ionKey);
    record.name = row.name.toStdString();
    record.unit = row.unit.toStdString();
    record.varName = sensor.varName;
    record.calLen = int32_t(sensor.calLen);
    record.isMorePoint = sensor.isMorePoint;
    record.paramIndex = sensor.paramIndex;
    for (const sensorParam &p : sensor.sensorParamList)
        record.paramList.push_back({p.highAD, p.lowAD, double(p.highValue), double(p.lowValue), p.offset, p.maxValue,
                                    p.minValue, p.decimal, p.ismVParam});
    // Only the first range takes the row's numbers; its ismVParam and the further ranges stay as
    // copied from the sensor.
    if (!record.paramList.empty()) {
        factoryDemarcateParam &first = record.paramList.front();
        first.highAD = row.highAD;
        first.lowAD = row.lowAD;
        first.highValue = row.highValue;
        first.lowValue = row.lowValue;
        first.offset = row.offset;
        first.maxValue = row.maxValue;
        first.minValue = row.minValue;
        first.decimal = row.decimal;
    }
    return record;
}

} // namespace calibrationRules
