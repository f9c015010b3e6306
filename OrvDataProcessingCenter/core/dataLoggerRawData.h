#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One channel's raw reading as a codec cuts it out of a sensor-data frame.
struct dataLoggerRawData
{
    bool bUpside = false;           // edge or state flag (photogate state)
    int32_t sensorID = 0;           // sensor type id as the frame gives it
    int32_t channel = 0;            // physical channel on the logger (1-based)
    std::vector<int32_t> adValueList; // raw AD values in frame order
    int64_t blockNumber = 0;        // offline data block; 0 for online readings
    int64_t index = 0;              // sample number (time base of the sample)
    int32_t reserved = -1;          // not read by the calculation
    std::string text;               // not read by the calculation
    std::string deviceMac;          // device id text of the logger
};

// One channel of a single-point collection answer.
struct dataLoggerSingleRawData
{
    int32_t sensorID = 0;
    int32_t channel = 0;
    std::vector<int32_t> adValueList;
    std::string deviceMac;
};
