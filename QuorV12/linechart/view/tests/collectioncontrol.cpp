// The line-chart view's collection control on the real facade, its chains on
// the manual clock: the start, stop and single-point requests with their
// times, the high-speed channel choice, the end of a run by count, and the
// refusals (no curve, the mode question, trigger rules).
#include "linechart/view/tests/support/lineviewfixture.h"

#include "acquisition/TriggerConfigBox.h"
#include "collection/widgets/toolbarwidget.h"
#include "shell/base/globalcontrol.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QInputDialog>
#include <QTabWidget>

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QRadioButton>
#include <QToolButton>

namespace {

// Adds choices on the collection bar to the shared fixture. The tests press the view's slots, move
// the manual clock with runChain and compare the logger requests as "time command argument". The
// clock runs on through a test, so later requests carry times counted from the test's start.
class CollectionControl : public LineViewFixture
{
protected:
    // Combo boxes are told apart only by their position among the bar's children, so a new combo
    // box before them would shift these numbers. A text that is not listed fails the assertion,
    // but that leaves only this helper and the test goes on, so callers check the resulting
    // frequency or limit themselves.
    void choose(int combo, const QString &text)
    {
        QComboBox *box = view->collectionBar()->findChildren<QComboBox *>().at(combo);
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Handles what the change posted before the next choice is made.
        DialogDriver::deliverPosted();
    }
    // The limit is chosen before the interval: position 1 is the limit, position 0 the interval.
    void chooseInterval(const QString &limit, const QString &interval)
    {
        choose(1, limit);
        choose(0, interval);
    }
};

// Follows one curve through start, samples, stop and a second start. The default interval is 200
// ms, so a sample's time is its index times 0.2 s.
TEST_F(CollectionControl, StartAndStopChainsOnTheClock)
{
    const QString key = draw(firstPage(), 0, "time", "T1");
    view->startButtonClicked();
    // The program-wide flag and the disabled buttons follow the press itself, before any timed
    // step has run, so neither button can start a second run while the chain is under way.
    EXPECT_TRUE(globalControl::instance()->isCollecting());
    EXPECT_FALSE(view->collectionBar()->startButton->isEnabled());
    EXPECT_FALSE(view->collectionBar()->singleButton->isEnabled());
    runChain(1000);
    // The logger is first stopped, gets its interval 500 ms later and starts 300 ms after that.
    // The run's own state is checked only after this last step.
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  200", "800 start 0"}));
    EXPECT_TRUE(view->state().isCollecting);
    EXPECT_EQ(view->state().collectMode, 0);
    EXPECT_DOUBLE_EQ(view->state().sampleInterval, 0.2);
    EXPECT_TRUE(view->collectionBar()->stopButton->isEnabled());
    EXPECT_TRUE(lineChartCollect.collectStartTime.isValid());
    EXPECT_DOUBLE_EQ(lineChartCollect.collectIntervalSeconds, 0.2);
    EXPECT_EQ(lineChartCollect.collectIntervalIndex, 7);

    reportData({{1, {sample("T1", 0, 1), sample("T1", 1, 2)}}});
    EXPECT_EQ(points(firstPage(), key), (QList<QPointF>{{0, 1}, {0.2, 2}}));

    view->stopButtonClicked();
    // Both flags fall with the press, without waiting for the stop chain. The buttons are checked
    // only once that chain has run.
    EXPECT_FALSE(view->state().isCollecting);
    EXPECT_FALSE(globalControl::instance()->isCollecting());
    runChain(1400);
    // The stop chain has offsets of its own, 0, 800 and 1300 ms from the press at 1000. It ends
    // with a start because the logger goes on streaming for the preview.
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1800 frequency  200", "2300 start 0"}));
    EXPECT_TRUE(view->collectionBar()->startButton->isEnabled());
    EXPECT_TRUE(view->collectionBar()->singleButton->isEnabled());
    EXPECT_FALSE(view->collectionBar()->stopButton->isEnabled());
    EXPECT_TRUE(lineChartCollect.collectStopTime.isValid());

    // The preview stream after the stop reaches no curve.
    reportData({{1, {sample("T1", 2, 9)}}});
    EXPECT_EQ(points(firstPage(), key).size(), 2);

    // A second continuous start asks nothing and begins a new run on empty
    // curves (the old points would lie under the new ones).
    startContinuous();
    // The clock stands at 1000 + 1400 = 2400 when this start is pressed, and the offsets 0, 500
    // and 800 are those of the first start.
    EXPECT_EQ(takeRequests(), (QStringList{"2400 stop ", "2900 frequency  200", "3200 start 0"}));
    EXPECT_TRUE(view->state().isCollecting);
    EXPECT_TRUE(points(firstPage(), key).isEmpty());
    reportData({{1, {sample("T1", 0, 4)}}});
    EXPECT_EQ(points(firstPage(), key), (QList<QPointF>{{0, 4}}));
}

// At a high-speed interval the start first asks which channels to collect, and nothing is sent
// until the dialog is confirmed.
TEST_F(CollectionControl, HighSpeedIntervalsAskForTheirChannels)
{
    reportSensors({{1, sensorOn("usb-1", 1, 1, "T1")}, {2, sensorOn("usb-1", 2, 2, "U1")},
                   {3, sensorOn("usb-1", 3, 3, "F1")}});
    // A start without a curve is refused, so one is drawn. The channels chosen below need not be
    // the drawn one: T1 is left out.
    draw(firstPage(), 0, "time", "T1");
    chooseInterval("1s", "0.1ms");
    ASSERT_EQ(view->collectionBar()->currentFrequency().value, 26);

    // Cancelled: nothing is sent and nothing changes.
    {
        DialogDriver driver;
        driver.press(QStringLiteral("highSpeedCollectionChannelSelect"), QStringLiteral("取消"));
        view->startButtonClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        // The clock moves on even though nothing is sent, so that a step left waiting by the
        // cancelled start would show up. This is also why the next start begins at 1000.
        runChain(1000);
        EXPECT_TRUE(takeRequests().isEmpty());
        EXPECT_TRUE(view->collectionBar()->startButton->isEnabled());
        EXPECT_FALSE(globalControl::instance()->isCollecting());
    }

    // Two of the three channels: they reach the logger 100 ms before the start.
    DialogDriver driver;
    // Rows count from 0 in sensor order, so rows 1 and 2 are U1 and F1, on channels 2 and 3. The
    // answer is scripted before the press because the dialog runs inside startButtonClicked.
    driver.then(QStringLiteral("highSpeedCollectionChannelSelect"), [](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>();
        for (int row : {1, 2})
            qobject_cast<QCheckBox *>(list->itemWidget(list->item(row)))->click();
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    view->startButtonClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    runChain(1000);
    // The channel list takes the 800 ms place of the ordinary start and moves the start itself to
    // 900 ms after the press.
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1500 frequency  0.1", "1800 channels 2,3", "1900 start 2"}));
    ASSERT_TRUE(view->state().collectNameSet.has_value());
    EXPECT_EQ(*view->state().collectNameSet, (QSet<QString>{"U1", "F1"}));
}

// Checks both sides of the end of a run at the shortest interval used here: the last index that is
// kept and the first that ends the run.
TEST_F(CollectionControl, TheFastestIntervalEndsFourSamplesAfterTheLimit)
{
    reportSensors({{1, sensorOn("usb-1", 1, 1, "T1")}});
    // Against the index a point's x is the index itself, so the boundary can be compared without
    // multiplying by the tiny interval.
    const QString key = draw(firstPage(), 0, "index", "T1");
    chooseInterval("1s", "0.01ms");
    ASSERT_EQ(view->collectionBar()->currentFrequency().value, 29);
    // The limit is read from the bar, so the boundary samples below follow whatever it gives for
    // this choice.
    const qint64 limit = view->collectionBar()->collectLimit();
    DialogDriver driver;
    driver.then(QStringLiteral("highSpeedCollectionChannelSelect"), [](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>();
        qobject_cast<QCheckBox *>(list->itemWidget(list->item(0)))->click();
        DialogDriver::pressButton(dialog, QStringLiteral("确定"));
    });
    view->startButtonClicked();
    runChain(1000);
    ASSERT_TRUE(view->state().isCollecting);
    takeRequests();

    DialogDriver finished;
    answer(finished, QStringLiteral("lineChartMessage"));
    // The run ends at index limit + 4 (kept: up to limit + 3).
    reportData({{1, {sample("T1", 0, 1), sample("T1", limit + 3, 2), sample("T1", limit + 4, 3)}}});
    // The run ends inside the report call, before the clock moves. The sample that ends it is not
    // drawn.
    EXPECT_FALSE(view->state().isCollecting);
    EXPECT_EQ(points(firstPage(), key), (QList<QPointF>{{0, 1}, {double(limit + 3), 2}}));
    runChain(1500);
    EXPECT_TRUE(finished.finished()) << finished.report();
    EXPECT_EQ(boxes, QStringList{"提示|采集完毕"});
    // These are the times of an ordinary stop pressed at 1000: a run that ends by count goes
    // through the same chain and returns to the 200 ms preview.
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1800 frequency  200", "2300 start 0"}));
}

// With a limit in points, one batch that overshoots is cut at the limit, and samples arriving
// afterwards neither add points nor repeat the notice.
TEST_F(CollectionControl, PointLimitEndsTheRunOnceWithOneNotice)
{
    const QString key = draw(firstPage(), 0, "time", "T1");
    // The second radio button makes the limit a number of points, so the entry chosen below is a
    // plain 100 instead of a time such as 1s.
    view->collectionBar()->findChildren<QRadioButton *>().at(1)->setChecked(true);
    DialogDriver::deliverPosted();
    choose(1, "100");
    choose(0, "1s");
    ASSERT_EQ(view->collectionBar()->collectLimit(), 100);
    startContinuous();
    takeRequests();
    std::vector<dataLoggerDataInfo> samples;
    // Indexes 0 to 102 go past the limit within a single batch. At 1 s per sample time equals
    // index, so the last kept point is (99, 99).
    for (int i = 0; i < 103; ++i)
        samples.push_back(sample("T1", i, i));
    DialogDriver driver;
    answer(driver, QStringLiteral("lineChartMessage"));
    reportData({{1, samples}});
    EXPECT_EQ(points(firstPage(), key).size(), 100); // indexes 0 … 99
    EXPECT_EQ(points(firstPage(), key).last(), QPointF(99, 99));
    reportData({{1, {sample("T1", 104, 1)}}}); // late samples: no second notice
    runChain(1500);
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(boxes, QStringList{"提示|采集完毕"});
    EXPECT_EQ(lineChartCollect.collectLimitModeId, 2);
}

// In single-point mode the logger streams all the time, and a click lets one sample through to
// each time curve.
TEST_F(CollectionControl, SinglePointsOnePerClick)
{
    const QString time = draw(firstPage(), 0, "time", "T1");
    const QString byIndex = draw(firstPage(), 0, "index", "U1");
    view->signalButtonClicked();
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop "}));
    runChain(600);
    // The first click has to start the stream, so its request waits 500 ms. Later clicks find it
    // running and send theirs at once.
    EXPECT_EQ(takeRequests(), (QStringList{"500 start 0", "500 single"}));
    EXPECT_EQ(view->state().collectMode, 1);
    EXPECT_DOUBLE_EQ(view->state().sampleInterval, 0.2);
    EXPECT_FALSE(view->collectionBar()->startButton->isEnabled());
    // Unlike in a continuous run, the single-point button stays enabled, since each further point
    // needs another click.
    EXPECT_TRUE(view->collectionBar()->singleButton->isEnabled());
    EXPECT_TRUE(view->collectionBar()->stopButton->isEnabled());

    // The answer to the request: one point per curve, then none until the
    // next click; an index curve takes none at all.
    reportData({{1, {sample("T1", 3, 5), sample("U1", 3, 1, 12)}}});
    reportData({{1, {sample("T1", 4, 6)}}});
    // Index 3 times 0.2 s gives 0.6. The sample with index 4 comes after the click has been used
    // up.
    EXPECT_EQ(points(firstPage(), time), (QList<QPointF>{{0.6, 5}}));
    EXPECT_TRUE(points(firstPage(), byIndex).isEmpty());

    view->signalButtonClicked();
    EXPECT_EQ(takeRequests(), (QStringList{"600 single"}));
    reportData({{1, {sample("T1", 5, 7)}}}); // before the 200 ms: not yet asked
    runChain(200);
    // Both entries arrive in one report, but only the first is taken: index 6 gives 1.2 s, and
    // index 7 finds the click already used.
    reportData({{1, {sample("T1", 6, 8)}}, {2, {sample("T1", 7, 9)}}});
    EXPECT_EQ(points(firstPage(), time), (QList<QPointF>{{0.6, 5}, {1.2, 8}}));

    // A single-point run never ends by count.
    std::vector<dataLoggerDataInfo> many;
    for (int i = 10; i < 2000; ++i)
        many.push_back(sample("T1", i, 1));
    reportData({{1, many}});
    EXPECT_TRUE(view->state().isCollecting);
}

// The blocks build on each other: each relies on the collection mode and trigger state left by the
// one before. The recorded boxes are cleared between them so that each comparison starts from an
// empty list.
TEST_F(CollectionControl, RefusalsAndQuestions)
{
    // Without a curve: the notice, nothing sent.
    {
        // The start also opens the quick curve choice of the empty chart.
        DialogDriver driver;
        answer(driver, QStringLiteral("MyMessageBox"));
        driver.press(QStringLiteral("fastDrawSelectionBox"), QStringLiteral("取消"));
        answer(driver, QStringLiteral("MyMessageBox"));
        view->startButtonClicked();
        // The curve choice is queued by the start, so it opens only here. It has to be answered
        // before the single-point click brings the next notice.
        DialogDriver::deliverPosted();
        view->signalButtonClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(boxes, (QStringList{"提示|您还未添加任何线", "提示|您还未添加任何线"}));
        runChain(1000);
        EXPECT_TRUE(takeRequests().isEmpty());
        boxes.clear();
    }
    draw(firstPage(), 0, "time", "T1");

    // After single points a continuous start asks; cancelled, nothing goes.
    view->signalButtonClicked();
    // Lets the chain reach its start at 500 ms, so that single point is the last mode when the
    // continuous start is pressed.
    runChain(600);
    stop();
    takeRequests();
    {
        DialogDriver driver;
        answer(driver, QStringLiteral("MyMessageBox"), QStringLiteral("取消"));
        view->startButtonClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(boxes, QStringList{"提示|切换采集模式会清除数据"});
        runChain(1000);
        EXPECT_TRUE(takeRequests().isEmpty());
        boxes.clear();
    }
    // Confirmed, it starts; after it single points ask in turn.
    {
        DialogDriver driver;
        answer(driver, QStringLiteral("MyMessageBox"));
        startContinuous();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(view->state().collectMode, 0);
        stop();
        answer(driver, QStringLiteral("MyMessageBox"), QStringLiteral("取消"));
        view->signalButtonClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
        // One question for each direction of the change; cancelling the second leaves the mode
        // continuous.
        EXPECT_EQ(boxes, (QStringList{"提示|切换采集模式会清除数据", "提示|切换采集模式会清除数据"}));
        boxes.clear();
        takeRequests();
    }

    // Trigger rules: no single point under a trigger; arming and disarming
    // refused while collecting.
    view->TriggerApply(true, "T1");
    EXPECT_TRUE(firstPage()->isTriggerArmed());
    {
        DialogDriver driver;
        answer(driver, QStringLiteral("lineChartMessage"));
        view->signalButtonClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    // No question is scripted here: the refused single point did not change the mode, so this is a
    // second continuous run in a row.
    startContinuous();
    {
        DialogDriver driver;
        answer(driver, QStringLiteral("lineChartMessage"));
        view->dropTriggerClicked();
        // Called directly, this disarms the trigger without a box even while collecting. It is
        // what makes the next press of the button give the other refusal, the one about switching
        // the trigger on.
        view->TriggerApply(false, QString());
        answer(driver, QStringLiteral("lineChartMessage"));
        view->dropTriggerClicked();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    EXPECT_EQ(boxes, (QStringList{"提醒|触发采集模式下无法单次采集", "提醒|关闭触发采集前请先停止采集",
                                  "提醒|开启触发采集前请先停止采集"}));
    // The refused presses never opened the dialog; after the stop the same button does.
    EXPECT_FALSE(view->triggerConfig()->isVisible());
    stop();
    view->dropTriggerClicked();
    EXPECT_TRUE(view->triggerConfig()->isVisible());
    view->triggerConfig()->hide();
}

// Under a trigger a point's time comes from the sample's stamp in milliseconds: 1500 gives 1.5 s,
// where index 3 times 0.2 would give 0.6.
TEST_F(CollectionControl, TriggerCollectionTakesTheSamplesOwnStamp)
{
    const QString key = draw(firstPage(), 0, "time", "T1");
    view->TriggerApply(true, "T1");
    startContinuous();
    // The trigger passes only rising samples of T1.
    dataLoggerDataInfo rising = sample("T1", 3, 4);
    rising.valid = true;
    rising.GDMTime = 1500;
    reportData({{1, {sample("T1", 2, 3), rising}}});
    EXPECT_EQ(points(firstPage(), key), (QList<QPointF>{{1.5, 4}}));
}

// Covers the limit of ten binders, closing one during a run, and numbering after a close.
TEST_F(CollectionControl, BindersAndTheirLimits)
{
    // The view starts with one binder, so nine of these calls add one and the last three do
    // nothing. They use up no number either, since the next binder made below gets 11.
    for (int i = 0; i < 12; ++i)
        view->newExperiment();
    EXPECT_EQ(view->binders()->count(), 10);
    EXPECT_EQ(view->binders()->tabText(9), QStringLiteral("活页夹10"));
    QList<int> ids;
    for (lineTypeUnitWidget *page : view->pages())
        ids << page->id;
    EXPECT_EQ(ids, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(view->binders()->tabsClosable());

    // Closing asks; a collection keeps running for the other binders.
    const QString key = draw(view->page(1), 0, "time", "T1");
    startContinuous();
    DialogDriver driver;
    driver.press(QStringLiteral("closeBinderQuestion"), QStringLiteral("确定"));
    view->slt_closeTab(0);
    EXPECT_TRUE(driver.finished()) << driver.report();
    DialogDriver::deliverPosted();
    EXPECT_EQ(view->binders()->count(), 9);
    reportData({{1, {sample("T1", 0, 1)}}});
    EXPECT_EQ(points(view->page(0), key), (QList<QPointF>{{0, 1}}));
    view->newExperiment();
    EXPECT_EQ(view->page(9)->id, 11); // numbers are not reused; titles count tabs
    EXPECT_EQ(view->binders()->tabText(9), QStringLiteral("活页夹10"));

    // Renaming is cut to 20 characters while typing.
    view->renameTabTextValueChanged(QString(25, QLatin1Char('x')));
    EXPECT_EQ(view->renameDialog()->textValue(), QString(20, QLatin1Char('x')));
}

} // namespace
