// The cable-stayed bridge 35008 on the facade's recording boundary: the
// force sensor it takes, rows of typed positions and recorded forces, the
// fitted and the joining line, the torques about the pivot, and zeroing.
#include "support/seniorfixture.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "experiments/senior/custombutton35008.h"
#include "experiments/senior/displaybox35008.h"
#include "experiments/senior/exp35008.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

namespace {

using E = Exp35008;

// The tests report sensors and samples through the fixture, press the window's buttons and read
// back cells, plots and requests. pull() delivers on channel 2 under the name "F", so such a
// sensor must have been reported first. Typed columns are line edits reached by field(), recorded
// and calculated ones are table items reached by cell().
class CableStayedBridge : public SeniorWindowFixture<Exp35008>
{
protected:
    void pull(double newtons) { reportData(readingsOf("F", {{0, newtons}}, 2)); }
    QString cell(int which, int row, int column) const { return window->table(which)->item(row, column)->text(); }
    void type(int which, int row, int column, double value)
    {
        // The text follows the default locale, so under de_DE the load 0.5 is typed as "0,5"; a
        // test changing the locale must do it first.
        window->field(which, row, column)->setText(QLocale().toString(value));
    }
    // The torque row of the worked example: load arm 20 cm, 0.5 kg, deck arm
    // 30 cm, deck 1 kg, cable arm 40 cm, the pull recorded.
    void torqueRow(int row, double newtons)
    {
        click(window->tab(E::torqueStudy));
        window->deckArmBox()->valueEdit->setText(QLocale().toString(30));
        window->deckWeightBox()->valueEdit->setText(QLocale().toString(1));
        type(E::torqueStudy, row, E::loadArmColumn, 20);
        type(E::torqueStudy, row, E::loadColumn, 0.5);
        type(E::torqueStudy, row, E::cableArmColumn, 40);
        // The pull must arrive before Record, which copies the latest reading into the current row
        // and then steps down, so the row is selected just before it. Calculate comes last, as the
        // cable's torque needs the recorded pull.
        pull(newtons);
        window->table(E::torqueStudy)->setCurrentCell(row, 0);
        click(window->button(E::torqueStudy, E::recordCommand));
        click(window->button(E::torqueStudy, E::calculateCommand));
    }
};

TEST_F(CableStayedBridge, TheFirstForceSensorIsTakenAndItsLossEmptiesTheBox)
{
    EXPECT_FALSE(window->button(0, E::recordCommand)->isEnabled());
    reportSensors({{1, sensorOf(30, 1, "T")}, {2, sensorOf(7, 2, "F")}, {5, sensorOf(7, 5, "G")}});
    ASSERT_NE(window->sensor(), nullptr);
    EXPECT_EQ(window->sensor()->varName, "F");
    EXPECT_TRUE(window->button(2, E::calculateCommand)->isEnabled());
    reportData(readingsOf("F", {{0, 1.0}, {1, 2.5}}, 2));
    EXPECT_EQ(window->forceBox()->valueEdit->text(), QStringLiteral("2.50")) << "the newest sample";
    reportSensors({{1, sensorOf(30, 1, "T")}});
    EXPECT_EQ(window->forceBox()->valueEdit->text(), QStringLiteral("N/A"));
    EXPECT_FALSE(window->button(0, E::recordCommand)->isEnabled());
    // The last reading before the loss was 2.5. Had the window kept it, this record would write
    // 2.50 for a sensor that has sent nothing since its return.
    reportSensors({{2, sensorOf(7, 2, "F")}});
    window->recordButtonClicked1();
    EXPECT_EQ(cell(0, 0, 2), QString()) << "no reading since the sensor came back";
}

TEST_F(CableStayedBridge, RecordsWalkTheRowsAndTheLinesFollowThePoints)
{
    const DiscardingUnsavedRuns pointsMayGo;
    reportSensors({{2, sensorOf(7, 2, "F")}});
    QTableWidget *table = window->table(E::loadStudy);
    // No row is selected here: Record fills the current row and steps down, so the loop yields
    // (10, 1), (20, 2), (30, 3) and leaves row 3 current.
    for (int row = 0; row < 3; ++row) {
        type(E::loadStudy, row, 1, 10.0 * (row + 1));
        pull(1.0 * (row + 1));
        click(window->button(0, E::recordCommand));
    }
    EXPECT_EQ(cell(0, 2, 2), QStringLiteral("3.00"));
    EXPECT_EQ(table->currentRow(), 3);
    // Recording in the last row leaves a force of 3 beside an empty position, which the drawing
    // below must skip.
    table->setCurrentCell(5, 0);
    click(window->button(0, E::recordCommand));
    EXPECT_EQ(table->currentRow(), 5) << "the last row stays";
    click(window->button(0, E::drawCommand));
    EXPECT_EQ(pointsOf(window->plot(0)->graph(0)), (QList<QPointF>{{10, 1}, {20, 2}, {30, 3}})) << "no x, no point";
    click(window->button(0, E::lineCommand));
    QCPGraph *line = window->plot(0)->graph(1);
    ASSERT_EQ(line->dataCount(), 2);
    // The fit through the three points is y = 0.1x, drawn as two points a full axis width outside
    // the visible range. With an axis from 0 to 40 they would lie at -40 and 80, the second with
    // the value 8.
    const QCPRange keys = window->plot(0)->xAxis->range();
    EXPECT_DOUBLE_EQ(line->data()->at(0)->key, keys.lower - keys.size());
    EXPECT_NEAR(line->data()->at(1)->value, 0.1 * (keys.upper + keys.size()), 1e-9);

    // A number stays as typed, a third decimal too.
    QLineEdit *edit = window->field(E::loadStudy, 4, 1);
    edit->setFocus();
    QTest::keyClicks(edit, QLocale().toString(1.234, 'f', 3));
    EXPECT_EQ(edit->text(), QLocale().toString(1.234, 'f', 3));

    // One point: no line.
    click(window->button(0, E::clearCommand));
    EXPECT_EQ(cell(0, 2, 2), QString());
    EXPECT_EQ(window->plot(0)->graph(1)->dataCount(), 0);
    type(E::loadStudy, 0, 1, 10);
    click(window->button(0, E::recordCommand));
    click(window->button(0, E::drawCommand));
    EXPECT_TRUE(DialogDriver::messageOf([&] { window->oneFitClicked1(); }, QStringLiteral("exp35008FitFailed"))
                    .contains(QStringLiteral("拟合失败,请正确取值|")));

    // The joining line shares the points, also those drawn later.
    click(window->tab(E::cableStudy));
    click(window->button(1, E::lineCommand));
    EXPECT_EQ(window->plot(1)->graph(1)->dataCount(), 0);
    type(E::cableStudy, 0, 1, 15);
    pull(0.75);
    click(window->button(1, E::recordCommand));
    // Line is pressed before Draw here, so the point (15, 0.75) reaches graph 1 only through the
    // later Draw.
    click(window->button(1, E::lineCommand));
    click(window->button(1, E::drawCommand));
    EXPECT_EQ(pointsOf(window->plot(1)->graph(1)), (QList<QPointF>{{15, 0.75}}));
    window->table(E::cableStudy)->setCurrentCell(0, 0);
    click(window->button(1, E::deleteCommand));
    EXPECT_EQ(window->field(E::cableStudy, 0, 1)->text(), QString());
    EXPECT_EQ(cell(1, 0, 2), QString());
}

// With the arms in metres, the load gives 0.5 * 9.8 * 0.20 = 0.98 and the deck 1 * 9.8 * 0.30 =
// 2.94, together 3.92; the cable gives 9.8 * 0.40 = 3.92. The second locale checks that typed text
// is parsed, and results are written, with a decimal comma.
TEST_F(CableStayedBridge, TheTorquesOfTheDeckAndLoadBalanceTheCablesPull)
{
    const DiscardingUnsavedRuns pointsMayGo;
    reportSensors({{2, sensorOf(7, 2, "F")}});
    struct Case
    {
        const char *locale;
        const char *torque;
    };
    for (const Case c : {Case{"C", "3.92"}, Case{"de_DE", "3,92"}}) {
        SCOPED_TRACE(c.locale);
        // Keeps the process-wide default so that each pass can put it back. The checks in between
        // are EXPECTs, which carry on after a failure; an ASSERT would return early and leave
        // later tests with the changed locale.
        const QLocale before;
        QLocale::setDefault(QLocale(QLatin1String(c.locale)));
        click(window->button(E::torqueStudy, E::clearCommand));
        torqueRow(0, 9.8);
        EXPECT_EQ(cell(E::torqueStudy, 0, E::pullColumn), QLocale().toString(9.8, 'f', 2));
        EXPECT_EQ(cell(E::torqueStudy, 0, E::deckArmColumn), QLocale().toString(30.0, 'f', 2));
        EXPECT_EQ(cell(E::torqueStudy, 0, E::loadTorqueColumn), QLatin1String(c.torque));
        EXPECT_EQ(cell(E::torqueStudy, 0, E::cableTorqueColumn), QLatin1String(c.torque));
        EXPECT_EQ(window->table(E::torqueStudy)->currentRow(), 1);
        QLocale::setDefault(before);
    }
    // Without the deck's arm a row gets neither torque.
    window->field(E::torqueStudy, 1, E::loadArmColumn)->setText(QStringLiteral("20"));
    window->field(E::torqueStudy, 1, E::loadColumn)->setText(QStringLiteral("1"));
    window->field(E::torqueStudy, 1, E::cableArmColumn)->setText(QStringLiteral("40"));
    // The pull and the cable arm of 40 would suffice for the cable's torque, yet the row gets
    // neither. Record reaches row 1 because the loop left it current.
    window->deckArmBox()->valueEdit->clear();
    click(window->button(E::torqueStudy, E::recordCommand));
    click(window->button(E::torqueStudy, E::calculateCommand));
    EXPECT_EQ(cell(E::torqueStudy, 1, E::loadTorqueColumn), QString());
    EXPECT_EQ(cell(E::torqueStudy, 1, E::cableTorqueColumn), QString());
    window->table(E::torqueStudy)->setCurrentCell(0, 0);
    click(window->button(E::torqueStudy, E::deleteCommand));
    EXPECT_EQ(window->field(E::torqueStudy, 0, E::loadArmColumn)->text(), QString());
    EXPECT_EQ(cell(E::torqueStudy, 0, E::cableTorqueColumn), QString());
}

TEST_F(CableStayedBridge, TheZeroingNeedsAReadingAndSaysSuccessOnlyOnTheLoggersWord)
{
    RealSensorInfo force = sensorOf(7, 2, "F");
    // The virtual channel differs from the map key 2, so "calibrate 6 7" below shows which of the
    // two the request carries.
    force.virtualChannel = 6;
    reportSensors({{2, force}});
    takeRequests();
    click(window->button(0, E::calibrateCommand));
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "no reading to zero";
    pull(0.12);
    const qint64 begin = clock->now();
    click(window->button(1, E::calibrateCommand));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准传感器"));
    for (int which = 0; which < E::studies; ++which)
        EXPECT_FALSE(window->button(which, E::calibrateCommand)->isEnabled());
    // A second press while the chain runs, made through the slot because the button is off. The
    // single chain in the request list shows that it adds nothing.
    window->calibrationButtonClicked1();
    advance(700);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(5000);
    // In the calibrate record [12] is the reading 0.12 in hundredths, and the closing 0 is the
    // value it shall become.
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 6 7 [12] 0.12 0", "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(window->button(0, E::calibrateCommand)->isEnabled());
    click(window->button(0, E::calibrateCommand));
    advance(1000);
    // The sensor goes after the calibrate step at 500 ms and no success is reported, so the end
    // can only call the zeroing unconfirmed.
    reportSensors({});
    advance(5000);
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    EXPECT_FALSE(window->button(0, E::calibrateCommand)->isEnabled()) << "no sensor at the end";
    QToolTip::hideText();
}

} // namespace
