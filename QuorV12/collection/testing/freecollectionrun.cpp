/*
 * Plays a whole collection run through a page with made-up samples: runFreeCollection describes
 * the sensors, ticks them, sets limit and interval, and feeds batches between a start and a stop,
 * with the clock moved on by hand. oneMinuteOfEightChannels supplies one such run.
 * drawEachAgainstTime then asks for a curve per variable; give it the same run after
 * runFreeCollection, since both build the variable names from the same numbers.
 */
#include "freecollectionrun.h"

#include "collection/currencywidget.h"
#include "collection/plotwidget.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "shell/base/sensorview.h"

#include "testing/dialogdriver.h"
#include "testing/manualclock.h"

#include <QComboBox>
#include <QStandardItemModel>

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr int kBatch = 10;

QString variableName(int v)
{
    return QStringLiteral("V%1").arg(v);
}

} // namespace

void runFreeCollection(currencyWidget &page, ManualClock &clock, const FreeCollectionRun &run)
{
    plotTableWidget &view = *page.plotView()->tableView();
    QMap<int, QMap<int, sensorView>> map;
    for (int v = 0; v < run.variables; ++v) {
        sensorView entry;
        entry.variableInfo.varName = variableName(v).toStdString();
        entry.variableInfo.name = entry.variableInfo.varName;
        entry.variableInfo.decimalNum = run.decimals;
        entry.sensorInfo.sensorID = 30;
        map[0][v] = entry;
    }
    // The loop below looks up the rows of these variables, so the map has to be handed over first.
    view.sensorSortMap(map);
    for (int row = 0; row < run.variables; ++row) {
        const QModelIndex index = view.variables()->index(row, 0);
        view.variables()->setData(index, true, Qt::UserRole + 11);
        view.listChecked(index, true);
    }
    const QList<QComboBox *> combos = view.collectionBar()->findChildren<QComboBox *>();
    // Found by position among the bar's combo boxes: 0 is the interval, 1 the limit, so their
    // order in the bar matters here.
    QComboBox *limits = combos.at(1);
    // No limit (0 or less), or one that is not in the list, falls to the last entry.
    const int limit = run.limitMs > 0 ? limits->findData(QVariant::fromValue<qint64>(run.limitMs)) : -1;
    limits->setCurrentIndex(limit >= 0 ? limit : limits->count() - 1);
    DialogDriver::deliverPosted();
    QComboBox *intervals = combos.at(0);
    int interval = -1;
    for (int i = 0; i < intervals->count() && interval < 0; ++i)
        if (intervals->itemData(i).value<frequenceStrcut>().frequency == run.interval.frequency)
            interval = i;
    // An interval the bar does not offer is added to it, so a run can use one of its own.
    if (interval < 0) {
        intervals->addItem(run.interval.text, QVariant::fromValue(run.interval));
        interval = intervals->count() - 1;
    }
    intervals->setCurrentIndex(interval);
    view.startButtonClicked();
    clock.advance(1000);
    std::map<int32, std::vector<dataLoggerDataInfo>> samples;
    for (int v = 0; v < run.variables; ++v) {
        samples[v].resize(kBatch);
        for (dataLoggerDataInfo &d : samples[v]) {
            d.vName = variableName(v).toStdString();
            d.sensorID = 30;
        }
    }
    for (std::int64_t next = 0; next < run.rows; next += kBatch) {
        // The last batch may be short: 25 rows go out as 10, 10 and 5, and shrinking the lists
        // keeps the names and IDs set above.
        const int count = int(std::min<std::int64_t>(kBatch, run.rows - next));
        for (auto &[channel, list] : samples) {
            list.resize(size_t(count));
            for (int i = 0; i < count; ++i) {
                list[size_t(i)].pointIndex = next + i;
                list[size_t(i)].value = run.value(channel, next + i);
            }
        }
        view.updateDataLoggerData(samples);
    }
    view.stopButtonClicked();
    clock.advance(1000);
}

FreeCollectionRun oneMinuteOfEightChannels()
{
    FreeCollectionRun run;
    run.variables = 8;
    run.decimals = 3;
    // One row a millisecond makes 60000 rows, the same figure as the limit in milliseconds.
    run.rows = 60 * 1000;
    run.limitMs = 60 * 1000;
    run.interval = {20, 1.0, QStringLiteral("1ms")};
    run.value = [](int channel, std::int64_t row) {
        const double t = double(row) / 1000;
        // Rounded to the three places of run.decimals: channel 1 at row 500 gives 2 * sin(1) =
        // 1.68294, so 1.683.
        return std::round((channel + 1) * std::sin(t * (channel + 1)) * 1000) / 1000;
    };
    return run;
}

void drawEachAgainstTime(currencyWidget &page, const FreeCollectionRun &run)
{
    plotTableWidget &view = *page.plotView()->tableView();
    for (int v = 0; v < run.variables; ++v) {
        drawInfo choice;
        choice.xVName = QStringLiteral("time");
        choice.yVName = variableName(v);
        choice.graphID = choice.xVName + '_' + choice.yVName;
        choice.isLine = true;
        choice.isPoint = true;
        emit view.drawPlot(view.drawRequest(choice));
        // The view's signal is connected queued, so each curve is delivered before the next is
        // asked for.
        DialogDriver::deliverPosted();
    }
}
