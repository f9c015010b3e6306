// The suspension bridge 35009 on the facade's recording boundary: the four
// force sensors it takes, the boxes on a sensor's loss, rows of typed
// positions and recorded forces, the curves, and the zeroing of the four.
#include "support/seniorfixture.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "experiments/senior/custombutton35009.h"
#include "experiments/senior/displaybox35009.h"
#include "experiments/senior/exp35009.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

using C = Exp35009::command;

// The tests feed four force sensors on channels 1 to 4 and follow their values from the boxes into
// table columns 2 to 5 and on to graphs 0 to 3. That order is the same throughout, so a value in
// the wrong place points to a mixed-up index.
class SuspensionBridge : public SeniorWindowFixture<Exp35009>
{
protected:
    static std::map<int32_t, RealSensorInfo> fourForces()
    {
        return {{1, sensorOf(7, 1, "F1")}, {2, sensorOf(7, 2, "F2")}, {3, sensorOf(7, 3, "F3")}, {4, sensorOf(7, 4, "F4")}};
    }
    // All four readings go out in one delivery. Each is built under its own channel, k + 1, so
    // merging the maps loses none, and the names match those of fourForces().
    void forces(const std::array<double, 4> &values)
    {
        dataLoggerDataMap map;
        for (int k = 0; k < 4; ++k) {
            const std::string name = "F" + std::to_string(k + 1);
            map.merge(readingsOf(name.c_str(), {{0, values[k]}}, k + 1));
        }
        reportData(map);
    }
    QStringList boxTexts() const
    {
        QStringList texts;
        for (int k = 0; k < 4; ++k)
            texts << window->box(k)->valueEdit->text();
        return texts;
    }
    QString cell(int study, int row, int column) const { return window->table(study)->item(row, column)->text(); }
    // True only if every button of both studies is in the given state. With some on and some off
    // it is false for either argument, so allButtons(false) is a stronger claim than
    // !allButtons(true).
    bool allButtons(bool enabled) const
    {
        for (int study = 0; study < 2; ++study)
            for (int what = 0; what < Exp35009::commands; ++what)
                if (window->button(study, C(what))->isEnabled() != enabled)
                    return false;
        return true;
    }
};

// The sensors are taken in the order of the map's keys. "M" and "T" are passed over for their
// type, which leaves A, B, C and D for the four places, and "E" finds none free.
TEST_F(SuspensionBridge, TheFirstFourForceSensorsFillTheBoxesAndAnyLossEmptiesAll)
{
    EXPECT_TRUE(allButtons(false));
    reportSensors({{1, sensorOf(7, 1, "A")}, {2, sensorOf(7, 2, "B")}, {3, sensorOf(3, 3, "M")}, {4, sensorOf(7, 4, "C")},
                   {5, sensorOf(30, 5, "T")}, {6, sensorOf(7, 6, "D")}, {7, sensorOf(7, 7, "E")}});
    std::vector<std::string> held;
    // A place without a sensor becomes an empty string, so a missing one fails the comparison
    // instead of dereferencing null.
    for (int k = 0; k < 4; ++k)
        held.push_back(window->sensor(k) ? window->sensor(k)->varName : std::string());
    EXPECT_EQ(held, (std::vector<std::string>{"A", "B", "C", "D"}));
    EXPECT_TRUE(allButtons(true));

    reportSensors(fourForces());
    forces({1.0, 2.0, 3.0, 4.0});
    EXPECT_EQ(boxTexts(), (QStringList{"1.00", "2.00", "3.00", "4.00"}));
    // The same four again change nothing; one lost empties every box.
    reportSensors(fourForces());
    EXPECT_EQ(boxTexts(), (QStringList{"1.00", "2.00", "3.00", "4.00"}));
    // Only the second sensor goes, yet the three that remain lose their shown values too, and the
    // buttons of both studies go off.
    std::map<int32_t, RealSensorInfo> three = fourForces();
    three.erase(2);
    reportSensors(three);
    EXPECT_EQ(boxTexts(), (QStringList{"N/A", "N/A", "N/A", "N/A"}));
    EXPECT_TRUE(allButtons(false));
    click(window->button(0, C::recordCommand));
    EXPECT_EQ(cell(0, 0, 2), QString());
}

TEST_F(SuspensionBridge, RecordsCopyTheFourForcesAndTheCurvesTakeTheTypedPositions)
{
    const DiscardingUnsavedRuns pointsMayGo;
    reportSensors(fourForces());
    QTableWidget *table = window->table(0);
    forces({0.5, 1.25, -0.75, 2.0});
    click(window->button(0, C::recordCommand));
    EXPECT_EQ((QStringList{cell(0, 0, 2), cell(0, 0, 3), cell(0, 0, 4), cell(0, 0, 5)}),
              (QStringList{"0.50", "1.25", "-0.75", "2.00"}));
    EXPECT_EQ(table->currentRow(), 1);
    EXPECT_EQ(cell(0, 0, 1), QString()) << "the typed column is the pupil's";
    table->setCurrentCell(5, 0);
    click(window->button(0, C::recordCommand));
    EXPECT_EQ(table->currentRow(), 5) << "the last row stays";

    // Typed positions stay as typed, a third decimal too; a text that is no
    // number is refused when its editing finishes.
    QLineEdit *field = window->positionField(0, 0);
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("12,5"));
    EXPECT_EQ(field->text(), QStringLiteral("12,5"));
    // Return finishes the editing and brings up the refusal, so the key press itself runs inside
    // messageOf(), which hands back the dialog's text.
    const QString shown =
        DialogDriver::messageOf([&] { QTest::keyClick(field, Qt::Key_Return); }, QStringLiteral("typedNumberRefusal"));
    EXPECT_TRUE(shown.contains(QStringLiteral("“12,5”"))) << shown.toStdString();
    field->clear();
    QTest::keyClicks(field, QLocale().toString(12.345, 'f', 3));
    EXPECT_EQ(field->text(), QLocale().toString(12.345, 'f', 3));
    // Three rows now have a position. Row 0 has all four forces, row 1 has none, and row 5 loses
    // those in columns 3 and 4, the second and third sensor. Graphs 0 and 3 therefore get two
    // points, graphs 1 and 2 only the one from row 0.
    window->positionField(0, 1)->setText(QLocale().toString(20.0, 'f', 1)); // no forces
    window->positionField(0, 5)->setText(QStringLiteral("30"));
    table->item(5, 3)->setText(QString());
    table->item(5, 4)->setText(QString());
    click(window->button(0, C::drawCommand));
    CustomPlotEx *plot = window->plot(0);
    const std::vector<int> counts = {plot->graph(0)->dataCount(), plot->graph(1)->dataCount(), plot->graph(2)->dataCount(),
                                     plot->graph(3)->dataCount()};
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 1, 2})) << "a row with two forces gives two points";
    EXPECT_EQ(pointsOf(plot->graph(0)), (QList<QPointF>{{12.345, 0.5}, {30, 0.5}}));

    // Delete empties one row and leaves the curves; clear empties all.
    table->setCurrentCell(0, 0);
    click(window->button(0, C::deleteCommand));
    EXPECT_EQ(window->positionField(0, 0)->text(), QString());
    EXPECT_EQ(cell(0, 0, 2), QString());
    EXPECT_EQ(cell(0, 5, 2), QStringLiteral("0.50"));
    EXPECT_EQ(plot->graph(0)->dataCount(), 2);
    click(window->button(0, C::clearCommand));
    EXPECT_EQ(cell(0, 5, 2), QString());
    // The row number in column 0 survives the clearing: row index 5 still reads 6.
    EXPECT_EQ(cell(0, 5, 0), QStringLiteral("6"));
    EXPECT_EQ(plot->graph(0)->dataCount(), 0);
    EXPECT_EQ(table->currentRow(), 0);

    // The deck study has its own table and box titles.
    click(window->tab(1));
    EXPECT_TRUE(window->tab(1)->isSelected());
    EXPECT_FALSE(window->tab(0)->isSelected());
    EXPECT_EQ(window->box(0)->titleLabel->text(), QStringLiteral("桥面力传感器F₂₁"));
    // No new delivery is needed after the tab change: the forces reported at the start still serve
    // the other study, and column 5 takes the fourth, 2.00.
    click(window->button(1, C::recordCommand));
    EXPECT_EQ(cell(1, 0, 5), QStringLiteral("2.00"));
}

TEST_F(SuspensionBridge, RecordingUnderADecimalComma)
{
    const QLocale before;
    // The comma has to work in both directions: the record writes 2.25 as "2,25", and the drawing
    // must read that cell and the typed "7,5" back as numbers to give (7.5, 2.25).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    reportSensors(fourForces());
    forces({1.5, 2.25, 0.0, -1.0});
    click(window->button(0, C::recordCommand));
    EXPECT_EQ(cell(0, 0, 3), QStringLiteral("2,25"));
    window->positionField(0, 0)->setText(QStringLiteral("7,5"));
    click(window->button(0, C::drawCommand));
    // The old default is restored before the last check, as the plot holds numbers and no longer
    // depends on the locale.
    QLocale::setDefault(before);
    EXPECT_EQ(pointsOf(window->plot(0)->graph(1)), (QList<QPointF>{{7.5, 2.25}}));
}

TEST_F(SuspensionBridge, TheZeroingSendsFourRecordsAndEndsByTheSensorsHeldThen)
{
    reportSensors(fourForces());
    takeRequests();
    click(window->button(0, C::calibrateCommand));
    advance(6000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "no readings to zero";

    forces({0.12, 0.0, -0.05, 1.0});
    qint64 begin = clock->now();
    click(window->button(0, C::calibrateCommand));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准传感器"));
    EXPECT_FALSE(window->button(0, C::calibrateCommand)->isEnabled());
    EXPECT_FALSE(window->button(1, C::calibrateCommand)->isEnabled());
    // A sensor report normally settles which buttons are on. During the chain it must not, or a
    // second zeroing could be started over the first.
    reportSensors(fourForces()); // the same four during the chain
    EXPECT_FALSE(window->button(0, C::calibrateCommand)->isEnabled());
    window->calibrationButtonClicked1(); // a press during the chain: nothing
    // The fourth record goes out at 1400 ms, so the four successes arrive once all records have
    // been sent.
    advance(1500);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    for (int k = 0; k < 4; ++k)
        report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(5000);
    // The records follow 300 ms apart from 500 on, the sensor query comes 3000 ms after the last
    // one, at 4400, and the restart 500 ms later. The bracketed numbers are the readings in
    // hundredths, so -0.05 becomes -5 and 1.0 becomes 100; each sensor is sent its own reading
    // with the target 0.
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 1 7 [12] 0.12 0", "800 calibrate 2 7 [0] 0 0",
                                                 "1100 calibrate 3 7 [-5] -0.05 0", "1400 calibrate 4 7 [100] 1 0",
                                                 "4400 sensors ", "4900 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(allButtons(true));

    // A sensor lost during the chain: its end leaves the buttons off, and
    // without the loggers' word it claims no success.
    forces({0.12, 0.0, -0.05, 1.0});
    click(window->button(1, C::calibrateCommand));
    // At 1000 ms the records due at 500 and 800 are out and two are still to come, so the loss of
    // the fourth sensor falls in the middle of the chain.
    advance(1000);
    std::map<int32_t, RealSensorInfo> three = fourForces();
    three.erase(4);
    reportSensors(three);
    advance(5000);
    EXPECT_TRUE(allButtons(false));
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    QToolTip::hideText();
}

} // namespace
