#pragma once

// Records that the plot dialogs share with the chart pages built on them.

#include "DataLoggerTypes.h"
#include "curverecords.h" // the line-chart view's curve records

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

// The request to add one curve to a chart, as the curve dialogs answer it.
struct drawInfo
{
    QString xVName;  // key of the x quantity: "index", "time" or a variable name
    QString xName;   // display name of the x quantity
    QString yVName;  // key of the y quantity
    QString yName;   // display name of the y quantity
    QString name;    // curve name
    QString graphID; // "<xVName>_<yVName>"; the chart builds the curve key from it
    bool isPoint = false;
    bool isLine = false;
    bool isShow = true;
    bool spareFlag = false; // always false
    QColor color;           // invalid: none chosen
};
Q_DECLARE_METATYPE(drawInfo)

// One connected logger and its sensors, as the line-chart view hands them
// to the high-speed channel choice.
struct loggerChannels
{
    DataLoggerInfo logger;
    QList<RealSensorInfo> sensors;
};
