// Ionisation equilibrium 41010 on the facade's recording boundary: its
// three runs of smooth pH curves, the pH sensor's decimals, the interval
// question answered No, the stop at the collection time, results without a
// unit, and the two-point calibration with and without the logger's
// acknowledgement.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp41010.h"
#include "experiments/senior/hsdemarcatewidget.h"

#include "acquisition/sensorcalibration.h"
#include "shell/base/sharedtables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

// Drives the experiment window the way a user and a logger would: buttons are clicked, sensor
// lists and readings are reported, and the clock is moved by hand. Every test that records or
// calibrates first reports a pH sensor. What the window asks of the logger is read back as text,
// where the leading number is the milliseconds since a noted moment, so both the order and the
// spacing of requests are checked. A recording starts through a chain of timed requests, and
// start() waits that chain out before any reading is reported. Answers to modal questions are
// queued in a driver before the action that raises them.
class IonisationEquilibrium : public SeniorWindowFixture<Exp41010>
{
protected:
    // The interval question answered with the standard button.
    void answerInterval(int index, QMessageBox::StandardButton answer)
    {
        // The answer has to be queued before the index changes, because the question comes up as a
        // result of that change and a box nobody answers would hold the test. The check on
        // finished() makes the helper fail if no question was asked, so it suits only a change
        // that really raises one.
        DialogDriver driver;
        driver.then(QStringLiteral("intervalQuestion"),
                    [answer](QWidget *box) { static_cast<QMessageBox *>(box)->button(answer)->click(); });
        window->intervalChooser()->setCurrentIndex(index);
        DialogDriver::deliverPosted();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    void start()
    {
        // Collecting begins with the last request of the chain, 1000 ms after the click, so a
        // shorter wait would fail here. The ASSERT leaves this helper alone and not the calling
        // test, which runs on after a failed start.
        click(window->startToolButton());
        advance(1000);
        ASSERT_TRUE(window->collecting());
    }
};

TEST_F(IonisationEquilibrium, ThreeRunsOfSmoothPhCurves)
{
    QTabWidget *tabs = window->runTabWidget();
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ((QStringList{tabs->tabText(0), tabs->tabText(1), tabs->tabText(2)}),
              (QStringList{"浓度", "温度", "同离子效应"}));
    // Row 0 of a header table holds the quantity and row 1 the curves from column 1 on, so column
    // 1 belongs to graph 0 and column 2 to graph 1.
    QTableWidget *header = window->headerTable(0);
    EXPECT_EQ(header->item(0, 1)->text(), QStringLiteral("pH"));
    EXPECT_EQ(header->item(1, 1)->text(), QStringLiteral("醋酸"));
    EXPECT_EQ(header->item(1, 2)->text(), QStringLiteral("盐酸"));
    EXPECT_EQ(window->headerTable(1)->item(1, 1)->text(), QStringLiteral("70[℃]"));
    EXPECT_EQ(window->headerTable(2)->item(1, 1)->text(), QStringLiteral("醋酸铵"));
    CustomPlotEx *plot = window->runPlot(0);
    ASSERT_EQ(plot->graphCount(), 2);
    for (int curve = 0; curve < 2; ++curve) {
        EXPECT_TRUE(plot->graph(curve)->smooth()) << curve;
        EXPECT_EQ(plot->graph(curve)->pen().color(), chemistryRunColors.at(curve));
    }
    EXPECT_EQ(plot->yAxis->range(), QCPRange(0, 14));
    // Setting the text of the header cell renames the curve, and both the cell and the graph must
    // take all 40 characters.
    const QString long40(40, QChar(u'醋'));
    header->item(1, 1)->setText(long40);
    EXPECT_EQ(header->item(1, 1)->text(), long40) << "no cut to 30 characters here";
    EXPECT_EQ(plot->graph(0)->name(), long40);
}

TEST_F(IonisationEquilibrium, ThePhShowsTheSensorsDecimals)
{
    // The same reading of 7.0 is shown with the decimals of the sensor reported last: 2 give 7.00
    // and 3 give 7.000.
    for (const auto &[decimals, shown] : {std::pair{2, "7.00"}, std::pair{3, "7.000"}}) {
        reportSensors({{1, sensorOf(20, 1, "pH", decimals)}});
        reportData(readingsOf("pH", {{2, 7.0}}));
        EXPECT_EQ(window->valueText()->text(), QLatin1String(shown));
    }
    // A report replaces the whole sensor list, so the pH sensor of the loop above is gone here and
    // Start is locked with it.
    reportSensors({{1, sensorOf(1, 1, "P")}});
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("无传感器")) << "a pressure sensor is no pH sensor";
    EXPECT_FALSE(window->startToolButton()->isEnabled());
}

TEST_F(IonisationEquilibrium, NoToTheIntervalQuestionKeepsTheDataAndFiveHundredMillisecondsStopAt240)
{
    reportSensors({{1, sensorOf(20, 1, "pH")}});
    start();
    reportData(readingsOf("pH", {{0, 2.88}, {1, 2.90}}));
    click(window->stopToolButton());
    advance(1000);
    // No puts the chooser back to 100ms and leaves row 1 at 2.90. The order of the two answers
    // matters, since the Yes that follows empties that cell.
    answerInterval(1, QMessageBox::No);
    EXPECT_EQ(window->intervalChooser()->currentText(), QStringLiteral("100ms"));
    EXPECT_EQ(window->bodyTable(0)->item(1, 1)->text(), QStringLiteral("2.90"));
    answerInterval(2, QMessageBox::Yes);
    EXPECT_EQ(window->intervalChooser()->currentText(), QStringLiteral("500ms"));
    EXPECT_EQ(window->bodyTable(0)->item(1, 1)->text(), QString());

    // Drops the requests of the first recording, so that the list below holds just the chain of
    // the second one.
    takeRequests();
    qint64 begin = clock->now();
    start();
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  code 8", "1000 start 0"}));
    std::vector<std::pair<int64_t, double>> samples;
    // At 500 ms index 240 falls on 240 x 0.5 = 120 s with the value 2.88 + 0.240 = 3.12. Going on
    // to 260 puts 20 samples behind the stop into the same delivery.
    for (int64_t index = 0; index <= 260; ++index)
        samples.emplace_back(index, 2.88 + double(index) / 1000);
    begin = clock->now();
    reportData(readingsOf("pH", samples));
    EXPECT_FALSE(window->collecting());
    // The closing chain needs 1000 ms; waiting twice as long would also bring a second, unwanted
    // chain to light.
    advance(2000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    QTableWidget *body = window->bodyTable(0);
    EXPECT_EQ(body->item(240, 0)->text(), QStringLiteral("120.00"));
    EXPECT_EQ(body->item(240, 1)->text(), QStringLiteral("3.12"));
    // Rows 0 to 241: the sample after the stop at index 240 still gets a row, the ones from 242 to
    // 260 do not.
    EXPECT_EQ(body->rowCount(), 242);

    // The span's rows carry the curve's name alone, the table centred on the plot.
    click(window->selectAreaToolButton());
    CustomPlotEx *plot = window->runPlot(0);
    // 10 to 20 s are the indices 20 to 40, with values from 2.90 to 2.92. Column 1 therefore shows
    // the highest, 2.92, and column 3 the difference, 0.02. The second curve has no points and
    // adds no row, which leaves the result in row 1.
    plot->setSelectArea(10, 20);
    window->selectAreaFinish();
    QTableWidget *results = window->resultTable(0);
    ASSERT_EQ(results->rowCount(), 2);
    EXPECT_EQ(results->item(1, 0)->text(), QStringLiteral("醋酸"));
    EXPECT_EQ(results->item(1, 1)->text(), QStringLiteral("2.92"));
    EXPECT_EQ(results->item(1, 3)->text(), QStringLiteral("0.02"));
    EXPECT_EQ(results->y(), plot->height() / 2 - results->height() / 2);
}

TEST_F(IonisationEquilibrium, TwoPointCalibrationSucceedsOnlyWithTheLoggersAcknowledgement)
{
    reportSensors({{1, sensorOf(20, 1, "pH")}});
    // Both rounds use the same window, so the second also proves that the dialog starts afresh:
    // the low point cannot be recorded until a new reading arrives.
    for (const bool acknowledged : {true, false}) {
        SCOPED_TRACE(acknowledged);
        click(window->calibrationToolButton());
        hsDemarcateWidget *dialog = window->calibrationWidget();
        ASSERT_TRUE(dialog->isVisible());
        DialogDriver::deliverPosted();
        EXPECT_EQ(dialog->lowLineEdit()->text(), QStringLiteral("4"));
        EXPECT_EQ(dialog->highLineEdit()->text(), QStringLiteral("9.18"));
        EXPECT_FALSE(dialog->recordLowButton()->isEnabled()) << "no reading since the dialog opened";
        // The raw value shown is the reading without its decimal point, 4.25 as 425. The same
        // number returns in the request below, next to 918 for the high point of 9.18.
        reportData(readingsOf("pH", {{1, 4.25}}));
        EXPECT_EQ(dialog->adValueText()->text(), QStringLiteral("425"));
        click(dialog->recordLowButton());
        reportData(readingsOf("pH", {{2, 9.18}}));
        click(dialog->recordHighButton());
        const qint64 begin = clock->now();
        click(dialog->confirmToolButton());
        EXPECT_FALSE(dialog->exitToolButton()->isEnabled());
        // 600 ms is just past the demarcate request at 500, so the acknowledgement answers a
        // request already sent.
        advance(600);
        if (acknowledged) {
            DataLoggerInfo logger;
            logger.deviceMac = "AA";
            report(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, logger);
        }
        // Together with the 600 above this reaches 4000 ms, the moment of the final start request.
        advance(3400);
        // The requests are the same in both rounds. What the acknowledgement decides is the
        // message, and Exit comes back either way.
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 demarcate 1 range 0 offset 425 AD 425-918 value 4-9.18",
                                                     "3500 sensors ", "4000 start 0"}));
        EXPECT_EQ(QToolTip::text(), acknowledged ? QStringLiteral("标定成功") : sensorCalibration::unconfirmedText());
        EXPECT_TRUE(dialog->exitToolButton()->isEnabled());
        click(dialog->exitToolButton());
        EXPECT_FALSE(dialog->isVisible());
    }
}

} // namespace
