#pragma once

// One entry of the sorted sensor map that the device trees hand to every page
// that shows or computes data: a variable with the sensor it belongs to and
// its display colour.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <QColor>
#include <QMap>
#include <QMetaType>

struct sensorView
{
    QColor color;              // the sensor's logger colour; invalid when not set
    RealSensorInfo sensorInfo; // default record for a variable without a sensor
    varNameInfo variableInfo;
};
Q_DECLARE_METATYPE(sensorView)
