#include "sensorvalues.h"

#include <QLocale>

int sensorDecimals(const RealSensorInfo &sensor)
{
    return sensor.sensorParamList.empty() ? 2 : sensor.sensorParamList.front().decimal;
}

QString shownNumber(double value, int decimals)
{
    return QLocale().toString(value, 'f', decimals);
}

std::optional<int> sampleSlot(int64_t pointIndex, int64_t runLength, int64_t lastSlot)
{
    const int64_t end = runLength > 0 ? runLength : std::max<int64_t>(lastSlot, -1) + 1 + kSlotsPastTheLast;
    if (pointIndex < 0 || pointIndex >= end)
        return std::nullopt;
    return int(pointIndex);
}
