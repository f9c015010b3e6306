#pragma once

#include "DataLoggerTypes.h"

// Converts a converted sensor value into the unit the sensor record currently
// names (English or Russian unit texts). Stateless.
class dataLoggerUnitConversion
{
public:
    static dataLoggerUnitConversion *getInstance();

    double convertUnit(const RealSensorInfo &rsInfo, double value) const;

private:
    dataLoggerUnitConversion() = default;
};
