/*
 * Rounds and formats sensor values and decides which sample indexes get a table slot.
 */
#include "sensorvalues.h"

#include "shell/base/typednumbers.h"

#include <cmath>

int sensorDecimals(const RealSensorInfo &sensor)
{
    return sensor.sensorParamList.empty() ? 2 : sensor.sensorParamList.front().decimal;
}

QString shownNumber(double value, int decimals)
{
    return typedNumberText(value, 'f', decimals);
}

double roundedToDecimals(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(value * scale) / scale;
    // -0.04 to one decimal rounds to -0.0, which equals 0.0 and is returned without its sign.
    return rounded == 0.0 ? 0.0 : rounded;
}

std::optional<int> sampleSlot(int64_t pointIndex, int64_t runLength, int64_t lastSlot)
{
    // With nothing filled, lastSlot is -1 and indexes 0 to 9999 pass.
    const int64_t end = runLength > 0 ? runLength : std::max<int64_t>(lastSlot, -1) + 1 + kSlotsPastTheLast;
    if (pointIndex < 0 || pointIndex >= end)
        return std::nullopt;
    return int(pointIndex);
}
