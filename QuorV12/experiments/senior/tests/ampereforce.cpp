// The Ampère force window 31020 on the facade's recording boundary: the
// sensors it takes, the readings it shows, the rows of the four studies with
// their points and lines, the formula's force with its sign, the set-up it
// reopens with, and zeroing the force sensor.
#include "support/seniorfixture.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "charts/smoothgraph.h"
#include "experiments/senior/ampereforcecustombutton.h"
#include "experiments/senior/ampereforcedisplaybox.h"
#include "experiments/senior/ampereforceexp.h"
#include "experiments/senior/ampereforcesetwidget.h"
#include "experiments/senior/ampereforcesummarytable.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

using AmpereForce::AmpereForceExp;
using T = AmpereForce::TDMSummaryTableWgt;

// Fixture of the force window's tests. The usual path is: sensors reported, one sample for each,
// then a click on record, which takes what the boxes hold at that moment. A test that skips
// `readings` therefore records the sample before it, or nothing if there was none.
class AmpereForceWindow : public SeniorWindowFixture<AmpereForceExp>
{
protected:
    void SetUp() override
    {
        SeniorWindowFixture<AmpereForceExp>::SetUp();
        // Opening queues a stop at once and a start 500 ms later, so a second of the test clock
        // sees both through before a test sends anything of its own.
        advance(1000); // the restart at opening
    }
    // Sensor ids 3, 19 and 7 are field, current and force. The channel given second is also the
    // map key and has to match the last argument of `readingsOf`, or the samples would belong to
    // no reported sensor.
    void connectSensors()
    {
        reportSensors({{1, sensorOf(3, 1, "B")}, {2, sensorOf(19, 2, "I")}, {3, sensorOf(7, 3, "F")}});
    }
    void readings(double b, double i, double f)
    {
        dataLoggerDataMap map = readingsOf("B", {{0, b}}, 1);
        // `merge` moves over only entries whose key is still free, which is why the three sensors
        // need different channels: a second entry on the same key would be left behind without an
        // error.
        map.merge(readingsOf("I", {{0, i}}, 2));
        map.merge(readingsOf("F", {{0, f}}, 3));
        reportData(map);
    }
    // A cell without an item and a cell with an item but no text both come back empty, so an
    // expectation of an empty string accepts either.
    QString cell(const QTableWidget *table, int row, int column) const
    {
        const QTableWidgetItem *item = table->item(row, column);
        return item ? item->text() : QString();
    }
    // The set-up through its dialog, as a pupil makes it.
    void setUp(int turns, int lengthIndex, const QString &angle, std::optional<bool> increase = {})
    {
        DialogDriver driver;
        // The step is queued before the click because the dialog is worked while the click is
        // still running. That also keeps the captured references valid, and `finished` can be
        // checked directly afterwards.
        driver.then(QStringLiteral("ampereForceSetUp"), [&](QWidget *w) {
            auto *dialog = static_cast<AmpereForce::setWidget *>(w);
            dialog->turnsBox(turns)->setChecked(true);
            dialog->lengthBox(lengthIndex)->setChecked(true);
            dialog->angleField()->setText(angle);
            // Left alone unless a value is given, since the box is on offer only while the F-θ
            // study is shown.
            if (increase)
                dialog->increaseBox()->setChecked(*increase);
            dialog->okToolButton()->click();
        });
        // The button of study 0 serves whichever study is shown: turns, length and angle belong to
        // the window, not to one study.
        click(window->button(0, AmpereForceExp::setCommand));
        EXPECT_TRUE(driver.finished()) << driver.report();
    }
    void show(int study) { click(window->tab(study)); }
    QString warningOf(const std::function<void()> &action)
    {
        // The message's parts come joined by bars. Only the leading bar is cut, so the expected
        // texts still end with one.
        QString message = DialogDriver::messageOf(action, QStringLiteral("ampereForceFitFailed"));
        return message.startsWith(u'|') ? message.mid(1) : message; // the icon's label
    }
};

TEST_F(AmpereForceWindow, OnlyTheSensorsOfTheFirstWantedSensorsLoggerAreTaken)
{
    EXPECT_EQ(window->fieldBox()->valueEdit->text(), QStringLiteral("N/A"));
    reportSensors({{1, sensorOn("BB", 1, 1, "T", 30)}, {2, sensorOn("AA", 2, 2, "F1", 7)},
                   {3, sensorOn("BB", 3, 3, "F2", 7)}, {4, sensorOn("AA", 4, 4, "I", 19)},
                   {5, sensorOn("BB", 5, 5, "B2", 3)}, {6, sensorOn("AA", 6, 6, "F3", 7)}});
    // An assertion rather than an expectation, because the next line dereferences the pointer.
    ASSERT_NE(window->force(), nullptr);
    EXPECT_EQ(window->force()->varName, "F3") << "the later force sensor of the logger";
    ASSERT_NE(window->current(), nullptr);
    EXPECT_EQ(window->current()->varName, "I");
    EXPECT_EQ(window->field(), nullptr) << "the field sensor of the other logger";
}

TEST_F(AmpereForceWindow, ReadingsShowWithTheSensorsDecimalsAndOnlyTheForceKeepsItsCounts)
{
    RealSensorInfo field = sensorOf(3, 1, "B", 1);
    RealSensorInfo force = sensorOf(7, 3, "F");
    force.sensorParamList.clear(); // two decimals without ranges
    reportSensors({{1, field}, {2, sensorOf(19, 2, "I")}, {3, force}});
    // Two samples in one report: index 1 is the newer, so 12.36 is shown, and with the field
    // sensor's single decimal it reads 12.4.
    dataLoggerDataMap map = readingsOf("B", {{0, 1.0}, {1, 12.36}}, 1);
    map.merge(readingsOf("F", {{0, 0.254}}, 3));
    reportData(map);
    EXPECT_EQ(window->fieldBox()->valueEdit->text(), QLocale().toString(12.4, 'f', 1)) << "the newest sample";
    EXPECT_TRUE(window->fieldBox()->counts().empty());
    EXPECT_EQ(window->forceBox()->valueEdit->text(), QLocale().toString(0.25, 'f', 2));
    // The counts are kept because zeroing sends them to the logger with the value. Here 0.254
    // comes with 25 counts.
    EXPECT_EQ(window->forceBox()->counts(), (std::vector<int32>{25}));
    // The current sensor is connected but has sent nothing, and a connection alone does not
    // replace the placeholder.
    EXPECT_EQ(window->currentBox()->valueEdit->text(), QStringLiteral("N/A"));
}

TEST_F(AmpereForceWindow, RecordsFillTheCurrentRowAndMoveOn)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    QTableWidget *fi = window->table(AmpereForceExp::currentStudy);
    readings(50, 0.5, 0.25);
    click(window->button(0, AmpereForceExp::recordCommand));
    readings(50, 1.0, 0.5);
    click(window->button(0, AmpereForceExp::recordCommand));
    // Column 1 holds the measured force and column 2 the quantity varied in the study; the plot
    // takes column 2 as its key and column 1 as its value.
    EXPECT_EQ(cell(fi, 0, 1), QLocale().toString(0.25, 'f', 3));
    EXPECT_EQ(cell(fi, 0, 2), QLocale().toString(0.5, 'f', 3));
    EXPECT_EQ(cell(fi, 1, 2), QLocale().toString(1.0, 'f', 3));
    EXPECT_EQ(fi->currentRow(), 2);
    EXPECT_EQ(pointsOf(window->plot(0)->graph(0)), (QList<QPointF>{{0.5, 0.25}, {1.0, 0.5}}));
    EXPECT_TRUE(window->button(0, AmpereForceExp::fitCommand)->isEnabled());
    // A filled row selected again is overwritten: one point for it.
    fi->selectRow(0);
    // Row 0 moves from (0.5, 0.25) to (0.6, 0.3). The old point has to go with it, or the graph
    // would hold three points for two rows.
    readings(50, 0.6, 0.3);
    click(window->button(0, AmpereForceExp::recordCommand));
    EXPECT_EQ(pointsOf(window->plot(0)->graph(0)), (QList<QPointF>{{0.6, 0.3}, {1.0, 0.5}}));
    // The last row stays the current one.
    fi->selectRow(29);
    // Row 29 is the last of thirty. No new sample was sent, so it records 0.6 and 0.3 again, a
    // point with the same key as row 0.
    click(window->button(0, AmpereForceExp::recordCommand));
    EXPECT_EQ(fi->currentRow(), 29);

    // F-L takes the set length, F-θ the angle, rising by 15° a row.
    show(AmpereForceExp::lengthStudy);
    setUp(100, 1, QStringLiteral("90"));
    click(window->button(1, AmpereForceExp::recordCommand));
    // 0.0375 lies on the edge between two third decimals, so the expected text is made by the same
    // formatting call instead of being written out.
    EXPECT_EQ(cell(window->table(1), 0, 2), QLocale().toString(0.0375, 'f', 3));
    show(AmpereForceExp::angleStudy);
    QTableWidget *ft = window->table(AmpereForceExp::angleStudy);
    click(window->button(2, AmpereForceExp::recordCommand));
    EXPECT_EQ(cell(ft, 0, 2), QStringLiteral("90"));
    // Emptied first, so that the rising series starts in row 0 with the newly set 0° and not below
    // the 90° row.
    click(window->button(2, AmpereForceExp::clearCommand));
    setUp(100, 1, QStringLiteral("0"), true);
    EXPECT_TRUE(window->angleIncreases());
    // The button is checked before each record, that is with zero, one and two points; only the
    // third enables it.
    for (int row = 0; row < 3; ++row) {
        EXPECT_FALSE(window->button(2, AmpereForceExp::smoothCommand)->isEnabled()) << row;
        click(window->button(2, AmpereForceExp::recordCommand));
    }
    EXPECT_EQ((QStringList{cell(ft, 0, 2), cell(ft, 1, 2), cell(ft, 2, 2)}), (QStringList{"0", "15", "30"}));
    EXPECT_TRUE(window->button(2, AmpereForceExp::smoothCommand)->isEnabled());
    click(window->button(2, AmpereForceExp::smoothCommand));
    EXPECT_TRUE(static_cast<SmoothGraph *>(window->plot(2)->graph(0))->smooth());
    // Clearing also takes the smoothing off, so the next points are not joined by a curve that was
    // chosen for the old ones.
    click(window->button(2, AmpereForceExp::clearCommand));
    EXPECT_FALSE(window->button(2, AmpereForceExp::smoothCommand)->isEnabled());
    EXPECT_FALSE(static_cast<SmoothGraph *>(window->plot(2)->graph(0))->smooth());
    EXPECT_EQ(window->plot(2)->graph(0)->dataCount(), 0);

    // Delete empties the current row and takes its point away.
    fi->selectRow(1);
    EXPECT_TRUE(window->button(0, AmpereForceExp::deleteCommand)->isEnabled());
    click(window->button(0, AmpereForceExp::deleteCommand));
    EXPECT_EQ(cell(fi, 1, 1), QString());
    // Three points stood before the delete: rows 0 and 29 with the same key 0.6, and row 1. Equal
    // keys are not merged, so two remain.
    EXPECT_EQ(pointsOf(window->plot(0)->graph(0)).size(), 2); // rows 1 and 30
    // The row stays current but is now empty, and the button follows the content of the current
    // row.
    EXPECT_FALSE(window->button(0, AmpereForceExp::deleteCommand)->isEnabled());
}

TEST_F(AmpereForceWindow, AFitNeedsTwoKeysAndSpansTheAxisBeyondThePoints)
{
    connectSensors();
    readings(50, 1.0, 0.5);
    click(window->button(0, AmpereForceExp::recordCommand));
    // The slot is called directly, so the warning is tested whatever state the button is in.
    EXPECT_EQ(warningOf([&] { window->oneFitClicked1(); }), QStringLiteral("拟合失败,请正确取值|"));
    EXPECT_EQ(window->plot(0)->graph(1)->dataCount(), 0);
    // Two points now, but both at key 1.0: a vertical line has no slope, so the count of points
    // alone must not decide.
    click(window->button(0, AmpereForceExp::recordCommand)); // the same current again
    EXPECT_EQ(warningOf([&] { window->oneFitClicked1(); }), QStringLiteral("拟合失败,请正确取值|"));
    readings(50, 2.0, 1.0);
    click(window->button(0, AmpereForceExp::recordCommand));
    click(window->button(0, AmpereForceExp::fitCommand));
    QCPGraph *line = window->plot(0)->graph(1);
    ASSERT_EQ(line->dataCount(), 2);
    const QCPRange keys = window->plot(0)->xAxis->range();
    const QCPGraphData a = *line->data()->at(0), b = *line->data()->at(1);
    // The line reaches one axis width past either end, so it still crosses the plot after some
    // dragging. An axis from 0 to 3 gives keys -3 and 6.
    EXPECT_DOUBLE_EQ(a.key, keys.lower - keys.size());
    EXPECT_DOUBLE_EQ(b.key, keys.upper + keys.size());
    // From (1.0, 0.5), held twice, and (2.0, 1.0) the slope is 0.5 / 1.0.
    EXPECT_NEAR((b.value - a.value) / (b.key - a.key), 0.5, 1e-9);
}

TEST_F(AmpereForceWindow, TheFormulaGivesTheForceWithTheMeasuredSign)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    show(AmpereForceExp::formulaStudy);
    T *table = window->summary();
    EXPECT_FALSE(window->button(3, AmpereForceExp::calculateCommand)->isEnabled());
    struct Case
    {
        const char *name;
        int turns, lengthIndex;
        const char *angle;
        double b, i, f;
        const char *shownB;
        double computed; // N
    };
    // The force is B·n·I·L / 1000, with B in millitesla: 12.34 · 200 · 1.0 · 0.05 / 1000 = 0.1234
    // N, not the measured 0.12. At 30° the reading 6.17 is only a component, so B is 6.17 / 0.5 =
    // 12.34 and the sine cancels again in the force. At 360° the sine in floating point is tiny
    // but not zero, and dividing by it would give a huge field.
    const Case cases[] = {
        {"across the field", 200, 2, "90", 12.34, 1.0, 0.12, "12.34", 12.34 * 200 * 1.0 * 0.05 / 1000},
        {"at 30°: B from its component", 100, 0, "30", 6.17, 2.0, 0.06, "12.34", 6.17 * 100 * 2.0 * 0.025 / 1000},
        {"along the field", 100, 0, "0", 3.0, 2.0, 0.0, "", 0.0},
        {"along the field after a whole turn", 100, 0, "360", 0.01, 2.0, 0.0, "", 0.0},
        {"a negative force", 200, 2, "90", 10.0, 1.0, -0.012, "10.00", -10.0 * 200 * 0.05 / 1000},
        {"no force measured keeps the formula's sign", 200, 2, "90", -10.0, 1.0, 0.0, "-10.00",
         -10.0 * 200 * 0.05 / 1000},
    };
    for (const Case &c : cases) {
        setUp(c.turns, c.lengthIndex, QLatin1String(c.angle));
        readings(c.b, c.i, c.f);
        click(window->button(3, AmpereForceExp::recordCommand));
    }
    EXPECT_TRUE(window->button(3, AmpereForceExp::calculateCommand)->isEnabled());
    click(window->button(3, AmpereForceExp::calculateCommand));
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case &c = cases[row];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cell(table, row, T::fieldColumn), c.shownB[0] ? QLocale().toString(QString(c.shownB).toDouble(), 'f', 2)
                                                                 : QString());
        // The angle has no column of its own and travels as item data; 360 is kept as entered and
        // not folded to 0.
        EXPECT_EQ(table->item(row, T::fieldColumn)->data(T::kAngleRole).toInt(), QString(c.angle).toInt());
        EXPECT_EQ(cell(table, row, T::computedColumn), QLocale().toString(c.computed, 'f', 3));
    }
    EXPECT_EQ(cell(table, int(std::size(cases)), T::computedColumn), QString()) << "no row, no force";

    // After "清屏" and one record only that row is computed.
    click(window->button(3, AmpereForceExp::clearCommand));
    EXPECT_FALSE(window->button(3, AmpereForceExp::calculateCommand)->isEnabled());
    // Clearing also brings the current row back to the top; otherwise the next record would land
    // below the six emptied rows.
    EXPECT_EQ(table->currentRow(), 0);
    click(window->button(3, AmpereForceExp::recordCommand));
    click(window->button(3, AmpereForceExp::calculateCommand));
    EXPECT_FALSE(cell(table, 0, T::computedColumn).isEmpty());
    EXPECT_EQ(cell(table, 1, T::computedColumn), QString());
    // Recording moved the current row on to row 1, so row 0 has to be selected again for the
    // delete.
    table->selectRow(0);
    click(window->button(3, AmpereForceExp::deleteCommand));
    EXPECT_EQ(cell(table, 0, T::turnsColumn), QString());
    EXPECT_EQ(cell(table, 0, T::computedColumn), QString());
    EXPECT_FALSE(window->button(3, AmpereForceExp::calculateCommand)->isEnabled());
    // Guards the division by the sine: no text in the window may show an infinite number.
    EXPECT_TRUE(infiniteTexts(window.get()).isEmpty()) << infiniteTexts(window.get()).join(u' ').toStdString();
}

TEST_F(AmpereForceWindow, TheSetUpReopensWithItsValuesAndOffersTheIncreaseOnlyOnFTheta)
{
    struct Case
    {
        int study;
        double length; // m
        int checkedLength;
        bool increaseShown;
    };
    for (const Case c : {Case{AmpereForceExp::currentStudy, 0.0375, 1, false}, Case{AmpereForceExp::angleStudy, 0.025, 0, true},
                         Case{AmpereForceExp::formulaStudy, 0.05, 2, false}}) {
        show(c.study);
        // Set past the dialog, so the test covers only how the dialog is filled from the window's
        // values.
        window->inputValue(200, c.length, 45);
        DialogDriver driver;
        driver.then(QStringLiteral("ampereForceSetUp"), [&](QWidget *w) {
            auto *dialog = static_cast<AmpereForce::setWidget *>(w);
            EXPECT_TRUE(dialog->turnsBox(200)->isChecked());
            EXPECT_TRUE(dialog->lengthBox(c.checkedLength)->isChecked()) << c.length;
            EXPECT_EQ(dialog->angleField()->text(), QStringLiteral("45"));
            EXPECT_EQ(dialog->increaseBox()->isVisible(), c.increaseShown);
            dialog->closeToolButton()->click();
        });
        click(window->button(c.study, AmpereForceExp::setCommand));
        EXPECT_TRUE(driver.finished()) << driver.report();
        // Compared exactly: closing must leave the number untouched, not read it back from a box.
        EXPECT_EQ(window->length(), c.length) << "a close keeps the values";
    }
}

TEST_F(AmpereForceWindow, ALostSensorsReadingIsNotRecorded)
{
    connectSensors();
    readings(50, 1.0, 0.5);
    reportSensors({{1, sensorOf(3, 1, "B")}, {2, sensorOf(19, 2, "I")}});
    EXPECT_EQ(window->forceBox()->valueEdit->text(), QStringLiteral("N/A"));
    EXPECT_TRUE(window->forceBox()->counts().empty());
    EXPECT_EQ(window->currentBox()->valueEdit->text(), QLocale().toString(1.0, 'f', 2));
    // The force is part of a record in every study, so its loss blocks them all and no half-filled
    // row appears.
    for (int study = 0; study < AmpereForceExp::studies; ++study) {
        show(study);
        click(window->button(study, AmpereForceExp::recordCommand));
    }
    EXPECT_EQ(cell(window->table(0), 0, 1), QString());
    EXPECT_EQ(cell(window->table(2), 0, 1), QString());
    EXPECT_EQ(cell(window->summary(), 0, T::turnsColumn), QString());
    // The sensor back: a fresh reading records again.
    connectSensors();
    // The sensor is back but its old reading is not: until a new sample arrives the record still
    // takes nothing.
    click(window->button(3, AmpereForceExp::recordCommand));
    EXPECT_EQ(cell(window->summary(), 0, T::turnsColumn), QString());
    readings(50, 1.0, 0.5);
    click(window->button(3, AmpereForceExp::recordCommand));
    // 100 turns is the window's own starting value, as this test never opens the set-up.
    EXPECT_EQ(cell(window->summary(), 0, T::turnsColumn), QStringLiteral("100"));
}

TEST_F(AmpereForceWindow, TheForceIsZeroedOnItsVirtualChannelWithoutAnIntervalAndAcknowledged)
{
    RealSensorInfo force = sensorOf(7, 3, "F");
    // Differs from the real channel 3, so the request shows which of the two was sent.
    force.virtualChannel = 9;
    reportSensors({{1, sensorOf(3, 1, "B")}, {2, sensorOf(19, 2, "I")}, {3, force}});
    // Empties the log, so that the emptiness checked below speaks only of the click.
    takeRequests();
    click(window->button(0, AmpereForceExp::calibrateCommand));
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "no reading to zero";

    reportData(readingsOf("F", {{0, 0.12}}, 3));
    const qint64 begin = clock->now();
    click(window->button(2, AmpereForceExp::calibrateCommand));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准传感器"));
    for (int study = 0; study < AmpereForceExp::studies; ++study)
        EXPECT_FALSE(window->button(study, AmpereForceExp::calibrateCommand)->isEnabled()) << study;
    // A second call while the chain runs must not restart it; the request list below would show a
    // second stop.
    window->calibrationButtonClicked1(); // during the chain: nothing
    // Past the calibrate request at 500 ms and before the chain goes on at 3500 ms, so the
    // logger's answer falls into the wait.
    advance(700);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(5000);
    // 9 is the virtual channel, 7 the sensor id, then the 12 counts and the value 0.12 of the last
    // reading. No interval is set between the calibration and the start.
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 9 7 [12] 0.12 0", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(window->button(0, AmpereForceExp::calibrateCommand)->isEnabled());

    click(window->button(0, AmpereForceExp::calibrateCommand));
    advance(5000);
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText()) << "no word from the logger, no success";
    // The tool tip is shared by the whole application and would otherwise still be there for the
    // next test.
    QToolTip::hideText();
}

TEST_F(AmpereForceWindow, OpeningRestartsCollectionAndTheWindowGoesWhenClosed)
{
    takeRequests();
    const qint64 begin = clock->now();
    // Not owned by the test: the window deletes itself on close, which the `QPointer` shows by
    // turning null.
    auto *other = new AmpereForceExp;
    EXPECT_TRUE(other->testAttribute(Qt::WA_DeleteOnClose));
    QPointer<AmpereForceExp> watched(other);
    advance(1000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 start 0"}));
    other->show();
    other->closeButton()->click();
    // Deletion on close is deferred to the event loop, so the pointer stays set until the pending
    // deletions are delivered.
    deliverDeletions();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
