// The windows of the cart pulled by a string (4002, 4004) on a virtual X
// screen with the real libraries and the simulated cart (loggersim --model
// 14, --run pulled:…) on a pseudo-terminal, each opened by the registry and
// used as a pupil does: Start, the run ends itself past the track's end, a
// stretch selected and taken, the mass typed in, fits and calculation. The
// table's values are held against the simulated physics, a = F / m and
// W = F·Δx = ΔEk; a zero calibration removes the force sensor's resting
// reading; a Start pressed while the window prepares the cart records its
// run. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experimentwidget.h"
#include "experiments/cart/moviraexpmanagement.h"

#include "charts/customplotex.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include "cartsession.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <functional>

namespace {

class ForceCartEndToEnd : public CartSession
{
protected:
    void TearDown() override
    {
        delete window.data();
        CartSession::TearDown();
    }

    // loggersim with the arguments, the window of the id opened by the
    // registry, and the cart prepared: its live display at 200 ms.
    void open(int id, QStringList arguments)
    {
        buildExperimentCatalogue();
        ASSERT_TRUE(openCart(arguments << "--mass" << "500"));
        ASSERT_TRUE(moviraExpManagement::getInstance()->enterExperiment(id));
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *opened = dynamic_cast<experimentWidget *>(widget); opened && opened->isVisible())
                window = opened;
        ASSERT_FALSE(window.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        ASSERT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 5000)) << "no live display";
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *name) { child<QAbstractButton>(name)->click(); }
    // A run from Start until the cart passes the track's end and the window stops it.
    void runToTheEnd(const char *startButton, const char *plotName, int velocityGraph)
    {
        auto *plot = child<CustomPlotEx>(plotName);
        click(startButton);
        ASSERT_TRUE(waitUntil([&] { return pictureOf(child<QToolButton>(startButton)) == ":/new/movira/start_enable"; },
                              1000));
        ASSERT_TRUE(waitUntil(
            [&] {
                return plot->graph(velocityGraph)->dataCount() > 10 &&
                       pictureOf(child<QToolButton>(startButton)) == ":/new/movira/start_normal";
            },
            8000))
            << "the run did not end by itself: " << plot->graph(velocityGraph)->dataCount() << " velocity points, "
            << pictureOf(child<QToolButton>(startButton)).toStdString();
        ASSERT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 3000)) << "no live display after the run";
    }
    // The stretch from..to s of the run plot taken into the table.
    void take(const char *plotName, const char *suffix, double from, double to)
    {
        auto *plot = child<CustomPlotEx>(plotName);
        click(QByteArray("selectButton").append(suffix).constData());
        plot->setSelectArea(from, to);
        click(QByteArray("acquireButton").append(suffix).constData());
    }
    static double number(const QTableWidget *table, int row, int column)
    {
        return QLocale().toDouble(table->item(row, column)->text());
    }
    // The slope of a plot's fit line (graph 1) from its first and last points.
    static double slopeOf(const CustomPlotEx *plot)
    {
        const QCPGraphData first = *plot->graph(1)->data()->constBegin();
        const QCPGraphData last = *(plot->graph(1)->data()->constEnd() - 1);
        return (last.value - first.value) / (last.key - first.key);
    }
    void keepShot(const QString &name) { CartSession::keepShot(window, name); }
    // The window of the id opened by the registry, the cart connected: its
    // preparation runs from the cart's sensor report on. The commands the
    // cart received before the opening are left out of `preparation`.
    void openUnprepared(int id)
    {
        const qsizetype before = commands().size();
        preparation = [this, before] { return commands().mid(before); };
        ASSERT_TRUE(moviraExpManagement::getInstance()->enterExperiment(id));
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *opened = dynamic_cast<experimentWidget *>(widget); opened && opened->isVisible())
                window = opened;
        ASSERT_FALSE(window.isNull());
    }

    void recordARunStartedAt(const char *command);

    QPointer<experimentWidget> window;
    std::function<QStringList()> preparation;
};

TEST_F(ForceCartEndToEnd, Experiment4002AccelerationAgainstForceAndAgainstMass)
{
    const double forces[] = {0.20, 0.30, 0.40};
    const double masses[] = {400, 500, 625}; // 1/m shown to 4 decimals without loss
    QStringList arguments;
    for (double force : forces)
        arguments << "--run" << QStringLiteral("pulled:force=%1").arg(force);
    for (double grams : masses)
        arguments << "--run" << QStringLiteral("pulled:force=0.40,mass=%1").arg(grams);
    open(4002, arguments);

    // Page one: 0.20, 0.30 and 0.40 N on 500 g.
    child<QLineEdit>("massEdit")->setText("500");
    auto *forceTable = child<QTableWidget>("forceTable");
    // The third Start of each page drops that page's first run, never saved
    // (its values are taken).
    const DiscardingUnsavedRuns pointsMayGo;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(forces[i]);
        ASSERT_NO_FATAL_FAILURE(runToTheEnd("startButton", "runPlot", 3));
        take("runPlot", "", 0.2, 1.0);
        EXPECT_NEAR(number(forceTable, i, 3), forces[i], 0.01 * forces[i]) << "mean force";
        EXPECT_NEAR(number(forceTable, i, 4), forces[i] / 0.5, 0.01 * forces[i] / 0.5) << "acceleration";
        EXPECT_EQ(forceTable->item(i, 5)->text(), "500.00");
    }
    keepShot("cart4002_page_one_run.png");
    click("faButton");
    click("oneFitButton");
    auto *fa = child<CustomPlotEx>("faPlot");
    ASSERT_EQ(fa->graph(0)->dataCount(), 3);
    ASSERT_EQ(fa->graph(1)->dataCount(), 2);
    // The line F = k a: its slope is the mass, 1/k the acceleration per newton.
    EXPECT_NEAR(1 / slopeOf(fa), 1 / 0.5, 0.01 / 0.5);
    keepShot("cart4002_page_one_fit.png");

    // Page two: 0.40 N on 400, 500 and 800 g typed in.
    child<QRadioButton>("modeButton2")->click();
    ASSERT_TRUE(waitUntil([&] { return child<QToolButton>("startButton1")->isVisible(); }, 2000));
    auto *massTable = child<QTableWidget>("massTable");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(masses[i]);
        child<QLineEdit>("massEdit")->setText(QString::number(masses[i]));
        ASSERT_NO_FATAL_FAILURE(runToTheEnd("startButton1", "runPlot1", 3));
        take("runPlot1", "1", 0.2, 1.0);
        const double a = 0.40 / (masses[i] / 1000);
        EXPECT_NEAR(number(massTable, i, 4), a, 0.01 * a) << "acceleration";
    }
    click("amButton");
    click("countdownFitButton");
    auto *am = child<CustomPlotEx>("amPlot");
    EXPECT_GT(am->graph(1)->dataCount(), 10) << "no curve a = k/m + b";
    keepShot("cart4002_page_two_am.png");
    click("a1mButton");
    click("oneFitButton1");
    auto *a1m = child<CustomPlotEx>("a1mPlot");
    ASSERT_EQ(a1m->graph(1)->dataCount(), 2) << "no line against 1/m";
    // a = F · (1/m) with m in g: the slope is 1000 F.
    EXPECT_NEAR(slopeOf(a1m), 400, 0.02 * 400);
    keepShot("cart4002_page_two_a1m.png");
}

// The program's default smoothing is on until the window shows: a whole run,
// from its first point to its last, gives F / m (smoothed it gave 0.58 for
// 1.12 m/s²).
TEST_F(ForceCartEndToEnd, Experiment4002TakesTheAccelerationOfAWholeRun)
{
    const double a = 0.56 / 0.5;
    open(4002, {"--run", "pulled:force=0.56"});
    child<QLineEdit>("massEdit")->setText("500");
    ASSERT_NO_FATAL_FAILURE(runToTheEnd("startButton", "runPlot", 3));
    const QCPGraphDataContainer &run = *child<CustomPlotEx>("runPlot")->graph(3)->data();
    ASSERT_GT(run.size(), 20);
    take("runPlot", "", -0.01, (run.constEnd() - 1)->key + 0.01);
    EXPECT_NEAR(number(child<QTableWidget>("forceTable"), 0, 4), a, 0.02 * a);
}

// A Start pressed while the window prepares the cart, once `command` of the
// preparation reached the cart: no message, the run ends by itself past the
// track's end, and its whole run gives F / m. (One window a process: a
// window opened again would zero the cart where the run left it.)
void ForceCartEndToEnd::recordARunStartedAt(const char *command)
{
    const double a = 0.56 / 0.5;
    buildExperimentCatalogue();
    ASSERT_TRUE(openCart({"--run", "pulled:force=0.56", "--mass", "500"}));
    ASSERT_NO_FATAL_FAILURE(openUnprepared(4002));
    ASSERT_TRUE(waitUntil([&] { return preparation().contains(command); }, 5000))
        << preparation().join('|').toStdString();
    child<QLineEdit>("massEdit")->setText("500");
    auto *plot = child<CustomPlotEx>("runPlot");
    EXPECT_EQ(DialogDriver::messageBoxesOf([&] { click("startButton"); }), QStringList());
    ASSERT_TRUE(waitUntil(
        [&] {
            return plot->graph(3)->dataCount() > 10 &&
                   pictureOf(child<QToolButton>("startButton")) == ":/new/movira/start_normal";
        },
        10000))
        << "the run did not end by itself: " << preparation().join('|').toStdString();
    const QCPGraphDataContainer &run = *plot->graph(3)->data();
    take("runPlot", "", -0.01, (run.constEnd() - 1)->key + 0.01);
    EXPECT_NEAR(number(child<QTableWidget>("forceTable"), 0, 4), a, 0.02 * a);
}

// As soon as the preparation's first stop reached the cart: the window has
// the cart's sensors, before its own refresh.
TEST_F(ForceCartEndToEnd, Experiment4002RecordsARunStartedAsItsPreparationBegins)
{
    recordARunStartedAt("A4 02");
}

TEST_F(ForceCartEndToEnd, Experiment4002RecordsARunStartedOnceItZeroedTheCart)
{
    recordARunStartedAt("D1 03 21");
}

TEST_F(ForceCartEndToEnd, Experiment4002ZeroCalibrationRemovesTheRestingForce)
{
    open(4002, {"--run", "pulled:force=0.20", "--force-offset", "0.15"});
    auto *force = child<QLineEdit>("forceEdit");
    ASSERT_TRUE(waitUntil([&] { return force->text() == "0.15"; }, 3000)) << force->text().toStdString();
    click("calibrateButton");
    ASSERT_TRUE(waitUntil([&] { return commands().filter(QRegularExpression("^A7 ")).size() == 1; }, 3000))
        << "no calibration sent";
    ASSERT_TRUE(waitUntil([&] { return commands().endsWith("A2 02"); }, 6000)) << "no live display after it";
    // The next five readings after it: 0 within the sensor's 0.01 N.
    for (int i = 0; i < 5; ++i) {
        const size_t readings = seen.totalReadings();
        EXPECT_TRUE(waitUntil([&] { return seen.totalReadings() > readings; }, 3000)) << "no reading " << i;
        DialogDriver::deliverPosted(); // the window shown the reading as well
        EXPECT_LE(std::abs(QLocale().toDouble(force->text())), 0.01) << force->text().toStdString();
    }
    keepShot("cart4002_calibrated.png");
}

TEST_F(ForceCartEndToEnd, Experiment4004WorkEqualsTheChangeOfKineticEnergy)
{
    open(4004, {"--run", "pulled:force=0.30"});
    ASSERT_NO_FATAL_FAILURE(runToTheEnd("startButton", "plot", 1));
    take("plot", "", 0.1, 1.4);
    child<QLineEdit>("massEdit")->setText("500");
    click("calculateButton");
    auto *table = child<QTableWidget>("recordTable");
    const double deltaX = number(table, 3, 1);
    const double deltaEk = number(table, 6, 1);
    const double work = number(table, 7, 1);
    EXPECT_NEAR(number(table, 2, 1), 0.30, 0.003) << "mean force";
    EXPECT_GT(deltaX, 0.3);
    EXPECT_NEAR(work, deltaEk, 0.02 * deltaEk);
    EXPECT_NEAR(work, 0.30 * deltaX, 0.02 * 0.30 * deltaX);
    keepShot("cart4004_calculated.png");
}

} // namespace
