/*
 * Records a temperature curve at the pace of a timer of its own, not at the logger's. A delivery
 * only replaces lastReading and the text shown; startClicked takes the first point at once and
 * starts the timer, and timerEvent then has takeSample turn the reading held at that moment into a
 * table column and a curve point. lastReading links the two sides and is emptied when the sensor
 * goes or the run stops.
 */
#include "exp100304.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"
#include "shell/base/sharedtables.h"
#include "shell/base/typednumbers.h"

#include <QComboBox>
#include <QLocale>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimerEvent>

namespace {

// The logger's interval during a run: code 7, 0.2 s.
constexpr int kRunIntervalCode = 7;

} // namespace

Exp100304::Exp100304(QWidget *parent) : temperatureCurveWindow(100304, exp100304SensorTypes, parent)
{
    const std::pair<const char *, int> intervals[] = {
        {QT_TR_NOOP("1s"), 1}, {QT_TR_NOOP("2s"), 2}, {QT_TR_NOOP("5s"), 5}, {QT_TR_NOOP("10s"), 10}, {QT_TR_NOOP("30s"), 30}};
    for (const auto &[text, seconds] : intervals)
        intervalCombo->addItem(tr(text), seconds);
    connectDataLogger();
}

void Exp100304::updateDataLoggerSensorInfo(std::map<int32,RealSensorInfo> rsInfoMap)
{
    temperatureCurveWindow::updateDataLoggerSensorInfo(std::move(rsInfoMap));
    if (!currentSensor)
        lastReading.reset();
}

void Exp100304::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!currentSensor)
        return;
    // Keeps the last match in channel and list order, so a delivery with three matching samples
    // moves lastReading once, to the third.
    const dataLoggerDataInfo *newest = nullptr;
    for (const auto &[channel, samples] : dataInfoMap)
        for (const dataLoggerDataInfo &sample : samples)
            if (isReadingOf(sample, *currentSensor))
                newest = &sample;
    // A delivery without the sensor's readings (another logger's) changes
    // nothing: the temperature was not measured.
    if (!newest)
        return;
    lastReading = reading{newest->value, showTemperature(newest->value)};
}

void Exp100304::startClicked()
{
    // The first point is taken before the restarted logger has sent anything, so a reading must
    // already be there. After a stop, which empties lastReading, a new one has to arrive first.
    if (!lastReading)
        return;
    if (!experimentRunMayClear(this))
        return;
    restartCollection(chain, kRunIntervalCode);
    clearRecord();
    intervalSeconds = intervalCombo->currentData().toInt();
    sampleCount = 0;
    takeSample();
    if (sampleTimerId >= 0)
        killTimer(sampleTimerId);
    sampleTimerId = startTimer(intervalSeconds * 1000, Qt::CoarseTimer);
    setRunning(true);
}

void Exp100304::stopClicked()
{
    restartCollection(chain, kPreviewPeriodMs);
    lastReading.reset();
    if (sampleTimerId >= 0)
        killTimer(sampleTimerId);
    sampleTimerId = -1;
    setRunning(false);
}

void Exp100304::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != sampleTimerId || sampleTimerId < 0) {
        temperatureCurveWindow::timerEvent(event);
        return;
    }
    takeSample();
}

void Exp100304::takeSample()
{
    if (!lastReading)
        return;
    // The time comes from the count and not from a clock, so the lateness of a coarse timer does
    // not add up: at 5 s the third point has sampleCount 2 and stands at 10.
    const double t = double(qint64(intervalSeconds) * sampleCount);
    const double v = lastReading->value;
    const int column = int(sampleCount);
    setTableCell(0, column, typedNumberText(t));
    setTableCell(1, column, lastReading->text);
    curvePlot->graph(0)->addData(t, v);
    ++sampleCount;
    dataTable->verticalScrollBar()->setValue(dataTable->verticalScrollBar()->maximum());
    widenRanges(curvePlot->xAxis, curvePlot->yAxis, QCPRange(t, t), QCPRange(v, v));
    curvePlot->replot(QCustomPlot::rpQueuedReplot);
}
