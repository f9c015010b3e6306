/*
 * Turns a chart page into named data columns and, per chart, curves that refer to those columns by
 * name. A first pass over the plots maps each plot id to its x column and chart index, which the
 * pass over the lines then looks up. The page's own times and interval come last, so a stored
 * interval outranks the one measured from the points.
 */
#include "playbackpagedata.h"

QString playbackLineColumn(const QString &lineName, const QString &plotId)
{
    // The plot id keeps lines of one name in different plots apart: "T" in plot "2" becomes "T_2".
    return lineName + QLatin1Char('_') + plotId;
}

PlaybackPageData playbackPageData(const DocumentPage &page)
{
    PlaybackPageData data;
    QMap<QString, QString> xColumnOfPlot;
    QMap<QString, int> indexOfPlot;
    for (qsizetype i = 0; i < page.plots.size(); ++i) {
        const DocumentPlot &plot = page.plots.at(i);
        const QString plotId = plot.plotId ? plot.plotId->text : QString();
        QString xColumn = plot.xAxisTitle;
        // An untitled axis still needs a key: plot "2" gets "2_x". Plots with the same title share
        // one x column.
        if (xColumn.isEmpty())
            xColumn = plotId + QStringLiteral("_x");
        xColumnOfPlot.insert(plotId, xColumn);
        indexOfPlot.insert(plotId, int(i));
        data.axisTitles.insert(int(i), {plot.xAxisTitle, plot.yAxisTitle});
    }

    double stepSum = 0;
    int steps = 0;
    for (const DocumentLine &line : page.lines) {
        // A line without points gets neither a column nor a curve.
        if (line.data.isEmpty())
            continue;
        const QString &plotId = line.plotId.text;
        const QString xColumn = xColumnOfPlot.value(plotId);
        const QString yColumn = playbackLineColumn(line.lineName, plotId);
        const std::string xName = xColumn.toStdString();
        const std::string yName = yColumn.toStdString();
        QList<CriteriaData> xs;
        QList<CriteriaData> ys;
        xs.reserve(line.data.size());
        ys.reserve(line.data.size());
        for (qsizetype i = 0; i < line.data.size(); ++i) {
            const DocumentPoint &point = line.data.at(i);
            if (i > 0) {
                // Steps are taken within a line, never across two, but averaged over all lines: x
                // values 0, 1, 3 add 3 in 2 steps, a mean of 1.5.
                stepSum += point.x - xs.back().value;
                ++steps;
            }
            xs.append({xName, point.x, 0, false, i, -1});
            ys.append({yName, point.y, 0, false, i, -1});
        }
        // The first line with points fills a shared x column; later ones leave it as it is.
        if (!data.columns.contains(xColumn))
            data.columns.insert(xColumn, std::move(xs));
        data.columns.insert(yColumn, std::move(ys));

        // A line whose plot id matches no plot goes to chart 0.
        const int chart = indexOfPlot.value(plotId, 0);
        lT_curveProerty curve;
        curve.chartIndex = chart;
        curve.curveName = line.lineName;
        curve.curveKey = yColumn;
        curve.pointProerty = {line.showsPoints(), 3, 1, documentColor(line.pointColor), lT_curveStyle(5)};
        curve.lineProerty = {line.showsLine(), 2, 1, documentColor(line.lineColor), lT_curveStyle(1)};
        curve.sensorKind = 0;
        curve.visible = true;
        curve.isY2Axis = false;
        curve.xVarColumn = xColumn;
        curve.yVarColumn = yColumn;
        curve.xName = line.xAxisName;
        curve.xUnit = line.xAxisUnit;
        curve.yName = line.yAxisName;
        curve.yUnit = line.yAxisUnit;
        data.curvesByChart[chart].append(curve);
    }
    // Without steps, or with a mean that is zero or negative, the interval keeps its default.
    if (steps > 0 && stepSum / steps > 0)
        data.interval = stepSum / steps;
    data.chartCount = int(page.plots.size());

    if (page.startTime)
        data.startTime = QDateTime::fromString(*page.startTime, Qt::ISODate);
    if (page.stopTime)
        data.stopTime = QDateTime::fromString(*page.stopTime, Qt::ISODate);
    if (page.collectInterval)
        data.interval = *page.collectInterval;
    return data;
}
