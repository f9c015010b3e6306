// Overweight and weightlessness 1006 on the facade's recording boundary: the
// sensors it takes, the baseline from a run's first force, the acceleration
// scale, the extreme lines at Stop, the live read-outs, and the calibration
// panel with what it sends.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp1006.h"
#include "experiments/senior/exp1006calibrationwidget.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QToolTip>

namespace {

// The fixture drives the window as a user would, through its tool buttons, while readings arrive
// as logger reports and time passes only through advance(). Graph 0 holds the force, 1 the
// acceleration, 2 the baseline, and 3 and 4 the highest and lowest force. takeRequests() gives
// request times on the test's own clock, so they include earlier advances; requestsSince() counts
// from a given moment.
class Overweight : public SeniorWindowFixture<Exp1006>
{
protected:
    // Force "F" on channel 1, high-range acceleration "a" on channel 3.
    void connectSensors() { reportSensors({{1, sensorOf(7, 1, "F")}, {3, sensorOf(159, 3, "a")}}); }
    // One second is exactly what a start needs: stop at 0, frequency at 500 and start at 1000 ms.
    // Those requests are then dropped so that a test sees only what follows. A failed ASSERT
    // returns from this helper only, so the calling test would still go on.
    void startRun()
    {
        click(window->startToolButton());
        advance(1000);
        ASSERT_TRUE(window->recording());
        takeRequests();
    }
    QList<QPointF> points(int graph) const { return pointsOf(window->chart()->graph(graph)); }
    // The order is calibrate, start, stop, clear; the expected vectors below depend on it.
    std::vector<bool> buttons() const
    {
        return enabledOf({window->calibrateToolButton(), window->startToolButton(), window->stopToolButton(),
                               window->clearToolButton()});
    }
};

TEST_F(Overweight, HighRangeAccelerationCountsOnlyOnChannelThree)
{
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
    // Sensor code 159 is taken as the acceleration by its channel as well as its code, so on
    // channel 2 it leaves acceleration() null while the force alone already enables Start.
    reportSensors({{1, sensorOf(7, 1, "F")}, {2, sensorOf(159, 2, "a2")}});
    EXPECT_FALSE(window->acceleration()) << "159 on channel 2";
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true})) << "one sensor is enough to start";
    // Code 92 on channel 2 serves as the force just as code 7 did, and the later entry on channel
    // 4 does not displace the acceleration found on channel 3.
    reportSensors({{2, sensorOf(92, 2, "F2")}, {3, sensorOf(159, 3, "a")}, {4, sensorOf(130, 4, "a4")}});
    ASSERT_TRUE(window->force() && window->acceleration());
    EXPECT_EQ(window->force()->varName, "F2");
    EXPECT_EQ(window->acceleration()->varName, "a");

    // Losing both ends the run; Start stays off without a sensor.
    startRun();
    // An empty sensor list has to end the run without a click on Stop. The same closing sequence
    // still goes out: stop at once, frequency after 300 ms and start after 600 ms, here counted
    // from 1000 because startRun() used the first second.
    reportSensors({});
    EXPECT_FALSE(window->recording());
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1300 frequency  200", "1600 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(Overweight, TheRunsFirstForceIsTheBaselineAndStopDrawsTheExtremes)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    click(window->startToolButton());
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 6", "1000 start 0"}));
    // The acceleration is sent ahead of the force on purpose: with no baseline yet there is no
    // time 0 to plot it against, so it reaches the read-out only.
    reportData(readingsOf("a", {{4, 0.5}}, 3));
    reportData(readingsOf("F", {{4, 4.9}}, 1));
    EXPECT_TRUE(points(0).empty()) << "the first force is the baseline";
    EXPECT_TRUE(points(1).empty()) << "no acceleration before the baseline";
    EXPECT_EQ(points(2), (QList<QPointF>{{0, 4.9}, {10000, 4.9}}));
    EXPECT_EQ(window->accelerationValue()->text(), QStringLiteral("0.50"));

    // The baseline had index 4, so time 0 is index 5 and each index is 0.1 s. Acceleration index 4
    // would fall at -0.1 and is dropped, while index 5 lands at 0 even though no force has been
    // plotted yet. Forces 5, 6 and 7 give 0, 0.1 and 0.2.
    reportData(readingsOf("a", {{4, 0.7}, {5, 0.2}}, 3));
    reportData(readingsOf("F", {{5, 5.6}, {6, 4.1}, {7, 5.0}}, 1));
    EXPECT_EQ(points(0), (QList<QPointF>{{0, 5.6}, {0.1, 4.1}, {0.2, 5.0}}));
    EXPECT_EQ(points(1), (QList<QPointF>{{0, 0.2}})) << "index 4 lies before the run's time 0";
    EXPECT_EQ(window->forceValue()->text(), QStringLiteral("5.00"));

    // Far into the run the baseline reaches past the newest point.
    reportData(readingsOf("F", {{5 + 100010, 4.9}}, 1));
    EXPECT_EQ(points(2).back(), QPointF(10101, 4.9));
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 10011);

    click(window->stopToolButton());
    // Both lines are level and run from time 0 to the newest point: 5.6 is the largest plotted
    // force and 4.1 the smallest.
    EXPECT_EQ(points(3), (QList<QPointF>{{0, 5.6}, {10001, 5.6}}));
    EXPECT_EQ(points(4), (QList<QPointF>{{0, 4.1}, {10001, 4.1}}));
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1300 frequency  200", "1600 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true}));

    // Between runs only the read-outs follow, from each channel's newest reading.
    reportData(readingsOf("F", {{1, 3.0}, {2, 3.25}}, 1));
    // A channel may report with no readings at all; taking a newest one from the empty list would
    // be invalid, and the force read-out must stay as it was.
    reportData({{3, {}}});
    EXPECT_EQ(window->forceValue()->text(), QStringLiteral("3.25"));
    // The four points are the run's own 5.6, 4.1, 5.0 and 4.9; the two readings sent after Stop
    // added none.
    EXPECT_EQ(points(0).size(), 4);

    click(window->clearToolButton());
    for (int graph = 0; graph < 5; ++graph)
        EXPECT_TRUE(points(graph).empty());
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 10011) << "Clear keeps the ranges";

    // Stop before a second force sample: no extreme lines.
    startRun();
    // The only force becomes the baseline and is not plotted, which leaves no highest or lowest
    // value to draw.
    reportData(readingsOf("F", {{0, 4.9}}, 1));
    click(window->stopToolButton());
    EXPECT_TRUE(points(3).empty());
    EXPECT_TRUE(points(4).empty());
}

// The scale is chosen from a run's first force: 99.99 leaves it at 1, and 100 is the first value
// here that gives 100. With it 0.25 g is plotted as 25. The closing case of 2 proves that a light
// run after a heavy one goes back to 1, so the scale must be set anew for each run.
TEST_F(Overweight, AHeavyWeightDrawsTheAccelerationInHundredthsOfG)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    struct Case
    {
        double weight;
        int scale;
        const char *label;
    };
    for (const Case &c : {Case{99.99, 1, "F[N],a[g]"}, Case{100, 100, "F[N],a[0.01g]"}, Case{2, 1, "F[N],a[g]"}}) {
        SCOPED_TRACE(c.weight);
        startRun();
        reportData(readingsOf("F", {{0, c.weight}}, 1));
        // The baseline took index 0, so index 1 is time 0, the earliest acceleration that can be
        // plotted.
        reportData(readingsOf("a", {{1, 0.25}}, 3));
        EXPECT_EQ(window->accelerationScale(), c.scale);
        EXPECT_EQ(window->chart()->yAxis->label(), QString::fromUtf8(c.label));
        // This must be an ASSERT, because front() on an empty list is undefined.
        ASSERT_EQ(points(1).size(), 1);
        EXPECT_DOUBLE_EQ(points(1).front().y(), 0.25 * c.scale);
        EXPECT_EQ(window->accelerationValue()->text(), QStringLiteral("0.25")) << "shown unscaled";
        click(window->stopToolButton());
        // The stop sequence needs 600 ms; letting it finish keeps its requests and timers out of
        // the next case's start.
        advance(1000);
    }
}

TEST_F(Overweight, ThePanelCalibratesTheChosenSensorFromItsOwnReading)
{
    connectSensors();
    click(window->calibrateToolButton());
    Exp1006CalibrationWidget *panel = window->calibrationWidget();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->sensorChooser()->itemText(0), QStringLiteral("力"));
    EXPECT_EQ(panel->sensorChooser()->itemText(1), QStringLiteral("加速度"));
    // Both sensors report, but the panel must show the value of the chosen one, the force, and
    // ignore 0.75.
    reportData(readingsOf("F", {{1, 1.5}}, 1));
    reportData(readingsOf("a", {{1, 0.75}}, 3));
    EXPECT_EQ(panel->readingLabel()->text(), QStringLiteral("1.50"));

    // Another choice forgets the force's reading until the acceleration's next one.
    panel->sensorChooser()->setCurrentIndex(1);
    takeRequests();
    click(panel->calibrateToolButton());
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty());
    reportData(readingsOf("a", {{2, 0.5}}, 3));
    EXPECT_EQ(panel->readingLabel()->text(), QStringLiteral("0.50"));

    const qint64 begin = clock->now();
    click(panel->calibrateToolButton());
    EXPECT_FALSE(panel->calibrateToolButton()->isEnabled());
    // The calibrate request leaves at 500 ms, so 600 ms places the logger's answer after it.
    advance(600);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(4000);
    // The request names channel 3 and code 159, and carries the reading in hundredths, 0.5 as 50.
    // The sensors are asked for 3000 ms after it and sampling starts again 500 ms later.
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 3 159 [50] 0.5 0", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(panel->calibrateToolButton()->isEnabled());
    click(panel->cancelToolButton());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(Overweight, AWindowClosedDuringARunHandsTheLoggersBack)
{
    connectSensors();
    startRun();
    const qint64 end = clock->now();
    // Destroying the window must send the requests itself: both have offset 0, without the waits
    // of an ordinary stop. The clock is read beforehand, and window may not be used after the
    // reset.
    window.reset();
    EXPECT_EQ(requestsSince(end), (QStringList{"0 frequency  200", "0 start 0"}));
}

} // namespace
