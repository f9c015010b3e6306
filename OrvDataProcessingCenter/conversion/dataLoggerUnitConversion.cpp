/*
 * Turns a sensor value into the unit its record names, by multiplying or dividing with a factor
 * looked up by sensor ID and unit text. The lookup first drops sensors that have no rule, then
 * maps a Russian unit text to its Latin form and scans the sensor's rules for it. With no match
 * the value stays as it is. The tables are built on first use and only read afterwards.
 */
#include "dataLoggerUnitConversion.h"
#include "orvDebug.h"

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Russian unit names and their Latin forms, compared as whole texts.
const std::map<std::string, std::string> &latinUnits()
{
    // The Latin forms must match the unit texts in unitRules() byte for byte, case included:
    // "мг/л" gives "mg/l", so a rule keyed "mg/L" would not be found.
    static const std::map<std::string, std::string> units = {
        {"ч/млн", "ppm"}, {"моль/л", "mol/L"}, {"мг/м³", "mg/m³"},
        {"мг/л", "mg/l"}, {"кПа", "kPa"},      {"мм рт.ст.", "mmHg"},
        {"см", "cm"},     {"м", "m"},          {"мA", "mA"}, // Cyrillic м, Latin A
    };
    return units;
}

struct UnitRule
{
    // Multiplier, or divisor when divide is set: sensor 18 in "A" turns 1500 into 1500 / 1000 =
    // 1.5.
    double factor;
    bool divide;
    const char *message; // debug line printed on conversion, or nullptr
};

// (sensorID, unit text) -> conversion; every other pair keeps its value.
const std::map<std::pair<uint32_t, std::string>, UnitRule> &unitRules()
{
    static const std::map<std::pair<uint32_t, std::string>, UnitRule> rules = {
        {{1, "mmHg"}, {7.5006, false, nullptr}},
        {{13, "mg/m³"}, {2.857142857142857, false, "UnitConversionFor13_2\r\n"}},
        {{18, "A"}, {1000, true, "UnitConversionFor18_2\r\n"}},
        {{33, "mol/L"}, {2.173913043478261e-5, false, nullptr}},
        {{35, "mg/m³"}, {3.169642834502551, false, nullptr}},
        {{40, "mol/L"}, {2.8169014084507043e-5, false, nullptr}},
        {{41, "mol/L"}, {4.347826086956522e-5, false, nullptr}},
        {{42, "mol/L"}, {5.555555555555556e-5, false, nullptr}},
        {{43, "mol/L"}, {1.6129032258064517e-5, false, nullptr}},
        {{44, "mol/L"}, {2.5e-5, false, nullptr}},
        {{45, "mg/m³"}, {0.7142857142857143, false, nullptr}},
        {{46, "mg/m³"}, {0.08928571428571429, false, nullptr}},
        {{48, "mg/m³"}, {1.25, false, nullptr}},
        {{49, "mg/m³"}, {1.517857141501913, false, nullptr}},
        {{61, "mol/L"}, {1.5625e-5, false, nullptr}},
        {{63, "mol/L"}, {2.564102564102564e-5, false, nullptr}},
        {{68, "mg/l"}, {0.002053571431688457, false, nullptr}},
        {{68, "%"}, {0.0001, false, nullptr}},
        {{76, "mg/m³"}, {1.9642857107780614, false, nullptr}},
        {{79, "mg/m³"}, {0.7589285707509565, false, nullptr}},
        {{80, "mg/m³"}, {2.0535714359056123, false, nullptr}},
        {{81, "mg/m³"}, {2.1428571275510206, false, nullptr}},
        {{84, "mg/m³"}, {1.3392857083067602, false, nullptr}},
        {{90, "ppt"}, {1000, true, nullptr}},
        {{90, "%"}, {0.0001, false, nullptr}},
        {{105, "m/s²"}, {9.8, false, nullptr}},
        {{117, "cm"}, {100, false, nullptr}},
        {{160, "mg/l"}, {0.002053571431688457, false, nullptr}},
        {{160, "%"}, {0.0001, false, nullptr}},
        {{163, "mT"}, {0.1, false, nullptr}},
        {{181, "mg/m³"}, {0.7142857142857143, false, nullptr}},
        {{212, "ppm"}, {1000, false, nullptr}},
        {{219, "ppt"}, {1000, true, nullptr}},
    };
    return rules;
}

// Whether a sensor has any rule: most have none, and their samples stop here.
bool hasUnitRules(uint32_t sensorID)
{
    // Indexed by sensor ID and sized by the highest ID with a rule, 219, so it holds 220 flags.
    static const std::vector<bool> ids = [] {
        std::vector<bool> v;
        for (const auto &[key, rule] : unitRules()) {
            if (key.first >= v.size())
                v.resize(key.first + 1);
            v[key.first] = true;
        }
        return v;
    }();
    // The size check has to come first, as operator[] does not check the index; sensor 304 stops
    // there.
    return sensorID < ids.size() && ids[sensorID];
}

} // namespace

dataLoggerUnitConversion *dataLoggerUnitConversion::getInstance()
{
    static dataLoggerUnitConversion instance;
    return &instance;
}

double dataLoggerUnitConversion::convertUnit(const RealSensorInfo &rsInfo, double value) const
{
    return convertUnit(ruleFor(rsInfo), value);
}

dataLoggerUnitConversion::Rule dataLoggerUnitConversion::ruleFor(const RealSensorInfo &rsInfo) const
{
    // The rules of the sensor are found without building a key text.
    if (!hasUnitRules(rsInfo.sensorID))
        return {};
    const auto &rules = unitRules();
    // An empty text sorts before every other, so this lands on the sensor's first rule. For sensor
    // 68 that is "%"; the loop below steps on to "mg/l".
    auto rule = rules.lower_bound({rsInfo.sensorID, std::string()});
    const std::string *unit = &rsInfo.unit;
    if (const auto latin = latinUnits().find(*unit); latin != latinUnits().end())
        unit = &latin->second;
    while (rule != rules.end() && rule->first.first == rsInfo.sensorID && rule->first.second != *unit)
        ++rule;
    // The scan ran off the map or into the next sensor's rules: the unit has no rule here.
    if (rule == rules.end() || rule->first.first != rsInfo.sensorID)
        return {};
    return {rule->second.factor, rule->second.divide, rule->second.message, true};
}

// Needs a non-null message, which convertUnit checks; runs for each value converted, not once per
// rule.
void dataLoggerUnitConversion::report(const Rule &rule)
{
    orvDebug("%s", rule.message);
}
