// Saving the experiment document of a long run, offscreen: the page's table
// holds 100 000 rows of 4 variables (through the live path) and its chart 4
// curves of 100 000 points; timed is building the document and writing it.
#include "collection/currencywidget.h"
#include "collection/plotwidget.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "linechart/graphview/chartwidget.h"
#include "shell/base/storagefolders.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

constexpr int variables = 4;
constexpr int rows = 100'000;
constexpr int batch = 10;

void fillTable(plotTableWidget &view, ManualClock &clock)
{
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
    for (int row = 0; row < variables; ++row) {
        const QModelIndex index = view.variables()->index(row, 0);
        view.variables()->setData(index, true, Qt::UserRole + 11);
        view.listChecked(index, true);
    }
    auto *limits = view.collectionBar()->findChildren<QComboBox *>().at(1);
    limits->setCurrentIndex(limits->count() - 1);
    DialogDriver::deliverPosted();
    auto *intervals = view.collectionBar()->findChildren<QComboBox *>().at(0);
    intervals->addItem(QStringLiteral("200ms"), QVariant::fromValue(frequenceStrcut{7, 200.0, QStringLiteral("200ms")}));
    intervals->setCurrentIndex(intervals->count() - 1);
    view.startButtonClicked();
    clock.advance(1000);
    std::map<int32, std::vector<dataLoggerDataInfo>> samples;
    for (int v = 0; v < variables; ++v) {
        samples[v].resize(batch);
        for (dataLoggerDataInfo &d : samples[v]) {
            d.vName = QStringLiteral("V%1").arg(v).toStdString();
            d.sensorID = 30;
        }
    }
    for (int64_t next = 0; next < rows; next += batch) {
        for (auto &[channel, list] : samples)
            for (int i = 0; i < batch; ++i) {
                list[size_t(i)].pointIndex = next + i;
                list[size_t(i)].value = double((next + i) % 1000) / 7.0 + channel;
            }
        view.updateDataLoggerData(samples);
    }
    view.stopButtonClicked();
    clock.advance(1000);
}

void SaveLongRun(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    KitEnvironment kit;
    ManualClock clock;
    currencyWidget page;
    fillTable(*page.plotView()->tableView(), clock);
    for (int c = 0; c < 4; ++c) {
        drawStruct curve;
        curve.xVar.varName = "time";
        curve.xVar.name = "时间";
        curve.yVar.varName = QStringLiteral("V%1").arg(c).toStdString();
        curve.yVar.name = curve.yVar.varName;
        curve.showLine = true;
        for (int i = 0; i < rows; ++i)
            curve.points.insert(i * 0.2, double(i % 1000) / 7.0 + c);
        page.plotView()->chartView()->drawPlot(curve);
    }
    const QDateTime time = QDateTime::currentDateTime();
    int n = 0;
    // A failed write is told in a message box: answered, so the run ends with
    // the error instead of waiting for a click offscreen.
    DialogDriver failedWrite;
    failedWrite.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
    for (auto _ : state) {
        const ExperimentDocument document = page.experimentDocument(time, {QStringLiteral("bench"), {}, {}});
        const QString path = page.writeExperimentDocument(QStringLiteral("bench%1").arg(n++), document);
        if (path.isEmpty()) {
            state.SkipWithError("the document was not written");
            break;
        }
    }
    qint64 bytes = 0;
    for (const QFileInfo &file : QDir(storedDataFolder()).entryInfoList(QDir::Files))
        bytes = file.size();
    state.counters["MB"] = double(bytes) / 1e6;
}
BENCHMARK(SaveLongRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") && geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
