// The data table's live path, offscreen: 1 M samples of 4 variables reach
// the view in batches of 10 samples per variable and go through the
// criteria, into rows and into the running statistics (time per row); then
// the CSV export of those rows.
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/tablewidgetex/tablemodel.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <memory>

namespace {

constexpr int variables = 4;
// One pass makes rows / batch = 100 000 calls. Keep rows a multiple of batch, or the integer
// division drops the remainder.
constexpr int rows = 1'000'000;
constexpr int batch = 10;

struct Recording
{
    KitEnvironment kit;
    ManualClock clock;
    plotTableWidget view;
};
// Outlives the first benchmark so that the CSV export can use its rows; main() frees it while the
// application still exists.
std::unique_ptr<Recording> g_recording;

// A view collecting 4 checked variables every 200 ms without limit.
Recording &startedView()
{
    g_recording = std::make_unique<Recording>();
    plotTableWidget &view = g_recording->view;
    QMap<int, QMap<int, sensorView>> map;
    for (int v = 0; v < variables; ++v) {
        sensorView entry;
        entry.variableInfo.varName = QStringLiteral("V%1").arg(v).toStdString();
        entry.variableInfo.name = entry.variableInfo.varName;
        entry.variableInfo.decimalNum = 2;
        entry.sensorInfo.sensorID = 30;
        map[0][v] = entry;
    }
    view.sensorSortMap(map);
    // Assumes the view's model has one row for each variable of the map, in column 0.
    for (int row = 0; row < variables; ++row) {
        const QModelIndex index = view.variables()->index(row, 0);
        view.variables()->setData(index, true, Qt::UserRole + 11);
        view.listChecked(index, true);
    }
    auto *limits = view.collectionBar()->findChildren<QComboBox *>().at(1);
    limits->setCurrentIndex(limits->count() - 1); // "不限"
    DialogDriver::deliverPosted();
    // "不限" offers minutes only; a 200 ms interval gives it 12 960 000 points.
    auto *intervals = view.collectionBar()->findChildren<QComboBox *>().at(0);
    // Added only after the queued limit has been delivered, because the new limit refills this
    // list and would discard the entry. The points are 2 592 000 000 / 200 = 12 960 000.
    intervals->addItem(QStringLiteral("200ms"), QVariant::fromValue(frequenceStrcut{7, 200.0, QStringLiteral("200ms")}));
    intervals->setCurrentIndex(intervals->count() - 1);
    // qFatal ends the process, so no timing is reported for a run whose limit could not hold the
    // rows.
    if (view.collectionBar()->collectLimit() < rows)
        qFatal("the limit %lld is below the rows", view.collectionBar()->collectLimit());
    view.startButtonClicked();
    g_recording->clock.advance(1000);
    return *g_recording;
}

void LivePathPerRow(benchmark::State &state)
{
    Recording &recording = startedView();
    std::map<int32, std::vector<dataLoggerDataInfo>> samples;
    for (int v = 0; v < variables; ++v) {
        // Names, sensor ids and buffers are prepared once outside the timed loop; inside it only
        // the index and the value change.
        std::vector<dataLoggerDataInfo> &channel = samples[v];
        channel.resize(batch);
        for (dataLoggerDataInfo &d : channel) {
            d.vName = QStringLiteral("V%1").arg(v).toStdString();
            d.sensorID = 30;
        }
    }
    // Runs on across batches: the first covers 0 to 9, the next 10 to 19, the last ends at 999
    // 999.
    int64_t next = 0;
    QElapsedTimer clock;
    clock.start();
    for (auto _ : state) {
        for (int b = 0; b < rows / batch; ++b) {
            for (auto &[channel, list] : samples)
                for (int i = 0; i < batch; ++i) {
                    list[size_t(i)].pointIndex = next + i;
                    // Repeats every 1000 samples and is shifted by the channel: index 1007 on
                    // channel 2 gives 7 / 7.0 + 2 = 3.
                    list[size_t(i)].value = double((next + i) % 1000) / 7.0 + channel;
                }
            recording.view.updateDataLoggerData(samples);
            next += batch;
        }
        // Inside the timed loop, so work the batches left in the event queue counts too. It runs
        // once, after the last batch.
        QApplication::processEvents();
    }
    // Divides by the rows of one pass, which holds only because the registration fixes one
    // iteration.
    state.counters["us_per_row"] = double(clock.nsecsElapsed()) / 1000.0 / double(rows);
    state.counters["rows"] = double(recording.view.table()->tableData()->storedRows());
}
// Registered before the export, as benchmarks run in registration order and the export needs this
// recording.
BENCHMARK(LivePathPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

void CsvExportOfTheRows(benchmark::State &state)
{
    // Reached when a benchmark filter selects the export alone.
    if (!g_recording) {
        state.SkipWithError("runs after LivePathPerRow, on its rows");
        return;
    }
    QTemporaryDir folder;
    for (auto _ : state) {
        DialogDriver driver(60000);
        // The press is arranged before exportCsv is called. Setting up the driver falls within the
        // measured time.
        driver.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
        g_recording->view.exportCsv(folder.filePath(QStringLiteral("rows.csv")));
    }
}
BENCHMARK(CsvExportOfTheRows)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // The platform must be set before QApplication is constructed, which loads the plugin; a value
    // given from outside wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Widgets must be destroyed before the QApplication on this stack frame.
    g_recording.reset();
    benchmark::Shutdown();
    return 0;
}
