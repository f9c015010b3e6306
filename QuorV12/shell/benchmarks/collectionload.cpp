// The main window collecting on its line-chart page, for
// tools/collection_load/collection_load.sh: started in a program folder whose
// SerialPort.ini names the simulated loggers' terminals, it waits for their
// variables, draws every variable against time on the page's first chart,
// shows the page, chooses the interval (--interval-ms, 10 or 1) with the
// one-minute limit (the longest that offers both), starts the run as the
// start button does, and measures for --seconds (55: within the minute)
// after the first points arrive: the process's CPU time (every thread) and the
// main thread's, and the lateness of a 50 ms timer on the window's event
// loop. It stops the run itself (no notice to answer), then prints one line:
//
//   interval_ms=10 seconds=55 points=44000 cpu_percent=21.4 main_percent=15.2 late_ms_p50=1 late_ms_p99=6 late_ms_max=18 rss_mb=180
//
// and every second a line "second=N late_ms_max=M points=P" before it. Ends
// with 1 when the loggers, their variables or the points do not come.
#include "collection/currencywidget.h"
#include "collection/widgets/drawstruct.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/animationbutton.h"
#include "dialogs/ptforpx.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linetypeunitwidget.h"
#include "linechart/view/linetypewidget.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/sortedsensormap.h"
#include "shell/base/startupconfig.h"
#include "shell/base/themecolors.h"
#include "shell/base/uifontfamily.h"
#include "shell/mainwindow.h"
#include "shell/telvaneloggerlink.h"

#include "Telvane.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QToolButton>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kProbeMs = 50;

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The main thread's time on a processor, from the scheduler's statistics.
double mainThreadCpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/task/%1/schedstat").arg(getpid()));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    return stat.readAll().split(' ').value(0).toDouble() / 1e9;
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Runs the event loop until `done` holds or `ms` pass; whether it held.
bool waitFor(const std::function<bool()> &done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

bool choose(QComboBox *combo, const QString &text)
{
    const int index = combo->findText(text);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    QCoreApplication::processEvents();
    return true;
}

qsizetype pointsOf(lineTypeUnitWidget *page)
{
    qsizetype points = 0;
    for (lineTypeChartWidget *chart : page->charts())
        for (const QString &key : chart->curveKeys())
            points += chart->curve(key)->pointCount();
    return points;
}

int percentile(std::vector<int> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values.at(size_t(p * double(values.size() - 1)));
}

int fail(const char *why)
{
    std::fprintf(stderr, "collection_load: %s\n", why);
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // As the program starts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("interval-ms"), QStringLiteral("Sampling interval: 10 or 1."), QStringLiteral("ms"),
                      QStringLiteral("10")});
    parser.addOption({QStringLiteral("seconds"), QStringLiteral("Seconds measured."), QStringLiteral("s"),
                      QStringLiteral("55")});
    parser.addOption({QStringLiteral("variables"), QStringLiteral("Variables to wait for."), QStringLiteral("n"),
                      QStringLiteral("8")});
    parser.addHelpOption();
    parser.process(app);
    const QString interval = parser.value(QStringLiteral("interval-ms")) + QStringLiteral("ms");
    const int seconds = parser.value(QStringLiteral("seconds")).toInt();
    const size_t variables = parser.value(QStringLiteral("variables")).toUInt();

    QCoreApplication::setApplicationName(programTitle());
    loadConfigIni();
    loadStateStorage();
    uiFontFamily = installedUiFontFamily(configuredFontFamily());
    uiZoomFactor = configuredZoomFactor();
    loadColorTheme(configValue(QStringLiteral("Skin"), QStringLiteral("code")).toInt());
    PtForPx ptForPx(&app);
    buildExperimentCatalogue();
    QFont font(uiFontFamily);
    font.setPointSizeF(12 * uiZoomFactor);
    QApplication::setFont(font);

    TelvaneLoggerLink link;
    setLoggerLink(&link);
    MainWindow window;
    window.selectStartPage();
    window.enterMainWindows();

    Telvane *facade = Telvane::getDataLoggerCommunication();
    if (!waitFor([&] { return facade->getCurrentAllvarNameInfo().size() >= variables; }, 30000))
        return fail("the loggers' variables did not come");
    auto *page = window.findChild<currencyWidget *>();
    // The device list sends its sorted map 500 ms after the last report.
    waitFor([] { return false; }, 1500);
    // The curves are drawn before the page first shows: a page shown with
    // sensors and no curve opens the quick curve choice, which waits for an
    // answer.
    lineTypeWidget *lines = page->lineView();
    lineTypeUnitWidget *binder = lines->page(0);
    QList<loggerRowLook> loggers;
    for (const DataLoggerInfo &logger : facade->getCurrentConnectDevice())
        loggers.append({QString::fromStdString(logger.deviceMac), QColor(Qt::red)});
    const sortedSensorMap sensors = buildSortedSensorMap(facade->getCurrentAllvarNameInfo(),
                                                         facade->getCurrentAllSensorInfo(), loggers, Qt::gray);
    for (const auto &[name, info] : facade->getCurrentAllvarNameInfo()) {
        drawInfo request;
        request.xVName = QStringLiteral("time");
        request.yVName = QString::fromStdString(name);
        request.isLine = true;
        request.isPoint = true;
        drawStruct curve = drawStructFromInfo(request, sensors);
        curve.curveKey.clear();
        curve.curveFlag = true;
        binder->drawPlot(0, curve);
    }
    emit page->viewButton(2)->clicked(); // as a click on the line-chart button
    waitFor([] { return false; }, 500);
    toolBarWidget *bar = lines->collectionBar();
    const QList<QComboBox *> combos = bar->findChildren<QComboBox *>();
    if (combos.size() < 2 || !choose(combos.at(1), QStringLiteral("1min")) || !choose(combos.at(0), interval)) {
        for (const QComboBox *combo : combos) {
            QStringList offered;
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            std::fprintf(stderr, "offered: %s\n", qPrintable(offered.join(QLatin1Char(' '))));
        }
        return fail("the interval or the limit is not offered");
    }
    bar->startButton->click();

    if (!waitFor([&] { return pointsOf(binder) > 0; }, 15000))
        return fail("no points reached the chart");
    std::vector<int> lateness;
    int secondMax = 0;
    QElapsedTimer since;
    since.start();
    qint64 due = kProbeMs;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = since.elapsed();
        const int late = int(std::max<qint64>(0, now - due));
        lateness.push_back(late);
        secondMax = std::max(secondMax, late);
        due = now + kProbeMs;
    });
    QTimer perSecond;
    int second = 0;
    QObject::connect(&perSecond, &QTimer::timeout, [&] {
        std::printf("second=%d late_ms_max=%d points=%lld\n", ++second, secondMax, (long long)pointsOf(binder));
        secondMax = 0;
    });
    const qsizetype pointsBefore = pointsOf(binder);
    const double cpuBefore = processCpuSeconds();
    const double mainBefore = mainThreadCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    probe.start(kProbeMs);
    perSecond.start(1000);
    // exit, not quit: quit closes the windows, and the main window asks
    // first while a run goes on.
    QTimer::singleShot(seconds * 1000, &app, [] { QCoreApplication::exit(0); });
    app.exec();
    const double elapsed = double(wall.elapsed()) / 1000.0;
    const double cpu = processCpuSeconds() - cpuBefore;
    const double mainCpu = mainThreadCpuSeconds() - mainBefore;
    probe.stop();
    perSecond.stop();
    const qsizetype points = pointsOf(binder) - pointsBefore;
    const double rss = residentMegabytes();
    bar->stopButton->click();
    waitFor([] { return false; }, 500);
    globalControl::instance()->setCollecting(false);
    std::printf("interval_ms=%s seconds=%.1f points=%lld cpu_percent=%.1f main_percent=%.1f late_ms_p50=%d "
                "late_ms_p99=%d late_ms_max=%d rss_mb=%.0f\n",
                qPrintable(parser.value(QStringLiteral("interval-ms"))), elapsed, (long long)points,
                100.0 * cpu / elapsed, 100.0 * mainCpu / elapsed, percentile(lateness, 0.5), percentile(lateness, 0.99),
                lateness.empty() ? 0 : *std::max_element(lateness.begin(), lateness.end()), rss);
    return points > 0 ? 0 : fail("no points arrived while measured");
}
