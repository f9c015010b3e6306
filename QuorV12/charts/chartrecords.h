#pragma once

// Records that the plot dialogs share with the chart pages built on them.

#include "DataLoggerTypes.h"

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

// One part (points or line) of a curve of the line-chart view.
struct lT_curvePartsProerty
{
    bool show = false;
    QColor color;
};

// The line-chart view's curve record, with the fields the curve editor
// reads and writes; the view's own fields come with the view.
struct lT_curveProerty
{
    QString curveName;
    QString curveKey; // unique per curve of a chart
    lT_curvePartsProerty pointProerty;
    lT_curvePartsProerty lineProerty; // its colour is the curve's colour
    bool visible = true;
    QVariant xName; // text
    QVariant yName; // text
};
Q_DECLARE_METATYPE(lT_curveProerty)

// One connected logger and its sensors, as the line-chart view hands them
// to the high-speed channel choice.
struct loggerChannels
{
    DataLoggerInfo logger;
    QList<RealSensorInfo> sensors;
};
