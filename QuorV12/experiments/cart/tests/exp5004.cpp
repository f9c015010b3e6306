// Experiment 5004, the rotational energy of a disc and of a cylinder, on the
// recording facade and the manual clock: the set-up of the first show, the
// recorded stretch of the track, the energy gain and the work of a selected
// stretch, each page with its own run, and the refusals.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment5004.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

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

class Experiment5004 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment5004>();
        connectCart();
        reportInTurn({position(), speed(), force(1)});
        advance(2000);
        takeRequests();
    }

    QString suffix(bool cylinder) const { return cylinder ? QStringLiteral("1") : QString(); }
    void pressOn(bool cylinder, const char *button)
    {
        press(window, (QLatin1String(button) + suffix(cylinder)).toLatin1().constData());
    }
    void choose(bool cylinder) { press(window, cylinder ? "cylinderRadioButton" : "discRadioButton"); }
    CustomPlotEx *chart(bool cylinder, const char *kind) const
    {
        return part<CustomPlotEx>(window, (QLatin1String(kind) + (cylinder ? "Plot2" : "Plot1")).toLatin1().constData());
    }
    QTableWidget *table(bool cylinder) const
    {
        return part<QTableWidget>(window, cylinder ? "cylinderTable" : "discTable");
    }
    QStringList column(bool cylinder, int c) const
    {
        QStringList texts;
        for (int row = 0; row < table(cylinder)->rowCount(); ++row)
            texts << table(cylinder)->item(row, c)->text();
        return texts;
    }

    // A run on the page with the samples, each index's displacement, speed
    // and force in turn as the cart sends them.
    void runWith(bool cylinder, const std::vector<Sample> &samples, bool stop = true)
    {
        pressOn(cylinder, "startButton");
        advance(800);
        takeRequests();
        for (const Sample &s : samples) {
            reportSamples("x1", {{s.index, s.x}});
            reportSamples("v1", {{s.index, s.v}});
            reportSamples("F1", {{s.index, s.f}});
        }
        if (stop) {
            pressOn(cylinder, "stopButton");
            advance(1000);
        }
    }
    // From the track's start at 0.02 m, 0.01 m a sample, under a steady
    // 0.5 N, with the speed of each index from `speed`.
    static std::vector<Sample> steadyPull(int count, const std::function<double(int)> &speed)
    {
        std::vector<Sample> samples;
        for (int k = 0; k < count; ++k)
            samples.push_back({k, 0.02 + 0.01 * k, speed(k), 0.5});
        return samples;
    }
    // The stretch from..to (s) selected on the page's v-t chart, and taken.
    void take(bool cylinder, double from, double to)
    {
        pressOn(cylinder, "selectAreaButton");
        selectKeys(chart(cylinder, "vt"), from, to);
        pressOn(cylinder, "acquireButton");
    }

    experiment5004 *window = nullptr;
};

TEST_F(Experiment5004, TheFirstShowSetsTheCartUpOnceDisplacementAndSpeedAreKnown)
{
    delete window;
    reportSensors({});
    window = open<experiment5004>(false);
    connectCart();
    // The force sensor first: the set-up switches it to ±10 N.
    reportInTurn({force(0), position(), speed()});
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "a hidden window sets nothing up";
    const qint64 shown = clock->now();
    window->show();
    advance(2000);
    EXPECT_EQ(requestsSince(shown),
              (QStringList{"0 stop ", "0 stop ", "0 range 2 3 1", "300 zero 1,6", "300 cart  0,0,2,0,21,1,23,0",
                           "500 start 0", "800 stop ", "800 sensors ", "1100 frequency  200", "1600 start 0"}));
    press(window, "startButton");
    advance(1000);
    EXPECT_EQ(takeRequests().filter(" start ").size(), 1) << "the force sensor made both pages ready";
}

TEST_F(Experiment5004, TheRunRecordsFromOneCentimetreAndStopsPastTheTrack)
{
    runWith(false,
            {{0, 0.005, 0.1, 0.3}, {1, 0.008, 0.2, 0.3}, {2, 0.012, 0.3, 0.3}, {3, 0.009, 0.4, 0.3},
             {4, 0.5, 0.5, 0.3}},
            false);
    CustomPlotEx *vt = chart(false, "vt");
    CustomPlotEx *xt = chart(false, "xt");
    ASSERT_EQ(xt->graph(0)->dataCount(), 3) << "nothing before 0.01 m, all after it";
    EXPECT_DOUBLE_EQ(xt->graph(0)->data()->at(0)->key, 0.0);
    EXPECT_DOUBLE_EQ(xt->graph(0)->data()->at(2)->key, 0.1);
    ASSERT_EQ(vt->graph(0)->dataCount(), 3);
    EXPECT_DOUBLE_EQ(vt->graph(0)->data()->at(0)->value, 0.3);
    EXPECT_EQ(chart(false, "ft")->graph(0)->dataCount(), 3);
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_btn_bg_normal");

    const qint64 passed = clock->now();
    reportSamples("x1", {{5, 0.96}});
    reportSamples("v1", {{5, 0.6}});
    advance(1000);
    EXPECT_EQ(requestsSince(passed).mid(0, 1), QStringList{"0 stop "});
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_enable");
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_normal");
    reportSamples("x1", {{6, 0.5}});
    EXPECT_EQ(xt->graph(0)->dataCount(), 3) << "samples after the stop";
}

TEST_F(Experiment5004, TheEnergyGainAndTheWorkOfAStretchOfEitherBody)
{
    // 0.20 m/s at index 4 and 0.60 m/s at index 12 (0.2 s and 0.6 s): 8 steps
    // of 0.01 m under 0.5 N give W = 0.040 J.
    const auto run = steadyPull(16, [](int k) { return k / 20.0; });
    runWith(false, run);
    take(false, 0.19, 0.61);
    EXPECT_EQ(column(false, 1), (QStringList{"0.20", "0.60", "0.315", "0.025", "0.040"}));
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_normal");
    EXPECT_EQ(iconOf(window, "acquireButton"), "SaveToTable_disabled");

    choose(true);
    runWith(true, run);
    table(true)->setCurrentCell(0, 2);
    take(true, 0.19, 0.61);
    // ΔEk = 0.32 × 0.315 × (0.05² + 0.025²) / 4 / 0.05² = 0.0315 J.
    EXPECT_EQ(column(true, 2), (QStringList{"0.20", "0.60", "0.025", "0.050", "0.315", "0.031", "0.040"}));
    EXPECT_EQ(column(true, 1), QStringList(7, QString()));
}

TEST_F(Experiment5004, TheSpeedsOfTheSamplesAtTheBoundsCutTowardZero)
{
    struct Case
    {
        const char *what;
        int lastIndex;   // the sample at the end of the stretch
        double lastSpeed;
        const char *shown;
    };
    const Case cases[] = {
        {"a negative speed", 10, -0.567, "-0.56"},
        {"a positive speed", 10, 0.567, "0.56"},
        // 43 × 0.05 s divided by 0.05 s comes out just below 43.
        {"the sample of 2.15 s", 43, 0.43, "0.43"},
    };
    // Each Start after the first drops the run before, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto run = steadyPull(50, [](int k) { return k / 100.0; });
        run[size_t(c.lastIndex)].v = c.lastSpeed;
        runWith(false, run);
        take(false, -0.01, c.lastIndex * 0.05 + 0.01);
        EXPECT_EQ(table(false)->item(1, 1)->text(), c.shown);
        EXPECT_EQ(table(false)->item(0, 1)->text(), "0.00");
    }
}

TEST_F(Experiment5004, ACylinderTakeAfterANewerDiscRunReadsTheCylindersRun)
{
    choose(true);
    runWith(true, steadyPull(16, [](int k) { return k / 20.0; }));
    choose(false);
    runWith(false, steadyPull(6, [](int) { return 0.9; })); // shorter than the stretch taken below
    choose(true);
    take(true, 0.19, 0.61);
    EXPECT_EQ(column(true, 1).mid(0, 2), (QStringList{"0.20", "0.60"}));
    EXPECT_EQ(table(true)->item(6, 1)->text(), "0.040");
}

TEST_F(Experiment5004, RefusalsOfATake)
{
    runWith(false, steadyPull(16, [](int k) { return k / 20.0; }));
    EXPECT_EQ(boxesOf([&] { take(false, 1.5, 1.9); }), QStringList{"动力学: 选区不能为空白区域"});
    EXPECT_EQ(column(false, 1), QStringList(5, QString()));
    pressOn(false, "selectAreaButton"); // each refusal leaves the selection open

    part<QLineEdit>(window, "massEdit")->clear();
    EXPECT_EQ(boxesOf([&] { take(false, 0.19, 0.61); }), QStringList{"动力学: 质量不能为空且必须为正数"});
    part<QLineEdit>(window, "massEdit")->setText("315");
    pressOn(false, "selectAreaButton");
    take(false, 0.19, 0.61);
    EXPECT_EQ(table(false)->item(4, 1)->text(), "0.040");
    // The same stretch again without a new selection: the closed selection holds no point.
    EXPECT_EQ(boxesOf([&] { pressOn(false, "acquireButton"); }), QStringList{"动力学: 选区不能为空白区域"});
    // On the x-t chart the stored stretch is taken again, into the current column.
    table(false)->setCurrentCell(0, 3);
    press(window, "xtButton1");
    EXPECT_TRUE(boxesOf([&] { pressOn(false, "acquireButton"); }).isEmpty());
    EXPECT_EQ(table(false)->item(4, 3)->text(), "0.040");
    press(window, "deleteButton");
    EXPECT_EQ(column(false, 3), QStringList(5, QString()));

    choose(true);
    runWith(true, steadyPull(16, [](int k) { return k / 20.0; }));
    for (const auto &[field, text] : {std::pair{"innerRadiusEdit", "动力学: 内径不能为空且必须为正数"},
                                      std::pair{"outerRadiusEdit", "动力学: 外径不能为空且必须为正数"}}) {
        SCOPED_TRACE(field);
        part<QLineEdit>(window, field)->clear();
        EXPECT_EQ(boxesOf([&] { take(true, 0.19, 0.61); }), QStringList{text});
        EXPECT_EQ(column(true, 1), QStringList(7, QString()));
        part<QLineEdit>(window, field)->setText("25");
        press(window, "selectAreaButton1"); // closed again
    }
}

TEST_F(Experiment5004, FieldsLoseAZeroOrALeadingZero)
{
    QLineEdit *mass = part<QLineEdit>(window, "massEdit");
    const struct
    {
        const char *typed;
        const char *kept;
    } cases[] = {{"0", ""}, {"00", ""}, {"07", ""}, {"7", "7"}, {"70", "70"}};
    for (const auto &c : cases) {
        mass->setText(c.typed);
        emit mass->editingFinished();
        EXPECT_EQ(mass->text(), c.kept) << c.typed;
    }
    // What is no number stays as typed, for the calculation to refuse.
    for (const char *typed : {"1a", "-5", "1e308"}) {
        mass->setText(typed);
        emit mass->editingFinished();
        EXPECT_EQ(mass->text(), typed);
    }
}

TEST_F(Experiment5004, TheShapeChoiceStopsTheOtherPageAndShowsItsOwn)
{
    runWith(false, steadyPull(4, [](int k) { return k / 20.0; }), false);
    const qint64 switched = clock->now();
    choose(true);
    advance(1000);
    EXPECT_EQ(requestsSince(switched).mid(0, 1), QStringList{"0 stop "}) << "the disc's run stopped";
    EXPECT_EQ(iconOf(window, "stopButton"), "stop_enable");
    EXPECT_EQ(part<QStackedWidget>(window, "pageStack")->currentIndex(), 1);
    EXPECT_EQ(part<QStackedWidget>(window, "tableStack")->currentIndex(), 1);
    EXPECT_TRUE(part<QLineEdit>(window, "innerRadiusEdit")->isVisible());
    choose(false);
    EXPECT_FALSE(part<QLineEdit>(window, "innerRadiusEdit")->isVisible());
    EXPECT_EQ(part<QStackedWidget>(window, "pageStack")->currentIndex(), 0);
}

TEST_F(Experiment5004, ViewButtonsFitTheirChartOnceAndLeaveTheOtherPage)
{
    runWith(false, steadyPull(16, [](int k) { return k / 20.0; }));
    CustomPlotEx *xt = chart(false, "xt");
    press(window, "xtButton1");
    EXPECT_EQ(part<QStackedWidget>(window, "chartStack1")->currentIndex(), 1);
    // Its 16 points from 0 to 0.75 s, the keys with a 20 % margin.
    EXPECT_DOUBLE_EQ(xt->xAxis->range().upper, 0.75 * 1.2);
    xt->xAxis->setRange(0, 5);
    press(window, "xtButton1");
    EXPECT_DOUBLE_EQ(xt->xAxis->range().upper, 5.0) << "the shown chart's button changes nothing";
    EXPECT_DOUBLE_EQ(chart(true, "xt")->xAxis->range().upper, 2.0);
    EXPECT_EQ(part<QStackedWidget>(window, "chartStack2")->currentIndex(), 0);
    // Selecting needs the v-t chart.
    pressOn(false, "selectAreaButton");
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_normal");
    press(window, "vtButton1");
    pressOn(false, "selectAreaButton");
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_Selected");
}

// The reset, which the base never calls, as a window of a later program
// might reach it.
struct Resettable5004 : experiment5004
{
    using experiment5004::resetExperiment;
};

TEST_F(Experiment5004, ResetStopsTheRunsAndClearsBothPagesBackToTheDisc)
{
    delete window;
    auto *resettable = open<Resettable5004>();
    window = resettable;
    connectCart();
    reportInTurn({position(), speed(), force(1)});
    advance(2000);
    runWith(false, steadyPull(16, [](int k) { return k / 20.0; }));
    take(false, 0.19, 0.61);
    choose(true);
    part<QLineEdit>(window, "outerRadiusEdit")->setText("80");
    runWith(true, steadyPull(16, [](int k) { return k / 20.0; }), false);
    takeRequests();

    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    driver.press("cartClearDataBox", "确定");
    resettable->resetExperiment();
    EXPECT_TRUE(driver.finished()) << driver.report();
    advance(1000);
    EXPECT_EQ(takeRequests().mid(0, 1), QStringList{QStringLiteral("%1 stop ").arg(clock->now() - 1000)});
    EXPECT_TRUE(part<QRadioButton>(window, "discRadioButton")->isChecked());
    EXPECT_EQ(part<QStackedWidget>(window, "pageStack")->currentIndex(), 0);
    EXPECT_EQ(column(false, 1), QStringList(5, QString()));
    EXPECT_EQ(part<QLineEdit>(window, "outerRadiusEdit")->text(), "50");
    for (bool cylinder : {false, true}) {
        EXPECT_EQ(part<QStackedWidget>(window, cylinder ? "chartStack2" : "chartStack1")->currentIndex(), 2)
            << "the F-t chart";
        EXPECT_EQ(chart(cylinder, "vt")->graph(0)->dataCount(), 0);
        EXPECT_EQ(chart(cylinder, "vt")->xAxis->range(), QCPRange(0, 2));
    }
    // The samples stay, but the empty chart gives no stretch to take.
    press(window, "vtButton1");
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_enable");
}

} // namespace
