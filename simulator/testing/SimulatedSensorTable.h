#pragma once

// Rows of the sensor table for the simulated sensors, for tests and
// benchmarks that load the table through the exported interface instead of
// reading sensors.db.

#include "OrvCommon.h"
#include "SensorProfiles.h"

// The rows of the dynamics cart's sensors as the shipped table has them.
inline sensorDataBaseMap simulatedCartSensorTable()
{
    struct Row {
        int32_t id;
        const char *name, *unit, *varname;
        double max;
        int decimals;
    };
    static const Row rows[] = {{117, "Position", "m", "x", 100, 3},       {147, "Force (cart)", "N", "F", 50, 2},
                               {256, "Velocity (cart)", "m/s", "v", 10, 3}, {257, "Acceleration (cart)", "m/s²", "a", 20, 3},
                               {258, "Tilt X (cart)", "°", "AngX", 180, 2}, {259, "Tilt Y (cart)", "°", "AngY", 180, 2},
                               {260, "Tilt Z (cart)", "°", "AngZ", 180, 2}, {261, "Motor trailer 1", "", "Trl", 0, 0},
                               {306, "Fan", "", "Fan", 0, 0},                {307, "Electromagnetic launcher", "", "Lch", 0, 0}};
    sensorDataBaseMap table;
    for (const Row &r : rows) {
        SensorDataBaseInfo row;
        row.id = r.id;
        row.name_en = row.name_zh = r.name;
        row.unit_en = row.unit_zh = r.unit;
        row.varname = r.varname;
        row.decimal_num = r.decimals;
        row.value_min = -r.max;
        row.value_max = r.max;
        table.emplace(row.id, row);
    }
    return table;
}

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
