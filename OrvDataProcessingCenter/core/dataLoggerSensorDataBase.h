#pragma once

// Read-only tables about sensor types: the sensor table handed over by the
// logger link (the rows of sensors.db), a small built-in second name table,
// and the unit tables that list per sensor type the units it can be switched
// to with the decimals shown in each. The unit table is picked by the current
// language of the channel sampling state: "ru" and "uk" have tables of their
// own, every other code uses the default one.

#include "RequestRecords.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// One unit a sensor can be shown in.
struct UnitNameEntry {
    std::string unit;
    int32_t decimal = 0;
};

using unitNameTable = std::map<int32_t, std::vector<UnitNameEntry>>;

class dataLoggerSensorDataBase
{
public:
    static dataLoggerSensorDataBase* getInstance();

    // Replaces the sensor table wholly and rebuilds the second name table.
    void loadSensorDataBase(sensorDataBaseMap table);

    // Copy the row of the id into `row`; false (row untouched) when absent.
    bool findSensorDataBaseInfo(int32_t id, SensorDataBaseInfo& row) const;
    bool findExtraSensorName(int32_t id, SensorDataBaseInfo& row) const;

    // Decimals of the first entry of the id's unit list with that text;
    // -1 when the id has no list or no entry matches.
    int32_t getUnitDecimal(int32_t id, const std::string& unit) const;
    // The unit texts of the id's list, in offer order; empty when absent.
    std::vector<std::string> getUnitNameList(int32_t id) const;

    static const unitNameTable& defaultUnitNames();
    static const unitNameTable& russianUnitNames();
    static const unitNameTable& ukrainianUnitNames();

private:
    dataLoggerSensorDataBase() = default;

    static const unitNameTable& unitTableForCurrentLanguage();

    mutable std::mutex m_mutex;
    sensorDataBaseMap m_sensorDataBase;
    sensorDataBaseMap m_extraSensorNames;
};
