// The play-back page with a one-hour recording of two curves at 1 ms (3.6 M
// samples each) on one 1920 × 1080 plot: taking the recording, one tick (the
// replots it asks for left queued) near the first and near the last sample,
// a replot with every point shown, and the memory the page holds per point.
#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/view/linechartsettings.h"

#include "charts/customplotex.h"
#include "shell/base/delaycall.h"
#include "testing/allocatedbytes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSplitter>

#include <cmath>

namespace {

// The tick chain without Qt's timers: the one pending tick is kept here and
// run by hand, so a benchmark loop is the chain itself (no timer objects
// pile up, no events are delivered, the replots stay queued).
struct PendingTick : DelayScheduler
{
    void schedule(QObject *, int, std::function<void()> call) override { next = std::move(call); }
    // Runs the pending tick; false when the chain has ended.
    bool run()
    {
        if (!next)
            return false;
        std::function<void()> call = std::move(next);
        next = nullptr;
        call();
        return true;
    }
    std::function<void()> next;
};

PendingTick &ticks()
{
    static PendingTick *t = [] {
        auto *scheduler = new PendingTick;
        setDelayScheduler(scheduler);
        return scheduler;
    }();
    return *t;
}

constexpr qint64 samples = 3'600'000;
constexpr double step = 0.001;

lT_curveProerty curveOn(const QString &key, const QString &y, const QColor &colour)
{
    lT_curveProerty r;
    r.curveKey = key;
    r.curveName = y;
    r.xVarColumn = QStringLiteral("time");
    r.yVarColumn = y;
    r.lineProerty = {true, 2, 0, colour, lT_curveStyle(1)};
    r.pointProerty = {false, 3, 0, colour, lT_curveStyle(0)};
    return r;
}

QMap<QString, QList<CriteriaData>> recording()
{
    QMap<QString, QList<CriteriaData>> curves;
    for (const char *name : {"U", "I"}) {
        QList<CriteriaData> list;
        list.reserve(samples);
        for (qint64 i = 0; i < samples; ++i) {
            CriteriaData d;
            d.vName = name;
            d.index = i;
            d.time = double(i);
            d.value = 50 + 30 * std::sin(double(i) * step * (name[0] == 'U' ? 0.05 : 0.07));
            list.push_back(d);
        }
        curves.insert(QString::fromLatin1(name), list);
    }
    return curves;
}

// The heap in use, in bytes.
qint64 heapInUse()
{
    return qint64(allocatedBytes());
}

void openLayout()
{
    playBackLayout.chartCount = 1;
    playBackLayout.orientation = Qt::Horizontal;
    playBackLayout.curvesByChart = {
        {0, {curveOn("U_chart0", "U", QColor(200, 40, 40)), curveOn("I_chart0", "I", QColor(40, 40, 200))}}};
}

void UpDateConfig(benchmark::State &state)
{
    ticks();
    openLayout();
    playbackWidget page;
    const QMap<QString, QList<CriteriaData>> curves = recording();
    const QDateTime start = QDateTime::currentDateTime();
    for (auto _ : state)
        page.upDateConfig(curves, step, samples, start, start.addSecs(3600));
}
BENCHMARK(UpDateConfig)->Unit(benchmark::kMillisecond)->Iterations(3);

struct Played
{
    Played()
    {
        ticks();
        openLayout();
        page.resize(1920, 1080);
        page.show();
        QApplication::processEvents();
        const QDateTime start = QDateTime::currentDateTime();
        page.upDateConfig(recording(), step, samples, start, start.addSecs(3600));
        page.startButtonClicked();
        chart = qobject_cast<playBackChartWidget *>(page.unitPage()->splitter()->widget(0));
    }
    // Plays on to `position` with the replots left queued.
    void playTo(qint64 position)
    {
        while (page.nextSample() < position && ticks().run()) {
        }
    }
    playbackWidget page;
    playBackChartWidget *chart = nullptr;
};

// Made once and left to the end of the process (it outlives the benchmarks).
Played &played()
{
    static Played *p = new Played;
    return *p;
}

// One tick near the first sample, then near the last.
void Tick(benchmark::State &state)
{
    Played &p = played();
    p.playTo(state.range(0));
    for (auto _ : state) {
        if (!p.page.isPlaying())
            state.SkipWithError("the recording ended");
        ticks().run();
    }
}
BENCHMARK(Tick)->Arg(1)->Arg(samples - 200'000)->Unit(benchmark::kMicrosecond)->Iterations(100'000);

// A replot with all points of both curves in view.
void ReplotAll(benchmark::State &state)
{
    Played &p = played();
    p.playTo(samples);
    CustomPlotEx *plot = p.chart->plotWidget();
    plot->xAxis->setRange(0, samples * step);
    plot->yAxis->setRange(0, 100);
    for (auto _ : state)
        plot->replot();
}
BENCHMARK(ReplotAll)->Unit(benchmark::kMillisecond)->Iterations(20);

// What a played recording holds once the recording handed over is gone: the
// page's copy, the unit page's series and the curves' points, per point.
void MemoryPerPoint(benchmark::State &state)
{
    ticks().next = nullptr;
    const qint64 before = heapInUse();
    {
        openLayout();
        playbackWidget page;
        {
            const QDateTime start = QDateTime::currentDateTime();
            QMap<QString, QList<CriteriaData>> curves = recording();
            page.upDateConfig(std::move(curves), step, samples, start, start.addSecs(3600));
        }
        const qint64 copied = heapInUse();
        page.startButtonClicked();
        while (ticks().run()) {
        }
        const qint64 after = heapInUse();
        for (auto _ : state)
            benchmark::DoNotOptimize(after);
        state.counters["bytesPerPoint"] = double(after - before) / double(2 * samples);
        state.counters["copyBytesPerPoint"] = double(copied - before) / double(2 * samples);
    }
}
BENCHMARK(MemoryPerPoint)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
