// The calibration panels of 100208 and 100209 on the panel shape they share:
// a reading shown only for the chosen sensor (the reference pressure added
// to a relative one's text only), the busy spinner over the calibrate
// button, "校准" refused before a reading of the chosen sensor, and a new
// choice waiting for its own sensor's reading.
#include "support/juniorfixture.h"

#include "experiments/junior/exp100208calibrationwidget.h"
#include "experiments/junior/exp100209calibrationwidget.h"
#include "shell/base/settingsaccessors.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>
#include <QToolTip>

#include <memory>

namespace {

using CalibrationPanels = JuniorFixture;

std::vector<int32> rawsOf(const QVariant &list)
{
    return list.value<std::vector<int32>>();
}

TEST_F(CalibrationPanels, AReadingShowsForTheChosenSensorOnlyAndTheOffsetOnlyOnARelativeOne)
{
    Exp100208CalibrationWidget panel;
    EXPECT_FALSE(panel.isVisible());
    QComboBox *chooser = panel.sensorChooser();
    ASSERT_EQ(chooser->count(), 3);
    EXPECT_EQ(chooser->itemText(2), QStringLiteral("压强3"));
    QLabel *value = panel.readingLabel();
    EXPECT_EQ(value->text(), QStringLiteral("0.00N"));
    panel.offset = 100.0;

    struct Case
    {
        const char *name;
        int index;
        double value;
        bool isRp;
        const char *shown; // null: unchanged
    };
    const Case cases[] = {
        {"relative: with the offset", 0, 1.2, true, "101.2"},
        {"another sensor", 1, 7.0, true, nullptr},
        {"absolute: the reading alone", 0, 99.87654321, false, "99.8765"},
        {"another sensor, absolute", 2, 5.0, false, nullptr},
    };
    QString shown = value->text();
    std::vector<int32> raws;
    double kept = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        panel.updataData(c.index, {int32(c.value * 100)}, c.value, c.isRp);
        if (c.shown) {
            shown = QLatin1String(c.shown);
            raws = {int32(c.value * 100)};
            kept = c.value;
        }
        EXPECT_EQ(value->text(), shown);
        EXPECT_EQ(rawsOf(value->property("ADList")), raws);
        // "value" never holds the offset.
        EXPECT_DOUBLE_EQ(value->property("value").toDouble(), kept);
    }
    // The three-argument form is a relative reading.
    panel.updataData(0, {5}, 0.5);
    EXPECT_EQ(value->text(), QStringLiteral("100.5"));

    Exp100209::calibrationWidget forces;
    ASSERT_EQ(forces.sensorChooser()->count(), 2);
    EXPECT_EQ(forces.sensorChooser()->itemText(1), QStringLiteral("力2"));
    forces.updataData(1, {3}, -1.23);
    EXPECT_EQ(forces.readingLabel()->text(), QStringLiteral("0.00N"));
    forces.updataData(0, {3}, -1.23);
    EXPECT_EQ(forces.readingLabel()->text(), QStringLiteral("-1.23"));
}

TEST_F(CalibrationPanels, CalibrateSendsOnlyAReadingOfTheChosenSensor)
{
    Exp100208CalibrationWidget panel;
    panel.open();
    DialogDriver::deliverPosted();
    EXPECT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(panel.testAttribute(Qt::WA_ShowModal));
    EXPECT_EQ(panel.size(), QSize(800, 500));
    QSignalSpy sent(&panel, &calibrationPanel::calibrationValue);

    // Before any reading: refused, with a tip.
    click(panel.calibrateToolButton());
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("尚未收到传感器的读数"));

    panel.updataData(0, {4012, 4013}, 100.0, false);
    click(panel.calibrateToolButton());
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).toInt(), 0);
    EXPECT_EQ(rawsOf(sent.at(0).at(1)), (std::vector<int32>{4012, 4013}));
    EXPECT_DOUBLE_EQ(sent.at(0).at(2).toDouble(), 100.0);

    // Another choice keeps the text shown, but the first sensor's raw values
    // never go out under the second's index.
    panel.sensorChooser()->setCurrentIndex(1);
    EXPECT_EQ(panel.readingLabel()->text(), QStringLiteral("100"));
    click(panel.calibrateToolButton());
    EXPECT_EQ(sent.count(), 1);
    panel.updataData(1, {2000}, 20.0, false);
    click(panel.calibrateToolButton());
    ASSERT_EQ(sent.count(), 2);
    EXPECT_EQ(sent.at(1).at(0).toInt(), 1);
    EXPECT_EQ(rawsOf(sent.at(1).at(1)), std::vector<int32>{2000});

    // The chosen slot taken by another sensor: its reading is gone as well;
    // another slot's change leaves it.
    panel.forgetReading(0);
    click(panel.calibrateToolButton());
    EXPECT_EQ(sent.count(), 3);
    panel.forgetReading(1);
    click(panel.calibrateToolButton());
    EXPECT_EQ(sent.count(), 3);

    click(panel.cancelToolButton());
    EXPECT_FALSE(panel.isVisible());
}

TEST_F(CalibrationPanels, BusyShowsTheSpinnerOverTheCalibrateButtonAndLocksBothButtons)
{
    Exp100209::calibrationWidget panel;
    panel.open();
    DialogDriver::deliverPosted();
    QToolButton *calibrate = panel.calibrateToolButton();
    EXPECT_EQ(calibrate->text(), QStringLiteral("校准"));
    EXPECT_EQ(panel.sensorChooser()->maximumHeight(), 500 / 9);
    EXPECT_FALSE(panel.palette().brush(QPalette::Window).texture().isNull()) << "no background picture";
    EXPECT_FALSE(panel.spinner()->isVisible());

    panel.setBusy(true);
    EXPECT_TRUE(calibrate->text().isEmpty());
    EXPECT_FALSE(calibrate->isEnabled());
    EXPECT_FALSE(panel.cancelToolButton()->isEnabled());
    QLabel *spinner = panel.spinner();
    EXPECT_TRUE(spinner->isVisible());
    const int side = calibrate->height() / 3 * 2;
    EXPECT_EQ(spinner->size(), QSize(side, side));
    const QPoint off = spinner->geometry().center() - QRect(calibrate->mapTo(&panel, QPoint()), calibrate->size()).center();
    EXPECT_LE(off.manhattanLength(), 1) << "not centred on the button";
    // Cancel is locked too: the panel stays open through a calibration.
    click(panel.cancelToolButton());
    EXPECT_TRUE(panel.isVisible());

    panel.finishCalibration(QStringLiteral("校准成功"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_EQ(calibrate->text(), QStringLiteral("校准"));
    EXPECT_TRUE(calibrate->isEnabled());
    EXPECT_TRUE(panel.cancelToolButton()->isEnabled());
    EXPECT_TRUE(panel.isVisible());
}

TEST_F(CalibrationPanels, ButtonFontsFollowTheLanguage)
{
    for (const auto &[language, points] : {std::pair{"zh", 32}, std::pair{"en", 20}}) {
        SCOPED_TRACE(language);
        setSavedLanguage(QLatin1String(language));
        Exp100208CalibrationWidget panel;
        EXPECT_EQ(panel.calibrateToolButton()->font().pointSize(), points);
        EXPECT_EQ(panel.cancelToolButton()->font().pointSize(), points);
    }
}

} // namespace
