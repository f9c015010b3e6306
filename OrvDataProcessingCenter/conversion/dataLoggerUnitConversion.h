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
    // Inline: it runs for every reading, mostly without converting.
    static double convertUnit(const Rule &rule, double value)
    {
        if (!rule.converts)
            return value;
        if (rule.message)
            report(rule);
        return rule.divide ? value / rule.factor : value * rule.factor;
    }

private:
    dataLoggerUnitConversion() = default;
    // The debug line of a rule that converts.
    static void report(const Rule &rule);
};
