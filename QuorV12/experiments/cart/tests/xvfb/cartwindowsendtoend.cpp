// The experiment windows 4006 to 4010 on a virtual X screen with the
// real libraries and the simulated cart (loggersim --model 14) on a
// pseudo-terminal, each opened by the registry and used as a pupil uses it:
// Start, the run, a stretch selected on the plot, the cart's mass typed in,
// values taken. The table's numbers follow the simulated physics. The cart
// pulled out during a run and plugged in again, in these and in 4001 to
// 4004. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experiment4006.h"
#include "experiments/cart/experiment4007.h"
#include "experiments/cart/experiment4008.h"
#include "experiments/cart/experiment4009.h"
#include "experiments/cart/experiment4010.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "charts/customplotex.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/dialogdriver.h"

#include "cartsession.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

class CartWindowsEndToEnd : public CartSession
{
protected:
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }

    // loggersim with the runs, and the window of the id opened by the
    // registry once the cart and its sensors are known; the window has
    // prepared the cart and shows its live display.
    // `pluggable`: the cart on a fixed path the test can pull it out of.
    template <typename Window>
    Window *open(int id, const QStringList &runs, bool pluggable = false)
    {
        buildExperimentCatalogue();
        QStringList arguments{"--model", "14", "--mass", "500"};
        for (const QString &run : runs)
            arguments << "--run" << run;
        const bool opened = pluggable ? startPluggableLoggersim(arguments) && openFacade(pluggedPath)
                                      : openLoggersim(arguments);
        if (!opened || !awaitLoggerWithVariables(14, 3))
            return nullptr;
        if (!moviraExpManagement::getInstance()->enterExperiment(id))
            return nullptr;
        Window *shown = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *w = dynamic_cast<Window *>(widget))
                shown = w;
        window = shown;
        if (!shown || !QTest::qWaitForWindowExposed(shown) || !liveDisplayShown(shown))
            return nullptr;
        return shown;
    }

    void click(const char *button) { CartSession::click(window, button); }
    void type(const char *field, const QString &text) { CartSession::type(window, field, text); }
    void awaitRunEnd() { CartSession::awaitRunEnd(window); }
    // The stretch of keys selected on the plot zoomed to it.
    void select(const char *plotName, double from, double to)
    {
        click("selectAreaButton");
        auto *plot = window->findChild<CustomPlotEx *>(QString::fromLatin1(plotName));
        ASSERT_NE(plot, nullptr) << plotName;
        const double margin = (to - from) / 10;
        plot->xAxis->setRange(from - margin, to + margin);
        plot->replot();
        plot->setSelectArea(from, to);
    }
    double number(int row, int column) const
    {
        const QTableWidgetItem *item = window->findChild<QTableWidget *>("dataTable")->item(row, column);
        bool ok = false;
        const double value = item ? QLocale().toDouble(item->text(), &ok) : 0;
        EXPECT_TRUE(ok) << "row " << row << " column " << column << ": " << (item ? item->text().toStdString() : "");
        return value;
    }
    int pointsOf(const char *plotName, int graph) const
    {
        return window->findChild<CustomPlotEx *>(QString::fromLatin1(plotName))->graph(graph)->dataCount();
    }
    void keepShot(const QString &name) { CartSession::keepShot(window, name); }

    QPointer<experimentWidget> window;
};

TEST_F(CartWindowsEndToEnd, WorkAndSpeedChange4006)
{
    // The 500 g cart pulled from rest with F on a balanced track reaches
    // the take point x with m v² / 2 = F x: W against v² has the slope m / 2.
    constexpr double kSlope = 0.25;
    const double forces[] = {2.0, 2.5, 3.0, 3.5, 4.0};
    QStringList runs;
    for (double force : forces)
        runs << QStringLiteral("pulled:force=%1").arg(force);
    runs << QStringLiteral("pulled:force=1"); // the run of the second page
    auto *w = open<experiment4006>(4006, runs);
    ASSERT_NE(w, nullptr);
    const auto slopeOf = [&](const char *plotName) {
        auto *plot = w->findChild<CustomPlotEx *>(plotName);
        EXPECT_EQ(plot->graph(1)->dataCount(), 2) << plotName;
        if (plot->graph(1)->dataCount() != 2)
            return 0.0;
        const QCPGraphData first = *plot->graph(1)->data()->constBegin();
        const QCPGraphData last = *(plot->graph(1)->data()->constEnd() - 1);
        return (last.value - first.value) / (last.key - first.key);
    };
    const auto runToItsEnd = [&](const char *startName) {
        auto *start = w->findChild<QToolButton *>(startName);
        click(startName);
        EXPECT_TRUE(waitUntil([&] { return pictureOf(start).endsWith("start_enable"); }, 5000));
        EXPECT_TRUE(waitUntil([&] { return pictureOf(start).endsWith("start_normal"); }, 10000)) << startName;
        awaitRunEnd();
    };

    // The first page: one take point, 0.7 m, for the series; the pull
    // changes from run to run.
    type("takeDisplacementEdit", "0.7");
    QTest::keyClick(w->findChild<QLineEdit *>("takeDisplacementEdit"), Qt::Key_Return);
    // From the third run on, each Start drops the run two back, never saved
    // (its values are taken).
    const DiscardingUnsavedRuns pointsMayGo;
    for (double force : forces) {
        runToItsEnd("startButton");
        click("acquireButton");
        EXPECT_NEAR(QLocale().toDouble(w->findChild<QTableWidget *>("fTable")->item(0, 1)->text()), forces[0],
                    0.02 * forces[0])
            << force;
    }
    click("pow2Button");
    click("fButton4");
    click("linearFitButton");
    EXPECT_NEAR(slopeOf("fWv2Plot"), kSlope, 0.02 * kSlope);
    keepShot("cart_4006_force_page.png");

    // The second page: one run evaluated at 0.50 m to 0.70 m.
    auto *secondPage = w->findChild<QRadioButton *>("xRadioButton");
    QTest::mouseClick(secondPage, Qt::LeftButton, {}, QPoint(10, secondPage->height() / 2)); // on its circle
    runToItsEnd("startButton1");
    click("acquireButton1");
    click("pow2Button1");
    click("xButton4");
    click("linearFitButton1");
    EXPECT_NEAR(slopeOf("xWv2Plot"), kSlope, 0.02 * kSlope);
    keepShot("cart_4006_displacement_page.png");
}

TEST_F(CartWindowsEndToEnd, WorkAndSpeedChange4007)
{
    // Run n launches the 500 g cart with n units of work of 0.1 J, so
    // W = m v² / 2: n against v² is a line through the origin of slope
    // m / (2 × 0.1 J) = 2.5 units per (m/s)².
    constexpr double kSlope = 2.5;
    QStringList runs;
    for (int n = 1; n <= 5; ++n)
        runs << QStringLiteral("push:work=%1").arg(n);
    auto *w = open<experiment4007>(4007, runs);
    ASSERT_NE(w, nullptr);
    auto *start = w->findChild<QToolButton *>("startButton");
    // From the third run on, each Start drops the run two back, never saved
    // (its speed is taken).
    const DiscardingUnsavedRuns pointsMayGo;
    for (int n = 1; n <= 5; ++n) {
        click("startButton");
        // The run stops itself once the cart passed 0.85 m.
        ASSERT_TRUE(waitUntil([&] { return pointsOf("vtPlot", 0) > 10; }, 10000)) << "run " << n;
        ASSERT_TRUE(waitUntil([&] { return pictureOf(start).endsWith("start_normal"); }, 10000)) << "run " << n;
        awaitRunEnd();
        click("acquireButton");
        EXPECT_NEAR(number(0, n), std::sqrt(2 * 0.1 * n / 0.5), 0.011) << "run " << n;
    }
    click("pow2Button");
    click("vButton4");
    click("linearFitButton");
    auto *plot = w->findChild<CustomPlotEx *>("wv2Plot");
    ASSERT_EQ(plot->graph(1)->dataCount(), 2);
    const QCPGraphData first = *plot->graph(1)->data()->constBegin();
    const QCPGraphData last = *(plot->graph(1)->data()->constEnd() - 1);
    const double slope = (last.value - first.value) / (last.key - first.key);
    EXPECT_NEAR(slope, kSlope, 0.02 * kSlope);
    EXPECT_NEAR(first.value - slope * first.key, 0, 0.05) << "the line runs through the origin";
    keepShot("cart_4007_work_speed.png");
    click("sqrtButton");
    click("vButton3");
    keepShot("cart_4007_work_root.png");
}

TEST_F(CartWindowsEndToEnd, MomentumTheorem4008)
{
    // 800 g at 0.75 m/s into the bumper and back: Δp = 0.8 kg × (−0.75 − 0.75) m/s.
    constexpr double kMomentumChange = -1.2;
    auto *w = open<experiment4008>(4008, {"impact:speed=0.75,mass=800"});
    ASSERT_NE(w, nullptr);
    click("startButton");
    // The run ends by itself once both curves pass the recorded second.
    ASSERT_TRUE(waitUntil([&] { return pointsOf("curvePlot", 1) >= 2500; }, 15000)) << pointsOf("curvePlot", 1);
    awaitRunEnd();
    type("massEdit", "800");
    select("curvePlot", 100, 400); // ms: before the bumper (reached at 200 ms) and back from it
    click("acquireButton");
    const double momentumChange = number(5, 1);
    const double impulse = number(6, 1);
    EXPECT_NEAR(momentumChange, kMomentumChange, 0.02 * std::abs(kMomentumChange));
    EXPECT_NEAR(impulse, kMomentumChange, 0.02 * std::abs(kMomentumChange));
    EXPECT_NEAR(impulse, momentumChange, 0.02 * std::abs(momentumChange));
    EXPECT_NEAR(number(0, 1), 0.75, 0.01);
    EXPECT_NEAR(number(1, 1), -0.75, 0.01);
    keepShot("cart_4008_momentum.png");
}

TEST_F(CartWindowsEndToEnd, ForcedVibration4009)
{
    auto *w = open<experiment4009>(4009, {"sine:amplitude=0.10,frequency=1.25"});
    ASSERT_NE(w, nullptr);
    click("startButton");
    ASSERT_TRUE(waitUntil([&] { return pointsOf("xtPlot", 0) >= 250; }, 15000)) << pointsOf("xtPlot", 0);
    click("stopButton");
    awaitRunEnd();
    type("massEdit", "500");
    type("sourceFrequencyEdit", "1.25");
    select("xtPlot", 0.1, 4.9);
    click("acquireButton");
    EXPECT_NEAR(number(1, 0), 0.10, 0.02 * 0.10);  // amplitude
    EXPECT_NEAR(number(2, 0), 1.25, 0.01 * 1.25);  // frequency
    EXPECT_NEAR(number(3, 0), 0.80, 0.01 * 0.80);  // period
    EXPECT_NEAR(number(0, 0), 6, 1e-9);            // twelve extremes: six waves
    keepShot("cart_4009_vibration.png");
    click("fmButton");
    keepShot("cart_4009_frequency.png");
}

// A window whose run the cart pulled out ends: the cart's motion, and the
// plot's graph the run draws. The Start and Stop named "startButton" and
// "stopButton" are the first page's.
struct PulledOutRun
{
    int id;
    QString run;
    const char *plot;
    int graph;
};

void PrintTo(const PulledOutRun &row, std::ostream *out)
{
    *out << row.id;
}

const PulledOutRun kPulledOutRuns[] = {
    {4001, "speed:0.05", "plot", 1},
    {4002, "speed:0.05", "runPlot", 3},
    {4003, "speed:0.05", "vtPlot", 1},
    {4004, "speed:0.05", "plot", 1},
    {4009, "sine:amplitude=0.10,frequency=1.25", "xtPlot", 0},
};

class CartPulledOut : public CartWindowsEndToEnd, public ::testing::WithParamInterface<PulledOutRun>
{
};

// The cart pulled out during a run: within seconds the pupil is told its
// name, the run ends as its Stop ends it and keeps its points; once the cart
// is back (recognised as the program's device list asks for its sensors) a
// new run records.
TEST_P(CartPulledOut, DuringARunAndBackAgain)
{
    const PulledOutRun &row = GetParam();
    auto *w = open<experimentWidget>(row.id, {row.run}, true);
    ASSERT_NE(w, nullptr);
    auto *start = w->findChild<QToolButton *>("startButton");
    ASSERT_NE(start, nullptr);
    const auto points = [&] { return pointsOf(row.plot, row.graph); };
    const QString cartName = QString::fromStdString(facade->getCurrentConnectDevice().front().deviceName);
    click("startButton");
    ASSERT_TRUE(waitUntil([&] { return points() >= 50; }, 15000)) << points();

    const QString notice = DialogDriver::laterMessageOf([&] { pullLoggersimOut(); });
    EXPECT_TRUE(notice.contains(cartName)) << notice.toStdString();
    EXPECT_TRUE(waitUntil([&] { return pictureOf(start).endsWith("start_normal"); }, 5000)) << "the run goes on";
    EXPECT_FALSE(w->recording()) << "the cart is still asked for a run";
    if (!pictureOf(start).endsWith("start_normal"))
        click("stopButton"); // as the pupil would, to go on
    // The run's end sent (the cart is gone: no reading of it comes).
    EXPECT_TRUE(waitUntil([&] { return commandsSent(window); }, 5000));
    const int kept = points();
    EXPECT_GE(kept, 50);

    seen.status.clear();
    ASSERT_TRUE(plugLoggersimIn());
    ASSERT_TRUE(waitUntil([&] { return seen.lastStatus(deviceMac) && seen.lastStatus(deviceMac)->connectState == 2; },
                          10000));
    const size_t reports = seen.sensorInfo.size();
    facade->getSensorInfo(deviceMac);
    ASSERT_TRUE(waitUntil([&] { return seen.sensorInfo.size() > reports; }, 5000)) << "no sensors of the cart back";
    ASSERT_TRUE(liveDisplayShown(w));
    EXPECT_EQ(points(), kept);
    click("startButton");
    EXPECT_TRUE(waitUntil([&] { return pictureOf(start).endsWith("start_enable"); }, 5000)) << "no new run";
    EXPECT_TRUE(waitUntil([&] { return points() >= 50 && points() != kept; }, 15000))
        << "a new run on the cart back draws " << points() << " points";
    click("stopButton");
    awaitRunEnd();
}

INSTANTIATE_TEST_SUITE_P(Windows, CartPulledOut, ::testing::ValuesIn(kPulledOutRuns),
                         [](const ::testing::TestParamInfo<PulledOutRun> &info) {
                             return std::to_string(info.param.id);
                         });

TEST_F(CartWindowsEndToEnd, ElectromagneticDamping4010)
{
    const double decelerations[] = {0.30, 0.45, 0.60};
    auto *w = open<experiment4010>(4010, {"brake:speed=0.8,decel=0.30", "brake:speed=0.8,decel=0.45",
                                          "brake:speed=0.8,decel=0.60"});
    ASSERT_NE(w, nullptr);
    for (int runIndex = 0; runIndex < 3; ++runIndex) {
        click("startButton");
        // 20 ms a sample: the cart rests (or meets the track's end) within 2.7 s.
        ASSERT_TRUE(waitUntil([&] { return pointsOf("vtPlot", runIndex) >= 140; }, 15000))
            << "run " << runIndex << ": " << pointsOf("vtPlot", runIndex);
        click("stopButton");
        awaitRunEnd();
    }
    select("vtPlot", 0.2, 1.2); // every run still braking
    click("acquireButton");
    for (int runIndex = 0; runIndex < 3; ++runIndex)
        EXPECT_NEAR(number(0, runIndex), decelerations[runIndex], 0.01 * decelerations[runIndex]) << runIndex;
    keepShot("cart_4010_damping.png");
}

} // namespace
