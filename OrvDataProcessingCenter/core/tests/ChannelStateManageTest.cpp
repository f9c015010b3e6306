/*
 * Checks the state kept per channel and per variable name: moving averages, sampling intervals,
 * breathing bounds and rate, and the language setting. The tests reach that state through the
 * singleton behind states(). Tests that need channels start the centre with a sensor table first,
 * then register sensors through dataLoggerSensorInfoManage, and only then read or change the
 * channels' state. Virtual channel numbers in the checks refer to the sensors registered in the
 * same test.
 */
#include "SensorDataBaseFixture.h"

#include "dataLoggerChannelStateManage.h"
#include "dataLoggerSensorInfoManage.h"

#include <gtest/gtest.h>

namespace {

dataLoggerChannelStateManage* states()
{
    return dataLoggerChannelStateManage::getInstance();
}

// Gives -1 for a channel without state, so that a missing channel cannot pass for one whose
// interval is 0, which is a real result of code 30.
double intervalOf(int32_t virtualChannel)
{
    double interval = -1, upper = 0, lower = 0, last = 0;
    bool armed = false;
    return states()->findChannel(virtualChannel, interval, upper, lower, armed, last) ? interval : -1;
}

} // namespace

TEST(ChannelStateManageTest, MovingAverage)
{
    struct Case {
        int window;
        std::vector<double> values;
        std::vector<double> expected;
    };
    // Until the window is full the mean covers the values so far; after that the oldest drops out.
    // With window 5 the sixth value gives (2+3+4+5+6)/5 = 4.
    const Case cases[] = {
        {5, {1, 2, 3, 4, 5, 6}, {1, 1.5, 2, 2.5, 3, 4}},
        // With window 10 the eleventh value meets the nine before it only.
        {10, {10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 11}, {10, 5.5, 4, 3.25, 2.8, 2.5, 2.2857142857142856, 2.125, 2, 1.9, 2}},
    };
    for (const Case& c : cases) {
        // A separate name for each window keeps the two histories apart.
        const std::string name = "V" + std::to_string(c.window);
        for (size_t i = 0; i < c.values.size(); ++i)
            EXPECT_DOUBLE_EQ(states()->getSmoothValue(name, c.values[i], c.window), c.expected[i])
                << "window " << c.window << " value " << i;
    }
    // Had the history of V5 survived, the next result would be (3+4+5+6+100)/5 = 23.6 instead of
    // 100.
    states()->clear();
    EXPECT_DOUBLE_EQ(states()->getSmoothValue("V5", 100, 5), 100);
}

TEST(ChannelStateManageTest, IntervalCodes)
{
    const std::pair<int64_t, double> cases[] = {
        {0, 0.00125}, {6, 0.1}, {9, 1}, {19, 3600}, {20, 0.001}, {23, 0.000125}, {24, 0}, {30, 0}, {-1, 0},
    };
    for (const auto& [code, seconds] : cases)
        EXPECT_DOUBLE_EQ(dataLoggerChannelStateManage::intervalSeconds(code), seconds) << code;
}

// Both forms of the set-frequency request update the existing channels of
// the device and the interval that its later channels start with.
TEST(ChannelStateManageTest, LatestIntervalOfBothFormsIsRecorded)
{
    startCenterWithTable();
    dataLoggerSensorInfoManage* sensors = dataLoggerSensorInfoManage::getInstance();
    sensors->updateSensorInfo(reportedSensor("dev-A", 1, 194));
    sensors->updateSensorInfo(reportedSensor("dev-B", 2, 194));
    EXPECT_DOUBLE_EQ(intervalOf(1), 1.0);

    // Code 6 means 0.1 s and touches dev-A only; channel 2 belongs to dev-B and keeps its 1 s.
    states()->setIntervalTable("dev-A", 6);
    EXPECT_DOUBLE_EQ(intervalOf(1), 0.1);
    EXPECT_DOUBLE_EQ(intervalOf(2), 1.0);

    states()->setIntervalTable("dev-A", 8);
    sensors->updateSensorInfo(reportedSensor("dev-A", 3, 194));
    EXPECT_DOUBLE_EQ(intervalOf(3), 0.5);

    // The millisecond form replaces what the code form set: 20 ms becomes 0.02 s for channels 1
    // and 3, and channel 4, registered afterwards, starts with it.
    states()->setIntervalMilliseconds("dev-A", 20);
    EXPECT_DOUBLE_EQ(intervalOf(1), 0.02);
    EXPECT_DOUBLE_EQ(intervalOf(3), 0.02);
    sensors->updateSensorInfo(reportedSensor("dev-A", 4, 194));
    EXPECT_DOUBLE_EQ(intervalOf(4), 0.02);

    states()->setIntervalTable("dev-A", 30);
    EXPECT_DOUBLE_EQ(intervalOf(1), 0.0);
    EXPECT_DOUBLE_EQ(intervalOf(2), 1.0);
}

TEST(ChannelStateManageTest, BreathingState)
{
    startCenterWithTable();
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(reportedSensor("dev-A", 5, 194));
    EXPECT_DOUBLE_EQ(states()->getChannelValue(5), 0.0);
    EXPECT_DOUBLE_EQ(states()->getChannelValue(6), 0.0);

    states()->setChannelFlag(5, true);
    states()->setChannelLastTime(5, 12.5);
    // The rates run from 10 to 16. The 16 expected below is the latest of them, not their mean of
    // 13.
    for (int64_t i = 0; i < 7; ++i)
        states()->setChannelRate(5, i * 100, 10.0 + static_cast<double>(i));
    states()->setChannelRate(6, 0, 99); // no state: no effect
    states()->resetChannels({});
    double interval = 0, upper = 0, lower = 0, last = 0;
    bool armed = false;
    ASSERT_TRUE(states()->findChannel(5, interval, upper, lower, armed, last));
    EXPECT_DOUBLE_EQ(upper, 0.15);
    EXPECT_DOUBLE_EQ(lower, -0.15);
    EXPECT_TRUE(armed);
    EXPECT_DOUBLE_EQ(last, 12.5);
    EXPECT_DOUBLE_EQ(states()->getChannelValue(5), 16.0); // the rate outlives the reset
    EXPECT_DOUBLE_EQ(states()->getChannelValue(6), 0.0);
}

TEST(ChannelStateManageTest, Language)
{
    EXPECT_EQ(states()->getLanguage(), "en");
    states()->setLanguage("ru");
    states()->setLanguage("");
    EXPECT_EQ(states()->getLanguage(), "ru");
}
