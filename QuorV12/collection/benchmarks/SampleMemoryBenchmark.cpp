// The memory the collection page's views keep per sample, offscreen: 1 M
// samples (8 variables x 125 000 steps at 10 ms, in batches of 10 steps as
// the link delivers them at 100 Hz) collected by
// - the graph view: its data table, then one curve per variable against time
//   drawn in its chart;
// - the line-chart view: one page with a curve per variable against time.
// The counters are the bytes the allocator holds for the program after the
// run less those before it (the view built and started), per sample.
// Under MALLOC_CONF=prof:true each view's heap profile is written after its
// run (graph_view, line_chart_view) and the graph view's again once its curves
// are drawn (graph_view_drawn); jeprof --base gives what a step added.
#include "collection/plotwidget.h"
#include "collection/widgets/drawstruct.h"
#include "collection/widgets/plottablewidget.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "linechart/graphview/chartwidget.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"

#include "testing/allocatedbytes.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStandardItemModel>

#include <cmath>
#include <cstdint>
#include <string>
#include <map>
#include <vector>

namespace {

constexpr int variables = 8;
constexpr int steps = 125'000;
constexpr int batchSteps = 10;
constexpr double samples = double(variables) * steps;

QString variableName(int v)
{
    return QStringLiteral("V%1").arg(v);
}

QMap<int, QMap<int, sensorView>> sensors()
{
    QMap<int, QMap<int, sensorView>> map;
    for (int v = 0; v < variables; ++v) {
        sensorView entry;
        entry.variableInfo.varName = variableName(v).toStdString();
        entry.variableInfo.name = entry.variableInfo.varName;
        entry.variableInfo.decimalNum = 2;
        entry.sensorInfo.sensorID = 30;
        entry.sensorInfo.varName = entry.variableInfo.varName;
        map[0][v] = entry;
    }
    return map;
}

// No limit, 10 ms between samples ("不限" offers minutes only).
void chooseTenMilliseconds(toolBarWidget *bar)
{
    auto *limits = bar->findChildren<QComboBox *>().at(1);
    limits->setCurrentIndex(limits->count() - 1); // "不限"
    DialogDriver::deliverPosted();
    auto *intervals = bar->findChildren<QComboBox *>().at(0);
    intervals->addItem(QStringLiteral("10ms"), QVariant::fromValue(frequenceStrcut{3, 10.0, QStringLiteral("10ms")}));
    intervals->setCurrentIndex(intervals->count() - 1);
    if (bar->collectLimit() < steps)
        qFatal("the limit %lld is below the steps", bar->collectLimit());
}

// Feeds the run batch by batch to `deliver`, as the link's signal does.
template<typename Deliver>
void feedRun(Deliver deliver)
{
    std::map<int32, std::vector<dataLoggerDataInfo>> batch;
    for (int v = 0; v < variables; ++v) {
        std::vector<dataLoggerDataInfo> &channel = batch[v];
        channel.resize(batchSteps);
        for (dataLoggerDataInfo &d : channel) {
            d.vName = variableName(v).toStdString();
            d.sensorID = 30;
        }
    }
    for (int64_t step = 0; step < steps; step += batchSteps) {
        for (auto &[channel, list] : batch)
            for (int i = 0; i < batchSteps; ++i) {
                list[size_t(i)].pointIndex = step + i;
                list[size_t(i)].value = 20 + 5 * std::sin(double(step + i) * 1e-3 + channel);
            }
        deliver(batch);
        if (step % 1000 == 0)
            QApplication::processEvents();
    }
    QApplication::processEvents();
}

void GraphView(benchmark::State &state)
{
    for (auto _ : state) {
        KitEnvironment kit;
        ManualClock clock;
        plotWidget view;
        plotTableWidget *table = view.tableView();
        table->sensorSortMap(sensors());
        for (int row = 0; row < variables; ++row) {
            const QModelIndex index = table->variables()->index(row, 0);
            table->variables()->setData(index, true, Qt::UserRole + 11);
            table->listChecked(index, true);
        }
        chooseTenMilliseconds(table->collectionBar());
        table->startButtonClicked();
        clock.advance(1000);
        const double before = allocatedBytes();
        feedRun([table](const auto &batch) { table->updateDataLoggerData(batch); });
        const double collected = allocatedBytes();
        dumpHeapProfile("graph_view");
        double drawnPoints = 0;
        for (int v = 0; v < variables; ++v) {
            drawInfo choice;
            choice.xVName = QStringLiteral("time");
            choice.yVName = variableName(v);
            choice.isLine = true;
            const drawStruct curve = table->drawRequest(choice);
            drawnPoints += double(curve.points.size());
            emit table->drawPlot(curve); // to the chart, which the view brings up
        }
        QApplication::processEvents();
        const double drawn = allocatedBytes();
        dumpHeapProfile("graph_view_drawn");
        state.counters["table_bytes_per_sample"] = (collected - before) / samples;
        state.counters["with_curves_bytes_per_sample"] = (drawn - before) / samples;
        state.counters["rows"] = double(table->table()->tableData()->storedRows());
        state.counters["curve_points"] = drawnPoints;
        table->stopButtonClicked();
        clock.advance(3000);
    }
}
BENCHMARK(GraphView)->Unit(benchmark::kMillisecond)->Iterations(1);

void LineChartView(benchmark::State &state)
{
    for (auto _ : state) {
        KitEnvironment kit;
        ManualClock clock;
        lineTypeWidget view;
        view.resize(1400, 900);
        view.sensorSortMap(sensors());
        for (int v = 0; v < variables; ++v) {
            drawInfo info;
            info.xVName = QStringLiteral("time");
            info.yVName = variableName(v);
            info.isLine = true;
            view.page(0)->drawPlot(0, drawStructFromInfo(info, sensors()));
        }
        chooseTenMilliseconds(view.collectionBar());
        view.startButtonClicked();
        clock.advance(1000);
        if (!view.state().isCollecting)
            qFatal("the line-chart view did not start");
        const double before = allocatedBytes();
        feedRun([&view](const auto &batch) { view.updateDataLoggerData(batch); });
        state.counters["bytes_per_sample"] = (allocatedBytes() - before) / samples;
        dumpHeapProfile("line_chart_view");
        view.stopButtonClicked();
        clock.advance(3000);
    }
}
BENCHMARK(LineChartView)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
