// The main program: one copy per user, the stored files out of the cache location,
// configuration and fonts, the main window behind a splash image, the classroom HTTP
// listener and, on the first start, the guide.
#include "ProgramDisplay.h"
#include "carouselimagewindow.h"
#include "dialogs/firstpaintwatch.h"
#include "dialogs/mymessagebox.h"
#include "dialogs/ptforpx.h"
#include "dialogs/storesetting.h"
#include "mainwindow.h"
#include "settings/filereceivewidget.h"
#include "settings/filesendwidget.h"
#include "settings/heartbeat.h"
#include "settings/requestmapper.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "shell/base/startupconfig.h"
#include "shell/base/storagefolders.h"
#include "shell/base/themecolors.h"
#include "shell/base/uifontfamily.h"
#include "shell/update/installrecovery.h"
#include "telvaneloggerlink.h"
#include "webgraphics.h"

#include "CrashDump.h"
#include "HttpListener.h"
#include "InstallJournal.h"
#include "SingleApplication.h"

#include "DataLoggerTypes.h"

#include <QDir>
#include <QImageReader>
#include <QLoggingCategory>
#include <QScreen>
#include <QSettings>
#include <QSplashScreen>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

const QString kApplicationKey = QStringLiteral("QurV12App");
const QString kRaiseMessage = QStringLiteral("raise_window_noop");
constexpr int kRaiseTimeoutMs = 5000;

// The classroom file-sharing service; the listener goes before the request
// mapper, which lives as long as the application.
std::unique_ptr<HttpListener> startHttpListener(QApplication &app)
{
    const QString file = findNetworkConfigFile();
    if (file.isEmpty())
        return nullptr;
    QSettings *settings = openListenerSettings(file, &app);
    // A peer that stops answering is given up once it went as long without a
    // byte as the listener lets a body go: this PC's own uploads, and the
    // uploads announced to it.
    const int stallMs = bodyStallTimeoutMs(settings);
    FileSendWidget::getInstance()->manager()->setStallTimeout(stallMs);
    FileSendWidget::getInstance()->manager()->setUploadAnswerWait(uploadAnswerTimeoutMs(settings));
    auto *mapper = new RequestMapper(&app);
    mapper->setUploadWait(stallMs);
    mapper->setMaxRequestSize(maxRequestSizeBytes(settings));
    // Other PCs send to the classroom's service port: it is the port unless
    // the file names another.
    return std::make_unique<HttpListener>(settings, mapper, nullptr, heartBeat::Options().servicePort);
}

// Once a window is first mapped, and once its first frame is on the screen:
// says so (quorv12.app; with QT_MESSAGE_PATTERN="%{time boot} %{message}" the
// start-up benchmark, tools/startup_bench/startup_time.sh, reads the times
// from the debug output), then does what follows the frame.
void onFirstFrame(QWidget *window, const char *name, std::function<void()> then = {})
{
    new FirstPaintWatch(
        window,
        [name, then] {
            qCDebug(lcQuorApp) << "[App]" << name << "painted";
            if (then)
                then();
        },
        [name] { qCDebug(lcQuorApp) << "[App]" << name << "mapped"; });
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    // An update installation cut off by a kill or a power loss is undone or
    // finished before anything of the program folder is read; without one
    // this is a single look at the disk.
    const InstallJournal::Recovery recovery = InstallJournal::recover(QDir::currentPath());
    // Qt WebEngine describes its graphics set-up at every start (a page of
    // qt.webenginecontext); QT_LOGGING_RULES brings it back.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    if (softwareRenderingEnabled()) {
        QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        qCDebug(lcQuorApp) << "[App] Software OpenGL rendering enabled";
    } else {
        qCDebug(lcQuorApp) << "[App] Software OpenGL rendering DisEnabled";
    }

    // The web views share the application's OpenGL context; Qt WebEngine
    // needs that said before the application exists. The context is made
    // once the first window the start shows is on the screen.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    reserveWebGraphicsContext();
    // High-DPI scaling and high-DPI pixmaps are always on in Qt 6.
    useProgramDisplayDensity();
    qRegisterMetaType<RealSensorInfo>("RealSensorInfo");

    SingleApplication app(kApplicationKey, argc, argv);
    if (app.isRunning()) {
        app.sendMessage(kRaiseMessage, kRaiseTimeoutMs);
        return 0;
    }
    // Not on a folder an update left neither old nor new.
    if (!mayStartAfterRecovery(recovery, QDir::currentPath()))
        return 1;
    QCoreApplication::setApplicationName(programTitle());

    // The folders depend on the application name; only the running copy moves.
    moveStoredFilesFromCache();
    loadConfigIni();
    loadStateStorage();
    const QString firstStartup = stateStorageValue(QStringLiteral("record"), QStringLiteral("firstStartup"));
    qCDebug(lcQuorApp) << "isFirstStart:" << firstStartup;
    if (isBidEdition())
        QApplication::setWindowIcon(QIcon(QStringLiteral("logo.png")));

    const QString configuredFamily = configuredFontFamily();
    uiFontFamily = installedUiFontFamily(configuredFamily);
    if (uiFontFamily != configuredFamily)
        qCDebug(lcQuorApp) << "[Config] Font family" << configuredFamily << "is not installed; using" << uiFontFamily;
    uiZoomFactor = configuredZoomFactor();
    const int skinCode = configValue(QStringLiteral("Skin"), QStringLiteral("code")).toInt();
    const bool skinLoaded = loadColorTheme(skinCode);
    installCrashDumpFilter();
    installTranslators(&app);
    PtForPx ptForPx(&app);
    buildExperimentCatalogue();

    QFont font(uiFontFamily);
    font.setPointSizeF(uiPointSize(12));
    QApplication::setFont(font);

    const QSize screenSize = QGuiApplication::screens().constFirst()->size();
    const QSize splashSize(screenSize.width() / 2, screenSize.height() / 2);
    // The picture is drawn at the size it is shown, not drawn large and
    // then scaled down.
    QImageReader splashPicture(QStringLiteral(":/new/prefix1/startupPage"));
    splashPicture.setScaledSize(splashPicture.size().scaled(splashSize, Qt::KeepAspectRatio));
    QSplashScreen splash(QPixmap::fromImage(splashPicture.read()));
    splash.show();

    TelvaneLoggerLink facadeLink;
    setLoggerLink(&facadeLink);
    MainWindow window;
    std::unique_ptr<HttpListener> listener;

    app.setActivationWindow(&window, true);
    QObject::connect(&app, &SingleApplication::messageReceived, &app, [](const QString &message) {
        qCDebug(lcQuorApp) << "[App] Message from a second start:" << message;
    });
    window.selectStartPage();

    CarouselImageWindow guide;
    // The web views' context is made once the first window is on the
    // screen, the main window on a next start, the guide on a first one. The
    // shipped skin stands in for one that gives no colours: the user is told
    // once the main window is on the screen, without holding up the start.
    onFirstFrame(&window, "main window", [&window, skinLoaded, skinCode] {
        startWebGraphicsContext();
        if (!skinLoaded)
            MyMessageBox::exec(&window, QCoreApplication::translate("MainWindow", "提示"), skinReplacedText(skinCode),
                               0, 0, QSize(600, 300), false);
    });
    // The splash waits until the window it gives way to is on the screen
    // (up to a second): that window is shown first.
    if (!firstStartup.isEmpty()) {
        guide.close();
        window.enterMainWindows();
        splash.finish(&window);
    } else {
        // Unrecorded, the guide comes again at the next start: the user is
        // told why once the guide is on the screen.
        QString why;
        const bool recorded =
            setStateStorageconfigValue(QStringLiteral("record"), QStringLiteral("firstStartup"), true, &why);
        fillStartGuide(guide);
        onFirstFrame(&guide, "guide", [&guide, recorded, why] {
            startWebGraphicsContext();
            if (!recorded)
                tellSettingNotStored(&guide, why, false);
        });
        guide.startCarousel();
        guide.show();
        splash.finish(&guide);
        QObject::connect(&guide, &CarouselImageWindow::enterSignals, &window, &MainWindow::enterMainWindows);
        QObject::connect(&guide, &CarouselImageWindow::enterSignals, &guide, &QWidget::close);
    }
    // The classroom file sharing (its send and receive windows, the
    // listener) starts once the first window is on the screen.
    FileReceiveWidget::getInstance()->hide();
    FileSendWidget::getInstance()->hide();
    listener = startHttpListener(app);
    qCDebug(lcQuorApp) << "[App] event loop starts";
    return app.exec();
}
