#pragma once

// The request to draw one curve, as a chart receives it: both axis variables
// with their variable and sensor records, the curve's name, key, colour and
// style, and the points. The curve dialogs answer with a drawInfo
// (chartrecords.h); the pages turn it into a drawStruct with
// drawStructFromInfo. Both travel through queued signals by value.

#include "charts/chartrecords.h"
#include "shell/base/sortedsensormap.h"

#include <QColor>
#include <QMap>
#include <QMetaType>
#include <QString>

struct drawStruct
{
    varNameInfo xVar;       // x axis variable: variable name, display name, unit
    varNameInfo yVar;       // y axis variable
    RealSensorInfo xSensor; // empty for the pseudo-variables "time" and "index"
    RealSensorInfo ySensor;
    QString curveName = ""; // empty: "<x display name>-<y display name>"
    QString curveKey = "";  // empty: the chart forms it from the two variable names
    bool curveFlag = true;  // copied unchanged into the line chart's curve record
    bool spareFlag = false; // always false
    QColor color;           // invalid: the chart picks one from the curve palette
    bool showPoints = false;
    bool showLine = false;
    QMap<double, double> points; // x -> y, one y per x
};
Q_DECLARE_METATYPE(drawStruct)

// Fills one axis of a request from a curve choice: "time" and "index" are
// the pseudo-variables (no sensor); any other name is looked up in the
// sorted map by variable name. A name not found leaves both records empty.
void setDrawAxis(const QString &choice, const sortedSensorMap &sensors, varNameInfo &variable,
                 RealSensorInfo &sensor);

// The request that a line-chart or playback page draws for a curve-dialog
// answer: axes by setDrawAxis, style, name, key, flag and colour from the
// answer, no points.
drawStruct drawStructFromInfo(const drawInfo &info, const sortedSensorMap &sensors);

// "<x display name>-<y display name>".
QString drawDefaultCurveName(const drawStruct &plot);
// The legend text of a line chart: curveName, or the default name when empty.
QString drawLegendText(const drawStruct &plot);
// The curve key in the graph-view chart: "<x variable>_<y variable>".
QString drawGraphCurveKey(const drawStruct &plot);
// The curve key in the line chart at splitter position `chart`.
QString drawLineChartCurveKey(const drawStruct &plot, int chart);
