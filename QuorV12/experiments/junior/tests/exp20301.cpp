// Acid-base neutralisation 20301 on the facade's recording boundary and the
// manual clock: the drop counter's set-up, a row per drop of a run at the
// typed drops per millilitre, the run's length, and the two-point pH
// calibration.
#include "support/juniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/junior/exp20101demarcatewidget.h"
#include "experiments/junior/exp20301.h"
#include "acquisition/sensorcalibration.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

class AcidBase : public JuniorWindowFixture<Exp20301>
{
protected:
    // The pH sensor on channel 1 and the drop counter on channel 2; the
    // counter's set-up chain runs out.
    void connectSensors()
    {
        reportSensors({{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}});
        advance(2500);
    }
    // Drop records of the counter: `valid` false is a drop.
    static dataLoggerDataMap drops(std::vector<bool> valid)
    {
        dataLoggerDataMap data = readingsOf("D", std::vector<std::pair<int64_t, double>>(valid.size(), {0, 0.0}), 2);
        for (size_t i = 0; i < valid.size(); ++i)
            data[2][i].valid = valid[i];
        return data;
    }
    void start()
    {
        click(window->startButton());
        advance(1000);
    }
    void stop()
    {
        click(window->stopButton());
        advance(1000);
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->table()->item(row, column);
        return item ? item->text() : QString();
    }
    // Types into the drops edit as a pupil does and ends the editing.
    void typeDrops(const QString &keys)
    {
        QLineEdit *edit = window->dropsEdit();
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, keys);
    }
    void finishDrops()
    {
        emit window->dropsEdit()->editingFinished();
        DialogDriver::deliverPosted();
    }
};

TEST_F(AcidBase, TheCounterIsPoweredAndSetToCountOnce)
{
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->calibrateButton()->isEnabled());
    EXPECT_TRUE(window->clearButton()->isEnabled());
    takeRequests();
    const qint64 at = clock->now();
    reportSensors({{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}});
    // A chain started before the set-up's end would drop the power command.
    advance(2299);
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->calibrateButton()->isEnabled());
    advance(1);
    EXPECT_EQ(requestsSince(at), (QStringList{"0 stop ", "500 titration AA 2 1", "1000 ion AA 20", "1800 sensors ",
                                              "2300 start 0"}));
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_TRUE(window->calibrateButton()->isEnabled());

    // The same counter reported again is no new one; without the pH sensor
    // Start waits.
    reportSensors({{2, sensorOf(96, 2, "D", 0)}});
    advance(3000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
}

TEST_F(AcidBase, TheVolumesFollowTheDropsPerMillilitre)
{
    EXPECT_EQ(window->table()->rowCount(), 10);
    EXPECT_EQ(cell(4, 0), QStringLiteral("0.065")) << "4 drops at 62 a millilitre";
    // What is typed stays as typed; a count that is not 1 to 100 is refused
    // in a message and the 62 drops are back.
    for (const char *typed : {"0", "101", "1e3", "-5", "1,5", "7.5", "x"}) {
        SCOPED_TRACE(typed);
        typeDrops(QString::fromLatin1(typed));
        EXPECT_EQ(window->dropsEdit()->text(), QString::fromLatin1(typed));
        const QString shown = DialogDriver::messageOf([&] { finishDrops(); }, QStringLiteral("typedNumberRefusal"));
        EXPECT_TRUE(shown.contains(QStringLiteral("“%1”").arg(QLatin1String(typed)))) << shown.toStdString();
        EXPECT_EQ(window->dropsEdit()->text(), QStringLiteral("62"));
        EXPECT_EQ(cell(4, 0), QStringLiteral("0.065"));
    }
    typeDrops(QStringLiteral("100"));
    finishDrops();
    EXPECT_EQ(cell(4, 0), QStringLiteral("0.040"));
    typeDrops(QStringLiteral("1e2"));
    finishDrops();
    EXPECT_EQ(window->dropsEdit()->text(), QStringLiteral("1e2"));
    EXPECT_EQ(cell(4, 0), QStringLiteral("0.040"));
    // An empty text is the 62 drops again.
    typeDrops(QString());
    finishDrops();
    EXPECT_EQ(window->dropsEdit()->text(), QStringLiteral("62"));
    EXPECT_EQ(cell(4, 0), QStringLiteral("0.065"));
}

TEST_F(AcidBase, EachDropOfTheRunIsARowOfTheVolumeBeforeItAndThePhShown)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    reportData(readingsOf("pH", {{1, 2.5}}));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("2.50"));
    takeRequests();
    const qint64 startedAt = clock->now();
    click(window->startButton());
    // Before the run records, a drop is the preview's.
    reportData(drops({false}));
    advance(1000);
    EXPECT_EQ(requestsSince(startedAt), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_FALSE(window->dropsEdit()->isEnabled());
    EXPECT_FALSE(window->startButton()->isEnabled());

    // Two drops in one delivery are two rows; a valid record is no drop.
    reportData(drops({false, true, false}));
    EXPECT_EQ(cell(0, 1), QStringLiteral("2.50"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("2.50"));
    EXPECT_EQ(cell(2, 1), QString());
    reportData(readingsOf("pH", {{2, 7.0}, {3, 14.2}}));
    for (int n = 0; n < 10; ++n)
        reportData(drops({false}));
    ASSERT_EQ(window->table()->rowCount(), 12);
    EXPECT_EQ(cell(11, 0), QStringLiteral("0.177"));
    EXPECT_EQ(cell(11, 1), QStringLiteral("14.20"));
    const QSharedPointer<QCPGraphDataContainer> curve = window->plot()->graph(0)->data();
    ASSERT_EQ(curve->size(), 12);
    EXPECT_DOUBLE_EQ((curve->constEnd() - 1)->key, 11 / 62.0);
    EXPECT_GT(window->plot()->yAxis->range().upper, 14.2);
    EXPECT_GT(window->plot()->xAxis->range().upper, 11 / 62.0);

    // Without the pH sensor a drop has no pH to record.
    reportSensors({{2, sensorOf(96, 2, "D", 0)}});
    reportData(drops({false}));
    EXPECT_EQ(window->table()->rowCount(), 12);
    EXPECT_TRUE(window->stopButton()->isEnabled()) << "the run goes on";

    stop();
    reportSensors({{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}});
    reportData(readingsOf("pH", {{4, 7.0}}));
    reportData(drops({false}));
    EXPECT_EQ(window->table()->rowCount(), 12) << "the preview records nothing";
    EXPECT_TRUE(window->startButton()->isEnabled());
    // The next run starts from row 0 of a cleared table.
    start();
    reportData(drops({false}));
    EXPECT_EQ(window->table()->rowCount(), 10);
    EXPECT_EQ(cell(0, 1), QStringLiteral("7.00"));
    EXPECT_EQ(cell(1, 1), QString());
}

TEST_F(AcidBase, TheRunLengthIsTheRunsOwn)
{
    connectSensors();
    window->lengthChooser()->setCurrentIndex(0); // 5min
    start();
    advance(100000);
    stop();
    start();
    advance(250000); // past the first run's end
    EXPECT_TRUE(window->stopButton()->isEnabled()) << "the second run is not cut short";
    takeRequests();
    const qint64 at = clock->now();
    advance(50000);
    EXPECT_FALSE(window->stopButton()->isEnabled());
    EXPECT_EQ(requestsSince(at).size(), 3);

    window->lengthChooser()->setCurrentIndex(3); // 不限
    start();
    advance(1300000);
    EXPECT_TRUE(window->stopButton()->isEnabled());
}

TEST_F(AcidBase, TheTwoPointCalibrationNeedsTwoDistinctTypedPoints)
{
    connectSensors();
    click(window->calibrateButton());
    Exp20101DemarcateWidget *dialog = window->calibrationDialog();
    ASSERT_TRUE(dialog->isVisible());
    reportData(readingsOf("pH", {{1, 4.0}}));
    EXPECT_EQ(dialog->readingLabel()->text(), QStringLiteral("4.00"));
    EXPECT_EQ(dialog->rawLabel()->text(), QStringLiteral("400"));

    const auto confirmSends = [&] {
        takeRequests();
        dialog->calibrateButton()->click();
        DialogDriver::deliverPosted();
        advance(5000);
        return !takeRequests().isEmpty();
    };
    // An empty or non-numeric edit records no point.
    dialog->lowRecordButton()->click();
    dialog->lowEdit()->setText(QStringLiteral("4.00"));
    dialog->highEdit()->setText(QStringLiteral("pH"));
    dialog->highRecordButton()->click();
    EXPECT_FALSE(confirmSends());
    // Two points on one raw value or one pH make no line.
    dialog->lowRecordButton()->click();
    dialog->highEdit()->setText(QStringLiteral("9.18"));
    dialog->highRecordButton()->click();
    EXPECT_FALSE(confirmSends()) << "one raw value";
    reportData(readingsOf("pH", {{2, 9.18}}));
    dialog->highEdit()->setText(QStringLiteral("4"));
    dialog->highRecordButton()->click();
    EXPECT_FALSE(confirmSends()) << "one pH";
    // A changed edit takes the point's recorded look away.
    EXPECT_EQ(dialog->highRecordButton()->styleSheet(), dialog->highRecordButton()->property("style2").toString());
    dialog->highEdit()->setText(QStringLiteral("9.18"));
    EXPECT_EQ(dialog->highRecordButton()->styleSheet(), dialog->highRecordButton()->property("style1").toString());
    dialog->highRecordButton()->click();

    takeRequests();
    const qint64 begin = clock->now();
    dialog->calibrateButton()->click();
    DialogDriver::deliverPosted();
    EXPECT_TRUE(dialog->spinner()->isVisible());
    EXPECT_FALSE(dialog->exitButton()->isEnabled());
    advance(4000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 demarcate 1 range 0 offset 400 AD 400-918 value 4-9.18",
                                                 "3500 sensors ", "4000 start 0"}));
    // Unacknowledged, it says so; the button reads "校准" afterwards.
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    EXPECT_EQ(dialog->calibrateButton()->text(), QStringLiteral("校准"));
    EXPECT_TRUE(dialog->exitButton()->isEnabled());

    dialog->calibrateButton()->click();
    DialogDriver::deliverPosted();
    advance(600);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, logger);
    advance(3500);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("标定成功"));

    // Opened again, both points are to be recorded anew.
    dialog->exitButton()->click();
    click(window->calibrateButton());
    EXPECT_TRUE(dialog->lowEdit()->text().isEmpty());
    EXPECT_FALSE(dialog->lowRecordButton()->property("AD").isValid());
}

// The drop counter lost and found again during the calibration: its set-up
// waits for the calibration's end, and the dialog ends as ever (before, the
// set-up cut the calibration and left the dialog busy with both buttons off).
TEST_F(AcidBase, ACounterFoundAgainDuringTheCalibrationIsSetUpAfterIt)
{
    connectSensors();
    click(window->calibrateButton());
    Exp20101DemarcateWidget *dialog = window->calibrationDialog();
    reportData(readingsOf("pH", {{1, 4.0}}));
    dialog->lowEdit()->setText(QStringLiteral("4.00"));
    dialog->lowRecordButton()->click();
    reportData(readingsOf("pH", {{2, 9.18}}));
    dialog->highEdit()->setText(QStringLiteral("9.18"));
    dialog->highRecordButton()->click();
    takeRequests();
    const qint64 begin = clock->now();
    dialog->calibrateButton()->click();
    DialogDriver::deliverPosted();
    ASSERT_FALSE(dialog->exitButton()->isEnabled());
    advance(1000);
    reportSensors({{1, sensorOf(20, 1, "pH")}});
    reportSensors({{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}});
    advance(3000);
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    EXPECT_TRUE(dialog->exitButton()->isEnabled());
    EXPECT_FALSE(window->startButton()->isEnabled()) << "until the counter is set up";
    advance(3000);
    EXPECT_EQ(requestsSince(begin),
              (QStringList{"0 stop ", "500 demarcate 1 range 0 offset 400 AD 400-918 value 4-9.18", "3500 sensors ",
                           "4000 start 0", "4000 stop ", "4500 titration AA 2 1", "5000 ion AA 20", "5800 sensors ",
                           "6300 start 0"}));
    EXPECT_TRUE(window->startButton()->isEnabled());
}

} // namespace
