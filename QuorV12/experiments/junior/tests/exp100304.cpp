// Friction work 100304 on the facade's recording boundary and the manual
// clock: the recorded points and their table columns, the widening axes, the
// sensor choice, one recording timer, and what a run's end and the window's
// closing send.
#include "support/juniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/junior/exp100304.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimerEvent>
#include <QToolButton>

#include <memory>

namespace {

class FrictionWork : public JuniorFixture
{
protected:
    void SetUp() override
    {
        JuniorFixture::SetUp();
        window = std::make_unique<Exp100304>();
        window->show();
        DialogDriver::deliverPosted();
    }
    void TearDown() override
    {
        window.reset();
        JuniorFixture::TearDown();
    }

    // One tick of the run's recording timer, or of another timer id.
    void tick(int timerId = 0)
    {
        QTimerEvent event(timerId ? timerId : window->recordingTimerId());
        QCoreApplication::sendEvent(window.get(), &event);
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->table()->item(row, column);
        return item ? item->text() : QString();
    }
    void chooseInterval(const char *text) { window->intervalChooser()->setCurrentText(QLatin1String(text)); }
    QCPRange xRange() const { return window->plot()->xAxis->range(); }
    QCPRange yRange() const { return window->plot()->yAxis->range(); }

    std::unique_ptr<Exp100304> window;
};

TEST_F(FrictionWork, PointsGrowTheTableAndTheAxesOnlyWiden)
{
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
    EXPECT_FALSE(window->startButton()->isEnabled());
    reportSensors({{1, sensorOf(30, 1, "T")}});
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    reportData(readingsOf("T", {{7, 24.5}, {8, 25.0}}));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("25.00 °C"));

    chooseInterval("5s");
    takeRequests();
    click(window->startButton());
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 7", "1000 start 0"}));
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_TRUE(window->stopButton()->isEnabled());
    EXPECT_FALSE(window->intervalChooser()->isEnabled());
    // Point 0 is the last reading before the start, at time 0.
    EXPECT_EQ(cell(0, 0), QStringLiteral("0"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("25.00"));
    EXPECT_DOUBLE_EQ(yRange().lower, 0);
    EXPECT_DOUBLE_EQ(yRange().upper, 30);
    EXPECT_DOUBLE_EQ(xRange().upper, 5);

    reportData(readingsOf("T", {{0, 25.5}}));
    tick();
    EXPECT_EQ(cell(0, 1), QStringLiteral("5"));
    EXPECT_EQ(cell(1, 1), QStringLiteral("25.50"));
    EXPECT_DOUBLE_EQ(xRange().upper, 5);
    tick();
    EXPECT_EQ(cell(0, 2), QStringLiteral("10"));
    EXPECT_DOUBLE_EQ(xRange().lower, 0);
    EXPECT_DOUBLE_EQ(xRange().upper, 12);
    EXPECT_DOUBLE_EQ(yRange().upper, 30);

    // The eleventh point lands in the eleventh column, made for it.
    for (int i = 3; i <= 10; ++i)
        tick();
    EXPECT_EQ(window->table()->columnCount(), 11);
    EXPECT_EQ(cell(0, 10), QStringLiteral("50"));
    const QSharedPointer<QCPGraphDataContainer> points = window->plot()->graph(0)->data();
    ASSERT_EQ(points->size(), 11);
    EXPECT_DOUBLE_EQ((points->constEnd() - 1)->key, 50);
    EXPECT_DOUBLE_EQ((points->constEnd() - 1)->value, 25.5);

    // A delivery of another variable only (another logger) measures nothing:
    // the next point keeps the last temperature.
    reportData(readingsOf("U", {{3, 1.25}}, 2));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("25.50 °C"));
    tick();
    EXPECT_EQ(cell(1, 11), QStringLiteral("25.50"));

    // Stop: the preview chain, and nothing is recorded before the next reading.
    takeRequests();
    const qint64 stoppedAt = clock->now();
    click(window->stopButton());
    advance(1000);
    EXPECT_EQ(requestsSince(stoppedAt), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_EQ(window->recordingTimerId(), -1);
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
    EXPECT_EQ(window->readout()->text(), QStringLiteral("25.50 °C"));
    click(window->startButton());
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "Start without a reading since the stop";
    EXPECT_EQ(points->size(), 12);
}

TEST_F(FrictionWork, OneRecordingTimerAndStartStaysDisabledWhileRecording)
{
    reportSensors({{1, sensorOf(30, 1, "T")}});
    reportData(readingsOf("T", {{1, 20.0}}));
    click(window->startButton());
    const int timer = window->recordingTimerId();
    ASSERT_GT(timer, 0);
    // The sensor reported again during the run: Start would clear the points.
    reportSensors({{1, sensorOf(30, 1, "T")}});
    EXPECT_FALSE(window->startButton()->isEnabled());
    // Only the run's own timer records.
    tick(timer + 1000);
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 1);
    tick();
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 2);

    // After a stop the old timer's id records nothing, a new run has a timer of its own.
    click(window->stopButton());
    tick(timer);
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 2);
    reportData(readingsOf("T", {{1, 21.0}}));
    click(window->startButton());
    EXPECT_GT(window->recordingTimerId(), 0);
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 1) << "a new run starts a new curve";
    EXPECT_EQ(window->table()->columnCount(), 10);
    EXPECT_EQ(cell(1, 1), QString());
}

TEST_F(FrictionWork, TheSensorIsChosenDroppedAndAdoptedAtTheNextDelivery)
{
    click(window->startButton());
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "Start before any reading";

    reportSensors({{1, sensorOf(7, 1, "F")}, {2, sensorOf(30, 2, "T1", 1)}});
    EXPECT_TRUE(window->startButton()->isEnabled());
    reportData(readingsOf("T1", {{1, 19.96}}, 2));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("20.0 °C"));

    // Another accepted sensor in its place: dropped now, adopted next time.
    reportSensors({{3, sensorOf(29, 3, "T2")}});
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
    EXPECT_FALSE(window->startButton()->isEnabled());
    reportData(readingsOf("T2", {{1, 30.0}}, 3));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
    reportSensors({{3, sensorOf(29, 3, "T2")}});
    EXPECT_TRUE(window->startButton()->isEnabled());
    reportData(readingsOf("T2", {{2, 30.0}}, 3));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("30.00 °C"));

    // Lost during a run: the run ends as by Stop.
    click(window->startButton());
    advance(1000);
    takeRequests();
    const qint64 lostAt = clock->now();
    reportSensors({});
    advance(1000);
    EXPECT_EQ(requestsSince(lostAt), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    EXPECT_EQ(window->recordingTimerId(), -1);
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
}

TEST_F(FrictionWork, ClosingDuringARunSendsNothingMore)
{
    reportSensors({{1, sensorOf(30, 1, "T")}});
    reportData(readingsOf("T", {{1, 20.0}}));
    QSignalSpy closed(window.get(), SIGNAL(closeSignals()));
    click(window->startButton());
    advance(500);
    takeRequests();
    window->setAttribute(Qt::WA_DeleteOnClose, false); // the fixture deletes it
    window->close();
    EXPECT_EQ(closed.count(), 1);
    window.reset();
    advance(2000);
    EXPECT_TRUE(takeRequests().isEmpty());
}

} // namespace
