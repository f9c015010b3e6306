// Metal and acid 20101 on the facade's recording boundary and the manual
// clock: the run into the chosen column by sample index, the interval
// question, the substance names, the calibration dialog and the pressure
// sensor's replacement and loss.
#include "support/juniorfixture.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "experiments/junior/exp20101.h"
#include "experiments/junior/exp20101calibrationwidget.h"
#include "experiments/junior/exp20101setwidget.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

class MetalAndAcid : public JuniorWindowFixture<Exp20101>
{
protected:
    void connectSensor() { reportSensors({{1, sensorOf(1, 1, "P")}}); }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->table()->item(row, column);
        return item ? item->text() : QString();
    }
    // Chooses the interval, answering the question with `answer`.
    void chooseInterval(const char *text, const char *answer)
    {
        DialogDriver driver;
        driver.press(QStringLiteral("Exp20101Message"), QString::fromUtf8(answer));
        window->intervalChooser()->setCurrentText(QLatin1String(text));
        DialogDriver::deliverPosted();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    // A press on the column's header, as the pupil chooses a substance.
    void pressHeader(int column)
    {
        QHeaderView *header = window->table()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        DialogDriver::deliverPosted();
    }
    void start()
    {
        click(window->startButton());
        advance(1000);
    }
};

TEST_F(MetalAndAcid, EachSampleOfTheRunLandsInItsRow)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensor();
    advance(1000);
    EXPECT_TRUE(window->startButton()->isEnabled());
    chooseInterval("500ms", "确定");
    takeRequests();
    const qint64 startedAt = clock->now();
    start();
    EXPECT_EQ(requestsSince(startedAt), (QStringList{"0 stop ", "500 frequency  code 8", "1000 start 0"}));
    EXPECT_FALSE(window->intervalChooser()->isEnabled());
    EXPECT_FALSE(window->settingButton()->isEnabled());

    reportData(readingsOf("P", {{0, 100.0}, {7, 103.5}}));
    ASSERT_EQ(window->table()->rowCount(), 8);
    EXPECT_EQ(cell(7, 0), QStringLiteral("3.50"));
    EXPECT_EQ(cell(7, 1), QStringLiteral("103.50"));
    EXPECT_EQ(cell(3, 1), QString());
    EXPECT_EQ(window->readout()->text(), QStringLiteral("103.50"));
    // A stray index far beyond the run is no row of it.
    reportData(readingsOf("P", {{50000, 99.0}}));
    EXPECT_EQ(window->table()->rowCount(), 8);
    const QSharedPointer<QCPGraphDataContainer> curve = window->plot()->graph(0)->data();
    ASSERT_EQ(curve->size(), 2);
    EXPECT_DOUBLE_EQ((curve->constEnd() - 1)->key, 3.5);
    EXPECT_GE(window->plot()->yAxis->range().upper, 103.5);

    takeRequests();
    const qint64 stoppedAt = clock->now();
    click(window->stopButton());
    advance(1000);
    EXPECT_EQ(requestsSince(stoppedAt), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    // After the run the preview leaves the table alone.
    reportData(readingsOf("P", {{2, 101.0}}));
    EXPECT_EQ(cell(2, 1), QString());

    // The next metal's run keeps the first one's column.
    pressHeader(2);
    start();
    reportData(readingsOf("P", {{1, 100.5}}));
    EXPECT_EQ(cell(1, 2), QStringLiteral("100.50"));
    EXPECT_EQ(cell(7, 1), QStringLiteral("103.50"));
    // A metal measured again starts from an empty column.
    click(window->stopButton());
    advance(1000);
    pressHeader(1);
    start();
    EXPECT_EQ(cell(7, 1), QString());
    EXPECT_EQ(cell(1, 2), QStringLiteral("100.50"));
}

TEST_F(MetalAndAcid, AStartNeedsASubstanceAndTheIntervalQuestionGuardsTheData)
{
    connectSensor();
    // A press on the time header takes the substance back: the time column
    // is current only until that press is handled.
    pressHeader(2);
    pressHeader(0);
    EXPECT_EQ(window->table()->currentColumn(), 2);
    QTableWidget *table = window->table();
    table->selectionModel()->setCurrentIndex(table->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    advance(1000);
    takeRequests();
    const QString message = DialogDriver::messageOf([&] { click(window->startButton()); },
                                                    QStringLiteral("Exp20101Message"));
    EXPECT_TRUE(message.contains(QStringLiteral("请选择要采集的物质"))) << message.toStdString();
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty());

    pressHeader(1);
    start();
    reportData(readingsOf("P", {{1, 101.0}}));
    click(window->stopButton());
    advance(1000);
    chooseInterval("1s", "取消");
    EXPECT_EQ(window->intervalChooser()->currentText(), QStringLiteral("100ms"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("101.00"));
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 1);
    chooseInterval("1s", "确定");
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(1, 0), QStringLiteral("1.00"));
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 0);
}

TEST_F(MetalAndAcid, TheSubstancesAreRenamedAndABlankNameIsTheDefault)
{
    click(window->settingButton());
    Exp20101SetWidget *dialog = window->namesDialog();
    ASSERT_TRUE(dialog->isVisible());
    dialog->nameEdit(0)->setText(QStringLiteral("铝"));
    dialog->nameEdit(1)->setText(QStringLiteral("  \t"));
    dialog->confirmButton()->click();
    DialogDriver::deliverPosted();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(window->table()->horizontalHeaderItem(1)->text(), QStringLiteral("铝"));
    EXPECT_EQ(window->table()->horizontalHeaderItem(2)->text(), QStringLiteral("锌"));
    EXPECT_EQ(window->plot()->graph(0)->name(), QStringLiteral("铝"));
    // Opened again, it shows the names in use.
    click(window->settingButton());
    EXPECT_EQ(dialog->nameEdit(0)->text(), QStringLiteral("铝"));
}

TEST_F(MetalAndAcid, TheCalibrationSendsTheKeptReadingAndNothingWithout)
{
    connectSensor();
    advance(1000);
    click(window->calibrateButton());
    Exp20101CalibrationWidget *dialog = window->calibrationDialog();
    ASSERT_TRUE(dialog->isVisible());
    takeRequests();
    dialog->calibrateButton()->click();
    DialogDriver::deliverPosted();
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "no reading yet";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("尚未收到传感器的读数"));

    reportData(readingsOf("P", {{3, 100.004}}));
    EXPECT_EQ(dialog->readingLabel()->text(), QStringLiteral("100.00"));
    // The label's text says nothing: the kept reading goes out.
    dialog->readingLabel()->setText(QStringLiteral("12"));
    dialog->referenceEdit()->setText(QStringLiteral("101.3"));
    const qint64 begin = clock->now();
    dialog->calibrateButton()->click();
    DialogDriver::deliverPosted();
    EXPECT_FALSE(dialog->calibrateButton()->isEnabled());
    advance(600);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(3500);
    EXPECT_EQ(requestsSince(begin),
              (QStringList{"0 stop ", "500 calibrate 1 1 [10000] 100 101.3", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(dialog->calibrateButton()->isEnabled());

    // Another sensor's reading is not this one's: the dialog forgets it.
    reportSensors({{2, sensorOf(1, 2, "P2")}});
    takeRequests();
    dialog->calibrateButton()->click();
    DialogDriver::deliverPosted();
    advance(5000);
    QStringList sent = takeRequests();
    EXPECT_FALSE(sent.join(' ').contains(QStringLiteral("calibrate"))) << sent.join(", ").toStdString();
}

// The pressure sensor lost and found again during the calibration: the
// preview the found sensor asks for waits for the calibration's end, and the
// dialog ends as ever (before, it cut the calibration and left the dialog
// busy with both buttons off).
TEST_F(MetalAndAcid, ASensorFoundAgainDuringTheCalibrationWaitsForItsEnd)
{
    connectSensor();
    advance(1000);
    click(window->calibrateButton());
    Exp20101CalibrationWidget *dialog = window->calibrationDialog();
    reportData(readingsOf("P", {{3, 100.0}}));
    dialog->referenceEdit()->setText(QStringLiteral("101.3"));
    takeRequests();
    const qint64 begin = clock->now();
    dialog->calibrateButton()->click();
    DialogDriver::deliverPosted();
    advance(1000);
    reportSensors({});
    reportSensors({{1, sensorOf(1, 1, "P")}});
    advance(5000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 1 1 [10000] 100 101.3", "3500 sensors ",
                                                 "4000 start 0", "4000 stop ", "4500 frequency  200", "5000 start 0"}));
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    EXPECT_TRUE(dialog->calibrateButton()->isEnabled());
    EXPECT_TRUE(window->startButton()->isEnabled());
}

TEST_F(MetalAndAcid, AnotherPressureSensorTakesOverAndALossEndsTheRun)
{
    connectSensor();
    reportSensors({{2, sensorOf(1, 2, "P2")}});
    EXPECT_TRUE(window->startButton()->isEnabled()) << "replaced in the same report";
    reportData(readingsOf("P2", {{1, 99.5}}, 2));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("99.50"));

    start();
    takeRequests();
    const qint64 lostAt = clock->now();
    reportSensors({});
    advance(1000);
    EXPECT_EQ(requestsSince(lostAt), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
}

} // namespace
