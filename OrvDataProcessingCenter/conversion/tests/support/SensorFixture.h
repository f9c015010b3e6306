#pragma once

#include "DataLoggerTypes.h"

#include <cstdint>
#include <vector>

// Calibration entry with a wide range, so that clamping only shows where a
// test narrows it.
inline sensorParam makeParam(double k, int offset = 0, int lowValue = 0, int multiple = 1)
{
    sensorParam p;
    p.k = k;
    p.offset = offset;
    p.lowValue = lowValue;
    p.multiple = multiple;
    p.minValue = -1e9;
    p.maxValue = 1e9;
    return p;
}

inline RealSensorInfo makeSensor(uint32_t sensorID, std::vector<sensorParam> entries = {makeParam(1.0)})
{
    RealSensorInfo s;
    s.sensorID = sensorID;
    s.deviceMac = "AA:BB";
    s.channel = 1;
    s.virtualChannel = 1;
    s.varName = "S1";
    s.sensorParamList = std::move(entries);
    return s;
}
