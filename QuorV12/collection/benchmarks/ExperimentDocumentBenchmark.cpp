// Saving the experiment document of a long run, offscreen.
// SaveLongRun: the page's table holds 100 000 rows of 4 variables (through
// the live path) and its chart 4 curves of 100 000 points; timed is building
// the document and writing it.
// SaveOneMinuteFromThePage: a minute of eight channels at 1 ms (480 000
// readings, each channel drawn against time on the graph view's chart)
// saved as a pupil does, with the page's save button and its dialog; timed
// from the dialog's "确定" to the dialog closed with the file written.
// Counters: the file's size; the time the page takes to give its document
// (what the window's thread does for the save, its views built); the longest
// the window's event loop went unanswered over the whole save (a timer of
// 1 ms on it; the dialog's opening and closing over the drawn page
// included), on the first save (which builds the line charts' view, never
// shown) and on the later ones, and beside each the most processor time the
// window's thread took in one turn (what the stall is whatever else the
// machine runs); the most resident
// memory (VmHWM) and the most the allocator handed out (read every
// millisecond) above what the program held before the click, in MB and as a
// multiple of the file.
#include "collection/currencywidget.h"
#include "collection/plotwidget.h"
#include "collection/testing/freecollectionrun.h"
#include "linechart/graphview/chartwidget.h"
#include "shell/base/storagefolders.h"

#include "testing/allocatedbytes.h"
#include "testing/answeringwait.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/processmemory.h"
#include "testing/sampledpeak.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <vector>

#include <unistd.h>

namespace {

// The collection page in a home of its own, on a manual clock.
struct BenchPage
{
    IsolatedFolders folders;
    KitEnvironment kit;
    ManualClock clock;
    currencyWidget page;
};

void SaveLongRun(benchmark::State &state)
{
    BenchPage bench;
    currencyWidget &page = bench.page;
    ManualClock &clock = bench.clock;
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

void SaveOneMinuteFromThePage(benchmark::State &state)
{
    BenchPage bench;
    currencyWidget &page = bench.page;
    page.resize(1280, 800);
    page.show();
    const FreeCollectionRun run = oneMinuteOfEightChannels();
    runFreeCollection(page, bench.clock, run);
    drawEachAgainstTime(page, run);
    DialogDriver::deliverPosted();
    constexpr double MB = 1e6;
    std::vector<double> stalls;
    std::vector<double> busiest;
    double residentPeak = 0;
    double allocatedPeak = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer clicked;
        DialogDriver dialog(60000);
        dialog.then(QStringLiteral("saveDataInfoMessageBox"), [&clicked](QWidget *box) {
            box->findChild<QLineEdit *>()->setText(QStringLiteral("一分钟"));
            clicked.start();
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        const double residentBefore = processStatusBytes("VmRSS");
        const double allocatedBefore = allocatedBytes();
        resetResidentPeak();
        SampledPeak allocated(allocatedBytes);
        bool saved = false;
        QTimer::singleShot(0, &page, [&] {
            page.saveData();
            saved = true;
        });
        state.ResumeTiming();
        double busy = 0;
        stalls.push_back(waitAnswering([&] { return saved; }, &busy));
        busiest.push_back(busy);
        state.SetIterationTime(double(clicked.nsecsElapsed()) / 1e9);
        state.PauseTiming();
        residentPeak = std::max(residentPeak, processStatusBytes("VmHWM") - residentBefore);
        allocatedPeak = std::max(allocatedPeak, allocated.stop() - allocatedBefore);
        const QFileInfoList files = QDir(storedDataFolder()).entryInfoList(QDir::Files);
        if (!dialog.finished() || files.size() != 1) {
            state.SkipWithError("the document was not written");
            break;
        }
        bytes = files.first().size();
        QFile::remove(files.first().filePath());
        state.ResumeTiming();
    }
    // What the window's thread does for a save: the document taken from the page.
    QElapsedTimer taking;
    taking.start();
    const ExperimentDocument taken = page.experimentDocument(QDateTime::currentDateTime(), {QStringLiteral("一分钟"), {}, {}});
    state.counters["take_ms"] = double(taking.nsecsElapsed()) / 1e6;
    state.counters["MB"] = double(bytes) / MB;
    if (!stalls.empty()) {
        state.counters["stall_first_save_ms"] = stalls.front();
        state.counters["stall_later_saves_ms"] = *std::max_element(stalls.begin() + 1, stalls.end());
        state.counters["busy_first_save_ms"] = busiest.front();
        state.counters["busy_later_saves_ms"] = *std::max_element(busiest.begin() + 1, busiest.end());
    }
    state.counters["resident_peak_MB"] = residentPeak / MB;
    state.counters["allocated_peak_MB"] = allocatedPeak / MB;
    state.counters["resident_peak_over_file_size"] = bytes > 0 ? residentPeak / double(bytes) : 0;
}
BENCHMARK(SaveOneMinuteFromThePage)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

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
