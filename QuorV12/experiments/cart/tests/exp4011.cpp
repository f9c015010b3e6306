// Experiment 4011, displacement and average speed: what a run draws and when
// it ends, the displacement, time and average speed of a selected stretch,
// the section speeds in their tables, and the motor trailer's panel and
// commands.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment4011.h"
#include "experiments/cart/qanimationstackedwidget.h"
#include "experiments/cart/trailerwidget.h"

#include "dialogs/customslider.h"
#include "dialogdriver.h"

#include <QApplication>
#include <QTest>
#include <QToolButton>

#include <cmath>

namespace {

// The reset, which the base never calls, as a window of a later program
// might reach it.
struct Resettable4011 : experiment4011
{
    using experiment4011::resetExperiment;
};

class Experiment4011 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<Resettable4011>();
        plot = part<CustomPlotEx>(window, "xtPlot");
        connectCart();
        reportInTurn({position()});
        advance(2000);
        takeRequests();
    }

    void startRun()
    {
        press(window, "startButton");
        advance(800);
        takeRequests();
    }
    // The cart at x = 0.01 m + a t²/2 for one second at 20 ms a sample
    // (index 500 is t = 0), then past the track's end, which stops the run.
    void acceleratedRun(double a)
    {
        startRun();
        std::vector<std::pair<int64_t, double>> x{{499, 0.004}};
        for (int k = 0; k <= 50; ++k)
            x.push_back({500 + k, 0.01 + a / 2 * std::pow(0.02 * k, 2)});
        x.push_back({551, 0.97});
        reportSamples("x1", x);
        advance(1000);
    }
    // The whole run selected and calculated: the section toolbar shows.
    void calculateWholeRun()
    {
        press(window, "selectAreaButton");
        selectKeys(plot, -0.005, 1.005);
        press(window, "calculateButton");
        EXPECT_TRUE(pageShown(1));
    }
    QStringList resultCells(const char *table) const
    {
        auto *t = part<QTableWidget>(window, table);
        QStringList texts;
        for (int row = 0; row < t->rowCount(); ++row)
            for (int column = 1; column < t->columnCount(); ++column)
                texts << t->item(row, column)->text();
        return texts;
    }
    QString shown(const char *edit) const { return part<QLineEdit>(window, edit)->text(); }
    // The toolbar stack shows the page once it has slid there (a second).
    bool pageShown(int page) const
    {
        auto *stack = window->findChild<QAnimationStackedWidget *>();
        return QTest::qWaitFor([&] { return stack->currentIndex() == page && stack->currentWidget()->isVisible(); },
                               3000);
    }

    Resettable4011 *window = nullptr;
    CustomPlotEx *plot = nullptr;
};

// The cart's position sensor prepares the logger: zeroed, the acquisition
// words, the live display 800 ms later; only once, and not while hidden.
TEST_F(Experiment4011, ThePositionSensorPreparesTheCart)
{
    delete window;
    auto *hidden = open<experiment4011>(false);
    reportInTurn({speed(), position()});
    advance(2000);
    EXPECT_EQ(takeRequests(), QStringList{}) << "sent while hidden";
    hidden->show();
    advance(2000);
    EXPECT_EQ(takeRequests(), (QStringList{"5000 stop ", "5000 stop ", "5300 zero 1", "5300 cart  0,0,2,0,0,0,2,0",
                                           "5500 start 0", "5800 stop ", "5800 sensors ", "6100 frequency  200",
                                           "6600 start 0"}));
    reportInTurn({position(), speed()});
    advance(2000);
    EXPECT_TRUE(takeRequests().filter("zero").isEmpty()) << "a second set-up";
}

TEST_F(Experiment4011, TheRunStartsWhenTheCartHasMovedAndEndsPastTheTrack)
{
    startRun();
    reportSamples("x1", {{200, 0.005}, {201, 0.009}, {202, 0.01}, {203, 0.004}, {204, 0.5}, {205, 0.951}});
    advance(1000);
    // Before it moved, nothing; from the first reading at 1 cm on, every
    // reading at 20 ms a sample, t = 0 at the first; the one past 0.95 m ends
    // the run without being drawn.
    ASSERT_EQ(plot->graph(1)->dataCount(), 3);
    const double keys[] = {0, 0.02, 0.04};
    const double values[] = {0.01, 0.004, 0.5};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(plot->graph(1)->data()->at(k)->key, keys[k]);
        EXPECT_DOUBLE_EQ(plot->graph(1)->data()->at(k)->value, values[k]);
    }
    EXPECT_EQ(iconOf(window, "startButton"), "start_normal");
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_normal");
    EXPECT_EQ(takeRequests().filter(" frequency  200").size(), 1) << "no live display after the run";

    // A second run turns this one grey and starts again at t = 0.
    startRun();
    EXPECT_EQ(plot->graph(0)->dataCount(), 3);
    EXPECT_EQ(plot->graph(1)->dataCount(), 0);
    reportSamples("x1", {{900, 0.2}});
    ASSERT_EQ(plot->graph(1)->dataCount(), 1);
    EXPECT_DOUBLE_EQ(plot->graph(1)->data()->at(0)->key, 0);
    // Readings of other variables are not the cart's position.
    reportSamples("v1", {{901, 0.3}});
    EXPECT_EQ(plot->graph(1)->dataCount(), 1);
}

TEST_F(Experiment4011, AStretchGivesItsDisplacementTimeAndAverageSpeed)
{
    acceleratedRun(1.8);
    calculateWholeRun();
    EXPECT_EQ(shown("displacementEdit"), "0.90");
    EXPECT_EQ(shown("timeEdit"), "1.00");
    EXPECT_EQ(shown("averageSpeedEdit"), "0.90");
    EXPECT_TRUE(pageShown(1));

    // Two samples from 0.40 s to 0.46 s: Δx = 0.9 · (0.46² − 0.40²) =
    // 0.04644 m shows 0.04, v = 0.774 m/s from the uncut Δx.
    press(window, "backButton");
    EXPECT_TRUE(pageShown(0));
    selectKeys(plot, 0.395, 0.465);
    press(window, "calculateButton");
    EXPECT_EQ(shown("displacementEdit"), "0.04");
    EXPECT_EQ(shown("timeEdit"), "0.06");
    EXPECT_EQ(shown("averageSpeedEdit"), "0.77");
    ASSERT_TRUE(pageShown(1));
    press(window, "backButton");
    ASSERT_TRUE(pageShown(0));

    // One sample is no stretch: the pupil is told, the plot takes the mouse again.
    selectKeys(plot, 0.395, 0.405);
    EXPECT_EQ(boxesOf([&] { press(window, "calculateButton"); }), QStringList{"提示: 请正确选区"});
    EXPECT_TRUE(pageShown(0));
    EXPECT_EQ(shown("displacementEdit"), "0.04");
}

TEST_F(Experiment4011, SectionsOfEqualDurationFillTheirTableRowByRow)
{
    // x = 0.01 + 0.9 t²: the section from t to t + h has the speed 1.8 (t + h/2).
    acceleratedRun(1.8);
    calculateWholeRun();
    const struct
    {
        const char *button;
        const char *table;
        QStringList speeds;
    } cases[] = {
        {"twoDivideButton", "halvesTable", {"0.45", "1.35"}},
        {"fiveDivideButton", "fifthsTable", {"0.18", "0.54", "0.90", "1.26", "1.62"}},
        {"tenDivideButton", "tenthsTable",
         {"0.09", "0.27", "0.45", "0.63", "0.81", "0.99", "1.17", "1.35", "1.53", "1.71"}},
        {"twentyDivideButton", "twentiethsTable",
         {"0.04", "0.13", "0.22", "0.31", "0.40", "0.49", "0.58", "0.67", "0.76", "0.85",
          "0.94", "1.03", "1.12", "1.21", "1.30", "1.39", "1.48", "1.57", "1.66", "1.75"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        press(window, c.button);
        EXPECT_EQ(plot->markerList().size(), c.speeds.size() + 1);
        press(window, "acquireButton");
        EXPECT_EQ(resultCells(c.table), c.speeds);
        EXPECT_EQ(resultCells("halvesTable"), cases[0].speeds) << "an earlier table changed";
    }

    // Two, then five: the markers are replaced and a take fills the fifths only.
    press(window, "twoDivideButton");
    press(window, "fiveDivideButton");
    part<QTableWidget>(window, "halvesTable")->item(0, 1)->setText("x");
    press(window, "acquireButton");
    EXPECT_EQ(resultCells("halvesTable"), (QStringList{"x", "1.35"}));

    // Back keeps the results and removes the markers; a take then writes nothing.
    press(window, "backButton");
    EXPECT_TRUE(pageShown(0));
    EXPECT_EQ(plot->graphCount(), 2) << "the section markers are still drawn";
    press(window, "acquireButton");
    EXPECT_EQ(resultCells("fifthsTable"), cases[1].speeds);
    EXPECT_EQ(shown("averageSpeedEdit"), "0.90");

    // Clearing asks first and empties the tables, results and curves.
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    press(window, "clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(resultCells("twentiethsTable"), QStringList(20, QString()));
    EXPECT_EQ(shown("timeEdit"), "0.00");
    EXPECT_EQ(plot->graph(1)->dataCount(), 0);
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_enable");
}

TEST_F(Experiment4011, ResetLeavesTheSectionsAndClearsEverything)
{
    acceleratedRun(1.8);
    calculateWholeRun();
    press(window, "tenDivideButton");
    press(window, "acquireButton");
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    window->resetExperiment();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_TRUE(pageShown(0));
    EXPECT_EQ(plot->graphCount(), 2) << "the section markers are still drawn";
    EXPECT_EQ(resultCells("tenthsTable"), QStringList(10, QString()));
    EXPECT_EQ(plot->graph(1)->dataCount(), 0);
    // The next run is measured as the first was.
    acceleratedRun(1.8);
    calculateWholeRun();
    EXPECT_EQ(shown("averageSpeedEdit"), "0.90");
}

// The trailer: the logger's report sets the panel and is not echoed, the
// panel's choice goes out by id, and the trailer runs from Start to Stop only
// when an attachment is known.
TEST_F(Experiment4011, TheTrailerFollowsTheReportAndRunsWithTheCart)
{
    startRun();
    press(window, "stopButton");
    advance(1000);
    EXPECT_TRUE(takeRequests().filter("operate").isEmpty()) << "a trailer run without an attachment";
    window->trailerConfiguration(5, 0, 1);
    advance(100);
    EXPECT_TRUE(takeRequests().filter("configure").isEmpty());

    report(CALLBACKTYPE_updateDataLoggerAttachmentConfigure,
           std::vector<attachmentConfigure>{
               {"A", 8, 261, {12}}, {"A", 8, 262, {0}}, {"A", 8, 263, {1}}, {"A", 8, 264, {}}});
    advance(100);
    EXPECT_TRUE(takeRequests().filter("configure").isEmpty()) << "the report was echoed";
    window->trailerClicked();
    TrailerWidget *panel = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *found = qobject_cast<TrailerWidget *>(widget); found && found->isVisible())
            panel = found;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->findChild<CustomSlider *>("speedSlider")->value(), 12);
    EXPECT_TRUE(panel->findChild<QToolButton *>("backwardButton")->property("enable").toBool());
    EXPECT_FALSE(panel->findChild<QToolButton *>("forwardButton")->property("enable").toBool());

    window->trailerConfiguration(5, 0, 1);
    advance(100);
    EXPECT_EQ(takeRequests().filter(" configure 261=5,262=0,263=1,264=-").size(), 1);

    press(window, "startButton");
    advance(800);
    EXPECT_EQ(takeRequests().filter("operate A 1").size(), 1);
    press(window, "stopButton");
    advance(1000);
    EXPECT_EQ(takeRequests().filter("operate A 0").size(), 1);

    // Closed during a run, the window stops the trailer.
    press(window, "startButton");
    advance(800);
    takeRequests();
    window->close();
    advance(1000);
    EXPECT_EQ(takeRequests().filter("operate A 0").size(), 1);
}

} // namespace
