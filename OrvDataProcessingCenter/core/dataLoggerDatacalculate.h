#pragma once

#include "dataLoggerRawData.h"

#include <vector>

// Data calculation: raw readings of a codec become samples.
// All three run on the caller's thread (the protocol-manager worker) and own
// the vector they are given.

// Continuous collection: converts, adds photogate results and custom
// variables, posts one real-time data map keyed by virtual channel.
void dataLoggerDatacalculate(std::vector<dataLoggerRawData> rawDataList);

// Records of an offline experiment read back from a logger: appended to the
// device's offline experiment object, nothing is posted.
void dataLoggerDatacalculate_OffLine(std::vector<dataLoggerRawData> rawDataList);

// Single-point collection answer: one sample per channel plus one row of
// custom variables per sample row, posted as one real-time data map.
void dataLoggerDatacalculateBatch(std::vector<dataLoggerSingleRawData> rawDataList);
