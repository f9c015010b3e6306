// Opening the experiment document of a long run as a pupil does, offscreen
// and then on a virtual X screen with a window manager, as a window is shown
// on a desktop (the same program started again through
// tools/testing/xvfb-run.sh with QT_QPA_PLATFORM=xcb; with that set, it runs
// there alone).
// The document is the one the collection page saves after a free collection
// of a minute at 1 kHz on eight channels (the table view fed through the live
// path, every channel drawn against time with line and points on the graph
// view's chart): 60 000 rows of eight readings and eight curves of 60 000
// points. Timed, from the data browser's click on the file (its file list's
// open) to the viewer's first frame painted and its plots drawn with the
// curves (they come a turn after the viewer): reading the file, building the
// viewer, laying it out, painting it and drawing the curves; beside it,
// alternating with it, the floor of any open: reading the file into the
// document record alone.
// Counters, under the platform's name: the file's size, the medians of the
// open and of the read over the 11 iterations, and the longest the browser's
// event loop went without answering during an open (a timer of 1 ms on it).
#include "browse/tests/support/benchbrowser.h"
#include "browse/databrowsewidget.h"
#include "collection/currencywidget.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/testing/freecollectionrun.h"
#include "settings/filebroswerwidget.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The document the collection page saves after the run; its path.
QString savedOneMinuteDocument()
{
    ManualClock clock;
    currencyWidget page;
    const FreeCollectionRun run = oneMinuteOfEightChannels();
    runFreeCollection(page, clock, run);
    drawEachAgainstTime(page, run);
    const QDateTime time = QDateTime::currentDateTime();
    return page.writeExperimentDocument(QStringLiteral("orvExp") + time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz")),
                                        page.experimentDocument(time, {QStringLiteral("一分钟"), {}, {}}));
}

// The saved document.
QString g_document;

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Each iteration reads the document alone (the floor), then opens it.
void BM_OpenOneMinuteDocument(benchmark::State &state)
{
    const QString path = g_document;
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    BenchBrowser bench;
    dataBrowseWidget &browser = bench.browser;
    std::vector<double> opens, floors;
    double stall = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QElapsedTimer clock;
        clock.start();
        const DocumentReading reading = readExperimentDocument(path);
        benchmark::DoNotOptimize(reading.document->table->columns.size());
        floors.push_back(msSince(clock));
        state.ResumeTiming();

        bench.clear();
        clock.start();
        emit browser.fileBrowser()->openFile(path);
        stall = std::max(stall, waitAnswering([&] { return bench.painted(); }));
        opens.push_back(msSince(clock));
        state.SetIterationTime(opens.back() / 1e3);

        // Back to the file list, as the viewer's back button does.
        state.PauseTiming();
        emit browser.viewer()->closeFile();
        waitAnswering([&] { return browser.viewer() == nullptr; });
        DialogDriver::deliverPosted();
        state.ResumeTiming();
    }
    state.counters["open_median_ms"] = median(opens);
    state.counters["read_median_ms"] = median(floors);
    state.counters["stall_max_ms"] = stall;
}

// The same program with the same arguments on a virtual X screen with a
// window manager; its status.
int runOnXScreen(const QStringList &programArguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    const QStringList arguments = QStringList{QStringLiteral("-s"), QStringLiteral("-screen 0 1280x800x24"),
                                              QStringLiteral("-w"), QCoreApplication::applicationFilePath()}
                                  + programArguments;
    QProcess onXScreen;
    onXScreen.setProcessEnvironment(environment);
    onXScreen.setProcessChannelMode(QProcess::ForwardedChannels);
    onXScreen.start(QStringLiteral(ORV_XVFB_RUN), arguments);
    if (!onXScreen.waitForFinished(-1) || onXScreen.exitStatus() != QProcess::NormalExit) {
        std::fprintf(stderr, "the run on a virtual X screen did not end\n");
        return 1;
    }
    return onXScreen.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    const bool onXScreen = qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("xcb");
    if (!onXScreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Read before the benchmark library takes its own flags out of argv.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    benchmark::Initialize(&argc, argv);
    IsolatedFolders folders;
    KitEnvironment kit;
    g_document = savedOneMinuteDocument();
    if (g_document.isEmpty()) {
        std::fprintf(stderr, "the document was not saved\n");
        return 1;
    }
    benchmark::RegisterBenchmark(("BM_OpenOneMinuteDocument/" + QGuiApplication::platformName().toStdString()).c_str(),
                                 BM_OpenOneMinuteDocument)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(11);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return onXScreen ? 0 : runOnXScreen(arguments);
}
