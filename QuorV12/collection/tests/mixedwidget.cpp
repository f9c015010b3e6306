// The mixed web view with its page replaced by the calls it is sent (the
// signal that carries every page call): the sensor descriptions' debounce,
// continuous and single-point samples, the system information, names that
// must stay inside their JSON text, and the run's start, end and stop on the
// real facade (recording library boundary).
#include "collection/mixedwidget.h"

#include "collection/datafilter.h"
#include "collection/qwebview.h"
#include "collection/widgets/toolbarwidget.h"

#include "devices/testing/treefixture.h"
#include "testing/dialogdriver.h"
#include "testing/isolatedfolders.h"
#include "testing/WaitUntil.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/settingsaccessors.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace {

// The one number sets both channel and virtualChannel. The page's groups are keyed by it, and
// pointIndex times the announced interval becomes the sample's time.
dataLoggerDataInfo sample(const std::string &name, qint64 index, double value, int virtualChannel = 1,
                          uint32_t sensorId = 30)
{
    dataLoggerDataInfo d;
    d.vName = name;
    d.pointIndex = index;
    d.value = value;
    d.sensorID = sensorId;
    d.channel = virtualChannel;
    d.virtualChannel = virtualChannel;
    return d;
}

class MixedView : public TreeFixture
{
public:
    void SetUp() override
    {
        TreeFixture::SetUp();
        // Made before the widget, whose page path lies under this root, and removed after it in
        // TearDown.
        folders = std::make_unique<IsolatedFolders>();
        facade->setCommType(CONNECTTYPE_USB);
        usb->connected = {logger("usb-1", CONNECTTYPE_USB, 2, 41)};
        // No page file: the program's own page would announce that a run may
        // start, at a time of its own.
        widget = std::make_unique<mixedWidget>(nullptr, folders->root() + QStringLiteral("/MixedWeb/index.html"));
        view = widget->webView();
        // The spy is attached once the widget exists, so it misses calls sent during construction.
        // Tests that need an exact start still call takeCalls first.
        calls = std::make_unique<QSignalSpy>(view, &QWebview::jsSignals);
        // Requests made while setting up are dropped, so a test sees just its own.
        takeRequests();
    }
    void TearDown() override
    {
        // The spy watches a view obtained from the widget, so it goes first.
        calls.reset();
        widget.reset();
        // The flag lives in a process-wide object; left set, it would carry over into the next
        // test.
        globalControl::instance()->setCollecting(false);
        folders.reset();
        TreeFixture::TearDown();
    }

    // The page calls so far, and forgets them; "name(argument)".
    QStringList takeCalls()
    {
        // Calls still waiting in the event queue belong to the result, so they are delivered
        // before the spy is read.
        DialogDriver::deliverPosted();
        QStringList texts;
        for (const QList<QVariant> &call : std::as_const(*calls))
            texts << call.at(0).toString();
        calls->clear();
        return texts;
    }
    // The argument of the one call of `function` among the calls so far.
    static QJsonObject argumentOf(const QStringList &texts, const QString &function)
    {
        // Stays empty when no call matches. An empty result can therefore also be a real call with
        // an empty object; the count check below tells the two apart.
        QJsonObject found;
        int count = 0;
        for (const QString &text : texts) {
            // The bracket is part of the match, so a function whose name merely begins the same
            // way is not taken.
            if (!text.startsWith(function + '(') || !text.endsWith(')'))
                continue;
            ++count;
            QJsonParseError error;
            // Cuts the name, its bracket and the closing bracket. For updateLabData({}) that is
            // mid(14), leaving "{})", and chopped(1), leaving "{}".
            const QString json = text.mid(function.size() + 1).chopped(1);
            // Text that does not parse also gives an empty object, which is why the parse error is
            // checked separately.
            found = QJsonDocument::fromJson(json.toUtf8(), &error).object();
            EXPECT_EQ(error.error, QJsonParseError::NoError) << text.toStdString();
        }
        EXPECT_EQ(count, 1) << function.toStdString() << " in " << texts.join('\n').toStdString();
        return found;
    }
    // The sensors' descriptions the page got so far.
    qsizetype descriptions() const
    {
        // Counts without clearing the spy, so it can be polled while waiting and the calls remain
        // for takeCalls.
        return std::ranges::count_if(*calls, [](const QList<QVariant> &call) {
            return call.at(0).toString().startsWith(QStringLiteral("updateAllSensorInfo("));
        });
    }
    // Reports the sensors; the page gets their description a moment later.
    void sensorsAre(std::map<int32, RealSensorInfo> sensors)
    {
        // Earlier descriptions may still be in the spy, so the wait is for one more than before,
        // not for the first.
        const qsizetype before = descriptions();
        view->updateDataLoggerSensorInfo(std::move(sensors));
        EXPECT_TRUE(waitUntil([&] { return descriptions() > before; }, 5000)) << "no description";
    }

    std::unique_ptr<IsolatedFolders> folders;
    std::unique_ptr<mixedWidget> widget;
    QWebview *view = nullptr;
    std::unique_ptr<QSignalSpy> calls;
};

TEST_F(MixedView, SensorDescriptionsWaitForTheLatestWithin100Ms)
{
    takeCalls();
    // The second report replaces the first instead of adding to it: sensors 1 and 2 never reach
    // the page, and the description has key 3 alone.
    view->updateDataLoggerSensorInfo({{1, sensorOn("usb-1", 1, 1, "T1")}, {2, sensorOn("usb-1", 2, 2, "U1", 12)}});
    view->updateDataLoggerSensorInfo({{3, sensorOn("usb-1", 3, 3, "P1", 40)}});
    EXPECT_TRUE(takeCalls().isEmpty()) << "nothing before the 100 ms";
    ASSERT_TRUE(waitUntil([&] { return descriptions() > 0; }, 5000));
    const QJsonObject info = argumentOf(takeCalls(), "updateAllSensorInfo");
    EXPECT_EQ(info.keys(), QStringList{"3"});
    const QJsonObject sensor = info.value("3").toObject();
    EXPECT_EQ(sensor.value("vName"), "P1");
    // The id and channel travel as strings, while the decimal count below is a number.
    EXPECT_EQ(sensor.value("id"), "40");
    EXPECT_EQ(sensor.value("channel"), "3");
    EXPECT_EQ(sensor.value("paramList").toArray().at(0).toObject().value("decimal"), 2);
    EXPECT_EQ(view->variableStates().keys(), QStringList{"P1"}) << "variables follow the latest sensors";
}

TEST_F(MixedView, ContinuousSamplesGoOutAsTheyCame)
{
    const std::string awkward = "a\"b\\c</script>\u2028d";
    // Mode 0 is continuous collection, marked by isSingleCollect "0" in each sample checked below;
    // mode 1 is single-point.
    view->setViewMode(0);
    view->announceInterval(0.5);
    // Two samples on channel 2 and one on channel 5, so the page gets group "2" with two entries
    // in their order of arrival and group "5" with one.
    view->filteredData({sample("T1", 3, 1.25, 2), sample(awkward, 4, -2, 2), sample("U1", 3, 7, 5)});
    const QStringList texts = takeCalls();
    EXPECT_TRUE(texts.contains("collectFreq(0.5)"));
    for (const QString &text : texts)
        EXPECT_FALSE(text.contains(QChar(0x2028))) << "the separator travels escaped";
    const QJsonObject groups = argumentOf(texts, "updateLabData");
    EXPECT_EQ(groups.keys(), (QStringList{"2", "5"}));
    const QJsonArray channel2 = groups.value("2").toArray();
    ASSERT_EQ(channel2.size(), 2);
    const QJsonObject first = channel2.at(0).toObject();
    EXPECT_EQ(first.value("isSingleCollect"), "0");
    const QJsonObject info = first.value("labDataInfo").toObject();
    EXPECT_EQ(info.value("index"), "3");
    // The time is the index times the interval in seconds, sent as text: 3 × 0.5 = 1.5. The value
    // stays a number.
    EXPECT_EQ(info.value("time"), "1.5");
    EXPECT_EQ(info.value("value"), 1.25);
    EXPECT_EQ(info.value("vName"), "T1");
    // Compared after parsing, so the escaping has to give back exactly the original name.
    EXPECT_EQ(channel2.at(1).toObject().value("labDataInfo").toObject().value("vName").toString().toStdString(),
              awkward);
}

TEST_F(MixedView, SinglePointModeSendsOnePointPerMarkedVariable)
{
    // The view must know the variables before they can be marked. C1 is left out here on purpose,
    // so its sample in the batch has to be dropped.
    sensorsAre({{1, sensorOn("usb-1", 1, 1, "A1")}, {2, sensorOn("usb-1", 2, 2, "B1")}});
    view->setViewMode(1);
    view->announceInterval(0.2);
    takeCalls();
    // A1 comes twice to show that a mark takes just the first sample, with value 1. The indexes of
    // 40 and 41 show that points are numbered by the view, not by the logger.
    const QList<dataLoggerDataInfo> batch{sample("A1", 40, 1, 1), sample("A1", 41, 2, 1), sample("B1", 40, 3, 2),
                                          sample("C1", 40, 4, 3)};
    view->markAllSinglePending();
    view->filteredData(batch);
    QJsonObject groups = argumentOf(takeCalls(), "updateLabData");
    EXPECT_EQ(groups.keys(), (QStringList{"1", "2"})) << "unknown variables are left out";
    ASSERT_EQ(groups.value("1").toArray().size(), 1);
    QJsonObject point = groups.value("1").toArray().at(0).toObject();
    EXPECT_EQ(point.value("isSingleCollect"), "1");
    EXPECT_EQ(point.value("labDataInfo").toObject().value("index"), "0");
    EXPECT_EQ(point.value("labDataInfo").toObject().value("value"), 1);

    // Not marked again: an empty call.
    view->filteredData(batch);
    // The page is still called once, with an empty object; argumentOf would fail if there were no
    // call at all.
    EXPECT_EQ(argumentOf(takeCalls(), "updateLabData"), QJsonObject());

    view->markAllSinglePending();
    view->filteredData(batch);
    point = argumentOf(takeCalls(), "updateLabData").value("1").toArray().at(0).toObject();
    // The second point of A1 has index 1, so its time is 1 × 0.2 = 0.2, whatever the sample's own
    // index of 40.
    EXPECT_EQ(point.value("labDataInfo").toObject().value("index"), "1");
    EXPECT_EQ(point.value("labDataInfo").toObject().value("time"), "0.2");

    // A new single-point run counts from 0 again.
    view->setViewMode(1);
    // Setting the same mode again is enough to restart the numbering. B1 has had points 0 and 1 by
    // now, and without the restart this one would be 2.
    view->markAllSinglePending();
    view->filteredData(batch);
    point = argumentOf(takeCalls(), "updateLabData").value("2").toArray().at(0).toObject();
    EXPECT_EQ(point.value("labDataInfo").toObject().value("index"), "0");
}

TEST_F(MixedView, SystemInformation)
{
    takeCalls();
    view->getSystemInfo();
    QJsonObject info = argumentOf(takeCalls(), "loadUpSystemInfo");
    EXPECT_EQ(info.value("fontSizeLevel"), 2) << "no stored zoom index";
    EXPECT_EQ(info.value("connectTypeList"), (QJsonArray{1, 2, 3}));
    EXPECT_EQ(info.value("connectType"), int(CONNECTTYPE_USB));
    // Holds where the tests run on some other system, such as Linux; on one of the four named, the
    // key may be present.
    EXPECT_FALSE(info.contains("systemType")) << "neither Windows, OSX, ios nor android";
    EXPECT_EQ(info.value("lang").toObject().value("languages").toObject(),
              (QJsonObject{{"English", "EN"}, {"中文", "ZH"}, {"中文(简体)", "ZH_CN"}}));
    setStateStorageconfigValue("font", "ZoomFactorIndex", 3);
    view->getSystemInfo();
    info = argumentOf(takeCalls(), "loadUpSystemInfo");
    // The page's level is one above the stored index: 3 is sent as 4.
    EXPECT_EQ(info.value("fontSizeLevel"), 4);
}

TEST_F(MixedView, StartIsRefusedUntilThePageAllowsIt)
{
    sensorsAre({{1, sensorOn("usb-1", 1, 1, "T1")}});
    DialogDriver driver;
    QStringList texts;
    // The answer is registered before the click because the box is dealt with inside
    // startButtonClicked: finished() is checked straight after it returns.
    driver.then("MyMessageBox", [&texts](QWidget *box) {
        for (QLabel *label : box->findChildren<QLabel *>())
            texts << label->text();
        DialogDriver::pressButton(box, "确定");
    });
    widget->startButtonClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(texts.contains("请至少选择一个变量"));
    // An accepted start sends its last request 1000 ms after the press, so 1500 ms would bring out
    // every step of one that slipped through.
    advance(1500);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_FALSE(globalControl::instance()->isCollecting());
}

TEST_F(MixedView, ARunEndsOnceAtItsLimitAndStopsEveryLogger)
{
    sensorsAre({{1, sensorOn("usb-1", 1, 1, "T1")}});
    // This is the page's permission to start; without it the click ends in the refusal box of the
    // test above.
    view->checkExpStart(QJsonObject{{"value", 1}});
    widget->startButtonClicked();
    EXPECT_TRUE(globalControl::instance()->isCollecting());
    EXPECT_FALSE(widget->collectionBar()->startButton->isEnabled());
    advance(1000);
    const frequenceStrcut interval = widget->collectionBar()->currentFrequency();
    // Each text begins with the manual clock's time in ms. A start is spread over a second: stop
    // at once, the rate at 500 and the start at 1000.
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", QStringLiteral("500 frequency  %1").arg(interval.frequency),
                                           "1000 start 0"}));
    const QStringList texts = takeCalls();
    EXPECT_TRUE(texts.contains("clearAll()"));
    // The bar holds the interval in ms and the page is told seconds, so 200 would be sent as
    // collectFreq(0.2).
    EXPECT_TRUE(texts.contains(QStringLiteral("collectFreq(%1)").arg(interval.frequency / 1000.0)));
    const qint64 limit = widget->collectionBar()->collectLimit();
    // Keeps the indexes from limit - 2 upwards positive in the report below.
    ASSERT_GT(limit, 3);

    DialogDriver driver;
    int finishedBoxes = 0;
    driver.then("MyMessageBox", [&finishedBoxes](QWidget *box) {
        for (QLabel *label : box->findChildren<QLabel *>())
            finishedBoxes += label->text() == QStringLiteral("采集完毕") ? 1 : 0;
        DialogDriver::pressButton(box, "确定");
    });
    // The limit is a number of points counted from index 0, so the last one kept is limit - 1.
    // With a limit of 100, samples 98 and 99 go to the page and 100 is cut, which leaves two.
    reportData({{1, {sample("T1", limit - 2, 1), sample("T1", limit - 1, 2), sample("T1", limit, 3)}}});
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.finished(); }, 5000)) << driver.report();
    EXPECT_EQ(finishedBoxes, 1);
    const QJsonObject last = argumentOf(takeCalls(), "updateLabData");
    EXPECT_EQ(last.value("1").toArray().size(), 2) << "cut at the limit";
    // Lets whatever the end of the run has posted take effect before its state is checked.
    DialogDriver::deliverPosted();
    EXPECT_FALSE(widget->isRunning());
    EXPECT_FALSE(globalControl::instance()->isCollecting());
    advance(400);
    // The manual clock still stands where the start sequence left it, as waiting for the box does
    // not move it. The stop therefore falls at 1000, the rate at 1200 and the live stream's start
    // at 1400, the very end of the 400 ms advance.
    const qint64 t = 1000;
    EXPECT_EQ(takeRequests(), (QStringList{QStringLiteral("%1 stop ").arg(t), QStringLiteral("%1 frequency  200").arg(t + 200),
                                           QStringLiteral("%1 start 0").arg(t + 400)}))
        << "one stop of every logger, then the 200 ms stream again";

    // Late and empty notices: no stop, no second box.
    view->collectionFinished({"T1"});
    view->collectionFinished({});
    reportData({{1, {sample("T1", limit + 1, 4)}}});
    // Up to a description the page gets a while after them.
    sensorsAre({{1, sensorOn("usb-1", 1, 1, "T1")}});
    EXPECT_EQ(DialogDriver::findVisible("MyMessageBox"), nullptr);
    // The requests follow the manual clock, so it has to move before their absence means anything.
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

// A Stop, or the logger lost, while a Start's sequence is still on its way
// (the loggers start a second after the press): the run ends there, and
// nothing of the Start's sequence comes after it; the loggers go back to the
// live stream.
TEST_F(MixedView, ARunEndedBeforeItsLoggersStartedStaysEnded)
{
    // Both endings run on the same widget, so the second pass also shows that a new run can begin
    // after one that ended early. The lost logger comes last.
    for (const bool lost : {false, true}) {
        SCOPED_TRACE(lost ? "logger lost" : "Stop");
        // The 2 reports the logger as connected; the same call with 0 further down is its loss.
        reportStatus(logger("usb-1", CONNECTTYPE_USB, 2, 41, "Datalogger_1"));
        sensorsAre({{1, sensorOn("usb-1", 1, 1, "T1")}});
        view->checkExpStart(QJsonObject{{"value", 1}});
        takeRequests();
        // The clock runs on from pass to pass, so requests are timed from this press and both
        // passes can expect the same numbers.
        const qint64 pressed = clock->now();
        widget->startButtonClicked();
        // By 300 ms the Start has sent its stop, but neither its rate (due at 500) nor its start
        // (due at 1000).
        advance(300);
        if (lost) {
            const QString notice = DialogDriver::laterMessageOf(
                [&] { reportStatus(logger("usb-1", CONNECTTYPE_USB, 0, 41, "Datalogger_1")); });
            EXPECT_TRUE(notice.contains(QStringLiteral("Datalogger_1"))) << notice.toStdString();
        } else {
            widget->stopButtonClicked();
        }
        // Well past the 1000 ms mark of the Start, so a step of it that was not cancelled would
        // appear in the list.
        advance(2000);
        EXPECT_FALSE(widget->isRunning());
        EXPECT_FALSE(globalControl::instance()->isCollecting());
        EXPECT_TRUE(widget->collectionBar()->startButton->isEnabled());
        const QStringList sent = requestsSince(pressed);
        // The live stream again: its rate and start, nothing of the run's.
        EXPECT_EQ(sent.filter(QStringLiteral(" start ")).join(',').toStdString(), "700 start 0")
            << sent.join(',').toStdString();
        // The live rate comes 200 ms after the end, at 500, the same moment the Start's own rate
        // was due. The value 200 and the single entry tell them apart.
        EXPECT_EQ(sent.filter(QStringLiteral(" frequency ")).join(',').toStdString(), "500 frequency  200")
            << sent.join(',').toStdString();
    }
}

} // namespace
