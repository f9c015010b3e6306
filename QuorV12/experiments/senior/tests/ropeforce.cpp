// The two-rope force-composition windows 31002 (angles measured) and 31003
// (angles typed) on the facade's recording boundary: which sensors make the
// set, the weight taken from the kept readings in any locale, the
// composition's resultant, the decomposition's theoretical cells (also after
// "刷新"), the force calibration with its records and acknowledgement, the
// typed angles, and no inf or NaN anywhere after ropes in line.
#include "support/seniorfixture.h"

#include "experiments/senior/exp31002.h"
#include "experiments/senior/exp31003.h"
#include "experiments/senior/forcesdplot2.h"

#include "acquisition/sensorcalibration.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

using page = ropeForceExp::page;

// Sample of a variable with a raw value of value × 100.
dataLoggerDataMap sample(const char *varName, double value, int channel)
{
    return readingsOf(varName, {{0, value}}, channel);
}

// Every text the window shows: none may read inf or nan.
QStringList shownTexts(const ropeForceExp &window)
{
    // Gathers labels, edits and table cells alike, so that a bad number is found wherever the
    // window writes it. Cells without an item are skipped, as item() gives null for them.
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QLineEdit *edit : window.findChildren<QLineEdit *>())
        texts << edit->text();
    const QTableWidget *table = window.resultTable();
    for (int row = 0; row < table->rowCount(); ++row)
        for (int column = 0; column < table->columnCount(); ++column)
            if (table->item(row, column))
                texts << table->item(row, column)->text();
    return texts;
}

void expectFinite(const ropeForceExp &window)
{
    for (const QString &text : shownTexts(window)) {
        EXPECT_FALSE(text.contains(QLatin1String("inf"), Qt::CaseInsensitive)) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("nan"), Qt::CaseInsensitive)) << text.toStdString();
    }
}

// The buttons the sensor set switches.
QList<QToolButton *> stepButtons(const ropeForceExp &window)
{
    // Four buttons on each of the two pages, eight in all. The clear button is left out because it
    // stays enabled without sensors.
    QList<QToolButton *> buttons;
    for (page p : {page::composition, page::decomposition})
        buttons << window.calibrateButton(p) << window.computeButton(p) << window.refreshButton(p)
                << window.takeWeightButton(p);
    return buttons;
}

bool allEnabled(const QList<QToolButton *> &buttons, bool on)
{
    // With false this asks whether every button is disabled, which is more than "not all are
    // enabled".
    return std::all_of(buttons.begin(), buttons.end(), [on](QToolButton *b) { return b->isEnabled() == on; });
}

QString cell(const ropeForceExp &window, int row, int column)
{
    return window.resultTable()->item(row, column)->text();
}

class TwoAngles : public SeniorWindowFixture<Exp31002>
{
protected:
    // Force sensors "FA" (channel 1) and "FB" (2), angle sensors "AA" (3) and "AB" (4).
    std::map<int32_t, RealSensorInfo> fullSet() const
    {
        // The first argument is the sensor's kind: 7 for the force sensors and 91 for the angle
        // sensors.
        return {{1, sensorOf(7, 1, "FA")}, {2, sensorOf(7, 2, "FB")}, {3, sensorOf(91, 3, "AA", 1)},
                {4, sensorOf(91, 4, "AB", 1)}};
    }
    // F1 and F2 at angles a1 and a2, as the sensors report them.
    void hang(double f1, double f2, double a1, double a2)
    {
        // The angles go first, so that they are already known when the forces arrive.
        reportData(sample("AA", a1, 3));
        reportData(sample("AB", a2, 4));
        reportData(sample("FA", f1, 1));
        reportData(sample("FB", f2, 2));
    }
    void paint(page p)
    {
        // grab() renders the diagram at once, visible or not. The resultant's label is read after
        // such a drawing, so the tests call this before they check it.
        window->diagram(p)->grab();
        DialogDriver::deliverPosted();
    }
};

// Goes from no sensors to three, five and four and back to three, so the buttons are seen
// switching on and off in the same window.
TEST_F(TwoAngles, TheButtonsNeedBothForceAndBothAngleSensors)
{
    EXPECT_TRUE(allEnabled(stepButtons(*window), false));
    EXPECT_TRUE(window->clearButton(page::composition)->isEnabled());
    std::map<int32_t, RealSensorInfo> three = fullSet();
    three.erase(4);
    reportSensors(three);
    EXPECT_TRUE(allEnabled(stepButtons(*window), false));
    reportData(sample("FA", 1.5, 1));
    EXPECT_EQ(window->force1Label()->text(), QStringLiteral("N/A")) << "samples wait for the full set";

    std::map<int32_t, RealSensorInfo> five = fullSet();
    five[5] = sensorOf(7, 5, "FC");
    reportSensors(five);
    EXPECT_TRUE(allEnabled(stepButtons(*window), true));
    EXPECT_TRUE(window->diagram(page::composition)->IsDrawF());
    reportData(sample("FC", 9, 5));
    EXPECT_EQ(window->force1Label()->text(), QStringLiteral("N/A")) << "a third force sensor is ignored";

    // The first of a kind on virtual channel 0 becomes the second.
    reportSensors({{1, sensorOf(7, 0, "FA")}, {2, sensorOf(7, 2, "FB")}, {3, sensorOf(91, 0, "AA", 1)},
                   {4, sensorOf(91, 4, "AB", 1)}});
    // "FA" and "AA" are now second, so 1.234 shows as 1.23 under force 2 and 30.04 as 30.0 under
    // angle 2, while "FB" and "AB" fill the first places.
    hang(1.234, 2.5, 30.04, 60);
    EXPECT_EQ(window->force1Label()->text(), QStringLiteral("2.50"));
    EXPECT_EQ(window->force2Label()->text(), QStringLiteral("1.23"));
    EXPECT_EQ(window->angle1Label()->text(), QStringLiteral("60.0"));
    EXPECT_EQ(window->angle2Label()->text(), QStringLiteral("30.0"));
    EXPECT_EQ(cell(*window, 4, 4), QStringLiteral("30.0"));
    EXPECT_DOUBLE_EQ(window->diagram(page::decomposition)->anagel2(), 30.04) << "the diagrams take the full value";

    // Losing a sensor clears the readings and switches the buttons off.
    reportSensors(three);
    EXPECT_TRUE(allEnabled(stepButtons(*window), false));
    EXPECT_EQ(window->force1Label()->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(window->diagram(page::decomposition)->IsDrawF());
}

TEST_F(TwoAngles, TheWeightIsTheLargerForceInAnyLocale)
{
    reportSensors(fullSet());
    // Without a reading the field stays "N/A" and the button stays enabled, so the weight can
    // still be taken later.
    click(window->takeWeightButton(page::composition));
    EXPECT_EQ(window->weightField(page::composition)->text(), QStringLiteral("N/A")) << "no reading yet";
    EXPECT_TRUE(window->takeWeightButton(page::composition)->isEnabled());

    for (const char *locale : {"zh_CN", "de_DE"}) {
        SCOPED_TRACE(locale);
        // German writes 3,20 where Chinese writes 3.20. A weight read back from the shown text
        // could fail in one of them; the diagram must get 3.2 in both.
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        // Taking a weight disables its button, so both pages are cleared before the next locale
        // takes it again.
        click(window->clearButton(page::composition));
        click(window->clearButton(page::decomposition));
        hang(3.2, 1.05, 30, 60);
        for (page p : {page::composition, page::decomposition}) {
            click(window->takeWeightButton(p));
            EXPECT_EQ(window->weightField(p)->text(), QLocale().toString(3.2, 'f', 2));
            EXPECT_DOUBLE_EQ(window->diagram(p)->GF(), 3.2);
            EXPECT_FALSE(window->takeWeightButton(p)->isEnabled());
        }
    }
    // The default locale holds for the whole process, so it is set back for the tests that follow.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

TEST_F(TwoAngles, TheCompositionShowsTheResultantOfTheFrozenForces)
{
    reportSensors(fullSet());
    // The ropes stand at 30° and 60°, a right angle between them, so the resultant is √(1.7321² +
    // 1²) = 2.00. With two forces of 3 it is √18 = 4.24.
    hang(1.7321, 1.0, 30, 60);
    click(window->computeButton(page::composition));
    EXPECT_FALSE(window->computeButton(page::composition)->isEnabled());
    paint(page::composition);
    EXPECT_EQ(window->resultantLabel()->text(), QStringLiteral("2.00"));

    // New readings after computing reach the labels but not the resultant, which changes only
    // after refreshing and computing again.
    hang(3, 3, 30, 60);
    paint(page::composition);
    EXPECT_EQ(window->resultantLabel()->text(), QStringLiteral("2.00")) << "frozen while computed";
    EXPECT_EQ(window->force1Label()->text(), QStringLiteral("3.00")) << "the labels stay live";
    click(window->refreshButton(page::composition));
    hang(3, 3, 30, 60);
    click(window->computeButton(page::composition));
    paint(page::composition);
    EXPECT_EQ(window->resultantLabel()->text(), QStringLiteral("4.24"));
}

TEST_F(TwoAngles, TheDecompositionFillsTheTheoryCellsOnEveryCompute)
{
    reportSensors(fullSet());
    window->subExperiments()->setCurrentRow(1);
    DialogDriver::deliverPosted();
    hang(1.0, 0.2, 30, 60);
    // The larger force, 1.0, becomes the weight. At 30° and 60° the theory is then 1.0 × sin 60° =
    // 0.87 and 1.0 × sin 30° = 0.50.
    click(window->takeWeightButton(page::decomposition));
    const QStringList expected{"0.87", "0.50", "30.0", "60.0"};
    const auto theory = [&] {
        return QStringList{cell(*window, 6, 2), cell(*window, 6, 4), cell(*window, 8, 2), cell(*window, 8, 4)};
    };
    // The second round sends no new readings and takes no new weight: refreshing may empty the
    // theory cells but must keep what computing needs to fill them again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        click(window->computeButton(page::decomposition));
        EXPECT_EQ(theory(), expected);
        EXPECT_EQ(window->resultTable()->item(6, 2)->background().color(), QColor(185, 240, 244));
        click(window->refreshButton(page::decomposition));
        EXPECT_EQ(theory(), (QStringList{"N/A", "N/A", "N/A", "N/A"}));
        EXPECT_EQ(window->resultTable()->item(6, 2)->background().color(), QColor(Qt::white));
    }

    // Ropes in line: no theoretical forces, nothing infinite shown.
    hang(1.0, 1.0, 0, 0);
    click(window->computeButton(page::decomposition));
    EXPECT_EQ(theory(), (QStringList{"N/A", "N/A", "N/A", "N/A"}));
    paint(page::decomposition);
    window->subExperiments()->setCurrentRow(0);
    DialogDriver::deliverPosted();
    // Two opposite forces on the same line add up to zero, and a zero resultant has no direction;
    // the window must still show no inf or NaN.
    hang(1.0, -1.0, 0, 0);
    click(window->computeButton(page::composition));
    paint(page::composition);
    expectFinite(*window);
}

TEST_F(TwoAngles, TheForceCalibrationZeroesBothSensorsInOneChain)
{
    reportSensors(fullSet());
    // One second here and six below bring the clock to 7000, the time at which the real
    // calibration starts.
    advance(1000);
    takeRequests();
    click(window->calibrateButton(page::composition));
    advance(6000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "no reading to calibrate with";

    // The readings to be zeroed. They appear in the requests with their raw values of 100 times as
    // much, 12 and -5.
    hang(0.12, -0.05, 30, 60);
    click(window->calibrateButton(page::composition));
    EXPECT_FALSE(window->calibrateButton(page::composition)->isEnabled());
    // One calibration serves both pages, so both buttons are disabled while it runs.
    EXPECT_FALSE(window->calibrateButton(page::decomposition)->isEnabled());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准传感器"));
    window->subExperiments()->setCurrentRow(1);
    DialogDriver::deliverPosted();
    click(window->calibrateButton(page::decomposition)); // refused while one runs
    // At 7700 the first sensor's request has gone out and the second's, due at 8000, has not; both
    // acknowledgements are reported at this point.
    advance(700);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(5000);
    // One stop, one calibration per sensor, one request for the sensors and one start. A second
    // chain from the refused click would show up here as extra requests.
    EXPECT_EQ(takeRequests(), (QStringList{"7000 stop ", "7500 calibrate 1 7 [12] 0.12 0", "8000 calibrate 2 7 [-5] -0.05 0",
                                           "11000 sensors ", "11500 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(window->calibrateButton(page::composition)->isEnabled());
    EXPECT_TRUE(window->calibrateButton(page::decomposition)->isEnabled());

    // Without the loggers' word the end says so.
    click(window->calibrateButton(page::decomposition));
    // The chain takes 4500 ms, so 5000 ms see it through to its closing message.
    advance(5000);
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    QToolTip::hideText();
}

class TypedAngles : public SeniorWindowFixture<Exp31003>
{
protected:
    // The two force sensors alone are enough for this window, as its angles are typed.
    void connectForces() { reportSensors({{1, sensorOf(7, 1, "FA")}, {2, sensorOf(7, 2, "FB")}}); }
    void hang(double f1, double f2)
    {
        reportData(sample("FA", f1, 1));
        reportData(sample("FB", f2, 2));
    }
    QTableWidgetItem *angleCell(int which) const { return window->resultTable()->item(4, which == 0 ? 2 : 4); }
};

TEST_F(TypedAngles, AngleCellsTakeNumbersAboveZeroUpTo180)
{
    connectForces();
    struct Case
    {
        const char *typed;
        const char *shown; // the cell's text after
        double angle;      // the diagram's second angle after
        bool refused;      // said in a message
    };
    // The cases build on each other: a refused text brings back the last accepted one, which is
    // 12.5 from the fourth case on. "12,5" is refused for its comma, while "1.5e1" is taken as 15
    // and stays in the cell as typed.
    const Case cases[] = {
        {"90", "90", 90, false},      {"180", "180", 180, false},    {"5", "5", 5, false},
        {"12.5", "12.5", 12.5, false}, {"0", "12.5", 12.5, true},    {"181", "12.5", 12.5, true},
        {"1x", "12.5", 12.5, true},    {"12,5", "12.5", 12.5, true}, {"1.5e1", "1.5e1", 15, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The click comes before the new text, in the order in which a user would edit the cell.
        window->resultTable()->itemClicked(angleCell(1));
        DialogDriver::deliverPosted();
        const QString shown = DialogDriver::messageOf(
            [&] {
                angleCell(1)->setText(QLatin1String(c.typed));
                DialogDriver::deliverPosted();
            },
            QStringLiteral("typedNumberRefusal"));
        // The refusal quotes the typed text, so the message must contain it exactly when the case
        // is refused.
        EXPECT_EQ(shown.contains(QStringLiteral("“%1”").arg(QLatin1String(c.typed))), c.refused) << shown.toStdString();
        EXPECT_EQ(angleCell(1)->text(), QLatin1String(c.shown));
        EXPECT_DOUBLE_EQ(window->diagram(page::decomposition)->anagel2(), c.angle);
    }
    EXPECT_DOUBLE_EQ(window->diagram(page::decomposition)->anagel(), 125) << "the other angle keeps its own";
}

TEST_F(TypedAngles, TheEditsGiveTheCompositionItsAngles)
{
    connectForces();
    EXPECT_TRUE(allEnabled(stepButtons(*window), true));
    // An angle above 180 or no number is refused as typed, and the angle the
    // diagram keeps is shown again.
    window->angle1Edit()->setText(QStringLiteral("45"));
    // setText() does not emit this signal, so it is emitted by hand to finish the edit.
    window->angle1Edit()->editingFinished();
    DialogDriver::deliverPosted();
    EXPECT_DOUBLE_EQ(window->diagram(page::composition)->anagel(), 45);
    for (const char *typed : {"200", "4,5", "x"}) {
        SCOPED_TRACE(typed);
        window->angle1Edit()->setText(QLatin1String(typed));
        const QString shown = DialogDriver::messageOf(
            [&] {
                window->angle1Edit()->editingFinished();
                DialogDriver::deliverPosted();
            },
            QStringLiteral("typedNumberRefusal"));
        EXPECT_TRUE(shown.contains(QStringLiteral("“%1”").arg(QLatin1String(typed)))) << shown.toStdString();
        EXPECT_EQ(window->angle1Edit()->text(), QStringLiteral("45"));
        EXPECT_DOUBLE_EQ(window->diagram(page::composition)->anagel(), 45);
    }

    window->angle1Edit()->setText(QStringLiteral("30"));
    window->angle2Edit()->setText(QStringLiteral("60")); // not finished: "计算" takes it
    hang(1.7321, 1.0);
    // The second edit was filled but not finished, so computing has to read the edits itself;
    // otherwise the diagram would not have 60.
    click(window->computeButton(page::composition));
    window->diagram(page::composition)->grab();
    DialogDriver::deliverPosted();
    EXPECT_DOUBLE_EQ(window->diagram(page::composition)->anagel2(), 60);
    EXPECT_EQ(window->resultantLabel()->text(), QStringLiteral("2.00"));
}

TEST_F(TypedAngles, TheDecompositionWithTypedAnglesAndRopesInLine)
{
    connectForces();
    hang(0.2, 1.0);
    // The second force is the larger one here, so the weight is 1.0 and not 0.2.
    click(window->takeWeightButton(page::decomposition));
    // 30° and 60° give the same 0.87 and 0.50 as with measured angles. 90° on both sides puts the
    // ropes in one line, where the sine of the angle between them, 180°, is zero and no
    // theoretical force exists.
    for (const auto &[first, second] : {std::pair{"30", "60"}, std::pair{"90", "90"}}) {
        for (int which = 0; which < 2; ++which) {
            window->resultTable()->itemClicked(angleCell(which));
            DialogDriver::deliverPosted();
            angleCell(which)->setText(QLatin1String(which == 0 ? first : second));
            DialogDriver::deliverPosted();
        }
        click(window->computeButton(page::decomposition));
        const bool inLine = QLatin1String(first) == QLatin1String("90");
        EXPECT_EQ(window->resultTable()->item(6, 2)->text(), inLine ? QStringLiteral("N/A") : QStringLiteral("0.87"));
        EXPECT_EQ(window->resultTable()->item(6, 4)->text(), inLine ? QStringLiteral("N/A") : QStringLiteral("0.50"));
        window->diagram(page::decomposition)->grab();
        // Refreshing ends the computed state, so that the next pair of angles can be computed.
        click(window->refreshButton(page::decomposition));
    }
    expectFinite(*window);
}

} // namespace
