// The pressure and the two-point pH calibration dialogs in both looks, as
// state tables: what the pupil and the owner did (readings, records, edits,
// confirm) and what the dialog handed on, or the warning it gave instead;
// the busy spinner; the chemistry separator; numbers in a comma locale.
#include "support/seniorfixture.h"

#include "experiments/senior/hsbiologycalibrationwidget.h"
#include "experiments/senior/hsbiologydemarcatewidget.h"
#include "experiments/senior/hscalibrationwidget1.h"
#include "experiments/senior/hsdemarcatewidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>
#include <optional>

namespace {

using CalibrationDialogs = SeniorFixture;

// Clicks the button and delivers the queued slot call.
void press(QAbstractButton *button)
{
    // The dialogs' slots are connected through the event queue, so after click() alone nothing has
    // happened yet. Delivering the posted events makes the effect visible to the next line.
    button->click();
    DialogDriver::deliverPosted();
}

// Presses the dialog's confirm button; the warning's text when one showed
// (a step that expects one), else empty.
QString confirm(calibrationDialogFrame &dialog, bool warns)
{
    // Without an expected warning the click is made directly, and the empty text stands for no
    // warning.
    if (!warns) {
        press(dialog.confirmToolButton());
        return QString();
    }
    // The queued slot is delivered inside the lambda because the warning opens there and not in
    // click(). Delivered after messageOf(), it would come too late to be caught.
    return DialogDriver::messageOf([&] { dialog.confirmToolButton()->click(); DialogDriver::deliverPosted(); },
                                   QStringLiteral("calibrationValueWarning"), QStringLiteral("OK"));
}

// One row of the table. The steps bring a freshly shown dialog to the point just before confirm.
// An empty handedOn means that no signal may come, and warns then tells a refusal with a message
// from a silent one.
struct pressureCase
{
    const char *name;
    std::function<void(pressureCalibrationDialog &)> steps;
    bool warns;
    // In the order of the signal's arguments: the current reading, its raw values and the
    // reference.
    std::optional<std::tuple<double, std::vector<int32>, double>> handedOn;
};

// A missing reading and a bad reference are refused in different ways: without a reading that has
// raw values confirm is disabled, while a bad reference leaves it enabled and is answered by a
// warning.
TEST_F(CalibrationDialogs, PressureHandsOnOnlyALiveReadingWithItsRawValuesAndAReference)
{
    const pressureCase cases[] = {
        {"no reading yet", [](pressureCalibrationDialog &) {}, false, std::nullopt},
        {"a reading without raw values",
         [](pressureCalibrationDialog &d) { d.setCurrentValue(QStringLiteral("101.25"), {}, 101.25); }, false,
         std::nullopt},
        {"a live reading and the standard atmosphere",
         [](pressureCalibrationDialog &d) { d.setCurrentValue(QStringLiteral("101.25"), {4012, 4013}, 101.25); },
         false, std::tuple{101.25, std::vector<int32>{4012, 4013}, 101.3}},
        {"the newest reading counts",
         [](pressureCalibrationDialog &d) {
             // The second call replaces both the value and the raw values, so 99.8 goes out with
             // 3990 and nothing of the first reading remains.
             d.setCurrentValue(QStringLiteral("101.25"), {4012}, 101.25);
             d.setCurrentValue(QStringLiteral("99.80"), {3990}, 99.8);
         },
         false, std::tuple{99.8, std::vector<int32>{3990}, 101.3}},
        {"a reference in exponent form",
         [](pressureCalibrationDialog &d) {
             d.setCurrentValue(QStringLiteral("101.25"), {4012}, 101.25);
             // The text is read as a number, so "1e2" is handed on as 100.
             d.referenceLineEdit()->setText(QStringLiteral("1e2"));
         },
         false, std::tuple{101.25, std::vector<int32>{4012}, 100.0}},
        {"an empty reference",
         [](pressureCalibrationDialog &d) {
             // The reading is complete, so the empty reference alone causes the refusal.
             d.setCurrentValue(QStringLiteral("101.25"), {4012}, 101.25);
             d.referenceLineEdit()->clear();
         },
         true, std::nullopt},
    };
    for (const pressureCase &c : cases) {
        // Both looks go through the same rows via their common base class, so a rule kept in one
        // look but not in the other fails with its name in the trace.
        for (dialogLook look : {dialogLook::chemistry, dialogLook::biology}) {
            SCOPED_TRACE(std::string(c.name) + (look == dialogLook::chemistry ? " (chemistry)" : " (biology)"));
            std::unique_ptr<pressureCalibrationDialog> dialog;
            if (look == dialogLook::chemistry)
                dialog = std::make_unique<hsCalibrationWidget1>();
            else
                dialog = std::make_unique<hsBiologyCalibrationWidget>();
            dialog->resize(600, 500);
            dialog->show();
            // This default is the reference in the rows whose steps leave the field alone.
            EXPECT_EQ(dialog->referenceLineEdit()->text(), QStringLiteral("101.3"));
            // The spy is in place before the steps run, so a signal sent too early, during a step,
            // would be counted as well.
            QSignalSpy handed(dialog.get(), &pressureCalibrationDialog::calibration);
            c.steps(*dialog);
            // Confirm is enabled exactly when there is a usable reading. That holds for the rows
            // that hand something on and for the row that warns; the first two rows have neither
            // and find it disabled.
            EXPECT_EQ(dialog->confirmToolButton()->isEnabled(), c.handedOn.has_value() || c.warns);
            EXPECT_EQ(confirm(*dialog, c.warns), c.warns ? QStringLiteral("|请输入正确的数值|") : QString());
            ASSERT_EQ(handed.count(), c.handedOn ? 1 : 0);
            if (c.handedOn) {
                const auto &[current, raws, reference] = *c.handedOn;
                EXPECT_DOUBLE_EQ(handed.at(0).at(0).toDouble(), current);
                EXPECT_EQ(handed.at(0).at(1).value<std::vector<int32>>(), raws);
                EXPECT_DOUBLE_EQ(handed.at(0).at(2).toDouble(), reference);
            }
        }
    }
}

TEST_F(CalibrationDialogs, NumbersSurviveACommaLocale)
{
    // The locale is set before the dialog is built, so whatever it takes from the default locale,
    // then or later, uses the decimal comma.
    QLocale::setDefault(QLocale(QLocale::Russian));
    hsCalibrationWidget1 pressure;
    QSignalSpy handed(&pressure, &pressureCalibrationDialog::calibration);
    pressure.setCurrentValue(QStringLiteral("101,25"), {4012}, 101.25);
    pressure.referenceLineEdit()->setText(QStringLiteral("101,3"));
    click(pressure.confirmToolButton());
    // Put back before the first ASSERT, which leaves the test on failure and would otherwise hand
    // the Russian locale to the tests that follow. The spy has already stored the values.
    QLocale::setDefault(QLocale(QLocale::Chinese));
    ASSERT_EQ(handed.count(), 1);
    EXPECT_DOUBLE_EQ(handed.at(0).at(0).toDouble(), 101.25);
    // The reference is the value that really passes through text: "101,3" has to come out as
    // 101.3.
    EXPECT_DOUBLE_EQ(handed.at(0).at(2).toDouble(), 101.3);
}

// The same layout for the pH dialogs. The tuple holds the low pH, its raw value, the high pH and
// its raw value.
struct phCase
{
    const char *name;
    std::function<void(phCalibrationDialog &)> steps;
    bool warns;
    std::optional<std::tuple<double, int32, double, int32>> handedOn;
};

// The owner's opening of the dialog: records cleared, 4 and 9.18 filled in.
void opened(phCalibrationDialog &d)
{
    // The records are cleared first and the two values filled in after. The delivery at the end
    // lets queued reactions to the new texts finish before a step records something.
    d.clearRecords();
    d.setReferenceValues(QStringLiteral("4"), QStringLiteral("9.18"));
    DialogDriver::deliverPosted();
}

void reading(phCalibrationDialog &d, const char *ph, int32 ad)
{
    d.setCurrentValue(QLatin1String(ph), ad);
}

// The starting point of several rows. A record pairs the typed reference with the raw value of the
// live reading: the low point becomes 4 with 1200, and the displayed 4.02 is not used.
void bothRecorded(phCalibrationDialog &d)
{
    opened(d);
    reading(d, "4.02", 1200);
    press(d.recordLowButton());
    reading(d, "9.10", 2900);
    press(d.recordHighButton());
}

// Two points fix the calibration, so each needs a record that is still valid and they must differ
// in pH and in raw value. A missing record ends silently, two equal points end with a warning.
TEST_F(CalibrationDialogs, PhHandsOnTwoDistinctPointsRecordedFromLiveReadings)
{
    const phCase cases[] = {
        {"nothing recorded", [](phCalibrationDialog &d) { opened(d); }, false, std::nullopt},
        {"both recorded", bothRecorded, false, std::tuple{4.0, 1200, 9.18, 2900}},
        {"the low point recorded twice keeps the later one",
         [](phCalibrationDialog &d) {
             // Recording the low point again replaces 1200 with 1210 and leaves the high point at
             // 2900.
             bothRecorded(d);
             reading(d, "4.05", 1210);
             press(d.recordLowButton());
         },
         false, std::tuple{4.0, 1210, 9.18, 2900}},
        {"the high value edited after its record",
         [](phCalibrationDialog &d) {
             // The raw value was recorded for 9.18. Editing the text to 10 drops that record, so
             // confirm cannot pair 2900 with a value it was not measured for.
             bothRecorded(d);
             d.highLineEdit()->setText(QStringLiteral("10"));
             DialogDriver::deliverPosted();
         },
         false, std::nullopt},
        {"the edited value recorded again",
         [](phCalibrationDialog &d) {
             // The last reading, 2900, is still live, so pressing record after the edit pairs it
             // with 10 and the dialog is complete again.
             bothRecorded(d);
             d.highLineEdit()->setText(QStringLiteral("10"));
             DialogDriver::deliverPosted();
             press(d.recordHighButton());
         },
         false, std::tuple{4.0, 1200, 10.0, 2900}},
        {"the high value emptied", [](phCalibrationDialog &d) {
             bothRecorded(d);
             d.highLineEdit()->clear();
             DialogDriver::deliverPosted();
         },
         false, std::nullopt},
        {"both points at one raw value",
         [](phCalibrationDialog &d) {
             // Both buttons are pressed on one reading, so 4 and 9.18 would both belong to 1200,
             // and no line through two such points can turn raw values into pH.
             opened(d);
             reading(d, "4.02", 1200);
             press(d.recordLowButton());
             press(d.recordHighButton());
         },
         true, std::nullopt},
        {"both points at one pH",
         [](phCalibrationDialog &d) {
             // The opposite case: the raw values 1200 and 1300 differ, but both stand for pH 4.
             opened(d);
             d.highLineEdit()->setText(QStringLiteral("4"));
             DialogDriver::deliverPosted();
             reading(d, "4.02", 1200);
             press(d.recordLowButton());
             reading(d, "4.03", 1300);
             press(d.recordHighButton());
         },
         true, std::nullopt},
        {"a reading from before the dialog was opened again",
         [](phCalibrationDialog &d) {
             // The reading comes before the opening, which clears it with the records. The two
             // presses then find no live value, so nothing is recorded and confirm stays silent.
             reading(d, "4.02", 1200);
             opened(d);
             press(d.recordLowButton());
             press(d.recordHighButton());
         },
         false, std::nullopt},
    };
    for (const phCase &c : cases) {
        for (dialogLook look : {dialogLook::chemistry, dialogLook::biology}) {
            SCOPED_TRACE(std::string(c.name) + (look == dialogLook::chemistry ? " (chemistry)" : " (biology)"));
            std::unique_ptr<phCalibrationDialog> dialog;
            if (look == dialogLook::chemistry)
                dialog = std::make_unique<hsDemarcateWidget>();
            else
                dialog = std::make_unique<hsBiologyDemarcateWidget>();
            dialog->resize(600, 500);
            dialog->show();
            QSignalSpy handed(dialog.get(), &phCalibrationDialog::calibrationPH);
            // The steps start from a new dialog, and the rows call opened() themselves, which lets
            // one of them put a reading before it.
            c.steps(*dialog);
            EXPECT_EQ(confirm(*dialog, c.warns), c.warns ? QStringLiteral("|请输入正确的数值|") : QString());
            ASSERT_EQ(handed.count(), c.handedOn ? 1 : 0);
            if (c.handedOn) {
                const auto &[lValue, lAD, hValue, hAD] = *c.handedOn;
                // The pH values are compared with a tolerance for rounding, the raw values
                // exactly.
                EXPECT_DOUBLE_EQ(handed.at(0).at(0).toDouble(), lValue);
                EXPECT_EQ(handed.at(0).at(1).toInt(), lAD);
                EXPECT_DOUBLE_EQ(handed.at(0).at(2).toDouble(), hValue);
                EXPECT_EQ(handed.at(0).at(3).toInt(), hAD);
            }
        }
    }
}

TEST_F(CalibrationDialogs, RecordsShowTheirStateAndRefuseAnEmptyValue)
{
    hsDemarcateWidget dialog;
    dialog.show();
    opened(dialog);
    // The reference fields are already filled here, so the missing reading alone keeps the button
    // disabled.
    EXPECT_FALSE(dialog.recordLowButton()->isEnabled()) << "no live reading yet";
    reading(dialog, "4.02", 1200);
    EXPECT_EQ(dialog.phValueText()->text(), QStringLiteral("4.02"));
    EXPECT_EQ(dialog.adValueText()->text(), QStringLiteral("1200"));
    ASSERT_TRUE(dialog.recordLowButton()->isEnabled());
    click(dialog.recordLowButton());
    // The button carries its two looks as the properties style1 and style2. A record switches it
    // to style2, and the edit below brings style1 back.
    EXPECT_EQ(dialog.recordLowButton()->styleSheet(), dialog.recordLowButton()->property("style2").toString());
    dialog.lowLineEdit()->setText(QStringLiteral("4.1"));
    DialogDriver::deliverPosted();
    EXPECT_EQ(dialog.recordLowButton()->styleSheet(), dialog.recordLowButton()->property("style1").toString());
    // The record itself lives in the button's properties, so it has to go together with the look;
    // a value left behind could still be handed on.
    EXPECT_FALSE(dialog.recordLowButton()->property("value").isValid());

    dialog.highLineEdit()->clear();
    DialogDriver::deliverPosted();
    // A reading is live, so the button works, but an empty field gives no pH to pair it with. The
    // warning comes at the record and does not wait for confirm.
    EXPECT_EQ(DialogDriver::messageOf([&] { dialog.recordHighButton()->click(); DialogDriver::deliverPosted(); },
                                      QStringLiteral("calibrationValueWarning"), QStringLiteral("OK")),
              QStringLiteral("|请输入正确的数值|"));
    // The refused press must leave no raw value behind.
    EXPECT_FALSE(dialog.recordHighButton()->property("AD").isValid());
}

TEST_F(CalibrationDialogs, BusyDialogsShowTheSpinnerOverConfirm)
{
    hsCalibrationWidget1 pressure;
    hsBiologyDemarcateWidget ph;
    // One dialog of each kind and look goes through the same steps. The casts give the list a
    // single element type, without which the loop would not compile.
    for (calibrationDialogFrame *dialog : {static_cast<calibrationDialogFrame *>(&pressure),
                                           static_cast<calibrationDialogFrame *>(&ph)}) {
        dialog->resize(600, 500);
        dialog->show();
        // Kept because busy blanks the text to make room for the spinner, and the same text has to
        // return afterwards.
        const QString text = dialog->confirmToolButton()->text();
        dialog->setButtonsEnabled(false);
        EXPECT_FALSE(dialog->confirmToolButton()->isEnabled());
        EXPECT_FALSE(dialog->exitToolButton()->isEnabled());
        EXPECT_TRUE(dialog->confirmToolButton()->text().isEmpty());
        ASSERT_TRUE(dialog->spinner()->isVisible());
        // The button's position is translated into the dialog's coordinates, since its own
        // geometry is relative to its direct parent.
        const QRect button(dialog->confirmToolButton()->mapTo(dialog, QPoint(0, 0)), dialog->confirmToolButton()->size());
        // Allows three pixels, across and down together, for rounding when sizes are halved.
        EXPECT_LE((dialog->spinner()->geometry().center() - button.center()).manhattanLength(), 3);
        // The division comes first: a button 41 pixels high gives 41 / 3 * 2 = 26, where
        // multiplying first would give 27.
        EXPECT_EQ(dialog->spinner()->width(), button.height() / 3 * 2);
        dialog->setButtonsEnabled(true);
        EXPECT_FALSE(dialog->spinner()->isVisible());
        EXPECT_EQ(dialog->confirmToolButton()->text(), text);
        EXPECT_TRUE(dialog->exitToolButton()->isEnabled());
    }
    // The end of busy restores each dialog's own rule and does not simply enable the button.
    // Pressure has had no reading and stays disabled, while the pH confirm is enabled even without
    // records and judges them at the click.
    EXPECT_FALSE(pressure.confirmToolButton()->isEnabled()) << "still no reading to hand on";
    EXPECT_TRUE(ph.confirmToolButton()->isEnabled());
    click(ph.exitToolButton());
    EXPECT_FALSE(ph.isVisible());
}

TEST_F(CalibrationDialogs, TheChemistrySeparatorIsOnePixelFrom624PixelsOn)
{
    hsDemarcateWidget ph;
    hsCalibrationWidget1 pressure;
    for (calibrationDialogFrame *dialog : {static_cast<calibrationDialogFrame *>(&pressure),
                                           static_cast<calibrationDialogFrame *>(&ph)}) {
        // The separator is the height divided by 624 without remainder: 623 gives 0 and hides the
        // line, 624 gives 1 and 1248 gives 2.
        for (const auto &[height, separator] : {std::pair{623, 0}, std::pair{624, 1}, std::pair{1248, 2}}) {
            dialog->resize(600, height);
            dialog->show();
            // The height of the separator is read after the posted resize and layout events have
            // been delivered.
            DialogDriver::deliverPosted();
            EXPECT_EQ(dialog->separatorLabel()->maximumHeight(), separator) << height;
        }
    }
    // The biology look has no separator and returns a null pointer, so code that works on the
    // common base class has to test for it.
    EXPECT_EQ(hsBiologyCalibrationWidget().separatorLabel(), nullptr);
}

} // namespace
