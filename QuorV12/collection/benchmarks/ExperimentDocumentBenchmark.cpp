// Saving the experiment document of a long run, offscreen: the page's table
// holds 100 000 rows of 4 variables (through the live path) and its chart 4
// curves of 100 000 points; timed is building the document and writing it.
#include "collection/currencywidget.h"
#include "collection/plotwidget.h"
#include "collection/testing/freecollectionrun.h"
#include "linechart/graphview/chartwidget.h"
#include "shell/base/storagefolders.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <unistd.h>

namespace {

void SaveLongRun(benchmark::State &state)
{
    QTemporaryDir home;
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    KitEnvironment kit;
    ManualClock clock;
    currencyWidget page;
    FreeCollectionRun run;
    run.value = [](int variable, std::int64_t row) { return double(row % 1000) / 7.0 + variable; };
    runFreeCollection(page, clock, run);
    for (int c = 0; c < 4; ++c) {
        drawStruct curve;
        curve.xVar.varName = "time";
        curve.xVar.name = "时间";
        curve.yVar.varName = QStringLiteral("V%1").arg(c).toStdString();
        curve.yVar.name = curve.yVar.varName;
        curve.showLine = true;
        for (int i = 0; i < run.rows; ++i)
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
