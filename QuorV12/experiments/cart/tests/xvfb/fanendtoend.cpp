// The windows of the fan on the cart (5005, 5006) on a virtual X screen with the
// real libraries and the simulated cart carrying its fan (loggersim --model
// 14 --run fan:…) on a pseudo-terminal, opened by the registry and used as a
// pupil does: the fan's power set with its presets and its slider, the wind
// speed typed in, a run each, then the evaluation. Every force follows the
// simulated thrust k·(w − v)² of the gear's wind w on the cart at speed v.
// Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/cart/cartpicture.h"

#include "charts/customplotex.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "shell/base/experimentcatalogue.h"
#include "shell/base/fangear.h"
#include "testing/qtprinters.h"

#include "CartLogger.h"
#include "cartsession.h"

#include <QApplication>
#include <QPointer>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

// N per (m/s)² of the simulated fan. The simulated cart describes only the
// force range in use, so the window's switch to ±1 N finds no such range
// and the force is read on ±50 N in steps of 0.01 N: a fan this strong
// keeps every force within 1 % of its steps.
constexpr double kThrust = 0.5;

class FanEndToEnd : public CartSession
{
protected:
    void SetUp() override
    {
        CartSession::SetUp();
        buildExperimentCatalogue();
    }
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }

    // The window of `id` opened by the registry once the cart with the run
    // is prepared and shows its live display.
    QWidget *open(int id, const QString &run)
    {
        if (!openCart({"--run", run}) || !moviraExpManagement::getInstance()->enterExperiment(id))
            return nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->inherits(id == 5005 ? "experiment5005" : "experiment5006"))
                window = widget;
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        EXPECT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 5000)) << commands().join('|').toStdString();
        return window;
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *button) { CartSession::click(window, button); }
    int commandsStartingWith(const char *start) const
    {
        return int(commands().filter(QRegularExpression(QStringLiteral("^") + QLatin1String(start))).size());
    }

    // The slider moved to `position` one step at a time, as a pupil moves it
    // with the arrow keys, each step's gear reported back before the next.
    void stepSliderTo(int position)
    {
        auto *slider = child<QSlider>("fanSlider");
        slider->setFocus();
        while (slider->value() != position) {
            const int before = settingsReceived();
            QTest::keyClick(slider, slider->value() < position ? Qt::Key_Right : Qt::Key_Left);
            settingReportedBack(before);
        }
    }
    // A run to its end by itself, the fan running from Start to Stop.
    void recordRun()
    {
        const int on = commands().count("8B 06 00 01 00 00");
        const int off = commands().count("8B 06 00 00 00 00");
        click("startButton");
        EXPECT_TRUE(waitUntil([&] { return commands().count("8B 06 00 01 00 00") > on; }, 3000))
            << "the fan did not start";
        ASSERT_TRUE(waitUntil([&] { return pictureOf(child<QToolButton>("stopButton")) == ":/new/movira/stop_enable"; },
                              20000))
            << "the run did not end after 10 s";
        EXPECT_TRUE(waitUntil([&] { return commands().count("8B 06 00 00 00 00") > off; }, 3000))
            << "the fan still runs";
        ASSERT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 3000)) << "no live display after the run";
    }
    double cellNumber(int row, int column) const
    {
        const QTableWidgetItem *item = child<QTableWidget>("dataTable")->item(row, column);
        return item ? QLocale().toDouble(item->text()) : 0;
    }

    QPointer<QWidget> window;
};

// Five fan powers, each with its wind speed typed in: the force of every run
// is the thrust k·w², and F against v² is a line of slope k.
TEST_F(FanEndToEnd, Experiment5005TheWindForceGrowsWithTheSquareOfTheWindSpeed)
{
    ASSERT_NE(open(5005, QStringLiteral("fan:k=0.5,friction=0.05,held=1")), nullptr);
    QSignalSpy moved(child<QSlider>("fanSlider"), &QSlider::valueChanged);
    const struct
    {
        const char *preset; // the preset pressed, or none
        int position;       // then the slider stepped there
    } powers[] = {{"fanPreset0", 1}, {"fanPreset1", 6}, {nullptr, 10}, {nullptr, 14}, {"fanPreset2", 19}};
    for (int column = 1; column <= 5; ++column) {
        const auto &power = powers[column - 1];
        SCOPED_TRACE(power.position);
        if (power.preset) {
            const int before = settingsReceived();
            QTest::mouseClick(child<QPushButton>(power.preset), Qt::LeftButton);
            settingReportedBack(before);
        }
        stepSliderTo(power.position);
        ASSERT_TRUE(waitUntil([&] { return child<QSlider>("fanSlider")->value() == power.position; }, 2000));
        const int gear = fanGearCode(power.position);
        const double wind = CartLogger::fanWind(gear);
        type(window, "windSpeedEdit", QString::number(wind, 'f', 2));
        recordRun();
        EXPECT_NEAR(cellNumber(0, column), kThrust * wind * wind, 0.01 * kThrust * wind * wind);
        EXPECT_NEAR(cellNumber(1, column), wind, 0.006);
        if (column == 1)
            keepShot(window, "cart5005_first_run.png");
    }
    // Every change of the slider went out once; the fan's reports came back
    // without being sent again.
    EXPECT_EQ(commandsStartingWith("D8"), moved.size());

    click("calculateButton");
    click("linearFitButton");
    click("vButton3");
    auto *plot = child<CustomPlotEx>("fv2Plot");
    ASSERT_EQ(plot->graph(1)->dataCount(), 2);
    const auto a = *plot->graph(1)->data()->at(0);
    const auto b = *plot->graph(1)->data()->at(1);
    EXPECT_NEAR((b.value - a.value) / (b.key - a.key), kThrust, 0.02 * kThrust) << "the slope of F against v²";
    keepShot(window, "cart5005_fit.png");
}

// The friction of the coasting cart, then five fan runs whose stretches of
// 0.2 m to 0.6 m are taken as trials: the thrust m·a + m·|af| against
// (v风 − V̅)² is a line of slope k through the origin.
TEST_F(FanEndToEnd, Experiment5006TheThrustFallsWithTheCartsSpeedRelativeToTheWind)
{
    constexpr double k = 0.08;
    constexpr double friction = 0.05; // N
    ASSERT_NE(open(5006, QStringLiteral("fan:k=0.08,friction=0.05,launch=0.4")), nullptr);
    const auto select = [&](const char *chart, double from, double to) {
        click("selectAreaButton");
        waitUntil([&] { return child<CustomPlotEx>(chart)->isSelectAreaOpen(); }, 2000);
        auto *plot = child<CustomPlotEx>(chart);
        plot->xAxis->setRange(from - 0.1, to + 0.1);
        plot->replot();
        plot->setSelectArea(from, to);
        click("acqurieValueButton");
        DialogDriver::deliverPosted(); // the window's queued click: the values taken
    };

    // The friction: launched at 0.4 m/s, the cart coasts to rest in 4 s.
    click("frictionButton");
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>("vtTab")->isVisible(); }, 2000));
    type(window, "massEdit", QStringLiteral("500"));
    click("startButton");
    EXPECT_TRUE(waitUntil([&] { return child<CustomPlotEx>("vtPlot")->graph(0)->dataCount() > 70; }, 10000));
    click("stopButton");
    ASSERT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 3000)) << "no live display after the run";
    EXPECT_TRUE(commands().filter("8B 06 00 01").isEmpty()) << "the fan ran while the cart coasted";
    select("vtPlot", 0.5, 3.0);
    const double f = QLocale().toDouble(child<QLineEdit>("fEdit")->text());
    EXPECT_NEAR(-f, friction, 0.02 * friction) << "the friction";
    keepShot(window, "cart5006_friction.png");
    click("frictionButton");
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>("xtTab")->isVisible(); }, 2000));

    // The fan runs, each ended by the stop displacement of 0.9 m.
    type(window, "stopDisplacementEdit", QStringLiteral("0.9"));
    // From the second fan run on, each Start drops the run two back, never
    // saved (its trial is taken).
    const DiscardingUnsavedRuns pointsMayGo;
    for (int gear : {2, 7, 11, 15, 20}) {
        SCOPED_TRACE(gear);
        stepSliderTo(fanSliderPosition(gear));
        type(window, "windSpeedEdit", QString::number(CartLogger::fanWind(gear), 'f', 2));
        recordRun();
        auto *xt = child<CustomPlotEx>("xtPlot");
        double from = 0;
        double to = 0;
        for (const QCPGraphData &point : *xt->graph(0)->data()) {
            if (from == 0 && point.value >= 0.2)
                from = point.key;
            if (to == 0 && point.value >= 0.6)
                to = point.key;
        }
        ASSERT_GT(to, from) << "the run did not pass 0.6 m";
        select("xtPlot", from, to);
    }
    keepShot(window, "cart5006_trials.png");
    click("calculateButton");
    click("fTab");
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>("linearFitButton")->isVisible(); }, 2000));
    click("linearFitButton");
    auto *plot = child<CustomPlotEx>("fPlot");
    ASSERT_TRUE(waitUntil([&] { return plot->graph(1)->dataCount() == 2; }, 2000));
    EXPECT_EQ(plot->graph(0)->dataCount(), 5);
    const auto a = *plot->graph(1)->data()->at(0);
    const auto b = *plot->graph(1)->data()->at(1);
    const double slope = (b.value - a.value) / (b.key - a.key);
    EXPECT_NEAR(slope, k, 0.03 * k) << "the slope of the thrust against (v风 − V̅)²";
    EXPECT_NEAR(a.value - slope * a.key, 0, 0.02) << "the thrust is no force at no relative speed";
    keepShot(window, "cart5006_fit.png");
}

} // namespace
