// The floor of the collection-load benchmark (tools/collection_load/
// collection_load.sh), run beside the main window in the same run: the least
// a program does to show what the simulated loggers send, built as the
// program is (jemalloc, the plotting library, the logger library): a bare
// main window with one plot, shown maximised, fed by the same loggers
// through the same library. At rest it takes the loggers' 200 ms stream, as
// the program's start page does, and draws nothing; a run collects at
// --interval-ms and draws each variable against time on the plot in the look
// the program gives a new curve, a line with dots (the plot's own discs), or
// with --lines-only as a line alone, redrawn at the charts' rate (30 times a
// second at most) when points came. Takes the driver's options and prints its lines
// (collectionload.cpp), measured the same way (loadmeter.h).
#include "charts/displayrefresh.h"

#include "loadmeter.h"

#include "Telvane.h"

#include <qcustomplot.h>

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace {

int fail(const char *why)
{
    std::fprintf(stderr, "collection_floor: %s\n", why);
    return 1;
}

// Collects on every logger at `intervalMs` once the loggers have stopped.
void collectEvery(Telvane *facade, double intervalMs)
{
    facade->stopCollect(std::string());
    waitFor([] { return false; }, 500);
    facade->setFrequency(std::string(), intervalMs);
    waitFor([] { return false; }, 500);
    facade->startContinuouslyCollect({});
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    QApplication app(argc, argv);
    const LoadOptions options = parseLoadOptions(app);
    const double intervalMs = options.intervalMs.toDouble();

    QMainWindow window;
    auto *plot = new QCustomPlot;
    window.setCentralWidget(plot);
    window.showMaximized();

    // The library set up as the main window sets it up for the loggers.
    Telvane *facade = Telvane::getDataLoggerCommunication();
    const QDir folder = QDir::current();
    if (!facade->loadSensorDataBase(folder.filePath(QStringLiteral("sensors.db"))))
        return fail("no sensor table in the program folder");
    facade->loadDeviceNameInfo(folder.filePath(QStringLiteral("usbNameInfo.dat")),
                               folder.filePath(QStringLiteral("expNameInfo.dat")),
                               folder.filePath(QStringLiteral("bleNameInfo.dat")));
    facade->setSystemLanguage(QStringLiteral("zh"));
    facade->setSensorDefaultDataSmooth(true);
    // A logger that comes is asked for its sensors, as the device list asks.
    std::set<std::string> loggers;
    QObject::connect(facade, &Telvane::updateDataLoggerStatus_SIGNAL, &window, [&](const dInfo &logger) {
        if (logger.connectState != 2 || !loggers.insert(logger.deviceMac).second)
            return;
        const std::string mac = logger.deviceMac;
        facade->stopCollect(mac);
        QTimer::singleShot(500, facade, [facade, mac] { facade->setFrequency(mac, 200.0); });
        QTimer::singleShot(1000, facade, [facade, mac] { facade->getSensorInfo(mac); });
        QTimer::singleShot(1300, facade, [facade, mac] { facade->getDeviceInfo(mac); });
    });
    facade->setCommType(CONNECTTYPE_SERIAL);
    if (!waitFor([&] { return facade->getCurrentAllvarNameInfo().size() >= options.variables; }, 30000))
        return fail("the loggers' variables did not come");
    collectEvery(facade, 200);
    waitFor([] { return false; }, 1000);
    if (options.restSeconds > 0)
        std::printf("phase=rest %s\n", qPrintable(measureLoad(options.restSeconds, &window, options.pinger).fields()));

    std::map<std::string, QCPGraph *> graphs;
    for (const auto &[name, info] : facade->getCurrentAllvarNameInfo()) {
        QCPGraph *graph = plot->addGraph();
        graph->setPen(QPen(QColor::fromHsv(int(graphs.size() * 360 / options.variables) % 360, 255, 200)));
        if (!options.linesOnly)
            graph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 5));
        graphs[name] = graph;
    }
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    double last = 0;
    qsizetype points = 0;
    bool dirty = false;
    QObject::connect(facade, &Telvane::updateDataLoggerData_SIGNAL, &window,
                     [&](const std::map<int32, std::vector<dataLoggerDataInfo>> &readings) {
                         for (const auto &[channel, list] : readings)
                             for (const dataLoggerDataInfo &reading : list) {
                                 const auto graph = graphs.find(reading.vName);
                                 if (graph == graphs.end())
                                     continue;
                                 const double time = double(reading.pointIndex) * intervalMs / 1000.0;
                                 graph->second->addData(time, reading.value);
                                 last = std::max(last, time);
                                 low = std::min(low, reading.value);
                                 high = std::max(high, reading.value);
                                 ++points;
                                 dirty = true;
                             }
                     });
    QTimer redraw;
    QObject::connect(&redraw, &QTimer::timeout, [&] {
        if (!dirty)
            return;
        dirty = false;
        plot->xAxis->setRange(0, std::max(last, 1.0));
        plot->yAxis->setRange(low, std::max(high, low + 1));
        plot->replot(QCustomPlot::rpQueuedReplot);
    });
    redraw.start(DisplayRefresh::kIntervalMs);
    collectEvery(facade, intervalMs);
    if (!waitFor([&] { return points > 0; }, 15000))
        return fail("no points came");
    const qsizetype pointsBefore = points;
    const LoadFigures run = measureLoad(options.seconds, &window, options.pinger, [&](int second, int lateMsMax) {
        std::printf("second=%d late_ms_max=%d points=%lld\n", second, lateMsMax, (long long)points);
    });
    // The library ends before the application it lives in.
    QObject::disconnect(facade, nullptr, &window, nullptr);
    facade->stopCollect(std::string());
    Telvane::releaseDataLoggerCommunication();
    std::printf("phase=run interval_ms=%s points=%lld %s\n", qPrintable(options.intervalMs),
                (long long)(points - pointsBefore), qPrintable(run.fields()));
    return points > pointsBefore ? 0 : fail("no points came while measured");
}
