// A chart page with four curves (two charts of two curves against time) fed
// as the view feeds it: batches of 10 samples for each of four channels. The
// cost of one batch with the curves empty and holding 3.6 M points each, and
// the replot of the full page.
#include "linechart/linetypechartwidget.h"
#include "linechart/view/linetypeunitwidget.h"

#include "charts/customplotex.h"
#include "collection/widgets/drawstruct.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>

namespace {

constexpr int perBatch = 10;

// A slow swing with a little ripple, as an hour of a sensor at 1 kHz. (A
// signal that swings through the whole value range within every pixel column
// draws a full-height stroke per column: its replot takes several times
// longer.)
double reading(qint64 index, int channel)
{
    return 50 + 30 * std::sin(double(index) * 2e-6 + channel) + 0.3 * std::sin(double(index) * 0.37);
}
const char *const names[] = {"A", "B", "C", "D"};

class FedPage : public lineTypeUnitWidget
{
public:
    FedPage()
    {
        resize(1920, 1080);
        collectMode = 0;
        isCollecting = true;
        sampleInterval = 0.001;
        replotEvery = 1 << 30; // the benchmark replots by itself
        QMap<int, QMap<int, sensorView>> sensors;
        for (int i = 0; i < 4; ++i) {
            sensorView view;
            view.variableInfo.varName = names[i];
            view.variableInfo.name = names[i];
            view.sensorInfo.sensorID = 30;
            sensors[0][i] = view;
        }
        sensorSortMap(sensors);
        chartSubfield();
        for (int i = 0; i < 4; ++i) {
            drawInfo info;
            info.xVName = QStringLiteral("time");
            info.yVName = QString::fromLatin1(names[i]);
            info.isLine = true;
            drawStruct plot = drawStructFromInfo(info, sensors);
            plot.color = QColor(40 * i, 100, 200);
            drawPlot(i / 2, plot);
        }
        show();
        QApplication::processEvents();
    }
    // One batch of the view: 10 samples for each channel, from `index` on.
    void feedBatch(qint64 index)
    {
        std::list<CriteriaData> batch;
        for (int s = 0; s < perBatch; ++s)
            for (int c = 0; c < 4; ++c)
                batch.push_back({names[c], reading(index + s, c), 30, false, index + s, 0});
        upDateData(batch);
    }
    qint64 next = 0;
};

// Made on first use; destroyed at the end of main, while the application
// still runs (a static in page() would go after it and crash the exit).
std::unique_ptr<FedPage> g_page;

FedPage &page()
{
    if (!g_page)
        g_page = std::make_unique<FedPage>();
    return *g_page;
}

void fillTo(qint64 points)
{
    FedPage &p = page();
    while (p.next < points) {
        p.feedBatch(p.next);
        p.next += perBatch;
    }
}

// One batch; the argument is the number of points each curve holds already.
void FeedBatch(benchmark::State &state)
{
    fillTo(state.range(0));
    FedPage &p = page();
    for (auto _ : state) {
        p.feedBatch(p.next);
        p.next += perBatch;
    }
}
BENCHMARK(FeedBatch)->Arg(0)->Arg(3'600'000)->Unit(benchmark::kMicrosecond)->MinTime(0.5);

// The page redrawn with 3.6 M points on each of its four curves.
void ReplotPage(benchmark::State &state)
{
    fillTo(3'600'000);
    FedPage &p = page();
    for (lineTypeChartWidget *chart : p.charts())
        chart->rescaleToData();
    for (auto _ : state)
        for (lineTypeChartWidget *chart : p.charts())
            chart->plotWidget()->replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(ReplotPage)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_page.reset();
    return 0;
}
