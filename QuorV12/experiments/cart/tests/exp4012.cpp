// Experiment 4012, average and instantaneous speed: the point chosen with
// the cursor, the instantaneous speed from its neighbours, the enlarged view
// of the eleven samples around it, the average rows for 11 to 3 points, and
// the way back to the x-t plot and clearing.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment4012.h"

#include "dialogdriver.h"

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace {

struct Resettable4012 : experiment4012
{
    using experiment4012::resetExperiment;
};

class Experiment4012 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<Resettable4012>();
        plot = part<CustomPlotEx>(window, "xtPlot");
        enlargedPlot = part<CustomPlotEx>(window, "enlargedPlot");
        connectCart();
        reportInTurn({position()});
        advance(2000);
        takeRequests();
    }

    // A run of x(t) for 1.2 s at 20 ms a sample (index 300 is t = 0), then
    // past the track's end, which stops it.
    void recordRun(const std::function<double(double)> &x)
    {
        press(window, "startButton");
        advance(800);
        std::vector<std::pair<int64_t, double>> samples;
        for (int k = 0; k <= 60; ++k)
            samples.push_back({300 + k, x(0.02 * k)});
        samples.push_back({361, 0.97});
        reportSamples("x1", samples);
        advance(1000);
        takeRequests();
    }
    // The cursor shown and put at `key` on the x-t plot.
    void choosePoint(double key)
    {
        press(window, "selectPointButton");
        moveCursor(key);
    }
    void moveCursor(double key) { plot->showVerticalCursorAt(true, key, true); }
    QStringList row(int r) const
    {
        auto *table = part<QTableWidget>(window, "averageTable");
        QStringList texts;
        for (int column = 0; column < 4; ++column)
            texts << table->item(r, column)->text();
        return texts;
    }
    QString instantSpeed() const { return part<QLineEdit>(window, "instantSpeedEdit")->text(); }
    QString count() const { return part<QLabel>(window, "pointCountLabel")->text(); }
    int page() const { return part<QStackedWidget>(window, "plotStack")->currentIndex(); }
    void setCount(int n)
    {
        while (count().toInt() < n)
            press(window, "addPointButton");
        while (count().toInt() > n)
            press(window, "subPointButton");
    }

    Resettable4012 *window = nullptr;
    CustomPlotEx *plot = nullptr;
    CustomPlotEx *enlargedPlot = nullptr;
};

// x = 0.01 + 0.9 t²: v = 1.8 t; the average over the first n samples from
// t = 0.50 s is 0.9 (0.50 + t_n).
const auto kAccelerated = [](double t) { return 0.01 + 0.9 * t * t; };

TEST_F(Experiment4012, AveragesOverFewerPointsApproachTheInstantaneousSpeed)
{
    recordRun(kAccelerated);
    // Between the samples at 0.50 s and 0.52 s: the point is the one at 0.52 s.
    choosePoint(0.51);
    EXPECT_EQ(iconOf(window, "acqurieValueButton"), "SaveToTable_normal");
    press(window, "acqurieValueButton");
    // (x(0.54) − x(0.50)) / 0.04 s = 0.936 m/s, the speed at 0.52 s.
    EXPECT_EQ(instantSpeed(), "0.93");
    EXPECT_EQ(page(), 1);
    ASSERT_EQ(enlargedPlot->graph(0)->dataCount(), 11);
    EXPECT_NEAR(enlargedPlot->graph(0)->data()->at(0)->key, 0.50, 1e-9);
    EXPECT_NEAR(enlargedPlot->cursorKey(), 0.52, 0.005);
    EXPECT_EQ(iconOf(window, "startButton"), "start_enable");

    for (int n : {9, 7, 5, 3}) {
        setCount(n);
        // The band covers the first n points at once (to a pixel).
        EXPECT_NEAR(enlargedPlot->selectAreaKeyRange().upper, 0.50 + 0.02 * (n - 1), 0.003) << n;
        press(window, "acqurieValueButton");
    }
    EXPECT_EQ(row(1), (QStringList{"11", "0.21", "0.20", "1.08"}));
    EXPECT_EQ(row(2), (QStringList{"9", "0.16", "0.16", "1.04"}));
    EXPECT_EQ(row(3), (QStringList{"7", "0.12", "0.12", "1.00"}));
    EXPECT_EQ(row(4), (QStringList{"5", "0.07", "0.08", "0.97"}));
    EXPECT_EQ(row(5), (QStringList{"3", "0.03", "0.04", "0.93"}));
    EXPECT_EQ(row(5)[3], instantSpeed()) << "n = 3 uses the chosen point's neighbours";
    EXPECT_EQ(instantSpeed(), "0.93");

    // A sixth take overwrites row 5; a deleted row is refilled first.
    setCount(11);
    press(window, "acqurieValueButton");
    EXPECT_EQ(row(5), (QStringList{"11", "0.21", "0.20", "1.08"}));
    part<QTableWidget>(window, "averageTable")->setCurrentCell(2, 0);
    press(window, "deleteButton");
    EXPECT_EQ(row(2), QStringList(4, QString()));
    setCount(7);
    press(window, "acqurieValueButton");
    EXPECT_EQ(row(2), (QStringList{"7", "0.12", "0.12", "1.00"}));
}

TEST_F(Experiment4012, BackOnTheXtPlotAPointIsChosenAgain)
{
    recordRun(kAccelerated);
    choosePoint(0.51);
    press(window, "acqurieValueButton");
    // Start is refused on the enlarged page.
    press(window, "startButton");
    advance(800);
    EXPECT_TRUE(takeRequests().filter("start").isEmpty());

    press(window, "xtButton");
    EXPECT_EQ(page(), 0);
    EXPECT_FALSE(part<QToolButton>(window, "enlargeButton")->isVisible());
    EXPECT_EQ(iconOf(window, "selectPointButton"), "recordPoint_Selected");
    EXPECT_EQ(iconOf(window, "startButton"), "start_normal");
    // A take from here builds a new view from where the cursor is now:
    // the point at 0.30 s, v = 1.8 · 0.30.
    moveCursor(0.29);
    press(window, "acqurieValueButton");
    EXPECT_EQ(instantSpeed(), "0.54");
    EXPECT_NEAR(enlargedPlot->graph(0)->data()->at(0)->key, 0.28, 1e-9);

    // Clearing on the enlarged page returns to the x-t plot with 11 points.
    press(window, "subPointButton");
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    press(window, "clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(count(), "11");
    EXPECT_EQ(row(1), QStringList(4, QString()));
    EXPECT_EQ(instantSpeed(), "0.00");
    EXPECT_EQ(plot->graph(1)->dataCount(), 0);
    EXPECT_FALSE(plot->isVerticalCursorShown());
    EXPECT_EQ(iconOf(window, "selectPointButton"), "recordPoint_enable");
    // Nothing to choose until the next run stops.
    press(window, "selectPointButton");
    EXPECT_FALSE(plot->isVerticalCursorShown());
}

TEST_F(Experiment4012, ARunBackwardsGivesNegativeSpeedsFlooredAwayFromZero)
{
    recordRun([](double t) { return 0.9 - 0.123 * t; });
    choosePoint(0.51);
    press(window, "acqurieValueButton");
    EXPECT_EQ(instantSpeed(), "-0.13");
    EXPECT_EQ(row(1), (QStringList{"11", "-0.03", "0.20", "-0.13"}));
}

TEST_F(Experiment4012, WithoutElevenPointsAroundTheCursorNothingIsTaken)
{
    recordRun(kAccelerated);
    const double keys[] = {-0.05, 1.05}; // before the first sample; fewer than nine after
    for (double key : keys) {
        SCOPED_TRACE(key);
        choosePoint(key);
        EXPECT_EQ(boxesOf([&] { press(window, "acqurieValueButton"); }), QStringList{"提示: 请正确取点"});
        EXPECT_EQ(page(), 0);
        EXPECT_EQ(row(1), QStringList(4, QString()));
        press(window, "selectPointButton"); // the cursor hidden again
        EXPECT_EQ(iconOf(window, "acqurieValueButton"), "SaveToTable_disabled");
    }
}

TEST_F(Experiment4012, ResetReturnsToAClearedXtPlot)
{
    recordRun(kAccelerated);
    const int points = plot->graph(1)->dataCount(); // to 0.95 m, at 1.02 s
    choosePoint(0.51);
    press(window, "acqurieValueButton");
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    window->resetExperiment();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(page(), 0);
    EXPECT_EQ(row(1), QStringList(4, QString()));
    recordRun(kAccelerated);
    EXPECT_EQ(plot->graph(1)->dataCount(), points);
    EXPECT_EQ(plot->graph(0)->dataCount(), 0) << "the cleared run came back in grey";
}

} // namespace
