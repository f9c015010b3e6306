// Electromagnetic induction 32001 on the facade's recording boundary: the
// sensors it takes, the readings' decimals, the end of a run past its
// duration, K and E of a marked span, and the fitted line over the rows.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp32001.h"

#include <QComboBox>
#include <QLabel>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>

#include <functional>

namespace {

// Drives the Exp32001 window through simulated sensor reports, readings and button clicks, and
// checks what it shows, draws and requests. The helpers build on each other: startRun connects the
// sensors and waits for recording, record delivers both channels at once, and takeSpan turns a
// stretch of the curve into one table row. Sample n stands at n × 0.05 s, so span limits such as
// 0.99 and 4.01 fall between samples and bracket 1.00 to 4.00 s. The rows then feed the fitted
// line on the rate plot.
class Induction : public SeniorWindowFixture<Exp32001>
{
protected:
    void connectSensors() { reportSensors({{1, sensorOf(9, 1, "U")}, {2, sensorOf(3, 2, "B")}}); }
    // A failed ASSERT_TRUE here leaves only this helper; the calling test runs on and reports
    // further failures that follow from the first.
    void startRun(const char *interval = "50ms")
    {
        connectSensors();
        window->intervalChooser()->setCurrentText(QLatin1String(interval));
        click(window->startToolButton());
        advance(800);
        ASSERT_TRUE(window->recording());
    }
    // Samples 0 to `last`: the field B(n) and the voltage U(n) of sample n.
    void record(int last, const std::function<double(int)> &b, const std::function<double(int)> &u)
    {
        std::vector<std::pair<int64_t, double>> fields, voltages;
        for (int n = 0; n <= last; ++n) {
            fields.emplace_back(n, b(n));
            voltages.emplace_back(n, u(n));
        }
        // Both channels go out in one delivery, voltage as sensor 1 and field as sensor 2. The
        // test of the run's end relies on this, as the voltage samples are handled first.
        dataLoggerDataMap both = readingsOf("U", voltages, 1);
        both.merge(readingsOf("B", fields, 2));
        reportData(both);
    }
    // The span between the keys (s), selected as a drag over the shown run would, and "取值".
    void takeSpan(double from, double to)
    {
        // The area stays open between calls, so the button is clicked only when it is closed. That
        // lets one test take several spans in a row.
        if (!window->timePlot()->isSelectAreaOpen())
            click(window->selectToolButton());
        // The axis must cover the whole 0 to 10 s run, so that each span lies within the shown
        // range.
        window->timePlot()->xAxis->setRange(-0.5, 10.5);
        window->timePlot()->setSelectArea(from, to);
        click(window->valueToolButton());
    }
    // QTableWidget::item gives null for a cell that was never given an item, so this is for cells
    // the window has filled, even if with empty text.
    QString cell(int row, int column) const { return window->table()->item(row, column)->text(); }
};

TEST_F(Induction, TheLastVoltageSensorAndTheFirstFieldSensorAreTaken)
{
    reportSensors({{1, sensorOf(9, 1, "U1")}, {2, sensorOf(3, 2, "B2")}, {3, sensorOf(9, 3, "U3")},
                   {4, sensorOf(3, 4, "B4")}});
    ASSERT_TRUE(window->voltage() && window->field());
    EXPECT_EQ(window->voltage()->varName, "U3");
    EXPECT_EQ(window->field()->varName, "B2");
    EXPECT_TRUE(window->startToolButton()->isEnabled());
    // The field sensor has gone and a sensor of kind 10 does not replace it, so neither a run nor
    // zeroing may begin.
    reportSensors({{1, sensorOf(9, 1, "U1")}, {3, sensorOf(10, 3, "V")}});
    EXPECT_FALSE(window->startToolButton()->isEnabled());
    EXPECT_FALSE(window->zeroToolButton()->isEnabled());
}

TEST_F(Induction, IdleTheFieldShowsThreeDecimalsAndInARunTwo)
{
    connectSensors();
    // Two voltage samples come together and the reading shows the later one, 1.234, cut to two
    // decimals.
    dataLoggerDataMap readings = readingsOf("U", {{0, 1.0}, {1, 1.234}}, 1);
    readings.merge(readingsOf("B", {{1, 2.3456}}, 2));
    reportData(readings);
    EXPECT_EQ(window->voltageReading()->text(), QStringLiteral("1.23"));
    EXPECT_EQ(window->fieldReading()->text(), QStringLiteral("2.346"));
    startRun();
    reportData(readingsOf("B", {{0, 2.3456}}, 2));
    EXPECT_EQ(window->fieldReading()->text(), QStringLiteral("2.35"));
}

TEST_F(Induction, AReadingPastTheDurationStopsTheRunAndNothingAfterItIsDrawn)
{
    startRun(); // 50 ms for 10 s
    takeRequests();
    const qint64 begin = clock->now();
    // 203 samples, of which sample 201 at 10.05 s is the first past the 10 s. It ends the run
    // within the voltage channel, so the field samples of the same delivery find no run to join.
    record(202, [](int n) { return 0.1 * n; }, [](int) { return 1.0; });
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(window->timePlot()->graph(0)->dataCount(), 201) << "voltage samples 0 to 200";
    EXPECT_EQ(window->timePlot()->graph(1)->dataCount(), 0) << "the field's channel comes after";
    EXPECT_DOUBLE_EQ(window->timePlot()->graph(0)->data()->at(200)->key, 10.0);
    advance(1000);
    // Times count from `begin`: the stop goes out at once, the 200 frequency after 300 ms and the
    // new start after 800 ms, so the 1000 ms above cover the whole chain.
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "300 frequency  200", "800 start 0"}));
    EXPECT_TRUE(window->startToolButton()->isEnabled());
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
}

TEST_F(Induction, ASpanGivesTheFieldsRateAndTheMeanVoltageAndTheRowsTheirLine)
{
    startRun();
    // B rises 2 mT/s for 5 s, then falls 4 mT/s; U is 0.5 mV, then -1 mV.
    record(199, [](int n) { return n <= 100 ? 0.1 * n : 10 - 0.2 * (n - 100); },
           [](int n) { return n <= 100 ? 0.5 : -1.0; });
    click(window->stopToolButton());
    advance(1000);
    takeSpan(0.99, 4.01); // samples 20 to 80
    EXPECT_EQ(cell(0, 1), QStringLiteral("2.000"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("0.500"));
    takeSpan(5.99, 8.01); // falling
    EXPECT_EQ(cell(1, 1), QStringLiteral("-4.000"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("-1.000"));
    // Each span that gives values moves the current row on by one: rows 0 and 1 are filled and row
    // 2 is next.
    EXPECT_EQ(window->table()->currentRow(), 2);
    EXPECT_EQ(window->ratePlot()->graph(0)->dataCount(), 2);
    // Samples 40 and 41 stand at 2.00 and 2.05 s, so the span holds no sample at all and the row
    // stays empty.
    takeSpan(2.01, 2.04); // no two points
    EXPECT_EQ(cell(2, 1), QString());

    // The last row is written again each time.
    window->table()->setCurrentCell(7, 0);
    // Both spans go to row 7, as there is no row to move on to; the second one's -4.000 replaces
    // the first one's 2.000.
    takeSpan(0.99, 4.01);
    takeSpan(5.99, 8.01);
    EXPECT_EQ(window->table()->currentRow(), 7);
    EXPECT_EQ(cell(7, 1), QStringLiteral("-4.000"));
    EXPECT_EQ(window->views()->currentIndex(), 0) << "the window stays on its page";
}

TEST_F(Induction, TheLineReachesTenSpansBeyondThePointsAndSharedKsFail)
{
    startRun();
    // Three 3 s stretches of the field rising 0.1, 0.2 and 0.3 mT/s, each
    // inducing E = 2 K.
    const auto rate = [](int n) { return n < 60 ? 0.1 : n < 120 ? 0.2 : 0.3; };
    // B is the running sum of the rates, so the field has no jump where a stretch begins; sample
    // 60 stands at 60 × 0.1 × 0.05 = 0.3 mT.
    record(179, [&](int n) {
        double b = 0;
        for (int m = 0; m < n; ++m)
            b += rate(m) * 0.05;
        return b;
    }, [&](int n) { return 2 * rate(n); });
    click(window->stopToolButton());
    advance(1000);
    takeSpan(0.49, 2.51);
    takeSpan(3.49, 5.51);
    click(window->rateTab());
    EXPECT_FALSE(window->selectToolButton()->isEnabled());
    ASSERT_TRUE(window->fitToolButton()->isEnabled());

    // Two rows of one K: no line, and the warning.
    QString warning;
    DialogDriver driver;
    driver.then(QStringLiteral("exp32001FitFailed"), [&](QWidget *box) {
        warning = box->windowTitle() + QLatin1Char('|') + static_cast<QMessageBox *>(box)->text();
        DialogDriver::pressButton(box, QStringLiteral("确定"));
    });
    // Going back to row 1 makes the next span replace K = 0.2 with a second K of 0.1. Two points
    // above each other on the K axis have no slope.
    window->table()->setCurrentCell(1, 0);
    click(window->timeTab());
    takeSpan(0.49, 2.01);
    // The slot is called directly while the time page is in front, so this checks the fit and its
    // warning, not the button's state.
    window->fitButtonClicked();
    EXPECT_TRUE(driver.finished()) << driver.report();
    EXPECT_EQ(warning, window->windowTitle() + QStringLiteral("|拟合失败,请正确取值"));
    EXPECT_EQ(window->ratePlot()->graph(1)->dataCount(), 0);

    // The failed attempt moved the current row on, so it is set back: the two spans then fill rows
    // 1 and 2, beside K = 0.1 in row 0.
    window->table()->setCurrentCell(1, 0);
    takeSpan(3.49, 5.51);
    takeSpan(6.49, 8.51);
    EXPECT_EQ(cell(1, 1), QStringLiteral("0.200"));
    EXPECT_EQ(cell(2, 1), QStringLiteral("0.300"));
    EXPECT_EQ(cell(2, 2), QStringLiteral("0.600"));
    window->fitButtonClicked();
    QCPGraph *line = window->ratePlot()->graph(1);
    ASSERT_EQ(line->dataCount(), 2);
    // The K values run from 0.1 to 0.3, a span of 0.2, and the line goes ten times that further on
    // each side: 0.1 - 2 = -1.9 and 0.3 + 2 = 2.3. With E = 2 K the ends lie at -3.8 and 4.6.
    EXPECT_NEAR(line->data()->at(0)->key, -1.9, 1e-9);
    EXPECT_NEAR(line->data()->at(1)->key, 2.3, 1e-9);
    EXPECT_NEAR(line->data()->at(0)->value, -3.8, 1e-6);
    EXPECT_NEAR(line->data()->at(1)->value, 4.6, 1e-6);
    EXPECT_EQ(infiniteTexts(window.get()), QStringList());
}

} // namespace
