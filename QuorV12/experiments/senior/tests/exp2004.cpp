// Centripetal force 2004 on the facade's recording boundary: the data-table
// rows of a run, the F-ω, F-ω² and F-t points, the record rows, the fits and
// the force read off the fitted curves, the F-r and F-M plots, calibration,
// and a run ended by a lost sensor.
#include "support/seniorfixture.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/kit/sensorvalues.h"
#include "experiments/senior/exp2004.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

#include <cmath>
#include <functional>

namespace {

// The values are the indices of the plot pages, in their order on the screen; radiusPage and
// massPage are compared with currentIndex() below, so the order may not change.
enum pages { omegaPage, omega2Page, timePage, radiusPage, massPage };

// The fixture feeds angular velocity and force samples, matched by index, into numbered runs. Each
// run has a record row, a points graph and a fit graph: run 1 uses row 1 and graph 0, and its fit
// is graph 6 on the F-ω and F-ω² pages. Runs have to be stopped before the next starts, and fits
// work on the points the runs left behind.
class Centripetal : public SeniorWindowFixture<Exp2004>
{
protected:
    void connectSensors() { reportSensors({{1, sensorOf(7, 1, "F")}, {2, sensorOf(132, 2, "w")}}); }
    // Start (at the chosen interval), measuring from 1 s on.
    void startRun()
    {
        click(window->startToolButton());
        advance(1000);
        // In a helper a failed ASSERT leaves only the helper, not the test that called it.
        ASSERT_TRUE(window->measuring());
        takeRequests();
    }
    // The closing requests go out at 0, 300 and 600 ms after the click, so one second lets them
    // all pass.
    void stopRun()
    {
        click(window->stopToolButton());
        advance(1000);
    }
    // A run of samples (index, ω, F).
    void measure(const std::vector<std::tuple<int64_t, double, double>> &samples)
    {
        // The angular velocity goes first, so that the row already has its ω when the force with
        // the same index arrives and the point (ω, F) can be formed.
        for (const auto &[index, omega, force] : samples) {
            reportData(readingsOf("w", {{index, omega}}, 2));
            reportData(readingsOf("F", {{index, force}}, 1));
        }
    }
    // Run with F = c2 ω² at ω = 2, 4, ... (`points` of them).
    void parabolaRun(double c2, int points)
    {
        startRun();
        for (int i = 0; i < points; ++i) {
            // The values start at 2 rather than 0 and are evenly spaced; with c2 = 0.02 and five
            // points, ω runs from 2 to 10 and F from 0.08 to 2.00.
            const double omega = 2.0 * (i + 1);
            measure({{i, omega, c2 * omega * omega}});
        }
        stopRun();
    }
    // Rows that were skipped have no items at all; the dash tells such a cell from one with an
    // empty text and avoids a null pointer.
    QString sample(int row, int column) const
    {
        const QTableWidgetItem *item = window->samples()->item(row, column);
        return item ? item->text() : QStringLiteral("-");
    }
    // Unlike sample(), this expects the item to exist, as it does in the record rows read here.
    QString record(int row, int column) const { return window->records()->item(row, column)->text(); }
    // The fit warning that `fit` shows, answered; empty when none showed.
    QString fitWarning(const std::function<void()> &fit)
    {
        QString warning;
        // The answer must be arranged before fit() is called: the warning is answered while fit()
        // is still running, and only then does it return. If no box appears, finished() is false
        // and the check below fails.
        DialogDriver driver;
        driver.then(QStringLiteral("exp2004FitFailed"), [&](QWidget *box) {
            warning = static_cast<QMessageBox *>(box)->text();
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        fit();
        EXPECT_TRUE(driver.finished()) << driver.report();
        return warning;
    }
    QCPGraph *graph(int page, int n) const { return window->plot(page)->graph(n); }
};

TEST_F(Centripetal, ARunFillsRowsFromOneAndThePlotsOfItsRun)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    click(window->startToolButton());
    advance(1000);
    // Start itself copies radius and mass into the run's record row. With nothing typed, the
    // placeholder texts are what it copies.
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 8", "1000 start 0"}));
    EXPECT_EQ(record(1, 1), QStringLiteral("0.08")) << "the edits' placeholders";
    EXPECT_EQ(record(1, 2), QStringLiteral("0.04"));

    // Index i belongs to row i + 1, since row 0 holds the headings, and its time is i + 1
    // intervals of 0.5 s. Index 0 is thus row 1 at 0.50 s, with ω² = 4.
    measure({{0, 2.0, 0.5}});
    EXPECT_EQ(sample(0, 1), QStringLiteral("力 F[N]"));
    EXPECT_EQ(sample(1, 0), QStringLiteral("0.50")) << "the first sample is row 1, one interval";
    EXPECT_EQ(sample(1, 1), QStringLiteral("0.50"));
    EXPECT_EQ(sample(1, 2), QStringLiteral("2.00"));
    EXPECT_EQ(sample(1, 3), QStringLiteral("4.00"));
    EXPECT_EQ(pointsOf(graph(omegaPage, 0)), (QList<QPointF>{{2, 0.5}}));
    EXPECT_EQ(pointsOf(graph(omega2Page, 0)), (QList<QPointF>{{4, 0.5}}));

    // A second force for the row keeps its text but is a new point.
    reportData(readingsOf("F", {{0, 0.6}}, 1));
    EXPECT_EQ(sample(1, 1), QStringLiteral("0.50"));
    EXPECT_EQ(pointsOf(graph(timePage, 0)), (QList<QPointF>{{0.5, 0.5}, {0.5, 0.6}}));
    EXPECT_EQ(pointsOf(graph(omegaPage, 0)).back(), QPointF(2, 0.6));
    EXPECT_EQ(window->forceValue()->text(), QStringLiteral("0.60"));

    // Index 9 on seven rows: eleven rows, those between them empty.
    measure({{9, 3.0, 4.2}});
    EXPECT_EQ(window->samples()->rowCount(), 11);
    EXPECT_EQ(sample(8, 0), QStringLiteral("-"));
    EXPECT_EQ(sample(10, 0), QStringLiteral("5.00"));
    // The axis ends 5 above the largest force so far, 4.2.
    EXPECT_DOUBLE_EQ(window->plot(omegaPage)->yAxis->range().upper, 9.2);
    EXPECT_DOUBLE_EQ(window->plot(omegaPage)->yAxis->range().lower, -0.5);
    // Taken at its word, index 20009 would stretch the table to more than twenty thousand rows, so
    // the sample is dropped and the row count stays.
    reportData(readingsOf("F", {{9 + 20000, 1.0}}, 1));
    EXPECT_EQ(window->samples()->rowCount(), 11) << "a stray index far beyond the run";

    stopRun();
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1300 frequency  200", "1600 start 0"}));
    // Stopping moves on to the next run and makes its record row the current one; the next Start
    // takes its run from that row.
    EXPECT_EQ(window->run(), 2);
    EXPECT_EQ(window->records()->currentRow(), 2);
    reportData(readingsOf("w", {{3, 5.0}}, 2));
    EXPECT_EQ(window->samples()->rowCount(), 11) << "nothing is measured between runs";

    // A run without a current record row is row 1's.
    window->records()->setCurrentCell(-1, -1);
    window->radiusInput()->setText(QStringLiteral("0.1"));
    startRun();
    EXPECT_EQ(window->run(), 1);
    EXPECT_EQ(record(1, 1), QStringLiteral("0.1"));
    EXPECT_TRUE(graph(omegaPage, 0)->data()->isEmpty()) << "a run starts its own graphs afresh";
}

TEST_F(Centripetal, EachRunsCurveGivesItsForceAtTheChosenOmega)
{
    connectSensors();
    // The runs have different coefficients so that a curve or a force written to the wrong run
    // would show.
    parabolaRun(0.02, 5);
    parabolaRun(0.03, 4);
    parabolaRun(0.05, 2); // too few points for a curve
    click(window->quadraticFitToolButton());
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const QCPGraph *fit = graph(omegaPage, run + 6);
        EXPECT_NEAR(fit->property("c0").toDouble(), 0, 1e-9);
        EXPECT_NEAR(fit->property("c1").toDouble(), 0, 1e-9);
        EXPECT_NEAR(fit->property("c2").toDouble(), run == 0 ? 0.02 : 0.03, 1e-12);
        // Drawn from -D to xmax + 10 D, one point a pixel.
        const double high = run == 0 ? 10 : 8, spread = high - 2;
        EXPECT_EQ(fit->dataCount(), window->plot(omegaPage)->width());
        EXPECT_NEAR(fit->data()->constBegin()->key, -spread, 1e-9);
        // The span is divided by the plot's width in pixels, 98 / width for the first run. The
        // right end is left out, so the last point lies one step before 90.
        const double step = (high + 11 * spread) / window->plot(omegaPage)->width();
        EXPECT_NEAR((fit->data()->constEnd() - 1)->key, high + 10 * spread - step, 1e-9);
    }
    EXPECT_TRUE(graph(omegaPage, 8)->data()->isEmpty());

    // The button works in two steps: the first click opens the choice and changes the caption, the
    // second reads the forces at the cursor and restores it.
    click(window->selectValueToolButton());
    EXPECT_EQ(window->selectValueToolButton()->text(), QStringLiteral("确定ω值"));
    window->plot(omegaPage)->showVerticalCursorAt(true, 6, false);
    // The cursor's position is read back instead of assuming 6, as it need not land exactly on the
    // requested value. Near 6 the forces are about 0.02 * 36 = 0.72 and 0.03 * 36 = 1.08.
    const double omega = window->plot(omegaPage)->cursorKey();
    // A marker text is needed here: an empty cell could not show whether the third run was skipped
    // or overwritten.
    window->records()->item(3, 3)->setText(QStringLiteral("kept"));
    click(window->selectValueToolButton());
    EXPECT_EQ(window->selectValueToolButton()->text(), QStringLiteral("选择ω值"));
    EXPECT_EQ(record(1, 3), shownNumber(0.02 * omega * omega, 2));
    EXPECT_EQ(record(2, 3), shownNumber(0.03 * omega * omega, 2));
    EXPECT_EQ(record(3, 3), QStringLiteral("kept")) << "a run without a curve keeps its force";

    // The F-ω² lines of the runs with three points or more.
    click(window->plotTab(1));
    EXPECT_TRUE(window->lineFitToolButton()->isEnabled());
    click(window->lineFitToolButton());
    const QList<QPointF> line = pointsOf(graph(omega2Page, 6));
    ASSERT_EQ(line.size(), 2);
    // The left end is minus the width of the range, -(100 - 4), not the smallest ω² less the
    // width, which would be -92. The right end is ten widths past the largest. Two points are
    // enough for a straight line.
    EXPECT_NEAR(line[0].x(), -96, 1e-9); // ω² from 4 to 100
    EXPECT_NEAR(line[1].x(), 100 + 960, 1e-9);
    EXPECT_NEAR((line[1].y() - line[0].y()) / (line[1].x() - line[0].x()), 0.02, 1e-12);
    EXPECT_EQ(pointsOf(graph(omega2Page, 7)).size(), 2);
    EXPECT_TRUE(graph(omega2Page, 8)->data()->isEmpty());
}

// A run measured at two angular velocities only has no parabola through its
// points: it gets no curve, so no force is read off one, and the warning says
// why; the other runs are fitted.
TEST_F(Centripetal, ARunAtTwoOmegasGetsNoCurveAndTheWarningSaysSo)
{
    connectSensors();
    parabolaRun(0.02, 5);
    startRun();
    // Three points pass a simple count, but two share ω = 2.5. Endlessly many parabolas fit two
    // distinct abscissas, so the number of different ω values decides, not the number of points.
    measure({{0, 2.5, 1.0}, {1, 2.5, 1.2}, {2, 3.7, 3.0}});
    stopRun();
    EXPECT_EQ(fitWarning([this] { window->quadraticFitButtonClicked(); }), QStringLiteral("拟合失败,请正确取值"));
    EXPECT_NEAR(graph(omegaPage, 6)->property("c2").toDouble(), 0.02, 1e-12);
    EXPECT_TRUE(graph(omegaPage, 7)->data()->isEmpty());

    // Reading the forces must pass over the run whose fit failed; the marker would be overwritten
    // if a force were taken from a curve that does not exist.
    window->records()->item(2, 3)->setText(QStringLiteral("kept"));
    click(window->selectValueToolButton());
    window->plot(omegaPage)->showVerticalCursorAt(true, 6, false);
    click(window->selectValueToolButton());
    EXPECT_EQ(record(2, 3), QStringLiteral("kept"));
}

TEST_F(Centripetal, TheLineWalkStopsAtTheFirstRunWithoutALine)
{
    connectSensors();
    startRun();
    // With ω² = 9 for all three samples the points stand on a vertical line, and the slope would
    // need a division by a zero spread.
    measure({{0, 3, 0.1}, {1, 3, 0.2}, {2, 3, 0.3}}); // one ω only
    stopRun();
    parabolaRun(0.02, 4);
    click(window->plotTab(1));
    EXPECT_EQ(fitWarning([this] { window->lineFitButtonClicked(); }), QStringLiteral("拟合失败,请正确取值"));
    // Graph 7 belongs to the second run. Its four points would give a good line, so an empty graph
    // proves that the walk ended at the first run.
    EXPECT_TRUE(graph(omega2Page, 7)->data()->isEmpty()) << "the runs after it are not fitted";
}

TEST_F(Centripetal, TheRecordRowsGiveTheForceAgainstRadiusAndMass)
{
    QTableWidget *records = window->records();
    // The buttons are brought up to date through posted events, so these are delivered after each
    // row; checking earlier could see the old state.
    const auto fill = [&](int row, const char *r, const char *m, const char *f) {
        records->item(row, 1)->setText(QLatin1String(r));
        records->item(row, 2)->setText(QLatin1String(m));
        records->item(row, 3)->setText(QLatin1String(f));
        DialogDriver::deliverPosted();
    };
    // The mass is missing, so this row alone enables nothing. It can still give a point on the F-r
    // plot later.
    fill(1, "0.1", "", "0.5");
    EXPECT_FALSE(window->fRToolButton()->isEnabled()) << "no row with r, m and F";
    // Row 2 is the only one with all three values, and one such row is enough to enable both
    // plots.
    fill(2, "0.2", "0.04", "1.0");
    fill(3, "", "0.08", "2.0");
    EXPECT_TRUE(window->fRToolButton()->isEnabled());
    EXPECT_TRUE(window->fMToolButton()->isEnabled());

    click(window->fRToolButton());
    EXPECT_EQ(window->plots()->currentIndex(), int(radiusPage));
    // Once enabled, a plot takes every row that has the two values it needs: rows 1 and 2 have r
    // and F, rows 2 and 3 have m and F.
    EXPECT_EQ(pointsOf(graph(radiusPage, 0)), (QList<QPointF>{{0.1, 0.5}, {0.2, 1.0}}));
    // Changing the page also updates the fit button through a posted event.
    DialogDriver::deliverPosted();
    EXPECT_TRUE(window->lineFitToolButton()->isEnabled()) << "the page offers the line";
    click(window->lineFitToolButton());
    // The radii 0.1 and 0.2 are 0.1 apart, so the line runs from -0.1 to 0.2 + 10 * 0.1 = 1.2. Its
    // slope is 5 and it passes through the origin, giving -0.5 at the left end.
    const QList<QPointF> line = pointsOf(graph(radiusPage, 1));
    ASSERT_EQ(line.size(), 2);
    EXPECT_NEAR(line[0].x(), -0.1, 1e-12);
    EXPECT_NEAR(line[0].y(), -0.5, 1e-12);
    EXPECT_NEAR(line[1].x(), 1.2, 1e-12);

    click(window->fMToolButton());
    EXPECT_EQ(window->plots()->currentIndex(), int(massPage));
    EXPECT_EQ(pointsOf(graph(massPage, 0)), (QList<QPointF>{{0.04, 1.0}, {0.08, 2.0}}));

    // Deleting the only complete row turns both off; the plots keep their points.
    records->setCurrentCell(2, 0);
    // Delete empties the row but keeps its number in column 0, so the rows do not move up and a
    // run still finds its own.
    click(window->deleteToolButton());
    DialogDriver::deliverPosted();
    EXPECT_TRUE(record(2, 1).isEmpty());
    EXPECT_EQ(record(2, 0), QStringLiteral("2"));
    EXPECT_FALSE(window->fRToolButton()->isEnabled());
    EXPECT_FALSE(window->fMToolButton()->isEnabled());
    EXPECT_EQ(graph(radiusPage, 0)->dataCount(), 2);

    // Clear, unlike Delete, also removes the points already plotted, and it puts the current row
    // back to 1.
    click(window->clearToolButton());
    EXPECT_TRUE(record(3, 3).isEmpty());
    EXPECT_EQ(records->currentRow(), 1);
    EXPECT_EQ(graph(radiusPage, 0)->dataCount(), 0);
}

TEST_F(Centripetal, CalibrationZeroesTheForceAtItsShownReading)
{
    connectSensors();
    click(window->calibrateToolButton());
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "N/A: nothing to calibrate";

    reportData(readingsOf("F", {{1, 0.25}}, 1));
    const qint64 begin = clock->now();
    click(window->calibrateToolButton());
    EXPECT_FALSE(window->calibrateToolButton()->isEnabled());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准传感器"));
    // The button is disabled by now; a second sequence would show up as extra requests in the list
    // below.
    click(window->calibrateToolButton());
    advance(600);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(4000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 1 7 [25] 0.25 0", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(window->calibrateToolButton()->isEnabled());
}

// A Start during the calibration cuts it short: it ends and says so, and
// "校准" calibrates again after the run.
TEST_F(Centripetal, AStartDuringTheCalibrationEndsItAndSaysSo)
{
    connectSensors();
    reportData(readingsOf("F", {{1, 0.25}}, 1));
    click(window->calibrateToolButton());
    // At 1000 ms the calibrate request is already out, but the sensors request, due at 3500, is
    // not: the calibration is truly half done when Start is clicked.
    advance(1000);
    click(window->startToolButton());
    EXPECT_EQ(QToolTip::text(), experimentCalibration::cutShortText(false));
    advance(1000);
    ASSERT_TRUE(window->measuring());
    EXPECT_FALSE(window->calibrateToolButton()->isEnabled()) << "not during the run";
    stopRun();
    ASSERT_TRUE(window->calibrateToolButton()->isEnabled());
    // A fresh reading is supplied before calibrating again, as the click needs one to send.
    reportData(readingsOf("F", {{1, 0.25}}, 1));
    takeRequests();
    const qint64 again = clock->now();
    click(window->calibrateToolButton());
    // Exactly 4000 ms reaches the last request. No success is reported this time, so the
    // calibration must end with the unconfirmed text and not claim success.
    advance(4000);
    EXPECT_EQ(requestsSince(again), (QStringList{"0 stop ", "500 calibrate 1 7 [25] 0.25 0", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
}

TEST_F(Centripetal, LosingASensorEndsTheRun)
{
    connectSensors();
    // The fits are available as soon as both sensors are present, before any run; this makes their
    // being disabled below an effect of the loss.
    EXPECT_TRUE(window->quadraticFitToolButton()->isEnabled());
    startRun();
    reportSensors({{1, sensorOf(7, 1, "F")}});
    EXPECT_FALSE(window->measuring());
    for (QToolButton *b : {window->calibrateToolButton(), window->startToolButton(), window->stopToolButton(),
                           window->quadraticFitToolButton(), window->selectValueToolButton(),
                           window->lineFitToolButton()})
        EXPECT_FALSE(b->isEnabled());
    // The run has ended without a click, and its closing requests still need their 600 ms. Once
    // they are through, Start must stay disabled because one sensor is missing.
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1300 frequency  200", "1600 start 0"}));
    EXPECT_FALSE(window->startToolButton()->isEnabled()) << "no run without both sensors";
    EXPECT_TRUE(window->clearToolButton()->isEnabled());
    // The force sensor is still connected, but its samples are not shown alone, so the read-out
    // keeps N/A.
    reportData(readingsOf("F", {{1, 0.25}}, 1));
    EXPECT_EQ(window->forceValue()->text(), QStringLiteral("N/A")) << "samples wait for both sensors";
}

TEST_F(Centripetal, AWindowClosedDuringARunHandsTheLoggersBack)
{
    connectSensors();
    startRun();
    // The moment is noted before the reset, because the requests are sent while the window is
    // destroyed. Both have offset 0: no later timer of the window could send them.
    const qint64 end = clock->now();
    window.reset();
    EXPECT_EQ(requestsSince(end), (QStringList{"0 frequency  200", "0 start 0"}));
}

} // namespace
