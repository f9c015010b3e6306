// Titration 41005 on the facade's recording boundary and the manual clock:
// the drop counter powered once it is found, drops counted into the volume
// between runs and entered as rows and points during one, the axes growing
// past the last point, the run's time limit, and the two-point pH
// calibration.
#include "support/seniorfixture.h"

#include "acquisition/sensorcalibration.h"
#include "charts/customplotex.h"
#include "experiments/senior/exp41005.h"
#include "experiments/senior/hsdemarcatewidget.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

class Titration : public SeniorWindowFixture<Exp41005>
{
protected:
    // pH on channel 1, the drop counter on 2 and a temperature probe on 3;
    // the counter's set-up runs out.
    void connectSensors()
    {
        reportSensors(allSensors());
        advance(2500);
    }
    static std::map<int32_t, RealSensorInfo> allSensors()
    {
        return {{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}, {3, sensorOf(30, 3, "T")}};
    }
    // Records of the counter in one delivery: `valid` false is a drop.
    static dataLoggerDataMap drops(const std::vector<bool> &valid)
    {
        dataLoggerDataMap data = readingsOf("D", std::vector<std::pair<int64_t, double>>(valid.size(), {0, 0.0}), 2);
        for (size_t i = 0; i < valid.size(); ++i)
            data[2][i].valid = valid[i];
        return data;
    }
    void dropOnce(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            reportData(drops({false}));
    }
    void start()
    {
        click(window->startToolButton());
        advance(1000);
        ASSERT_TRUE(window->collecting());
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->readingTable()->item(row, column);
        return item ? item->text() : QString();
    }
    std::vector<bool> buttons() const
    {
        return enabledOf({window->calibrationToolButton(), window->startToolButton(), window->stopToolButton(),
                          window->clearToolButton()});
    }
};

TEST_F(Titration, TheCounterIsPoweredAndSetToCountDropsOnceFound)
{
    EXPECT_EQ(window->volumeText()->text(), QStringLiteral("无传感器"));
    takeRequests();
    const qint64 at = clock->now();
    reportSensors(allSensors());
    EXPECT_EQ(window->phText()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(window->temperatureText()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(window->volumeText()->text(), QStringLiteral("0"));
    // A chain started before the set-up's end would drop the power command.
    advance(2299);
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
    advance(1);
    EXPECT_EQ(requestsSince(at), (QStringList{"0 stop ", "500 titration AA 2 1", "1000 ion AA 20", "1800 sensors ",
                                              "2300 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true}));

    // The same counter again is no new one; without the temperature probe
    // nothing can start.
    reportSensors({{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}});
    advance(3000);
    EXPECT_TRUE(takeRequests().isEmpty());
    EXPECT_EQ(window->temperatureText()->text(), QStringLiteral("无传感器"));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(Titration, DropsCountIntoTheVolumeAndOnlyARunEntersThem)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    reportData(drops({true}));
    EXPECT_EQ(window->volumeText()->text(), QStringLiteral("0")) << "the counter's other edge is no drop";
    // Idle, only the last record of a delivery is looked at.
    reportData(drops({false, false}));
    EXPECT_EQ(window->dropCountText()->text(), QStringLiteral("1(滴)"));
    EXPECT_EQ(window->readingTable()->item(0, 0), nullptr) << "no row between runs";

    start();
    reportData(readingsOf("pH", {{0, 3.456}}));
    reportData(readingsOf("T", {{0, 25.004}}, 3));
    reportData(drops({false, false}));
    EXPECT_EQ(window->dropCountText()->text(), QStringLiteral("2(滴)")) << "a run counts every drop of a delivery";
    EXPECT_EQ(cell(1, 1), QStringLiteral("3.46"));
    dropOnce(29);
    EXPECT_EQ(window->volumeText()->text(), QStringLiteral("0.500"));
    EXPECT_EQ(window->dropCountText()->text(), QStringLiteral("31(滴)"));
    EXPECT_EQ((QStringList{cell(30, 0), cell(30, 1), cell(30, 2)}), (QStringList{"0.500", "3.46", "25.00"}));
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 31);

    // An open probe reads -50: an empty box and cell.
    reportData(readingsOf("T", {{1, -50}}, 3));
    dropOnce();
    EXPECT_EQ(window->temperatureText()->text(), QString());
    EXPECT_EQ(cell(31, 2), QString());

    // Stop: the count starts again once the preview runs.
    takeRequests();
    const qint64 stopped = clock->now();
    click(window->stopToolButton());
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true}));
    advance(1000);
    EXPECT_EQ(requestsSince(stopped), (QStringList{"500 frequency  200", "1000 start 0"}));
    dropOnce();
    EXPECT_EQ(window->dropCountText()->text(), QStringLiteral("1(滴)"));
    EXPECT_EQ(window->readingTable()->rowCount(), 32) << "kept, not fed";
    click(window->clearToolButton());
    EXPECT_EQ(window->readingTable()->rowCount(), 5);
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 0);
    EXPECT_EQ(window->dropCountText()->text(), QStringLiteral("1(滴)"));
}

// The loggers' sensors reported again during a run (the other logger found,
// the counter set up) keep the readings shown: the next drop's row takes
// them, not 0, until their next readings come. A sensor that goes and comes
// back has no reading of its own yet.
TEST_F(Titration, TheSameSensorsReportedAgainKeepTheReadingsADropTakes)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    start();
    reportData(readingsOf("pH", {{0, 3.456}}));
    reportData(readingsOf("T", {{0, 25.004}}, 3));
    reportSensors(allSensors());
    dropOnce();
    EXPECT_EQ((QStringList{cell(0, 1), cell(0, 2)}).join(' ').toStdString(), "3.46 25.00");
    EXPECT_EQ((QStringList{window->phText()->text(), window->temperatureText()->text()}).join(' ').toStdString(),
              "3.46 25.00");
    ASSERT_EQ(window->plot()->graph(0)->dataCount(), 1);
    EXPECT_EQ(window->plot()->graph(0)->data()->constBegin()->value, 3.46);

    click(window->stopToolButton());
    reportSensors({{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}});
    reportSensors(allSensors());
    EXPECT_EQ(window->temperatureText()->text().toStdString(), "0.00") << "the probe back has no reading yet";
    EXPECT_EQ(window->phText()->text().toStdString(), "3.46");
}

TEST_F(Titration, TheAxesGrowFivePastAPointBeyondThem)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    window->dropsEdit()->setText(QStringLiteral("1"));
    start();
    reportData(readingsOf("pH", {{0, 14.2}}));
    dropOnce(7);
    EXPECT_EQ(window->plot()->xAxis->range(), QCPRange(0, 12)) << "the 7th ml";
    EXPECT_EQ(window->plot()->yAxis->range(), QCPRange(0, 19.2));
    click(window->stopToolButton());
    click(window->clearToolButton());
    EXPECT_EQ(window->plot()->xAxis->range(), QCPRange(0, 6));
    EXPECT_EQ(window->plot()->yAxis->range(), QCPRange(0, 14));
}

TEST_F(Titration, StartNeedsDropsAboveZeroAndARunEndsAtItsTime)
{
    connectSensors();
    for (const char *typed : {"", "0", "-3"}) {
        SCOPED_TRACE(typed);
        window->dropsEdit()->setText(QLatin1String(typed));
        DialogDriver driver;
        driver.then(QStringLiteral("dropsWarning"), [](QWidget *box) {
            auto *message = static_cast<QMessageBox *>(box);
            EXPECT_EQ(message->windowTitle(), QStringLiteral("提示"));
            EXPECT_EQ(message->text(), QStringLiteral("请正确输入滴数"));
            message->button(QMessageBox::Ok)->click();
        });
        takeRequests();
        click(window->startToolButton());
        EXPECT_TRUE(driver.finished()) << driver.report();
        advance(1500);
        EXPECT_TRUE(takeRequests().isEmpty());
        EXPECT_FALSE(window->collecting());
    }

    window->dropsEdit()->setText(QStringLiteral("62"));
    window->timeChooser()->setCurrentIndex(0);
    EXPECT_EQ(window->timeChooser()->currentData(Qt::UserRole).toInt(), 600000);
    takeRequests();
    qint64 at = clock->now();
    click(window->startToolButton());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false})) << "Stop from the press";
    EXPECT_FALSE(window->collecting());
    EXPECT_FALSE(window->dropsEdit()->isEnabled());
    advance(1000);
    EXPECT_EQ(requestsSince(at), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false}));
    // A sensor update that keeps the sensors leaves the run as it is.
    reportSensors(allSensors());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false}));
    EXPECT_TRUE(window->collecting());

    // Stopped by hand and started again: the first run's limit does not cut the second short.
    advance(300000);
    click(window->stopToolButton());
    advance(1000);
    start();
    advance(300000 + 500);
    EXPECT_TRUE(window->collecting()) << "cut short by the first run's limit";
    advance(300000);
    EXPECT_FALSE(window->collecting()) << "the second run's own limit";

    // A sensor gone ends a run.
    start();
    reportSensors({{1, sensorOf(20, 1, "pH")}, {2, sensorOf(96, 2, "D", 0)}});
    EXPECT_FALSE(window->collecting());
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(Titration, TheTwoPointCalibrationSendsItsRecord)
{
    connectSensors();
    click(window->calibrationToolButton());
    hsDemarcateWidget *dialog = window->calibrationWidget();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->lowLineEdit()->text(), QStringLiteral("4"));
    EXPECT_EQ(dialog->highLineEdit()->text(), QStringLiteral("9.18"));
    reportData(readingsOf("pH", {{1, 4.25}}));
    EXPECT_EQ(dialog->phValueText()->text(), QStringLiteral("4.25"));
    click(dialog->recordLowButton());
    reportData(readingsOf("pH", {{2, 9.18}}));
    click(dialog->recordHighButton());
    takeRequests();
    const qint64 at = clock->now();
    click(dialog->confirmToolButton());
    EXPECT_FALSE(dialog->exitToolButton()->isEnabled());
    advance(600);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, logger);
    advance(3400);
    EXPECT_EQ(requestsSince(at), (QStringList{"0 stop ", "500 demarcate 1 range 0 offset 425 AD 425-918 value 4-9.18",
                                              "3500 sensors ", "4000 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("标定成功"));
    EXPECT_TRUE(dialog->exitToolButton()->isEnabled());
}

// The drop counter lost and found again during the calibration: its set-up
// waits for the calibration's end, and the dialog ends as ever (before, the
// set-up cut the calibration and left the dialog busy with both buttons off).
TEST_F(Titration, ACounterFoundAgainDuringTheCalibrationIsSetUpAfterIt)
{
    connectSensors();
    click(window->calibrationToolButton());
    hsDemarcateWidget *dialog = window->calibrationWidget();
    reportData(readingsOf("pH", {{1, 4.25}}));
    click(dialog->recordLowButton());
    reportData(readingsOf("pH", {{2, 9.18}}));
    click(dialog->recordHighButton());
    takeRequests();
    const qint64 at = clock->now();
    click(dialog->confirmToolButton());
    advance(1000);
    std::map<int32_t, RealSensorInfo> withoutCounter = allSensors();
    withoutCounter.erase(2);
    reportSensors(withoutCounter);
    reportSensors(allSensors());
    advance(3000);
    EXPECT_EQ(QToolTip::text(), sensorCalibration::unconfirmedText());
    EXPECT_TRUE(dialog->exitToolButton()->isEnabled());
    advance(3000);
    EXPECT_EQ(requestsSince(at),
              (QStringList{"0 stop ", "500 demarcate 1 range 0 offset 425 AD 425-918 value 4-9.18", "3500 sensors ",
                           "4000 start 0", "4000 stop ", "4500 titration AA 2 1", "5000 ion AA 20", "5800 sensors ",
                           "6300 start 0"}));
    EXPECT_TRUE(window->startToolButton()->isEnabled());
}

} // namespace
