// Experiment 5003, the rotational energy against mass, speed and radius, on
// the recording facade and the manual clock: the set-up whichever sensor
// comes last, the work of a run up to the set speed in the three tables,
// the trial run, the second body's set speed, the fields and the fits.

#include "support/cartwindowfixture.h"

#include "experiments/cart/cartconduct.h"
#include "experiments/cart/experiment5003.h"
#include "experiments/cart/titlewidget.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "shell/base/typednumbers.h"

#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

namespace {

// One sample of each variable of a run, at its index.
struct Sample
{
    int64_t index;
    double x;
    double v;
    double f;
};

// From 1/64 m on, 1/64 m a sample (the sums stay exact), under 0.5 N, the
// speed `step` m/s higher each sample; `sign` −1 runs backward.
std::vector<Sample> pull(int count, double step, double sign = 1)
{
    std::vector<Sample> samples;
    for (int k = 0; k < count; ++k)
        samples.push_back({k, sign * (k + 1) / 64.0, sign * step * k, 0.5});
    return samples;
}

class Experiment5003 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment5003>();
        connectCart();
        reportInTurn({position(), speed(), force(1)});
        advance(2000);
        takeRequests();
    }

    static QString suffix(int mode) { return mode == 1 ? QString() : QString::number(mode - 1); }
    void pressOf(int mode, const char *button)
    {
        press(window, (QLatin1String(button) + suffix(mode)).toLatin1().constData());
    }
    void choose(int mode)
    {
        const char *const radios[] = {"massRadioButton", "speedRadioButton", "radiusRadioButton"};
        press(window, radios[mode - 1]);
    }
    // The field's text typed and its editing finished.
    void type(const char *field, const QString &text)
    {
        auto *edit = part<QLineEdit>(window, field);
        edit->setText(text);
        emit edit->editingFinished();
    }
    QTableWidget *table(const char *name) const { return part<QTableWidget>(window, name); }
    QStringList row(const char *name, int r) const
    {
        QStringList texts;
        for (int c = 1; c < table(name)->columnCount(); ++c)
            texts << table(name)->item(r, c)->text();
        return texts;
    }
    CustomPlotEx *plot(const char *name) const { return part<CustomPlotEx>(window, name); }
    QList<QPointF> pointsOf(const char *name, int graph = 0) const
    {
        QList<QPointF> points;
        for (const QCPGraphData &p : *plot(name)->graph(graph)->data())
            points << QPointF(p.key, p.value);
        return points;
    }

    // A run of the sub-experiment with the samples as the cart sends them
    // (displacement, force, speed of each index); it stops itself or is
    // stopped after them.
    void runWith(int mode, const std::vector<Sample> &samples)
    {
        pressOf(mode, "startButton");
        advance(800);
        for (const Sample &s : samples) {
            reportSamples("x1", {{s.index, s.x}});
            reportSamples("F1", {{s.index, s.f}});
            reportSamples("v1", {{s.index, s.v}});
        }
        pressOf(mode, "stopButton");
        advance(1000);
        takeRequests();
    }

    experiment5003 *window = nullptr;
};

TEST_F(Experiment5003, TheCartIsSetUpAndAllThreeArmedWhicheverSensorComesLast)
{
    const RealSensorInfo x = position();
    const RealSensorInfo v = speed();
    const RealSensorInfo f = force(1);
    const struct
    {
        const char *order;
        std::vector<RealSensorInfo> sensors;
    } cases[] = {{"x, v, f", {x, v, f}}, {"f, x, v", {f, x, v}}, {"x, f, v", {x, f, v}}, {"v, x, f", {v, x, f}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.order);
        delete window;
        reportSensors({});
        window = open<experiment5003>();
        connectCart();
        reportInTurn(c.sensors);
        advance(2000);
        EXPECT_EQ(takeRequests().filter(" cart  0,0,2,0,21,1,23,0").size(), 1);
        for (int mode = 1; mode <= 3; ++mode) {
            choose(mode);
            pressOf(mode, "startButton");
            advance(1000);
            EXPECT_EQ(takeRequests().filter(" code 5").size(), 1) << "sub-experiment " << mode;
            EXPECT_EQ(iconOf(window, ("stopButton" + suffix(mode)).toLatin1().constData()), "stop_btn_bg_normal");
            pressOf(mode, "stopButton");
            advance(2000);
            takeRequests();
        }
    }
}

TEST_F(Experiment5003, TheMassRowHoldsTheWorkUpToTheSetSpeed)
{
    struct Case
    {
        const char *what;
        double sign;
        const char *speed;
        QStringList row;
    };
    // The speed passes 1 m/s at the 12th sample, 11 steps of 1/64 m after the
    // first: W = 0.5 N × 11/64 m.
    const Case cases[] = {
        {"forward", 1, "1", {"315", "1", "0.085"}},
        {"backward, the work negative", -1, "-1", {"315", "-1", "-0.085"}},
    };
    // The second run replaces the first one's row, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        type("massEdit", "315");
        type("initSpeedEdit", c.speed);
        EXPECT_EQ(part<QAbstractButton>(window, "startButton")->text(), "开始");
        runWith(1, pull(20, 0.1, c.sign));
        EXPECT_EQ(row("massTable", 0), c.row);
        EXPECT_EQ(pointsOf("wmPlot"), QList<QPointF>{QPointF(315, c.sign * 0.085)})
            << "a run on the same row replaces its point";
        EXPECT_EQ(plot("vtPlot")->graph(0)->dataCount(), 12) << "no speed after the one past the set speed";
        EXPECT_DOUBLE_EQ(plot("vtPlot")->graph(0)->data()->at(0)->key, 0.0);
        EXPECT_EQ(iconOf(window, "deleteButton"), "delete_normal");
    }
}

TEST_F(Experiment5003, ATrialRunDrawsOnlyTheSpeed)
{
    type("massEdit", "315");
    EXPECT_EQ(part<QAbstractButton>(window, "startButton")->text(), "预测速度");
    runWith(1, pull(10, 0.1));
    EXPECT_EQ(row("massTable", 0), QStringList(3, QString()));
    EXPECT_TRUE(pointsOf("wmPlot").isEmpty());
    EXPECT_EQ(plot("vtPlot")->graph(0)->dataCount(), 10);

    choose(2);
    type("radiusEdit1", "50");
    runWith(2, pull(10, 0.1));
    EXPECT_EQ(row("speedTable", 0), QStringList(3, QString()));
    EXPECT_TRUE(pointsOf("wvPlot").isEmpty());
    EXPECT_EQ(plot("vtPlot1")->graph(0)->dataCount(), 10);
}

TEST_F(Experiment5003, TheSpeedTableGetsARowPerSpeedSample)
{
    choose(2);
    type("radiusEdit1", "50");
    type("initSpeedEdit1", "5");
    runWith(2, pull(9, 0.1));
    QTableWidget *speeds = table("speedTable");
    ASSERT_EQ(speeds->rowCount(), 9);
    // The 9th sample: 0.8 m/s, ω = 0.8 / 0.05 m, W = 0.5 N × 8/64 m.
    EXPECT_EQ(row("speedTable", 8), (QStringList{"0.80", "16.0000", "0.0625"}));
    EXPECT_EQ(speeds->item(8, 0)->text(), "9");
    EXPECT_EQ(speeds->item(8, 1)->background().color(), QColor(20, 102, 152));
    EXPECT_EQ(pointsOf("wv2Plot").size(), 9);
    EXPECT_NEAR(pointsOf("wv2Plot").last().x(), 0.64, 1e-12);
    EXPECT_EQ(iconOf(window, "fitButton1"), "linearFit_normal");

    const DiscardingUnsavedRuns pointsMayGo; // the run's rows were never saved
    press(window, "startButton1");
    advance(800);
    EXPECT_EQ(pointsMayGo.answered(), 1);
    EXPECT_EQ(speeds->rowCount(), 6) << "a new run starts from six empty rows";
    EXPECT_EQ(row("speedTable", 0), QStringList(3, QString()));
}

TEST_F(Experiment5003, TheSecondBodyRunsAtTheFirstOnesAngularSpeed)
{
    choose(3);
    type("radiusEdit2", "50");
    type("initSpeedEdit2", "1");
    runWith(3, pull(20, 0.1));
    EXPECT_EQ(row("radiusTable", 0), (QStringList{"0.05", "1", "20.000", "0.085"}));
    EXPECT_EQ(table("radiusTable")->item(1, 3)->text(), "20.000");

    table("radiusTable")->setCurrentCell(1, 0);
    EXPECT_FALSE(part<QLineEdit>(window, "initSpeedEdit2")->isEnabled());
    type("radiusEdit2", "25");
    EXPECT_EQ(part<QLineEdit>(window, "initSpeedEdit2")->text(), "0.5");
    runWith(3, pull(20, 0.1));
    // Past 0.5 m/s at the 7th sample: W = 0.5 N × 6/64 m.
    EXPECT_EQ(row("radiusTable", 1), (QStringList{"0.02", "0.5", "20.000", "0.046"}));
    EXPECT_EQ(pointsOf("wrPlot"), (QList<QPointF>{QPointF(0.025, 0.046), QPointF(0.05, 0.085)}));
    // The axes say what the plots hold, metres and m⁴, and the switches fit
    // them to the points, a fifth beyond.
    press(window, "wrButton");
    EXPECT_EQ(plot("wrPlot")->xAxis->label(), "r(m)");
    EXPECT_NEAR(plot("wrPlot")->xAxis->range().lower, 0.02, 1e-12);
    EXPECT_NEAR(plot("wrPlot")->xAxis->range().upper, 0.06, 1e-12);
    press(window, "wrButton4");
    EXPECT_EQ(plot("wr4Plot")->xAxis->label(), "r⁴(m⁴)");
    EXPECT_NEAR(plot("wr4Plot")->xAxis->range().lower, 0.8 * std::pow(0.025, 4), 1e-15);
    EXPECT_NEAR(plot("wr4Plot")->xAxis->range().upper, 1.2 * std::pow(0.05, 4), 1e-15);

    // Deleting the first body takes the second one's ω with it; the second
    // body's point keeps its radius of 0.025 m behind the cut cell.
    table("radiusTable")->setCurrentCell(0, 0);
    press(window, "deleteButton2");
    EXPECT_EQ(row("radiusTable", 0), QStringList(4, QString()));
    EXPECT_EQ(table("radiusTable")->item(1, 3)->text(), QString());
    EXPECT_EQ(pointsOf("wrPlot"), QList<QPointF>{QPointF(0.025, 0.046)});
    EXPECT_NEAR(pointsOf("wr4Plot").value(0).x(), std::pow(0.025, 4), 1e-15);
}

// The second body's set speed, computed from the first one's ω, is written
// as its field reads it back (1.234 m/s is "1,234" in German, where "1.234"
// would read as no number and the run be refused).
TEST_F(Experiment5003, TheComputedSpeedReadsBackAsShown)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    choose(3);
    type("radiusEdit2", "50");
    type("initSpeedEdit2", "1");
    runWith(3, pull(20, 0.1));
    table("radiusTable")->setCurrentCell(1, 0);
    type("radiusEdit2", "61,7");
    const QString shown = part<QLineEdit>(window, "initSpeedEdit2")->text();
    const std::optional<double> read = typedNumberOrNone(shown);
    QLocale::setDefault(before);
    ASSERT_TRUE(read.has_value()) << shown.toStdString();
    EXPECT_DOUBLE_EQ(*read, 1.234);
}

TEST_F(Experiment5003, FieldsLoseAZeroOrALeadingZero)
{
    const struct
    {
        const char *field;
        const char *typed;
        const char *kept;
    } cases[] = {
        {"massEdit", "0", ""},       {"massEdit", "05", ""},       {"massEdit", "50", "50"},
        {"initSpeedEdit", "0", ""},  {"initSpeedEdit", "-0", ""},  {"initSpeedEdit", "0.5", "0.5"},
        {"initSpeedEdit", "-05", "-05"},
    };
    for (const auto &c : cases) {
        type(c.field, c.typed);
        EXPECT_EQ(part<QLineEdit>(window, c.field)->text(), c.kept) << c.field << " " << c.typed;
    }
    EXPECT_EQ(part<QAbstractButton>(window, "startButton")->text(), "开始");
    type("initSpeedEdit", "0");
    EXPECT_EQ(part<QAbstractButton>(window, "startButton")->text(), "预测速度");

    // A set speed without a mass.
    type("massEdit", "");
    type("initSpeedEdit", "1");
    EXPECT_EQ(boxesOf([&] { press(window, "startButton"); }), QStringList{"提示信息: 质量不能为空且必须为正数"});
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_enable");
}

TEST_F(Experiment5003, AFitNeedsTwoDistinctMasses)
{
    type("massEdit", "315");
    type("initSpeedEdit", "1");
    runWith(1, pull(20, 0.1));
    table("massTable")->setCurrentCell(1, 1);
    runWith(1, pull(20, 0.1));
    EXPECT_EQ(iconOf(window, "fitButton"), "linearFit_normal");
    press(window, "wmButton");
    EXPECT_TRUE(boxesOf([&] { press(window, "fitButton"); }).isEmpty());
    EXPECT_TRUE(pointsOf("wmPlot", 1).isEmpty()) << "two rows of one mass are one point";

    table("massTable")->setCurrentCell(2, 1);
    type("massEdit", "630");
    runWith(1, pull(30, 0.05)); // past 1 m/s at the 22nd sample: W = 0.5 N × 21/64 m = 0.164 J
    EXPECT_EQ(row("massTable", 2), (QStringList{"630", "1", "0.164"}));
    press(window, "fitButton");
    EXPECT_TRUE(pointsOf("wmPlot", 1).isEmpty()) << "the speed plot is shown after a run";
    press(window, "wmButton");
    press(window, "fitButton");
    const QList<QPointF> line = pointsOf("wmPlot", 1);
    ASSERT_EQ(line.size(), 2);
    const double slope = (line[1].y() - line[0].y()) / (line[1].x() - line[0].x());
    EXPECT_NEAR(slope, (0.164 - 0.085) / 315, 1e-9);
}

TEST_F(Experiment5003, ChoosingAnotherSubExperimentStopsTheRunningOne)
{
    pressOf(1, "startButton");
    advance(1000);
    takeRequests();
    const qint64 switched = clock->now();
    choose(3);
    advance(1000);
    EXPECT_EQ(requestsSince(switched).mid(0, 1), QStringList{"0 stop "});
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_enable");
    EXPECT_EQ(part<QStackedWidget>(window, "plotPageStack")->currentIndex(), 2);
    EXPECT_EQ(part<QStackedWidget>(window, "tablePageStack")->currentIndex(), 2);
    EXPECT_EQ(window->findChild<titleWidget *>()->titleLabel()->text(), "探究转动能量和同种材料不同半径的对比");
}

TEST_F(Experiment5003, PlotSwitchesShowTheirPlotOnceAndFitItsPoints)
{
    const QString selected = cartSwitchStyle(true);
    // The empty |W|-|v| plot is shown, its axes as they were.
    press(window, "wvButton");
    EXPECT_EQ(part<QStackedWidget>(window, "plotStack1")->currentIndex(), 1);
    EXPECT_EQ(part<QToolButton>(window, "wvButton")->styleSheet(), selected);
    EXPECT_NE(part<QToolButton>(window, "vtButton2")->styleSheet(), selected);
    EXPECT_DOUBLE_EQ(plot("wvPlot")->xAxis->range().upper, 2.0);
    EXPECT_EQ(part<QToolButton>(window, "vtButton1")->styleSheet(), selected) << "another group";

    choose(2);
    type("radiusEdit1", "50");
    type("initSpeedEdit1", "5");
    runWith(2, pull(9, 0.1));
    press(window, "wvButton4");
    EXPECT_EQ(part<QStackedWidget>(window, "plotStack1")->currentIndex(), 4);
    EXPECT_NEAR(plot("wsqrtvPlot")->xAxis->range().upper, std::sqrt(0.8) * 1.2, 1e-9) << "fitted, 20 % margin";
    plot("wsqrtvPlot")->xAxis->setRange(0, 7);
    press(window, "wvButton4");
    EXPECT_DOUBLE_EQ(plot("wsqrtvPlot")->xAxis->range().upper, 7.0) << "the shown plot's switch changes nothing";
    EXPECT_EQ(part<QToolButton>(window, "wvButton4")->styleSheet(), selected);
    EXPECT_NE(part<QToolButton>(window, "wvButton")->styleSheet(), selected);
}

// The reset, which the base never calls, as a window of a later program
// might reach it.
struct Resettable5003 : experiment5003
{
    using experiment5003::resetExperiment;
};

TEST_F(Experiment5003, ResetStopsTheRunAndClearsTheThreeBackToTheMass)
{
    delete window;
    auto *resettable = open<Resettable5003>();
    window = resettable;
    connectCart();
    reportInTurn({position(), speed(), force(1)});
    advance(2000);
    type("massEdit", "315");
    type("initSpeedEdit", "1");
    runWith(1, pull(20, 0.1));
    choose(2);
    type("radiusEdit1", "50");
    type("initSpeedEdit1", "5");
    runWith(2, pull(9, 0.1));
    press(window, "wvButton");
    choose(3);
    pressOf(3, "startButton");
    advance(1000);
    takeRequests();

    DialogDriver driver;
    for (int box = 0; box < 3; ++box)
        driver.press("cartClearDataBox", "确定");
    resettable->resetExperiment();
    EXPECT_TRUE(driver.finished()) << driver.report();
    advance(1000);
    EXPECT_EQ(takeRequests().mid(0, 1), QStringList{QStringLiteral("%1 stop ").arg(clock->now() - 1000)});
    EXPECT_EQ(part<QStackedWidget>(window, "plotPageStack")->currentIndex(), 0);
    EXPECT_EQ(window->findChild<titleWidget *>()->titleLabel()->text(), "探究转动能量和质量的关系");
    EXPECT_EQ(part<QStackedWidget>(window, "plotStack1")->currentIndex(), 0);
    EXPECT_EQ(row("massTable", 0), QStringList(3, QString()));
    EXPECT_EQ(row("speedTable", 8), QStringList(3, QString())) << "its rows stay, emptied";
    EXPECT_TRUE(pointsOf("wmPlot").isEmpty());
    EXPECT_EQ(plot("vtPlot1")->yAxis->range(), QCPRange(0, 5));
    EXPECT_EQ(part<QAbstractButton>(window, "startButton")->text(), "预测速度");
    EXPECT_TRUE(part<QLineEdit>(window, "radiusEdit1")->text().isEmpty());
}

} // namespace
