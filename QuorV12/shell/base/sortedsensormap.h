#pragma once

// The sorted sensor map: every variable with its sensor and colour, grouped
// by the logger's row in the device tree (group 10000 for variables without
// a sensor) and keyed by channel within a group.

#include "sensorview.h"

#include <map>
#include <string>

using sortedSensorMap = QMap<int, QMap<int, sensorView>>;

constexpr int variablesWithoutSensorGroup = 10000;

struct loggerRowLook
{
    QString key;  // the logger's address
    QColor color; // invalid while the row has none
};

// `rows` in tree order. A sensor variable whose logger has no row gets no
// entry; of two variables under the same keys the later in name order stays.
// `noSensorColor` colours the variables without a sensor.
sortedSensorMap buildSortedSensorMap(const std::map<std::string, varNameInfo> &variables,
                                     const std::map<int, RealSensorInfo> &sensors, const QList<loggerRowLook> &rows,
                                     const QColor &noSensorColor);
