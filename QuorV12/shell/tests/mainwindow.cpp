// The main window: the logger-link set-up, page switching, the side-panel
// toggle, closing while a collection runs and ending the camera program.
#include "ProgramRunner.h"
#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/themecolors.h"
#include "shell/loggerlink.h"
#include "shell/mainwindow.h"

#include "LinkFixture.h"
#include "browse/databrowsewidget.h"
#include "dialogs/deferredstack.h"
#include "dialogs/maskwidget.h"
#include "settings/setwidget.h"
#include "shell/tests/support/messageboxanswerer.h"
#include "testing/dialogdriver.h"
#include "testing/WaitUntil.h"
#include "testing/isolatedfolders.h"
#include "web/launcher/specialusewidget.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Stands in for the logger link. Each override appends its name, mostly with its arguments, to one
// list, so a single comparison checks which calls came, with what and in which order.
class RecordingLink : public LoggerLink
{
public:
    QStringList calls;
    // The three containers below hold what the latest call passed; a repeated call overwrites them
    // but still adds its own entry to calls.
    QList<QString> prefixes;
    QList<qint64> disabledTypes;
    QMap<ushort, QList<ushort>> usbFilter;

    // The answer loadSensorDataBase gives. Set it before building a window, because the table is
    // loaded while the window is set up.
    bool sensorTableReads = true;

    bool loadSensorDataBase(const QString &path) override
    {
        calls << "loadSensorDataBase " + path;
        return sensorTableReads;
    }
    void loadDeviceNameInfo(const QString &usb, const QString &exp, const QString &ble) override
    {
        calls << "loadDeviceNameInfo " + usb + ' ' + exp + ' ' + ble;
    }
    void setSystemLanguage(const QString &language) override { calls << "setSystemLanguage " + language; }
    void setSensorDefaultDataSmooth(bool on) override
    {
        // The bool is formatted as a number, so true is recorded as "setSensorDefaultDataSmooth
        // 1".
        calls << QStringLiteral("setSensorDefaultDataSmooth %1").arg(on);
    }
    void setBroadcastBluetoothNameFilterRule(const QList<QString> &list) override
    {
        // Only the length is recorded: an entry ending in 0 means an empty list was passed.
        calls << QStringLiteral("setBroadcastBluetoothNameFilterRule %1").arg(list.size());
    }
    void setBluetoothNameFilterRule(const QList<QString> &list) override
    {
        calls << QStringLiteral("setBluetoothNameFilterRule");
        prefixes = list;
    }
    void setDisableDeviceType(const QList<qint64> &types) override
    {
        calls << QStringLiteral("setDisableDeviceType");
        disabledTypes = types;
    }
    void setVIDPIDFilter(const QMap<ushort, QList<ushort>> &filter) override
    {
        calls << QStringLiteral("setVIDPIDFilter");
        usbFilter = filter;
    }
    void stopCollect(const std::string &deviceMac) override
    {
        // The quotes make an empty address visible: it is recorded as stopCollect ''.
        calls << "stopCollect '" + QString::fromStdString(deviceMac) + '\'';
    }
    void stopScanDevice() override { calls << QStringLiteral("stopScanDevice"); }
    void setCommType(int type) override { calls << "setCommType " + QString::number(type); }
};

// Entry 2 alone has 200,100,50, so a button in that colour can only have taken it from there.
// Entries 0 and 1 are equal, so the tests don't tell those two apart.
constexpr char kTheme[] = R"(<color>
<array><id>0</id><value>10,20,30,1</value></array>
<array><id>1</id><value>10,20,30,1</value></array>
<array><id>2</id><value>200,100,50,1</value></array>
<array><id>3</id><value>40,40,40,1</value></array>
<array><id>10</id><value>240,240,240,1</value></array>
<array><id>11</id><value>255,255,255,1</value></array>
</color>)";
// The style sheet texts expected from the theme above. Its fourth number 1 comes out as an alpha
// of 255: 10,20,30,1 becomes rgba(10,20,30,255).
const QString kNormal = QStringLiteral("background-color:rgba(10,20,30,255)");
const QString kSelected = QStringLiteral("background-color:rgba(200,100,50,255)");

// The side panel calls the facade itself: the real one on a recording library
// boundary and recording transports.
class MainWindowTest : public LinkFixture
{
protected:
    // The order matters: the theme file must exist before it is loaded, and the recording link
    // must be installed before the window is built, since the window configures the link then. The
    // collecting flag lives in a singleton and would otherwise carry over from an earlier test.
    void SetUp() override
    {
        LinkFixture::SetUp();
        IsolatedFolders::writeFile(folders.programFolder() + "/color_0.xml", kTheme);
        loadColorTheme(0);
        setLoggerLink(&link);
        globalControl::instance()->setCollecting(false);
        window = std::make_unique<MainWindow>();
        window->selectStartPage();
    }
    void TearDown() override
    {
        // The window goes first because its destruction still calls stopCollect on the link; only
        // then may the link be taken away.
        window.reset();
        setLoggerLink(nullptr);
        globalControl::instance()->setCollecting(false);
        LinkFixture::TearDown();
    }

    // Finds a button by its object name. An unknown name gives null, which the tests dereference
    // unchecked, so renaming a button in the window means renaming it here.
    QToolButton *button(const char *name) { return window->findChild<QToolButton *>(name); }
    QWidget *panel() { return window->findChild<QWidget *>("devInfoListView"); }
    int page() { return window->findChild<QStackedWidget *>("mainStackWidget")->currentIndex(); }
    QWidget *bar() { return window->findChild<QWidget *>("naviWidget"); }

    // Members are destroyed in reverse order, so the folders and the link outlive the window even
    // if TearDown has not released it.
    IsolatedFolders folders;
    RecordingLink link;
    std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowTest, ConfiguresTheLoggerLinkOnceInOrderAndStopsCollectionAtTheEnd)
{
    const QString cwd = folders.programFolder();
    // The whole list is compared, so a missing, additional or reordered call fails the test. The
    // window looks for its data files directly in the program folder.
    const QStringList expected = {
        "loadSensorDataBase " + cwd + "/sensors.db",
        "loadDeviceNameInfo " + cwd + "/usbNameInfo.dat " + cwd + "/expNameInfo.dat " + cwd + "/bleNameInfo.dat",
        "setSystemLanguage " + currentLanguage(),
        "setSensorDefaultDataSmooth 1",
        "setBroadcastBluetoothNameFilterRule 0",
        "setBluetoothNameFilterRule",
        "setDisableDeviceType",
        "setVIDPIDFilter",
    };
    EXPECT_EQ(link.calls, expected);
    EXPECT_EQ(link.prefixes, (QList<QString>{"QG", "VP", "QC", "QD", "QB", "QF", "QH", "QJ", "Z3", "Z4", "X3", "X4",
                                             "N3", "R3", "P3"}));
    EXPECT_EQ(link.disabledTypes, QList<qint64>{59});
    ASSERT_EQ(link.usbFilter.size(), 8);
    // Counts the products over all vendors. The three vendors spelled out below hold 2, 4 and 1 of
    // the 14, which leaves 7 for the other five.
    int pairs = 0;
    for (const auto &products : std::as_const(link.usbFilter))
        pairs += products.size();
    EXPECT_EQ(pairs, 14);
    EXPECT_EQ(link.usbFilter.value(0x1A86), (QList<ushort>{0x5537, 0x55D3}));
    EXPECT_EQ(link.usbFilter.value(0x0483), (QList<ushort>{0x5740, 0x3801, 0x2006, 0x4001}));
    EXPECT_EQ(link.usbFilter.value(0x4348), QList<ushort>{0x5537});

    // Page switching and showing configure nothing again.
    window->dataButtonClick();
    window->currencyButtonClick();
    window->show();
    // Up to the navigation's fitting, a while after the first show.
    ASSERT_TRUE(waitUntil([&] { return button("linkButton")->maximumHeight() == bar()->width(); }, 5000));
    // Still eight calls: neither the page changes nor the delayed work after showing has touched
    // the link.
    EXPECT_EQ(link.calls.size(), expected.size());

    // Destroying the window adds exactly one call, the ninth, with an empty address instead of
    // that of a particular logger.
    window.reset();
    EXPECT_EQ(link.calls.size(), expected.size() + 1);
    EXPECT_EQ(link.calls.last(), QStringLiteral("stopCollect ''"));
}

// A sensors.db that gives no sensor table (the logger link tells which):
// the window says so once it is up, without waiting for an answer, and names
// the file; a table that reads says nothing.
TEST_F(MainWindowTest, ASensorDatabaseWithoutATableIsNamedInAMessage)
{
    for (const bool reads : {false, true}) {
        SCOPED_TRACE(reads ? "the table reads" : "no table");
        // The previous window is destroyed and its posted events are delivered before the next one
        // is built, so nothing left over from it can show up in this round.
        window.reset();
        DialogDriver::deliverPosted();
        link.sensorTableReads = reads;
        window = std::make_unique<MainWindow>();
        window->show();
        DialogDriver::deliverPosted();
        QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
        // A box must be there exactly when the table did not read: both a missing message and a
        // needless one fail.
        ASSERT_EQ(box != nullptr, !reads);
        if (!box)
            continue;
        // The text of all labels is joined, so the check does not depend on which label of the box
        // carries the file name.
        QString shown;
        for (const QLabel *label : box->findChildren<QLabel *>())
            shown += label->text();
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(folders.programFolder() + "/sensors.db")))
            << shown.toStdString();
        // Closed here so that the next round, which expects no box, does not find this one.
        box->close();
        DialogDriver::deliverPosted();
    }
}

// The start page switches the side panel to its USB list once, without
// asking; the run script's simulated logger makes it choose the serial link.
TEST_F(MainWindowTest, StartPageSwitchesTheLoggerLinkToUsbOnce)
{
    // Each row gives whether the logger is simulated, the connection type the facade must end up
    // with and the one transport start that must be logged.
    for (const auto &[simulated, type, started] :
         {std::tuple{false, CONNECTTYPE_USB, "usb.StartManage"}, std::tuple{true, CONNECTTYPE_SERIAL, "serial.startScanning"}}) {
        SCOPED_TRACE(simulated);
        window.reset();
        // The base fixture is taken down and built again in the middle of the test; the regular
        // TearDown later takes down the one built last.
        LinkFixture::TearDown(); // a fresh facade, with no connection type yet
        LinkFixture::build(false);
        if (simulated)
            qputenv("QUORV12_SIMULATED_LOGGER", "1");
        window = std::make_unique<MainWindow>();
        // Drops what building the window recorded, so the checks below see only what selecting the
        // start page causes.
        link.calls.clear();
        log.clear();
        center->clear();
        window->selectStartPage();
        // The second call must change nothing: the log is expected to hold one start and the
        // centre one stopCollect code, not two.
        window->selectStartPage();
        // Up to the link's start, and what it set off.
        ASSERT_TRUE(waitUntil([&] { return !log.lines().isEmpty(); }, 5000));
        DialogDriver::deliverPosted();
        qunsetenv("QUORV12_SIMULATED_LOGGER");
        EXPECT_TRUE(link.calls.isEmpty()) << link.calls.join(", ").toStdString();
        EXPECT_EQ(facade->getCommType(), type);
        EXPECT_EQ(log.lines(), QStringList{started});
        EXPECT_EQ(center->codes(), std::vector<INTERFACETYPE>{INTERFACETYPE_stopCollect});
    }
}

// The settings page is not on the first screen: it is built after it, yet
// before the loggers are first looked for, so its connected devices keep
// what they report from the start.
TEST_F(MainWindowTest, TheSettingsPageIsBuiltBeforeTheFirstLookForLoggers)
{
    auto *stack = window->findChild<DeferredStack *>("mainStackWidget");
    ASSERT_NE(stack, nullptr);
    EXPECT_FALSE(stack->isBuilt(4));
    log.clear();
    // Holds the log as it was when the settings page was built. Without a value the page was never
    // built; an empty list means it was built before any transport started.
    std::optional<QStringList> linkAtBuild;
    QObject::connect(stack, &DeferredStack::pageBuilt, stack, [&](int index, QWidget *) {
        if (index == 4)
            linkAtBuild = log.lines();
    });
    // The first logged line marks the first look for loggers. By then the page must already have
    // been built, so there is no further wait for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !log.lines().isEmpty(); })) << "the loggers were not looked for";
    ASSERT_TRUE(linkAtBuild.has_value()) << "the settings page was not built";
    EXPECT_EQ(*linkAtBuild, QStringList()) << "built after the loggers were looked for";
    EXPECT_NE(window->findChild<setWidget *>(), nullptr);
}

TEST(LoginPage, AddressUsesHttpsAndTheLoginRoute)
{
    const QUrl address(loginPageAddress());
    EXPECT_EQ(address.scheme(), QStringLiteral("https"));
    EXPECT_FALSE(address.host().isEmpty());
    // The route lies behind the "#", as in /#/login, so the path is just "/" and "/login" is the
    // fragment. An address with /login as its path would fail here.
    EXPECT_EQ(address.path(), QStringLiteral("/"));
    EXPECT_EQ(address.fragment(), QStringLiteral("/login"));
}

TEST_F(MainWindowTest, StartsWithoutTheOtherPagesAndWithoutAWebView)
{
    auto *stack = window->findChild<DeferredStack *>("mainStackWidget");
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), 5);
    // The collection page is shown.
    for (int i = 0; i < stack->count(); ++i)
        EXPECT_EQ(stack->isBuilt(i), i == 0) << i;
    EXPECT_TRUE(window->findChildren<QWebEngineView *>().isEmpty());
    EXPECT_EQ(window->findChild<dataBrowseWidget *>(), nullptr);

    // The click builds page 2 and makes it current before it returns, so no waiting is needed.
    button("dataButton")->click();
    EXPECT_TRUE(stack->isBuilt(2));
    EXPECT_EQ(stack->currentWidget(), window->findChild<dataBrowseWidget *>());
    EXPECT_TRUE(window->findChildren<QWebEngineView *>().isEmpty()) << "the data browser has no web view";
    button("customizedButton")->click();
    EXPECT_EQ(stack->currentWidget(), window->findChild<SpecialUseWidget *>());
    // The one web view belongs to the page just opened; a second would mean that another page had
    // been built along with it.
    EXPECT_EQ(window->findChildren<QWebEngineView *>().size(), 1);
    EXPECT_FALSE(stack->isBuilt(3)) << "the login page waits for its button";
}

TEST_F(MainWindowTest, PageButtonsSelectTheirPageAndColour)
{
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(button("currencyButton")->styleSheet().contains(kSelected));
    // The collection page comes last, so its button is also tested as a real change back from page
    // 4.
    const struct {
        const char *button;
        int page;
    } cases[] = {{"customizedButton", 1}, {"dataButton", 2}, {"loginButton", 3}, {"setButton", 4}, {"currencyButton", 0}};
    for (const auto &c : cases) {
        button(c.button)->click();
        EXPECT_EQ(page(), c.page) << c.button;
        // All five buttons are checked after each click, so a button that keeps the selected
        // colour after losing the selection is caught. Turning one side into std::string compares
        // the characters; two plain pointers would compare addresses.
        for (const char *name : {"currencyButton", "customizedButton", "dataButton", "loginButton", "setButton"})
            EXPECT_TRUE(button(name)->styleSheet().contains(name == std::string(c.button) ? kSelected : kNormal))
                << c.button << " shown, " << name << " coloured " << button(name)->styleSheet().toStdString();
    }
    EXPECT_EQ(button("linkButton")->text(), QString());
    EXPECT_EQ(button("dataButton")->text(), QStringLiteral("数据"));
    EXPECT_EQ(button("dataButton")->toolTip(), QStringLiteral("数据"));
}

TEST_F(MainWindowTest, WhileCollectingOnlyTheCollectionPageCanBeChosen)
{
    window->show();
    window->dataButtonClick();
    window->currencyButtonClick();
    ASSERT_EQ(page(), 0);
    // Bar width, panel state and button styles are noted before collecting starts, to show that a
    // refused click leaves no partial change behind.
    const int barMinimum = bar()->minimumWidth();
    const bool panelHidden = panel()->isHidden();
    QStringList styles;
    for (QToolButton *b : bar()->findChildren<QToolButton *>())
        styles << b->styleSheet();

    globalControl::instance()->setCollecting(true);
    {
        // The answerer lives only in this block. Each refused click opens a box that it confirms,
        // so four clicks leave four equal texts of the form title|message.
        MessageBoxAnswerer answerer(QStringLiteral("确定"));
        for (const char *name : {"dataButton", "setButton", "loginButton", "customizedButton"})
            button(name)->click();
        EXPECT_EQ(answerer.texts(), QStringList(4, QStringLiteral("提示|数据采集中，请停止采集！")));
    }
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(panel()->isHidden(), panelHidden);
    EXPECT_EQ(bar()->minimumWidth(), barMinimum);
    QStringList after;
    for (QToolButton *b : bar()->findChildren<QToolButton *>())
        after << b->styleSheet();
    EXPECT_EQ(after, styles);

    // From another page the collection page is still reachable.
    globalControl::instance()->setCollecting(false);
    window->dataButtonClick();
    globalControl::instance()->setCollecting(true);
    // Here the current page is the data page, so this is a real change of page during collection,
    // not a click on the page already shown.
    window->currencyButtonClick();
    EXPECT_EQ(page(), 0);
}

TEST_F(MainWindowTest, LinkButtonTogglesTheSidePanelOnTheCollectionPageOnly)
{
    ASSERT_FALSE(panel()->isHidden());
    window->linkButtonClick();
    EXPECT_TRUE(panel()->isHidden());
    // The flag must be down as soon as the click returns, and the next line expects it back within
    // a second without further action.
    EXPECT_FALSE(globalControl::instance()->isAdaptiveLayout()) << "layouts hold still during the jump";
    EXPECT_TRUE(QTest::qWaitFor([] { return globalControl::instance()->isAdaptiveLayout(); }, 1000));

    // Hidden on the collection page: it stays hidden after a round trip.
    window->dataButtonClick();
    EXPECT_TRUE(panel()->isHidden());
    // Had this click toggled the wish kept for the collection page, the panel would be visible
    // after the return below.
    window->linkButtonClick(); // not on the collection page: nothing
    window->currencyButtonClick();
    EXPECT_TRUE(panel()->isHidden());

    window->linkButtonClick();
    EXPECT_FALSE(panel()->isHidden());
    // Leaving the page hides the panel without forgetting that it was wanted, unlike hiding it
    // with the link button.
    window->setButtonClick();
    EXPECT_TRUE(panel()->isHidden());
    window->currencyButtonClick();
    EXPECT_FALSE(panel()->isHidden()) << "wanted on the collection page: shown again";

    // Choosing the collection page while on it neither shows nor hides.
    window->linkButtonClick();
    window->currencyButtonClick();
    EXPECT_TRUE(panel()->isHidden());
}

TEST_F(MainWindowTest, FirstShowSquaresTheLinkButtonAndSizesTheIcons)
{
    window->show();
    QWidget *navigation = bar();
    QToolButton *linkButton = button("linkButton");
    // The fitting runs some time after the first show, so the height is polled. Once it equals the
    // bar's width, the icon sizes are checked without another wait.
    ASSERT_TRUE(QTest::qWaitFor([&] { return linkButton->maximumHeight() == navigation->width(); }, 2000));
    EXPECT_EQ(linkButton->minimumHeight(), navigation->width());
    // Icons are half as wide as the bar in whole pixels: a bar of 75 would give 37.
    for (QToolButton *b : navigation->findChildren<QToolButton *>())
        EXPECT_EQ(b->iconSize(), QSize(navigation->width() / 2, navigation->width() / 2)) << qPrintable(b->objectName());

    // A later show adjusts nothing.
    linkButton->setMaximumHeight(7);
    window->hide();
    window->show();
    QTest::qWait(400);
    EXPECT_EQ(linkButton->maximumHeight(), 7);

    window->showState(false);
    EXPECT_TRUE(globalControl::instance()->isMainWindowHidden());
    window->showState(true);
    EXPECT_FALSE(globalControl::instance()->isMainWindowHidden());
}

TEST_F(MainWindowTest, ClosingWhileCollectingAsksFirst)
{
    window->show();
    globalControl::instance()->setCollecting(true);
    {
        // With the cancelling answer close() returns false, and both the window and the collection
        // stay as they were.
        MessageBoxAnswerer answerer(QStringLiteral("取消"));
        EXPECT_FALSE(window->close());
        EXPECT_EQ(answerer.texts(), QStringList{QStringLiteral("提示|数据采集中，请停止采集！")});
    }
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(globalControl::instance()->isCollecting());
    {
        MessageBoxAnswerer answerer(QStringLiteral("确定"));
        EXPECT_TRUE(window->close());
    }
    EXPECT_FALSE(window->isVisible());

    // Not collecting: closes at once, without a question.
    globalControl::instance()->setCollecting(false);
    window->show();
    // This answerer stays alive through the close; its empty list proves that no question it could
    // have answered came up.
    MessageBoxAnswerer answerer(QStringLiteral("确定"));
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(answerer.texts().isEmpty());
}

TEST_F(MainWindowTest, TheDialogOverlayCoversTheWindowWhileARegisteredDialogIsShown)
{
    window->resize(1100, 760);
    window->show();
    MaskWidget *overlay = MaskWidget::instance();
    // The overlay goes by object name: a plain widget with no link to the window is enough to
    // raise it once its name is registered.
    overlay->addDialogName(QStringLiteral("MyMessageBox"));
    QWidget dialog;
    dialog.setObjectName(QStringLiteral("MyMessageBox"));
    dialog.show();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->parentWidget(), window.get());
    // The geometry is relative to the parent, so covering the whole window means starting at 0,0
    // with the window's size.
    EXPECT_EQ(overlay->geometry(), QRect(QPoint(0, 0), window->size()));
    dialog.hide();
    EXPECT_FALSE(overlay->isVisible());
}

TEST_F(MainWindowTest, ClosingEndsOnlyACameraProgramItStarted)
{
    // A camera program stand-in: a program of that name that waits.
    const QString camera = folders.root() + "/QuorV12CameraApp";
    // The link gives the sleep program the camera program's file name, which is the name the
    // runner reports and is asked for below.
    ASSERT_TRUE(QFile::link(QStandardPaths::findExecutable(QStringLiteral("sleep")), camera));
    ProgramRunner *runner = ProgramRunner::instance();
    // Created before the first close, so it would also catch an end reported when no program had
    // been started.
    QSignalSpy ended(runner, &ProgramRunner::ended);

    // Never started: nothing is ended, nothing reports a failure.
    window->show();
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(ended.wait(300));

    ASSERT_TRUE(runner->start(camera, {QStringLiteral("30")}));
    window->show();
    EXPECT_TRUE(window->close());
    ASSERT_TRUE(ended.wait(2000));
    // The signal carries the program's file name without its folder, and 0 even though the program
    // was ended early.
    EXPECT_EQ(ended.takeFirst(), (QVariantList{QStringLiteral("QuorV12CameraApp"), 0}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !runner->isRunning(QStringLiteral("QuorV12CameraApp")); }, 2000));
}

} // namespace
