// Reaction rate 41001 on the facade's recording boundary: its chains, the
// stop at the collection time, the pressure sensor it holds and the one that
// takes over, what a sensor report during a run leaves on, the value box,
// and the calibration with and without the logger's acknowledgement.
#include "support/seniorfixture.h"

#include "experiments/senior/exp41001.h"
#include "experiments/senior/hscalibrationwidget1.h"

#include "acquisition/sensorcalibration.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

// The tests drive the window through its buttons and choosers and compare the timed requests with
// the expected chains. buttons() lists the states in a fixed order: calibration, start, stop, area
// selection, delete, clear. The expected vectors below rely on that order.
class ReactionRate : public SeniorWindowFixture<Exp41001>
{
protected:
    std::vector<bool> buttons() const
    {
        return enabledOf({window->calibrationToolButton(), window->startToolButton(), window->stopToolButton(),
                          window->selectAreaToolButton(), window->deleteToolButton(), window->clearToolButton()});
    }
    // The chooser's entry, confirming the question that clears the run.
    void chooseInterval(int index)
    {
        DialogDriver driver;
        // The answer is set up before the index changes, because that change is what raises the
        // question. finished() then proves that the question really came.
        driver.press(QStringLiteral("intervalQuestion"), QStringLiteral("确定"));
        window->intervalChooser()->setCurrentIndex(index);
        DialogDriver::deliverPosted();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
};

// Five minutes at 200 ms make 300000 / 200 = 1500 intervals, so the sample with index 1500 is the
// first to reach the collection time.
TEST_F(ReactionRate, TwoHundredMillisecondsForFiveMinutesStopOnceAtSample1500)
{
    reportSensors({{1, sensorOf(1, 1, "P")}});
    chooseInterval(1);
    window->timeChooser()->setCurrentIndex(1);
    EXPECT_EQ(window->intervalChooser()->currentText(), QStringLiteral("200ms"));
    EXPECT_EQ(window->timeChooser()->currentText(), QStringLiteral("5min"));
    takeRequests();
    qint64 begin = clock->now();
    click(window->startToolButton());
    // One millisecond short of the chain's last step: the buttons are locked from the press, but
    // collecting starts only with the start request at 1000 ms.
    advance(999);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false, false, false}))
        << "locked but Stop, not yet recording";
    EXPECT_FALSE(window->collecting());
    EXPECT_FALSE(window->intervalChooser()->isEnabled());
    advance(1);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  code 7", "1000 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false, false, false}));

    std::vector<std::pair<int64_t, double>> samples;
    // One delivery runs 100 samples past the limit. The run must end inside it, at index 1500 with
    // 101.3 + 15 = 116.30, and the samples after that must neither add rows nor send a second
    // stop.
    for (int64_t index = 0; index <= 1600; ++index)
        samples.emplace_back(index, 101.3 + double(index) / 100);
    begin = clock->now();
    reportData(readingsOf("P", samples));
    EXPECT_FALSE(window->collecting());
    advance(2000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"})) << "stopped once";
    QTableWidget *body = window->bodyTable(0);
    EXPECT_EQ(body->item(1500, 0)->text(), QStringLiteral("300.00")) << "the sample that reached the time is kept";
    EXPECT_EQ(body->item(1500, 1)->text(), QStringLiteral("116.30"));
    EXPECT_EQ(body->rowCount(), 1502) << "the rows end one past the run's samples";
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true, true, true}));
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
}

TEST_F(ReactionRate, TheValueBoxHasTheSensorsDecimalsAndTheTableTwo)
{
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("无传感器"));
    for (const auto &[decimals, shown] : {std::pair{2, "101.25"}, std::pair{3, "101.255"}}) {
        // The second pass reports the same sensor with three decimals instead of two. The box
        // falls back to 0.00 until a new reading comes, and 101.2549 then shows as 101.255 rather
        // than 101.25.
        reportSensors({{1, sensorOf(1, 1, "P", decimals)}});
        EXPECT_EQ(window->valueText()->text(), QStringLiteral("0.00"));
        reportData(readingsOf("P", {{7, 101.2549}}));
        EXPECT_EQ(window->valueText()->text(), QLatin1String(shown));
    }
    click(window->startToolButton());
    advance(1000);
    // The sample's index picks the row, so index 4 lands in row 4 although no earlier sample has
    // come.
    reportData(readingsOf("P", {{4, 101.2549}}));
    EXPECT_EQ(window->bodyTable(0)->item(4, 1)->text(), QStringLiteral("101.25"));
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("101.255"));
}

TEST_F(ReactionRate, TheSecondPressureSensorTakesOverAndAReportDuringARunKeepsStopOn)
{
    // The map orders its entries by key, so P1 under key 1 is held although P2 is written first
    // here.
    reportSensors({{2, sensorOf(1, 2, "P2")}, {1, sensorOf(1, 1, "P1")}, {3, sensorOf(20, 3, "pH")}});
    ASSERT_TRUE(window->heldSensor());
    EXPECT_EQ(window->heldSensor()->varName, "P1");
    reportData(readingsOf("P2", {{1, 150.0}}, 2));
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("0.00")) << "the other sensor's readings are not shown";

    click(window->startToolButton());
    advance(1000);
    takeRequests();
    // The held P1 is still among the sensors, so the report leaves the run alone and sends no
    // request; the missing pH sensor does not matter.
    reportSensors({{1, sensorOf(1, 1, "P1")}, {2, sensorOf(1, 2, "P2")}});
    EXPECT_TRUE(window->collecting());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false, false, false}));
    EXPECT_TRUE(takeRequests().isEmpty());

    const qint64 begin = clock->now();
    // With P1 gone the run ends at once and P2 takes its place. The box starts again at 0.00, so
    // no reading of P1 passes for one of P2.
    reportSensors({{2, sensorOf(1, 2, "P2")}});
    EXPECT_FALSE(window->collecting());
    EXPECT_EQ(window->heldSensor()->varName, "P2");
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("0.00"));
    advance(1000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    // This run recorded no sample and area selection stays off, whereas it came on after the run
    // with 1501 samples above.
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, false, true, true}));
    reportData(readingsOf("P2", {{1, 150.0}}, 2));
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("150.00"));

    reportSensors({});
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("无传感器"));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false, true, true}));
}

TEST_F(ReactionRate, CalibrationSucceedsOnlyWithTheLoggersAcknowledgement)
{
    reportSensors({{1, sensorOf(1, 1, "P")}});
    click(window->calibrationToolButton());
    hsCalibrationWidget1 *dialog = window->calibrationWidget();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->confirmToolButton()->isEnabled()) << "no live reading yet";
    reportData(readingsOf("P", {{3, 101.25}}));
    EXPECT_EQ(dialog->currentValueText()->text(), QStringLiteral("101.25"));
    // The pass with the acknowledgement comes first, so the second also shows that an earlier
    // success is not carried over to a calibration that got none.
    for (const bool acknowledged : {true, false}) {
        SCOPED_TRACE(acknowledged);
        const qint64 begin = clock->now();
        click(dialog->confirmToolButton());
        EXPECT_FALSE(dialog->exitToolButton()->isEnabled());
        advance(600);
        if (acknowledged) {
            DataLoggerInfo logger;
            logger.deviceMac = "AA";
            report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
        }
        // With the 600 ms before, this makes 3999, one short of the restart at 4000. The dialog
        // must stay locked until then, acknowledged or not.
        advance(3399);
        EXPECT_FALSE(dialog->exitToolButton()->isEnabled()) << "busy until the restart";
        advance(1);
        // The record carries the live reading in hundredths, 10125, then the reading 101.25 itself
        // and the reference value 101.3.
        EXPECT_EQ(requestsSince(begin),
                  (QStringList{"0 stop ", "500 calibrate 1 1 [10125] 101.25 101.3", "3500 sensors ", "4000 start 0"}));
        EXPECT_EQ(QToolTip::text(), acknowledged ? QStringLiteral("校准成功") : sensorCalibration::unconfirmedText());
        EXPECT_TRUE(dialog->exitToolButton()->isEnabled());
        EXPECT_TRUE(dialog->confirmToolButton()->isEnabled());
    }
    click(dialog->exitToolButton());
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ReactionRate, ALostSensorFreesTheDialogOfTheCalibrationItCutShort)
{
    reportSensors({{1, sensorOf(1, 1, "P")}});
    click(window->calibrationToolButton());
    hsCalibrationWidget1 *dialog = window->calibrationWidget();
    reportData(readingsOf("P", {{3, 101.25}}));
    click(dialog->confirmToolButton());
    advance(600);
    takeRequests();
    const qint64 lost = clock->now();
    // The loss comes 600 ms into the calibration, after its record was sent. Its remaining steps,
    // due at 3500 and 4000, would fall 2900 and 3400 ms after the loss; the 5000 ms below cover
    // both, and only the new chain of stop, frequency and start appears.
    reportSensors({});
    EXPECT_TRUE(dialog->exitToolButton()->isEnabled()) << "the dialog would stay busy and modal";
    advance(5000);
    EXPECT_EQ(requestsSince(lost), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
}

} // namespace
