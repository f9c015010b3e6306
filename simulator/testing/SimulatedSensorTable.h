#pragma once

// Rows of the sensor table for the simulated sensors, for tests and
// benchmarks that load the table through the exported interface instead of
// reading sensors.db.

#include "OrvCommon.h"
#include "SensorProfiles.h"

inline sensorDataBaseMap simulatedSensorTable()
{
    sensorDataBaseMap table;
    for (uint32_t id : simulatedSensorIds()) {
        const SensorProfile& p = *findSensorProfile(id);
        SensorDataBaseInfo row;
        row.id = int32_t(id);
        row.name_en = row.name_zh = p.name;
        row.unit_en = row.unit_zh = p.unit;
        row.varname = std::string(1, p.name.front());
        row.decimal_num = p.decimal;
        row.value_min = p.minimum();
        row.value_max = p.maximum();
        table.emplace(row.id, row);
    }
    return table;
}
