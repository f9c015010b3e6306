// The inclined-plane force composition 1013 on the facade's recording
// boundary: which sensors make the set, the angle's readings, the weight
// from force sensor 2 in any locale, the decomposition's theoretical cells
// on every "计算", the two calibrations that exclude each other, and no inf
// or NaN after forces that vanish.
#include "support/seniorfixture.h"

#include "experiments/senior/exp1013.h"
#include "experiments/senior/forcesdplot.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

using page = forceCompositionExp::page;

// The fixture plays a slope with one angle sensor and two force sensors. Composition and
// decomposition each have their own buttons, weight field and diagram, while the readings, the
// sensor set and a running calibration concern both, which is why many checks loop over the two
// pages.
class InclinedPlane : public SeniorWindowFixture<exp1013>
{
protected:
    // The angle sensor "AN" (channel 1), force sensors "FA" (2) and "FB" (3).
    void connectSensors()
    {
        reportSensors({{1, sensorOf(133, 1, "AN", 1)}, {2, sensorOf(7, 2, "FA")}, {3, sensorOf(7, 3, "FB")}});
    }
    // One state of the apparatus arrives as three separate reports, the angle first, so the window
    // passes through mixed states between them. The index is 0 every time; a new value therefore
    // has to count even when its index repeats.
    void hang(double angle, double f1, double f2)
    {
        reportData(readingsOf("AN", {{0, angle}}, 1));
        reportData(readingsOf("FA", {{0, f1}}, 2));
        reportData(readingsOf("FB", {{0, f2}}, 3));
    }
    // These ten buttons depend on the sensor set. Clear is left out and checked by itself.
    QList<QToolButton *> stepButtons() const
    {
        QList<QToolButton *> buttons;
        for (page p : {page::composition, page::decomposition})
            buttons << window->calibrateButton(p) << window->angleCalibrateButton(p) << window->computeButton(p)
                    << window->refreshButton(p) << window->takeWeightButton(p);
        return buttons;
    }
    // With `on` false this requires every button to be disabled, which is stricter than the
    // negation of allEnabled(true).
    bool allEnabled(bool on) const
    {
        const QList<QToolButton *> buttons = stepButtons();
        return std::all_of(buttons.begin(), buttons.end(), [on](QToolButton *b) { return b->isEnabled() == on; });
    }
    // item() returns null for a cell that was never filled, so this may be used only on cells the
    // window has created.
    QString cell(int row, int column) const { return window->resultTable()->item(row, column)->text(); }
    // The theoretical values in order: the force along the slope, the force perpendicular to it,
    // then their two angles, which add up to 90 degrees.
    QStringList theory() const { return {cell(6, 2), cell(6, 4), cell(8, 2), cell(8, 4)}; }
};

TEST_F(InclinedPlane, TheButtonsNeedTheAngleAndTwoForceSensors)
{
    // The angle with a single force sensor is not a complete set. Readings sent in that state,
    // including some for a channel that was not reported, must leave the labels at N/A.
    reportSensors({{1, sensorOf(133, 1, "AN", 1)}, {2, sensorOf(7, 2, "FA")}});
    EXPECT_TRUE(allEnabled(false));
    EXPECT_EQ(window->diagram(page::composition)->floorColor(), QColor(191, 191, 191));
    hang(30, 1, 1);
    EXPECT_EQ(window->force1Label()->text(), QStringLiteral("N/A"));

    // A later angle sensor replaces an earlier one; a third force sensor is ignored.
    reportSensors({{1, sensorOf(133, 1, "AN", 1)}, {2, sensorOf(7, 2, "FA")}, {3, sensorOf(7, 3, "FB")},
                   {4, sensorOf(7, 4, "FC")}, {5, sensorOf(133, 5, "AM", 1)}});
    EXPECT_TRUE(allEnabled(true));
    EXPECT_TRUE(window->clearButton(page::decomposition)->isEnabled());
    EXPECT_EQ(window->diagram(page::decomposition)->floorColor(), QColor(77, 182, 246));
    reportData(readingsOf("AN", {{0, 10}}, 1));
    reportData(readingsOf("FC", {{0, 9}}, 4));
    EXPECT_EQ(window->angle1Label()->text(), QStringLiteral("N/A"));
    EXPECT_EQ(window->force1Label()->text(), QStringLiteral("N/A"));
    // The second angle is the complement, 90 - 30.04 = 59.96, shown as 60.0. Only the texts are
    // rounded; the diagram keeps 30.04.
    reportData(readingsOf("AM", {{0, 30.04}}, 5));
    EXPECT_EQ(window->angle1Label()->text(), QStringLiteral("30.0"));
    EXPECT_EQ(window->angle2Label()->text(), QStringLiteral("60.0"));
    EXPECT_EQ(cell(4, 2), QStringLiteral("60.0"));
    EXPECT_EQ(cell(4, 4), QStringLiteral("30.0"));
    EXPECT_DOUBLE_EQ(window->diagram(page::composition)->anagel(), 30.04);
}

TEST_F(InclinedPlane, TheWeightIsForceSensorTwosInAnyLocale)
{
    connectSensors();
    // With no force reading there is no weight to take, and the field must keep N/A.
    click(window->takeWeightButton(page::composition));
    EXPECT_EQ(window->weightField(page::composition)->text(), QStringLiteral("N/A"));
    for (const char *locale : {"zh_CN", "de_DE"}) {
        SCOPED_TRACE(locale);
        // German writes 1,05 with a comma. The field must follow the locale while the diagram
        // still gets the number 1.05, which a conversion of that text by C rules would not give.
        QLocale::setDefault(QLocale(QLatin1String(locale)));
        // Taking the weight disables its button, so both pages are cleared before the next locale
        // can take it again.
        click(window->clearButton(page::composition));
        click(window->clearButton(page::decomposition));
        // The two forces differ so that the source shows: 1.05 comes from sensor 2, where sensor 1
        // would give 3.20.
        hang(30, 3.2, 1.05);
        for (page p : {page::composition, page::decomposition}) {
            click(window->takeWeightButton(p));
            EXPECT_EQ(window->weightField(p)->text(), QLocale().toString(1.05, 'f', 2));
            EXPECT_DOUBLE_EQ(window->diagram(p)->GF(), 1.05);
            EXPECT_FALSE(window->takeWeightButton(p)->isEnabled());
        }
    }
    // The default locale belongs to the whole process and would otherwise stay German for the
    // tests that follow.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
}

TEST_F(InclinedPlane, EveryComputeSplitsTheWeightTakenAtTheSlopesAngle)
{
    connectSensors();
    window->subExperiments()->setCurrentRow(1);
    DialogDriver::deliverPosted();
    // The weight must be taken while the ball hangs freely, since sensor 2 then carries all of it,
    // 2 N. The later readings from the slope must not replace it.
    hang(30, 0, 2); // the ball hangs from sensor 2: G
    click(window->takeWeightButton(page::decomposition));
    // These are the forces expected at 30 degrees for a weight of 2: 2 sin 30 = 1 and 2 cos 30 =
    // 1.7321. Measuring them does not fill the theoretical cells; that waits for the compute
    // button.
    hang(30, 1, 1.7321); // on the slope
    EXPECT_EQ(theory(), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    // The second round shows that Refresh empties the theoretical cells but keeps the weight:
    // computing again gives the same values without another click on the weight button.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        click(window->computeButton(page::decomposition));
        EXPECT_EQ(theory(), (QStringList{"1.00", "1.73", "60.0", "30.0"}));
        hang(30, 1, 1.7321);
        EXPECT_EQ(theory(), (QStringList{"1.00", "1.73", "60.0", "30.0"})) << "kept while drawn";
        click(window->refreshButton(page::decomposition));
        hang(30, 1, 1.7321);
        EXPECT_EQ(theory(), (QStringList{"0.00", "0.00", "0.00", "0.00"}));
    }
    EXPECT_EQ(cell(2, 2), QStringLiteral("1.00"));
    EXPECT_EQ(cell(2, 4), QStringLiteral("1.73"));
    // A new angle while drawn follows the slope.
    click(window->computeButton(page::decomposition));
    // Only the angle is sent. The cells are recomputed from the weight already taken: 2 sin 60 =
    // 1.73 and 2 cos 60 = 1.00, with 90 - 60 = 30 as the first angle.
    reportData(readingsOf("AN", {{0, 60}}, 1));
    EXPECT_EQ(theory(), (QStringList{"1.73", "1.00", "30.0", "60.0"}));
}

TEST_F(InclinedPlane, TheCompositionsResultantAndNothingInfinite)
{
    connectSensors();
    hang(30, 1, 1.7321);
    click(window->computeButton(page::composition));
    // grab() forces the diagram to paint at once, and the posted events are delivered before the
    // label is read. For perpendicular forces of 1 and 1.7321 the resultant is the root of 4.0002,
    // shown as 2.00.
    window->diagram(page::composition)->grab();
    DialogDriver::deliverPosted();
    EXPECT_EQ(window->resultantLabel()->text(), QStringLiteral("2.00"));
    // With both forces at 0 the resultant is 0 as well, and a ratio formed with it would be 0/0,
    // which is NaN. The loop below therefore looks through every label of the window, not just the
    // resultant's.
    hang(0, 0, 0);
    window->diagram(page::composition)->grab();
    DialogDriver::deliverPosted();
    EXPECT_EQ(window->resultantLabel()->text(), QStringLiteral("0.00"));
    for (const QLabel *label : window->findChildren<QLabel *>())
        EXPECT_FALSE(label->text().contains(QLatin1String("nan"), Qt::CaseInsensitive) ||
                     label->text().contains(QLatin1String("inf"), Qt::CaseInsensitive));
}

TEST_F(InclinedPlane, ForceAndAngleCalibrationsExcludeEachOther)
{
    connectSensors();
    advance(1000);
    takeRequests();
    click(window->angleCalibrateButton(page::composition));
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "no angle reading yet";

    hang(29.5, 0.12, -0.05);
    click(window->angleCalibrateButton(page::composition));
    for (page p : {page::composition, page::decomposition}) {
        EXPECT_FALSE(window->calibrateButton(p)->isEnabled());
        EXPECT_FALSE(window->angleCalibrateButton(p)->isEnabled());
    }
    // A second sequence would mix its stop and start with the one under way. The request list that
    // follows holds a single calibration, for the angle.
    click(window->calibrateButton(page::decomposition)); // refused while one runs
    advance(5000);
    // The clock stood at 6000 when the button was clicked. The angle too is sent in hundredths,
    // 29.5 as 2950. No success is reported, yet the buttons must come back once the sequence has
    // run out.
    EXPECT_EQ(takeRequests(), (QStringList{"6000 stop ", "6500 calibrate 1 133 [2950] 29.5 0", "9500 sensors ", "10000 start 0"}));
    EXPECT_TRUE(window->calibrateButton(page::decomposition)->isEnabled());
    EXPECT_TRUE(window->angleCalibrateButton(page::composition)->isEnabled());

    click(window->calibrateButton(page::decomposition));
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    // Both force sensors are calibrated in one pass, 500 ms apart, at 500 and 1000 ms. At 1100 ms
    // both requests are out, and one success is reported for each.
    advance(1100);
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(5000);
    // The sign is kept, -0.05 becoming -5, and the 3000 ms wait before the sensors request counts
    // from the second calibration.
    EXPECT_EQ(takeRequests(), (QStringList{"11000 stop ", "11500 calibrate 2 7 [12] 0.12 0",
                                           "12000 calibrate 3 7 [-5] -0.05 0", "15000 sensors ", "15500 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    // The tooltip is shared by the whole application, so its text could otherwise be read by a
    // later test.
    QToolTip::hideText();
}

} // namespace
