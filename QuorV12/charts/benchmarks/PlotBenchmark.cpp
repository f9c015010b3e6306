// Replot of a 3 M-point line graph at 1920 × 1080 (adaptive sampling, the
// whole curve in view), plain and smooth, and appending 1 M points onto it.
#include "charts/customplotex.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int points = 3'000'000;
constexpr double step = 0.001; // 1 kHz

// A shown plot holding one graph of a noisy sine over 3000 s.
struct Scene
{
    Scene()
    {
        plot.resize(1920, 1080);
        plot.show();
        QApplication::processEvents();
        graph = plot.addGraph();
        graph->setPen(QPen(QColor(200, 40, 40), 2));
        QVector<double> keys(points), values(points);
        std::mt19937 random(3);
        std::normal_distribution<double> noise(0, 0.5);
        for (int i = 0; i < points; ++i) {
            keys[i] = i * step;
            values[i] = 50 + 30 * std::sin(keys[i] * 0.05) + noise(random);
        }
        graph->setData(keys, values, true);
        plot.xAxis->setRange(0, points * step);
        plot.yAxis->setRange(0, 100);
        plot.replot();
    }
    CustomPlotEx plot{nullptr};
    SmoothGraph *graph = nullptr;
};

// Made on first use; destroyed at the end of main, while the application
// still runs (a static in scene() would go after it and crash the exit).
std::unique_ptr<Scene> g_scene;

Scene &scene()
{
    if (!g_scene)
        g_scene = std::make_unique<Scene>();
    return *g_scene;
}

void Replot(benchmark::State &state)
{
    Scene &s = scene();
    s.graph->setSmooth(state.range(0) != 0);
    for (auto _ : state)
        s.plot.replot(QCustomPlot::rpImmediateRefresh);
    s.graph->setSmooth(false);
    state.SetLabel(state.range(0) ? "smooth" : "polyline");
}
BENCHMARK(Replot)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2);

void AddDataMillion(benchmark::State &state)
{
    Scene &s = scene();
    const double first = points * step;
    for (auto _ : state) {
        for (int i = 0; i < 1'000'000; ++i)
            s.plot.addData(0, first + i * step, 50);
        state.PauseTiming();
        s.graph->data()->removeAfter(first - step / 2);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(AddDataMillion)->Unit(benchmark::kMillisecond)->MinTime(2);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    g_scene.reset();
    return 0;
}
