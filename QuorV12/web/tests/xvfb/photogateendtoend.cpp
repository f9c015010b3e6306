// The photogate set-up end to end, on a virtual X screen: loggersim with one
// photogate and its edges on a pseudo-terminal, the real facade and
// libraries behind it; the set-up page (#/SetGDM) gets the connected
// photogate, applies a configuration through execGDMConfig, the record goes
// to Telvane::setGDM as the device lists pass it, and an experiment page
// that starts the collection receives the blocked times as live data.
#include "pagetesting.h"
#include "web/gdmconfigwidget.h"
#include "web/qwebexperimentview.h"

#include "LoggersimOnSerial.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <QWebEnginePage>

#include <gtest/gtest.h>

namespace {

class PhotogatePagesEndToEnd : public LoggersimOnSerial
{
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

} // namespace
