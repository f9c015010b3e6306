// The data table with a long recording and the device tree with live
// values, offscreen: 1 M rows of 8 variables appended through the table's
// operations (time and the memory they take), one page down and a jump to
// the last row of that table, each with its repaint, and 64 live values
// written into a tree of 8 loggers with 8 sensors each and repainted.
#include "dialogs/tablewidgetex/qtablewidgetex.h"
#include "dialogs/tablewidgetex/tablemodel.h"
#include "dialogs/treewidgetex/qtreewidgetex.h"
#include "dialogs/treewidgetex/treeroles.h"

#include "testing/kitenvironment.h"

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {

constexpr int rows = 1'000'000;
constexpr int variables = 8;

// Resident memory of the process in bytes.
double residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 : 0;
}

QString variableKey(int variable) { return QStringLiteral("V%1").arg(variable); }

// A data table as the collection page builds it: row numbers, times and 8
// shown variable columns with 2 decimals each.
std::unique_ptr<TableWidgetEx::QTableWidgetEx> emptyTable()
{
    auto table = std::make_unique<TableWidgetEx::QTableWidgetEx>();
    table->addColumn(QStringLiteral("序号"), QStringLiteral("index"), true);
    table->addColumn(QStringLiteral("时间 [s]"), QStringLiteral("time"), true);
    for (int variable = 0; variable < variables; ++variable) {
        varNameInfo info;
        info.varName = variableKey(variable).toStdString();
        info.name = info.varName;
        info.decimalNum = 2;
        table->addColumn(variableKey(variable) + QStringLiteral(" [V]"), variableKey(variable), true,
                         QVariant::fromValue(info));
    }
    return table;
}

// One sample of every variable per row, 1 ms apart.
void appendRecording(TableWidgetEx::QTableWidgetEx &table)
{
    for (int row = 0; row < rows; ++row) {
        for (int variable = 0; variable < variables; ++variable)
            table.appendRowValues(row * 0.001, 3, variableKey(variable), row * 0.01 + variable);
    }
}

void AppendMillionRows(benchmark::State &state)
{
    KitEnvironment environment;
    double bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto table = emptyTable();
        const double before = residentBytes();
        state.ResumeTiming();
        appendRecording(*table);
        table->tableData()->publish();
        state.PauseTiming();
        bytes = residentBytes() - before;
        benchmark::DoNotOptimize(table->rowCount());
        table.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    state.counters["MB"] = bytes / (1024 * 1024);
    state.counters["bytes_per_cell"] = bytes / (double(rows) * (variables + 2));
    state.SetItemsProcessed(state.iterations() * rows * variables);
}
BENCHMARK(AppendMillionRows)->Unit(benchmark::kMillisecond)->Iterations(3);

// A shown 1920 x 1080 table holding the whole recording.
struct Recording
{
    Recording()
    {
        table = emptyTable();
        appendRecording(*table);
        table->resize(1920, 1080);
        table->show();
        if (!QTest::qWaitForWindowExposed(table.get()))
            qFatal("the table was not shown");
        QApplication::processEvents();
        table->setCurrentIndex(table->model()->index(0, 2));
        table->setFocus();
        table->repaint();
    }
    KitEnvironment environment;
    std::unique_ptr<TableWidgetEx::QTableWidgetEx> table;
};

// Made by the first benchmark that needs it; gone before the application.
std::unique_ptr<Recording> g_recording;

Recording &recording()
{
    if (!g_recording)
        g_recording = std::make_unique<Recording>();
    return *g_recording;
}

void PageDownAndRepaint(benchmark::State &state)
{
    Recording &r = recording();
    for (auto _ : state) {
        QTest::keyClick(r.table.get(), Qt::Key_PageDown);
        r.table->repaint();
    }
    state.counters["row"] = r.table->currentIndex().row();
}
BENCHMARK(PageDownAndRepaint)->Unit(benchmark::kMillisecond)->MinTime(1);

void JumpToLastRowAndRepaint(benchmark::State &state)
{
    Recording &r = recording();
    for (auto _ : state) {
        state.PauseTiming();
        QTest::keyClick(r.table.get(), Qt::Key_Home, Qt::ControlModifier);
        r.table->repaint();
        state.ResumeTiming();
        QTest::keyClick(r.table.get(), Qt::Key_End, Qt::ControlModifier);
        r.table->repaint();
    }
    state.counters["row"] = r.table->currentIndex().row();
}
BENCHMARK(JumpToLastRowAndRepaint)->Unit(benchmark::kMillisecond)->MinTime(1);

void TreeOfLiveValues(benchmark::State &state)
{
    KitEnvironment environment;
    constexpr int loggers = 8;
    constexpr int sensors = 8;
    TreeWidgetEx::QTreeWidgetEx tree;
    tree.setRowHeight(60);
    tree.setHeaderText(QStringLiteral("已连接设备"));
    QList<QStandardItem *> sensorRows;
    for (int logger = 0; logger < loggers; ++logger) {
        QStandardItem *device = tree.addDeviceItem(QStringLiteral("Logger %1").arg(logger), QStringLiteral("L%1").arg(logger));
        device->setData(true, TreeWidgetEx::ConnectedRole);
        device->setData(QColor(Qt::green), TreeWidgetEx::AccentColorRole);
        for (int channel = 0; channel < sensors; ++channel) {
            RealSensorInfo info;
            const QString key = QStringLiteral("L%1.S%2").arg(logger).arg(channel);
            sensorRows << tree.addSensorItem(device, channel, QStringLiteral("Sensor %1").arg(channel), 2,
                                             QStringLiteral("°C"), key, QVariant::fromValue(info));
        }
    }
    tree.expandAll();
    tree.resize(500, loggers * (sensors + 1) * 60 + 80); // every row in view
    tree.show();
    if (!QTest::qWaitForWindowExposed(&tree))
        qFatal("the tree was not shown");
    tree.repaint();
    double value = 0;
    for (auto _ : state) {
        value += 0.37;
        for (QStandardItem *row : sensorRows)
            row->setData(value, TreeWidgetEx::ValueRole);
        tree.viewport()->repaint();
    }
    state.counters["rows"] = tree.itemModel()->rowCount() + sensorRows.size();
}
BENCHMARK(TreeOfLiveValues)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    g_recording.reset();
    benchmark::Shutdown();
    return 0;
}
