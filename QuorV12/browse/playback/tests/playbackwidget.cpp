// The play-back page: its timeline on the manual clock (one sample per curve
// per tick, shorter curves dropping out, the progress, the stop state after
// the longest curve), one tick chain at a time, the speeds of the bar, the
// interval and elapsed texts and the information strip.
#include "browse/playback/experinfowidget.h"
#include "browse/playback/tests/support/layoutcurve.h"

#include "browse/playback/playbackunitwidget.h"
#include "browse/playback/playbackwidget.h"
#include "collection/widgets/palybacktoolbarwidget.h"
#include "linechart/linetypechartwidget.h"
#include "linechart/sampledcurve.h"
#include "linechart/view/linechartsettings.h"

#include "charts/criteriamanage.h"
#include "charts/customplotex.h"
#include "shell/base/sharedtables.h"
#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/qtprinters.h"

#include <QProgressBar>
#include <QSplitter>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The value can be worked out from the index as 10 × index + 1, so sample 4 holds 41. The tests
// use this to prove that a point carries its own sample and not a neighbour's.
QList<CriteriaData> samples(const std::string &name, int count)
{
    QList<CriteriaData> list;
    for (int i = 0; i < count; ++i) {
        CriteriaData d;
        d.vName = name;
        d.value = 10 * i + 1;
        d.index = i;
        d.time = 1000.0 * i;
        list << d;
    }
    return list;
}

// Two plots side by side: "a" (5 samples) and "b" (3) on the first, "c"
// (1) on the second, all against time; one second between samples.
class PlaybackPage : public ::testing::Test
{
protected:
    // The layout has to stand before `open`, since `upDateConfig` builds the charts from it. The
    // sample lists differ in length so that the curves end at different ticks.
    void SetUp() override
    {
        playBackLayout.chartCount = 2;
        playBackLayout.orientation = Qt::Horizontal;
        playBackLayout.curvesByChart = {
            {0, {layoutCurve(0, "a", "time", "va"), layoutCurve(0, "b", "time", "vb")}},
            {1, {layoutCurve(1, "c", "time", "vc")}}};
        curves = {{"a", samples("va", 5)}, {"b", samples("vb", 3)}, {"c", samples("vc", 1)}};
        page.resize(1200, 800);
    }

    // The count of 5 is the length of the longest curve. The end lies 90061 s after the start,
    // which is 25 × 3600 + 61, so the total runs past a full day. Posted events are delivered
    // before a test looks at the page.
    void open(double step = 1.0)
    {
        page.upDateConfig(curves, step, 5, start, start.addSecs(90061)); // 25:01:01
        DialogDriver::deliverPosted();
    }

    playBackChartWidget *chart(int i) const
    {
        return qobject_cast<playBackChartWidget *>(page.unitPage()->splitter()->widget(i));
    }
    // Points of curves a, b and c.
    std::vector<int> counts() const
    {
        return {int(chart(0)->curve("a")->data()->size()), int(chart(0)->curve("b")->data()->size()),
                int(chart(1)->curve("c")->data()->size())};
    }
    int progress() const { return page.toolBar()->findChild<QProgressBar *>()->value(); }
    bool startEnabled() const { return page.toolBar()->startButton->isEnabled(); }
    bool stopEnabled() const { return page.toolBar()->stopButton->isEnabled(); }

    KitEnvironment kit;
    ManualClock clock;
    playbackWidget page;
    QMap<QString, QList<CriteriaData>> curves;
    // Adding 25:01:01 to 05:06:07 gives 06:07:08 on the next day, so a wrong day, hour, minute or
    // second would show in the end time.
    const QDateTime start{QDate(2026, 3, 4), QTime(5, 6, 7)};
};

} // namespace

// These functions are static and need no page, so the test runs without the fixture.
TEST(PlaybackTexts, IntervalsElapsedTimesTicksAndPacing)
{
    // The unit changes at 1 s and at 1 ms, and both limits belong to the larger unit: 1 gives
    // "1.0s" and 0.001 gives "1ms", while 0.0002 falls below and gives "200us".
    const std::pair<double, const char *> intervals[] = {
        {0.5, "500ms"}, {2, "2.0s"}, {0.0002, "200us"}, {1, "1.0s"}, {0.001, "1ms"}, {0.00001, "10us"}, {0.02, "20ms"}};
    for (const auto &[seconds, text] : intervals)
        EXPECT_EQ(playbackWidget::intervalText(seconds), QString::fromUtf8(text)) << seconds;

    // Milliseconds are cut off, not rounded, so 3599999 stays at 00:59:59. Hours do not wrap at a
    // day: three days and 7 s read 72:00:07.
    const std::pair<qint64, const char *> times[] = {
        {0, "00:00:00"}, {999, "00:00:00"}, {3599999, "00:59:59"}, {86399000, "23:59:59"},
        {86400000, "24:00:00"}, {90061000, "25:01:01"}, {3 * 86400000LL + 7000, "72:00:07"}};
    for (const auto &[ms, text] : times)
        EXPECT_EQ(playbackWidget::elapsed(ms), QString::fromUtf8(text)) << ms;

    // Every speed of the bar against a few intervals; never below 1 ms.
    const struct
    {
        // The tick is the interval in milliseconds divided by the speed, with the fraction
        // dropped: 1000 / 1.5 gives 666 and 2 / 0.75 gives 2. For 0.0005 s at 0.75 the quotient is
        // about 0.67, which is raised to 1.
        double seconds;
        int ticks[5]; // at 0.5, 0.75, 1, 1.5, 2
    } ticks[] = {{1, {2000, 1333, 1000, 666, 500}}, {0.01, {20, 13, 10, 6, 5}}, {0.0005, {1, 1, 1, 1, 1}},
                 {0.002, {4, 2, 2, 1, 1}}};
    // The loop below indexes five speeds and five expected ticks, so another number of speeds has
    // to stop the test here.
    ASSERT_EQ(playbackSpeedFactors.size(), 5);
    for (const auto &c : ticks)
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(playbackWidget::tickIntervalFor(c.seconds, playbackSpeedFactors.at(i)), c.ticks[i])
                << c.seconds << " x" << playbackSpeedFactors.at(i);

    // From 0.05 s downwards, interval times result stays between 0.2 and 0.5 s: 0.01 × 20 is 0.2
    // and 0.00005 × 10000 is 0.5. Intervals of 0.1 s and more give 1.
    const std::pair<double, int> pacing[] = {{1, 1},      {0.1, 1},      {0.05, 5},      {0.02, 10},
                                             {0.01, 20},  {0.005, 50},   {0.002, 100},   {0.001, 200},
                                             {0.0005, 400}, {0.0002, 1000}, {0.0001, 2000}, {0.00005, 10000}};
    for (const auto &[seconds, every] : pacing)
        EXPECT_EQ(playbackWidget::replotPacingFor(seconds), every) << seconds;
}

TEST_F(PlaybackPage, PlaysOneSamplePerCurvePerTickUntilTheLongestEnds)
{
    open();
    EXPECT_EQ(page.tickInterval(), 1000);
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(startEnabled());
    EXPECT_FALSE(stopEnabled());

    page.startButtonClicked();
    EXPECT_TRUE(page.isCollecting);
    EXPECT_EQ(page.replotEvery, 1);
    EXPECT_FALSE(startEnabled());
    EXPECT_TRUE(stopEnabled());
    // Row n holds the points of a, b and c after n ticks. Row 0 is reached by the click itself,
    // without the clock moving. Curve c stays at 1 and b at 3 once their samples are used up.
    const std::vector<std::vector<int>> timeline = {
        {1, 1, 1}, {2, 2, 1}, {3, 3, 1}, {4, 3, 1}, {5, 3, 1}};
    EXPECT_EQ(counts(), timeline.at(0));
    for (int tick = 1; tick < 5; ++tick) {
        // Stopping 1 ms short of the second and then adding it pins the tick to exactly 1000 ms.
        clock.advance(999);
        EXPECT_EQ(counts(), timeline.at(tick - 1)) << "not before its time, tick " << tick;
        clock.advance(1);
        EXPECT_EQ(counts(), timeline.at(tick)) << "tick " << tick;
        // Progress counts ticks, not points, so it reads 4 when curve a already has its five
        // points. It reaches 5 with the tick that ends the run.
        EXPECT_EQ(progress(), tick);
        EXPECT_EQ(page.infoStrip()->progress(),
                  QStringLiteral("00:00:%1/25:01:01").arg(tick, 2, 10, QLatin1Char('0')));
        EXPECT_TRUE(page.isPlaying());
    }
    // The tick after the last sample finds nothing and ends the play-back.
    clock.advance(1000);
    EXPECT_FALSE(page.isPlaying());
    EXPECT_FALSE(page.isCollecting);
    EXPECT_EQ(progress(), 5);
    EXPECT_TRUE(startEnabled());
    EXPECT_FALSE(stopEnabled());
    EXPECT_EQ(clock.pendingCalls(), 0);
    // With no call pending, more time must add no point and must not restart the run.
    clock.advance(5000);
    EXPECT_EQ(counts(), timeline.back());

    // The points are the samples at index × interval.
    const QCPCurveData last = *chart(0)->curve("a")->data()->at(4);
    // Sample 4 at an interval of 1 s has the key 4, and its value is 10 × 4 + 1.
    EXPECT_DOUBLE_EQ(last.key, 4);
    EXPECT_DOUBLE_EQ(last.value, 41);
}

TEST_F(PlaybackPage, OneTickChainAtATime)
{
    open();
    page.startButtonClicked();
    clock.advance(1000);
    page.startButtonClicked(); // while playing: changes nothing
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 1}));
    EXPECT_EQ(clock.pendingCalls(), 1);

    // Half a second into the interval a tick is still pending, which is the state the stop has to
    // deal with.
    clock.advance(500);
    page.stopButtonClicked();
    EXPECT_FALSE(page.isPlaying());
    EXPECT_TRUE(startEnabled());
    clock.advance(3000);
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 1})) << "the stop cancels the pending tick";

    // Stop, then start at once: the old tick must not come back to life.
    page.startButtonClicked();
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1})) << "a new run begins at the first sample";
    page.stopButtonClicked();
    page.startButtonClicked();
    // Stopping leaves the scheduled call on the clock, so the call has to find out for itself that
    // its run is over when it comes due.
    EXPECT_EQ(clock.pendingCalls(), 2) << "the cancelled tick is still on the clock";
    clock.advance(1000);
    // Both calls come due within this second. If the old one still counted, the curves would stand
    // at 3, 3 and 1.
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 1})) << "one tick a second: one chain";
    // These are five more seconds: three ticks bring curve a from 2 to 5 points, the fourth ends
    // the run, and the rest pass without effect.
    for (int i = 0; i < 10; ++i)
        clock.advance(500);
    EXPECT_EQ(counts(), (std::vector<int>{5, 3, 1})) << "no sample twice";
    // A repeated or shifted sample would break the tie between key and value, even if the number
    // of points came out right.
    for (const QCPCurveData &p : *chart(0)->curve("a")->data())
        EXPECT_DOUBLE_EQ(p.value, 10 * p.key + 1);
    EXPECT_FALSE(page.isPlaying());
}

TEST_F(PlaybackPage, SpeedStepsSetTheTickFromTheNextTick)
{
    open(0.0005);
    EXPECT_EQ(page.tickInterval(), 1);
    EXPECT_EQ(page.toolBar()->speed(), 1.0);
    auto *faster = page.toolBar()->findChild<QToolButton *>("quickenButton");
    auto *slower = page.toolBar()->findChild<QToolButton *>("decelerateButton");
    ASSERT_TRUE(faster && slower);
    // Two steps up lead from 1 over 1.5 to 2. The posted events are delivered before the new speed
    // and tick are read.
    faster->click();
    faster->click();
    DialogDriver::deliverPosted();
    EXPECT_EQ(page.toolBar()->speed(), 2.0);
    EXPECT_EQ(page.tickInterval(), 1) << "0.0005 s at 2x is 0.25 ms: the minimum";

    open(1.0); // a new configuration starts at 1x again
    EXPECT_EQ(page.toolBar()->speed(), 1.0);
    EXPECT_EQ(page.tickInterval(), 1000);
    page.startButtonClicked();
    faster->click();
    faster->click();
    DialogDriver::deliverPosted();
    EXPECT_EQ(page.tickInterval(), 500);
    // The pending tick was scheduled before the speed changed and still comes after 1000 ms. The
    // one after it is scheduled with the new interval and comes after 500 ms.
    clock.advance(1000); // the pending tick keeps its second
    EXPECT_EQ(counts(), (std::vector<int>{2, 2, 1}));
    clock.advance(500);
    EXPECT_EQ(counts(), (std::vector<int>{3, 3, 1}));
    // Three steps down from 2 pass 1.5 and 1 and end at 0.75, where 1000 / 0.75 is cut to 1333.
    for (int i = 0; i < 3; ++i)
        slower->click();
    DialogDriver::deliverPosted();
    EXPECT_EQ(page.toolBar()->speed(), 0.75);
    EXPECT_EQ(page.tickInterval(), 1333);
}

TEST_F(PlaybackPage, InformationStripShowsTheCollectionTimes)
{
    open();
    EXPECT_FALSE(page.infoStrip()->isHidden());
    EXPECT_EQ(page.infoStrip()->startTime(), QStringLiteral("2026/03/04 05:06:07"));
    EXPECT_EQ(page.infoStrip()->endTime(), QStringLiteral("2026/03/05 06:07:08"));
    EXPECT_EQ(page.infoStrip()->progress(), QStringLiteral("00:00:00/25:01:01"));
    // The same button hides the strip and shows it again.
    page.onButtonExpInfoClicked();
    EXPECT_TRUE(page.infoStrip()->isHidden());
    page.onButtonExpInfoClicked();
    EXPECT_FALSE(page.infoStrip()->isHidden());

    // Without times: hidden, the total from count × step.
    page.upDateConfig(curves, 0.5, 5, QDateTime(), QDateTime());
    EXPECT_TRUE(page.infoStrip()->isHidden());
    // Five samples at 0.5 s make 2.5 s, and the text drops the half second.
    EXPECT_EQ(page.totalTime(), QStringLiteral("00:00:02"));

    page.setChartAxisLabels(1, "时间(s)", "电流(A)");
    // Plot numbers start at 0, so with two plots both 2 and -1 are out of range and must leave the
    // titles of plot 1 as they were.
    page.setChartAxisLabels(2, "x", "y"); // no such plot
    page.setChartAxisLabels(-1, "x", "y");
    EXPECT_EQ(chart(1)->plotWidget()->xAxis->label(), QStringLiteral("时间(s)"));
    EXPECT_EQ(chart(1)->plotWidget()->yAxis->label(), QStringLiteral("电流(A)"));
}

TEST_F(PlaybackPage, LineChartSourceIsCopiedSoItMayGoAway)
{
    auto manager = criteriaManage::create(criteriaManage::History::Kept);
    std::map<std::string, std::vector<CriteriaData>> batch;
    // "va" gets four samples and "vb" two. "vc" gets none, so curve c exists from the layout but
    // stays empty through the run.
    for (const char *name : {"va", "vb"})
        for (const CriteriaData &d : samples(name, name[1] == 'a' ? 4 : 2))
            batch[name].push_back(d);
    manager->evaluate(batch);
    // The settings hold a plain pointer and do not own the manager, so it has to live until
    // `upDateConfig` has read it.
    lineChartCollect.collectCriteria = manager.get();
    lineChartCollect.collectIntervalSeconds = 0.5;
    lineChartCollect.collectStartTime = start;
    lineChartCollect.collectStopTime = start.addSecs(2);
    page.upDateConfig();
    // The manager and the settings are both gone before the start, so the run can draw only on
    // what the page took over.
    manager.reset();
    lineChartCollect = lineChartCollectSettings();
    EXPECT_EQ(page.infoStrip()->progress(), QStringLiteral("00:00:00/00:00:02"));
    EXPECT_EQ(page.tickInterval(), 500);

    page.startButtonClicked();
    // The start gives the first sample and three ticks give the rest of "va". The fourth tick ends
    // the run, and the fifth step finds nothing to do.
    for (int i = 0; i < 5; ++i)
        clock.advance(500);
    EXPECT_EQ(counts(), (std::vector<int>{4, 2, 0}));
    EXPECT_FALSE(page.isPlaying());
}
