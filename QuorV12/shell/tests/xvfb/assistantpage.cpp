// The assistant under a real window system, with QtWebEngine: the main
// window's hidden button, its chat with our page and the page's calls
// through the web channel (a picture of the main window, voice without a
// microphone, closing), the chat's place beside the button, F12, and what the
// page may not do: reach widget slots, leave its folder, open pop-ups.
// A screenshot of the open chat goes to $ASSISTANT_SCREENSHOTS.
#include "shell/aiassistantbutton.h"
#include "shell/base/themecolors.h"
#include "shell/mainwindow.h"
#include "web/bridge/localwebpage.h"

#include "testing/isolatedfolders.h"
#include "testing/quietloggerlink.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QAudioDevice>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Limit in milliseconds for one wait, not for a whole test. runScript and waitUntil each start
// their own clock, so a poll that begins a script at 19 s can last nearly 39 s in total.
constexpr int kPageTimeoutMs = 20000;

// Runs a script on the page and waits for its value.
QVariant runScript(QWebEnginePage *page, const QString &script)
{
    // Shared with the callback by value, so an answer that comes after the timeout still writes to
    // live memory. The optional tells "no answer yet" apart from an answer that is itself an
    // invalid QVariant, such as undefined.
    auto result = std::make_shared<std::optional<QVariant>>();
    page->runJavaScript(script, [result](const QVariant &value) { *result = value; });
    QElapsedTimer clock;
    clock.start();
    // The answer is delivered through the event loop, so the wait has to keep that loop running; a
    // plain sleep would hold the answer back.
    while (!result->has_value() && clock.elapsed() < kPageTimeoutMs)
        QTest::qWait(20);
    // A timeout looks the same as a script that gives undefined: callers read it as false, 0 or an
    // empty string.
    return result->value_or(QVariant());
}

// Tests the condition before the first pause, so a state already reached costs no delay. After the
// limit it gives false without one more test.
bool waitUntil(const std::function<bool()> &condition)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kPageTimeoutMs) {
        if (condition())
            return true;
        QTest::qWait(50);
    }
    return false;
}

// The script runs again on each poll, so it must be an expression without side effects whose value
// converts to bool.
bool waitForScript(QWebEnginePage *page, const QString &condition)
{
    return waitUntil([&] { return runScript(page, condition).toBool(); });
}

// Globals, because a Qt message handler is a plain function with no place for a context pointer.
// SetUp empties the list for each test.
QStringList g_debugLines;
QtMessageHandler g_previousHandler = nullptr;

// Selects by category and not by severity, so a warning in the same category would be kept too.
// Each message is passed on, which needs g_previousHandler to be set.
void keepWebDebugLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && QByteArray(context.category) == "quorv12.web")
        g_debugLines << message;
    g_previousHandler(type, context, message);
}

// Each test gets its own program folder, main window and loaded page. The page records what the
// program sends it in window.assistantEvents; tests act through clicks, keys or scripts, then wait
// for a named event there and compare its value. The list grows for the life of the page, so waits
// count totals: the second opening is awaited as 2.
class AssistantPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The page and the client script are copied, so a test can delete one or add a
        // neighbouring folder without touching the built program.
        for (const char *file : {"qwebchannel.js", "html/AIAssistant/index.html"})
            IsolatedFolders::writeFile(folders.programFolder() + '/' + file,
                                       IsolatedFolders::readFile(QStringLiteral(QUORV12_BUILT_PROGRAM_FOLDER "/") + file));
        IsolatedFolders::writeFile(folders.programFolder() + "/color_0.xml",
                                   IsolatedFolders::readFile(QStringLiteral(QUORV12_BUILT_PROGRAM_FOLDER "/color_0.xml")));
        loadColorTheme(0);
        setLoggerLink(&link);
        g_debugLines.clear();
        // Built here and not as a plain member, so that the files, the theme and the logger link
        // are in place before its constructor runs.
        window = std::make_unique<MainWindow>();
        window->resize(1000, 700);
        window->move(0, 0);
        window->show();
        // A fatal failure here skips the test body, but TearDown still runs, so it has to cope
        // with a half-finished setup.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        assistant = window->findChild<AIAssistantButton *>();
        ASSERT_NE(assistant, nullptr);
        // Has to stand before chatView(), because that call is what brings the web view into
        // being.
        EXPECT_EQ(assistant->findChild<QWebEngineView *>(), nullptr) << "no web view before the chat is asked for";
        view = assistant->chatView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view, assistant->findChild<QWebEngineView *>("AIAssistantWebView"));
        // Loading is asynchronous. Without this wait a test could read the event list before the
        // page has created it and take the missing list for an empty one.
        ASSERT_TRUE(waitForScript(page(), "document.readyState === 'complete' && !!window.assistantEvents"));
    }
    void TearDown() override
    {
        // The window goes first, so anything logged while it is destroyed still finds the link;
        // the pointer is then cleared before the link member itself dies.
        window.reset();
        setLoggerLink(nullptr);
    }

    QWebEnginePage *page() { return view->page(); }
    QWidget *chat() { return assistant->findChild<QWidget *>("AIAssistantChatWindow"); }
    // Takes the first tool button found at any depth, without a name. Another one added under the
    // assistant could change which button the tests press.
    QToolButton *toolButton() { return assistant->findChild<QToolButton *>(); }

    // What the program has sent the page, in order.
    QJsonArray events()
    {
        // The list travels as JSON text, and a timeout or a missing list ends as an empty array.
        // count() then gives 0, so a zero alone does not prove that the page answered.
        return QJsonDocument::fromJson(runScript(page(), "JSON.stringify(window.assistantEvents)").toString().toUtf8())
            .array();
    }
    int count(const QString &name)
    {
        int n = 0;
        for (const QJsonValue &event : events())
            n += event.toObject().value("name").toString() == name;
        return n;
    }
    // Later matches overwrite earlier ones. The result is an empty object if there is no such
    // event or its value is not an object.
    QJsonObject lastValue(const QString &name)
    {
        QJsonObject value;
        for (const QJsonValue &event : events())
            if (event.toObject().value("name").toString() == name)
                value = event.toObject().value("value").toObject();
        return value;
    }
    // times is the total since the page loaded, not the number of new events, and more than that
    // also passes. The name goes into the script unescaped, so it must not contain a quote.
    bool waitForEvent(const QString &name, int times = 1)
    {
        return waitForScript(page(), QStringLiteral("window.assistantEvents.filter(e => e.name === '%1').length >= %2")
                                         .arg(name)
                                         .arg(times));
    }
    // Expects a closed chat, since a click on an open one closes it and the wait would run out. A
    // failed ASSERT leaves just this helper; the calling test goes on.
    void openByClick()
    {
        assistant->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(assistant));
        // Read before the click: with 0 earlier openings the wait is for 1, so an old event cannot
        // satisfy it.
        const int opened = count("onChatOpened");
        QTest::mouseClick(toolButton(), Qt::LeftButton);
        ASSERT_TRUE(waitForEvent("onChatOpened", opened + 1));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chat()));
    }
    // Delivers the event synchronously, so the effect can be checked on the next line. The local
    // point stays at the button's centre; the drag is expressed by the global point alone.
    void sendMouse(QEvent::Type type, const QPoint &global, Qt::MouseButtons buttons)
    {
        QWidget *target = toolButton();
        const QPoint local(target->width() / 2, target->height() / 2);
        // A move has no button of its own, so the held ones are given in buttons. For a release,
        // buttons is the state afterwards, hence NoButton.
        QMouseEvent event(type, local, global, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }

    IsolatedFolders folders;
    QuietLoggerLink link;
    std::unique_ptr<MainWindow> window;
    // Not owned: this and view belong to the window's object tree and dangle once TearDown has
    // reset it.
    AIAssistantButton *assistant = nullptr;
    QWebEngineView *view = nullptr;
};

TEST_F(AssistantPage, TheMainWindowHasItHiddenAndAClickOpensOurPageBesideIt)
{
    EXPECT_TRUE(assistant->isHidden());
    EXPECT_TRUE(assistant->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(assistant->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(assistant->size(), QSize(200, 200));
    EXPECT_EQ(toolButton()->toolTip(), QStringLiteral("AI实验教学助手"));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::right() is the last column inside the area. With 1920x1080 available at the origin
    // this is (1919 - 230, 1079 - 280) = (1689, 799), which leaves 31 free columns to the right of
    // the 200 pixel button and 81 rows below it.
    EXPECT_EQ(assistant->pos(), QPoint(available.right() - 230, available.bottom() - 280));
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(folders.programFolder() + "/html/AIAssistant/index.html"));
    EXPECT_EQ(count("onChatOpened"), 0);

    openByClick();
    EXPECT_EQ(chat()->size(), QSize(900, 760));
    // Uses the program's own placement function, so this shows that its result is applied. The
    // test at the left edge checks the placement against fixed numbers.
    EXPECT_EQ(chat()->pos(), chatWindowPosition(assistant->geometry(), chat()->size(), available));
    // The page drawn on the screen: its header and its message area shown.
    const QRect area = chat()->frameGeometry();
    QImage screen;
    QImage shot;
    // The opening event can come before the page is painted, so the screen is grabbed until both
    // colours appear. The result is ignored because the expectations below tell which pixel is
    // wrong.
    waitUntil([&] {
        screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        shot = screen.copy(area);
        return QColor(shot.pixel(450, 20)) == QColor(0x43, 0x8b, 0xff) &&
               QColor(shot.pixel(450, 400)) == QColor(0xf4, 0xf7, 0xfc);
    });
    const QString folder = qEnvironmentVariable("ASSISTANT_SCREENSHOTS");
    // The picture is saved before the colour checks and also after a timeout, so a failed run
    // leaves something to look at.
    if (!folder.isEmpty() && QDir().mkpath(folder))
        screen.save(folder + "/assistant-chat.png");
    QSet<QRgb> colours;
    // Every third pixel in both directions is enough: 300 x 254 = 76200 samples for a chat of 900
    // x 760.
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GE(colours.size(), 16) << "the chat looks blank";
    EXPECT_EQ(QColor(shot.pixel(450, 20)), QColor(0x43, 0x8b, 0xff)) << "no header of our page";
    EXPECT_EQ(QColor(shot.pixel(450, 400)), QColor(0xf4, 0xf7, 0xfc)) << "no message area of our page";
}

TEST_F(AssistantPage, ThePageGetsAPngOfTheMainWindowOnlyWhenItAsksForOne)
{
    openByClick();
    // Clicks the page's own element and not the bridge, so the page's script is tested along with
    // the program's answer.
    runScript(page(), "document.getElementById('picture').click()");
    ASSERT_TRUE(waitForEvent("uploadCurrentExpData"));
    const QJsonObject answer = lastValue("uploadCurrentExpData");
    EXPECT_EQ(answer.value("Data").toArray(), QJsonArray());
    const QJsonArray pictures = answer.value("picture").toArray();
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_EQ(pictures.first()["name"].toString(), QStringLiteral("experiment_screenshot.png"));
    const QString data = pictures.first()["data"].toString();
    const QString prefix = QStringLiteral("data:image/png;base64,");
    ASSERT_TRUE(data.startsWith(prefix));
    // Cuts off the 22 characters of the prefix before decoding. Naming the format makes another
    // image type under a PNG label fail.
    const QImage picture = QImage::fromData(QByteArray::fromBase64(data.mid(prefix.size()).toLatin1()), "PNG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), window->size());
    // The page could show it: the browser decoded the same picture.
    ASSERT_TRUE(waitForScript(page(), "(document.querySelector('#messages img') || {}).naturalWidth > 0"));
    EXPECT_EQ(runScript(page(), "document.querySelector('#messages img').naturalWidth").toInt(), window->width());

    runScript(page(), "window.bridge_js.getCurrentExpData({ExpDataType: ['csv']})");
    // The first answer is still in the list, so waiting for one event would return at once and
    // lastValue would give the old picture.
    ASSERT_TRUE(waitForEvent("uploadCurrentExpData", 2));
    // Compares the whole object, so an additional key would fail as well. A request for csv alone
    // gets both keys, with empty arrays.
    EXPECT_EQ(lastValue("uploadCurrentExpData"), (QJsonObject{{"picture", QJsonArray()}, {"Data", QJsonArray()}}));
}

TEST_F(AssistantPage, WithoutAMicrophoneBothVoiceCallsGiveAnEmptyResult)
{
    // With a real device the first call could start a recording, and the empty results expected
    // below would not apply.
    if (!QMediaDevices::defaultAudioInput().isNull())
        GTEST_SKIP() << "this machine has a microphone";
    openByClick();
    const QJsonObject empty{{"data", ""}, {"mime", "audio/wav"}, {"duration", 0}};
    runScript(page(), "document.getElementById('record').click()");
    ASSERT_TRUE(waitForEvent("onVoiceRecordResult"));
    EXPECT_EQ(lastValue("onVoiceRecordResult"), empty);
    // Nothing is being recorded at this point; the stop must still answer, so that the page is not
    // left waiting.
    runScript(page(), "window.bridge_js.stopVoiceRecord()");
    ASSERT_TRUE(waitForEvent("onVoiceRecordResult", 2));
    EXPECT_EQ(lastValue("onVoiceRecordResult"), empty);
    EXPECT_TRUE(assistant->isVisible()); // shown by the test, not hidden by the failed start
}

TEST_F(AssistantPage, ThePageClosesTheChatAndTheNextClickOpensItAgain)
{
    openByClick();
    runScript(page(), "window.bridge_js.closeChatWindow()");
    ASSERT_TRUE(waitForEvent("onChatClosed"));
    EXPECT_FALSE(chat()->isVisible());
    QTest::mouseClick(toolButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForEvent("onChatOpened", 2));
    EXPECT_TRUE(chat()->isVisible());
    // The same button closes an open chat. The totals run opened 1, closed 1, opened 2, closed 2.
    QTest::mouseClick(toolButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForEvent("onChatClosed", 2));
    EXPECT_FALSE(chat()->isVisible());
}

TEST_F(AssistantPage, AtTheLeftEdgeTheChatOpensToTheRightAndFollowsADrag)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Moved before the opening, so that the first placement already sees the button at the edge.
    assistant->move(available.left(), 20);
    openByClick();
    // With the area at the origin this is (0 + 200 + 8, 0) = (208, 0): the button's width plus a
    // gap of 8, and the top of the area although the button itself is at y = 20.
    EXPECT_EQ(chat()->pos(), QPoint(available.left() + 200 + 8, available.top()));

    // The exact grip point does not matter, since the drag is measured as a difference of global
    // positions. With the area at the origin the button goes from (0, 20) to (300, 60).
    const QPoint start = toolButton()->mapToGlobal(QPoint(75, 75));
    const QPoint before = assistant->pos();
    sendMouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
    sendMouse(QEvent::MouseMove, start + QPoint(300, 40), Qt::LeftButton);
    EXPECT_EQ(assistant->pos(), before + QPoint(300, 40));
    EXPECT_EQ(chat()->pos(), chatWindowPosition(assistant->geometry(), chat()->size(), available));
    // Rules out a chat that stayed where it was, should the placement function give the same point
    // for both button positions.
    EXPECT_NE(chat()->pos(), QPoint(available.left() + 208, available.top()));
    sendMouse(QEvent::MouseButtonRelease, start + QPoint(300, 40), Qt::NoButton);
    sendMouse(QEvent::MouseMove, start + QPoint(400, 40), Qt::NoButton);
    EXPECT_EQ(assistant->pos(), before + QPoint(300, 40)) << "moved after the release";
    // The release over the button counts as a click.
    ASSERT_TRUE(waitForEvent("onChatClosed"));
}

TEST_F(AssistantPage, F12TogglesTheDeveloperTools)
{
    // Searches afresh on each call, because the window does not exist until F12 is first pressed.
    // Hidden windows are found too, which the last check relies on.
    const auto devTools = [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->windowTitle() == QStringLiteral("AI Assistant DevTools"))
                return widget;
        return static_cast<QWidget *>(nullptr);
    };
    EXPECT_EQ(devTools(), nullptr);
    assistant->show();
    QTest::keyClick(toolButton(), Qt::Key_F12);
    ASSERT_NE(devTools(), nullptr);
    EXPECT_TRUE(devTools()->isVisible());
    EXPECT_EQ(devTools()->size(), QSize(1100, 700));
    // Sent to the web view this time: the key has to work there as well as on the button, and both
    // must act on the same window.
    QTest::keyClick(view, Qt::Key_F12);
    EXPECT_FALSE(devTools()->isVisible());
}

TEST_F(AssistantPage, TheBridgeCarriesOnlyTheAssistantsCalls)
{
    // The channel's client script offers callable methods as functions, while signals are objects
    // with connect(), so the filter leaves signals out.
    const QStringList members =
        runScript(page(), "Object.keys(window.bridge_js).filter(k => typeof window.bridge_js[k] === 'function')")
            .toStringList();
    for (const char *call : {"closeChatWindow", "getCurrentExpData", "handleDownloadRequested", "toggleDevTools",
                             "startVoiceRecord", "stopVoiceRecord", "onButtonClicked", "updateWebViewPosition"})
        EXPECT_TRUE(members.contains(QLatin1String(call))) << call;
    // QWidget methods that the channel would offer to the page if a widget itself were published
    // as the bridge.
    for (const char *widgetSlot : {"close", "hide", "show", "setVisible", "setHidden", "setEnabled", "setDisabled",
                                   "raise", "lower", "update", "repaint", "setFocus", "setStyleSheet", "setWindowTitle",
                                   "showFullScreen", "showMaximized", "showMinimized", "showNormal", "grab"})
        EXPECT_FALSE(members.contains(QLatin1String(widgetSlot))) << widgetSlot;
    // Properties are published separately from methods, so one of QWidget's is checked too.
    EXPECT_EQ(runScript(page(), "typeof window.bridge_js.windowTitle").toString(), QStringLiteral("undefined"));
    // A bad argument where a download is expected does nothing.
    runScript(page(), "window.bridge_js.handleDownloadRequested(window.bridge_js)");
    runScript(page(), "window.bridge_js.handleDownloadRequested(null)");
    EXPECT_TRUE(waitForScript(page(), "typeof window.bridge_js.closeChatWindow === 'function'"));
}

TEST_F(AssistantPage, ThePageCannotLeaveItsFolderNorOpenPopUps)
{
    // The folder's name begins with the permitted one, so a comparison of bare path prefixes would
    // let it through. Its page replaces the event list, so getting there would make the count of
    // onChatOpened 0.
    IsolatedFolders::writeFile(folders.programFolder() + "/html/AIAssistant2/index.html",
                               "<script>window.assistantEvents = ['elsewhere'];</script>");
    const QUrl home = view->url();
    auto *local = qobject_cast<LocalWebPage *>(page());
    ASSERT_NE(local, nullptr);
    // Connected before the first attempt, because a spy does not see earlier signals.
    QSignalSpy refused(local, &LocalWebPage::navigationRefused);
    openByClick();

    const QStringList elsewhere = {
        "https://example.invalid/",
        "file:///etc/hostname",
        QUrl::fromLocalFile(folders.programFolder() + "/html/AIAssistant2/index.html").toString(),
        QUrl::fromLocalFile(folders.programFolder() + "/html/AIAssistant/../AIAssistant2/index.html").toString(),
    };
    for (const QString &address : elsewhere) {
        SCOPED_TRACE(address.toStdString());
        const int before = refused.count();
        // JSON supplies the quoting and escaping for the script. A document needs an array or
        // object at its top, so the address is wrapped as ["x"] and the two brackets are cut off,
        // leaving "x".
        runScript(page(), QStringLiteral("location.href = %1").arg(QString::fromUtf8(
                              QJsonDocument(QJsonArray{address}).toJson(QJsonDocument::Compact)).mid(1).chopped(1)));
        // Navigation is asynchronous, so the script's return does not mean that the refusal has
        // happened yet.
        ASSERT_TRUE(waitUntil([&] { return refused.count() > before; }));
        // The signal carries the resolved address: AIAssistant/../AIAssistant2/index.html is
        // reported as AIAssistant2/index.html.
        EXPECT_EQ(refused.last().first().toUrl(), QUrl(address).adjusted(QUrl::NormalizePathSegments));
    }
    // The page answers a script after the refusals: still the same page.
    EXPECT_EQ(count("onChatOpened"), 1) << "the page was replaced";
    EXPECT_EQ(view->url(), home);
    // A pop-up gets no window (so no bridge either): the page's handle on it
    // is closed at once.
    const int windows = QApplication::topLevelWidgets().size();
    // The second address lies in the page's own folder, where navigation is not the obstacle, so
    // it tests the ban on pop-ups itself.
    for (const char *address : {"https://example.invalid/", "index.html"}) {
        SCOPED_TRACE(address);
        // The handle is kept on the page's window object so that later scripts can poll it. Either
        // no handle or a closed one passes.
        runScript(page(), QStringLiteral("window.popUp = window.open('%1')").arg(address));
        EXPECT_TRUE(waitForScript(page(), "!window.popUp || window.popUp.closed"));
    }
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);

    // The same document still reaches the program.
    runScript(page(), "window.bridge_js.closeChatWindow()");
    EXPECT_TRUE(waitForEvent("onChatClosed"));
}

TEST_F(AssistantPage, WithoutTheClientScriptThePageHasNoBridge)
{
    // The fixture's page has loaded its bridge already, so the file's absence is tested with a
    // second button created afterwards.
    ASSERT_TRUE(QFile::remove(folders.programFolder() + "/qwebchannel.js"));
    // Turned on before the view is created, since the message is logged during that step.
    QLoggingCategory::setFilterRules(QStringLiteral("quorv12.web.debug=true"));
    g_previousHandler = qInstallMessageHandler(keepWebDebugLines);
    AIAssistantButton bare;
    QWebEngineView *bareView = bare.chatView();
    // Handler and rules are put back before the first ASSERT, so a failure cannot leave them in
    // place for later tests.
    qInstallMessageHandler(g_previousHandler);
    QLoggingCategory::setFilterRules(QString());
    ASSERT_EQ(g_debugLines.size(), 1);
    EXPECT_TRUE(g_debugLines.first().startsWith("AIAssistant: Couldn't open qwebchannel.js file:"));

    ASSERT_TRUE(waitForScript(bareView->page(), "document.readyState === 'complete' && !!window.assistantEvents"));
    EXPECT_EQ(runScript(bareView->page(), "typeof window.bridge_js").toString(), QStringLiteral("undefined"));
    EXPECT_EQ(runScript(bareView->page(), "typeof window.QWebChannel").toString(), QStringLiteral("undefined"));
    // Called directly because this button is not shown. Events still have to reach the page
    // without the bridge: exactly one is expected.
    bare.onButtonClicked();
    EXPECT_TRUE(waitForScript(bareView->page(), "window.assistantEvents.length === 1"));
    // The page itself must tell the user which file is absent.
    EXPECT_TRUE(waitForScript(bareView->page(), "document.body.textContent.includes('qwebchannel.js')"));
}

} // namespace
