// The solenoid field 31015 on the facade's recording boundary: the sensor it
// takes, the rows and times of a run's samples, the end of a run at its
// duration, what Start and Stop keep, and zeroing only a reading.
#include "support/seniorfixture.h"

#include "charts/customplotex.h"
#include "experiments/senior/exp31015.h"
#include "experiments/kit/testing/discardingunsavedruns.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

namespace {

// Feeds numbered samples of the field sensor to the window and checks the table, the chart and the
// requests sent out, all on a simulated clock. A sample's index decides both its row and its time,
// so gaps and stray indexes can be tried by choosing the numbers. Runs end by the Stop button, by
// the loss of the sensor or by a sample past the duration, and the latter two are checked to send
// the same timed sequence of requests. A test has to advance the clock far enough for that
// sequence to finish before it starts another run.
class SolenoidField : public SeniorWindowFixture<Exp31015>
{
protected:
    // Type 3 is the field sensor; type 7 on the lower channel must be passed over.
    void connectField() { reportSensors({{2, sensorOf(7, 2, "F")}, {3, sensorOf(3, 3, "B")}}); }
    // A run at the chosen interval and duration, collecting.
    void startRun(const char *interval = "200ms", const char *duration = "2min")
    {
        // The sensor comes first, since Start is disabled without one, and the choosers are set
        // before the click because a run locks them.
        connectField();
        window->intervalChooser()->setCurrentText(QLatin1String(interval));
        window->durationChooser()->setCurrentText(QLatin1String(duration));
        click(window->startToolButton());
        advance(800);
        ASSERT_TRUE(window->recording());
    }
    QString cell(int row, int column) const
    {
        const QTableWidgetItem *item = window->table()->item(row, column);
        // A missing item reads as an empty string, so checks on whether a row exists use
        // rowCount() instead.
        return item ? item->text() : QString();
    }
    // In the order zero, start, stop, clear.
    std::vector<bool> buttons() const
    {
        return {window->zeroToolButton()->isEnabled(), window->startToolButton()->isEnabled(),
                window->stopToolButton()->isEnabled(), window->clearToolButton()->isEnabled()};
    }
};

TEST_F(SolenoidField, TheFirstFieldSensorIsTakenAndItsLossDisablesOrStops)
{
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(window->reading()->text(), QStringLiteral("N/A"));
    reportSensors({{1, sensorOf(3, 1, "B1")}, {4, sensorOf(3, 4, "B2")}});
    ASSERT_NE(window->sensor(), nullptr);
    EXPECT_EQ(window->sensor()->varName, "B1");
    EXPECT_EQ(buttons(), (std::vector<bool>{true, true, false, true}));

    // While idle the loss disables the buttons and shows "N/A".
    reportData(readingsOf("B1", {{0, 1.5}}, 1));
    EXPECT_EQ(window->reading()->text(), QStringLiteral("1.50"));
    // Drops the earlier requests, so that the check below shows that a loss while idle sends none.
    takeRequests();
    reportSensors({{2, sensorOf(7, 2, "F")}});
    EXPECT_EQ(window->reading()->text(), QStringLiteral("N/A"));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(takeRequests().isEmpty());

    // The same map again leaves a run's buttons alone; the loss stops the run.
    startRun();
    connectField();
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, true, false}));
    takeRequests();
    // The time is taken just before the loss, as the requests are listed with their milliseconds
    // since then.
    const qint64 lost = clock->now();
    reportSensors({{2, sensorOf(7, 2, "F")}});
    EXPECT_FALSE(window->recording());
    // The last request is due after 800 ms, so a full second covers the sequence.
    advance(1000);
    EXPECT_EQ(requestsSince(lost), (QStringList{"0 stop ", "300 frequency  200", "800 start 0"}));
    EXPECT_EQ(buttons(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(SolenoidField, ASamplesRowIsItsIndexAndItsTimeTheIndexTimesTheInterval)
{
    startRun("500ms");
    // Indexes 1 and 2 are left out: their rows stay empty, and sample 3 goes to row 3 with the
    // time 3 x 0.5 s = 1.5.
    reportData(readingsOf("B", {{0, 1.0}, {3, 2.25}}, 3));
    // This report and the next would fill row 1 if the channel alone, or the index alone, decided
    // whose sample it is.
    reportData(readingsOf("F", {{1, 9.0}}, 3)); // another variable on the same channel
    reportData(readingsOf("F", {{1, 9.0}}, 2));
    // Four rows would do for index 3, but the table keeps at least five. Index 7 below makes it
    // grow to eight.
    EXPECT_EQ(window->table()->rowCount(), 5);
    EXPECT_EQ(cell(0, 0), QStringLiteral("0.0"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("1.00"));
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(3, 0), QStringLiteral("1.5"));
    EXPECT_EQ(cell(3, 1), QStringLiteral("2.25"));
    EXPECT_EQ(window->reading()->text(), QStringLiteral("2.25"));
    // The gaps give no points; the chart holds the two samples received.
    EXPECT_EQ(window->chart()->graph(0)->data()->size(), 2);
    reportData(readingsOf("B", {{7, -20.0}}, 3));
    EXPECT_EQ(window->table()->rowCount(), 8);
    EXPECT_EQ(cell(7, 0), QStringLiteral("3.5"));
    EXPECT_LE(window->chart()->yAxis->range().lower, -20.0) << "the axes widen to the new point";
}

TEST_F(SolenoidField, TheSampleAtTheDurationIsTheLastAndTheNextStopsTheRun)
{
    struct Case
    {
        const char *interval;
        // 120 s divided by the interval: 120 / 0.1 = 1200, 120 / 0.2 = 600 and 120 / 0.5 = 240.
        int64_t last; // the index at 2 min
    };
    for (const Case &c : {Case{"100ms", 1200}, Case{"200ms", 600}, Case{"500ms", 240}}) {
        SCOPED_TRACE(c.interval);
        startRun(c.interval);
        takeRequests();
        const qint64 begin = clock->now();
        // One report reaches across the end of the run, so the window has to stop in the middle of
        // it and drop the remaining samples.
        reportData(readingsOf("B", {{c.last - 1, 4.0}, {c.last, 5.0}, {c.last + 1, 6.0}, {c.last + 2, 7.0}}, 3));
        EXPECT_FALSE(window->recording());
        // Rows 0 to `last` make last + 1, so 1201 at 100 ms.
        EXPECT_EQ(window->table()->rowCount(), c.last + 1) << "no row for the sample past the duration";
        EXPECT_EQ(cell(int(c.last), 0), QStringLiteral("120.0"));
        EXPECT_EQ(cell(int(c.last), 1), QStringLiteral("5.00"));
        EXPECT_EQ(window->chart()->graph(0)->data()->size(), 2);
        advance(1000);
        EXPECT_EQ(requestsSince(begin), (QStringList{"0 stop ", "300 frequency  200", "800 start 0"}));
        // A stray index far out stops a run without a row for it.
        startRun(c.interval);
        // Cut to 32 bits this index would be 0 and look like the first sample, so the limit has to
        // be checked on the full 64 bits.
        reportData(readingsOf("B", {{int64_t(1) << 40, 1.0}}, 3));
        EXPECT_FALSE(window->recording());
        // Back at the five rows of an empty table: the start cleared the long run before, and the
        // stray sample added none.
        EXPECT_EQ(window->table()->rowCount(), 5);
        // Lets the stop finish before the next case starts a run on the same window.
        advance(1000);
    }
}

TEST_F(SolenoidField, StartClearsTheRunBeforeAndStopKeepsIt)
{
    // Kept as a named local, so that it is still in force at the second Start and at the clear.
    const DiscardingUnsavedRuns pointsMayGo;
    startRun();
    reportData(readingsOf("B", {{0, 1.0}, {1, 2.0}}, 3));
    click(window->stopToolButton());
    advance(1000);
    EXPECT_EQ(cell(1, 1), QStringLiteral("2.00"));
    EXPECT_EQ(window->chart()->graph(0)->data()->size(), 2);
    EXPECT_TRUE(window->intervalChooser()->isEnabled());
    click(window->startToolButton());
    // Checked before the clock moves: the locking and the clearing happen on the click itself, not
    // once the recording begins.
    EXPECT_FALSE(window->intervalChooser()->isEnabled());
    EXPECT_FALSE(window->durationChooser()->isEnabled());
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(window->chart()->graph(0)->data()->size(), 0);
    advance(1000);
    click(window->stopToolButton());
    advance(1000);
    click(window->clearToolButton());
    // With the sensor still connected a clear shows 0.00; "N/A" is what the loss of the sensor
    // leaves.
    EXPECT_EQ(window->reading()->text(), QStringLiteral("0.00"));
}

TEST_F(SolenoidField, ZeroingNeedsAShownReading)
{
    connectField();
    takeRequests();
    // The button is enabled because a sensor is held, but no sample has arrived yet.
    click(window->zeroToolButton());
    // Long enough for a delayed request to show up as well.
    advance(5000);
    EXPECT_TRUE(takeRequests().isEmpty()) << "\"N/A\" is no reading";
    EXPECT_TRUE(window->zeroToolButton()->isEnabled());
}

} // namespace
