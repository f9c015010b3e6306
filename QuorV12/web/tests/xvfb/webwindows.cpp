// The windows around the experiment pages with QtWebEngine on a virtual X
// screen: the special-experiments launcher (list to the page, managers,
// an experiment's own page, windows that fit the screen, what it says of an
// experiment whose page is not installed, the main window hidden and shown), the
// experiment window's tabs and arrows, and the online library against a
// loopback library server (login, download, unpacking, the ids to the page,
// the update question, archives it must refuse, a damaged index). Screenshots go to
// $WEB_SCREENSHOTS.
#include "pagetesting.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/sharedtables.h"
#include "shell/update/qprogressbarlist.h"
#include "web/launcher/specialusewidget.h"
#include "web/messages/specialexperimentlist.h"
#include "web/qloginwebengineview.h"
#include "web/qnewwebengineview.h"
#include "web/qwebexperiment.h"
#include "web/qwebexperimentview.h"
#include "web/tabwidget.h"

#include "experiments/cart/experimentwidget.h"
#include "experiments/junior/exp100304.h"
#include "experiments/junior/juniormiddleexpmanagement.h"
#include "experiments/junior/primaryschoolexpmanagement.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"

#include "LinkFixture.h"
#include "ZipFixture.h"
#include "dialogs/qtopbutton.h"
#include "testing/dialogdriver.h"
#include "testing/layoutchecks.h"
#include "testing/programtranslation.h"
#include "testing/walkzoom.h"
#include "testing/isolatedfolders.h"
#include "testing/manualclock.h"
#include "testing/qtprinters.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QImage>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTcpServer>
#include <QTest>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace {

QString callArgument(QWebEnginePage *page, const QString &name)
{
    return runScript(page, QStringLiteral("(function () { var c = window.__calls.filter(function (c) {"
                                          " return c.name === '%1'; }); return c.length ? JSON.stringify("
                                          "c[c.length - 1].arg) : ''; })()")
                               .arg(name))
        .toString();
}

template <typename T>
T *topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// The experiment window a manager opened, or null.
QWidget *openedExperiment()
{
    for (QWidget *window : {seniorSecondaryExpManagement::getInstance()->experimentWindow(),
                            static_cast<QWidget *>(topLevel<experimentWidget>()), // a cart experiment's own window
                            primarySchoolExpManagement::getInstance()->experimentWindow(),
                            juniorMiddleExpManagement::getInstance()->experimentWindow()}) {
        if (window)
            return window;
    }
    return nullptr;
}

class WebWindows : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // A home of this run's own, for the whole program: the web engine
        // keeps the folders of the first profile it opens.
        IsolatedFolders::wholeProgram();
        ASSERT_TRUE(work.isValid());
        previousFolder = QDir::currentPath();
        recorder = readFile(WEB_FIXTURES "/recorder.html");
        ASSERT_FALSE(recorder.isEmpty());
        ASSERT_TRUE(writeFile(work.filePath("qwebchannel.js"), readFile(":/qtwebchannel/qwebchannel.js")));
        QDir::setCurrent(work.path());
    }

    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<QWebExperimentView *>(widget) || qobject_cast<QWebExperiment *>(widget))
                delete widget;
        }
        QDir::setCurrent(previousFolder);
        LinkFixture::TearDown();
    }

    QTemporaryDir work;
    QString previousFolder;
    QByteArray recorder;
};

QString listLine(const QString &id, const char *subject, const char *stage)
{
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(id.toLatin1(), QCryptographicHash::Md5).toHex());
    return QStringList{"1", "x", "s", "g", QString::fromUtf8(subject), QString::fromUtf8(stage), "k", id, "b", "r", digest}
        .join(',');
}

TEST_F(WebWindows, LauncherOpensExperimentsAndHidesTheMainWindow)
{
    ASSERT_TRUE(writeFile(work.filePath("html/high_physics/index.html"), recorder));
    ASSERT_TRUE(writeFile(work.filePath("html/primary_chemistry/index.html"), recorder));
    const QString list = QStringList{"h1", "h2", listLine("77", "化学", "小学"), listLine("78", "化学", "初中"),
                                     listLine("79", "物理", "高中"), ""}
                             .join('\n');
    ASSERT_TRUE(writeFile(work.filePath("v12ProprietaryExperimentalInformationStatistics.csv"), list.toUtf8()));

    QWidget mainWindow;
    mainWindow.resize(1000, 700);
    auto *launcher = new SpecialUseWidget(&mainWindow);
    launcher->resize(1000, 700);
    QStringList shown;
    QObject::connect(launcher, &SpecialUseWidget::setMainWindowsShow, &mainWindow, [&](bool s) {
        shown << (s ? "show" : "hide");
        mainWindow.setVisible(s);
    });
    mainWindow.show();
    QWebEnginePage *page = launcher->view()->page();
    ASSERT_TRUE(waitForScript(page, "window.__calls && window.__calls.length >= 2 && typeof bridge_js === 'object'"));
    EXPECT_EQ(runScript(page, "window.__calls[0].name + ' ' + window.__calls[1].name").toString(),
              "loadUpSystemInfo uploadTheProprietaryExperimentDirectory");
    EXPECT_EQ(runScript(page, "window.__calls[0].arg.lang.languages.Russia").toString(), "RU");
    EXPECT_EQ(runScript(page, "window.__calls[1].arg.map(function (r) { return r.experimentID; }).join(',')").toString(),
              "77,78,79");
    keepScreenshot(launcher, "web_launcher.png");
    EXPECT_EQ(runScript(page, "typeof bridge_js.close + typeof bridge_js.SelectExperimentInfo").toString(),
              "undefinedfunction");

    // An experiment's own page: hidden while its view is open.
    runScript(page, "bridge_js.SelectExperimentInfo('77'); true");
    ASSERT_TRUE(waitFor([] { return topLevel<QWebExperimentView>() != nullptr; }));
    QWebExperimentView *view = topLevel<QWebExperimentView>();
    EXPECT_TRUE(waitFor([&] { return view->page()->url().toString().endsWith("html/primary_chemistry/index.html#/77"); }))
        << view->page()->url().toString().toStdString();
    EXPECT_EQ(shown, QStringList{"hide"});
    // It fits the screen it opens on, its close button with it.
    EXPECT_TRUE(view->screen()->availableGeometry().contains(view->frameGeometry()))
        << view->frameGeometry().width() << "x" << view->frameGeometry().height();
    view->close();
    ASSERT_TRUE(waitFor([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown, (QStringList{"hide", "show"}));

    // The managers, and ids that open nothing.
    struct Case {
        const char *script;
        bool opens;
        bool notInstalled; // said so
    };
    const Case cases[] = {
        {"bridge_js.SelectExperimentInfo('1004')", true, false},  // senior
        {"bridge_js.SelectExperimentInfo('10203')", true, false}, // junior-high
        {"bridge_js.SelectExperimentInfo('5116')", true, false},  // primary school
        {"bridge_js.SelectExperimentInfo('4001')", true, false},  // dynamics cart
        {"bridge_js.SelectExperimentInfo(1004)", false, true},    // a number is id 0
        {"bridge_js.SelectExperimentInfo('35005')", false, false}, // the senior manager starts a program
        {"bridge_js.SelectExperimentInfo('3101')", false, true},
        {"bridge_js.SelectExperimentInfo('78')", false, true},    // its page is missing
        {"bridge_js.SelectExperimentInfo('79')", false, true},    // its folder holds only this page
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        shown.clear();
        // The channel answers a call once the program has handled it.
        QString call = QString::fromLatin1(c.script);
        call.chop(1);
        runScript(page, "window.__handled = false; " + call + ", function () { window.__handled = true; }); true");
        ASSERT_TRUE(waitForScript(page, "window.__handled"));
        if (c.opens) {
            EXPECT_TRUE(waitFor([] { return openedExperiment() != nullptr; }));
        }
        QWidget *window = openedExperiment();
        EXPECT_EQ(window != nullptr, c.opens);
        EXPECT_EQ(topLevel<QWebExperimentView>(), nullptr);
        if (!c.opens) {
            // Said, and the main window stays.
            EXPECT_TRUE(shown.isEmpty()) << shown.join(' ').toStdString();
            QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
            ASSERT_EQ(box != nullptr, c.notInstalled);
            if (!box)
                continue;
            QStringList texts;
            for (const QLabel *label : box->findChildren<QLabel *>())
                texts << label->text();
            EXPECT_TRUE(texts.contains(QStringLiteral("该实验的页面未安装"))) << texts.join('|').toStdString();
            box->close();
            continue;
        }
        EXPECT_EQ(shown, QStringList{"hide"});
        EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()));
        window->close();
        ASSERT_TRUE(waitFor([&] { return shown.size() == 2; }));
        EXPECT_EQ(shown, (QStringList{"hide", "show"}));
    }
    // Launching through the same manager again shows the main window once per close.
    shown.clear();
    runScript(page, "bridge_js.SelectExperimentInfo('1005'); true");
    ASSERT_TRUE(waitFor([] { return seniorSecondaryExpManagement::getInstance()->experimentWindow() != nullptr; }));
    seniorSecondaryExpManagement::getInstance()->experimentWindow()->close();
    ASSERT_TRUE(waitFor([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown, (QStringList{"hide", "show"}));
}

// A list that cannot be read or gives no experiment: the user is told which
// file, once however often the page loads, and the page gets what the list
// gave (nothing when it could not be opened).
TEST_F(WebWindows, ADamagedExperimentListIsSaidOnce)
{
    ASSERT_TRUE(writeFile(work.filePath("html/high_physics/index.html"), recorder));
    const QString list = work.filePath("v12ProprietaryExperimentalInformationStatistics.csv");
    QByteArray noise(4096, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    struct Case {
        const char *name;
        std::function<bool()> make;
        const char *sent; // the list the page gets; empty: none
    };
    const Case cases[] = {
        {"missing", [] { return true; }, ""},
        {"0 bytes", [&] { return writeFile(list, {}); }, "[]"},
        {"random bytes", [&] { return writeFile(list, noise); }, "[]"},
        {"its two header lines only", [&] { return writeFile(list, "h1\nh2\n"); }, "[]"},
        {"a folder", [&] { return QDir().mkpath(list); }, ""},
        {"a link to itself, which cannot be opened", [&] { return QFile::link(list, list); }, ""},
    };
    const QString said = QStringLiteral("无法读取专用实验列表 %1（文件缺失、为空或已损坏），专用页面将不显示实验。请重新安装本软件。")
                             .arg(QDir::toNativeSeparators(list));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(list);
        QDir(list).removeRecursively();
        ASSERT_TRUE(c.make());
        QWidget mainWindow;
        auto *launcher = new SpecialUseWidget(&mainWindow);
        mainWindow.resize(800, 600);
        mainWindow.show();
        QWebEnginePage *page = launcher->view()->page();
        const QString loaded = QStringLiteral("window.__calls && window.__calls.length >= %1").arg(*c.sent ? 2 : 1);
        ASSERT_TRUE(waitForScript(page, loaded));
        EXPECT_TRUE(waitFor([] { return DialogDriver::findVisible(QStringLiteral("MyMessageBox")) != nullptr; }));
        EXPECT_EQ(callArgument(page, "uploadTheProprietaryExperimentDirectory"), QString::fromLatin1(c.sent));
        if (QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"))) {
            EXPECT_TRUE(DialogDriver::labelTexts(box).contains(said + '|')) << DialogDriver::labelTexts(box).toStdString();
            box->close();
            ASSERT_TRUE(waitFor([] { return DialogDriver::findVisible(QStringLiteral("MyMessageBox")) == nullptr; }));
        }

        runScript(page, "window.__calls = []; location.reload(); true");
        ASSERT_TRUE(waitForScript(page, loaded));
        EXPECT_EQ(DialogDriver::findVisible(QStringLiteral("MyMessageBox")), nullptr) << "said once";
    }
    QFile::remove(list);
}

// The program's own page with the list it ships: every listed experiment
// shows, and a click on friction work opens its window through the page's
// bridge, hiding the main window until the experiment closes.
TEST_F(WebWindows, TheShippedPageListsTheExperimentsAndOpensOne)
{
    buildExperimentCatalogue();
    const QString list = QStringLiteral("v12ProprietaryExperimentalInformationStatistics.csv");
    ASSERT_TRUE(writeFile(work.filePath("html/high_physics/index.html"), readFile(SHIPPED_RESOURCES "/html/high_physics/index.html")));
    ASSERT_TRUE(writeFile(work.filePath(list), readFile(QStringLiteral(SHIPPED_RESOURCES "/") + list)));
    const int listed = int(specialExperimentRows(QString::fromUtf8(readFile(work.filePath(list)))).size());
    ASSERT_GT(listed, 60);

    QWidget mainWindow;
    mainWindow.resize(1100, 760);
    auto *launcher = new SpecialUseWidget(&mainWindow);
    QStringList shown;
    QObject::connect(launcher, &SpecialUseWidget::setMainWindowsShow, &mainWindow, [&](bool s) {
        shown << (s ? "show" : "hide");
        mainWindow.setVisible(s);
    });
    (new QHBoxLayout(&mainWindow))->addWidget(launcher);
    mainWindow.show();
    QWebEnginePage *page = launcher->view()->page();
    ASSERT_TRUE(waitForScript(page, QStringLiteral("document.querySelectorAll('.experiment').length === %1").arg(listed)));
    EXPECT_EQ(runScript(page, "Array.from(document.querySelectorAll('.experiment b')).filter(function (b) {"
                              " return b.textContent === '测一测自己的心电图'; }).length").toInt(),
              1);
    // The cards painted: a frame drawn after them, and shown in the view.
    runScript(page, "window.__painted = false; requestAnimationFrame(function () {"
                    " requestAnimationFrame(function () { window.__painted = true; }); }); true");
    ASSERT_TRUE(waitForScript(page, "window.__painted"));
    EXPECT_TRUE(waitFor([&] { return colourCount(launcher->grab().toImage()) >= 4; }));
    keepScreenshot(launcher, "web_launcher_shipped.png");

    runScript(page, "Array.from(document.querySelectorAll('.experiment')).filter(function (card) {"
                    " return card.querySelector('b').textContent === '摩擦生热'; })[0].click(); true");
    ASSERT_TRUE(waitFor([] { return qobject_cast<Exp100304 *>(juniorMiddleExpManagement::getInstance()->experimentWindow()); }));
    QPointer<QWidget> window = juniorMiddleExpManagement::getInstance()->experimentWindow();
    EXPECT_TRUE(waitFor([&] { return window->isVisible(); }));
    EXPECT_EQ(shown, QStringList{"hide"});
    EXPECT_FALSE(mainWindow.isVisible());
    window->close();
    ASSERT_TRUE(waitFor([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown, (QStringList{"hide", "show"}));
    EXPECT_TRUE(mainWindow.isVisible());
    EXPECT_TRUE(waitFor([&] { return window.isNull(); }));
}

TEST_F(WebWindows, ExperimentWindowTabsAndArrows)
{
    EXPECT_EQ(QWebExperiment::pageFolderOf("/u/alice/kit"), "/u/alice/kit/html");
    EXPECT_EQ(QWebExperiment::pageFolderOf("/u/htmlfan/kit"), "/u/htmlfan/kit/html");
    EXPECT_EQ(QWebExperiment::pageFolderOf("/u/alice/kit/html"), "/u/alice/kit/html");
    EXPECT_EQ(QWebExperiment::windowSize(), QSize(1024, 768)); // no ExperimentalSize in config.ini

    for (const char *name : {"b.html", "A.html", "c.HTML"})
        ASSERT_TRUE(writeFile(work.filePath(QStringLiteral("kit/html/%1").arg(name)), recorder));
    ASSERT_TRUE(writeFile(work.filePath("kit/html/notes.txt"), "x"));
    ASSERT_TRUE(writeFile(work.filePath("one/html/index.html"), recorder));

    auto *container = new QWebExperiment(work.filePath("kit"));
    container->show();
    tabwidget *tabs = container->tabs();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
              (QStringList{"A.html", "b.html", "c.HTML"}));
    EXPECT_FALSE(tabs->tabBar()->isVisible());
    struct Step {
        QTopButton *press;
        int current;
        bool left;
        bool next;
    };
    EXPECT_TRUE(tabs->nextButton()->isVisible());
    EXPECT_FALSE(tabs->leftButton()->isVisible());
    for (const Step &s : {Step{tabs->nextButton(), 1, true, true}, Step{tabs->nextButton(), 2, true, false},
                          Step{tabs->leftButton(), 1, true, true}, Step{tabs->leftButton(), 0, false, true}}) {
        SCOPED_TRACE(s.current);
        s.press->click();
        EXPECT_EQ(tabs->currentIndex(), s.current);
        EXPECT_EQ(tabs->leftButton()->isVisible(), s.left);
        EXPECT_EQ(tabs->nextButton()->isVisible(), s.next);
    }
    auto *first = qobject_cast<QWebExperimentView *>(tabs->widget(0));
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(waitForScript(first->page(), "window.__calls !== undefined && typeof bridge_js === 'object'"));
    keepScreenshot(container, "web_container.png");
    QPointer<QWebExperimentView> page(first);
    container->close();
    EXPECT_TRUE(waitFor([&] { return page.isNull(); }));

    auto *single = new QWebExperiment(work.filePath("one"));
    single->show();
    EXPECT_EQ(single->tabs()->count(), 1);
    EXPECT_FALSE(single->tabs()->nextButton()->isVisible());
    EXPECT_FALSE(single->tabs()->leftButton()->isVisible());
    single->close();
}

// The library's site on a loopback port: the login page (the recorder with
// a login that sets the cookie) and the archives.
class LibraryServer
{
public:
    explicit LibraryServer(const QByteArray &page)
    {
        const QByteArray login = QByteArray(page).replace(
            "</script>", "window.login = function (name) { document.cookie = 'userInfo=' + encodeURIComponent("
                         "JSON.stringify({username: name})) + '; path=/'; };\n</script>");
        server.route("/", [login] { return QHttpServerResponse("text/html", login); });
        server.route("/files/<arg>", [this](const QString &name) {
            requests << name;
            if (!archives.contains(name))
                return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
            return QHttpServerResponse("application/zip", archives.value(name));
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    QHttpServer server;
    quint16 port = 0;
    QMap<QString, QByteArray> archives;
    QStringList requests;
};

QByteArray archive(const QTemporaryDir &scratch, const QList<ZipFixtureEntry> &entries)
{
    const QString path = scratch.filePath("a.zip");
    QFile::remove(path);
    return writeZipFixture(path, entries) ? readFile(path) : QByteArray();
}

// The texts of the download bars the view shows; a text drawn where the
// bar's fill hides it (at its right end, in the fill's colour) is marked.
QStringList shownBarTexts(const QWidget *view)
{
    QStringList texts;
    for (const QProgressBar *bar : view->findChildren<QProgressBar *>()) {
        if (!bar->isHidden())
            texts << bar->format() + (bar->value() > bar->minimum() ? QStringLiteral(" (under its fill)") : QString());
    }
    return texts;
}

// What the library view ends its downloads with and what it says: the text
// each download bar has as it goes, and the texts of every message box of
// the program shown meanwhile.
class LibraryWatch : public QObject
{
public:
    LibraryWatch() { qApp->installEventFilter(this); }
    ~LibraryWatch() override { qApp->removeEventFilter(this); }

    QStringList barEnds;
    QStringList boxes;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::DeferredDelete) {
            if (auto *bar = qobject_cast<QProgressBar *>(object))
                barEnds << bar->format();
        } else if (event->type() == QEvent::Show && object->isWidgetType() &&
                   object->objectName() == QLatin1String("MyMessageBox")) {
            boxes << DialogDriver::labelTexts(static_cast<QWidget *>(object));
        }
        return false;
    }
};

void closeMessageBoxes()
{
    while (QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox")))
        box->close();
}

int callCount(QWebEnginePage *page, const QString &name)
{
    return runScript(page, QStringLiteral("window.__calls.filter(function (c) { return c.name === '%1'; }).length")
                               .arg(name))
        .toInt();
}

TEST_F(WebWindows, LibraryLoginDownloadAndUpdate)
{
    LibraryServer library(recorder);
    ASSERT_NE(library.port, 0);
    QTemporaryDir scratch;
    library.archives.insert("lever-2024-05-06-07-08-09.zip", archive(scratch, {{"html/index.html", recorder}}));
    library.archives.insert("lever-2024-06-01-00-00-00.zip", archive(scratch, {{"html/index.html", recorder}}));
    library.archives.insert("slip-2024-05-06-07-08-09.zip",
                            archive(scratch, {{"../escaped.txt", "x"}, {"html/index.html", recorder}}));

    QLoginWebEngineView view(library.base() + "/#/login");
    view.resize(1100, 800);
    view.show();
    QWebEnginePage *page = view.page();
    ASSERT_TRUE(waitForScript(page, "window.__calls !== undefined && typeof bridge_js === 'object'"));
    EXPECT_EQ(runScript(page, "typeof bridge_js.close + typeof bridge_js.downloadExperiment").toString(),
              "undefinedfunction");

    runScript(page, "login('alice'); true");
    ASSERT_TRUE(waitFor([&] { return view.userName() == "alice"; }));
    EXPECT_EQ(view.userFolder(), work.filePath("User/alice/"));

    // Two elements of one id fetch once; an archive of another site is refused.
    const QString lever = library.base() + "/files/lever-2024-05-06-07-08-09.zip";
    const QString elsewhere = QStringLiteral("http://localhost:%1/files/lever-2024-06-01-00-00-00.zip").arg(library.port);
    runScript(page, QStringLiteral("bridge_js.downloadExperiment([{file: '%1', name: 'Lever', id: 12},"
                                   " {file: '%1', name: 'Lever', id: 12}, {file: '%2', name: 'Other', id: 13}]); true")
                        .arg(lever, elsewhere));
    ASSERT_TRUE(waitFor([&] { return !callArgument(page, "updateDownCards").isEmpty(); }));
    EXPECT_EQ(callArgument(page, "updateDownCards"), "[12]");
    EXPECT_EQ(library.requests, QStringList{"lever-2024-05-06-07-08-09.zip"});
    EXPECT_TRUE(QFile::exists(work.filePath("User/alice/lever-2024-05-06-07-08-09/html/index.html")));
    EXPECT_FALSE(QFile::exists(work.filePath("User/alice/lever-2024-05-06-07-08-09.zip")));
    EXPECT_TRUE(view.downloadBars().isEmpty());

    // A zip that reaches out of its folder writes nothing outside it.
    runScript(page, QStringLiteral("bridge_js.downloadExperiment([{file: '%1/files/slip-2024-05-06-07-08-09.zip',"
                                   " name: 'Slip', id: 14}]); true")
                        .arg(library.base()));
    ASSERT_TRUE(waitFor([&] { return callArgument(page, "updateDownCards") == "[12,14]"; }));
    EXPECT_FALSE(QFile::exists(work.filePath("User/alice/escaped.txt")));
    EXPECT_FALSE(QFile::exists(work.filePath("User/escaped.txt")));

    // Opening the stored version asks nothing.
    runScript(page, QStringLiteral("bridge_js.opeExperiment({file: '%1', name: 'Lever', id: 12}); true").arg(lever));
    ASSERT_TRUE(waitFor([&] { return view.openExperiments().contains(12); }));
    QWebExperiment *opened = view.openExperiments().value(12);
    EXPECT_EQ(opened->windowTitle(), "Lever");
    EXPECT_EQ(opened->tabs()->count(), 1);
    keepScreenshot(&view, "web_library.png");
    opened->close();
    ASSERT_TRUE(waitFor([&] { return view.openExperiments().isEmpty(); }));

    // A newer version: "更新并打开" fetches it and opens it once it is unpacked.
    DialogDriver driver(kPageTimeoutMs);
    driver.press("updateQuestion", QStringLiteral("更新并打开"));
    view.opeExperiment(QJsonObject{{"file", library.base() + "/files/lever-2024-06-01-00-00-00.zip"},
                                   {"name", "Lever 2"}, {"id", 12}});
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(view.openExperiments().isEmpty());
    ASSERT_TRUE(waitFor([&] { return view.openExperiments().contains(12); }));
    EXPECT_EQ(view.openExperiments().value(12)->windowTitle(), "Lever 2");
    EXPECT_FALSE(QFile::exists(work.filePath("User/alice/lever-2024-05-06-07-08-09")));
    EXPECT_TRUE(QFile::exists(work.filePath("User/alice/lever-2024-06-01-00-00-00/html/index.html")));
    view.openExperiments().value(12)->close();
    ASSERT_TRUE(waitFor([&] { return view.openExperiments().isEmpty(); }));

    // A failed download clears its bar, so the id can be fetched again.
    runScript(page, QStringLiteral("bridge_js.downloadExperiment([{file: '%1/files/missing-2024-01-01-00-00-00.zip',"
                                   " name: 'Missing', id: 15}]); true")
                        .arg(library.base()));
    ASSERT_TRUE(waitFor([&] { return library.requests.contains("missing-2024-01-01-00-00-00.zip"); }));
    EXPECT_TRUE(waitFor([&] { return view.downloadBars().isEmpty(); }));
    EXPECT_EQ(shownBarTexts(&view), QStringList{"下载失败"}); // said on its bar, which stays a while

    // Deleting: one entry, then everything of the user.
    view.deleteExperiment(14);
    EXPECT_FALSE(QFile::exists(work.filePath("User/alice/slip-2024-05-06-07-08-09")));
    view.deleteExperiment(-1);
    EXPECT_TRUE(QDir(work.filePath("User/alice")).isEmpty());
    EXPECT_TRUE(QDir(work.filePath("User/alice")).exists());
}

// An index of downloaded experiments that cannot be read lists nothing and
// records nothing: the user is told once, naming the file, and a download's
// bar says that it could not be recorded, where it said it was done. A
// missing or intact index says nothing, and its downloads end done. The
// delete and the open of an experiment say a damaged index too.
TEST_F(WebWindows, ADamagedLibraryIndexIsSaidOnceAndItsDownloadsAreNotCalledDone)
{
    ManualClock clock; // the bars that stay a while go when the test says
    LibraryServer library(recorder);
    ASSERT_NE(library.port, 0);
    QTemporaryDir scratch;
    library.archives.insert("lever-2024-05-06-07-08-09.zip", archive(scratch, {{"html/index.html", recorder}}));
    library.archives.insert("pulley-2024-05-06-07-08-09.zip", archive(scratch, {{"html/index.html", recorder}}));
    QLoginWebEngineView view(library.base() + "/#/login");
    view.resize(1100, 800);
    view.show();
    QWebEnginePage *page = view.page();
    ASSERT_TRUE(waitForScript(page, "window.__calls !== undefined && typeof bridge_js === 'object'"));
    LibraryWatch watch;

    const QByteArray broken = "[{\"id\":12,\"URL\":";
    const auto notJson = [&](const QString &index) { return writeFile(index, broken); };
    struct Case {
        const char *user;
        std::function<bool(const QString &index)> make;
        bool damaged;
        bool afterLogin; // the index is made once the user is logged in
        const char *listed; // what the page gets after the downloads
    };
    const Case cases[] = {
        {"none-yet", [](const QString &) { return true; }, false, false, "[12,14]"},
        {"intact", [](const QString &index) { return writeFile(index, "[{\"URL\":\"\",\"id\":5,\"time\":0}]"); },
         false, false, "[5,12,14]"},
        {"not-json", notJson, true, false, "[]"},
        {"a-folder", [](const QString &index) { return QDir().mkpath(index); }, true, false, "[]"},
        {"a-link-to-itself", [](const QString &index) { return QDir().mkpath(QFileInfo(index).path()) &&
                                                               QFile::link(index, index); },
         true, false, "[]"},
        {"not-json-after-the-login", notJson, true, true, "[]"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.user);
        const QString user = QString::fromLatin1(c.user);
        const QString index = work.filePath("User/" + user + "/ExperimentPageInfo.orv");
        watch.boxes.clear();
        watch.barEnds.clear();
        if (!c.afterLogin) {
            ASSERT_TRUE(c.make(index));
        }
        runScript(page, QStringLiteral("login('%1'); true").arg(user));
        ASSERT_TRUE(waitFor([&] { return view.userName() == user; }));
        if (c.afterLogin) {
            ASSERT_TRUE(c.make(index));
        }

        int ended = 0;
        for (const auto &[name, id] : {std::pair{"lever-2024-05-06-07-08-09.zip", 12},
                                       std::pair{"pulley-2024-05-06-07-08-09.zip", 14}}) {
            SCOPED_TRACE(name);
            const int sent = callCount(page, "updateDownCards");
            runScript(page, QStringLiteral("bridge_js.downloadExperiment([{file: '%1/files/%2', name: 'Kit', id: %3}]);"
                                           " true")
                                .arg(library.base(), QString::fromLatin1(name))
                                .arg(id));
            ASSERT_TRUE(waitFor([&] { return callCount(page, "updateDownCards") > sent; }));
            EXPECT_TRUE(QFile::exists(work.filePath("User/" + user + "/" + QFileInfo(name).completeBaseName() +
                                                    "/html/index.html")));
            // Not recorded: its bar says so while it stays; done: it goes at once.
            EXPECT_EQ(shownBarTexts(&view), c.damaged ? QStringList{"无法记录"} : QStringList{});
            if (user == QLatin1String("not-json") && ended == 0)
                keepScreenshot(&view, QStringLiteral("web_library_not_recorded.png"));
            clock.advance(60000);
            ++ended;
            ASSERT_TRUE(waitFor([&] { return watch.barEnds.size() == ended; }));
            EXPECT_EQ(watch.barEnds.last(), c.damaged ? "无法记录" : "解压完成");
        }
        EXPECT_TRUE(view.downloadBars().isEmpty());
        EXPECT_EQ(callArgument(page, "updateDownCards"), QString::fromLatin1(c.listed));
        const QString said =
            QStringLiteral("无法读取已下载实验的索引 %1（无法打开或已损坏），已下载的实验不会列出，新下载的实验也无法记录。|")
                .arg(QDir::toNativeSeparators(index));
        if (c.damaged) {
            EXPECT_EQ(watch.boxes.size(), 1) << watch.boxes.join('\n').toStdString();
            EXPECT_TRUE(!watch.boxes.isEmpty() && watch.boxes.first().contains(said)) << watch.boxes.join('\n').toStdString();
        } else {
            EXPECT_EQ(watch.boxes, QStringList{});
        }
        closeMessageBoxes();
    }

    // The delete and the open of a downloaded experiment meet an index damaged
    // after the login: said as a download does, and left as it is.
    const QJsonObject lever{{"file", library.base() + "/files/lever-2024-05-06-07-08-09.zip"}, {"name", "Lever"}, {"id", 12}};
    struct Sibling {
        const char *user;
        std::function<void()> act;
    };
    const Sibling siblings[] = {
        {"deletes", [&] { view.deleteExperiment(12); }},
        {"opens", [&] {
             DialogDriver driver(kPageTimeoutMs); // it cannot tell the stored version: asked to update
             driver.press("updateQuestion", QStringLiteral("直接打开"));
             view.opeExperiment(lever);
             EXPECT_TRUE(driver.finished()) << driver.report();
         }},
    };
    for (const Sibling &c : siblings) {
        SCOPED_TRACE(c.user);
        const QString user = QString::fromLatin1(c.user);
        const QString folder = work.filePath("User/" + user + "/lever-2024-05-06-07-08-09");
        ASSERT_TRUE(writeFile(folder + "/html/index.html", recorder));
        const QString index = work.filePath("User/" + user + "/ExperimentPageInfo.orv");
        ASSERT_TRUE(writeFile(index, QJsonDocument(QJsonArray{QJsonObject{{"URL", folder}, {"id", 12}, {"time", 0}}})
                                         .toJson(QJsonDocument::Compact)));
        const int sent = callCount(page, "updateDownCards");
        runScript(page, QStringLiteral("login('%1'); true").arg(user));
        ASSERT_TRUE(waitFor([&] { return callCount(page, "updateDownCards") > sent; }));
        EXPECT_EQ(callArgument(page, "updateDownCards"), "[12]");
        ASSERT_TRUE(writeFile(index, broken));
        watch.boxes.clear();
        c.act();
        DialogDriver::deliverPosted();
        EXPECT_EQ(watch.boxes.size(), 1) << watch.boxes.join('\n').toStdString();
        EXPECT_TRUE(!watch.boxes.isEmpty() && watch.boxes.first().contains(QDir::toNativeSeparators(index)))
            << watch.boxes.join('\n').toStdString();
        EXPECT_EQ(readFile(index), broken);
        EXPECT_TRUE(QFile::exists(folder + "/html/index.html"));
        closeMessageBoxes();
        for (QWebExperiment *opened : view.openExperiments())
            opened->close();
        ASSERT_TRUE(waitFor([&] { return view.openExperiments().isEmpty(); }));
    }
}

TEST_F(WebWindows, LibraryPopUpAsksBeforeItCloses)
{
    LibraryServer library(recorder);
    QLoginWebEngineView view(library.base() + "/#/login");
    view.resize(900, 700);
    view.show();
    ASSERT_TRUE(waitForScript(view.page(), "window.__calls !== undefined && typeof bridge_js === 'object'"));
    runScript(view.page(), QStringLiteral("window.open('%1/?edit'); true").arg(library.base()));
    ASSERT_TRUE(waitFor([&] { return view.popupView() && view.popupView()->isVisible(); }));
    QPointer<QNewWebEngineView> popup(view.popupView());
    ASSERT_TRUE(waitForScript(popup->page(), "window.__calls !== undefined && typeof bridge_js === 'object'"));
    EXPECT_EQ(runScript(popup->page(), "typeof bridge_js.downloadExperiment + typeof bridge_js.close").toString(),
              "functionundefined");
    // A second window request reuses the pop-up.
    runScript(view.page(), QStringLiteral("window.open('%1/?again'); true").arg(library.base()));
    EXPECT_TRUE(waitFor([&] { return popup && popup->url().toString().endsWith("?again"); }));
    EXPECT_EQ(view.popupView(), popup.data());

    // Unsaved work: the user says No and the pop-up stays; asked again next time.
    for (const char *answer : {"&No", "&Yes"}) {
        SCOPED_TRACE(answer);
        DialogDriver driver(kPageTimeoutMs);
        driver.press("closeQuestion", QString::fromLatin1(answer));
        popup->close();
        EXPECT_TRUE(waitFor([&] { return driver.finished(); })) << driver.report();
        // The answer taken: the question gone.
        EXPECT_TRUE(waitFor([] { return DialogDriver::findVisible("closeQuestion") == nullptr; }));
        if (QLatin1String(answer) == QLatin1String("&No")) {
            EXPECT_FALSE(popup.isNull());
            EXPECT_TRUE(popup->isVisible());
        }
    }
    EXPECT_TRUE(waitFor([&] { return popup.isNull() && view.popupView() == nullptr; }));

    // Saved work closes at once.
    runScript(view.page(), QStringLiteral("window.open('%1/?saved'); true").arg(library.base()));
    ASSERT_TRUE(waitFor([&] { return view.popupView() && view.popupView()->isVisible(); }));
    popup = view.popupView();
    ASSERT_TRUE(waitForScript(popup->page(), "window.__calls !== undefined"));
    runScript(popup->page(), "window.__mayClose = true; true");
    popup->close();
    EXPECT_TRUE(waitFor([&] { return popup.isNull(); }));
}

// Where nothing answers at the library's address (a loopback port nothing
// listens on refuses), the login page shows the program's own note in the
// interface's language, not the browser's error page; where the site
// answers, none.
TEST_F(WebWindows, AnUnreachableLibrarySaysSoInTheInterfacesLanguage)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const QString refusing = QStringLiteral("http://127.0.0.1:%1/#/login").arg(closed.serverPort());
    closed.close();
    const struct
    {
        const char *language;
        const char *note;
    } cases[] = {
        {"zh", "无法连接在线实验库，请检查网络连接后再试。"},
        {"en", "The online experiment library cannot be reached. Check the network connection and try again."},
    };
    for (const auto &c : cases) {
        const ProgramTranslation translation(QLatin1String(c.language) == QLatin1String("zh") ? nullptr : c.language);
        ASSERT_TRUE(translation.installed()) << c.language;
        QLoginWebEngineView view(refusing);
        view.resize(800, 600);
        view.show();
        QLabel *note = view.unreachableNote();
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(waitFor([&] { return note->isVisible(); })) << c.language;
        EXPECT_EQ(note->text().toStdString(), c.note) << c.language;
        EXPECT_EQ(note->geometry(), view.rect()) << c.language;
    }
    LibraryServer library(recorder);
    QLoginWebEngineView view(library.base() + "/#/login");
    view.show();
    ASSERT_TRUE(waitForScript(view.page(), "window.__calls !== undefined"));
    EXPECT_FALSE(view.unreachableNote()->isVisible());
}

// The download list as a pupil sees it while the library downloads, in each
// language on the walk's screen at its font step: a failed download's bar,
// which stays a while with its reason, through the layout checks (its text
// read on the bar's empty part and on its fill alike).
TEST_F(WebWindows, TheDownloadListReadsWholeOnTheWalksScreen)
{
    ManualClock clock; // the failed bar stays until the test is done
    const double savedZoom = uiZoomFactor;
    for (const QString &language : {QStringLiteral("zh"), QStringLiteral("en")}) {
        uiZoomFactor = walkZoomFactor(language, QStringLiteral(SHIPPED_RESOURCES "/config.ini"));
        const ProgramTranslation translation(language == QLatin1String("zh") ? nullptr : qPrintable(language));
        ASSERT_TRUE(translation.installed()) << language.toStdString();
        LibraryServer library(recorder);
        ASSERT_NE(library.port, 0);
        QLoginWebEngineView view(library.base() + "/#/login");
        view.showMaximized();
        QWebEnginePage *page = view.page();
        ASSERT_TRUE(waitForScript(page, "window.__calls !== undefined && typeof bridge_js === 'object'")) << language.toStdString();
        runScript(page, "login('alice'); true");
        ASSERT_TRUE(waitFor([&] { return view.userName() == "alice"; })) << language.toStdString();
        runScript(page, QStringLiteral("bridge_js.downloadExperiment([{file: '%1/files/missing-2024-01-01-00-00-00.zip',"
                                       " name: 'Missing', id: 15}]); true")
                            .arg(library.base()));
        ASSERT_TRUE(waitFor([&] { return library.requests.contains("missing-2024-01-01-00-00-00.zip"); }));
        ASSERT_TRUE(waitFor([&] { return view.downloadBars().isEmpty(); })) << language.toStdString();
        auto *list = view.findChild<QProgressBarList *>();
        ASSERT_TRUE(list && list->isVisible()) << language.toStdString();
        ASSERT_TRUE(framedAndStill(&view, kPageTimeoutMs)) << language.toStdString();
        const QStringList faults = layoutFaults(list, 2.0);
        EXPECT_TRUE(faults.isEmpty()) << language.toStdString() << ":\n" << faults.join(QLatin1Char('\n')).toStdString();
        keepScreenshot(&view, QStringLiteral("web_library_bars_%1.png").arg(language));
    }
    uiZoomFactor = savedZoom;
}

TEST_F(WebWindows, LibraryDeletesNothingBeforeALogin)
{
    ASSERT_TRUE(writeFile(work.filePath("User/bob/kit/html/index.html"), recorder));
    QLoginWebEngineView view("http://127.0.0.1:9/#/login");
    EXPECT_TRUE(view.userName().isEmpty());
    view.deleteExperiment(-1);
    view.deleteExperiment(3);
    EXPECT_TRUE(QFile::exists(work.filePath("User/bob/kit/html/index.html")));
}

} // namespace
