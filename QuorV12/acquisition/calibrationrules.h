#pragma once

// The fixed rules of the sensor calibrations: the dissolved-oxygen tables of
// the computed high point, the offset of a two-point record by sensor id, the
// records in the order the facade takes them, with the checks every
// calibration shares, the trimmed mean of an averaged point and the guard of
// sensor 115.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

struct sensorRangeRecord;

namespace calibrationRules {

using degreeTable = std::array<double, 41>; // 0 to 40 °C, one value a degree

const degreeTable &saturationTable();   // dissolved oxygen in water, mg/L
const degreeTable &rawOffsetTable28();  // raw offset of sensor 28
const degreeTable &rawOffsetTable93();  // raw offset of sensor 93

// The table at a temperature: clamped to 0 and 40 °C, linear between degrees.
double lookUp(const degreeTable &table, double temperature);

// Sensors 28, 37 and 93 compute their high point from the temperature.
bool computesHighPoint(uint32_t sensorId);
struct computedPoint
{
    int offset;   // the raw reading less the table's raw offset, rounded
    double value; // the saturation at the temperature
};
// The computed high point of sensor 28, 37 or 93 for a raw reading.
computedPoint computedHighPoint(uint32_t sensorId, int64_t raw, double temperature);

// Sensors 213 to 217 take their points as averages of 20 readings.
bool highPrecisionIon(uint32_t sensorId);
// Sensors 135 ... 145 (odd) send no low point.
bool withoutLowPoint(uint32_t sensorId);
// The offset of the two-point record: 0 for the ion electrodes, the high
// point's computed offset for 28 and 93, the low raw reading for the rest.
int64_t twoPointOffset(uint32_t sensorId, int64_t lowRaw, int64_t highOffset);

// The range of the values the sensor shows: the limits of its range in use
// (the entry of its paramIndex); nullopt without such an entry or without
// limits (a lowest value not below the highest).
struct valueRange
{
    double lowest;
    double highest;
};
std::optional<valueRange> rangeInUse(const RealSensorInfo &sensor);

// Sensor 115 asks before a true value more than 5 from the current value.
bool asksBeforeCalibrating(uint32_t sensorId, double currentValue, double trueValue);

// The mean of the readings without the three smallest and the three largest,
// in integer division toward zero; nullopt for fewer than 7 readings.
std::optional<int64_t> trimmedMean(QList<int64_t> readings);

// A record for the facade, or, without one, why none is made: a text for
// the user. Nothing is sent for a refused calibration.
template <typename Record>
struct checkedRecord
{
    std::optional<Record> record;
    QString refusal;
};

// The single-point record of the sensor, its reading `raws` and
// `currentValue`: refused when the true value lies outside the sensor's range
// in use (with that range; the logger would store an offset it cannot show).
checkedRecord<dataLoggerCalibrationInfoInfo> singlePointRecord(const RealSensorInfo &sensor,
                                                               const std::vector<int32_t> &raws, double currentValue,
                                                               double trueValue);
// The two-point record: refused when a point's value lies outside the
// sensor's range in use (with that range), and when the two points make no
// line, the same value twice or both taken on one raw reading. The low point
// of the sensors without one (withoutLowPoint) is not checked.
checkedRecord<dataLoggerDemarcateInfoInfo> twoPointRecord(const RealSensorInfo &sensor, int64_t offset,
                                                          int64_t lowRaw, int64_t highRaw, double lowValue,
                                                          double highValue);
// The factory record of an ion key: the sensor on channel 3 as that ion, its
// first range replaced by the table row. The sensor must have a range.
dataLoggerFactoryDemarcateInfo factoryRecord(const RealSensorInfo &sensor, int ionKey, const sensorRangeRecord &row);

} // namespace calibrationRules
