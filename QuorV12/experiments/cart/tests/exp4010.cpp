// Experiment 4010, electromagnetic damping: the samples of a run by its
// time and interval, its first point one interval in, three runs and then
// none until the window is cleared, the deceleration between the ends of a
// selected stretch, and the friction balancing with its two gates.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment4010.h"

#include "dialogdriver.h"

#include <QComboBox>
#include <QLocale>

namespace {

TEST(Experiment4010Limits, ARunTakesItsTimeOverItsIntervalInSamples)
{
    const struct
    {
        int seconds;
        double period;
        int samples;
    } cases[] = {
        {20, 0.005, 4000}, {20, 0.01, 2000}, {20, 0.02, 1000}, {20, 0.05, 400},
        {40, 0.005, 8000}, {40, 0.01, 4000}, {40, 0.02, 2000}, {40, 0.05, 800},
        {60, 0.005, 12000}, {60, 0.01, 6000}, {60, 0.02, 3000}, {60, 0.05, 1200},
    };
    for (const auto &c : cases)
        EXPECT_EQ(experiment4010::sampleLimitOf(c.seconds, c.period), c.samples) << c.seconds << " s " << c.period;
}

class Experiment4010 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment4010>();
        plot = part<CustomPlotEx>(window, "vtPlot");
        connectCart();
        reportInTurn({position(), speed()});
        advance(2000);
        takeRequests();
    }

    void startRun()
    {
        press(window, "startButton");
        advance(800);
        takeRequests();
    }
    // The cart moves off, then its speeds from index `first` on.
    void recordSpeeds(int64_t first, const std::vector<double> &speeds)
    {
        reportSamples("x1", {{first, 0.01}});
        std::vector<std::pair<int64_t, double>> v;
        for (size_t k = 0; k < speeds.size(); ++k)
            v.push_back({first + int64_t(k), speeds[k]});
        reportSamples("v1", v);
    }
    void stopRun()
    {
        press(window, "stopButton");
        advance(1000);
    }
    // A run braking from `speed` at `decel` m/s² for one second at 20 ms.
    void brakedRun(double speed, double decel)
    {
        startRun();
        std::vector<double> v;
        for (int k = 1; k <= 50; ++k)
            v.push_back(speed - decel * 0.02 * k);
        recordSpeeds(0, v);
        stopRun();
    }

    experiment4010 *window = nullptr;
    CustomPlotEx *plot = nullptr;
};

TEST_F(Experiment4010, ARunStartsOneIntervalInAndStopsAtItsLimit)
{
    part<QComboBox>(window, "durationBox")->setCurrentIndex(0); // 20 s
    part<QComboBox>(window, "intervalBox")->setCurrentIndex(3); // 50 ms: 400 samples
    startRun();
    // Samples before the cart moves are not drawn; the first drawn one, of
    // index 0, is at one interval.
    reportSamples("v1", {{0, 0.0}});
    std::vector<double> v(450, 0.5);
    recordSpeeds(0, v);
    advance(1000);
    ASSERT_EQ(plot->graph(0)->dataCount(), 400);
    EXPECT_DOUBLE_EQ(plot->graph(0)->data()->at(0)->key, 0.05);
    EXPECT_DOUBLE_EQ(plot->graph(0)->data()->at(399)->key, 20.0);
    EXPECT_EQ(iconOf(window, "startButton"), "start_normal");
}

TEST_F(Experiment4010, ThreeRunsThenNoneUntilTheWindowIsCleared)
{
    brakedRun(0.8, 0.30);
    brakedRun(0.8, 0.45);
    brakedRun(0.8, 0.60);
    for (int graph = 0; graph < 3; ++graph)
        EXPECT_EQ(plot->graph(graph)->dataCount(), 50) << graph;
    EXPECT_EQ(iconOf(window, "startButton"), "start_enable");
    takeRequests();
    press(window, "startButton");
    advance(800);
    EXPECT_TRUE(takeRequests().empty());

    // One group holds the three runs' decelerations.
    press(window, "selectAreaButton");
    selectKeys(plot, 0.19, 0.81);
    press(window, "acquireButton");
    EXPECT_EQ(cell(window, 0, 0), "0.30");
    EXPECT_EQ(cell(window, 0, 1), "0.45");
    EXPECT_EQ(cell(window, 0, 2), "0.60");

    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    press(window, "clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(cell(window, 0, 0), "");
    EXPECT_EQ(iconOf(window, "startButton"), "start_normal");
    brakedRun(0.6, 0.30);
    EXPECT_EQ(plot->graph(0)->dataCount(), 50);
    EXPECT_EQ(plot->graph(1)->dataCount(), 0);
}

TEST_F(Experiment4010, OnlyTheEndsOfTheSelectedStretchCount)
{
    startRun();
    // 0.02 s a sample: 1.0 m/s at 0.2 s, a bump to 3 m/s at 0.5 s, 0.7 m/s at 0.8 s.
    std::vector<double> v(50, 0.0);
    for (int k = 0; k < 50; ++k)
        v[size_t(k)] = 1.1 - 0.5 * 0.02 * (k + 1);
    v[24] = 3.0;
    recordSpeeds(0, v);
    stopRun();
    press(window, "selectAreaButton");
    selectKeys(plot, 0.19, 0.81);
    press(window, "acquireButton");
    EXPECT_EQ(cell(window, 0, 0), "0.50");
    EXPECT_EQ(cell(window, 0, 1), "");
}

TEST_F(Experiment4010, FrictionBalancingShowsTheSpeedAfterEachGate)
{
    // Each position is followed by a speed; the gates are open below and
    // closed above.
    const struct
    {
        double x;
        const char *first;
        const char *second;
    } steps[] = {
        {0.10, "0.0", "0.0"}, {0.1001, "0.2", "0.0"}, {0.15, "0.3", "0.0"}, {0.50, "0.3", "0.0"},
        {0.55, "0.3", "0.5"}, {0.5501, "0.3", "0.5"},
    };
    QStringList seen;
    DialogDriver driver;
    driver.then("balanceFriction", [&](QWidget *dialog) {
        advance(800); // the balancing's collection has started
        int64_t index = 0;
        for (const auto &step : steps) {
            // 0.101, 0.201, … m/s: cut to 0.1, 0.2, …
            reportSamples("x1", {{index, step.x}});
            reportSamples("v1", {{index, 0.101 + 0.1 * double(index)}});
            ++index;
            seen << dialog->findChild<QLineEdit *>("lineEdit")->text() + " "
                        + dialog->findChild<QLineEdit *>("lineEdit_2")->text();
        }
        dialog->close();
    });
    press(window, "balanceButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    QStringList expected;
    for (const auto &step : steps)
        expected << QString::fromLatin1(step.first) + " " + QString::fromLatin1(step.second);
    EXPECT_EQ(seen, expected);
    // Balancing's samples draw nothing.
    EXPECT_EQ(plot->graph(0)->dataCount(), 0);
}

TEST_F(Experiment4010, NumbersFollowTheProgramsLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto *german = open<experiment4010>();
    const QString shown = part<QLineEdit>(german, "speedValueEdit")->text();
    QLocale::setDefault(before);
    EXPECT_EQ(shown, "0,00");
}

} // namespace
