// Action and reaction 1005 on the facade's recording boundary: which force
// sensors are F1 and F2, the turned sign of F2 and its mirror F2', the rows
// and axes of a run, the zero chain with what it sends, and Clear.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/kit/experimentcalibration.h"
#include "experiments/senior/exp1005.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>

namespace {

class ActionReaction : public SeniorWindowFixture<Exp1005>
{
protected:
    void connectSensors() { reportSensors({{1, sensorOf(7, 1, "F1")}, {2, sensorOf(147, 2, "F2")}}); }
    // Start, and the run records from 800 ms on.
    void startRun()
    {
        click(window->startToolButton());
        advance(800);
        ASSERT_TRUE(window->recording());
        takeRequests();
    }
    QString text(int row, int column) const
    {
        const QTableWidgetItem *item = window->table()->item(row, column);
        return item ? item->text() : QString();
    }
    QList<QPointF> points(int graph) const { return pointsOf(window->chart()->graph(graph)); }
    std::vector<bool> buttons() const
    {
        return enabledOf({window->zeroToolButton(), window->startToolButton(), window->stopToolButton(),
                               window->mirrorToolButton(), window->clearToolButton()});
    }
};

TEST_F(ActionReaction, TheFirstTwoForceSensorsInChannelOrderAreF1AndF2)
{
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false, true}));
    reportSensors({{4, sensorOf(7, 4, "F4")}, {2, sensorOf(147, 2, "F2")}, {3, sensorOf(30, 3, "T")},
                   {1, sensorOf(7, 1, "F1")}});
    ASSERT_TRUE(window->sensor(0) && window->sensor(1));
    EXPECT_EQ(window->sensor(0)->varName, "F1");
    EXPECT_EQ(window->sensor(1)->varName, "F2") << "147 counts as a force sensor";
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, false, true}));

    // A second report that keeps both leaves the buttons of a run alone.
    startRun();
    connectSensors();
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false, false}));

    // Losing one ends the run as Stop does, and its label reads N/A.
    reportSensors({{1, sensorOf(7, 1, "F1")}});
    EXPECT_FALSE(window->recording());
    EXPECT_EQ(window->f2Value()->text(), QStringLiteral("N/A"));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, false, false}));
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"800 stop ", "1100 frequency  200", "1600 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true, true}));
}

TEST_F(ActionReaction, ARunTabulatesF1AndTheTurnedF2AndMirrorsF2Later)
{
    const DiscardingUnsavedRuns pointsMayGo;
    connectSensors();
    click(window->startToolButton());
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "300 frequency  code 6", "800 start 0"}));
    reportData(readingsOf("F1", {{3, -3.5}}, 1));
    reportData(readingsOf("F2", {{3, 3.5}}, 2));
    EXPECT_EQ(window->f2Value()->text(), QStringLiteral("-3.50"));
    EXPECT_EQ(text(3, 0), QStringLiteral("0.3"));
    EXPECT_EQ(text(3, 1), QStringLiteral("-3.50"));
    EXPECT_EQ(text(3, 2), QStringLiteral("-3.50"));
    EXPECT_EQ(points(1), (QList<QPointF>{{0.3, -3.5}}));

    // A far index grows the table to it; a stray one far beyond the run is skipped.
    reportData(readingsOf("F1", {{25, 1.0}, {25 + 20000, 1.0}}, 1));
    EXPECT_EQ(window->table()->rowCount(), 26);
    EXPECT_EQ(text(25, 0), QStringLiteral("2.5"));
    EXPECT_EQ(points(0).size(), 2);

    // 40 N at 12 s: x up to 17, y up to 45, and the ranges then stay.
    reportData(readingsOf("F1", {{120, 40.0}, {121, 1.0}}, 1));
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 17);
    EXPECT_DOUBLE_EQ(window->chart()->yAxis->range().upper, 45);
    EXPECT_DOUBLE_EQ(window->chart()->yAxis->range().lower, -30);

    click(window->stopToolButton());
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"1000 stop ", "1300 frequency  200", "1800 start 0"}));
    reportData(readingsOf("F2", {{200, 1.0}}, 2));
    EXPECT_EQ(window->table()->rowCount(), 122) << "nothing is recorded between runs";
    EXPECT_EQ(window->f2Value()->text(), QStringLiteral("-1.00"));

    click(window->mirrorToolButton());
    EXPECT_FALSE(window->chart()->graph(1)->visible());
    EXPECT_TRUE(window->chart()->graph(2)->visible());
    EXPECT_EQ(points(2), (QList<QPointF>{{0.4, 3.5}})) << "the sensor's own sign, one point later";
    click(window->mirrorToolButton());
    EXPECT_TRUE(window->chart()->graph(1)->visible());
    EXPECT_FALSE(window->chart()->graph(2)->visible());

    click(window->clearToolButton());
    EXPECT_EQ(window->table()->rowCount(), 10);
    EXPECT_EQ(window->table()->item(0, 0), nullptr);
    for (int graph = 0; graph < 3; ++graph)
        EXPECT_TRUE(points(graph).empty());
    EXPECT_EQ(window->f1Value()->text(), QStringLiteral("0.00"));
    EXPECT_EQ(window->f2Value()->text(), QStringLiteral("0.00"));
    EXPECT_DOUBLE_EQ(window->chart()->xAxis->range().upper, 17) << "Clear keeps the ranges";
    click(window->mirrorToolButton());
    EXPECT_TRUE(points(2).empty());
}

TEST_F(ActionReaction, ZeroSendsBothShownReadingsInTheSensorsOwnSign)
{
    connectSensors();
    click(window->zeroToolButton());
    advance(6000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "N/A: nothing to zero";
    EXPECT_TRUE(window->zeroToolButton()->isEnabled());

    // Under a comma locale the shown text is no C number; the kept number still is.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    reportData(readingsOf("F1", {{1, 1.25}}, 1));
    reportData(readingsOf("F2", {{1, 3.5}}, 2));
    EXPECT_EQ(window->f1Value()->text(), QStringLiteral("1,25"));
    const qint64 begin = clock->now();
    click(window->zeroToolButton());
    QLocale::setDefault(before);
    EXPECT_FALSE(window->zeroToolButton()->isEnabled());
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准传感器"));
    advance(500);
    DataLoggerInfo logger;
    logger.deviceMac = "AA";
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(800);
    report(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, logger);
    advance(4000);
    EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "500 calibrate 1 7 [125] 1.25 0", "1300 calibrate 2 147 [350] 3.5 0",
                                  "4300 sensors ", "4800 start 0"}));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("校准成功"));
    EXPECT_TRUE(window->zeroToolButton()->isEnabled());
}

// A Start during the zero chain, after F1's record and before F2's, cuts it
// short: it ends and says so (F2 is not zeroed), and Zero works after the run.
TEST_F(ActionReaction, AStartDuringTheZeroChainEndsItAndSaysSo)
{
    connectSensors();
    reportData(readingsOf("F1", {{1, 1.25}}, 1));
    reportData(readingsOf("F2", {{1, 3.5}}, 2));
    takeRequests();
    const qint64 begin = clock->now();
    click(window->zeroToolButton());
    advance(1000);
    click(window->startToolButton());
    EXPECT_EQ(QToolTip::text(), experimentCalibration::cutShortText(false));
    advance(2000);
    const QStringList sent = requestsSince(begin);
    ASSERT_GE(sent.size(), 2);
    EXPECT_EQ(sent.mid(0, 3), (QStringList{"0 stop ", "500 calibrate 1 7 [125] 1.25 0", "1000 stop "}));
    EXPECT_TRUE(sent.filter(QStringLiteral("calibrate 2")).isEmpty());
    EXPECT_TRUE(window->recording());
    click(window->stopToolButton());
    advance(1000);
    EXPECT_TRUE(window->zeroToolButton()->isEnabled());
}

// A window closed while it holds the loggers in its own state hands them
// back to the preview; one closed between runs sends nothing.
TEST_F(ActionReaction, AWindowClosedDuringARunOrAChainHandsTheLoggersBack)
{
    struct Case
    {
        const char *name;
        int startedMsBefore; // -1: never started
        int stoppedMsBefore; // -1: not stopped
        bool handedBack;
    };
    const Case cases[] = {
        {"between runs", -1, -1, false},
        {"in the start chain", 100, -1, true},
        {"recording", 2000, -1, true},
        {"in the stop chain", 3000, 100, true},
        {"after the stop chain", 3000, 1000, false},
    };
    const QStringList handingBack{"0 frequency  200", "0 start 0"};
    window.reset();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto closing = std::make_unique<Exp1005>();
        connectSensors();
        if (c.startedMsBefore >= 0) {
            click(closing->startToolButton());
            advance(c.startedMsBefore - std::max(c.stoppedMsBefore, 0));
        }
        if (c.stoppedMsBefore >= 0) {
            click(closing->stopToolButton());
            advance(c.stoppedMsBefore);
        }
        takeRequests();
        const qint64 end = clock->now();
        closing.reset();
        advance(2000);
        EXPECT_EQ(requestsSince(end), c.handedBack ? handingBack : QStringList());
    }
}

} // namespace
