#pragma once

// The experiment document (".sorv"): the parts every writer shares, the
// sensor and variable arrays and the writing of a document file.

#include "DataRecordTypes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <map>
#include <string>
#include <vector>

// One sensor object of "sensorlist", with its "sensorParamList".
QJsonObject sensorJson(const RealSensorInfo &sensor);
// "sensorlist": one object per sensor, in the order given (a map in key order).
QJsonArray sensorListJson(const std::vector<RealSensorInfo> &sensors);
QJsonArray sensorListJson(const std::map<int, RealSensorInfo> &sensors);

// One variable object of "varList".
QJsonObject variableJson(const variableNameInfo &variable);
// "varList": one object per variable, in the order given (a map in key order).
QJsonArray varListJson(const std::vector<variableNameInfo> &variables);
QJsonArray varListJson(const std::map<std::string, variableNameInfo> &variables);

// Writes `document` as indented JSON to `folder` (made with its parents when
// missing) under `fileName` + ".sorv", every ":" of the name replaced by "-".
// An existing document is never replaced: the name then gets "_1", "_2", ...
// before the extension. The file appears only once it is written whole.
// Returns the path written, or an empty text when the file could not be
// written (`error`, when given, then says why).
QString writeExperimentDocument(const QString &folder, const QString &fileName, const QJsonObject &document,
                                QString *error = nullptr);
