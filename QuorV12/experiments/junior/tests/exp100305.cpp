// Gas compression 100305 on the facade's recording boundary and the manual
// clock: the table column of a sample index, the refreshes thinned by
// interval, the axes widened over every reading since the last refresh,
// Start kept disabled during a run, deliveries without the sensor, and the
// sensor lost during a run.
#include "support/juniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/junior/exp100305.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

#include <memory>

namespace {

class GasCompression : public JuniorWindowFixture<Exp100305>
{
protected:
    // Reports the sensor and starts a run at the interval; its readings
    // count from the chain's end.
    void startAt(const char *interval)
    {
        reportSensors({{1, sensorOf(30, 1, "T", 1)}});
        window->intervalChooser()->setCurrentText(QLatin1String(interval));
        click(window->startButton());
        advance(1000);
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->table()->item(row, column);
        return item ? item->text() : QString();
    }
    QCPRange yRange() const { return window->plot()->yAxis->range(); }

};

TEST_F(GasCompression, ASampleIndexIsItsColumnAndItsTimeIsIndexTimesInterval)
{
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
    reportSensors({{1, sensorOf(30, 1, "T", 1)}});
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    EXPECT_EQ(window->intervalChooser()->currentText(), QStringLiteral("20ms"));
    // Preview: the read-out follows, nothing is recorded.
    reportData(readingsOf("T", {{7, 21.04}}));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("21.0 °C"));
    EXPECT_EQ(cell(1, 0), QString());

    takeRequests();
    window->intervalChooser()->setCurrentText(QStringLiteral("0.2s"));
    click(window->startButton());
    EXPECT_FALSE(window->intervalChooser()->isEnabled());
    advance(1000);
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 7", "1000 start 0"}));
    reportData(readingsOf("T", {{0, 21.5}, {25, 23.46}}));
    EXPECT_EQ(window->table()->columnCount(), 26);
    EXPECT_EQ(cell(0, 0), QStringLiteral("0.00"));
    EXPECT_EQ(cell(1, 0), QStringLiteral("21.5"));
    EXPECT_EQ(cell(0, 25), QStringLiteral("5.00"));
    EXPECT_EQ(cell(1, 25), QStringLiteral("23.5"));
    EXPECT_EQ(cell(1, 3), QString());
    const QSharedPointer<QCPGraphDataContainer> points = window->plot()->graph(0)->data();
    ASSERT_EQ(points->size(), 2);
    EXPECT_DOUBLE_EQ((points->constEnd() - 1)->key, 5.0);
    EXPECT_DOUBLE_EQ((points->constEnd() - 1)->value, 23.46);

    // A delivery without the sensor's readings measures nothing.
    reportData(readingsOf("U", {{26, 0.0}}, 2));
    EXPECT_EQ(window->table()->columnCount(), 26);
    EXPECT_EQ(window->readout()->text(), QStringLiteral("23.5 °C"));
    EXPECT_EQ(points->size(), 2);
}

TEST_F(GasCompression, ReadOutAndAxesFollowEveryFewReadingsByInterval)
{
    const DiscardingUnsavedRuns pointsMayGo;
    struct Case
    {
        const char *interval;
        int refreshEvery;
    };
    const Case cases[] = {{"20ms", 10}, {"50ms", 4}, {"0.1s", 2}, {"0.2s", 1}, {"1s", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.interval);
        startAt(c.interval);
        EXPECT_EQ(window->refreshInterval(), c.refreshEvery);
        const QString before = window->readout()->text();
        const QCPRange yBefore = yRange();
        // Each reading higher than the last, the first the highest by far.
        for (int i = 0; i < c.refreshEvery; ++i) {
            EXPECT_EQ(window->readout()->text(), before) << "after " << i << " readings";
            EXPECT_EQ(yRange(), yBefore);
            reportData(readingsOf("T", {{i, i == 0 ? 400.0 : 30.0 + i}}));
            EXPECT_EQ(window->plot()->graph(0)->dataCount(), i + 1) << "every reading is drawn";
        }
        EXPECT_EQ(window->readout()->text(), QStringLiteral("%1 °C").arg(c.refreshEvery == 1 ? "400.0" : QString::number(30 + c.refreshEvery - 1) + ".0"));
        // The axes take in every reading since the last refresh.
        EXPECT_GE(yRange().upper, 400.0);
        click(window->stopButton());
        advance(1000);
    }
}

TEST_F(GasCompression, TheFirstTemperatureWidensTheDefaultAxes)
{
    const DiscardingUnsavedRuns pointsMayGo;
    EXPECT_EQ(yRange(), QCPRange(0, 5));
    startAt("1s");
    reportData(readingsOf("T", {{0, 21.5}}));
    EXPECT_DOUBLE_EQ(yRange().lower, 0);
    EXPECT_DOUBLE_EQ(yRange().upper, 25.8);
    // A second run keeps them.
    click(window->stopButton());
    advance(1000);
    click(window->startButton());
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 0);
    EXPECT_DOUBLE_EQ(yRange().upper, 25.8);
}

TEST_F(GasCompression, DuringARunStartStaysDisabledAndLosingTheSensorStopsIt)
{
    startAt("0.1s");
    reportData(readingsOf("T", {{0, 21.0}, {1, 21.5}}));
    // The sensor reported again: no button changes, the record stays.
    reportSensors({{1, sensorOf(30, 1, "T", 1)}});
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_TRUE(window->stopButton()->isEnabled());
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 2);

    takeRequests();
    const qint64 lost = clock->now();
    reportSensors({{2, sensorOf(29, 2, "T2", 1)}});
    EXPECT_EQ(window->readout()->text(), QStringLiteral("无传感器"));
    EXPECT_FALSE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
    advance(1000);
    EXPECT_EQ(requestsSince(lost), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    // The next report adopts the other sensor; the record of the run stays.
    reportSensors({{2, sensorOf(29, 2, "T2", 1)}});
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 2);
    reportData(readingsOf("T2", {{5, 19.0}}, 2));
    EXPECT_EQ(window->readout()->text(), QStringLiteral("19.0 °C"));
    EXPECT_EQ(window->plot()->graph(0)->dataCount(), 2);
}

} // namespace
