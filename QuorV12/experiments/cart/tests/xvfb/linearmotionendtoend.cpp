// The windows of 4001 and 4003 on a virtual X screen with the real libraries
// and the simulated cart (loggersim --model 14) on a pseudo-terminal, opened
// by the registry and used as a pupil does, by their buttons: the cart is
// prepared, runs are recorded, stretches are selected and evaluated, and the
// results follow the simulated motion; a Start pressed while the window
// prepares the cart records its run. Screenshots go to $CART_SCREENSHOTS.

#include "experiments/cart/cartpicture.h"
#include "experiments/cart/experiment4001.h"
#include "experiments/cart/experiment4003.h"
#include "experiments/cart/moviraexpmanagement.h"
#include "experiments/cart/trailerwidget.h"

#include "charts/customplotex.h"
#include "shell/base/experimentcatalogue.h"
#include "testing/dialogdriver.h"
#include "testing/qtprinters.h"

#include "cartsession.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Shown numbers are cut to hundredths: a cell lies within 1 % of its value
// and at most 0.01 below it.
void expectShown(const QString &cell, double value, const char *what)
{
    bool ok = false;
    const double shown = QLocale().toDouble(cell, &ok);
    ASSERT_TRUE(ok) << what << ": '" << cell.toStdString() << "'";
    EXPECT_LE(shown, value + 0.01 * std::abs(value)) << what;
    EXPECT_GE(shown, value - 0.01 * std::abs(value) - 0.01) << what;
}

class LinearMotionEndToEnd : public CartSession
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

    // The simulated cart with its runs (and further arguments), and the
    // window of `id` opened by the registry once the cart is prepared and
    // shows its live speed.
    void openWith(int id, const QStringList &runs, QStringList arguments = {})
    {
        for (const QString &run : runs)
            arguments << "--run" << run;
        ASSERT_TRUE(openCart(arguments));
        ASSERT_TRUE(moviraExpManagement::getInstance()->enterExperiment(id));
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->inherits(id == 4001 ? "experiment4001" : "experiment4003"))
                window = widget;
        ASSERT_FALSE(window.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // Zeroing of position and velocity, the acquisition words, then the
        // live display (a Start while its restart is on its way would overlap
        // the two sequences, and the cart takes no new rate while it streams).
        ASSERT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 5000)) << commands().join('|').toStdString();
        const QStringList sent = commands();
        EXPECT_TRUE(sent.contains("D1 03 21")) << sent.join('|').toStdString();
        EXPECT_TRUE(sent.contains("D2 0D 00 00 00 00 00 02 00 20 00 22 00")) << sent.join('|').toStdString();
    }

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    void click(const char *button) { child<QToolButton>(button)->click(); }

    // Presses a page's Start and waits until the run has ended by itself
    // past the track's end and the live display runs again.
    void recordRun(const char *start, const char *stop)
    {
        click(start);
        ASSERT_EQ(pictureOf(child<QToolButton>(stop)), ":/new/movira/stop_btn_bg_normal");
        ASSERT_TRUE(waitUntil([&] { return pictureOf(child<QToolButton>(stop)) == ":/new/movira/stop_enable"; }, 15000))
            << "the run did not end past the track's end: " << commands().join("|").toStdString();
        ASSERT_TRUE(waitUntil([&] { return liveDisplayRuns(); }, 3000)) << "no live display after the run";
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
            if (widget->inherits(id == 4001 ? "experiment4001" : "experiment4003") && widget->isVisible())
                window = widget;
        ASSERT_FALSE(window.isNull());
    }

    void recordARunStartedAt(const char *command);

    QPointer<QWidget> window;
    std::function<QStringList()> preparation;
};

TEST_F(LinearMotionEndToEnd, Experiment4001MeasuresTheAccelerationsOfTheCartsRuns)
{
    const double pageTwo[] = {0.10, 0.20, 0.30, 0.40, 0.50};
    QStringList runs{"accel:0.50"};
    for (double a : pageTwo)
        runs << QStringLiteral("accel:%1").arg(a, 0, 'f', 2);
    openWith(4001, runs);

    // Page one: a run at 20 ms and a stretch of it.
    recordRun("startButton", "stopButton");
    EXPECT_TRUE(commands().contains("A8 03 04")) << "not at 20 ms";
    auto *plot = child<CustomPlotEx>("plot");
    EXPECT_GT(plot->graph(1)->dataCount(), 80);
    click("selectionRectButton");
    plot->setSelectArea(0.2, 1.4);
    click("acqurieValueButton");
    auto *records = child<QTableWidget>("recordTable");
    expectShown(records->item(0, 3)->text(), 0.50, "a of page one");
    expectShown(records->item(0, 2)->text(), 1.20, "∆t of page one");
    keepShot("cart4001_page_one.png");

    // Page two: five runs at five accelerations, one stretch for all.
    child<QRadioButton>("differentMotionsRadio")->click();
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        recordRun("startButton1", "stopButton1");
    }
    auto *plot1 = child<CustomPlotEx>("plot1");
    click("selectionRectButton1");
    plot1->setSelectArea(0.2, 1.4);
    click("acqurieValueButton1");
    auto *records1 = child<QTableWidget>("recordTable1");
    for (int run = 0; run < 5; ++run) {
        SCOPED_TRACE(run);
        EXPECT_GT(plot1->graph(run)->dataCount(), 70);
        expectShown(records1->item(run, 3)->text(), pageTwo[run], "a of page two");
    }
    keepShot("cart4001_page_two.png");

    // Page one again, cleared; the trailer at 12 cm/s forward pulls the cart.
    child<QRadioButton>("sameMotionRadio")->click();
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    click("clearSreenButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    click("trailerButton");
    TrailerWidget *panel = shownTrailerPanelAt(12);
    ASSERT_NE(panel, nullptr);
    keepShot("cart4001_trailer_panel.png");
    const int settings = settingsReceived();
    panel->findChild<QToolButton *>("startButton")->click();
    settingReportedBack(settings);
    click("startButton");
    EXPECT_TRUE(waitUntil([&] { return commands().contains("8B 06 00 01 00 00"); }, 3000)) << "the trailer did not start";
    ASSERT_TRUE(waitUntil([&] { return plot->graph(1)->dataCount() > 60; }, 8000)) << "the trailer run did not arrive";
    click("stopButton");
    EXPECT_TRUE(waitUntil([&] { return commands().contains("8B 06 00 00 00 00"); }, 3000)) << "the trailer still runs";
    int checked = 0;
    for (const QCPGraphData &p : *plot->graph(1)->data()) {
        EXPECT_NEAR(p.value, 0.12, 0.0012) << "t = " << p.key;
        ++checked;
    }
    EXPECT_GT(checked, 60);
    keepShot("cart4001_trailer_run.png");
}

// The program's default smoothing is on until the window shows: a whole run
// at 50 ms, from its first point to its last, gives the cart's acceleration
// (smoothed, its last speeds lagged and the run ended late, it gave 0.28).
TEST_F(LinearMotionEndToEnd, Experiment4001TakesTheAccelerationOfAWholeRunAt50ms)
{
    constexpr double a = 0.37;
    openWith(4001, {"accel:0.37"});
    child<QComboBox>("intervalBox")->setCurrentIndex(2);
    recordRun("startButton", "stopButton");
    EXPECT_TRUE(commands().contains("A8 03 05")) << "not at 50 ms";
    auto *plot = child<CustomPlotEx>("plot");
    const QCPGraphDataContainer &run = *plot->graph(1)->data();
    ASSERT_GT(run.size(), 30);
    const double last = (run.constEnd() - 1)->key;
    // The last speed is the cart's at 0.95 m at the latest.
    EXPECT_NEAR((run.constEnd() - 1)->value, std::sqrt(2 * a * 0.95), 0.03);
    click("selectionRectButton");
    plot->setSelectArea(-0.01, last + 0.01);
    click("acqurieValueButton");
    EXPECT_NEAR(QLocale().toDouble(child<QTableWidget>("recordTable")->item(0, 3)->text()), a, 0.02 * a);
}

// The position sensor's plug comes loose 0.6 s into a run and is back at
// 0.9 s: the run goes on to the track's end, nothing zeroes the cart again,
// and the whole run gives the cart's acceleration.
TEST_F(LinearMotionEndToEnd, Experiment4001KeepsItsRunThroughAPositionSensorLostAndFound)
{
    constexpr double a = 0.40;
    openWith(4001, {"accel:0.40"}, {"--unplug-position", "600,900"});
    child<QComboBox>("intervalBox")->setCurrentIndex(2);
    const qsizetype zeroings = commands().filter(QRegularExpression("^D1 ")).size();
    const size_t reports = seen.sensorInfo.size();
    recordRun("startButton", "stopButton");
    const auto withoutPosition = std::find_if(seen.sensorInfo.begin() + std::ptrdiff_t(reports), seen.sensorInfo.end(),
                                              [](const std::map<int32, RealSensorInfo> &sensors) {
                                                  return std::none_of(sensors.begin(), sensors.end(), [](const auto &s) {
                                                      return s.second.sensorID == 117;
                                                  });
                                              });
    EXPECT_NE(withoutPosition, seen.sensorInfo.end()) << "the position sensor was never lost";
    EXPECT_EQ(commands().filter(QRegularExpression("^D1 ")).size(), zeroings) << commands().join('|').toStdString();
    auto *plot = child<CustomPlotEx>("plot");
    const QCPGraphDataContainer &run = *plot->graph(1)->data();
    ASSERT_GT(run.size(), 30);
    click("selectionRectButton");
    plot->setSelectArea(-0.01, (run.constEnd() - 1)->key + 0.01);
    click("acqurieValueButton");
    EXPECT_NEAR(QLocale().toDouble(child<QTableWidget>("recordTable")->item(0, 3)->text()), a, 0.02 * a);
    keepShot("cart4001_position_lost_and_found.png");
}

TEST_F(LinearMotionEndToEnd, Experiment4003FindsTheSpeedChangeAndTheDisplacementOfAUniformlyAcceleratedRun)
{
    constexpr double a = 0.40;
    openWith(4003, {"accel:0.40"});

    // Page one: a stretch of the v-t curve.
    recordRun("startButton", "stopButton");
    auto *vt = child<CustomPlotEx>("vtPlot");
    auto *xt = child<CustomPlotEx>("xtPlot");
    ASSERT_GT(vt->graph(1)->dataCount(), 80);
    // Time 0 is the first sample past 1 cm; the cart needed √(2x/a) to get there.
    const double tau = std::sqrt(2 * xt->graph(1)->data()->constBegin()->value / a);
    click("selectionRectButton");
    vt->setSelectArea(0.6, 1.6);
    const QMap<double, double> stretch = vt->selectAreaData(1);
    ASSERT_GT(stretch.size(), 40);
    const double t1 = stretch.firstKey();
    const double t2 = stretch.lastKey();
    click("acqurieValueButton");
    auto *records = child<QTableWidget>("recordTable");
    expectShown(records->item(0, 1)->text(), a * (tau + t1), "v0");
    expectShown(records->item(1, 1)->text(), a * (tau + t2), "v");
    expectShown(records->item(2, 1)->text(), t2 - t1, "∆t");
    expectShown(records->item(3, 1)->text(), a * (t2 - t1), "∆v");
    expectShown(records->item(4, 1)->text(), a, "a");
    child<QToolButton>("x_tButton")->click();
    keepShot("cart4003_page_one_xt.png");
    child<QToolButton>("v_tButton")->click();
    keepShot("cart4003_page_one.png");

    // Page two: the area under v-t over a window of 1.0 s from the line.
    child<QRadioButton>("areaRadio")->click();
    recordRun("startButton1", "stopButton1");
    auto *vt1 = child<CustomPlotEx>("vtPlot1");
    click("selectionPointButton");
    ASSERT_TRUE(vt1->isVerticalCursorShown());
    vt1->showVerticalCursorAt(true, 0.3, true); // the pupil drags the line to 0.3 s
    for (int n = 2; n <= 10; ++n)
        click("addPointButton");
    EXPECT_EQ(child<QLabel>("pointCountLabel")->text(), "10");
    const QMap<double, double> window1 = vt1->selectAreaData(1);
    ASSERT_GT(window1.size(), 45);
    click("acqurieValueButton1");
    auto *rows = child<QTableWidget>("recordTable1");
    // The cart's speed at the window's first sample, from the start of the
    // curve (time 0 at the speed a·τ).
    const double tau1 = vt1->graph(1)->data()->constBegin()->value / a;
    const double v0 = a * (tau1 + window1.firstKey());
    const double t = window1.lastKey() - window1.firstKey();
    EXPECT_GT(t, 0.95);
    expectShown(rows->item(0, 4)->text(), v0 * t + 0.5 * a * t * t, "x from the area");
    keepShot("cart4003_page_two.png");
    child<QToolButton>("x_tButton1")->click();
    keepShot("cart4003_page_two_xt.png");
}

// A Start pressed while the window prepares the cart, once `command` of the
// preparation reached the cart: no message, the run ends by itself past the
// track's end, and its speed grows at the cart's 0.40 m/s². (One window a
// process: a window opened again would zero the cart where the run left it.)
void LinearMotionEndToEnd::recordARunStartedAt(const char *command)
{
    constexpr double a = 0.40;
    ASSERT_TRUE(openCart({"--run", "accel:0.40"}));
    ASSERT_NO_FATAL_FAILURE(openUnprepared(4003));
    ASSERT_TRUE(waitUntil([&] { return preparation().contains(command); }, 5000))
        << preparation().join('|').toStdString();
    EXPECT_EQ(DialogDriver::messageBoxesOf([&] { click("startButton"); }), QStringList());
    ASSERT_EQ(pictureOf(child<QToolButton>("stopButton")), ":/new/movira/stop_btn_bg_normal");
    ASSERT_TRUE(waitUntil([&] { return pictureOf(child<QToolButton>("stopButton")) == ":/new/movira/stop_enable"; },
                          15000))
        << "the run did not end past the track's end: " << preparation().join('|').toStdString();
    // v = a (τ + t): the speed a second apart on the curve.
    const QCPGraphDataContainer &vt = *child<CustomPlotEx>("vtPlot")->graph(1)->data();
    ASSERT_GT(vt.size(), 80);
    const auto from = vt.findBegin(0.5, false);
    const auto to = vt.findBegin(1.5, false);
    EXPECT_NEAR(to->value - from->value, a * (to->key - from->key), 0.01 * a);
}

// As soon as the preparation's first stop reached the cart: the window has
// the cart's sensors, before its own refresh.
TEST_F(LinearMotionEndToEnd, Experiment4003RecordsARunStartedAsItsPreparationBegins)
{
    recordARunStartedAt("A4 02");
}

TEST_F(LinearMotionEndToEnd, Experiment4003RecordsARunStartedOnceItZeroedTheCart)
{
    recordARunStartedAt("D1 03 21");
}

} // namespace
