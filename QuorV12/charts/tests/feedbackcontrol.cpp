/*
 * Feeds named readings to a threshold control and checks which relay commands reach the library
 * boundary. A command is due only when the condition changes between met and not met, so the tests
 * read the string of recorded letters as the relay's history. Stopping is delayed, and these tests
 * therefore spin the event loop to see the closing command arrive, or to see that nothing more
 * follows.
 */
#include "charts/feedbackcontrol.h"

#include "LinkFixture.h"

#include <QTimer>
#include <QWidget>

#include <limits>

namespace {

// The real facade on a recording library boundary; relay commands are kept
// as 'O' (normally open) and 'C' (normally closed), each checked to address
// every logger (an empty device id).
class Feedback : public LinkFixture
{
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        center->onRequest = [this](INTERFACETYPE code, const void *record) {
            // Other requests must be filtered out first: the cast below holds only for the two
            // relay codes.
            if (code != INTERFACETYPE_deviceNormallyOpen && code != INTERFACETYPE_deviceNormallyClosed)
                return;
            EXPECT_EQ(*static_cast<const std::string *>(record), "");
            sent += code == INTERFACETYPE_deviceNormallyOpen ? 'O' : 'C';
        };
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the base class tears down.
        center->onRequest = nullptr;
        LinkFixture::TearDown();
    }

    std::string sent;
};

const double NaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST_F(Feedback, EachCrossingOfTheThresholdSendsOneCommand)
{
    // Every row starts with a new control whose relay counts as closed. In the first row 1 sends
    // nothing, 5 opens, 6 changes nothing, 2 closes and 7 opens again.
    struct Row {
        const char *name;
        int mode;
        double threshold;
        std::vector<double> readings;
        std::string afterEach; // what each reading sends, '-' for nothing
    } rows[] = {
        {"at or above", 0, 5, {1, 5, 6, 2, 7}, "-O-CO"},
        {"at or below", 1, 5, {7, 5, 4, 6, 5}, "-O-CO"},
        {"a NaN reading never meets the condition", 1, 5, {4, NaN, NaN, 3}, "OC-O"},
        {"another mode disables", 2, 5, {1, 9, 1}, "---"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        FeedbackControl control;
        control.set("T1", row.mode, row.threshold);
        std::string perReading;
        for (double reading : row.readings) {
            sent.clear();
            control.onValue("T1", reading);
            perReading += sent.empty() ? "-" : sent;
        }
        EXPECT_EQ(perReading, row.afterEach);
    }
}

TEST_F(Feedback, OnlyReadingsOfTheChosenVariableCount)
{
    FeedbackControl control;
    control.onValue("", 9); // idle: no variable chosen
    control.set("T1", 0, 5);
    // Names match whole and by case, so neither "t1" nor "T10" passes for "T1".
    control.onValue("t1", 9);
    control.onValue("T10", 9);
    control.onValue("U1", 9);
    EXPECT_EQ(sent, "");
    control.onValue("T1", 9);
    EXPECT_EQ(sent, "O");
    control.set("", 0, 5); // switched off
    // The relay was left open and 1 is below the threshold, so a reading that counted would add a
    // 'C'.
    control.onValue("", 1);
    EXPECT_EQ(sent, "O");
}

TEST_F(Feedback, StopClosesAfterAPauseOnlyWhenAVariableIsSet)
{
    FeedbackControl control;
    control.stop();
    spin(450);
    EXPECT_EQ(sent, "") << "stop before set sends nothing";

    control.set("T1", 0, 5);
    bool otherEventsRan = false;
    // Due at the first turn of the event loop, so the flag would reveal a stop that spins the loop
    // itself.
    QTimer::singleShot(0, [&] { otherEventsRan = true; });
    control.stop();
    control.stop();
    EXPECT_FALSE(otherEventsRan) << "stop returns without running the event loop";
    EXPECT_EQ(sent, "") << "the closing command waits";
    ASSERT_TRUE(spinUntil([&] { return !sent.empty(); }));
    EXPECT_TRUE(otherEventsRan);
    // Waits on to catch a second closing command from the repeated stop.
    spin(400);
    EXPECT_EQ(sent, "C") << "closed once, although the relay was never open";

    // After the stop the relay counts as closed: the next crossing opens it.
    control.onValue("T1", 6);
    EXPECT_EQ(sent, "CO");
}

TEST_F(Feedback, DestroyingTheViewDuringStopClosesAtOnce)
{
    auto *view = new QWidget;
    auto *control = new FeedbackControl(view);
    control->set("T1", 0, 5);
    control->onValue("T1", 8);
    control->stop();
    EXPECT_EQ(sent, "O");
    // Deleting the parent deletes the control, whose pending close must be sent now, as no later
    // event can reach it.
    delete view;
    EXPECT_EQ(sent, "OC");
    spin(450);
    EXPECT_EQ(sent, "OC");
}
