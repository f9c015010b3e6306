// Resistance 31013 and its set-up dialogs on the facade's recording
// boundary: the dialogs' defaults and refusals, the sensors taken, readings
// in thousandths, the rows of manual acquisitions, R and the resistivity,
// the points, line and curve of the studies, and nothing infinite on screen.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "charts/smoothgraph.h"
#include "experiments/kit/testing/discardingunsavedruns.h"
#include "experiments/senior/exp31013.h"
#include "experiments/senior/exp31013setwidget1.h"
#include "experiments/senior/exp31013setwidget2.h"
#include "experiments/senior/exp31013setwidget3.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>

namespace {

using B = Exp31013::studyButton;

// Plays through the window's three studies, numbered 0 for length, 1 for cross-section and 2 for
// material, with a reported voltage and current in place of a circuit. A study's values pass from
// its set-up dialog to the window by signal, and DialogDriver::deliverPosted() is called after
// each accepted dialog before rows are acquired. Each acquisition writes the latest readings into
// the current row; calculating, plotting points and fitting then follow in that order, as each
// step uses the result of the one before. The tests choose round numbers so that every expected
// cell can be worked out by hand.
class Resistance : public SeniorWindowFixture<Exp31013>
{
protected:
    // The unit is set on the copy afterwards because sensorOf() is not given one. The window is
    // expected to show this sensor's readings divided by 1000.
    static RealSensorInfo milliamps(int channel, const char *varName)
    {
        RealSensorInfo s = sensorOf(18, channel, varName, 1);
        s.unit = "mA";
        return s;
    }
    void connectSensors() { reportSensors({{1, sensorOf(10, 1, "U")}, {2, milliamps(2, "I")}}); }
    // The readings u (V) and i (mA), then "手动采集" of the study.
    void acquire(int study, double u, double milliampere)
    {
        // Index 0 is reported afresh for each acquisition. There is no run here, so the row takes
        // the values last reported, which is why the report has to come before the click.
        dataLoggerDataMap readings = readingsOf("U", {{0, u}}, 1);
        readings.merge(readingsOf("I", {{0, milliampere}}, 2));
        reportData(readings);
        click(window->button(study, B::acquireButton));
    }
    // Expects the item to exist; a cell never filled must still hold an item with empty text.
    QString cell(int study, int row, int column) const { return window->table(study)->item(row, column)->text(); }
    // Answers the warning box the action shows, with its title and text.
    QString warningOf(const char *name, const std::function<void()> &action)
    {
        QString warning;
        DialogDriver driver;
        // The answer has to be registered before action() runs, as the box is shown, read and
        // closed within that call.
        driver.then(QLatin1String(name), [&](QWidget *box) {
            // Title and text are joined by a bar so that one comparison covers both. The cast is
            // unchecked: the name passed in must belong to a QMessageBox.
            warning = box->windowTitle() + QLatin1Char('|') + static_cast<QMessageBox *>(box)->text();
            DialogDriver::pressButton(box, QStringLiteral("确定"));
        });
        action();
        // Fails if the box never came up; the string returned is then empty.
        EXPECT_TRUE(driver.finished()) << driver.report();
        return warning;
    }
};

// Takes every dialog through accepted and refused input. The fields keep their text from case to
// case, so the order of the table matters: a case that follows a refused one clears the bad field
// first, leaving a single wrong value.
TEST_F(Resistance, TheSetUpDialogsHandOnTheirValuesOrRefuseThem)
{
    Exp31013SetWidget1 *lengths = window->lengthSetUp();
    Exp31013SetWidget2 *area = window->areaSetUp();
    Exp31013SetWidget3 *material = window->materialSetUp();
    QSignalSpy lengthSpy(lengths, &Exp31013SetWidget1::lenChange);
    QSignalSpy areaSpy(area, &Exp31013SetWidget2::areaChange);
    QSignalSpy materialSpy(material, &Exp31013SetWidget3::materialChange);
    struct Case
    {
        const char *name;
        std::function<void()> type;
        QSignalSpy *spy;
        QVariantList emitted; // empty: refused
    };
    // An empty field means the default: 0.05 for start and step, 1.5 for the area, 0.2 and 0.15
    // for diameter and length. A typed 0 or negative number is refused and not replaced by the
    // default.
    const Case cases[] = {
        {"lengths by default", [&] {}, &lengthSpy, {0.05, 0.05}},
        {"lengths typed", [&] { lengths->startField()->setText("0.1"); lengths->stepField()->setText("0.2"); },
         &lengthSpy, {0.1, 0.2}},
        {"a step of 0", [&] { lengths->stepField()->setText("0"); }, &lengthSpy, {}},
        {"a negative start", [&] { lengths->startField()->setText("-0.5"); lengths->stepField()->clear(); },
         &lengthSpy, {}},
        {"the area by default", [&] {}, &areaSpy, {1.5}},
        {"an area of 0", [&] { area->areaField()->setText("0"); }, &areaSpy, {}},
        {"the third material by default", [&] { material->materialChooser()->setCurrentIndex(2); }, &materialSpy,
         {QStringLiteral("铁铬丝"), 0.2, 0.15}},
        {"a diameter of 0", [&] { material->diameterField()->setText("0"); }, &materialSpy, {}},
        {"a negative length", [&] { material->diameterField()->clear(); material->lengthField()->setText("-1"); },
         &materialSpy, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The three dialog classes have no pointer type in common that the conditional operator
        // would find by itself, hence the casts to the base.
        resistanceSetWidget *dialog = c.spy == &lengthSpy ? static_cast<resistanceSetWidget *>(lengths)
                                      : c.spy == &areaSpy ? static_cast<resistanceSetWidget *>(area)
                                                          : static_cast<resistanceSetWidget *>(material);
        // Shown first, so that being hidden after OK, or still visible after a refusal, says
        // something.
        dialog->show();
        c.type();
        // Cleared after the typing, so that the count below covers the OK alone.
        c.spy->clear();
        if (c.emitted.isEmpty()) {
            EXPECT_EQ(warningOf("resistanceSetRefused", [&] { dialog->okButtonClicked(); }),
                      QStringLiteral("提示|请输入大于0的数值!"));
            // A refusal hands on nothing and leaves the dialog open for correction.
            EXPECT_EQ(c.spy->count(), 0);
            EXPECT_TRUE(dialog->isVisible());
        } else {
            dialog->okButtonClicked();
            ASSERT_EQ(c.spy->count(), 1);
            EXPECT_EQ(c.spy->takeFirst(), c.emitted);
            EXPECT_FALSE(dialog->isVisible());
        }
    }

    // Cancelling keeps what was typed and hands on nothing.
    lengths->show();
    // 0.3 would be accepted by OK and the empty step has its default, so the missing signal below
    // is due to the cancelling and not to a refusal.
    lengths->startField()->setText("0.3");
    lengthSpy.clear();
    click(lengths->cancelToolButton());
    EXPECT_FALSE(lengths->isVisible());
    EXPECT_EQ(lengthSpy.count(), 0);
    EXPECT_EQ(lengths->startField()->text(), QStringLiteral("0.3"));
}

// The map is keyed by channel and the lowest channel of a kind wins, so U11 on 1 comes before U8
// on 2. The order between the kinds does not matter, as the current on channel 1 shows.
TEST_F(Resistance, TheFirstSensorOfEachKindIsTaken)
{
    struct Case
    {
        const char *name;
        std::map<int32_t, RealSensorInfo> sensors;
        const char *voltage; // the variables held, "" for none
        const char *current;
    };
    // Types 12, 16 and 17 are taken by the capacitor window but not here, so the two windows
    // cannot share one list of types.
    const Case cases[] = {
        {"8 and 14", {{1, sensorOf(8, 1, "U8")}, {2, sensorOf(14, 2, "I14")}}, "U8", "I14"},
        {"58 and 19", {{1, sensorOf(19, 1, "I19")}, {2, sensorOf(58, 2, "U58")}}, "U58", "I19"},
        {"60 and 47", {{1, sensorOf(60, 1, "U60")}, {2, sensorOf(47, 2, "I47")}}, "U60", "I47"},
        {"10 and 59", {{1, sensorOf(10, 1, "U10")}, {2, sensorOf(59, 2, "I59")}}, "U10", "I59"},
        {"12, 16 and 17 are not this window's", {{1, sensorOf(12, 1, "U12")}, {2, sensorOf(16, 2, "I16")},
                                                  {3, sensorOf(17, 3, "I17")}}, "", ""},
        {"the lower voltage channel", {{1, sensorOf(11, 1, "U11")}, {2, sensorOf(8, 2, "U8")}, {3, sensorOf(18, 3, "I")}},
         "U11", "I"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reportSensors(c.sensors);
        EXPECT_EQ(window->voltage() ? window->voltage()->varName : std::string(), c.voltage);
        EXPECT_EQ(window->current() ? window->current()->varName : std::string(), c.current);
        const bool both = *c.voltage && *c.current;
        // One button from each of two studies stands for the rest; the next test goes through all
        // three studies.
        EXPECT_EQ(window->button(1, B::acquireButton)->isEnabled(), both);
        EXPECT_EQ(window->button(2, B::calibrateButton)->isEnabled(), both);
    }
}

TEST_F(Resistance, TheSensorsAreTakenAndAMilliampereReadingShowsInAmperes)
{
    EXPECT_FALSE(window->button(0, B::acquireButton)->isEnabled());
    reportSensors({{3, sensorOf(11, 3, "U11")}, {4, sensorOf(8, 4, "U8")}, {6, milliamps(6, "I")}});
    ASSERT_TRUE(window->voltage() && window->current());
    for (int study = 0; study < 3; ++study) {
        EXPECT_TRUE(window->button(study, B::acquireButton)->isEnabled());
        EXPECT_TRUE(window->button(study, B::calibrateButton)->isEnabled());
    }
    // Of the two voltages the later, 1.5, must show. The current of 250 mA appears as 0.250 A.
    dataLoggerDataMap readings = readingsOf("U11", {{0, 9.0}, {1, 1.5}}, 3);
    readings.merge(readingsOf("I", {{1, 250}}, 6));
    reportData(readings);
    EXPECT_EQ(window->voltageReading()->text(), QStringLiteral("1.50"));
    EXPECT_EQ(window->currentReading()->text(), QStringLiteral("0.250"));

    // The current sensor goes: both read-outs "N/A", the voltage's until its next reading.
    reportSensors({{3, sensorOf(11, 3, "U11")}});
    // The voltage sensor is still there, yet its read-out is reset along with the current's.
    EXPECT_EQ(window->voltageReading()->text(), QStringLiteral("N/A"));
    EXPECT_EQ(window->currentReading()->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(window->button(2, B::acquireButton)->isEnabled());
    EXPECT_FALSE(window->button(1, B::calibrateButton)->isEnabled());
    reportData(readingsOf("U11", {{2, 1.25}}, 3));
    EXPECT_EQ(window->voltageReading()->text(), QStringLiteral("1.25"));
    // With one sensor missing the button is disabled, so the click must not write a row, not even
    // with the voltage at hand.
    click(window->button(0, B::acquireButton));
    EXPECT_EQ(cell(0, 0, 2), QString());
}

TEST_F(Resistance, LengthsStepFromTheSetUpAndTheLastRowIsOverwritten)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    for (int run = 0; run < 3; ++run)
        acquire(0, 1.5, 300);
    // Before any set-up the lengths start at 0.50 and go up by 0.50. These are the window's own
    // values and differ from the 0.05 the dialog hands on for empty fields.
    EXPECT_EQ(cell(0, 0, 1) + ' ' + cell(0, 1, 1) + ' ' + cell(0, 2, 1), QStringLiteral("0.50 1.00 1.50"));
    EXPECT_EQ(cell(0, 0, 2), QStringLiteral("1.50"));
    EXPECT_EQ(cell(0, 0, 3), QStringLiteral("0.300"));

    window->lengthSetUp()->okButtonClicked(); // empty fields: 0.05 and 0.05
    DialogDriver::deliverPosted();
    click(window->button(0, B::clearButton));
    // An empty table leaves nothing to calculate.
    EXPECT_FALSE(window->button(0, B::calculateButton)->isEnabled());
    for (int run = 0; run < 3; ++run)
        acquire(0, 1.5, 300);
    // A row's length is start + row x step, so row 2 has 0.05 + 2 x 0.05 = 0.15.
    EXPECT_EQ(cell(0, 0, 1) + ' ' + cell(0, 1, 1) + ' ' + cell(0, 2, 1), QStringLiteral("0.05 0.10 0.15"));

    // Jumps to the last row. The first acquisition there cannot move on, so the second replaces
    // its 1.00 V by 2.00 V.
    window->table(0)->setCurrentCell(29, 0);
    acquire(0, 1.0, 100);
    acquire(0, 2.0, 100);
    EXPECT_EQ(window->table(0)->currentRow(), 29);
    EXPECT_EQ(cell(0, 29, 2), QStringLiteral("2.00"));
    // The length follows from the row and not from the number of acquisitions: 0.05 + 29 x 0.05 =
    // 1.50.
    EXPECT_EQ(cell(0, 29, 1), QStringLiteral("1.50"));
}

TEST_F(Resistance, ResistanceAndResistivityAreComputedWhereTheyCanBe)
{
    connectSensors();
    acquire(0, 1.5, 300);
    acquire(0, 1.5, 0);
    // The points need the calculated R, so the click adds none and the fit stays disabled.
    click(window->button(0, B::pointsButton)); // before "计算": no points
    EXPECT_EQ(window->lengthPlot()->graph(0)->dataCount(), 0);
    EXPECT_FALSE(window->button(0, B::fitButton)->isEnabled());
    click(window->button(0, B::calculateButton));
    // 1.5 V / 0.300 A = 5.00. The second row has no current and must stay without a resistance.
    EXPECT_EQ(cell(0, 0, 4), QStringLiteral("5.00"));
    EXPECT_EQ(cell(0, 1, 4), QString()) << "I = 0";

    // The material study needs its material first.
    EXPECT_EQ(warningOf("exp31013NoMaterial", [&] { window->manualAcquisition3Clicked(); }),
              QStringLiteral("提示|请先设置材料、直径、长度!"));
    // The refused acquisition wrote nothing into the first row.
    EXPECT_EQ(cell(2, 0, 4), QString());
    window->materialSetUp()->diameterField()->setText("0.50");
    window->materialSetUp()->lengthField()->setText("1.00");
    window->materialSetUp()->okButtonClicked();
    // The accepted values must have reached the window before the next acquisition, which would
    // otherwise be refused again.
    DialogDriver::deliverPosted();
    acquire(2, 1.1, 1000);
    acquire(2, 1.1, 0);
    click(window->button(2, B::calculateButton));
    EXPECT_EQ(cell(2, 0, 1), QStringLiteral("镍铬丝"));
    EXPECT_EQ(cell(2, 0, 2), QStringLiteral("0.50"));
    // The resistance is 1.1 V / 1 A = 1.1. A wire 0.50 mm thick has a section of 1.963e-7 m², and
    // 1.1 x 1.963e-7 / 1.00 m gives 2.16e-07.
    EXPECT_EQ(cell(2, 0, 6), QStringLiteral("2.16e-07"));
    EXPECT_EQ(cell(2, 1, 6), QString());
    // The material study has no plot of points, even once its table is calculated.
    EXPECT_FALSE(window->button(2, B::pointsButton)->isEnabled());

    // The cross-section study at the default 1.5 mm².
    acquire(1, 3.0, 1000);
    click(window->button(1, B::calculateButton));
    EXPECT_EQ(cell(1, 0, 1), QStringLiteral("1.500"));
    EXPECT_EQ(cell(1, 0, 4), QStringLiteral("3.00"));
    EXPECT_EQ(infiniteTexts(window.get()), QStringList());
}

TEST_F(Resistance, TheLengthLineAndTheCrossSectionCurve)
{
    connectSensors();
    window->lengthSetUp()->startField()->setText("0.1");
    window->lengthSetUp()->stepField()->setText("0.1");
    window->lengthSetUp()->okButtonClicked();
    DialogDriver::deliverPosted();
    for (double u : {1.0, 2.0, 3.0})
        acquire(0, u, 1000);
    // At 1 A the resistances equal the voltages, 1, 2 and 3 at lengths 0.1, 0.2 and 0.3, which
    // gives a slope of 10 through the origin.
    click(window->button(0, B::calculateButton));
    click(window->button(0, B::pointsButton));
    ASSERT_EQ(window->lengthPlot()->graph(0)->dataCount(), 3);
    ASSERT_TRUE(window->button(0, B::fitButton)->isEnabled());
    click(window->button(0, B::fitButton));
    QCPGraph *line = window->lengthPlot()->graph(1);
    ASSERT_EQ(line->dataCount(), 2);
    // The ends lie 15.2 to either side of the middle length 0.2, far beyond the points, so the
    // line still fills the plot when it is zoomed out.
    EXPECT_NEAR(line->data()->at(0)->key, -15, 1e-9);
    EXPECT_NEAR(line->data()->at(1)->key, 15.4, 1e-9);
    EXPECT_NEAR(line->data()->at(1)->value, 154, 1e-6) << "R = 10 L";
    window->table(0)->setCurrentCell(1, 0);
    click(window->button(0, B::deleteButton));
    // Deleting a row takes away both the points and the line, as they no longer match the table.
    EXPECT_EQ(window->lengthPlot()->graph(0)->dataCount(), 0);
    EXPECT_EQ(line->dataCount(), 0);

    // Study 2: R-S gets its smooth curve, R-1/S its line.
    window->studyList()->setCurrentRow(1);
    DialogDriver::deliverPosted();
    // Each voltage times its area is 1.5, so at 1 A the rows follow R = 1.5 / S exactly. std::pair
    // deduces const char * for the differently sized literals, which gives the list a single
    // element type.
    for (const auto &[area, u] : {std::pair{"0.5", 3.0}, std::pair{"1", 1.5}, std::pair{"2", 0.75}}) {
        window->areaSetUp()->areaField()->setText(QLatin1String(area));
        window->areaSetUp()->okButtonClicked();
        DialogDriver::deliverPosted();
        acquire(1, u, 1000);
    }
    click(window->button(1, B::calculateButton));
    click(window->button(1, B::pointsButton));
    EXPECT_EQ(window->areaPlot()->graph(0)->dataCount(), 3);
    EXPECT_EQ(window->inversePlot()->graph(0)->dataCount(), 3);
    // The values of 1/S are 2, 1 and 0.5, none near 0; the axis must reach 0 all the same, so that
    // the line can be seen to pass through the origin.
    EXPECT_LE(window->inversePlot()->xAxis->range().lower, 0.0) << "the 1/S axis holds 0";
    // One button serves both plots, and its caption follows the tab shown: a curve for R-S, a
    // straight line for R-1/S.
    EXPECT_EQ(window->button(1, B::fitButton)->text(), QStringLiteral("曲线"));
    click(window->button(1, B::fitButton));
    // The curve takes the three points themselves and is merely drawn smooth between them.
    EXPECT_EQ(window->areaPlot()->graph(1)->dataCount(), 3);
    EXPECT_TRUE(window->areaPlot()->graph(1)->smooth());
    click(window->areaTab(1));
    EXPECT_EQ(window->button(1, B::fitButton)->text(), QStringLiteral("直线拟合"));
    click(window->button(1, B::fitButton));
    ASSERT_EQ(window->inversePlot()->graph(1)->dataCount(), 2);
    const QCPGraphData end = *window->inversePlot()->graph(1)->data()->at(1);
    // Checks the slope at the far end of the line, wherever that lies; only a line through the
    // origin with slope 1.5 fits.
    EXPECT_NEAR(end.value, 1.5 * end.key, 1e-6) << "R = 1.5 / S";
}

} // namespace
