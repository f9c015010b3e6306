#pragma once

// Reads the sensor table ("sensors" in sensors.db) into the map that the
// data-processing library takes with INTERFACETYPE_loadSensorDataBase.

#include "OrvCommon.h"

#include <QString>

#include <optional>

class SensorDataBaseReader
{
public:
    // The table of the database at path (empty: "sensors.db" in the current
    // folder). The file is opened read-only and only when it exists: a
    // missing, unreadable or damaged file, a database without the table, a
    // table without one of the columns a row is read from and a table
    // without rows give no table, with a warning naming the file.
    // The first row of an id wins; carriage returns are removed from the
    // texts.
    static std::optional<sensorDataBaseMap> read(const QString &path);
};
