// What the windows of the cart with its force sensor (4002, 4004) do alike,
// on the real facade and the manual clock: the cart's preparation, Start
// without a cart or its force sensor, the zero calibration of the force
// sensor, the friction balancing, and a sensor report or a Start while the
// preparation runs.

#include "support/forcecartfixture.h"

#include "charts/customplotex.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include <QLineEdit>

namespace {

struct Window {
    int id;
    const char *runPlot;     // the plot a page-one run draws on
    int velocityGraph;       // its velocity curve
    int calibrationDelayMs;  // from the button to the calibration's stop
    const char *words;       // the acquisition words as the request log writes them
};

const Window kWindows[] = {
    {4002, "runPlot", 3, 0, "0,0,2,0,21,1,23,0"},
    {4004, "plot", 1, 50, "0,0,2,0,1,1,23,0"},
};

class ForceCartWindows : public ForceCartFixture, public ::testing::WithParamInterface<Window>
{
protected:
    // Starts a run and lets the cart move: the samples from 0.02 m on are recorded.
    void startRun()
    {
        click("startButton");
        advance(1000);
        takeRequests();
        samples(0, 0.02, 0.1, 0.3);
    }
    int velocityPoints(const Window &w) { return child<CustomPlotEx>(w.runPlot)->graph(w.velocityGraph)->dataCount(); }
};

std::string windowName(const ::testing::TestParamInfo<Window> &info)
{
    return "Window" + std::to_string(info.param.id);
}

TEST_P(ForceCartWindows, TheCartIsPreparedOnceWithTheWindowsWordsAndTheTenNewtonRange)
{
    const Window &w = GetParam();
    // Sensors known before the first show: the preparation waits for it.
    open(w.id, false);
    connectCart();
    reportCartSensors();
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty());
    const qint64 shown = clock->now();
    window->show();
    advance(2000);
    EXPECT_EQ(requestsSince(shown),
              (QStringList{"0 stop ", "0 stop ", "0 range 2 3 1", "300 zero 1,6",
                           QStringLiteral("300 cart  %1").arg(w.words), "500 start 0", "800 stop ",
                           "800 sensors ", "1100 frequency  200", "1600 start 0"}));
    EXPECT_EQ(window->collectionMode(), 1);
    // Later reports of the same sensors change nothing.
    reportCartSensors();
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_P(ForceCartWindows, AStartWhileThePreparationRunsKeepsItsRun)
{
    const Window &w = GetParam();
    open(w.id);
    connectCart();
    reportCartSensors();
    // Start before the preparation's live display has come back (800 ms).
    advance(600);
    const qint64 started = clock->now();
    click("startButton");
    advance(2000);
    const QStringList sent = requestsSince(started);
    EXPECT_TRUE(sent.filter("frequency  200").isEmpty()) << sent.join('|').toStdString();
    EXPECT_EQ(sent.last(), "800 start 3") << sent.join('|').toStdString();
    EXPECT_TRUE(window->recording());
    EXPECT_EQ(window->collectionMode(), 0);
    samples(0, 0.02, 0.1, 0.3);
    EXPECT_EQ(velocityPoints(w), 1) << "the run's samples went to the live display";
}

TEST_P(ForceCartWindows, StartNeedsTheCartAndItsForceSensor)
{
    const Window &w = GetParam();
    open(w.id);
    takeRequests();
    DialogDriver driver;
    driver.press("cartNoDeviceBox", "OK");
    click("startButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    advance(1000);
    const QStringList unasked = takeRequests();
    EXPECT_TRUE(unasked.isEmpty()) << unasked.join('|').toStdString();

    // Without the force sensor the cart is prepared, but Start does nothing.
    connectCart();
    reportSensors({{1, cartSensor(1, 117, "x1")}, {6, cartSensor(6, 256, "v1")}});
    advance(2000);
    EXPECT_FALSE(takeRequests().filter("zero 1,6").isEmpty());
    click("startButton");
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());

    reportCartSensors();
    const qint64 started = clock->now();
    click("startButton");
    advance(1000);
    EXPECT_EQ(requestsSince(started), (QStringList{"0 stop ", "300 frequency  code 5", "800 start 3"}));
}

TEST_P(ForceCartWindows, TheZeroCalibrationSendsTheLastLiveRawForceAndNothingBeforeOneOrDuringARun)
{
    const Window &w = GetParam();
    open(w.id);
    prepare();
    click("calibrateButton");
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "calibrated before any force sample";

    sample("F1", 3, 0.15, 15);
    sample("F1", 4, 0.17, 17);
    sample("x1", 5, 0.30, 3000); // not a force sample
    const qint64 pressed = clock->now();
    click("calibrateButton");
    advance(5000);
    const int d = w.calibrationDelayMs;
    EXPECT_EQ(requestsSince(pressed),
              (QStringList{QStringLiteral("%1 stop ").arg(d), QStringLiteral("%1 calibrate 2 147 [17] 0 0").arg(d + 500),
                           QStringLiteral("%1 sensors ").arg(d + 3500), QStringLiteral("%1 start 0").arg(d + 4000)}));

    startRun();
    click("calibrateButton");
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "calibrated during a run";
}

TEST_P(ForceCartWindows, TheFrictionBalancingFeedsItsDialogAndIsRefusedDuringARun)
{
    const Window &w = GetParam();
    open(w.id);
    prepare();
    QString first;
    QString second;
    DialogDriver driver;
    driver.then("balanceFriction", [&](QWidget *dialog) {
        advance(1000); // the collection at the run rate
        samples(1, 0.12, 0.30, 0.0);
        samples(2, 0.13, 0.468, 0.0); // the speed just after the first gate
        samples(3, 0.52, 0.55, 0.0);
        samples(4, 0.60, 0.57, 0.0);
        first = dialog->findChild<QLineEdit *>("lineEdit")->text();
        second = dialog->findChild<QLineEdit *>("lineEdit_2")->text();
    });
    driver.press("balanceFriction", "toolButton_3");
    const qint64 pressed = clock->now();
    click("balanceButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(first, "0.4"); // the last speed after the first gate
    EXPECT_EQ(second, "0.5");
    advance(1000);
    QStringList sent = requestsSince(pressed);
    EXPECT_EQ(sent.mid(0, 3), (QStringList{"0 stop ", "300 frequency  code 5", "800 start 3"}));
    EXPECT_EQ(sent.filter("frequency  200").size(), 1) << "no live display after the dialog";
    EXPECT_EQ(velocityPoints(w), 0) << "the balancing recorded a run";

    startRun();
    click("balanceButton");
    EXPECT_EQ(DialogDriver::findVisible("balanceFriction"), nullptr);
    EXPECT_TRUE(takeRequests().isEmpty());
}

TEST_P(ForceCartWindows, ASensorReportDuringARunLeavesTheRunRecording)
{
    const Window &w = GetParam();
    open(w.id);
    prepare();
    startRun();
    samples(1, 0.03, 0.15, 0.3);
    ASSERT_EQ(velocityPoints(w), 2);
    // The cart's acceleration sensor (257) arrives meanwhile.
    reportCartSensors({{7, cartSensor(7, 257, "a1")}});
    samples(2, 0.04, 0.2, 0.3);
    EXPECT_EQ(velocityPoints(w), 3);
}

INSTANTIATE_TEST_SUITE_P(Cart, ForceCartWindows, ::testing::ValuesIn(kWindows), windowName);

} // namespace
