// The experiment view and the photogate set-up dialog with QtWebEngine on a
// virtual X screen, against the real facade on a recording library
// boundary: the logger chains and their delays on a manual clock, what
// reaches the page and in which order, the merging of sensor bursts, the
// objects the pages reach, a page that tries to leave its folder, pictures,
// and the photogate page's answer. Screenshots go to $WEB_SCREENSHOTS.
#include "pagetesting.h"
#include "web/bridge/localwebpage.h"
#include "web/gdmconfigwidget.h"
#include "web/pagebridges.h"
#include "web/qwebexperimentview.h"
#include "shell/base/storagefolders.h"

#include "CommunicationsManagement.h"
#include "LinkFixture.h"
#include "RequestRecords.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/manualclock.h"
#include "testing/qtprinters.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Reads the record as a std::string, so it may only be used for codes that carry one. The text is
// appended without a space: a stop for AA:01 reads "stopAA:01" and does not match the plain "stop"
// the tests expect.
QString mac(const void *record)
{
    return QString::fromStdString(*static_cast<const std::string *>(record));
}

// Turns an untyped request record into a short text to compare. The code alone decides which type
// the pointer is cast to, so a new case must name the type that its code really carries.
QString describe(INTERFACETYPE code, const void *record)
{
    switch (code) {
    case INTERFACETYPE_stopCollect: return "stop" + mac(record);
    case INTERFACETYPE_setFrequency: {
        const auto *r = static_cast<const frequencyRequest *>(record);
        // A code of 0 or more wins over the interval in plain numbers. The page's setFrequency(5)
        // therefore shows as "code 5", while the restart after a stop shows as "value 200".
        return r->intervalCode >= 0 ? QStringLiteral("code %1").arg(r->intervalCode)
                                    : QStringLiteral("value %1").arg(r->interval);
    }
    case INTERFACETYPE_startContinuouslyCollect: return "start";
    case INTERFACETYPE_getSensorInfo: return "sensors" + mac(record);
    case INTERFACETYPE_setCalibrateInfo:
        return QStringLiteral("calibrate %1")
            .arg(static_cast<const dataLoggerCalibrationInfoInfo *>(record)->virtualChannel);
    case INTERFACETYPE_setGDM: {
        const auto *r = static_cast<const setGDM *>(record);
        // The flag prints as 1 or 0, followed by the socket and the number of calculations: a pair
        // on socket 1 with one calculation reads "gdm 1 1 1".
        return QStringLiteral("gdm %1 %2 %3").arg(r->isAtoB).arg(r->ASocket).arg(r->configInfos.size());
    }
    // Codes without a case give a null string, which the recorder in SetUp drops, so unrelated
    // requests never disturb the expected lists.
    default: return QString();
    }
}

// Gives each test a temporary folder as the current one and a list of the requests that reached
// the library boundary, each stamped with the manual clock's time.
class WebPages : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // A home of this run's own, for the whole program: the web engine
        // keeps the folders of the first profile it opens.
        IsolatedFolders::wholeProgram();
        ASSERT_TRUE(work.isValid());
        // Kept so that TearDown can leave the temporary folder before the member that owns it is
        // destroyed and deletes it.
        previousFolder = QDir::currentPath();
        const QByteArray page = readFile(WEB_FIXTURES "/recorder.html");
        ASSERT_FALSE(page.isEmpty());
        ASSERT_TRUE(writeFile(work.filePath("html/exp/index.html"), page));
        ASSERT_TRUE(writeFile(work.filePath("html/high_physics/index.html"), page));
        ASSERT_TRUE(writeFile(work.filePath("qwebchannel.js"), readFile(":/qtwebchannel/qwebchannel.js")));
        QDir::setCurrent(work.path());
        // The hook holds a pointer to this fixture, so TearDown must take it away. Without a
        // manual clock the stamp is -1, which the photogate test expects.
        center->onRequest = [this](INTERFACETYPE code, const void *record) {
            const QString what = describe(code, record);
            if (!what.isEmpty())
                requests << QStringLiteral("%1 %2").arg(clock ? clock->now() : -1).arg(what);
        };
    }

    // The order matters: the hook goes first, so nothing the view does while it dies is recorded,
    // then the view, and only then the clock its timers ran on. A view that closed itself has left
    // the pointer null, and deleting null does nothing.
    void TearDown() override
    {
        center->onRequest = nullptr;
        delete view.data();
        clock.reset();
        QDir::setCurrent(previousFolder);
        LinkFixture::TearDown();
    }

    // A view on the experiment page, shown, its bridge ready in the page.
    void openView()
    {
        view = new QWebExperimentView(work.filePath("html/exp/index.html") + "#/1004");
        view->resize(1000, 700);
        // The spy is connected before the event loop runs again, so the end of the load cannot
        // slip by unseen.
        QSignalSpy loaded(view.data(), &QWebEngineView::loadFinished);
        view->show();
        ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
        ASSERT_TRUE(loaded.first().first().toBool());
        // The page and the program learn separately that the channel is up. Both sides are waited
        // for, since a call made or a message sent before that could be lost to the test.
        ASSERT_TRUE(waitForScript(view->page(), "typeof window.bridge_js === 'object' && window.__calls !== undefined"));
        ASSERT_TRUE(waitFor([&] { return static_cast<PageBridge *>(view->bridge())->isReady(); }));
        DialogDriver::deliverPosted();
    }

    // Hands over the requests so far and empties the list, so each comparison covers only what
    // came since the last one. Called without using the result, it just discards them.
    QStringList takeRequests() { return std::exchange(requests, {}); }
    // A clock at 0 (the old one goes first: it hands the timers back when it goes).
    void freshClock()
    {
        clock.reset();
        clock = std::make_unique<ManualClock>();
    }

    // Runs a page script that calls the bridge and waits until the call has
    // reached the facade.
    void pageCallsBridge(const QString &script)
    {
        // Counted before the script runs, so a request that arrives while the script is still
        // answering is seen too. Any one new request ends the wait, so the script must cause one
        // without the clock moving; otherwise the wait runs to its timeout and the caller's
        // comparison fails.
        const qsizetype before = requests.size();
        runScript(view->page(), script);
        spinUntil([&] { return requests.size() > before; }, kPageTimeoutMs);
    }

    // Enters through the library's own callback, which takes the address of a modifiable map,
    // hence the copy by value. Posted events are delivered before it returns, so the test can go
    // on at once.
    void reportSensors(std::map<int32_t, RealSensorInfo> sensors)
    {
        CommunicationsManagement::dataLoggerCallback(CALLBACKTYPE_updateDataLoggerSensorInfo, &sensors);
        DialogDriver::deliverPosted();
    }

    QTemporaryDir work;
    QString previousFolder;
    std::unique_ptr<ManualClock> clock;
    // A closed view deletes itself. The guarded pointer then turns null, which tests wait for and
    // which keeps TearDown from deleting it twice.
    QPointer<QWebExperimentView> view;
    QStringList requests;
};

TEST_F(WebPages, StartChainAfterFrequency)
{
    openView();
    freshClock();
    takeRequests();
    // Only one stop comes from the two calls: setFrequency just keeps the code, and the start
    // chain sends it. The chain is stop at 0, the frequency at 500 and the start at 1000.
    pageCallsBridge("bridge_js.setFrequency(5); bridge_js.startContinuouslyCollect(); true");
    EXPECT_EQ(takeRequests(), QStringList{"0 stop"});
    EXPECT_EQ(view->frequencyCode(), 5);

    // Live data before the start goes to the single-collection store only.
    dataLoggerDataInfo sample;
    sample.virtualChannel = 3;
    sample.sensorID = 30;
    sample.value = 1.5;
    // Sent while the view is not yet collecting. This 1.5 must never reach the page as live data,
    // which the final comparison with only 2.5 proves.
    emit facade->updateDataLoggerData_SIGNAL({{1, {sample}}});
    clock->advance(500);
    EXPECT_EQ(takeRequests(), QStringList{"500 code 5"});
    EXPECT_FALSE(view->isCollecting());
    // 499 ms and then 1 ms pin the delay: the start comes exactly 500 ms after the frequency, not
    // merely by then.
    clock->advance(499);
    EXPECT_TRUE(takeRequests().isEmpty());
    clock->advance(1);
    EXPECT_EQ(takeRequests(), QStringList{"1000 start"});
    EXPECT_TRUE(view->isCollecting());
    sample.value = 2.5;
    emit facade->updateDataLoggerData_SIGNAL({{1, {sample}}});
    ASSERT_TRUE(waitForScript(view->page(), "window.__calls.some(function (c) { return c.name === 'updateLabData'; })"));
    // Takes every updateLabData call, not just the last, so an early sample would show up. The
    // argument is keyed by virtual channel, here 3, and not by the logger's key 1.
    EXPECT_EQ(runScript(view->page(), "JSON.stringify(window.__calls.filter(function (c) {"
                                      " return c.name === 'updateLabData'; }).map(function (c) {"
                                      " return c.arg['3'][0].labDataInfo.value; }))")
                  .toString(),
              "[2.5]");
}

TEST_F(WebPages, ChainsOfTheSetUpSlots)
{
    openView();
    freshClock();
    // One slot called from the page, the stamped requests it must lead to, and whether the view
    // counts as collecting afterwards.
    struct Case {
        const char *script;
        QStringList requests; // after 5000 ms
        bool collectingAfter;
    };
    // Each chain ends by starting the library again, yet isCollecting stays false: that start
    // serves the live values and is not a collection the page asked for. After a calibration the
    // sensors are asked for 3000 ms later, at 3500.
    const Case cases[] = {
        {"bridge_js.stopCollect()", {"0 stop", "500 value 200", "700 start"}, false},
        {"bridge_js.getSensorInfo()", {"0 stop", "500 sensors", "1000 value 200", "1500 start"}, false},
        {"bridge_js.setCalibrateInfo({virtualChannel: '3'})", {"0 stop", "500 calibrate 3", "3500 sensors", "4000 start"}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        freshClock();
        takeRequests();
        pageCallsBridge(QString::fromLatin1(c.script) + "; true");
        // Past the end of the longest chain, which is at 4000, so a surplus request would be
        // caught as well.
        clock->advance(5000);
        EXPECT_EQ(takeRequests(), c.requests);
        EXPECT_EQ(view->isCollecting(), c.collectingAfter);
    }

    // Two calibrations within 500 ms run side by side.
    freshClock();
    // The channel is a number here and was the text '3' from the page; both forms must work.
    // Started at 0 and 200, the chains keep their own delays, so every step of the second follows
    // its twin by 200 ms.
    view->setCalibrateInfo(QJsonObject{{"virtualChannel", 1}});
    clock->advance(200);
    view->setCalibrateInfo(QJsonObject{{"virtualChannel", 2}});
    clock->advance(5000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop", "200 stop", "500 calibrate 1", "700 calibrate 2", "3500 sensors",
                                           "3700 sensors", "4000 start", "4200 start"}));

    // A closed view drops its pending steps.
    view->stopCollect();
    // Drops the stop that is sent at once. What is left of the chain would come at 500 and 700,
    // inside the 1000 ms advanced after the view is gone.
    takeRequests();
    view->close();
    EXPECT_TRUE(waitFor([&] { return view.isNull(); }));
    clock->advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_F(WebPages, PageReadyOrderAndSensorBursts)
{
    DataLoggerInfo logger = loggerStatus("AA:01", CONNECTTYPE_USB, 2, 41);
    logger.deviceName = "L1";
    // The logger and its sensor are known before any view exists, so the messages sent when the
    // page becomes ready have something to report.
    usb->connected = {logger};
    facade->setCommType(CONNECTTYPE_USB);
    RealSensorInfo sensor;
    sensor.deviceMac = "AA:01";
    sensor.virtualChannel = 1;
    sensor.sensorID = 30;
    reportSensors({{1, sensor}});

    // Here the clock is made before the view, unlike in the other tests, so that the messages
    // following the page's readiness wait for it: none at 0, all four by 200.
    freshClock();
    openView();
    EXPECT_TRUE(pageCalls(view->page()).isEmpty());
    clock->advance(200);
    ASSERT_TRUE(waitForScript(view->page(), "window.__calls.length >= 4")) << pageCalls(view->page()).join(' ').toStdString();
    EXPECT_EQ(pageCalls(view->page()),
              (QStringList{"loadUpSystemInfo", "updateDevice", "uploadAllConnectState", "updateAllSensorInfo"}));
    EXPECT_EQ(runScript(view->page(), "JSON.stringify(window.__calls[1].arg)").toString(),
              R"({"deviceID":"AA:01","deviceName":"L1","state":"2"})");
    EXPECT_EQ(runScript(view->page(), "window.__calls[2].arg.state").toBool(), true);

    // Three maps 40 ms apart: one message, 100 ms after the third, with its content.
    QSignalSpy toPage(view->bridge(), SIGNAL(jsSignals(QString, QString)));
    // The maps go out at 200, 240 and 280, and the loop leaves the clock at 320. Each map restarts
    // the 100 ms wait, so the message is due at 380: nothing after 59 more milliseconds, one after
    // 60.
    for (int key : {7, 8, 9}) {
        RealSensorInfo s = sensor;
        s.virtualChannel = key;
        emit facade->updateDataLoggerSensorInfo_SIGNAL({{key, s}});
        DialogDriver::deliverPosted();
        clock->advance(40);
    }
    view->getAllSensorInfo(); // answers at once and leaves the pending message alone
    DialogDriver::deliverPosted();
    ASSERT_EQ(toPage.count(), 1);
    // The immediate answer holds channel 1, reported through the callback earlier. Taking it out
    // of the spy lets the following counts start at 0.
    EXPECT_TRUE(toPage.takeFirst().at(1).toString().contains("\"1\""));
    clock->advance(59);
    EXPECT_EQ(toPage.count(), 0);
    clock->advance(1);
    ASSERT_EQ(toPage.count(), 1);
    const QJsonObject merged = QJsonDocument::fromJson(toPage.first().at(1).toString().toUtf8()).object();
    // The newest map replaces the ones before it; keys 7 and 8 are not gathered into the message.
    EXPECT_EQ(merged.keys(), QStringList{"9"});
    clock->advance(500);
    EXPECT_EQ(toPage.count(), 1);

    // Logger 2 then 0: the summary goes from true to false.
    toPage.clear();
    dInfo status = logger;
    status.connectState = 0;
    view->updateDataLoggerStatus(status);
    DialogDriver::deliverPosted();
    // One status change sends two messages, and the summary over all loggers is the second. It was
    // true when the page became ready.
    ASSERT_EQ(toPage.count(), 2);
    EXPECT_EQ(toPage.at(1).at(1).toString(), "{\n    \"state\": false\n}\n");
    keepScreenshot(view, "web_experiment.png");
}

TEST_F(WebPages, SingleCollectionSendsTheNewestSample)
{
    openView();
    freshClock();
    QSignalSpy toPage(view->bridge(), SIGNAL(jsSignals(QString, QString)));
    dataLoggerDataInfo sample;
    sample.virtualChannel = 3;
    sample.sensorID = 30;
    for (double value : {1.0, 2.0, 3.0}) {
        sample.value = value;
        // Each update replaces the stored sample of its channel. The second logger's empty list is
        // there to show that it adds no key to the message.
        view->updateDataLoggerData({{1, {sample}}, {2, {}}});
    }
    view->startSingleCollect();
    view->startSingleCollect();
    // The answer is never sent from within the call; it waits for a timer, which the next
    // millisecond sets off.
    EXPECT_EQ(toPage.count(), 0);
    clock->advance(1);
    DialogDriver::deliverPosted();
    ASSERT_EQ(toPage.count(), 2);
    const QJsonObject first = QJsonDocument::fromJson(toPage.at(0).at(1).toString().toUtf8()).object();
    const QJsonObject item = first.value("3").toArray().first().toObject();
    EXPECT_EQ(item.value("isSingleCollect"), "1");
    EXPECT_EQ(item.value("labDataInfo").toObject().value("value"), 3.0);
    EXPECT_EQ(first.size(), 1);
    // The first answer used up the stored sample, so the second, asked for at the same moment, is
    // an empty object.
    EXPECT_EQ(toPage.at(1).at(1).toString(), "{\n}\n");
}

TEST_F(WebPages, WhatThePageReachesAndWhereItMayGo)
{
    openView();
    QWebEnginePage *page = view->page();
    // Names of the widget or of the program's side. The channel must publish only what is meant
    // for pages, so these have to be missing from the page's object.
    for (const char *name : {"close", "load", "hide", "setUrl", "jsSlots", "updateDataLoggerData"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(runScript(page, QStringLiteral("typeof bridge_js.%1").arg(name)).toString(), "undefined");
    }
    for (const char *name : {"startContinuouslyCollect", "getFittingParameters", "screenshot", "backHome",
                             "closeSignals", "screenCaptureFinish", "jsSignals"}) {
        SCOPED_TRACE(name);
        EXPECT_NE(runScript(page, QStringLiteral("typeof bridge_js.%1").arg(name)).toString(), "undefined");
    }

    // A curve fit through the page and back.
    runScript(page, "bridge_js.getFittingParameters({fittingID: 'f1', fittingType: '1',"
                    " data: [{x: 0, y: 1}, {x: 1, y: 3}, {x: 2, y: 5}]}); true");
    ASSERT_TRUE(waitForScript(page, "window.__calls.some(function (c) { return c.name === 'setFittingParameters'; })"));
    // The points lie on y = 2x + 1, so c0 is the slope 2, c1 the intercept 1 and the unused c2 is
    // 0. The numbers arrive as text with six decimals.
    EXPECT_EQ(runScript(page, "JSON.stringify(window.__calls.filter(function (c) {"
                              " return c.name === 'setFittingParameters'; })[0].arg)")
                  .toString(),
              R"({"fittingID":"f1","fittingParameters":{"c0":"2.000000","c1":"1.000000","c2":"0.000000"},"fittingType":"1"})");

    // Leaving the folder is refused; the page stays.
    auto *local = qobject_cast<LocalWebPage *>(page);
    ASSERT_NE(local, nullptr);
    QSignalSpy refused(local, &LocalWebPage::navigationRefused);
    const QUrl before = page->url();
    // The jump is put off with a timer so that the script has returned its answer before the page
    // tries to leave.
    runScript(page, "setTimeout(function () { location.href = 'file:///etc/hostname'; }, 0); true");
    ASSERT_TRUE(waitFor([&] { return refused.count() > 0; }));
    // The page answers after the refusal, still the same page.
    EXPECT_TRUE(runScript(page, "window.__calls !== undefined").toBool());
    EXPECT_EQ(page->url(), before);
}

TEST_F(WebPages, WithoutTheClientScriptThePageShowsWithoutBridge)
{
    ASSERT_TRUE(QFile::remove(work.filePath("qwebchannel.js")));
    // Opened by hand because openView waits for a bridge that can never appear here.
    view = new QWebExperimentView(work.filePath("html/exp/index.html"));
    QSignalSpy loaded(view.data(), &QWebEngineView::loadFinished);
    view->show();
    ASSERT_TRUE(waitFor([&] { return loaded.count() > 0; }));
    EXPECT_TRUE(loaded.first().first().toBool());
    EXPECT_EQ(runScript(view->page(), "typeof window.bridge_js + ' ' + typeof window.__calls").toString(),
              "undefined object");
    view->loadUpSystemInfo(); // goes nowhere, harms nothing
    DialogDriver::deliverPosted();
    // The page runs this script after anything the call sent it.
    EXPECT_TRUE(pageCalls(view->page()).isEmpty());
}

TEST_F(WebPages, PicturesOnlyInsideThePictureFolder)
{
    openView();
    QSignalSpy saved(view.data(), &QWebExperimentView::screenCaptureFinish);
    const QString defaultFolder = QWebExperimentView::pictureFolder(QString());
    EXPECT_EQ(defaultFolder, storedPicturesFolder());
    // The folder above the default one is the limit for all pictures. It is emptied first so that
    // the file counts below start at zero.
    const QString root = QFileInfo(defaultFolder).path();
    QDir(root).removeRecursively();
    // The page loaded is not yet the page drawn: on a busy machine the first
    // frames come later.
    ASSERT_TRUE(waitFor([&] { return colourCount(view->grab().toImage()) >= 4; }));
    // An empty name means the default folder. Two pictures taken right after each other must give
    // two files, so the second may not overwrite the first.
    view->screenshot();
    view->screenshot(QString());
    EXPECT_EQ(saved.count(), 2);
    const QStringList pictures = QDir(defaultFolder).entryList({"*.png"}, QDir::Files);
    EXPECT_EQ(pictures.size(), 2) << pictures.join(' ').toStdString();
    EXPECT_GE(colourCount(QImage(defaultFolder + '/' + pictures.value(0))), 4);

    // A full path below the root is used as it is, while a relative one is taken from the root.
    // Folders that do not exist yet are created.
    view->screenshot(root + "/class 1");
    view->screenshot("class 2/today");
    EXPECT_EQ(saved.count(), 4);
    EXPECT_EQ(QDir(root + "/class 1").entryList({"*.png"}, QDir::Files).size(), 1);
    EXPECT_EQ(QDir(root + "/class 2/today").entryList({"*.png"}, QDir::Files).size(), 1);

    QTemporaryDir outside;
    // A foreign folder, two paths that climb out with "..", and the root itself, which is refused
    // too. The signal count stays at 4 because nothing is saved.
    for (const QString &path : {outside.path(), root + "/../x", QString("../../y"), root}) {
        SCOPED_TRACE(path.toStdString());
        view->screenshot(path);
        EXPECT_EQ(saved.count(), 4);
    }
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(WebPages, PhotogatePageAnswers)
{
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    // What the page or the window does, the result the dialog must return, and the request
    // expected from it; a null text means that none may be sent.
    struct Case {
        const char *what;
        const char *script; // null: the window's close button
        int result;
        QString gdm;
    };
    // The results are 2 for a pair, 1 for single gates and 0 for both ways of cancelling. The
    // single gates leave out the flag and the sockets, which then read 0, and the empty second
    // entry still counts as a calculation.
    const Case cases[] = {
        {"a gate pair", "bridge_js.SetGDMConfig({isAtoB: true, ASocket: 1, BSocket: 2,"
                        " configInfos: [{className: 'TGDMCalc_AB_Acceleration_I', socket: 1}]})", 2, "gdm 1 1 1"},
        {"single gates", "bridge_js.SetGDMConfig({configInfos: [{className: 'TGDMCalc_A_Time'}, {}]})", 1, "gdm 0 0 2"},
        {"cancelled by the page", "bridge_js.closeWindows()", 0, QString()},
        {"closed by the window", nullptr, 0, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Stays empty if the steps below stop early, because a failed assertion leaves only the
        // lambda. The comparison after the dialog then fails instead of passing unnoticed.
        std::optional<QStringList> pageSaw;
        // execGDMConfig does not return until the dialog is closed, so the steps that work it are
        // queued beforehand and run inside its event loop.
        QTimer::singleShot(0, [&] {
            GDMConfigWidget *dialog = nullptr;
            spinUntil([&] { return (dialog = owner.findChild<GDMConfigWidget *>()) != nullptr; });
            ASSERT_NE(dialog, nullptr);
            QWebEnginePage *page = dialog->view()->page();
            ASSERT_TRUE(waitForScript(page, "window.__calls && window.__calls.length >= 2"));
            pageSaw = pageCalls(page);
            EXPECT_EQ(runScript(page, "location.hash").toString(), "#/SetGDM");
            EXPECT_EQ(runScript(page, "window.__calls[0].arg.themID").toInt(), 0);
            EXPECT_EQ(runScript(page, "typeof bridge_js.close").toString(), "undefined");
            if (c.script == nullptr)
                keepScreenshot(dialog, "web_photogate.png");
            if (c.script)
                runScript(page, QString::fromLatin1(c.script) + "; true");
            else
                dialog->close();
        });
        setGDM record;
        // A mark that must not survive: after a cancel the socket is -1, so the record is reset
        // even when the page gives no answer.
        record.ASocket = 99;
        const int result = GDMConfigWidget::execGDMConfig(&owner, &record);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(pageSaw.value_or(QStringList()), (QStringList{"loadUpSystemInfo", "updateGDMInfo"}));
        EXPECT_TRUE(record.isAllPhotoGate);
        if (c.result == 0) {
            EXPECT_EQ(record.ASocket, -1);
        }
        // What the device lists do with the result: only 1 and 2 reach the library.
        takeRequests();
        if (result == 1 || result == 2)
            facade->setGDM(record);
        // Waits up to 3 seconds for an expected request, but only 100 ms when none may come, just
        // long enough to notice a stray one.
        spinUntil([&] { return !requests.isEmpty(); }, c.gdm.isEmpty() ? 100 : 3000);
        EXPECT_EQ(takeRequests(), c.gdm.isEmpty() ? QStringList() : QStringList{"-1 " + c.gdm});
        // The dialog is deleted some time after it returns. Without this wait the next case could
        // find the old one under the same owner and drive that instead.
        EXPECT_TRUE(waitFor([&] { return owner.findChild<GDMConfigWidget *>() == nullptr; }));
    }
}

} // namespace
