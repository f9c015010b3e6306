// Opening the experiment document of a long run as a pupil does, offscreen.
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
// Counters: the file's size, the medians of the open and of the read over
// the 11 iterations, and the longest the browser's event loop went without
// answering during an open (a timer of 1 ms on it).
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "charts/customplotex.h"
#include "collection/currencywidget.h"
#include "collection/document/experimentdocumentfile.h"
#include "collection/testing/freecollectionrun.h"
#include "dialogs/firstpaintwatch.h"
#include "settings/filebroswerwidget.h"

#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr int kChannels = 8;
constexpr int kSeconds = 60;

// The document the collection page saves after the run; its path.
QString savedOneMinuteDocument()
{
    ManualClock clock;
    currencyWidget page;
    FreeCollectionRun run;
    run.variables = kChannels;
    run.decimals = 3;
    run.rows = kSeconds * 1000;
    run.limitMs = kSeconds * 1000;
    run.interval = {20, 1.0, QStringLiteral("1ms")};
    run.value = [](int channel, std::int64_t row) {
        const double t = double(row) / 1000;
        return std::round((channel + 1) * std::sin(t * (channel + 1)) * 1000) / 1000;
    };
    runFreeCollection(page, clock, run);
    drawEachAgainstTime(page, run);
    const QDateTime time = QDateTime::currentDateTime();
    return page.writeExperimentDocument(QStringLiteral("orvExp") + time.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss.zzz")),
                                        page.experimentDocument(time, {QStringLiteral("一分钟"), {}, {}}));
}

// Waits, answering the event loop, until `done`; the longest gap between
// two turns of a 1 ms timer meanwhile, in milliseconds.
double waitAnswering(const std::function<bool()> &done)
{
    QElapsedTimer turn;
    turn.start();
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] { longest = std::max(longest, turn.restart()); });
    ticks.start(1);
    while (!done())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return double(std::max(longest, turn.elapsed()));
}

// The saved document.
QString g_document;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double msSince(const QElapsedTimer &clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// Each iteration reads the document alone (the floor), then opens it.
void BM_OpenOneMinuteDocument(benchmark::State &state)
{
    const QString path = g_document;
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    // Messages the open may give (a part left out) are answered.
    DialogDriver answers;
    answers.press(QStringLiteral("MyMessageBox"), QStringLiteral("确定"));
    dataBrowseWidget browser;
    browser.resize(1280, 800);
    browser.show();
    // The viewer takes page 1 of the browser's stack: open once its first
    // frame is painted and its plots are drawn with the curves (those below
    // the view's fold are drawn too, and shown by a scroll).
    bool framed = false;
    bool drawn = false;
    QObject::connect(browser.stack(), &QStackedWidget::currentChanged, &browser, [&](int index) {
        sOrvView *viewer = browser.viewer();
        if (index != 1 || !viewer)
            return;
        new FirstPaintWatch(viewer, [&] { framed = true; });
        for (CustomPlotEx *plot : viewer->pages().plots())
            QObject::connect(plot, &QCustomPlot::afterReplot, viewer,
                             [&, viewer] { drawn = drawn || !viewer->pages().curvesPending(); });
    });
    const auto painted = [&] { return framed && drawn; };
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

        framed = drawn = false;
        clock.start();
        emit browser.fileBrowser()->openFile(path);
        stall = std::max(stall, waitAnswering(painted));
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
BENCHMARK(BM_OpenOneMinuteDocument)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    IsolatedFolders folders;
    KitEnvironment kit;
    g_document = savedOneMinuteDocument();
    if (g_document.isEmpty()) {
        std::fprintf(stderr, "the document was not saved\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
