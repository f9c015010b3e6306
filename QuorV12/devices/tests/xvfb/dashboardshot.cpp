// The sensor dashboard on the screen, or a position panel's map view on a
// local stand-in page. Grabs the screen into a PNG and checks what is drawn.
// Usage: devices_dashboardshot <png file> dashboard|map|connect
#include "charts/customplotex.h"
#include "devices/connectinfowidget.h"
#include "devices/devicelistwidget.h"
#include "devices/infodialogwidget.h"
#include "devices/outlinewidget.h"
#include "devices/sensorpanellist.h"
#include "devices/sensorpanelview.h"

#include "Telvane.h"
#include "dialogs/maskwidget.h"
#include "shell/base/settingsaccessors.h"
#include "testing/isolatedfolders.h"
#include "testing/kitenvironment.h"
#include "testing/WaitUntil.h"

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

int g_failures = 0;
QString g_log;

void fail(const QString &what)
{
    std::fprintf(stderr, "FAIL: %s\n", qPrintable(what));
    ++g_failures;
}

void keepLog(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_log += message + QLatin1Char('\n');
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int colours(const QImage &image, const QRect &area)
{
    QSet<QRgb> seen;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); y += 2)
        for (int x = inside.left(); x <= inside.right(); x += 2)
            seen.insert(image.pixel(x, y));
    return int(seen.size());
}

QRect onScreen(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

QImage screen(const QWidget *widget)
{
    return widget->screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

// The screen once `drawn` holds for it (a window draws on the frames after a
// change, later on a busy machine); the last picture when it never did, for
// the checks to judge.
QImage screenOnce(const QWidget *widget, const std::function<bool(const QImage &)> &drawn)
{
    QImage shot;
    waitUntil(
        [&] {
            shot = screen(widget);
            return drawn(shot);
        },
        10000);
    return shot;
}

bool save(const QImage &shot, const char *path)
{
    if (shot.save(QString::fromLocal8Bit(path)))
        return true;
    fail(QStringLiteral("cannot write the screenshot"));
    return false;
}

sensorView entry(const char *key, const char *name, int decimals)
{
    sensorView view;
    view.color = QColor(236, 187, 101);
    view.sensorInfo.deviceMac = "/dev/pts/3";
    view.sensorInfo.sensorID = 30;
    view.sensorInfo.name = name;
    view.sensorInfo.unit = "℃";
    sensorParam range;
    range.lowReal = 0;
    range.highReal = 100;
    range.maxValue = 100;
    range.decimal = decimals;
    view.sensorInfo.sensorParamList = {range};
    view.variableInfo.varName = key;
    view.variableInfo.name = name;
    view.variableInfo.type = 1;
    view.variableInfo.channel = 1;
    return view;
}

int showDashboard(const char *png)
{
    sensorPanelList dashboard;
    dashboard.resize(1200, 760);
    dashboard.move(40, 20);
    // A long name: its title is cut short of the header's buttons.
    dashboard.sensorSortMap(
        {entry("T1", "温度(数字) Temperature (digital)", 1), entry("T2", "水温", 2), entry("T3", "气温", 1)});
    dashboard.show();
    if (!QTest::qWaitForWindowExposed(&dashboard))
        return 3;
    dashboard.panel("T2")->findChild<QToolButton *>("dialButton")->click();
    dashboard.panel("T3")->findChild<QToolButton *>("lineButton")->click();
    for (int i = 0; i < 40; ++i) {
        const double value = 40 + 20 * std::sin(i / 6.0);
        for (const char *key : {"T1", "T2", "T3"})
            dashboard.updatePanelData(key, value, QString());
    }
    const QImage shot = screenOnce(&dashboard, [&](const QImage &drawn) {
        return std::ranges::all_of(std::initializer_list<const char *>{"T1", "T2", "T3"}, [&](const char *key) {
            return colours(drawn, onScreen(dashboard.panel(key))) >= 12;
        });
    });
    if (!save(shot, png))
        return 4;
    for (const char *key : {"T1", "T2", "T3"}) {
        const int seen = colours(shot, onScreen(dashboard.panel(key)));
        std::printf("panel %s: %d colours\n", key, seen);
        if (seen < 12)
            fail(QStringLiteral("panel %1 looks blank (%2 colours)").arg(key).arg(seen));
    }
    const QLabel *title = dashboard.panel("T1")->titleLabel();
    std::printf("long title shown as: %s\n", qPrintable(title->text()));
    const QString range = dashboard.panel("T1")->titleText().mid(dashboard.panel("T1")->titleText().lastIndexOf("   ("));
    if (title->toolTip() != dashboard.panel("T1")->titleText() || !title->text().endsWith(QChar(0x2026) + range))
        fail(QStringLiteral("the long title's name is not cut before its whole range, with its whole text in the tooltip"));
    if (dashboard.panel("T3")->plot()->graph(0)->dataCount() != 40)
        fail(QStringLiteral("the chart panel did not chart every value"));
    return g_failures ? 1 : 0;
}

QVariant runScript(QWebEngineView *view, const QString &script)
{
    QVariant result;
    QEventLoop loop;
    view->page()->runJavaScript(script, [&](const QVariant &value) {
        result = value;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

int showMap(const char *png)
{
    IsolatedFolders folders;
    const QString token = QStringLiteral("0123456789abcdef0123456789ABCDEF");
    const QString key = QStringLiteral("AIzaSy-0123456789abcdefghijklmnopqrstuv");
    IsolatedFolders::writeFile(folders.programFolder() + QStringLiteral("/config.ini"),
                               QStringLiteral("[Map]\nTiandituToken=%1\nGoogleKey=%2\n").arg(token, key).toUtf8());
    loadConfigIni();
    sensorPanelView panel(1);
    panel.resize(700, 600);
    panel.move(40, 20);
    panel.show();
    if (!QTest::qWaitForWindowExposed(&panel))
        return 3;
    // A local page in place of the map service's: it records the markers.
    QEventLoop loaded;
    QObject::connect(panel.mapView(), &QWebEngineView::loadFinished, &loaded, &QEventLoop::quit);
    panel.loadMapTemplate(QStringLiteral(
        "<html><head><meta name=\"service\" content=\"{{key}}\"></head>"
        "<body style=\"background:#3f4d9b;color:white;font-size:40px\"><div id=\"m\">map</div><script>"
        "var calls = [];"
        "function addMarker(x, y) { calls.push([x, y]); document.getElementById('m').textContent = x + ',' + y; }"
        "</script></body></html>"));
    QTimer::singleShot(15000, &loaded, &QEventLoop::quit);
    loaded.exec();
    panel.findChild<QToolButton *>("dialButton")->click();
    for (const auto &[lon, lat] : QList<QPair<double, double>>{
             {118.5, -32.25}, {118.5, -32.25}, {0, 0}, {118.123456789, 32.2}, {NAN, 10}})
        panel.updateGpsValue(lon, lat);
    // The page runs the scripts in the order given: this one after the markers.
    const QString calls = QString::fromUtf8(
        QJsonDocument::fromVariant(runScript(panel.mapView(), QStringLiteral("calls"))).toJson(QJsonDocument::Compact));
    std::printf("addMarker calls: %s\n", qPrintable(calls));
    if (calls != QLatin1String("[[118.5,-32.25],[118.123,32.2]]"))
        fail(QStringLiteral("addMarker calls were %1").arg(calls));
    const QString pageKey = runScript(panel.mapView(), QStringLiteral(
                                                           "document.querySelector('meta').content")).toString();
    if (pageKey != token && pageKey != key)
        fail(QStringLiteral("the page did not get the service key"));
    if (g_log.contains(token) || g_log.contains(key))
        fail(QStringLiteral("a service key reached the log"));
    const QImage shot = screenOnce(&panel, [&](const QImage &drawn) { return colours(drawn, onScreen(&panel)) >= 8; });
    if (!save(shot, png))
        return 4;
    const int seen = colours(shot, onScreen(&panel));
    std::printf("map panel: %d colours\n", seen);
    if (seen < 8)
        fail(QStringLiteral("the map panel looks blank"));
    return g_failures ? 1 : 0;
}

// The connected-device page at one logger's information, and then at its
// offline experiments with one exported document.
int showConnectPage(const char *png)
{
    IsolatedFolders folders;
    connectInfoWidget page;
    MaskWidget::instance()->setMainWidget(&page); // the overlay under the dialog covers the page
    page.resize(1100, 700);
    page.move(40, 20);
    page.show();
    if (!QTest::qWaitForWindowExposed(&page))
        return 3;
    DataLoggerInfo logger;
    logger.deviceMac = "/dev/pts/3";
    logger.deviceName = "Quor-41";
    logger.connectType = CONNECTTYPE_SERIAL;
    logger.connectState = 2;
    logger.detail.firmwareVersion = "25031401";
    logger.detail.electricity = "80%";
    logger.detail.storageRemaining = "255";
    page.deviceList()->addOrUpdateDevice(logger);
    page.enterDeviceInfo(logger);
    QImage shot = screenOnce(&page, [&](const QImage &drawn) { return colours(drawn, onScreen(&page)) >= 12; });
    const int information = colours(shot, onScreen(&page));
    std::printf("information page: %d colours\n", information);
    if (information < 12)
        fail(QStringLiteral("the information page looks blank"));

    IsolatedFolders::writeFile(outLineWidget::documentFolder() + QStringLiteral("offLineExp2026-12-31 10-00-00.000.sorv"), "{}");
    page.deviceList()->list()->setCurrentRow(0);
    page.enterDeviceinfo2();
    completeOffLineExpInfo stored;
    stored.dataLoggerInfo = logger;
    stored.description.expNumber = 1;
    page.offlineList()->updateCompleteOffLineExp(stored);
    // The list drawn in place of the information page.
    const QImage before = shot.copy(onScreen(&page));
    shot = screenOnce(&page, [&](const QImage &drawn) {
        return drawn.copy(onScreen(&page)) != before && colours(drawn, onScreen(&page)) >= 12;
    });
    if (!save(shot, png))
        return 4;
    const int offline = colours(shot, onScreen(&page));
    std::printf("offline list: %d colours\n", offline);
    if (offline < 12)
        fail(QStringLiteral("the offline list looks blank"));

    // The experiment's information dialog over the page.
    QListWidget *rows = page.offlineList()->deviceList();
    rows->itemWidget(rows->item(0))->findChild<QToolButton *>()->click();
    QWidget *dialog = page.offlineList()->infoDialog();
    if (!QTest::qWaitForWindowExposed(dialog))
        return 3;
    dialog->move(page.geometry().center() - dialog->rect().center());
    // Moved, the dialog draws itself again at its new place.
    shot = screenOnce(&page, [&](const QImage &drawn) { return colours(drawn, onScreen(dialog)) >= 8; });
    QString dialogPng = QString::fromLocal8Bit(png);
    dialogPng.replace(QLatin1String(".png"), QLatin1String("-info.png"));
    if (!shot.save(dialogPng))
        return 4;
    const int info = colours(shot, onScreen(dialog));
    std::printf("information dialog: %d colours\n", info);
    if (info < 8)
        fail(QStringLiteral("the information dialog looks blank"));
    return g_failures ? 1 : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: devices_dashboardshot <png> dashboard|map\n");
        return 2;
    }
    qputenv("QT_LOGGING_RULES", "quorv12.*.debug=true");
    qInstallMessageHandler(keepLog);
    KitEnvironment kit;
    const QString view = QString::fromLocal8Bit(argv[2]);
    if (view == QLatin1String("map"))
        return showMap(argv[1]);
    return view == QLatin1String("connect") ? showConnectPage(argv[1]) : showDashboard(argv[1]);
}
