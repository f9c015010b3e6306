#pragma once

#include "dataLoggerRawData.h"

#include <vector>

// Data calculation: raw readings of a codec become samples.
// All three run on the caller's thread (the protocol-manager worker).

// Continuous collection: converts, adds photogate results and custom
// variables, posts one real-time data map keyed by virtual channel. Reads
// the readings where they are (a codec may keep its list for the next
// frame).
void dataLoggerDatacalculate(const std::vector<dataLoggerRawData>& rawDataList);
// The same for the readings of a codec's list, all of one logger: its id is
// compared once, not for each reading.
void dataLoggerDatacalculate(dataLoggerRawDataList& readings);

// Records of an offline experiment read back from a logger: appended to the
// device's offline experiment object, or handed to the device's reading sink
// (a replayed record file's) once made; nothing is posted. Owns the vector.
void dataLoggerDatacalculate_OffLine(std::vector<dataLoggerRawData> rawDataList);

// Single-point collection answer: one sample per channel plus one row of
// custom variables per sample row, posted as one real-time data map. Owns
// the vector.
void dataLoggerDatacalculateBatch(std::vector<dataLoggerSingleRawData> rawDataList);
