// Enzyme activity 42005 on the facade's recording boundary: the conditions
// (two rows from the eighth, none after the fourteenth, duplicates refused,
// the caption cell after a removal), the recording of the checked condition
// with its stop at the collection time, the span results, the sensors, and
// both calibrations with the loss of the calibrated sensor.
#include "support/seniorfixture.h"

#include "experiments/senior/customconditionwidget.h"
#include "experiments/senior/exp42005.h"
#include "experiments/senior/hsbiologycalibrationwidget.h"
#include "experiments/senior/hsbiologydemarcatewidget.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "dialogs/flowlayout.h"
#include "dialogs/qradiobuttonlist.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

// Exercises the experiment window through clicks, reported sensors and readings, and a clock moved
// by hand. A condition lives in three places that must stay in step: a button in the group, a
// column of the tables and a curve of the plot, with button and curve i belonging to column i + 1.
// The helpers read these lists back so that tests can compare them after each addition or removal.
// Recording goes into the checked condition, needs a reported pressure sensor and begins only
// after the start chain of 1000 ms. Requests to the logger are compared as text that leads with
// the milliseconds since a noted moment.
class EnzymeActivity : public SeniorWindowFixture<Exp42005>
{
protected:
    // The expected vectors in the tests rely on this order: pH calibration, pressure calibration,
    // Start, Stop, select area, delete, clear. A lone true in fourth place thus means that nothing
    // but Stop can be pressed. Reordering the list would silently change the meaning of every such
    // vector.
    std::vector<bool> buttons() const
    {
        return enabledOf({window->demarcateToolButton(), window->calibrationToolButton(), window->startToolButton(),
                          window->stopToolButton(), window->selectAreaToolButton(), window->deleteToolButton(),
                          window->clearToolButton()});
    }
    // Gives the captions in the order of the button group, the reference with which header and
    // curves are compared.
    QStringList conditionTexts() const
    {
        QStringList texts;
        for (QAbstractButton *button : window->conditions()->buttons())
            texts << button->text();
        return texts;
    }
    // Column 0 is skipped because the conditions begin at column 1; their names stand in row 1,
    // below the pressure caption of row 0.
    QStringList headerTexts() const
    {
        QStringList texts;
        QTableWidget *header = window->headerTableWidget();
        for (int k = 1; k < header->columnCount(); ++k)
            texts << header->item(1, k)->text();
        return texts;
    }
    // Lists the names in graph order, so a curve that is present but in the wrong place fails the
    // comparison too.
    QStringList curveNames() const
    {
        QStringList names;
        for (int i = 0; i < window->plotWidget()->graphCount(); ++i)
            names << window->plotWidget()->graph(i)->name();
        return names;
    }
    // The layout's type tells the two arrangements apart: a FlowLayout from eight conditions on,
    // another layout below that.
    bool flowing() const { return dynamic_cast<FlowLayout *>(window->conditionArea()->layout()) != nullptr; }
    // The condition typed into the pop-up and confirmed.
    void enterCondition(const QString &value)
    {
        // A value that already exists raises a modal warning from the OK click, so a caller
        // expecting one must have its driver ready before calling this.
        click(window->addToolButton());
        window->conditionPopup()->valueEdit->setText(value);
        window->conditionPopup()->okButton->click();
        DialogDriver::deliverPosted();
    }
    void check(int condition)
    {
        // Takes the position in the group, not the pH value. The condition checked here is the one
        // that the next recording, deletion or removal acts on.
        window->conditions()->buttons().at(condition)->setChecked(true);
        DialogDriver::deliverPosted();
    }
    // Removes the checked condition, confirming the question.
    void removeChecked()
    {
        // The question is modal, so its answer is queued before the click. The helper fails when
        // no question appears, which is why the removal refused at the last condition is tested
        // without it.
        DialogDriver driver;
        driver.press(QStringLiteral("biologyQuestion"), QStringLiteral("确定"));
        click(window->subtractToolButton());
        DialogDriver::deliverPosted();
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    // Starts a recording at the chosen interval and time and waits out its chain.
    void startRecording()
    {
        // A failed ASSERT ends this helper but not the test that called it. The wait matches the
        // last request of the chain, the point from which readings are recorded.
        click(window->startToolButton());
        advance(1000);
        ASSERT_TRUE(window->collecting());
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->dataTableWidget()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }
};

TEST_F(EnzymeActivity, ConditionsTakeTwoRowsFromTheEighthAndStopAtFourteen)
{
    // The window opens with three conditions, the first one checked, and this needs no sensor.
    EXPECT_EQ(conditionTexts(), (QStringList{"pH=3", "pH=7", "pH=11"}));
    EXPECT_EQ(headerTexts(), conditionTexts());
    EXPECT_EQ(curveNames(), conditionTexts());
    EXPECT_TRUE(window->conditions()->buttons().constFirst()->isChecked());
    EXPECT_EQ(window->headerTableWidget()->item(0, 1)->text(), QStringLiteral("压强[kPa]"));
    // The caption sits in column 1 and spans the columns of all three conditions. That makes it
    // vulnerable when column 1 is removed, which the loop at the end of this test covers.
    EXPECT_EQ(window->headerTableWidget()->columnSpan(0, 1), 3);

    // pH=7 again is refused with the warning and the pop-up stays; pH=7.0 is another condition.
    {
        // Duplicates are found by the text and not by the number: 7 collides with pH=7, whereas
        // 7.0 is accepted further down although it is the same value.
        DialogDriver driver;
        QString warning;
        driver.then(QStringLiteral("conditionExists"), [&warning](QWidget *box) {
            auto *message = static_cast<QMessageBox *>(box);
            warning = message->windowTitle() + QLatin1Char(' ') + message->text();
            message->button(QMessageBox::Ok)->click();
        });
        enterCondition(QStringLiteral("7"));
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(warning, QStringLiteral("自定义pH 输入的pH值已存在"));
        EXPECT_TRUE(window->conditionPopup()->isVisible());
        EXPECT_EQ(window->conditions()->buttons().size(), 3);
    }
    enterCondition(QStringLiteral("7.0"));
    EXPECT_FALSE(window->conditionPopup()->isVisible());
    EXPECT_EQ(conditionTexts().last(), QStringLiteral("pH=7.0"));

    // Four conditions exist by now, so the first pass makes five. The values run from 1.5 to 10.5
    // in steps of 1 and collide with none of 3, 7, 11 and 7.0, which keeps the warning out of this
    // loop.
    for (int added = 5; added <= 14; ++added) {
        SCOPED_TRACE(added);
        enterCondition(QString::number(added - 4 + 0.5));
        EXPECT_EQ(window->conditions()->buttons().size(), added);
        EXPECT_EQ(flowing(), added >= 8);
        EXPECT_EQ(window->addToolButton()->isEnabled(), added < 14);
    }
    EXPECT_EQ(headerTexts(), conditionTexts());
    EXPECT_EQ(curveNames(), conditionTexts());
    // A set drops equal colours, so a size of 14 proves that no two curves share one.
    QSet<QRgb> colours;
    for (int i = 0; i < window->plotWidget()->graphCount(); ++i)
        colours.insert(window->plotWidget()->graph(i)->pen().color().rgb());
    EXPECT_EQ(colours.size(), 14) << "each curve its own colour";
    // The button is disabled at fourteen, so the slot is called directly to show that it refuses
    // by itself as well.
    window->addButtonClicked();
    EXPECT_FALSE(window->conditionPopup()->isVisible()) << "no fifteenth condition";

    // Back to one row at seven; the last condition cannot be removed.
    for (int left = 13; left >= 1; --left) {
        SCOPED_TRACE(left);
        // Each pass removes whatever is checked at that point, so this also requires that the
        // window checks another condition after a removal.
        removeChecked();
        EXPECT_EQ(window->conditions()->buttons().size(), left);
        EXPECT_EQ(flowing(), left >= 8);
        EXPECT_TRUE(window->addToolButton()->isEnabled());
        EXPECT_EQ(window->subtractToolButton()->isEnabled(), left > 1);
        EXPECT_EQ(headerTexts(), conditionTexts());
        EXPECT_EQ(curveNames(), conditionTexts());
        // An ASSERT, because the next line dereferences the item, and a caption lost with its
        // column would be a null pointer there.
        ASSERT_NE(window->headerTableWidget()->item(0, 1), nullptr) << "the pressure caption went with its column";
        EXPECT_EQ(window->headerTableWidget()->item(0, 1)->text(), QStringLiteral("压强[kPa]"));
    }
    // Called directly since the button is disabled with one condition left. No driver is waiting
    // here, so the slot must return without asking.
    window->subtractButtonClicked();
    EXPECT_EQ(window->conditions()->buttons().size(), 1);
}

TEST_F(EnzymeActivity, AfterARemovalTheCheckedConditionRecordsIntoItsOwnColumn)
{
    reportSensors({{1, sensorOf(1, 1, "P")}});
    removeChecked(); // pH=3 of column 1: pH=7 is checked, and its column is now 1
    ASSERT_EQ(conditionTexts(), (QStringList{"pH=7", "pH=11"}));
    EXPECT_EQ(headerTexts(), conditionTexts());
    EXPECT_EQ(window->headerTableWidget()->item(0, 1)->text(), QStringLiteral("压强[kPa]"));
    startRecording();
    // Graph 0 and column 1 both stand for pH=7 now. An index kept from before the removal would
    // send the readings to column 2, where the cell must not even have an item.
    reportData(readingsOf("P", {{0, 101.3}, {1, 101.8}}));
    EXPECT_EQ(cell(1, 1), QStringLiteral("101.8"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("<none>")) << "recorded into pH=11's column";
    EXPECT_EQ(window->plotWidget()->graph(0)->dataCount(), 2);
    EXPECT_EQ(window->plotWidget()->graph(1)->dataCount(), 0);
}

TEST_F(EnzymeActivity, TwoMinutesAtTwoHundredMillisecondsStopOnceAtSample600)
{
    reportSensors({{1, sensorOf(1, 1, "P")}});
    // The chooser's data are the code that appears in the frequency request, 7 for 200 ms, and the
    // collecting time in seconds. 120 s at 0.2 s make sample 600 the one that stops the run.
    EXPECT_EQ(window->intervalChooser()->checkedData().toInt(), 7);
    EXPECT_EQ(window->timeChooser()->checkedData().toInt(), 120);
    takeRequests();
    qint64 begin = clock->now();
    click(window->startToolButton());
    // One millisecond short of the last request of the chain. The controls must already be locked
    // although nothing is collected yet, or a second click could start a second chain.
    advance(999);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true, false, false, false}))
        << "locked but Stop, not yet recording";
    EXPECT_FALSE(window->collecting());
    for (QWidget *locked : {static_cast<QWidget *>(window->intervalChooser()), window->conditionArea(),
                            static_cast<QWidget *>(window->addToolButton())})
        EXPECT_FALSE(locked->isEnabled());
    advance(1);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  code 7", "1000 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true, false, false, false}));

    // One delivery past the time: one stop sequence, the rest recorded within the run.
    std::vector<std::pair<int64_t, double>> samples;
    // The samples run to index 700, 140 s, and arrive in a single delivery, so 100 of them lie
    // behind the stop. Each of those could trigger another stop sequence.
    for (int64_t index = 0; index <= 700; ++index)
        samples.emplace_back(index, 101.3 + double(index) / 100);
    begin = clock->now();
    reportData(readingsOf("P", samples));
    EXPECT_FALSE(window->collecting());
    // Twice the length of the stop chain, so that a repeated sequence would show up in the list.
    advance(2000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"})) << "stopped once";
    EXPECT_EQ(cell(600, 0), QStringLiteral("120.00"));
    // 101.3 + 600 / 100 = 107.3. Sample 601 is 107.31, which the table shows as 107.3 with its one
    // decimal.
    EXPECT_EQ(cell(600, 1), QStringLiteral("107.3"));
    EXPECT_EQ(cell(601, 1), QStringLiteral("107.3")) << "the rest of the delivery is recorded";
    // Rows 0 to 601 make 602, so one sample past the time is kept and the later ones are left out
    // of both the table and the curve.
    EXPECT_EQ(window->dataTableWidget()->rowCount(), 602) << "rows only within the run";
    EXPECT_EQ(window->plotWidget()->graph(0)->dataCount(), 602);
    // The last point kept lies at 601 x 0.2 = 120.2 s and has to be in view.
    EXPECT_GE(window->plotWidget()->xAxis->range().upper, 120.2) << "the axes grow with the curve";
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, true, true, true}));
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
    // The box goes on following the sensor after the recording has stopped: 108.30 is sample 700,
    // 101.3 + 7, which never reached the table.
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("108.30")) << "the sensor's decimals in the box";
}

TEST_F(EnzymeActivity, RecordingAgainEmptiesOnlyThatConditionAndClearingEmptiesAll)
{
    const DiscardingUnsavedRuns pointsMayGo;
    reportSensors({{1, sensorOf(1, 1, "P")}});
    // The values differ by one between the conditions, 100, 110, 120 against 101, 111, 121, so a
    // reading in the wrong column is recognised at once.
    for (int condition : {0, 1}) {
        check(condition);
        startRecording();
        reportData(readingsOf("P", {{0, 100.0 + condition}, {1, 110.0 + condition}, {2, 120.0 + condition}}));
        click(window->stopToolButton());
        // Waits out the stop chain, so that the next recording does not begin while requests of
        // this one are pending.
        advance(1000);
    }
    check(0);
    startRecording();
    // A single reading replaces three, which leaves rows 1 and 2 to show whether the old values
    // were emptied.
    reportData(readingsOf("P", {{0, 130.0}}));
    EXPECT_EQ(cell(0, 1), QStringLiteral("130.0"));
    EXPECT_EQ(cell(1, 1), QString()) << "its old rows emptied";
    // The time column is shared by all conditions. Row 2, at 2 x 0.2 = 0.40 s, is still needed by
    // the second condition, so recording the first one again must not empty it.
    EXPECT_EQ(cell(2, 0), QStringLiteral("0.40")) << "the time of a longer recording stays";
    EXPECT_EQ(cell(2, 2), QStringLiteral("121.0")) << "the other condition keeps its data";
    EXPECT_EQ(window->plotWidget()->graph(0)->dataCount(), 1);
    EXPECT_EQ(window->plotWidget()->graph(1)->dataCount(), 3);
    click(window->stopToolButton());
    advance(1000);

    // Deletes the data of the checked condition, the first one, and leaves the second curve its
    // three points.
    click(window->deleteToolButton());
    EXPECT_EQ(cell(0, 1), QString());
    EXPECT_EQ(window->plotWidget()->graph(1)->dataCount(), 3);
    // Clearing empties every condition, so the shared times go as well and the pressure axis is
    // back at 90 to 170.
    click(window->clearToolButton());
    EXPECT_EQ(cell(2, 2), QString());
    EXPECT_EQ(cell(2, 0), QString());
    EXPECT_EQ(window->plotWidget()->graph(1)->dataCount(), 0);
    EXPECT_EQ(window->plotWidget()->yAxis->range(), QCPRange(90, 170));
}

TEST_F(EnzymeActivity, TheSpanGivesARowForEachCurveWithTwoPointsInIt)
{
    reportSensors({{1, sensorOf(1, 1, "P")}});
    const struct
    {
        int condition;
        std::vector<std::pair<int64_t, double>> readings; // at 200 ms
    } runs[] = {{0, {{0, 101.0}, {10, 104.26}, {20, 110.0}, {30, 112.0}}},
                {1, {{0, 101.0}, {10, 102.0}, {25, 103.0}}},
                {2, {{0, 99.0}, {11, 98.0}}}};
    // The three recordings follow one another in their own conditions, and the wait after Stop
    // lets each chain end before the next one begins.
    for (const auto &run : runs) {
        check(run.condition);
        startRecording();
        reportData(readingsOf("P", run.readings));
        click(window->stopToolButton());
        advance(1000);
    }
    click(window->selectAreaToolButton());
    CustomPlotEx *plot = window->plotWidget();
    ASSERT_TRUE(plot->isSelectAreaOpen());
    // The span holds 2.0 and 4.0 s of pH=3, but just 2.0 s of pH=7, whose next point is at 5.0 s,
    // and just 2.2 s of pH=11.
    plot->setSelectArea(1.5, 4.5); // indices 10 to 20 at 200 ms
    window->selectAreaFinish();
    QTableWidget *results = window->resultTableWidget();
    ASSERT_TRUE(results->isVisible());
    EXPECT_FALSE(plot->wheelZoomEnabled);
    ASSERT_EQ(results->rowCount(), 1) << "pH=7 and pH=11 have one point each in the span";
    const QStringList row = {results->item(0, 0)->text(), results->item(0, 1)->text(), results->item(0, 2)->text(),
                             results->item(0, 3)->text()};
    // Highest, lowest and difference within the span: 110.0, 104.26 shown as 104.3, and 5.74 shown
    // as 5.7. The 112.0 at 6.0 s lies outside and must not count.
    EXPECT_EQ(row, (QStringList{"pH=3", "110.0", "104.3", "5.7"}));

    // From 0 to 5 s all three curves have at least two points: pH=3 at 0, 2 and 4 s, pH=7 at 0 and
    // 2 s among others, pH=11 at 0 and 2.2 s. The rows are rebuilt for the new span, not added to
    // the old one.
    plot->setSelectArea(0, 5);
    window->selectAreaFinish();
    ASSERT_EQ(results->rowCount(), 3) << "each curve with two points";
    // The same button closes the span, hides the results and gives the wheel back to zooming.
    click(window->selectAreaToolButton());
    EXPECT_FALSE(plot->isSelectAreaOpen());
    EXPECT_FALSE(results->isVisible());
    EXPECT_TRUE(plot->wheelZoomEnabled);
}

TEST_F(EnzymeActivity, SensorsTheirLossAndTheLivePhOfAnAutomaticCondition)
{
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("无传感器"));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false, false, true, true}));
    // Two sensors of the pressure type are present; the window holds the first, P, and shows 0.00
    // until a reading comes.
    reportSensors({{1, sensorOf(1, 1, "P")}, {2, sensorOf(20, 2, "pH")}, {3, sensorOf(1, 3, "P2")}});
    EXPECT_EQ(window->heldPressureSensor()->varName, "P");
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, true, false, false, true, true}));

    click(window->addToolButton());
    CustomConditionWidget *popup = window->conditionPopup();
    // The last argument matches the second argument of the pH sensor reported above, so the
    // reading belongs to that sensor and not to the pressure sensor.
    reportData(readingsOf("pH", {{1, 6.876}}, 2));
    EXPECT_TRUE(popup->valueEdit->text().isEmpty()) << "typed by hand";
    // From here the live pH fills the field, rounded to two decimals: 6.876 becomes 6.88. The same
    // reading before the switch left the field empty.
    popup->autoCheckClicked();
    reportData(readingsOf("pH", {{2, 6.876}}, 2));
    EXPECT_EQ(popup->valueEdit->text(), QStringLiteral("6.88"));
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("0.00")) << "the pH is not the pressure";
    popup->cancelClicked();

    // A report during a recording that keeps both sensors leaves it running with Stop on.
    startRecording();
    // Drops the requests of the start chain, so that the empty list below speaks for the sensor
    // report alone.
    takeRequests();
    // P2 is missing from this report, but it was not the sensor in use, so its loss must not
    // disturb the recording.
    reportSensors({{1, sensorOf(1, 1, "P")}, {2, sensorOf(20, 2, "pH")}});
    EXPECT_TRUE(window->collecting());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true, false, false, false}));
    EXPECT_TRUE(takeRequests().isEmpty());
    // Losing the pH sensor stops it too.
    const qint64 lost = clock->now();
    // The pressure sensor that is being recorded is still there; the missing pH sensor alone ends
    // the run and locks the pH calibration.
    reportSensors({{1, sensorOf(1, 1, "P")}});
    EXPECT_FALSE(window->collecting());
    advance(1000);
    EXPECT_EQ(requestsSince(lost), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, true, true, false, false, true, true}));
    // The second pressure sensor takes over from the first.
    reportSensors({{3, sensorOf(1, 3, "P2")}});
    // P is gone from the list, and the window must take the other pressure sensor instead of
    // reporting none.
    EXPECT_EQ(window->heldPressureSensor()->varName, "P2");
    reportSensors({});
    EXPECT_EQ(window->valueText()->text(), QStringLiteral("无传感器"));
    EXPECT_FALSE(window->startToolButton()->isEnabled());
}

TEST_F(EnzymeActivity, ADeclinedIntervalSwitchKeepsTheDataAndTheInterval)
{
    reportSensors({{1, sensorOf(1, 1, "P")}});
    advance(500); // the choosers ask from now on
    startRecording();
    reportData(readingsOf("P", {{0, 101.0}, {1, 102.0}}));
    click(window->stopToolButton());
    advance(1000);
    // The refusal comes first because it has to leave the data and the interval as they were. The
    // acceptance then starts from the same state, changes the code from 7 to 8 and empties the
    // cell.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        DialogDriver driver;
        driver.press(QStringLiteral("biologyQuestion"), yes ? QStringLiteral("确定") : QStringLiteral("取消"));
        window->intervalChooser()->setChecked(2);
        DialogDriver::deliverPosted();
        EXPECT_TRUE(driver.finished()) << driver.report();
        EXPECT_EQ(window->intervalChooser()->checkedData().toInt(), yes ? 8 : 7);
        EXPECT_EQ(cell(1, 1), yes ? QString() : QStringLiteral("102.0"));
    }
}

// Both calibrations: confirmed by the logger, and cut short by the loss of
// the calibrated sensor (its logger gone), after which the dialog is free.
TEST_F(EnzymeActivity, BothCalibrationsAndTheSensorThatVanishesDuringOne)
{
    // What differs between the two calibrations is held as data, so one loop can take both through
    // the same steps. The open function also feeds in the readings, leaving the dialog ready to be
    // confirmed.
    const struct
    {
        const char *name;
        int sensorId;
        CALLBACKTYPE acknowledgement;
        QString success;
        QString record;
        std::function<calibrationDialogFrame *(Exp42005 *)> open; // and prepared to confirm
    } cases[] = {
        {"pressure", 1, CALLBACKTYPE_updateDataLoggerCalibrationSuccess, QStringLiteral("校准成功"),
         QStringLiteral("500 calibrate 1 1 [10125] 101.25 101.3"),
         [this](Exp42005 *w) -> calibrationDialogFrame * {
             click(w->calibrationToolButton());
             // One reading is enough for the pressure. It enters the request twice, as the raw
             // value 10125 and as 101.25.
             reportData(readingsOf("S", {{3, 101.25}}));
             return w->calibrationWidget();
         }},
        {"pH", 20, CALLBACKTYPE_updateDataLoggerDemarcateSuccess, QStringLiteral("标定成功"),
         QStringLiteral("500 demarcate 1 range 0 offset 425 AD 425-918 value 4-9.18"),
         [this](Exp42005 *w) -> calibrationDialogFrame * {
             click(w->demarcateToolButton());
             hsBiologyDemarcateWidget *dialog = w->demarcateWidget();
             // The dialog's posted events have to run before its fields are read, hence this call
             // before the check for 4 and 9.18.
             DialogDriver::deliverPosted();
             EXPECT_EQ(dialog->lowLineEdit()->text(), QStringLiteral("4"));
             EXPECT_EQ(dialog->highLineEdit()->text(), QStringLiteral("9.18"));
             // The two points are recorded one after the other, each button taking the reading
             // that arrived last: 425 and 918 in the request stand for 4.25 and 9.18.
             reportData(readingsOf("S", {{1, 4.25}}));
             click(dialog->recordLowButton());
             reportData(readingsOf("S", {{2, 9.18}}));
             click(dialog->recordHighButton());
             return dialog;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The sensor is named S in both cases so that the readings fit whichever type is
        // calibrated. The report replaces the sensor of the case before.
        reportSensors({{1, sensorOf(uint32_t(c.sensorId), 1, "S")}});
        calibrationDialogFrame *dialog = c.open(window.get());
        ASSERT_TRUE(dialog->isVisible());
        qint64 begin = clock->now();
        click(dialog->confirmToolButton());
        EXPECT_FALSE(dialog->exitToolButton()->isEnabled());
        // Goes past the calibration request at 500 ms, so the logger's answer arrives after it was
        // asked.
        advance(600);
        DataLoggerInfo logger;
        logger.deviceMac = "AA";
        report(c.acknowledgement, logger);
        // 600 + 3399 = 3999 ms, one short of the final start request. An early acknowledgement
        // must not free the dialog before the logger has been restarted.
        advance(3399);
        EXPECT_FALSE(dialog->exitToolButton()->isEnabled()) << "busy until the restart";
        advance(1);
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", c.record, "3500 sensors ", "4000 start 0"}));
        EXPECT_EQ(QToolTip::text(), c.success);
        EXPECT_TRUE(dialog->exitToolButton()->isEnabled());

        // Again, and the logger goes before the sensor information is asked for.
        ASSERT_EQ(c.open(window.get()), dialog);
        click(dialog->confirmToolButton());
        // The calibration request has gone out, and the request for the sensors at 3500 ms is
        // still pending when the logger disappears.
        advance(600);
        takeRequests();
        begin = clock->now();
        reportSensors({});
        EXPECT_TRUE(dialog->exitToolButton()->isEnabled()) << "the dialog would stay busy and modal";
        // Long enough for the remaining steps at 3500 and 4000 ms to appear if they were still
        // alive. The list holds the ordinary restart alone, so the loss has cancelled them.
        advance(5000);
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
        click(dialog->exitToolButton());
        EXPECT_FALSE(dialog->isVisible());
    }
}

} // namespace
