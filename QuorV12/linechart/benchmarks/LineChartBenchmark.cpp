// A line chart at 1920 × 1080 holding one 3 M-point curve (the whole curve in
// view): its replot, and appending a point with the axes following it.
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"

#include "charts/customplotex.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <cmath>
#include <memory>
#include <random>

namespace {

constexpr int points = 3'000'000;
constexpr double step = 0.001; // 1 kHz

struct Scene
{
    Scene()
    {
        chart.resize(1920, 1080);
        chart.show();
        QApplication::processEvents();
        lT_curveProerty record;
        record.curveKey = QStringLiteral("time_U_chart0");
        record.curveName = QStringLiteral("U");
        record.lineProerty = {true, 2, 0, QColor(200, 40, 40), lT_curveStyle(1)};
        record.pointProerty = {false, 3, 0, QColor(200, 40, 40), lT_curveStyle(0)};
        chart.addCurve(record, 0, {});
        curve = chart.curve(record.curveKey);
        QVector<QCPCurveData> data(points);
        std::mt19937 random(3);
        std::normal_distribution<double> noise(0, 0.5);
        for (int i = 0; i < points; ++i) {
            const double key = i * step;
            data[i] = QCPCurveData(i, key, 50 + 30 * std::sin(key * 0.05) + noise(random));
        }
        curve->data()->set(data, true);
        curve->pointsChanged();
        chart.plotWidget()->xAxis->setRange(0, points * step);
        chart.plotWidget()->yAxis->setRange(0, 100);
        chart.plotWidget()->replot();
    }
    lineTypeChartWidget chart;
    SampledCurve *curve = nullptr;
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

// The chart redrawn as it stands (the points drawn are kept between replots).
void Replot(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state)
        s.chart.plotWidget()->replot(QCustomPlot::rpImmediateRefresh);
}
BENCHMARK(Replot)->Unit(benchmark::kMillisecond)->MinTime(2);

// The worst case: the key range moved before each replot, so every point is
// placed again.
void ReplotMovedRange(benchmark::State &state)
{
    Scene &s = scene();
    QCPAxis *x = s.chart.plotWidget()->xAxis;
    double shift = 0;
    for (auto _ : state) {
        shift = shift > 0 ? 0 : 0.5;
        x->setRange(shift, points * step + shift);
        s.chart.plotWidget()->replot(QCustomPlot::rpImmediateRefresh);
    }
    x->setRange(0, points * step);
}
BENCHMARK(ReplotMovedRange)->Unit(benchmark::kMillisecond)->MinTime(2);

// Collecting: a point appended, then the replot of the timer.
void AppendAndReplot(benchmark::State &state)
{
    Scene &s = scene();
    const QString key = QStringLiteral("time_U_chart0");
    double x = points * step;
    for (auto _ : state) {
        s.chart.appendPoint(key, x, 50 + std::sin(x));
        x += step;
        s.chart.plotWidget()->replot(QCustomPlot::rpImmediateRefresh);
    }
    s.curve->data()->removeAfter(points * step - step / 2);
    s.curve->pointsChanged();
}
BENCHMARK(AppendAndReplot)->Unit(benchmark::kMillisecond)->MinTime(2);

void AppendPoint(benchmark::State &state)
{
    Scene &s = scene();
    const QString key = QStringLiteral("time_U_chart0");
    double x = points * step;
    for (auto _ : state) {
        s.chart.appendPoint(key, x, 50 + std::sin(x));
        x += step;
    }
    s.curve->data()->removeAfter(points * step - step / 2);
    s.curve->pointsChanged();
}
BENCHMARK(AppendPoint)->Unit(benchmark::kNanosecond)->MinTime(1);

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
