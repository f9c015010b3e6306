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
    // missing or unreadable file gives no table. A database without the
    // table gives an empty one. The first row of an id wins; carriage
    // returns are removed from the texts.
    static std::optional<sensorDataBaseMap> read(const QString &path);
};
