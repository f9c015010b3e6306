// The capacitor 31006 on the facade's recording boundary: the two sensors it
// takes, the live and recorded readings, the charge and voltage of a
// selected stretch, the capacitance of each row (none for U = 0), the U-Q
// points and their line, and its calibration panel.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp31006.h"
#include "experiments/senior/exp31006calibrationwidget.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>

namespace {

// Drives the window with made-up sensor maps and samples on a simulated clock, then reads back its
// tables, plots and buttons. The helpers build on each other: a run is started, fed by record(),
// stopped, and then cut into table rows by takeRun(), which needs the recorded samples still in
// the plot. Columns 1, 2 and 3 of a row hold the voltage, the charge and the capacitance. The
// tests on capacitance and on points start from rows filled this way, so the numbers chosen in
// record() fix every expected cell.
class Capacitor : public SeniorWindowFixture<Exp31006>
{
protected:
    // The map key repeats the channel given to sensorOf(), and the readings reported later must
    // name the same variable and channel: "U" on 1, "I" on 2.
    void connectSensors() { reportSensors({{1, sensorOf(10, 1, "U")}, {2, sensorOf(18, 2, "I", 1)}}); }
    // A failed ASSERT in here leaves just this helper, not the calling test, which would then go
    // on without a recording.
    void startRun()
    {
        connectSensors();
        click(window->startToolButton());
        advance(700);
        ASSERT_TRUE(window->recording());
    }
    void stopRun()
    {
        click(window->stopToolButton());
        advance(700);
    }
    // The item is dereferenced unchecked, so the row and column must already have one, even if its
    // text is empty.
    QString cell(int row, int column) const { return window->table()->item(row, column)->text(); }
    // The current constant at `milliamps` and the voltage rising 0.1 V a
    // sample, samples 0 to `last` (20 ms apart).
    void record(double milliamps, int last)
    {
        std::vector<std::pair<int64_t, double>> current, voltage;
        // `last` is included: record(2.0, 50) reports 51 samples, from 0 s to 1.0 s.
        for (int n = 0; n <= last; ++n) {
            current.emplace_back(n, milliamps);
            voltage.emplace_back(n, 0.1 * n);
        }
        dataLoggerDataMap both = readingsOf("I", current, 2);
        both.merge(readingsOf("U", voltage, 1));
        reportData(both);
    }
    // The stretch between the keys selected as a drag would select it, and "面积值".
    // The plot shows the second recorded, so that a pixel of the drag is
    // finer than the 20 ms between samples.
    void takeRun(double fromS, double toS)
    {
        // A second stretch in the same test finds the selection still open, and the button is then
        // left alone.
        if (!window->currentPlot()->isSelectAreaOpen())
            click(window->selectToolButton());
        // The 1.2 s shown are 60 sample steps, so the plot has to be wider than 60 pixels for the
        // drag to tell samples apart. The margin of 0.1 s keeps ends such as -0.01 and 1.01 inside
        // the axis.
        window->currentPlot()->xAxis->setRange(-0.1, 1.1);
        window->currentPlot()->setSelectArea(fromS, toS);
        click(window->areaToolButton());
    }
};

// One window goes through all the cases, so each also checks that the sensors of the case before
// are let go. The lowest channel wins, whatever the sensor's type: U60 on channel 1 is taken
// before U8 on channel 2.
TEST_F(Capacitor, TheFirstSensorOfEachKindIsTaken)
{
    struct Case
    {
        const char *name;
        std::map<int32_t, RealSensorInfo> sensors;
        const char *voltage; // the variables held, "" for none
        const char *current;
    };
    const Case cases[] = {
        {"voltage 10, current 18", {{1, sensorOf(10, 1, "U")}, {2, sensorOf(18, 2, "I")}}, "U", "I"},
        {"the lower voltage channel",
         {{1, sensorOf(60, 1, "U60")}, {2, sensorOf(8, 2, "U8")}, {3, sensorOf(157, 3, "I157")}},
         "U60",
         "I157"},
        {"12 and 16", {{4, sensorOf(16, 4, "I16")}, {5, sensorOf(12, 5, "U12")}}, "U12", "I16"},
        {"9 is no voltage here", {{1, sensorOf(9, 1, "mV")}, {2, sensorOf(57, 2, "I57")}}, "", "I57"},
        {"58 and 17", {{1, sensorOf(58, 1, "U58")}, {2, sensorOf(17, 2, "I17")}}, "U58", "I17"},
        {"voltages only", {{1, sensorOf(11, 1, "U11")}, {2, sensorOf(10, 2, "U10")}}, "U11", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reportSensors(c.sensors);
        // With no sensor held the pointer is null and an empty string stands in for the name,
        // which matches the "" of the table.
        EXPECT_EQ(window->voltage() ? window->voltage()->varName : std::string(), c.voltage);
        EXPECT_EQ(window->current() ? window->current()->varName : std::string(), c.current);
        // The first character of "" is the terminating zero, so an empty name counts as false
        // here.
        const bool both = *c.voltage && *c.current;
        EXPECT_EQ(window->startToolButton()->isEnabled(), both);
        EXPECT_EQ(window->calibrateToolButton()->isEnabled(), both);
    }
}

TEST_F(Capacitor, IdleOnlyTheLastSampleShowsAndARunPlotsEverySampleAtTwentyMilliseconds)
{
    connectSensors();
    // Two samples each, of which the later must show: 2.345 with two decimals for the voltage,
    // 1.2346 with three for the current.
    dataLoggerDataMap readings = readingsOf("U", {{0, 1.234}, {1, 2.345}}, 1);
    readings.merge(readingsOf("I", {{0, 0.5}, {1, 1.2346}}, 2));
    reportData(readings);
    EXPECT_EQ(window->voltageReading()->text(), QStringLiteral("2.35"));
    EXPECT_EQ(window->currentReading()->text(), QStringLiteral("1.235"));
    EXPECT_EQ(window->currentPlot()->graph(0)->dataCount(), 0);

    startRun();
    record(2.0, 50);
    EXPECT_EQ(window->currentPlot()->graph(0)->dataCount(), 51);
    // Sample 50 lies at 50 x 0.02 s = 1.0 s and carries 0.1 x 50 = 5.0 V.
    EXPECT_DOUBLE_EQ(window->voltagePlot()->graph(0)->data()->at(50)->key, 1.0);
    EXPECT_DOUBLE_EQ(window->voltagePlot()->graph(0)->data()->at(50)->value, 5.0);
    EXPECT_GE(window->voltagePlot()->yAxis->range().upper, 5.0);
    // At 20 ms a sample this index would lie about 22 thousand million seconds out; plotting it
    // would ruin the time axis, so the count must stay at 51.
    reportData(readingsOf("I", {{int64_t(1) << 40, 3.0}}, 2)); // a stray index
    EXPECT_EQ(window->currentPlot()->graph(0)->dataCount(), 51);

    // Losing a sensor stops the run; Start clears only the time plots.
    reportSensors({{1, sensorOf(10, 1, "U")}});
    EXPECT_FALSE(window->recording());
    EXPECT_FALSE(window->startToolButton()->isEnabled());
    advance(1000);
}

TEST_F(Capacitor, TheAreaOfTheSelectionIsTheChargeAndItsHighestVoltageTheVoltage)
{
    // A named local lasts to the end of the test and so covers the delete and clear below; an
    // unnamed temporary would be gone after this statement.
    const DiscardingUnsavedRuns pointsMayGo;
    startRun();
    record(2.0, 50); // 2 mA for 1 s, U up to 5 V
    stopRun();
    EXPECT_TRUE(window->selectToolButton()->isEnabled());
    click(window->selectToolButton());
    EXPECT_TRUE(window->currentPlot()->isSelectAreaOpen());
    EXPECT_TRUE(window->areaToolButton()->isEnabled());

    // The ends fall between samples, so rounding cannot move one in or out. Samples 10 to 30 span
    // 0.4 s, and 2 mA x 0.4 s = 0.80; the highest voltage is that of sample 30, 3.00.
    takeRun(0.19, 0.61); // samples 10 to 30
    EXPECT_EQ(cell(0, 2), QStringLiteral("0.80"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("3.00"));
    EXPECT_EQ(window->table()->currentRow(), 1);
    takeRun(-0.01, 1.01);
    EXPECT_EQ(cell(1, 2), QStringLiteral("2.00"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("5.00"));
    // One point selected gives nothing.
    takeRun(0.49, 0.51);
    // Sample 25 at 0.50 s is alone between 0.49 and 0.51. A single point spans no time, so nothing
    // is written and the current row does not move on.
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(window->table()->currentRow(), 2);

    // The last row keeps the current cell.
    window->table()->setCurrentCell(7, 0);
    // Both stretches go to row 7: the first gives 2 x 0.4 = 0.80, the second overwrites it with 2
    // x 0.2 = 0.40.
    takeRun(-0.01, 0.41);
    takeRun(-0.01, 0.21);
    EXPECT_EQ(window->table()->currentRow(), 7);
    EXPECT_EQ(cell(7, 2), QStringLiteral("0.40"));

    // C is Q / U by row: 0.80 / 3.00 = 0.27 and 2.00 / 5.00 = 0.40. Row 2 has neither value and
    // stays empty.
    click(window->calculateToolButton());
    EXPECT_EQ(cell(0, 3), QStringLiteral("0.27"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("0.40"));
    EXPECT_EQ(cell(2, 3), QString());

    window->table()->setCurrentCell(1, 0);
    click(window->deleteToolButton());
    EXPECT_EQ(cell(1, 1) + cell(1, 2) + cell(1, 3), QString());
    // Deleting empties the measured cells but keeps the row and its number, so the rows below do
    // not move up.
    EXPECT_EQ(cell(1, 0), QStringLiteral("2"));
    click(window->clearToolButton());
    // The joined text is empty only if each of the three cells is.
    EXPECT_EQ(cell(0, 1) + cell(0, 2) + cell(7, 2), QString());
    EXPECT_EQ(window->table()->currentRow(), 0);
    EXPECT_EQ(window->voltageReading()->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(window->currentPlot()->isSelectAreaOpen());
}

TEST_F(Capacitor, ARunWithoutVoltageGivesNoCapacitanceAndNothingInfinite)
{
    startRun();
    std::vector<std::pair<int64_t, double>> current, voltage;
    for (int n = 0; n <= 10; ++n) {
        current.emplace_back(n, 1.0);
        voltage.emplace_back(n, 0.0);
    }
    dataLoggerDataMap both = readingsOf("I", current, 2);
    both.merge(readingsOf("U", voltage, 1));
    reportData(both);
    stopRun();
    takeRun(-0.01, 0.21);
    // The zero voltage is written as a value, unlike the empty cell of a refused stretch, so the
    // calculation really meets a division by 0.
    EXPECT_EQ(cell(0, 1), QStringLiteral("0.00"));
    click(window->calculateToolButton());
    EXPECT_EQ(cell(0, 3), QString());
    click(window->viewButton(2));
    click(window->pointsToolButton());
    // The row does give a point, as its charge and voltage are both known, but one point fixes no
    // slope.
    click(window->fitToolButton()); // one point: no line
    EXPECT_EQ(window->chargePlot()->graph(1)->dataCount(), 0);
    EXPECT_EQ(infiniteTexts(window.get()), QStringList());
}

TEST_F(Capacitor, ThePointsAreUAgainstQAndTheirLineReachesBeyondThem)
{
    startRun();
    record(2.0, 50);
    stopRun();
    EXPECT_FALSE(window->pointsToolButton()->isEnabled()) << "the I-t view is shown";
    takeRun(-0.01, 0.41); // Q 0.80, U 2.00
    takeRun(-0.01, 0.81); // Q 1.60, U 4.00
    click(window->viewButton(2));
    EXPECT_EQ(window->views()->currentIndex(), 2);
    ASSERT_TRUE(window->pointsToolButton()->isEnabled());
    click(window->pointsToolButton());
    QCPGraph *points = window->chargePlot()->graph(0);
    ASSERT_EQ(points->dataCount(), 2);
    EXPECT_DOUBLE_EQ(points->data()->at(0)->key, 0.8);
    EXPECT_DOUBLE_EQ(points->data()->at(1)->value, 4.0);
    // The axis reaches 1.2 times the span of the charges beyond them on both sides: with 0.8 and
    // 1.6 it runs from -0.16 to 2.56.
    EXPECT_NEAR(window->chargePlot()->xAxis->range().lower, 0.8 - 1.2 * 0.8, 1e-9);
    EXPECT_NEAR(window->chargePlot()->xAxis->range().upper, 1.6 + 1.2 * 0.8, 1e-9);
    click(window->fitToolButton());
    QCPGraph *line = window->chargePlot()->graph(1);
    ASSERT_EQ(line->dataCount(), 2);
    // From -0.8 to 9.6 the line overshoots the visible range at both ends, so it crosses the whole
    // plot. Its slope is (4.0 - 2.0) / (1.6 - 0.8) = 2.5.
    EXPECT_NEAR(line->data()->at(0)->key, -0.8, 1e-9);
    EXPECT_NEAR(line->data()->at(1)->key, 1.6 + 8.0, 1e-9);
    EXPECT_NEAR(line->data()->at(1)->value, 2.5 * 9.6, 1e-9) << "U = 2.5 Q";
    click(window->viewButton(0));
    // The fit belongs to the U-Q view, and going back to the first view disables it although the
    // line exists.
    EXPECT_FALSE(window->fitToolButton()->isEnabled());
}

TEST_F(Capacitor, ThePanelShowsTheChosenSensorAndForgetsItOnAChange)
{
    connectSensors();
    click(window->calibrateToolButton());
    Exp31006CalibrationWidget *panel = window->sensorPanel();
    ASSERT_TRUE(panel->isVisible());
    // The order of the entries matters: index 1 is used below to choose the current.
    EXPECT_EQ(panel->sensorChooser()->itemText(0), QStringLiteral("电压"));
    EXPECT_EQ(panel->sensorChooser()->itemText(1), QStringLiteral("毫电流"));
    dataLoggerDataMap readings = readingsOf("U", {{0, 1.5}}, 1);
    readings.merge(readingsOf("I", {{0, 0.25}}, 2));
    reportData(readings);
    EXPECT_EQ(panel->readingLabel()->text(), QStringLiteral("1.50"));

    panel->sensorChooser()->setCurrentIndex(1);
    // The current's 0.25 was reported above while the voltage was chosen; it is not brought back,
    // and the panel waits for a new sample.
    EXPECT_EQ(panel->readingLabel()->text(), QStringLiteral("N/A"));
    // Empties the list of requests, so that the check below sees those of the calibrate click
    // alone.
    takeRequests();
    click(panel->calibrateToolButton());
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "the voltage's reading went out as the current's";
    reportData(readingsOf("I", {{1, 0.25}}, 2));
    EXPECT_EQ(panel->readingLabel()->text(), QStringLiteral("0.25"));

    // The current sensor goes during the calibration: after it the window's
    // buttons follow the sensors held then.
    click(panel->calibrateToolButton());
    advance(1000);
    reportSensors({{1, sensorOf(10, 1, "U")}});
    // Together with the second before, 5 s have passed since the click and the calibration is
    // over. The panel's own button comes back, while the window's stay disabled because just the
    // voltage is left.
    advance(4000);
    EXPECT_TRUE(panel->calibrateToolButton()->isEnabled());
    EXPECT_FALSE(window->calibrateToolButton()->isEnabled());
    EXPECT_FALSE(window->startToolButton()->isEnabled());
}

} // namespace
