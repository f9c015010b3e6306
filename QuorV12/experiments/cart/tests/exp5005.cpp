// Experiment 5005, wind force against wind speed, on the recording facade and
// the manual clock: the cart's set-up, the fan's slider and the logger's
// report of its gear, a run of 10 s keeping the force of its last five
// seconds, its stop limits, the derived rows and the fits of the four charts,
// and the numbers in a locale with a decimal comma.

#include "support/cartwindowfixture.h"

#include "experiments/cart/experiment5005.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QStackedWidget>

namespace {

class Experiment5005 : public CartWindowFixture
{
protected:
    void SetUp() override
    {
        CartWindowFixture::SetUp();
        window = open<experiment5005>();
        connectCart();
        reportInTurn({position(), speed(), force(2)});
        advance(2000);
        takeRequests();
    }

    // The logger reports its fan at the gear.
    void reportFan(std::vector<int64_t> gear)
    {
        report(CALLBACKTYPE_updateDataLoggerAttachmentConfigure,
               std::vector<attachmentConfigure>{{"A", 8, 264, {3}}, {"A", 8, 306, std::move(gear)}});
        advance(100);
    }
    void startRun(const char *windSpeed = "2")
    {
        field("windSpeedEdit")->setText(QString::fromLatin1(windSpeed));
        press(window, "startButton");
        advance(800);
        takeRequests();
    }
    // One sample index of the three channels, read as the cart's sensors
    // report them (the window turns them round).
    void sampleAt(int64_t k, double x, double f)
    {
        reportSamples("x1", {{k, -x}});
        reportSamples("v1", {{k, 0}});
        reportSamples("F1", {{k, -f}});
    }
    // A whole run from the sample index `first`: the force grows by 0.001 N a
    // sample from 0.1 N.
    void runOf10Seconds(int64_t first = 1000)
    {
        for (int64_t k = 0; k <= 210; ++k)
            sampleAt(first + k, 0, 0.1 + 0.001 * k);
        advance(1000);
    }
    QLineEdit *field(const char *name) const { return part<QLineEdit>(window, name); }
    QSlider *slider() const { return part<QSlider>(window, "fanSlider"); }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 1; c <= 5; ++c)
            texts << cell(window, r, c);
        return texts;
    }
    void setRow(int r, const QStringList &texts)
    {
        for (int c = 1; c <= texts.size(); ++c)
            part<QTableWidget>(window, "dataTable")->item(r, c)->setText(texts[c - 1]);
    }
    CustomPlotEx *chart(int page) const
    {
        const char *names[] = {"fSqrtvPlot", "fvPlot", "fv2Plot", "fv3Plot"};
        return part<CustomPlotEx>(window, names[page]);
    }

    experiment5005 *window = nullptr;
};

// Once its three sensors are known and it is shown, the window zeroes the
// position and speed, sends its acquisition words, puts the force sensor on
// its ±1 N range and starts the live display.
TEST_F(Experiment5005, TheThreeSensorsPrepareTheCart)
{
    delete window;
    auto *hidden = open<experiment5005>(false);
    reportInTurn({position(), speed()});
    advance(2000);
    hidden->show();
    advance(2000);
    EXPECT_TRUE(takeRequests().filter("zero").isEmpty()) << "prepared without the force sensor";
    reportInTurn({position(), speed(), force(0)});
    advance(2000);
    const QStringList sent = takeRequests();
    EXPECT_EQ(sent.filter("zero").size(), 1) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter("cart  0,0,2,0,0,1,23,0").size(), 1) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter("range 2 3 2").size(), 1) << sent.join('\n').toStdString();
    EXPECT_EQ(sent.filter("frequency  200").size(), 1) << sent.join('\n').toStdString();
}

// The slider shows the power and sends the gear to a reported fan; a preset's
// gear selects it and fills in its wind speed.
TEST_F(Experiment5005, TheSliderSetsTheFansGear)
{
    slider()->setValue(6);
    advance(100);
    EXPECT_TRUE(takeRequests().filter("configure").isEmpty()) << "sent before the logger reported its fan";

    reportFan({0});
    const struct
    {
        int position;
        const char *power;
        int gear;
        int preset; // -1: the presets stay
        const char *windSpeed;
    } cases[] = {{6, "35%", 7, 1, "2"},      {-1, "-10%", 22, 1, "2"}, {19, "100%", 20, 2, "3"},
                 {10, "55%", 11, 2, "3"},    {1, "10%", 2, 0, "1.5"},  {0, "0%", 0, 0, "1.5"}};
    for (const auto &c : cases) {
        slider()->setValue(c.position);
        advance(100);
        EXPECT_EQ(part<QLabel>(window, "fanPowerLabel")->text(), QString::fromLatin1(c.power)) << c.position;
        EXPECT_EQ(takeRequests(), QStringList{QStringLiteral("%1 configure 264=3,306=%2").arg(clock->now() - 100).arg(c.gear)})
            << c.position;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(part<QPushButton>(window, QStringLiteral("fanPreset%1").arg(i).toLatin1().constData())
                          ->property("select")
                          .toBool(),
                      i == c.preset)
                << c.position << " preset " << i;
        EXPECT_EQ(field("windSpeedEdit")->text(), QString::fromLatin1(c.windSpeed)) << c.position;
    }
    // A preset moves the slider; the fan's gear again sends nothing.
    press(window, "fanPreset2");
    advance(100);
    EXPECT_EQ(slider()->value(), 19);
    EXPECT_EQ(takeRequests().filter("configure 264=3,306=20").size(), 1);
    reportFan({20});
    slider()->setValue(18);
    slider()->setValue(19);
    advance(100);
    EXPECT_EQ(takeRequests().filter("configure").size(), 2) << "18 and back to 19";
}

// A report sets the slider and sends nothing back; a gear that is not on the
// slider, or one no fan has, shows the fan stopped.
TEST_F(Experiment5005, TheReportedGearSetsTheSliderWithoutAnEcho)
{
    const std::pair<std::vector<int64_t>, int> cases[] = {
        {{7}, 6}, {{40}, -19}, {{22}, -1}, {{1}, 0}, {{0}, 0}, {{21}, 0}, {{-5}, 0}, {{41}, 0}, {{}, 0}};
    for (const auto &[gear, position] : cases) {
        slider()->blockSignals(true);
        slider()->setValue(3);
        slider()->blockSignals(false);
        reportFan(gear);
        EXPECT_EQ(slider()->value(), position) << (gear.empty() ? -100 : gear.front());
        EXPECT_TRUE(takeRequests().filter("configure").isEmpty()) << (gear.empty() ? -100 : gear.front());
    }
    EXPECT_EQ(part<QLabel>(window, "fanPowerLabel")->text(), QStringLiteral("0%"));
}

// A run: the fan runs from Start to Stop; the time counts from the run's
// first sample; the force of 5 s to 10 s is kept and the run ends at 10 s;
// the last kept force and the wind speed fill the next free column, the
// sixth run overwriting the fifth.
TEST_F(Experiment5005, ARunKeepsTheForceOfItsLastFiveSeconds)
{
    EXPECT_EQ(boxesOf([&] { press(window, "startButton"); }), QStringList{"动力学实验系统: 请输入风速"});
    reportFan({7});
    field("windSpeedEdit")->setText(QStringLiteral("2"));
    press(window, "startButton");
    advance(800);
    EXPECT_EQ(takeRequests().filter("operate A 1").size(), 1) << "the fan does not run";
    EXPECT_EQ(field("forceValueEdit")->text(), QStringLiteral("采集中..."));
    sampleAt(1000, 0, 0.1);
    EXPECT_EQ(field("forceValueEdit")->text(), QStringLiteral("采集中...10"));
    for (int64_t k = 1; k < 100; ++k)
        sampleAt(1000 + k, 0, 0.5);
    EXPECT_EQ(field("forceValueEdit")->text(), QStringLiteral("采集中...5"));
    for (int64_t k = 100; k <= 200; ++k)
        sampleAt(1000 + k, 0, 0.1 + 0.001 * (k - 100));
    sampleAt(1201, 0, 5);
    advance(1000);
    const QStringList sent = takeRequests();
    EXPECT_EQ(sent.filter("operate A 0").size(), 1) << sent.join('\n').toStdString();
    EXPECT_EQ(row(0), (QStringList{"0.200", "", "", "", ""}));
    EXPECT_EQ(row(1), (QStringList{"2.000", "", "", "", ""}));
    EXPECT_EQ(field("forceValueEdit")->text(), QStringLiteral("0.000"));
    EXPECT_EQ(iconOf(window, "calculateButton"), "calculaBtn_normal");

    for (int n = 2; n <= 6; ++n) {
        startRun(QByteArray::number(n).constData());
        runOf10Seconds(5000 * n);
    }
    EXPECT_EQ(row(1), (QStringList{"2.000", "2.000", "3.000", "4.000", "6.000"}));
    EXPECT_EQ(row(0), (QStringList{"0.200", "0.300", "0.300", "0.300", "0.300"}));
}

TEST_F(Experiment5005, TheStopLimitsEndARunEarly)
{
    reportFan({7});
    // A stop time of 3 s: the run ends with no force kept, but can be calculated.
    field("stopTimeEdit")->setText(QStringLiteral("3"));
    startRun();
    for (int64_t k = 0; k <= 60; ++k)
        sampleAt(400 + k, 0, 0.2);
    advance(1000);
    EXPECT_EQ(takeRequests().filter("operate A 0").size(), 1);
    EXPECT_EQ(row(0), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(iconOf(window, "calculateButton"), "calculaBtn_normal");

    // "取消" empties the limits; a stop displacement of 0.5 m ends the run at
    // the first position past it.
    press(window, "cancelButton");
    EXPECT_EQ(field("stopTimeEdit")->text(), QString());
    field("stopDisplacementEdit")->setText(QStringLiteral("0.5"));
    startRun();
    for (int64_t k = 0; k <= 130; ++k)
        sampleAt(k, k < 125 ? 0.1 : 0.5, 0.25);
    advance(1000);
    EXPECT_EQ(row(0), (QStringList{"0.250", "", "", "", ""}));
    EXPECT_EQ(takeRequests().filter("operate A 0").size(), 1);
}

// Calculate writes √v, v² and v³ cut toward zero; the points go on the
// charts; the fit draws a line once a chart has two distinct keys, and
// keeps the lines following the points after a deletion.
TEST_F(Experiment5005, CalculateDerivesTheRowsAndTheFitsFollowThePoints)
{
    startRun("2");
    runOf10Seconds();
    press(window, "linearFitButton");
    EXPECT_EQ(chart(1)->graph(1)->dataCount(), 0) << "a fit before Calculate";
    press(window, "calculateButton");
    EXPECT_EQ(row(2), (QStringList{"1.414", "", "", "", ""}));
    EXPECT_EQ(row(3), (QStringList{"4.000", "", "", "", ""}));
    EXPECT_EQ(row(4), (QStringList{"8.000", "", "", "", ""}));

    // A second run at the same wind speed: one key per chart, no line and
    // no message.
    startRun("2");
    runOf10Seconds();
    press(window, "calculateButton");
    EXPECT_EQ(boxesOf([&] { press(window, "linearFitButton"); }), QStringList{});
    for (int page = 0; page < 4; ++page) {
        QSet<double> keys;
        for (const QCPGraphData &point : *chart(page)->graph(0)->data())
            keys.insert(point.key);
        EXPECT_EQ(keys.size(), 1) << page;
        EXPECT_EQ(chart(page)->graph(1)->dataCount(), 0) << page;
    }

    // Typed values take part: F = 0.5 v² on three columns.
    setRow(0, {"0.500", "2.000", "4.500"});
    setRow(1, {"1", "2", "3"});
    press(window, "calculateButton");
    press(window, "linearFitButton");
    const auto slopeOf = [](const CustomPlotEx *plot) {
        const auto *line = plot->graph(1)->data().data();
        return (line->at(1)->value - line->at(0)->value) / (line->at(1)->key - line->at(0)->key);
    };
    EXPECT_NEAR(slopeOf(chart(2)), 0.5, 1e-9) << "F-v²";
    EXPECT_EQ(chart(0)->graph(1)->dataCount(), 2);

    // Deleting the third column leaves two points: the lines follow them.
    part<QTableWidget>(window, "dataTable")->setCurrentCell(0, 3);
    press(window, "deleteButton");
    EXPECT_EQ(row(0), (QStringList{"0.500", "2.000", "", "", ""}));
    EXPECT_EQ(chart(2)->graph(0)->dataCount(), 2);
    EXPECT_NEAR(slopeOf(chart(2)), 0.5, 1e-9);
    EXPECT_NEAR(slopeOf(chart(1)), 1.5, 1e-9) << "F-v";
}

// With a decimal comma the cells show it and are read back with it: typed
// "1,5" is 1.5 and values above 1000 keep their digits.
TEST_F(Experiment5005, ADecimalCommaIsShownAndReadBack)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    startRun("2");
    runOf10Seconds();
    press(window, "calculateButton");
    EXPECT_EQ(row(1).front(), QStringLiteral("2,000"));
    EXPECT_EQ(row(2).front(), QStringLiteral("1,414"));
    EXPECT_EQ(row(3).front(), QStringLiteral("4,000"));
    EXPECT_EQ(row(4).front(), QStringLiteral("8,000"));
    setRow(1, {"1,5", "12"});
    press(window, "calculateButton");
    EXPECT_EQ(row(3).mid(0, 2), (QStringList{"2,250", "144,000"}));
    EXPECT_EQ(row(4).mid(0, 2), (QStringList{"3,375", "1728,000"}));
    // The charts read the shown numbers back.
    ASSERT_EQ(chart(3)->graph(0)->dataCount(), 1) << "the second column has no force";
    EXPECT_DOUBLE_EQ(chart(3)->graph(0)->data()->at(0)->key, 3.375);
    setRow(0, {"0,300", "1.200,5"});
    press(window, "calculateButton");
    ASSERT_EQ(chart(3)->graph(0)->dataCount(), 2);
    EXPECT_DOUBLE_EQ(chart(3)->graph(0)->data()->at(1)->key, 1728);
    EXPECT_DOUBLE_EQ(chart(3)->graph(0)->data()->at(1)->value, 1200.5);
    QLocale::setDefault(before);
}

// Clearing asks first, not during a run, and empties the table and the
// charts; Calculate then waits for the next run.
TEST_F(Experiment5005, ClearingEmptiesTheTableAndTheCharts)
{
    startRun("2");
    press(window, "clearButton"); // during the run: nothing, not even the question
    runOf10Seconds();
    press(window, "calculateButton");
    press(window, "vButton3");
    EXPECT_EQ(part<QStackedWidget>(window, "chartStack")->currentIndex(), 2);
    DialogDriver driver;
    driver.press("cartClearDataBox", "确定");
    press(window, "clearButton");
    EXPECT_TRUE(driver.finished()) << driver.report();
    for (int r = 0; r < 5; ++r)
        EXPECT_EQ(row(r), QStringList(5, QString())) << r;
    for (int page = 0; page < 4; ++page)
        EXPECT_EQ(chart(page)->graph(0)->dataCount() + chart(page)->graph(1)->dataCount(), 0) << page;
    setRow(1, {"3"});
    press(window, "calculateButton");
    EXPECT_EQ(row(2), QStringList(5, QString())) << "calculated before a run";
}

} // namespace
