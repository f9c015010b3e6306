// The photogate set-up end to end, on a virtual X screen: loggersim with one
// photogate and its edges on a pseudo-terminal, the real facade and
// libraries behind it; the set-up page (#/SetGDM) gets the connected
// photogate, applies a configuration through execGDMConfig, the record goes
// to Telvane::setGDM as the device lists pass it, and an experiment page
// that starts the collection receives the blocked times as live data. A
// logger pulled out while an experiment page collects, and plugged in again.
#include "pagetesting.h"
#include "dialogs/ptforpx.h"
#include "web/gdmconfigwidget.h"
#include "web/qwebexperimentview.h"

#include "LoggersimOnSerial.h"
#include "testing/dialogdriver.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEnginePage>

#include <gtest/gtest.h>

namespace {

class PhotogatePagesEndToEnd : public LoggersimOnSerial
{
protected:
    // The message boxes (the lost logger's notice) take their size from the
    // screen's, as the program's start gives it: without it the notice is
    // 0 px wide and its OK is pressed nowhere.
    PtForPx scaling{qApp};
};

TEST_F(PhotogatePagesEndToEnd, SetUpPageToResultsOnTheExperimentPage)
{
    // Passes through the gate 0.2 s, 0.6 s and 1.0 s after the start, blocked 12.5, 5 and 25 ms.
    ASSERT_TRUE(openLoggersim({"--sensors", "97", "--gate", "edges:200000,212500,600000,605000,1000000,1025000"}));
    ASSERT_TRUE(waitUntil([&] { return !seen.status.empty() && seen.status.back().deviceType == 41; }, 10000));
    const std::string deviceMac = seen.status.back().deviceMac;
    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(waitUntil([&] { return !seen.sensorInfo.empty() && seen.sensorInfo.back().size() == 1; }, 5000));
    const RealSensorInfo gate = seen.sensorInfo.back().begin()->second;
    const int c = int(gate.virtualChannel);

    const QByteArray recorder = readFile(WEB_FIXTURES "/recorder.html");
    ASSERT_TRUE(writeFile(QDir::current().filePath("html/high_physics/index.html"), recorder));
    ASSERT_TRUE(writeFile(QDir::current().filePath("html/exp/index.html"), recorder));
    ASSERT_TRUE(writeFile(QDir::current().filePath("qwebchannel.js"), readFile(":/qtwebchannel/qwebchannel.js")));

    // The set-up page sees the photogate and applies one calculator on it.
    QWidget owner;
    owner.resize(400, 300);
    owner.show();
    QString photogates;
    QTimer::singleShot(0, [&] {
        GDMConfigWidget *dialog = nullptr;
        ASSERT_TRUE(waitFor([&] { return (dialog = owner.findChild<GDMConfigWidget *>()) != nullptr; }));
        QWebEnginePage *page = dialog->view()->page();
        ASSERT_TRUE(waitForScript(page, "window.__calls && window.__calls.length >= 2"));
        photogates = runScript(page, "JSON.stringify(window.__calls[1].arg)").toString();
        runScript(page, QStringLiteral("bridge_js.SetGDMConfig({ASocket: %1, BSocket: -1,"
                                       " configInfos: [{className: 'TGDMCalc_A_BlockedTime_Normal', socket: %1}]}); true")
                            .arg(c));
    });
    setGDM record;
    ASSERT_EQ(GDMConfigWidget::execGDMConfig(&owner, &record), 1);
    const QJsonArray list = QJsonDocument::fromJson(photogates.toUtf8()).array();
    ASSERT_EQ(list.size(), 1) << photogates.toStdString();
    EXPECT_EQ(list.at(0).toObject().value("socket").toInt(), c);
    EXPECT_TRUE(list.at(0).toObject().value("name").toString().endsWith(QStringLiteral(":通道%1").arg(gate.channel)));
    EXPECT_EQ(record.ASocket, c);
    ASSERT_EQ(record.configInfos.size(), 1u);

    const std::string t = "t" + std::to_string(c);
    seen.varNames.clear();
    facade->setGDM(record);
    ASSERT_TRUE(waitUntil([&] { return !seen.varNames.empty() && seen.varNames.back().count(t); }, 5000));
    const int tId = 50 * c + 50;

    // The experiment page starts the collection and gets the results.
    QWebExperimentView view(QDir::current().filePath("html/exp/index.html"));
    view.resize(900, 600);
    view.show();
    QWebEnginePage *page = view.page();
    ASSERT_TRUE(waitForScript(page, "window.__calls !== undefined && typeof bridge_js === 'object'"));
    runScript(page, "bridge_js.startContinuouslyCollect(); true");
    const QString results = QStringLiteral(
        "window.__calls.filter(function (c) { return c.name === 'updateLabData' && c.arg['%1']; })"
        ".map(function (c) { return c.arg['%1'].length; }).reduce(function (a, b) { return a + b; }, 0)").arg(tId);
    EXPECT_TRUE(waitFor([&] { return runScript(page, results).toInt() >= 3; }, 15000))
        << runScript(page, "JSON.stringify(Object.keys(window.__calls.filter(function (c) {"
                           " return c.name === 'updateLabData'; }).pop() || {}))").toString().toStdString();
    EXPECT_EQ(runScript(page, QStringLiteral("window.__calls.filter(function (c) { return c.name === 'updateLabData'"
                                             " && c.arg['%1']; })[0].arg['%1'][0].labDataInfo.id").arg(tId))
                  .toString(),
              "97");
    keepScreenshot(&view, "web_photogate_results.png");
    facade->stopCollect(deviceMac);
}

// The logger pulled out while an experiment page collects: within seconds
// the pupil is told its name, the collection ends as the page's Stop ends it
// and the page keeps what it got; once the logger is back (recognised as the
// program's device list asks for its sensors) the page's new run gets
// samples again.
TEST_F(PhotogatePagesEndToEnd, ALoggerPulledOutEndsThePagesRunAndANewRunCollectsOnceItIsBack)
{
    ASSERT_TRUE(startPluggableLoggersim({"--sensors", "30", "--waveform", "sine"}));
    ASSERT_TRUE(openFacade(pluggedPath));
    ASSERT_TRUE(awaitLoggerWithVariables(41, 1));
    const QString loggerName = QString::fromStdString(facade->getCurrentConnectDevice().front().deviceName);
    ASSERT_TRUE(writeFile(QDir::current().filePath("html/exp/index.html"), readFile(WEB_FIXTURES "/recorder.html")));
    ASSERT_TRUE(writeFile(QDir::current().filePath("qwebchannel.js"), readFile(":/qtwebchannel/qwebchannel.js")));
    QWebExperimentView view(QDir::current().filePath("html/exp/index.html"));
    view.resize(900, 600);
    view.show();
    QWebEnginePage *page = view.page();
    ASSERT_TRUE(waitForScript(page, "window.__calls !== undefined && typeof bridge_js === 'object'"));
    // The samples the page got.
    const auto samples = [&] {
        return runScript(page, "window.__calls.filter(function (c) { return c.name === 'updateLabData'; })"
                               ".map(function (c) { return Object.keys(c.arg).reduce(function (n, k) {"
                               " return n + c.arg[k].length; }, 0); }).reduce(function (a, b) { return a + b; }, 0)")
            .toInt();
    };
    runScript(page, "bridge_js.startContinuouslyCollect(); true");
    ASSERT_TRUE(waitFor([&] { return view.isCollecting() && samples() >= 5; }, 15000)) << samples();

    const QString notice = DialogDriver::laterMessageOf([&] { pullLoggersimOut(); });
    EXPECT_TRUE(notice.contains(loggerName)) << notice.toStdString();
    EXPECT_TRUE(waitFor([&] { return !view.isCollecting(); }, 5000)) << "the run goes on";
    // What the logger sent before it went has come in once the facade told its loss.
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(deviceMac) && seen.lastStatus(deviceMac)->connectState == 0; },
                          5000));
    const int kept = samples();

    seen.status.clear();
    ASSERT_TRUE(plugLoggersimIn());
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(deviceMac) && seen.lastStatus(deviceMac)->connectState == 2; },
                          10000));
    const size_t reports = seen.sensorInfo.size();
    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(waitUntil([&] { return seen.sensorInfo.size() > reports && seen.sensorInfo.back().size() == 1; }, 5000))
        << "the sensors of the logger back were not reported";
    runScript(page, "bridge_js.startContinuouslyCollect(); true");
    EXPECT_TRUE(waitFor([&] { return view.isCollecting() && samples() >= kept + 5; }, 15000))
        << "a new run on the logger back got " << samples() - kept << " samples";
    runScript(page, "bridge_js.stopCollect(); true");
    waitFor([&] { return !view.isCollecting(); }, 5000);
}

} // namespace
