/*
 * Joins variables to sensors by virtual channel, then sensors to logger rows by address, and files
 * each result under row index and channel.
 */
#include "sortedsensormap.h"

sortedSensorMap buildSortedSensorMap(const std::map<std::string, varNameInfo> &variables,
                                     const std::map<int, RealSensorInfo> &sensors, const QList<loggerRowLook> &rows,
                                     const QColor &noSensorColor)
{
    sortedSensorMap map;
    for (const auto &[name, variable] : variables) {
        const auto sensor = sensors.find(variable.virtualChannel);
        if (sensor == sensors.end()) {
            map[variablesWithoutSensorGroup].insert(variable.virtualChannel, {noSensorColor, RealSensorInfo(), variable});
            continue;
        }
        const QString mac = QString::fromStdString(sensor->second.deviceMac);
        // The index becomes the group key, so the groups follow the order of `rows`. The first row
        // with a matching key wins.
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).key == mac) {
                map[row].insert(sensor->second.channel, {rows.at(row).color, sensor->second, variable});
                break;
            }
        }
    }
    return map;
}
