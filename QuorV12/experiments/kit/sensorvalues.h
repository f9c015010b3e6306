#pragma once

// How experiment windows read sensors and readings.
//
// - A reading belongs to a sensor when its variable name is the sensor's
//   (isReadingOf); windows pick their sensors from the sensor map by
//   sensorID.
// - Shown values have the decimals of the sensor's first range
//   (sensorDecimals) in the program's locale (shownNumber). A window keeps
//   the number beside the text it shows and computes with that number, never
//   with the text read back. Numbers the user types are read with
//   typedNumberOrNone (shell/base/typednumbers.h).
// - A reading's sample index places it in a table row or column only within
//   the run (sampleSlot).

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <QString>

#include <cstdint>
#include <optional>

// The decimals of the sensor's first range; 2 for a sensor without ranges.
int sensorDecimals(const RealSensorInfo &sensor);

// `value` in fixed notation with `decimals` decimals, in the program's locale.
QString shownNumber(double value, int decimals);

inline bool isReadingOf(const dataLoggerDataInfo &reading, const RealSensorInfo &sensor)
{
    return reading.vName == sensor.varName;
}

// The two photogate kinds (97 and 150). A photogate's readings are its edges:
// `valid` on the edge at which the beam becomes blocked, `GDMTime` the edge's
// time in milliseconds since collection started.
inline bool isPhotogate(const RealSensorInfo &sensor)
{
    return sensor.sensorID == 97 || sensor.sensorID == 150;
}

// How far past the last filled slot a reading of a run without a length may
// land; a reading further out (a restarted or stray index) is skipped.
inline constexpr int64_t kSlotsPastTheLast = 10000;

// The row or column of a reading's sample index: the index itself when it
// lies within the run's length (0 ... runLength - 1), or, for a run without
// a length (runLength <= 0), at most kSlotsPastTheLast past the last slot
// filled (lastSlot, -1 when none is); nullopt when the reading is skipped.
std::optional<int> sampleSlot(int64_t pointIndex, int64_t runLength, int64_t lastSlot);
