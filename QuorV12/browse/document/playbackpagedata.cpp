#include "playbackpagedata.h"

#include "documentfile.h"

#include <QJsonArray>

QString playbackLineColumn(const QString &lineName, int plotId)
{
    return lineName + QLatin1Char('_') + QString::number(plotId);
}

PlaybackPageData playbackPageData(const QJsonObject &page)
{
    PlaybackPageData data;
    const QJsonArray plotInfos = page.value(QStringLiteral("plotInfoList")).toArray();
    QMap<int, QString> xColumnOfPlot;
    QMap<int, int> indexOfPlot;
    for (qsizetype i = 0; i < plotInfos.size(); ++i) {
        const QJsonObject plotInfo = plotInfos.at(i).toObject();
        const int plotId = plotInfo.value(QStringLiteral("plotId")).toInt();
        QString xColumn = plotInfo.value(QStringLiteral("x-AxisTitle")).toString();
        if (xColumn.isEmpty())
            xColumn = QString::number(plotId) + QStringLiteral("_x");
        xColumnOfPlot.insert(plotId, xColumn);
        indexOfPlot.insert(plotId, int(i));
        data.axisTitles.insert(int(i), {plotInfo.value(QStringLiteral("x-AxisTitle")).toString(),
                                        plotInfo.value(QStringLiteral("y-AxisTitle")).toString()});
    }

    double stepSum = 0;
    int steps = 0;
    for (const QJsonValue &value : page.value(QStringLiteral("lineList")).toArray()) {
        const QJsonObject line = value.toObject();
        const QJsonArray points = line.value(QStringLiteral("data")).toArray();
        if (points.isEmpty())
            continue;
        const int plotId = line.value(QStringLiteral("plotId")).toInt();
        const QString lineName = line.value(QStringLiteral("lineName")).toString();
        const QString xColumn = xColumnOfPlot.value(plotId);
        const QString yColumn = playbackLineColumn(lineName, plotId);
        const std::string xName = xColumn.toStdString();
        const std::string yName = yColumn.toStdString();
        QList<CriteriaData> xs;
        QList<CriteriaData> ys;
        xs.reserve(points.size());
        ys.reserve(points.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QJsonObject point = points.at(i).toObject();
            const double x = point.value(QStringLiteral("x")).toDouble();
            if (i > 0) {
                stepSum += x - xs.back().value;
                ++steps;
            }
            xs.append({xName, x, 0, false, i, -1});
            ys.append({yName, point.value(QStringLiteral("y")).toDouble(), 0, false, i, -1});
        }
        if (!data.columns.contains(xColumn))
            data.columns.insert(xColumn, std::move(xs));
        data.columns.insert(yColumn, std::move(ys));

        const int showType = line.value(QStringLiteral("lineShowType")).toInt();
        const int chart = indexOfPlot.value(plotId, 0);
        lT_curveProerty curve;
        curve.chartIndex = chart;
        curve.curveName = lineName;
        curve.curveKey = yColumn;
        curve.pointProerty = {showType == 1 || showType == 2, 3, 1,
                              documentColor(line.value(QStringLiteral("pointColor"))),
                              lT_curveStyle(5)};
        curve.lineProerty = {showType == 0 || showType == 2, 2, 1,
                             documentColor(line.value(QStringLiteral("lineColor"))),
                             lT_curveStyle(1)};
        curve.sensorKind = 0;
        curve.visible = true;
        curve.isY2Axis = false;
        curve.xVarColumn = xColumn;
        curve.yVarColumn = yColumn;
        curve.xName = line.value(QStringLiteral("x-axisName")).toVariant();
        curve.xUnit = line.value(QStringLiteral("x-axisUnit")).toVariant();
        curve.yName = line.value(QStringLiteral("y-axisName")).toVariant();
        curve.yUnit = line.value(QStringLiteral("y-axisUnit")).toVariant();
        data.curvesByChart[chart].append(curve);
    }
    if (steps > 0 && stepSum / steps > 0)
        data.interval = stepSum / steps;
    data.chartCount = int(plotInfos.size());

    if (page.contains(QStringLiteral("startTime")))
        data.startTime = QDateTime::fromString(page.value(QStringLiteral("startTime")).toString(), Qt::ISODate);
    if (page.contains(QStringLiteral("stopTime")))
        data.stopTime = QDateTime::fromString(page.value(QStringLiteral("stopTime")).toString(), Qt::ISODate);
    if (page.contains(QStringLiteral("collectInterval")))
        data.interval = page.value(QStringLiteral("collectInterval")).toDouble();
    return data;
}
