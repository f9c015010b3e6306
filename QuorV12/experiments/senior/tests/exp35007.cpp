// The slits 35007 on the facade's recording boundary (the optical bench's
// logger is not simulated): the pair of sensors it needs, the calibration
// every run needs first, the light on the calibrated scale, one point per
// position, the width of a selection, the spacing and wavelength of each
// trial, and what closing the window tells the logger.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp35007.h"
#include "experiments/senior/seniorsecondaryexpmanagement.h"
#include "experiments/senior/seniorwidgets.h"
#include "testing/WaitUntil.h"

#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace {

using slit = Exp35007::slit;

class Slits : public SeniorWindowFixture<Exp35007>
{
protected:
    // The displacement sensor on logger AA, the light sensor on logger BB
    // with its peak calibrated at `peak` (no parameter entry when < 0).
    static RealSensorInfo light(int peak = 4000, int decimals = 1)
    {
        RealSensorInfo sensor = sensorOn("BB", 2, 2, "E", 304);
        if (peak < 0)
            sensor.sensorParamList.clear();
        else {
            sensor.sensorParamList.front().offset = peak;
            sensor.sensorParamList.front().decimal = decimals;
        }
        return sensor;
    }
    void connectBench(const RealSensorInfo &lightSensor = light())
    {
        reportSensors({{1, sensorOf(303, 1, "x")}, {2, lightSensor}});
    }
    void press(slit k, Exp35007::command c) { click(window->button(k, c)); }
    void calibrated(slit k = slit::single)
    {
        press(k, Exp35007::calibrateButton);
        advance(700);
        ASSERT_TRUE(window->calibrated(k));
    }
    // Whether Start warned that the light peak needs its calibration first.
    bool startWarned(slit k = slit::single)
    {
        return DialogDriver::messageOf([&] { press(k, Exp35007::startButton); },
                                       QStringLiteral("exp35007NotCalibrated"), QStringLiteral("确定"), 1500)
            .contains(QStringLiteral("开始实验前，请先校准本次实验光强的最大值|"));
    }
    void startRun(slit k = slit::single)
    {
        calibrated(k);
        ASSERT_FALSE(startWarned(k));
        advance(700);
        ASSERT_TRUE(window->measuring());
    }
    void stopRun(slit k = slit::single)
    {
        press(k, Exp35007::stopButton);
        advance(1000);
    }
    std::vector<bool> measuringButtons(slit k) const
    {
        return enabledOf({window->button(k, Exp35007::calibrateButton), window->button(k, Exp35007::startButton),
                          window->button(k, Exp35007::stopButton), window->button(k, Exp35007::selectButton),
                          window->button(k, Exp35007::recordButton), window->button(k, Exp35007::calculateButton)});
    }
    QString cell(int row, int column, slit k = slit::single) const { return window->cellText(k, row, column); }
};

TEST_F(Slits, BothBenchSensorsAreNeededAndALossShowsNA)
{
    const std::vector<bool> off(6, false);
    const std::vector<bool> ready{true, true, false, true, true, true};
    struct Case
    {
        const char *name;
        std::map<int32_t, RealSensorInfo> sensors;
        bool both;
    };
    const Case cases[] = {
        {"displacement only", {{1, sensorOf(303, 1, "x")}}, false},
        {"light only", {{2, light()}}, false},
        {"both", {{1, sensorOf(303, 1, "x")}, {2, light()}}, true},
        {"both and another", {{1, sensorOf(303, 1, "x")}, {2, light()}, {3, sensorOf(7, 3, "F")}}, true},
        {"neither", {{3, sensorOf(7, 3, "F")}}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reportSensors(c.sensors);
        for (slit k : {slit::single, slit::twin}) {
            EXPECT_EQ(measuringButtons(k), c.both ? ready : off);
            EXPECT_TRUE(window->button(k, Exp35007::deleteButton)->isEnabled());
            EXPECT_TRUE(window->button(k, Exp35007::clearButton)->isEnabled());
            if (!c.both) {
                EXPECT_EQ(window->peakReading(k)->text(), QStringLiteral("N/A"));
                EXPECT_EQ(window->runReading(k)->text(), QStringLiteral("N/A"));
            }
        }
    }
    // A repeated list keeps a calibration; a later light sensor replaces an earlier one.
    connectBench();
    calibrated();
    RealSensorInfo second = light();
    second.varName = "E2";
    reportSensors({{1, sensorOf(303, 1, "x")}, {2, light()}, {4, second}});
    EXPECT_TRUE(window->calibrated(slit::single));
    reportData(readingsOf("E2", {{0, 400.0}}, 4));
    EXPECT_EQ(window->runReading(slit::single)->text(), QStringLiteral("819.1"));

    // The pair lost in a run: the run ends as Stop ends it.
    startRun();
    takeRequests();
    const qint64 lost = clock->now();
    reportSensors({{1, sensorOf(303, 1, "x")}});
    EXPECT_FALSE(window->measuring());
    advance(1000);
    EXPECT_EQ(requestsSince(lost), (QStringList{"0 stop ", "300 frequency  200", "600 start 0"}))
        << "no calibration command for a light sensor no longer reported";
    EXPECT_EQ(measuringButtons(slit::single), off);
}

TEST_F(Slits, EveryRunNeedsItsOwnCalibration)
{
    connectBench();
    takeRequests();
    EXPECT_TRUE(startWarned());
    advance(1000);
    EXPECT_TRUE(takeRequests().isEmpty());

    startRun();
    stopRun();
    EXPECT_TRUE(startWarned()) << "Stop ends the calibration";

    // Switching to the other sub-experiment and back needs a new one.
    calibrated();
    click(window->slitButton(slit::twin));
    EXPECT_EQ(window->shownSlit(), 1);
    click(window->slitButton(slit::single));
    EXPECT_FALSE(window->calibrated(slit::single));
    EXPECT_TRUE(startWarned());

    // A light sensor without a calibrated peak, or without a parameter entry, counts as not calibrated.
    for (int peak : {0, -1}) {
        SCOPED_TRACE(peak);
        reportSensors({});
        connectBench(light(peak));
        calibrated();
        EXPECT_TRUE(startWarned());
        reportData(readingsOf("E", {{0, 234.5}}, 2));
        EXPECT_EQ(window->peakReading(slit::single)->text(), peak < 0 ? QStringLiteral("234.50") : QStringLiteral("234.5"));
        EXPECT_EQ(window->runReading(slit::single)->text(), QString());
        EXPECT_TRUE(infiniteTexts(window.get()).isEmpty()) << infiniteTexts(window.get()).join('\n').toStdString();
    }
}

TEST_F(Slits, ARunDrawsTheCalibratedLightAgainstTheDisplacementOnePointPerPosition)
{
    connectBench();
    reportData(readingsOf("x", {{0, 12.5}}, 1)); // the displacement zero
    reportData(readingsOf("E", {{0, 200.0}}, 2));
    EXPECT_EQ(window->peakReading(slit::single)->text(), QStringLiteral("200.0"));
    EXPECT_EQ(window->runReading(slit::single)->text(), QString());
    startRun();
    reportData(readingsOf("E", {{1, 400.0}}, 2));
    EXPECT_EQ(window->runReading(slit::single)->text(), QStringLiteral("819.1"));
    EXPECT_EQ(window->peakReading(slit::single)->text(), QString());
    EXPECT_TRUE(pointsOf(window->chart(slit::single)->graph(0)).isEmpty()) << "no position for it yet";
    reportData(readingsOf("x", {{1, 13.5}, {2, 14.0}}, 1));
    dataLoggerDataMap same = readingsOf("x", {{3, 13.5}}, 1);
    same.merge(readingsOf("E", {{3, 4000.0}, {2, 400.0}}, 2));
    reportData(same);
    EXPECT_EQ(pointsOf(window->chart(slit::single)->graph(0)), (QList<QPointF>{{1.0, 8191.0}, {1.5, 819.1}}));
    EXPECT_TRUE(pointsOf(window->chart(slit::twin)->graph(0)).isEmpty());
}

TEST_F(Slits, TheTrialsGiveSpacingAndWavelength)
{
    connectBench();
    // The width of the selection, 2.5 to 10.25, with the axis at 4 pixels a millimetre.
    CustomPlotEx *plot = window->chart(slit::single);
    plot->xAxis->setRange(0, plot->axisRect()->width() / 4.0);
    plot->replot();
    press(slit::single, Exp35007::selectButton);
    ASSERT_TRUE(plot->isSelectAreaOpen());
    plot->setSelectArea(2.51, 10.26);
    window->table(slit::single)->setCurrentCell(0, 2);
    press(slit::single, Exp35007::recordButton);
    EXPECT_EQ(cell(Exp35007::aRow, 2), QStringLiteral("7.750"));

    struct Trial
    {
        const char *d, *l, *a, *n;
        const char *spacing, *wavelength; // "" when the column is skipped
    };
    const Trial trials[] = {
        {"0.2", "1", "15", "6", "3.00", "600.00"},
        {"0.1", "0.8", "", "5", "", ""}, // the recorded 7.750 stays: see below
        {"0.2", "0", "15", "6", "", ""},
        {"0.2", "1", "15", "1", "", ""},
    };
    QTableWidget *table = window->table(slit::single);
    for (int column = 1; column <= Exp35007::kTrials; ++column) {
        const Trial &t = trials[column - 1];
        window->typeInto(slit::single, Exp35007::dRow, column, QLatin1String(t.d));
        window->typeInto(slit::single, Exp35007::lRow, column, QLatin1String(t.l));
        window->typeInto(slit::single, Exp35007::nRow, column, QLatin1String(t.n));
        if (*t.a)
            setCellNumber(table, Exp35007::aRow, column, QString::fromLatin1(t.a).toDouble(), 3);
    }
    press(slit::single, Exp35007::calculateButton);
    EXPECT_EQ(cell(Exp35007::spacingRow, 1), QStringLiteral("3.00"));
    EXPECT_EQ(cell(Exp35007::wavelengthRow, 1), QStringLiteral("600.00"));
    // 7.750 over 4 fringe gaps: 1.9375 mm, shown 1.94; λ from the spacing
    // itself, 0.1 mm × 1.9375 mm / 0.8 m = 242.1875 nm (242.50 from the
    // shown 1.94).
    EXPECT_EQ(cell(Exp35007::spacingRow, 2), QStringLiteral("1.94"));
    EXPECT_EQ(cell(Exp35007::wavelengthRow, 2), QStringLiteral("242.19"));
    for (int column : {3, 4}) {
        SCOPED_TRACE(column);
        EXPECT_EQ(cell(Exp35007::spacingRow, column), QString()) << "L 0 or n 1 gives nothing";
        EXPECT_EQ(cell(Exp35007::wavelengthRow, column), QString());
    }
    EXPECT_TRUE(infiniteTexts(window.get()).isEmpty()) << infiniteTexts(window.get()).join('\n').toStdString();

    // Start walks on from a finished trial, not past the last column.
    for (auto [from, to] : {std::pair{1, 2}, std::pair{3, 3}, std::pair{4, 4}}) {
        SCOPED_TRACE(from);
        if (from == 4) {
            setCellNumber(table, Exp35007::spacingRow, 4, 1.0, 2);
            setCellNumber(table, Exp35007::wavelengthRow, 4, 1.0, 2);
        }
        table->setCurrentCell(0, from);
        startRun();
        EXPECT_EQ(table->currentColumn(), to);
        stopRun();
    }

    // Delete empties one trial, clear all of them and the curve.
    table->setCurrentCell(0, 2);
    press(slit::single, Exp35007::deleteButton);
    for (int row = Exp35007::dRow; row < Exp35007::rowCount; ++row)
        EXPECT_EQ(cell(row, 2), QString()) << row;
    EXPECT_EQ(cell(Exp35007::wavelengthRow, 1), QStringLiteral("600.00"));
    EXPECT_EQ(cell(Exp35007::dRow, 3), QStringLiteral("0.2"));
    plot->graph(0)->addData(1, 1);
    press(slit::single, Exp35007::clearButton);
    for (int column = 1; column <= Exp35007::kTrials; ++column)
        for (int row = Exp35007::dRow; row < Exp35007::rowCount; ++row)
            EXPECT_EQ(cell(row, column), QString()) << row << ", " << column;
    EXPECT_EQ(cell(Exp35007::titleRow, 1), QStringLiteral("1"));
    EXPECT_EQ(plot->graph(0)->dataCount(), 0);
}

TEST_F(Slits, ClosingEndsThePeakCalibrationOnTheLightSensorsLogger)
{
    connectBench();
    takeRequests();
    window->close();
    EXPECT_EQ(takeRequests(), (QStringList{QStringLiteral("%1 stop ").arg(clock->now()),
                                           QStringLiteral("%1 optical BB 2").arg(clock->now()),
                                           QStringLiteral("%1 start 0").arg(clock->now())}));
    reportData(readingsOf("E", {{0, 5.0}}, 2));
    EXPECT_EQ(window->peakReading(slit::single)->text(), QStringLiteral("N/A"))
        << "the closed window follows the loggers no more";
}

// The slits as the launcher opens them, in a run of the twin slits with two
// points, the light sensor on logger BB ("Bench").
class SlitsOpenedByTheLauncher : public SeniorFixture
{
protected:
    void SetUp() override
    {
        SeniorFixture::SetUp();
        connectLogger("AA", 41);
        seniorSecondaryExpManagement *launcher = seniorSecondaryExpManagement::getInstance();
        launcher->setexperimentID(35007);
        launcher->enterExperiment();
        window = qobject_cast<Exp35007 *>(launcher->experimentWindow());
        ASSERT_NE(window, nullptr);
        DialogDriver::deliverPosted();
        reportStatus(logger("BB", CONNECTTYPE_USB, 2, 41, "Bench"));
        reportSensors({{1, sensorOf(303, 1, "x")}, {2, light()}});
        click(window->slitButton(slit::twin));
        click(window->button(slit::twin, Exp35007::calibrateButton));
        advance(700);
        click(window->button(slit::twin, Exp35007::startButton));
        advance(700);
        ASSERT_TRUE(window->measuring());
        dataLoggerDataMap run = readingsOf("x", {{1, 13.5}, {2, 14.0}}, 1);
        run.merge(readingsOf("E", {{1, 400.0}, {2, 400.0}}, 2));
        reportData(run);
        points = pointsOf(window->chart(slit::twin)->graph(0));
        ASSERT_EQ(points.size(), 2);
    }
    static RealSensorInfo light()
    {
        RealSensorInfo sensor = sensorOn("BB", 2, 2, "E", 304);
        sensor.sensorParamList.front().offset = 4000; // the calibrated peak
        return sensor;
    }
    // The notice shown once BB is reported gone.
    QString noticeOfTheLoss()
    {
        return DialogDriver::laterMessageOf([&] {
            reportStatus(logger("BB", CONNECTTYPE_USB, 0, 41, "Bench"));
            DialogDriver::deliverPosted();
        });
    }

    Exp35007 *window = nullptr;
    QList<QPointF> points;
};

// BB reported gone: the pupil is told which logger went, the run ends as its
// Stop ends it (the loggers back to the preview, a new calibration needed)
// and keeps its points.
TEST_F(SlitsOpenedByTheLauncher, ALoggerPulledOutDuringARunEndsItWithItsPoints)
{
    takeRequests();
    const qint64 lost = clock->now();
    EXPECT_TRUE(noticeOfTheLoss().contains(QStringLiteral("“Bench”")));
    EXPECT_FALSE(window->measuring());
    advance(1000);
    EXPECT_TRUE(requestsSince(lost).startsWith(QStringLiteral("0 stop "))) << requestsSince(lost).join('|').toStdString();
    EXPECT_FALSE(window->calibrated(slit::twin)) << "a new run needs its calibration";
    EXPECT_EQ(pointsOf(window->chart(slit::twin)->graph(0)), points);
    EXPECT_TRUE(window->button(slit::twin, Exp35007::clearButton)->isEnabled());
}

// The light sensor's report goes first (the window ends its run itself) and
// BB's status follows, as the serial scan may report it however late on a
// busy machine, and before the watch's own quarter-second look saw the run:
// the pupil is still told.
TEST_F(SlitsOpenedByTheLauncher, ALoggerWhoseStatusFollowsItsSensorsLossIsStillTold)
{
    reportSensors({{1, sensorOf(303, 1, "x")}});
    ASSERT_FALSE(window->measuring());
    EXPECT_TRUE(noticeOfTheLoss().contains(QStringLiteral("“Bench”")));
    EXPECT_EQ(pointsOf(window->chart(slit::twin)->graph(0)), points);
}

// A run the pupil stopped, the preview's readings come again: BB lost
// afterwards, its sensors' report first, ends nothing and says nothing.
TEST_F(SlitsOpenedByTheLauncher, ALoggerLostAfterTheRunStoppedSaysNothing)
{
    click(window->button(slit::twin, Exp35007::stopButton));
    advance(1000);
    ASSERT_FALSE(window->measuring());
    reportData(readingsOf("E", {{3, 400.0}}, 2));
    reportSensors({{1, sensorOf(303, 1, "x")}});
    reportStatus(logger("BB", CONNECTTYPE_USB, 0, 41, "Bench"));
    DialogDriver::deliverPosted();
    EXPECT_EQ(DialogDriver::findVisible(QStringLiteral("MyMessageBox")), nullptr);
    EXPECT_EQ(pointsOf(window->chart(slit::twin)->graph(0)), points);
}

} // namespace
