// Fluid pressure and flow speed 100208 on the facade's recording boundary
// and the manual clock: the sensor slots, the readings with the reference
// pressure, the table rows by sample index, and the calibration through the
// panel with its record, its end text and a sensor report in its middle.
#include "support/juniorfixture.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "experiments/junior/exp100208.h"

#include "testing/dialogdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

// Takes all that sensorOf fills in and changes only the unit, which the labels show behind the
// value between runs. decimals decides the rounding in labels and cells: with the default of 1 a
// reading of 100.04 shows as 100.0, with 2 a sum of 101.234 shows as 101.23.
RealSensorInfo pressureOf(uint32_t sensorId, int channel, const char *varName, int decimals = 1)
{
    RealSensorInfo s = sensorOf(sensorId, channel, varName, decimals);
    s.unit = "kPa";
    return s;
}

class FluidPressure : public JuniorWindowFixture<Exp100208>
{
protected:
    // A cell without an item gives a null string, which compares equal to an empty one, so a test
    // can check a row nobody filled without touching a null item.
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->table()->item(row, column);
        return item ? item->text() : QString();
    }
    // Slots count from 0. A slot without a sensor gives the empty name, which the lists of
    // expected names write as "".
    QString slotName(int slot) const
    {
        const RealSensorInfo *sensor = window->slotSensor(slot);
        return sensor ? QString::fromStdString(sensor->varName) : QString();
    }
    // setText alone does not emit editingFinished, so the signal is sent by hand. Posted events
    // are delivered before returning, so that callers can check the result on their next line.
    void typeReference(const char *text)
    {
        window->referenceInput()->setText(QLatin1String(text));
        emit window->referenceInput()->editingFinished();
        DialogDriver::deliverPosted();
    }

};

// The cases form one sequence on the same window: each report meets the slots the one before it
// left, so their order cannot be changed.
TEST_F(FluidPressure, SensorsTakeTheirSlotsAndNewcomersAFreedSlotAtOnce)
{
    EXPECT_FALSE(window->calibrateButton()->isEnabled());
    EXPECT_FALSE(window->startButton()->isEnabled());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(window->valueLabel(k)->text(), QStringLiteral("无传感器"));
    takeRequests();

    RealSensorInfo builtIn = pressureOf(1, 4, "Q");
    builtIn.sensorType = 4; // a logger's own barometer is no sensor of the flow
    struct Case
    {
        const char *name;
        std::map<int32_t, RealSensorInfo> report;
        // The sensor names expected in the three slots after this report, in slot order.
        QStringList held;
    };
    // Traced through: P1 and R go, so X and Y start again at slot 1; Z gets the empty third slot
    // and W finds none. When X goes, W takes slot 1 while Y and Z stay, so nobody moves up to
    // close a gap.
    const Case cases[] = {
        {"the first report",
         {{1, pressureOf(1, 1, "P1")}, {2, sensorOf(30, 2, "T")}, {3, pressureOf(2, 3, "R")}, {4, builtIn}},
         {"P1", "R", ""}},
        {"a complete change fills from slot 1", {{5, pressureOf(1, 5, "X")}, {6, pressureOf(1, 6, "Y")}},
         {"X", "Y", ""}},
        {"kept where they are, a newcomer in the empty slot, a fourth waits",
         {{5, pressureOf(1, 5, "X")}, {6, pressureOf(1, 6, "Y")}, {7, pressureOf(1, 7, "Z")}, {8, pressureOf(1, 8, "W")}},
         {"X", "Y", "Z"}},
        {"the waiting one takes the freed slot in the same report",
         {{6, pressureOf(1, 6, "Y")}, {7, pressureOf(1, 7, "Z")}, {8, pressureOf(1, 8, "W")}},
         {"W", "Y", "Z"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read before the report, because the stop request is expected at 0 ms after it.
        const qint64 begin = clock->now();
        reportSensors(c.report);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(slotName(k), c.held.at(k)) << "slot " << k + 1;
        EXPECT_TRUE(window->calibrateButton()->isEnabled());
        EXPECT_TRUE(window->startButton()->isEnabled());
        EXPECT_FALSE(window->stopButton()->isEnabled());
        // Between runs every report restarts the preview.
        advance(1000);
        // The last request is due at exactly the 1000 ms just advanced; a shorter step would miss
        // the start.
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
        takeRequests();
    }
    // Z holds this slot by now but has sent no reading: the label changes with the first value,
    // not with the sensor's arrival.
    EXPECT_EQ(window->valueLabel(2)->text(), QStringLiteral("无传感器"));
    // The newcomer's reading shows in its slot at once.
    reportData(readingsOfSensor(pressureOf(1, 8, "W"), {{3, 99.96}}));
    // 99.96 rounded to one decimal gives 100.0, and the trailing zero is kept.
    EXPECT_EQ(window->valueLabel(0)->text(), QStringLiteral("100.0kPa"));

    // Every pressure sensor gone during a run: the run ends, nothing is left
    // to press.
    click(window->startButton());
    // Lets the run's own start sequence finish, so that the requests checked below come from the
    // loss of the sensors alone.
    advance(1000);
    takeRequests();
    const qint64 lost = clock->now();
    reportSensors({{2, sensorOf(30, 2, "T")}});
    advance(1000);
    // The preview restarts even though no slot is filled any more.
    EXPECT_EQ(requestsSince(lost), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    for (QToolButton *button : {window->calibrateButton(), window->startButton(), window->stopButton()})
        EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(window->valueLabel(k)->text(), QStringLiteral("无传感器"));
}

TEST_F(FluidPressure, ReadingsShowWithTheReferencePressureAndFillTheRowOfTheirIndex)
{
    const RealSensorInfo absolute = pressureOf(1, 1, "P1");
    // The reference pressure is added to this sensor's readings but not to those of the absolute
    // one: with 100 typed, 1.2 shows as 101.20, while 100.04 stays 100.0.
    const RealSensorInfo relative = pressureOf(2, 2, "R", 2);
    reportSensors({{1, absolute}, {2, relative}});
    EXPECT_EQ(window->referenceInput()->placeholderText(), QStringLiteral("101.325"));
    typeReference("100");
    reportData(readingsOfSensor(relative, {{0, 1.0}, {1, 1.2}}));
    EXPECT_EQ(window->valueLabel(1)->text(), QStringLiteral("101.20kPa"));
    // A text that is no number keeps the pressure there was.
    typeReference("");
    EXPECT_DOUBLE_EQ(window->reference(), 100.0);

    window->intervalChooser()->setCurrentText(QStringLiteral("100ms"));
    takeRequests();
    click(window->startButton());
    advance(1000);
    // The run asks for the chosen interval, where the preview asks for 200.
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 6", "1000 start 0"}));
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->calibrateButton()->isEnabled());
    EXPECT_TRUE(window->stopButton()->isEnabled());

    // The sensors share the rows but not all indices: both have a sample 0, only the absolute one
    // a sample 1, only the relative one a sample 12.
    dataLoggerDataMap batch = readingsOfSensor(absolute, {{0, 100.04}, {1, 100.06}});
    batch.merge(readingsOfSensor(relative, {{0, 1.234}, {12, 1.5}}));
    reportData(batch);
    EXPECT_EQ(cell(0, 0), QStringLiteral("0.0"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("100.0"));
    EXPECT_EQ(cell(0, 2), QStringLiteral("101.23"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("0.1"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("100.1"));
    EXPECT_EQ(cell(1, 2), QString());
    // An index beyond the last row grows the table.
    EXPECT_EQ(window->table()->rowCount(), 13);
    // The time is index times interval, 12 * 0.1 s = 1.2.
    EXPECT_EQ(cell(12, 0), QStringLiteral("1.2"));
    EXPECT_EQ(cell(12, 2), QStringLiteral("101.50"));
    // Recording, the labels show the number alone; the curves the numbers shown.
    EXPECT_EQ(window->valueLabel(1)->text(), QStringLiteral("101.50"));
    const QSharedPointer<QCPGraphDataContainer> first = window->plot()->graph(0)->data();
    // Must stop the test on failure, since the iterators below are dereferenced.
    ASSERT_EQ(first->size(), 2);
    // The point holds the rounded 100.0, not the 100.04 that was reported.
    EXPECT_DOUBLE_EQ(first->constBegin()->value, 100.0);
    EXPECT_DOUBLE_EQ((first->constEnd() - 1)->key, 0.1);
    // The axis reaches the latest sample of either sensor; this curve itself ends at 0.1.
    EXPECT_DOUBLE_EQ(window->plot()->xAxis->range().upper, 1.2);
    EXPECT_DOUBLE_EQ(window->plot()->yAxis->range().lower, 95);

    // Stopped: readings of the last second still count, the preview's do not.
    const qint64 stopped = clock->now();
    click(window->stopButton());
    EXPECT_TRUE(window->startButton()->isEnabled());
    reportData(readingsOfSensor(absolute, {{2, 100.2}}));
    EXPECT_EQ(cell(2, 1), QStringLiteral("100.2"));
    advance(1000);
    EXPECT_EQ(requestsSince(stopped), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    reportData(readingsOfSensor(absolute, {{3, 100.3}}));
    // The preview is running again after the 1000 ms, so sample 3 reaches the label, with its
    // unit, but no row.
    EXPECT_EQ(cell(3, 1), QString());
    EXPECT_EQ(window->valueLabel(0)->text(), QStringLiteral("100.3kPa"));

    // At the other intervals the times have two decimals; a new run clears,
    // once the pupil let the unsaved run go.
    window->intervalChooser()->setCurrentText(QStringLiteral("50ms"));
    // Prepared before the click, because the box opens and must be answered while the click is
    // still being handled.
    DialogDriver discard;
    discard.press(QStringLiteral("MyMessageBox"), QStringLiteral("不保存"));
    click(window->startButton());
    EXPECT_TRUE(discard.finished()) << discard.report();
    // Back from the 13 rows the last run had grown to.
    EXPECT_EQ(window->table()->rowCount(), 10);
    EXPECT_EQ(cell(0, 1), QString());
    advance(1000);
    reportData(readingsOfSensor(absolute, {{1, 100.0}}));
    EXPECT_EQ(cell(1, 0), QStringLiteral("0.05"));
}

TEST_F(FluidPressure, CalibrationRunsOnThePanelAndOutlastsASensorReportInItsMiddle)
{
    const RealSensorInfo absolute = pressureOf(1, 1, "P1");
    reportSensors({{1, absolute}});
    click(window->calibrateButton());
    Exp100208CalibrationWidget *panel = window->sensorPanel();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->size(), QSize(800, 500));
    reportData(readingsOfSensor(absolute, {{4, 100.0}}));
    EXPECT_EQ(panel->readingLabel()->text(), QStringLiteral("100"));

    struct Case
    {
        const char *name;
        bool acknowledged;
        const char *end; // null: not confirmed
    };
    const Case cases[] = {{"acknowledged", true, "校准成功"}, {"not acknowledged", false, nullptr}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Lets earlier request sequences run out before the time is taken.
        advance(2000);
        takeRequests();
        const qint64 begin = clock->now();
        click(panel->calibrateToolButton());
        EXPECT_FALSE(panel->calibrateToolButton()->isEnabled());
        EXPECT_TRUE(panel->spinner()->isVisible());
        // Passes the calibrate request at 500 ms, so the acknowledgement comes after it.
        advance(600);
        if (c.acknowledged) {
            DataLoggerInfo logger;
            logger.deviceMac = "AA";
            report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
        }
        // The sensors the calibration asks for arrive before its end.
        advance(2950);
        // Now at 3550 ms: after the sensors request at 3500 and before the start at 4000.
        reportSensors({{1, absolute}});
        advance(1500);
        // The list is the same with and without an acknowledgement, which changes only the end
        // text. The sensor report adds no stop of its own here, unlike one between runs. 101.325
        // is the reference in force when nothing was typed.
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 1 1 [10000] 100 101.325",
                                                     "3500 sensors ", "4000 start 0"}));
        EXPECT_TRUE(panel->calibrateToolButton()->isEnabled());
        EXPECT_FALSE(panel->spinner()->isVisible());
        EXPECT_EQ(QToolTip::text(), c.end ? QString::fromUtf8(c.end) : sensorCalibration::unconfirmedText());
        EXPECT_TRUE(panel->isVisible());
    }
}

TEST_F(FluidPressure, APressInTheWindowEndsTheReferenceEntry)
{
    // A widget gets the keyboard focus only in the active window.
    QApplication::setActiveWindow(window.get());
    window->referenceInput()->setFocus();
    ASSERT_TRUE(window->referenceInput()->hasFocus());
    window->referenceInput()->setText(QStringLiteral("95.5"));
    // The press lands on the table's viewport, not on the input. No editingFinished is sent by
    // hand here: the entry has to end through the loss of focus.
    QTest::mousePress(window->table()->viewport(), Qt::LeftButton);
    DialogDriver::deliverPosted();
    EXPECT_FALSE(window->referenceInput()->hasFocus());
    EXPECT_DOUBLE_EQ(window->reference(), 95.5);
    // The panel has to receive the new reference too, not just the window.
    EXPECT_DOUBLE_EQ(window->sensorPanel()->offset, 95.5);
}

} // namespace
