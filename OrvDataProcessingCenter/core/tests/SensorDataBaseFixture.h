#pragma once

// A small sensor table and helpers shared by the manager tests: the table is
// handed over through the exported interface as the logger link does, and
// the recording host receives every direct post.

#include "OrvCommon.h"
#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"

#include <string>

inline SensorDataBaseInfo sensorRow(int32_t id, const std::string& nameEn, const std::string& unit,
                                    const std::string& varname, int32_t decimals, int32_t calcType = 0)
{
    SensorDataBaseInfo row;
    row.id = id;
    row.calc_type = calcType;
    row.name_zh = nameEn + "-zh";
    row.name_en = nameEn;
    row.name_ru = nameEn + "-ru";
    row.name_pl = nameEn + "-pl";
    row.name_pt = nameEn + "-pt";
    row.name_vi = nameEn + "-vi";
    row.name_uk = nameEn + "-uk";
    row.name_bg = nameEn + "-bg";
    for (std::string* u : {&row.unit_zh, &row.unit_en, &row.unit_ru, &row.unit_pl, &row.unit_pt, &row.unit_vi,
                           &row.unit_uk, &row.unit_bg})
        *u = unit;
    row.varname = varname;
    row.decimal_num = decimals;
    return row;
}

inline sensorDataBaseMap testSensorTable()
{
    sensorDataBaseMap table;
    for (SensorDataBaseInfo row : {
             sensorRow(1, "Pressure", "kPa", "P", 1),
             sensorRow(13, "Sulfur dioxide", "ppm", "SO2", 3),
             sensorRow(64, "Temperature", "°C", "T", 1),
             sensorRow(97, "Photogate", "s", "Gate", 4),
             sensorRow(123, "Ambient temperature", "°C", "T", 1),
             sensorRow(194, "Respiration rate", "breaths/min", "RR", 1),
             sensorRow(203, "Thermocouple", "mV", "TC", 2),
             sensorRow(30, "Force", "N", "F", 2, 3),
         })
        table.emplace(row.id, row);
    return table;
}

// Creates the exported instance, registers the recording host and loads the
// table, as the logger link does at start-up.
inline OrvDataProcessingCenter* startCenterWithTable()
{
    OrvDataProcessingCenter* center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    center->setCallbackFunction(&RecordingHost::callback);
    sensorDataBaseMap table = testSensorTable();
    center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
    return center;
}

// A sensor as a codec reports it: one calibration item whose limits and
// decimals are in the logger's scaled form.
inline RealSensorInfo reportedSensor(const std::string& deviceMac, int32_t channel, uint32_t sensorID,
                                     int32_t decimal = 1)
{
    RealSensorInfo s;
    s.deviceMac = deviceMac;
    s.deviceID = 67;
    s.channel = channel;
    s.sensorID = sensorID;
    sensorParam item;
    item.decimal = decimal;
    item.maxValue = 1000;
    item.minValue = -1000;
    item.highAD = 4000;
    item.lowAD = 0;
    item.highValue = 1000;
    item.lowValue = 0;
    s.sensorParamList = {item};
    return s;
}
