#include "exp100305.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

const QList<int> kTemperatureSensors = {29, 30, 64, 70, 106, 123, 126, 152};

struct intervalChoice
{
    const char *text;
    int code; // of the sampling-interval table
    double seconds;
    int refreshEvery;
};

const intervalChoice kIntervals[] = {
    {QT_TRANSLATE_NOOP("Exp100305", "20ms"), 4, 0.02, 10}, {QT_TRANSLATE_NOOP("Exp100305", "50ms"), 5, 0.05, 4},
    {QT_TRANSLATE_NOOP("Exp100305", "0.1s"), 6, 0.1, 2},   {QT_TRANSLATE_NOOP("Exp100305", "0.2s"), 7, 0.2, 1},
    {QT_TRANSLATE_NOOP("Exp100305", "1s"), 9, 1.0, 1},
};

void expand(std::optional<QCPRange> &range, double value)
{
    if (range)
        range->expand(value);
    else
        range = QCPRange(value, value);
}

} // namespace

Exp100305::Exp100305(QWidget *parent) : temperatureCurveWindow(100305, kTemperatureSensors, parent)
{
    for (const intervalChoice &choice : kIntervals)
        intervalCombo->addItem(tr(choice.text), choice.code);
    connectDataLogger();
}

void Exp100305::startClicked()
{
    const intervalChoice &chosen = kIntervals[std::max(0, intervalCombo->currentIndex())];
    sampleInterval = chosen.seconds;
    refreshEvery = chosen.refreshEvery;
    collectionSteps steps;
    // Until the run's own readings come, late ones of what ran before are
    // only shown.
    steps.atStop = [this] { previewOnly = 1; };
    steps.atStart = [this] { previewOnly = 0; };
    restartCollection(chain, chosen.code, steps);
    clearRecord();
    sampleCounter = 0;
    lastColumn = -1;
    newTimes.reset();
    newTemperatures.reset();
    setRunning(true);
}

void Exp100305::stopClicked()
{
    collectionSteps steps;
    steps.atStart = [this] { previewOnly = 1; };
    restartCollection(chain, kPreviewPeriodMs, steps);
    setRunning(false);
}

void Exp100305::updateDataLoggerData(std::map<int32,std::vector<dataLoggerDataInfo>> dataInfoMap)
{
    if (!currentSensor)
        return;
    if (previewOnly) {
        for (const auto &[channel, samples] : dataInfoMap)
            if (!samples.empty() && isReadingOf(samples.back(), *currentSensor))
                showTemperature(samples.back().value);
        return;
    }
    const int decimals = sensorDecimals(*currentSensor);
    const dataLoggerDataInfo *last = nullptr;
    for (const auto &[channel, samples] : dataInfoMap) {
        for (const dataLoggerDataInfo &sample : samples) {
            if (!isReadingOf(sample, *currentSensor))
                continue;
            const std::optional<int> column = sampleSlot(sample.pointIndex, 0, lastColumn);
            if (!column)
                continue;
            const double t = double(sample.pointIndex) * sampleInterval;
            setTableCell(0, *column, shownNumber(t, 2));
            setTableCell(1, *column, shownNumber(sample.value, decimals));
            curvePlot->graph(0)->addData(t, sample.value);
            expand(newTimes, t);
            expand(newTemperatures, sample.value);
            lastColumn = std::max(lastColumn, *column);
            ++sampleCounter;
            last = &sample;
        }
    }
    // A delivery without the sensor's readings (another logger's) leaves the
    // read-out and records nothing.
    if (!last || sampleCounter < refreshEvery)
        return;
    sampleCounter = 0;
    showTemperature(last->value);
    dataTable->verticalScrollBar()->setValue(dataTable->verticalScrollBar()->maximum());
    // Over every reading since the last refresh, so none stays off the axes.
    widenRanges(curvePlot->xAxis, curvePlot->yAxis, *newTimes, *newTemperatures);
    newTimes.reset();
    newTemperatures.reset();
    curvePlot->replot(QCustomPlot::rpQueuedReplot);
}
