// The main window collecting on its line-chart page, for
// tools/collection_load/collection_load.sh: started in a program folder whose
// SerialPort.ini names the simulated loggers' terminals, it waits for their
// variables and measures the window at rest for --rest-seconds (0: not at
// all): the start page shown with the loggers' sensors, nothing collected.
// Then it draws every variable against time on the page's first chart,
// shows the page, chooses the interval (--interval-ms, 10 or 1) with the
// one-minute limit (the longest that offers both), starts the run as the
// start button does, and measures for --seconds (55: within the minute)
// after the first points arrive. Measured (loadmeter.h): the process's CPU
// time (every thread) and the main thread's, the lateness of a 50 ms timer
// on the window's event loop and, with --pinger, the window's answers to a
// window manager's pings from outside. It stops the run itself (no notice
// to answer), then prints one line a phase:
//
//   phase=rest seconds=20.0 cpu_percent=3.1 main_percent=2.0 late_ms_p50=0 late_ms_p99=1 late_ms_max=2 rss_mb=170 pings=…
//   phase=run interval_ms=10 points=44000 seconds=55.0 cpu_percent=21.4 main_percent=15.2 … rss_mb=180 pings=…
//
// and every second of the run a line "second=N late_ms_max=M points=P"
// before them. Ends with 1 when the loggers, their variables or the points do
// not come.
#include "ProgramDisplay.h"
#include "collection/currencywidget.h"
#include "collection/widgets/drawstruct.h"
#include "collection/widgets/toolbarwidget.h"
#include "dialogs/animationbutton.h"
#include "dialogs/firstpaintwatch.h"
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
#include "shell/webgraphics.h"

#include "loadmeter.h"

#include "Telvane.h"

#include <QApplication>
#include <QComboBox>
#include <QToolButton>

#include <cstdio>

namespace {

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
    reserveWebGraphicsContext();
    useProgramDisplayDensity();
    QApplication app(argc, argv);
    const LoadOptions options = parseLoadOptions(app);
    const QString interval = options.intervalMs + QStringLiteral("ms");

    QCoreApplication::setApplicationName(programTitle());
    loadConfigIni();
    loadStateStorage();
    uiFontFamily = installedUiFontFamily(configuredFontFamily());
    uiZoomFactor = configuredZoomFactor();
    loadColorTheme(configValue(QStringLiteral("Skin"), QStringLiteral("code")).toInt());
    PtForPx ptForPx(&app);
    buildExperimentCatalogue();
    QFont font(uiFontFamily);
    font.setPointSizeF(uiPointSize(12));
    QApplication::setFont(font);

    TelvaneLoggerLink link;
    setLoggerLink(&link);
    MainWindow window;
    // The web views' context is made once the window is on the screen.
    new FirstPaintWatch(&window, startWebGraphicsContext);
    window.selectStartPage();
    window.enterMainWindows();

    Telvane *facade = Telvane::getDataLoggerCommunication();
    if (!waitFor([&] { return facade->getCurrentAllvarNameInfo().size() >= options.variables; }, 30000))
        return fail("the loggers' variables did not come");
    auto *page = window.findChild<currencyWidget *>();
    // The device list sends its sorted map 500 ms after the last report.
    waitFor([] { return false; }, 1500);
    if (options.restSeconds > 0)
        std::printf("phase=rest %s\n", qPrintable(measureLoad(options.restSeconds, &window, options.pinger).fields()));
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
    const qsizetype pointsBefore = pointsOf(binder);
    const LoadFigures run = measureLoad(options.seconds, &window, options.pinger, [&](int second, int lateMsMax) {
        std::printf("second=%d late_ms_max=%d points=%lld\n", second, lateMsMax, (long long)pointsOf(binder));
    });
    const qsizetype points = pointsOf(binder) - pointsBefore;
    bar->stopButton->click();
    waitFor([] { return false; }, 500);
    globalControl::instance()->setCollecting(false);
    std::printf("phase=run interval_ms=%s points=%lld %s\n", qPrintable(options.intervalMs),
                (long long)points, qPrintable(run.fields()));
    return points > 0 ? 0 : fail("no points arrived while measured");
}
