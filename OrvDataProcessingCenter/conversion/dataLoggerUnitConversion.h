#pragma once

#include "DataLoggerTypes.h"

// Converts a converted sensor value into the unit the sensor record currently
// names (English or Russian unit texts). Stateless.
class dataLoggerUnitConversion
{
public:
    static dataLoggerUnitConversion *getInstance();

    double convertUnit(const RealSensorInfo &rsInfo, double value) const;

    // The conversion of one sensor record's unit, found once for a stream of
    // its values; none keeps every value as it is.
    struct Rule {
        double factor = 1.0;
        bool divide = false;
        const char *message = nullptr; // debug line printed on conversion, or nullptr
        bool converts = false;
    };
    Rule ruleFor(const RealSensorInfo &rsInfo) const;
    static double convertUnit(const Rule &rule, double value);

private:
    dataLoggerUnitConversion() = default;
};
