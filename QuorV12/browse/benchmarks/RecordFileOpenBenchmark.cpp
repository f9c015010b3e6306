// Opening a long offline record file as a pupil does, offscreen: the data
// browser's file list opens the file, the real logger link and
// data-processing library replay it, and the experiment's viewer is shown
// and painted (the device pages' offline list hears the experiment too, as
// in the program); then the viewer's back button closes it, three times in
// one run. The file is a read-out of the simulated logger's three channels
// with 427 000 records: 50 MB of lines, 1.28 M samples, near the most records
// the program takes from one file. Then a long run's document (".sorv",
// BM_OpenLongDocument), opened and closed the same way, shows how the window's
// longest wait grows with a document: 700 000 rows of three sensors, 837 MB,
// 2.1 M samples, as large as a long run at a low rate makes it (the program
// takes some 1.7 GB while it is open; run one case alone with
// --benchmark_filter).
// Counters, beside the file's size (MB): the median of the opens, from the
// file list's open to the viewer's first frame painted with its plots drawn,
// and the longest the browser's event loop went without answering during an
// open (a timer of 1 ms on it, as bench_DocumentOpen measures it), and the
// most processor time the window's thread took between two of its turns
// (busy_turn_max_ms: what the longest turn costs whatever else the machine
// runs, which stretches the stall); the peak of an open
// above what the program held before the first one, resident
// (peak_over_before_MB, and over the file's size) and held from the
// allocator, read every millisecond (allocated_peak_MB, and over the file's
// size); what the allocator holds while the first viewer is shown
// (shown_MB, and per sample: bytes_per_sample, beside the collection page's
// figures of bench_CollectionMemory) and once it is closed
// (kept_after_close_MB), and what each later open keeps on top of that
// (kept_by_each_further_open_MB); the most resident memory above what it was
// before that stays once a viewer is closed and the program has given back
// what it freed (resident_kept_after_close_MB: what the system sees). Under MALLOC_CONF=prof:true the
// allocator's heap profiles go to the working folder before the first open
// (record_before, document_before) and at each viewer shown and closed
// (record_shown_N, record_closed_N, and so for the document); jeprof --base
// gives what a step added.
#include "browse/tests/support/benchbrowser.h"
#include "browse/databrowsewidget.h"
#include "browse/sorvview.h"
#include "browse/tests/support/documentfixtures.h"
#include "browse/tests/support/longrecordfile.h"
#include "collection/document/experimentdocumentfile.h"
#include "devices/outlinewidget.h"
#include "settings/filebroswerwidget.h"

#include "Telvane.h"
#include "testing/allocatedbytes.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/processmemory.h"
#include "testing/sampledpeak.h"

#include <benchmark/benchmark.h>
#include <jemalloc/jemalloc.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRecords = 427'000;
constexpr int kDocumentRows = 700'000;
constexpr int kOpens = 3;

// The allocator gives its unused pages back, so the resident memory shows
// what the program holds.
void purgeAllocator()
{
    const std::string all = "arena." + std::to_string(MALLCTL_ARENAS_ALL) + ".purge";
    mallctl(all.c_str(), nullptr, nullptr, nullptr, 0);
}

QString g_folder; // where the files opened are written
QString g_file;   // the record file
// The folder the benchmark was started in, where its heap profiles go.
std::string g_startFolder;

std::string g_case; // the case measured: "record" or "document"

std::string heapProfileName(const char *stage, size_t open)
{
    return g_startFolder + "/" + g_case + "_" + stage + (open > 0 ? "_" + std::to_string(open) : std::string());
}

constexpr double MB = 1e6;

// Opens `file` through the file list as often as the state runs, with the
// counters above; `samples` the file's samples.
void measureOpens(benchmark::State &state, const QString &file, double samples)
{
    const double fileBytes = double(QFileInfo(file).size());
    // The device pages' list of offline experiments hears every experiment
    // the facade brings, as in the program.
    outLineWidget devicePage;
    BenchBrowser bench;
    dataBrowseWidget &browser = bench.browser;
    QCoreApplication::processEvents();
    purgeAllocator();
    const double allocatedBefore = allocatedBytes();
    const double residentBefore = processStatusBytes("VmRSS");
    dumpHeapProfile(heapProfileName("before", 0).c_str());
    std::vector<double> opens, peaks, allocatedPeaks, shown, kept, residentKept;
    double stall = 0;
    double busiest = 0;
    for (auto _ : state) {
        resetResidentPeak();
        SampledPeak allocatedPeak(allocatedBytes);
        bench.clear();
        QElapsedTimer clock;
        clock.start();
        emit browser.fileBrowser()->openFile(file);
        double busy = 0;
        stall = std::max(stall, waitAnswering([&] { return bench.painted(); }, &busy));
        busiest = std::max(busiest, busy);
        opens.push_back(double(clock.nsecsElapsed()) / 1e6);
        state.SetIterationTime(opens.back() / 1e3);
        shown.push_back(allocatedBytes() - allocatedBefore);
        dumpHeapProfile(heapProfileName("shown", opens.size()).c_str());

        state.PauseTiming();
        // Deleted later, as the program's event loop deletes it once the
        // back button's click is handled.
        const QPointer<sOrvView> viewer = browser.viewer();
        emit viewer->closeFile();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (viewer)
            qFatal("the viewer was not closed");
        DialogDriver::deliverPosted();
        // What the program gives back once the viewer is gone (off the
        // window's thread), as the system counts it.
        QThreadPool::globalInstance()->waitForDone();
        residentKept.push_back(processStatusBytes("VmRSS") - residentBefore);
        peaks.push_back(processStatusBytes("VmHWM") - residentBefore);
        allocatedPeaks.push_back(allocatedPeak.stop() - allocatedBefore);
        kept.push_back(allocatedBytes() - allocatedBefore);
        dumpHeapProfile(heapProfileName("closed", kept.size()).c_str());
        state.ResumeTiming();
    }
    state.counters["MB"] = fileBytes / MB;
    state.counters["open_median_ms"] = median(opens);
    state.counters["stall_max_ms"] = stall;
    state.counters["busy_turn_max_ms"] = busiest;
    const double peak = *std::max_element(peaks.begin(), peaks.end());
    const double allocated = *std::max_element(allocatedPeaks.begin(), allocatedPeaks.end());
    state.counters["peak_over_before_MB"] = peak / MB;
    state.counters["peak_over_file_size"] = peak / fileBytes;
    state.counters["allocated_peak_MB"] = allocated / MB;
    state.counters["allocated_peak_over_file_size"] = allocated / fileBytes;
    state.counters["resident_before_MB"] = residentBefore / MB;
    state.counters["shown_MB"] = shown.front() / MB;
    state.counters["bytes_per_sample"] = shown.front() / samples;
    state.counters["kept_after_close_MB"] = kept.front() / MB;
    state.counters["kept_by_each_further_open_MB"] = (kept.back() - kept.front()) / (double(kept.size()) - 1) / MB;
    state.counters["resident_kept_after_close_MB"] = *std::max_element(residentKept.begin(), residentKept.end()) / MB;
}

void BM_OpenLongRecordFile(benchmark::State &state)
{
    g_case = "record";
    measureOpens(state, g_file, 3.0 * kRecords);
}
BENCHMARK(BM_OpenLongRecordFile)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kOpens);

// A long run's document as the collection page saves it: a table of time
// and three sensors, its chart and one chart page of the three curves.
ExperimentDocument longRunDocument(int rows)
{
    DocumentTable table;
    table.columns.append(DocumentColumn(QStringLiteral("time"), QStringLiteral("时间(s)")));
    QList<DocumentLine> lines;
    for (int channel = 0; channel < 3; ++channel) {
        DocumentLine line = fixtures::line(QStringLiteral("0"), QStringLiteral("时间-电压%1").arg(channel + 1), 0);
        DocumentColumn column(QStringLiteral("V%1").arg(channel + 1), QStringLiteral("电压%1(V)").arg(channel + 1));
        column.numbers.reserve(rows);
        line.data.reserve(rows);
        for (int i = 0; i < rows; ++i) {
            const double y = std::sin(i / (500.0 + 100 * channel)) + 0.01 * (i % 7);
            column.numbers.append(y);
            line.data.append({i * 0.1, y});
        }
        table.columns.append(column);
        lines.append(line);
    }
    table.columns.first().numbers.reserve(rows);
    for (int i = 0; i < rows; ++i)
        table.columns.first().numbers.append(i * 0.1);
    table.plot = fixtures::plot(QStringLiteral("0"), QStringLiteral("时间(s)"), QStringLiteral("电压(V)"));
    table.plot.xAxisRangeMax = rows * 0.1;
    table.lines = lines;
    DocumentPage page = fixtures::page(QStringLiteral("1"), QStringLiteral("活页夹1"), {table.plot}, lines);
    ExperimentDocument document = fixtures::document({page});
    document.table = table;
    return document;
}

void BM_OpenLongDocument(benchmark::State &state)
{
    g_case = "document";
    const QString path = writeExperimentDocument(g_folder, QStringLiteral("long"), longRunDocument(kDocumentRows));
    if (path.isEmpty()) {
        state.SkipWithError("the document was not written");
        return;
    }
    measureOpens(state, path, 3.0 * kDocumentRows);
    QFile::remove(path);
}
BENCHMARK(BM_OpenLongDocument)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(kOpens);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_startFolder = QDir::currentPath().toStdString();
    IsolatedFolders folders;
    KitEnvironment kit;
    Telvane::getDataLoggerCommunication()->loadSensorDataBase(QCoreApplication::applicationDirPath() +
                                                              QStringLiteral("/sensors.db"));
    g_folder = folders.root();
    g_file = g_folder + QStringLiteral("/long.orv");
    if (!writeLongRecordFile(g_file, kRecords)) {
        std::fprintf(stderr, "the record file was not written\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
