// Experiment 5006, the cart's speed and the thrust of its fan, on the
// recording facade and the manual clock: the three sensors and the cart's
// set-up, the friction mode and its af and f, fan runs with their stop limits
// and the previous run in grey, trials taken from a selection, the derived
// rows with the fan's thrust, the chart and its fit, and the messages.

#include "support/cartwindowfixture.h"

#include "experiments/cart/cartconduct.h"
#include "experiments/cart/experiment5006.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolButton>

namespace {

class Experiment5006 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment5006>();
        connectCart();
        reportInTurn({position(), speed(), acceleration()});
        advance(2000);
        takeRequests();
    }

    static RealSensorInfo acceleration() { return sensorOn("A", 7, 7, "a1", 257, 14); }
    // A press of a button; its slot runs from the event loop.
    void tap(const char *button)
    {
        press(window, button);
        advance(10);
    }
    QLineEdit *field(const char *name) const { return part<QLineEdit>(window, name); }
    void startRun()
    {
        tap("startButton");
        advance(800);
        takeRequests();
    }
    void stopRun()
    {
        tap("stopButton");
        advance(1000);
    }
    // A friction run from the sample index `first`: the speed falls 0.01 m/s
    // a sample (0.2 m/s²) from 0.7 m/s.
    void frictionRun(int64_t first)
    {
        startRun();
        for (int64_t k = 0; k <= 60; ++k)
            reportSamples("v1", {{first + k, 0.7 - 0.01 * k}});
        stopRun();
    }
    // A fan run: the speed grows 0.01 m/s a sample from `from`.
    void fanRun(double from = 0, int samples = 41)
    {
        startRun();
        for (int64_t k = 0; k < samples; ++k) {
            reportSamples("x1", {{500 + k, 0.01 * k}});
            reportSamples("v1", {{500 + k, from + 0.01 * k}});
        }
        stopRun();
    }
    // The stretch selected on a chart as a pupil opens the selection and drags it.
    void select(const char *chart, double from, double to)
    {
        tap("selectAreaButton");
        selectKeys(part<CustomPlotEx>(window, chart), from, to);
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int row = 0; row < 6; ++row)
            texts << cell(window, row, c);
        return texts;
    }
    QStringList acquire() { return boxesOf([&] { tap("acqurieValueButton"); }); }
    QStringList calculate() { return boxesOf([&] { tap("calculateButton"); }); }
    // The trial typed into a column as the pupil's acquisition would put it.
    void trial(double wind, double mean, double a, double af = -0.1)
    {
        field("afEdit")->setText(cartNumber(af, 3));
        field("windSpeedEdit")->setText(QString::number(wind));
        fanRun(mean - 0.2);
        select("xtPlot", 0, 2);
        int c = 0;
        while (c < 5 && !cell(window, 0, c).isEmpty())
            ++c;
        ASSERT_EQ(acquire(), QStringList{});
        auto *table = part<QTableWidget>(window, "dataTable");
        table->item(1, c)->setText(cartNumber(mean, 3));
        table->item(3, c)->setText(cartNumber(a, 3));
    }
    int lastTaken() const
    {
        int last = -1;
        for (int c = 0; c < 5; ++c)
            if (!cell(window, 0, c).isEmpty())
                last = c;
        return last;
    }

    experiment5006 *window = nullptr;
};

// With the three sensors the window zeroes the position, sends its words
// and starts the live display; Start waits for all three, and a run
// collects them all.
TEST_F(Experiment5006, TheThreeSensorsPrepareTheCartAndARunCollectsThem)
{
    delete window;
    reportSensors({});
    window = open<experiment5006>();
    connectCart();
    const qint64 t0 = clock->now();
    reportInTurn({position(), speed()});
    advance(2000);
    const QStringList sent = requestsSince(t0);
    EXPECT_EQ(sent.filter("zero 1").size(), 1) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter("cart  0,0,2,0,0,0,22,0").size(), 1) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter("frequency  200").size(), 1) << sent.join('\n').toStdString();
    tap("startButton");
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "a run without the acceleration sensor";
    reportInTurn({position(), speed(), acceleration()});
    advance(2000);
    takeRequests();
    tap("startButton");
    advance(1000);
    const QStringList run = takeRequests();
    EXPECT_EQ(run.filter(QRegularExpression("frequency  code 5|start 3")).size(), 2)
        << run.join(QLatin1Char('\n')).toStdString();
}

// Friction mode: only the v-t tab; a friction run from (1 s, 0.5 m/s) to
// (2 s, 0.3 m/s) with 200 g gives af −0.200 m/s² and f −0.040 N; the
// previous friction run stays in grey; switching back shows the other tabs.
TEST_F(Experiment5006, TheFrictionModeMeasuresAfAndF)
{
    tap("frictionButton");
    EXPECT_FALSE(part<QToolButton>(window, "xtTab")->isVisibleTo(window));
    EXPECT_TRUE(part<QToolButton>(window, "vtTab")->isVisibleTo(window));
    EXPECT_EQ(part<QStackedWidget>(window, "chartStack")->currentIndex(), 1);
    EXPECT_EQ(iconOf(window, "frictionButton"), "measureFriction_highlighted");

    field("massEdit")->setText(QStringLiteral("200"));
    frictionRun(300);
    EXPECT_TRUE(takeRequests().filter("operate").isEmpty()) << "the fan ran in a friction run";
    select("vtPlot", 0.99, 2.01); // (1 s, 0.5 m/s) to (2 s, 0.3 m/s)
    EXPECT_EQ(acquire(), QStringList{});
    EXPECT_EQ(field("afEdit")->text(), QStringLiteral("-0.200"));
    EXPECT_EQ(field("fEdit")->text(), QStringLiteral("-0.040"));

    frictionRun(900);
    auto *vt = part<CustomPlotEx>(window, "vtPlot");
    EXPECT_EQ(vt->graph(0)->dataCount(), 61);
    EXPECT_EQ(vt->graph(1)->dataCount(), 61) << "the previous run in grey";
    EXPECT_DOUBLE_EQ(vt->graph(0)->data()->at(0)->key, 0) << "the time counts from the run's first sample";

    tap("frictionButton");
    EXPECT_TRUE(part<QToolButton>(window, "xtTab")->isVisibleTo(window));
    EXPECT_EQ(part<QStackedWidget>(window, "chartStack")->currentIndex(), 0);
}

// A fan run: the fan runs from Start to Stop, displacement and speed go on the
// x-t chart, the run before turns grey, and the stop limits end a run at the
// first sample that reaches them (that displacement not drawn).
TEST_F(Experiment5006, FanRunsAndTheirStopLimits)
{
    report(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, std::vector<attachmentConfigure>{{"A", 8, 306, {7}}});
    advance(100);
    startRun();
    reportSamples("x1", {{40, 0.1}});
    stopRun();
    EXPECT_EQ(takeRequests().filter("operate A 0").size(), 1);
    fanRun();
    auto *xt = part<CustomPlotEx>(window, "xtPlot");
    EXPECT_EQ(xt->graph(0)->dataCount(), 41);
    EXPECT_EQ(xt->graph(2)->dataCount(), 1) << "the previous displacement in grey";
    EXPECT_EQ(xt->graph(3)->dataCount(), 0);

    const struct
    {
        const char *time;
        const char *displacement;
        int drawn; // displacement points
    } limits[] = {{"2", "", 40}, {"", "0.3", 30}};
    // These Starts drop the run two back, never saved.
    const DiscardingUnsavedRuns pointsMayGo;
    for (const auto &l : limits) {
        field("stopTimeEdit")->setText(QString::fromLatin1(l.time));
        field("stopDisplacementEdit")->setText(QString::fromLatin1(l.displacement));
        startRun();
        for (int64_t k = 0; k < 60; ++k)
            reportSamples("x1", {{700 + k, 0.01 * k}});
        advance(1000);
        EXPECT_EQ(xt->graph(0)->dataCount(), l.drawn) << l.time << l.displacement;
        EXPECT_EQ(iconOf(window, "startButton"), "start_normal") << "the run goes on";
        EXPECT_EQ(takeRequests().filter("operate A 0").size(), 1);
    }
}

// Trials from the x-t chart's selection fill the columns in turn; the sixth
// changes nothing; each message stops the step it belongs to.
TEST_F(Experiment5006, TrialsComeFromTheSelectedStretch)
{
    fanRun(0.2);
    select("xtPlot", 0.49, 1.51); // speeds 0.3 to 0.5, mean 0.4, a 0.2
    const struct
    {
        const char *af;
        const char *wind;
        const char *mass;
        const char *message;
    } missing[] = {{"", "2", "200", "提示: 请计算摩擦加速af的值"},
                   {"-0.100", "", "200", "提示: 请输入风速"},
                   {"-0.100", "2", "", "提示: 请输入小车质量"}};
    for (const auto &m : missing) {
        field("afEdit")->setText(QString::fromLatin1(m.af));
        field("windSpeedEdit")->setText(QString::fromLatin1(m.wind));
        field("massEdit")->setText(QString::fromLatin1(m.mass));
        EXPECT_EQ(acquire(), QStringList{QString::fromUtf8(m.message)});
        EXPECT_EQ(column(0), QStringList(6, QString()));
    }
    field("massEdit")->setText(QStringLiteral("200"));
    EXPECT_EQ(acquire(), QStringList{});
    EXPECT_EQ(column(0), (QStringList{"2.000", "0.400", "", "0.200", "", ""}));
    EXPECT_EQ(iconOf(window, "calculateButton"), "calculaBtn_normal");
    for (int n = 2; n <= 5; ++n)
        acquire();
    EXPECT_EQ(lastTaken(), 4);
    const QStringList fifth = column(4);
    field("windSpeedEdit")->setText(QStringLiteral("3"));
    EXPECT_EQ(acquire(), QStringList{}) << "a sixth trial";
    EXPECT_EQ(column(4), fifth);

    // A selection holding one point cannot be taken.
    part<QTableWidget>(window, "dataTable")->setCurrentCell(0, 4);
    tap("deleteButton");
    part<CustomPlotEx>(window, "xtPlot")->setSelectArea(0.49, 0.51);
    EXPECT_EQ(acquire(), QStringList{"提示: 请正确选区"});
    EXPECT_EQ(column(4), QStringList(6, QString()));
}

// Calculate: ∆v² = (v风 − V̅)², F合 = m·a and the fan's thrust, F合 less the
// friction f = m·af shown negative, so F合 + |f|, named so; values are cut,
// not rounded; computed columns keep their values; the points go on the f
// chart and a fitted line follows them.
TEST_F(Experiment5006, CalculateGivesTheThrustAndTheChartIsFitted)
{
    field("massEdit")->setText(QStringLiteral("200"));
    trial(2, 0.5, 0.5);
    EXPECT_EQ(calculate(), QStringList{});
    EXPECT_EQ(column(0), (QStringList{"2.000", "0.500", "2.250", "0.500", "0.100", "0.120"}));
    const QString thrust = QStringLiteral("[F合−f](N)");
    EXPECT_EQ(part<QTableWidget>(window, "dataTable")->verticalHeaderItem(5)->text(), thrust);
    EXPECT_EQ(part<CustomPlotEx>(window, "fPlot")->yAxis->label(), thrust);
    EXPECT_TRUE(part<QAbstractButton>(window, "fTab")->text().startsWith(thrust));

    trial(2, 0.5, 0.299); // 0.2 × (0.299 + 0.1) = 0.0798
    field("massEdit")->setText(QStringLiteral("100")); // column 0 keeps its values
    field("massEdit")->setText(QStringLiteral("200"));
    calculate();
    EXPECT_EQ(column(1).mid(4), (QStringList{"0.059", "0.079"}));
    EXPECT_EQ(column(0).mid(4), (QStringList{"0.100", "0.120"}));

    field("massEdit")->setText(QStringLiteral("400"));
    calculate();
    EXPECT_EQ(column(0).mid(4), (QStringList{"0.100", "0.120"})) << "a computed column changed";
    part<QTableWidget>(window, "dataTable")->setCurrentCell(0, 0);
    tap("deleteButton");
    EXPECT_EQ(column(0), QStringList(6, QString()));
    // This trial's Start, and the next one's, drop the run two back.
    const DiscardingUnsavedRuns pointsMayGo;
    trial(3, 1, 0.4);
    calculate();
    EXPECT_EQ(column(0), (QStringList{"3.000", "1.000", "4.000", "0.400", "0.160", "0.200"})) << "computed anew";

    // Two points on the f chart; before the first fit no line, after it the
    // line through them follows the next Calculate.
    tap("fTab");
    auto *f = part<CustomPlotEx>(window, "fPlot");
    EXPECT_EQ(f->graph(0)->dataCount(), 2);
    EXPECT_EQ(f->graph(1)->dataCount(), 0);
    EXPECT_EQ(iconOf(window, "linearFitButton"), "linearFit_normal");
    tap("linearFitButton");
    ASSERT_EQ(f->graph(1)->dataCount(), 2);
    trial(2.5, 0.5, 0.6, -0.1);
    calculate();
    EXPECT_EQ(f->graph(0)->dataCount(), 3);
    ASSERT_EQ(f->graph(1)->dataCount(), 2) << "refitted";

    // Without af or mass nothing is computed.
    field("afEdit")->clear();
    EXPECT_EQ(calculate(), QStringList{"提示: 请计算摩擦加速af的值"});
    field("afEdit")->setText(QStringLiteral("-0.100"));
    field("massEdit")->clear();
    EXPECT_EQ(calculate(), QStringList{"提示: 请输入小车质量"});
}

// Clearing asks, then empties table, charts and fields and closes the selection.
TEST_F(Experiment5006, ClearingEmptiesEverything)
{
    field("windSpeedEdit")->setText(QStringLiteral("2"));
    field("afEdit")->setText(QStringLiteral("-0.100"));
    fanRun();
    select("xtPlot", 0, 1);
    acquire();
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    tap("clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(column(0), QStringList(6, QString()));
    EXPECT_EQ(part<CustomPlotEx>(window, "xtPlot")->graph(0)->dataCount(), 0);
    EXPECT_FALSE(part<CustomPlotEx>(window, "xtPlot")->isSelectAreaOpen());
    EXPECT_EQ(iconOf(window, "selectAreaButton"), "zoon_enable");
    for (const char *name : {"windSpeedEdit", "massEdit", "afEdit", "fEdit"})
        EXPECT_EQ(field(name)->text(), QString()) << name;
}

} // namespace
