/*
 * Turns a curve dialog's answer into a draw request and derives the texts that name and identify
 * the curve. Each axis is resolved separately against the sensor map, and the remaining settings
 * are copied over. Legends are built from display names but keys from variable names, so renaming
 * or translating a variable leaves its keys unchanged. The functions share no state.
 */
#include "drawstruct.h"

#include <QCoreApplication>

void setDrawAxis(const QString &choice, const sortedSensorMap &sensors, varNameInfo &variable,
                 RealSensorInfo &sensor)
{
    // Cleared first, so a name that is not found cannot leave the previous axis behind.
    variable = varNameInfo();
    sensor = RealSensorInfo();
    if (choice == QLatin1String("time") || choice == QLatin1String("index")) {
        const bool time = choice == QLatin1String("time");
        variable.varName = choice.toStdString();
        // Only the display name is translated; varName stays "time" or "index".
        variable.name = (time ? QCoreApplication::translate("drawStruct", "时间")
                              : QCoreApplication::translate("drawStruct", "序号"))
                            .toStdString();
        variable.unit = std::string(time ? "s" : "");
        return;
    }
    const std::string name = choice.toStdString();
    for (const auto &group : sensors) {
        for (const sensorView &entry : group) {
            // The first match in map order wins; a later entry with the same variable name is
            // ignored.
            if (entry.variableInfo.varName == name) {
                variable = entry.variableInfo;
                sensor = entry.sensorInfo;
                return;
            }
        }
    }
}

drawStruct drawStructFromInfo(const drawInfo &info, const sortedSensorMap &sensors)
{
    drawStruct plot;
    setDrawAxis(info.xVName, sensors, plot.xVar, plot.xSensor);
    setDrawAxis(info.yVName, sensors, plot.yVar, plot.ySensor);
    plot.showPoints = info.isPoint;
    plot.showLine = info.isLine;
    plot.curveName = info.name;
    plot.curveKey = info.graphID;
    plot.curveFlag = info.isShow;
    plot.spareFlag = false;
    plot.color = info.color;
    return plot;
}

QString drawDefaultCurveName(const drawStruct &plot)
{
    return QStringLiteral("%1-%2").arg(QString::fromStdString(plot.xVar.name), QString::fromStdString(plot.yVar.name));
}

QString drawLegendText(const drawStruct &plot)
{
    return plot.curveName.isEmpty() ? drawDefaultCurveName(plot) : plot.curveName;
}

QString drawGraphCurveKey(const drawStruct &plot)
{
    return QStringLiteral("%1_%2").arg(QString::fromStdString(plot.xVar.varName),
                                       QString::fromStdString(plot.yVar.varName));
}

QString drawLineChartCurveKey(const drawStruct &plot, int chart)
{
    // The chart number keeps one curve distinct in several charts: key "k" in chart 2 gives
    // "k_chart2", and without a key "time" and "V1" give "time_V1_chart2".
    if (!plot.curveKey.isEmpty())
        return plot.curveKey + QStringLiteral("_chart") + QString::number(chart);
    return QStringLiteral("%1_%2_chart%3")
        .arg(QString::fromStdString(plot.xVar.varName), QString::fromStdString(plot.yVar.varName))
        .arg(chart);
}
