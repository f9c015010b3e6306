/*
 * Records the openers' calls without playing anything back. Both `upDateConfig` overloads empty
 * the labels, so an opener has to call `setChartAxisLabels` afterwards or its axis titles are
 * lost.
 */
#include "playbackwidget.h"

playbackWidget::playbackWidget(QWidget *parent) : QWidget(parent) {}

void playbackWidget::upDateConfig(QMap<QString, QList<CriteriaData>> curves, double step, qint64 count,
                                  QDateTime start, QDateTime end)
{
    ++documentConfigCalls;
    documentCurves = std::move(curves);
    documentStep = step;
    documentCount = count;
    documentStart = start;
    documentEnd = end;
    labels.clear();
}

void playbackWidget::upDateConfig()
{
    ++configCalls;
    labels.clear();
}

void playbackWidget::setChartAxisLabels(int i, QString xLabel, QString yLabel)
{
    labels.append({i, xLabel, yLabel});
}
