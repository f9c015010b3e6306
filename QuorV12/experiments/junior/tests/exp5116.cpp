// The electrocardiogram 5116 on the facade's recording boundary and the
// manual clock: the point limit and the automatic stop, the points drawn and
// the axes they move, other sensors' readings, Start during a recording.
#include "support/juniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/junior/exp5116.h"

#include <QComboBox>
#include <QToolButton>

#include <memory>

namespace {

class Electrocardiogram : public JuniorFixture
{
protected:
    void SetUp() override
    {
        JuniorFixture::SetUp();
        window = std::make_unique<Exp5116>();
        window->show();
        DialogDriver::deliverPosted();
        reportSensors({{1, sensorOf(27, 1, "ECG")}, {2, sensorOf(30, 2, "T")}});
    }
    void TearDown() override
    {
        window.reset();
        JuniorFixture::TearDown();
    }

    // Start at the interval and time, through the chain.
    void record(const char *interval, const char *time)
    {
        window->intervalChooser()->setCurrentText(QLatin1String(interval));
        window->timeChooser()->setCurrentText(QLatin1String(time));
        click(window->startButton());
        advance(1000);
    }
    QSharedPointer<QCPGraphDataContainer> points() const { return window->plot()->graph(0)->data(); }

    std::unique_ptr<Exp5116> window;
};

TEST_F(Electrocardiogram, TheRecordingStopsItselfAtItsLastIndex)
{
    EXPECT_TRUE(window->startButton()->isEnabled());
    takeRequests();
    record("5ms", "20s");
    EXPECT_EQ(takeRequests(), (QStringList{"0 stop ", "500 frequency  code 2", "1000 start 0"}));
    EXPECT_EQ(window->pointLimit(), 4000);

    // Readings are drawn only until index 3999; 4000 stops once, whatever follows.
    reportData(readingsOf("ECG", {{3998, 0.25}, {3999, 0.5}}));
    EXPECT_TRUE(window->recording());
    takeRequests();
    const qint64 limitAt = clock->now();
    reportData(readingsOf("ECG", {{4000, 0.75}, {4001, 1.0}}));
    reportData(readingsOf("ECG", {{4002, 1.0}}));
    advance(1000);
    EXPECT_EQ(requestsSince(limitAt), (QStringList{"0 stop ", "500 frequency  200", "1000 start 0"}));
    EXPECT_FALSE(window->recording());
    EXPECT_TRUE(window->startButton()->isEnabled());
    EXPECT_FALSE(window->stopButton()->isEnabled());
    ASSERT_EQ(points()->size(), 2);
    EXPECT_DOUBLE_EQ((points()->constEnd() - 1)->key, 19.995);
    EXPECT_DOUBLE_EQ((points()->constEnd() - 1)->value, 0.5);

    // After the stop the preview's readings leave the curve alone.
    reportData(readingsOf("ECG", {{1, 3.0}}));
    EXPECT_EQ(points()->size(), 2);
}

TEST_F(Electrocardiogram, PointsMoveTheAxesAndOtherSensorsAreNotDrawn)
{
    record("5ms", "10s");
    EXPECT_EQ(window->pointLimit(), 2000);
    reportData(readingsOf("ECG", {{1040, 1.5}}));
    EXPECT_DOUBLE_EQ(window->plot()->xAxis->range().upper, 6.2);
    EXPECT_DOUBLE_EQ(window->plot()->xAxis->range().lower, 0);
    reportData(readingsOf("ECG", {{1041, -12.0}}));
    EXPECT_DOUBLE_EQ(window->plot()->yAxis->range().lower, -12);
    EXPECT_DOUBLE_EQ(window->plot()->yAxis->range().upper, 10);
    reportData(readingsOf("ECG", {{1042, 14.0}}));
    EXPECT_DOUBLE_EQ(window->plot()->yAxis->range().upper, 14);

    // Another sensor's readings: never drawn, but they end the recording too.
    reportData(readingsOf("T", {{1500, 22.0}}, 2));
    EXPECT_EQ(points()->size(), 3);
    EXPECT_TRUE(window->recording());
    reportData(readingsOf("T", {{2000, 22.0}}, 2));
    EXPECT_FALSE(window->recording());
}

TEST_F(Electrocardiogram, StartStaysDisabledWhileRecordingAndNeedsTheSensor)
{
    record("2ms", "60s");
    EXPECT_EQ(window->pointLimit(), 30000);
    reportSensors({{1, sensorOf(27, 1, "ECG")}});
    EXPECT_FALSE(window->startButton()->isEnabled()) << "a second Start would clear the curve being recorded";
    click(window->stopButton());
    EXPECT_TRUE(window->startButton()->isEnabled());
    reportSensors({{2, sensorOf(30, 2, "T")}});
    EXPECT_FALSE(window->startButton()->isEnabled());
    // Readings are ignored without the sensor.
    reportSensors({{1, sensorOf(27, 1, "ECG")}});
    record("10ms", "30s");
    EXPECT_EQ(window->pointLimit(), 3000);
    reportSensors({});
    reportData(readingsOf("ECG", {{5, 1.0}}));
    EXPECT_EQ(points()->size(), 0);
}

} // namespace
