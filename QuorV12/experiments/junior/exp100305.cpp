/*
 * Records a fast temperature run in which the logger's sample index gives both the table column
 * and the time. startClicked and stopClicked restart the logger through a chain whose steps switch
 * previewOnly, and updateDataLoggerData reads that switch to either show a value or record it.
 * Recording collects the new times and temperatures in two ranges, which the next refresh hands to
 * the axes and empties.
 */
#include "exp100305.h"

#include "charts/customplotex.h"
#include "experiments/kit/collectionchain.h"
#include "experiments/kit/experimentrun.h"
#include "experiments/kit/experimentwindows.h"
#include "experiments/kit/plotranges.h"
#include "experiments/kit/sensorvalues.h"

#include <QComboBox>
#include <QScrollBar>
#include <QTableWidget>

#include <algorithm>

namespace {

const QList<int> kTemperatureSensors = {29, 30, 64, 70, 106, 123, 126, 152};

// An interval and the recorded readings between two refreshes at it.
struct compressionInterval
{
    intervalChoice choice;
    int refreshEvery;
};

const compressionInterval kIntervals[] = {
    {{QT_TRANSLATE_NOOP("Exp100305", "20ms"), 0.02, 4}, 10}, {{QT_TRANSLATE_NOOP("Exp100305", "50ms"), 0.05, 5}, 4},
    {{QT_TRANSLATE_NOOP("Exp100305", "0.1s"), 0.1, 6}, 2},   {{QT_TRANSLATE_NOOP("Exp100305", "0.2s"), 0.2, 7}, 1},
    {{QT_TRANSLATE_NOOP("Exp100305", "1s"), 1.0, 9}, 1},
};

// The first value must make the range itself; expanding a default range of 0 to 0 would pull zero
// onto the axes.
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
    for (const compressionInterval &interval : kIntervals)
        addIntervalChoice(intervalCombo, "Exp100305", interval.choice);
    connectDataLogger();
}

void Exp100305::startClicked()
{
    if (!experimentRunMayClear(this))
        return;
    // An empty selection has index -1 and falls back to the first interval.
    const compressionInterval &chosen = kIntervals[std::max(0, intervalCombo->currentIndex())];
    sampleInterval = chosen.choice.seconds;
    refreshEvery = chosen.refreshEvery;
    collectionSteps steps;
    // Until the run's own readings come, late ones of what ran before are
    // only shown.
    steps.atStop = [this] { previewOnly = 1; };
    steps.atStart = [this] { previewOnly = 0; };
    restartCollection(chain, chosen.choice.code, steps);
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
            // Taken from the logger's index, so a lost sample leaves a gap and does not shift
            // later ones: index 25 at 20 ms is 0.50 s.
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
    // The count runs on across deliveries and returns to 0 whatever its excess: at 20 ms, three
    // deliveries of 4 readings reach 12, pass the limit of 10 and cause one refresh.
    sampleCounter = 0;
    showTemperature(last->value);
    dataTable->verticalScrollBar()->setValue(dataTable->verticalScrollBar()->maximum());
    // Over every reading since the last refresh, so none stays off the axes.
    widenRanges(curvePlot->xAxis, curvePlot->yAxis, *newTimes, *newTemperatures);
    // Both ranges were filled above, since a set last means this delivery recorded something. They
    // are emptied only after the axes have taken them.
    newTimes.reset();
    newTemperatures.reset();
    curvePlot->replot(QCustomPlot::rpQueuedReplot);
}
