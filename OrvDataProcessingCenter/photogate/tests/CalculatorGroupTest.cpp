// The calculator groups fed with gate edges as the data calculation feeds
// them: a time in ms and a level per sample, results read back with their
// variable ids and µs times; the per-channel group's sets (all quantities of
// one channel, or one quantity on all channels); clearing a channel.

#include "GDMCalculatorGroup.h"
#include "GDMLabelTable.h"
#include "orvDebug.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// One edge: channel, time in ms, level (1 blocked, 0 restored).
struct Edge {
    int32_t channel;
    double timeMs;
    uint8_t level;
};

struct Installed {
    int32_t channel;
    const char* className;
};

// The label row's default parameters of a class, as the configuration page
// sends them unless the user changes them.
std::vector<GDMParamInfo> defaults(const char* className)
{
    return GDMLabelTable::getInstance().getLabelInfo(className).paramList;
}

// A per-channel group with these calculators, armed for a collection.
std::unique_ptr<GDMCalculatorGroup> channelGroup(const std::vector<Installed>& calculators)
{
    auto group = std::make_unique<GDMCalculatorGroup>();
    group->clearAll();
    for (const Installed& c : calculators)
        group->initCalculatorByChannel(c.channel, c.className, defaults(c.className));
    group->startCollect();
    return group;
}

// Feeds the edges with the data calculation's order of calls and collects
// every result it would file.
std::vector<GDMResult> feed(GDMCalculatorGroup& g, const std::vector<Edge>& edges)
{
    std::vector<GDMResult> filed;
    for (const Edge& e : edges) {
        const bool produced = g.addGateSample(e.channel, e.timeMs, e.level);
        if (g.getSyncAllTime())
            g.addChannelSamples(e.channel);
        if (g.getSyncSomePhotoGate())
            g.addGateSamples();
        if (produced) {
            const std::vector<GDMResult> results = g.getResults();
            filed.insert(filed.end(), results.begin(), results.end());
        }
    }
    return filed;
}

std::string describe(const std::vector<GDMResult>& results)
{
    std::string text;
    for (const GDMResult& r : results)
        text += r.varname + "#" + std::to_string(r.socket) + "=" + std::to_string(r.value) + "@" +
                std::to_string(r.time) + " ";
    return text;
}

} // namespace

TEST(PhotogateGroupFeeding, MillisecondsInMicrosecondsOutWithTheVariableIds)
{
    const auto group = channelGroup({{2, "TGDMCalc_A_BlockedTime_Normal"}, {2, "TGDMCalc_A_Speed_I"}});

    EXPECT_FALSE(group->addGateSample(2, 0.0, 1)) << "a blocking edge completes nothing";
    ASSERT_TRUE(group->addGateSample(2, 12.5, 0));
    // 12.5 ms blocked: t2 (base 1) and v2 (base 3, 1 cm in 12.5 ms at the
    // middle of the pass).
    const std::vector<GDMResult> results = group->getResults();
    ASSERT_EQ(results.size(), 2u) << describe(results);
    EXPECT_EQ(results[0], (GDMResult{97, 150, "t2", 12500.0, 12.5}));
    EXPECT_EQ(results[1].socket, 152);
    EXPECT_EQ(results[1].varname, "v2");
    EXPECT_DOUBLE_EQ(results[1].value, 0.8);
    EXPECT_DOUBLE_EQ(results[1].time, 6250.0);
    EXPECT_EQ(*group->cell(2, 1), (GDMResultCell{12.5, 12500.0, true, true}));

    // Another channel leaves the results of the last sample in place.
    EXPECT_FALSE(group->addGateSample(3, 20.0, 1));
    EXPECT_EQ(group->getResults(), results);
}

TEST(PhotogateGroupFeeding, GatePairTakesChannelAAsGateAAndBAsGateB)
{
    GDMCalculatorGroup pair;
    pair.setPairMode(true);
    pair.setASocket(2);
    pair.setBSocket(5);
    pair.initCalculatorByChannel(2, "TGDMCalc_AB_TimeDiff_I", {});
    pair.startCollect();

    EXPECT_FALSE(pair.addGateSample(2, 0.0, 1));
    EXPECT_FALSE(pair.addGateSample(2, 10.0, 0));
    EXPECT_FALSE(pair.addGateSample(5, 500.0, 1));
    ASSERT_TRUE(pair.addGateSample(5, 510.0, 0));
    const std::vector<GDMResult> results = pair.getResults();
    ASSERT_EQ(results, (std::vector<GDMResult>{{97, 100, "dt_ab1", 510000.0, 0.5}})) << describe(results);

    EXPECT_FALSE(pair.addGateSample(3, 600.0, 1)) << "channel 3 is neither gate";
    EXPECT_EQ(pair.getResults(), results);
}

TEST(PhotogateGroupFeeding, BothGatesOnOneChannelCountAsGateB)
{
    GDMCalculatorGroup pair;
    pair.setPairMode(true);
    pair.setASocket(4);
    pair.setBSocket(4);
    pair.initCalculatorByChannel(4, "TGDMCalc_AB_FinalBlockedTime_Normal", {});
    pair.initCalculatorByChannel(4, "TGDMCalc_AB_InitialBlockedTime_Normal", {});
    pair.startCollect();

    EXPECT_FALSE(pair.addGateSample(4, 1.0, 1));
    ASSERT_TRUE(pair.addGateSample(4, 3.0, 0));
    const std::vector<GDMResult> results = pair.getResults();
    ASSERT_EQ(results.size(), 1u) << describe(results);
    EXPECT_EQ(results[0].varname, "tB1") << "only the gate-B quantity reads";
    EXPECT_DOUBLE_EQ(results[0].value, 2.0);
}

TEST(PhotogateGroupFeeding, ANonFiniteResultIsDroppedWithADebugLine)
{
    const auto group = channelGroup({{1, "TGDMCalc_A_Speed_I"}, {1, "TGDMCalc_A_BlockedTime_Normal"}});
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    group->addGateSample(1, 4.0, 1);
    const bool produced = group->addGateSample(1, 4.0, 0); // blocked for no time: 1 cm / 0 s
    const std::string debug = ::testing::internal::GetCapturedStderr();
    orv::setDebugEnabled(false);

    ASSERT_TRUE(produced) << "the blocked time of 0 ms is a result";
    const std::vector<GDMResult> results = group->getResults();
    ASSERT_EQ(results.size(), 1u) << describe(results);
    EXPECT_EQ(results[0].varname, "t1");
    EXPECT_NE(debug.find("photogate result dropped, not finite:v1"), std::string::npos) << debug;
    EXPECT_FALSE(group->cell(1, 3)->fresh) << "the speed's cell keeps no infinite value";

    const auto speedOnly = channelGroup({{1, "TGDMCalc_A_Speed_I"}});
    speedOnly->addGateSample(1, 4.0, 1);
    EXPECT_FALSE(speedOnly->addGateSample(1, 4.0, 0)) << "a sample whose only result was dropped produced nothing";
}

// Per-channel sets: t (base 1) and a (base 4) on channel 2, stamped by a.
TEST(PhotogateGroupFeeding, ChannelSetWaitsForEveryQuantityAndCarriesTheSyncTime)
{
    const auto group = channelGroup({{2, "TGDMCalc_A_BlockedTime_Normal"}, {2, "TGDMCalc_A_Acceleration_U"},
                                             {50, "TGDMCalc_A_BlockedTime_Normal"}});
    group->setSyncAllTime(true);
    group->setSyncSocket(4);

    // The first flag: t alone is held back.
    EXPECT_TRUE(feed(*group, {{2, 0.0, 1}, {2, 10.0, 0}}).empty());
    EXPECT_TRUE(group->cell(2, 1)->fresh);

    // The second flag completes a: both go out at a's time, the middle of the
    // two pass middles, 53812.5 µs, rounded half away from zero.
    const std::vector<GDMResult> set = feed(*group, {{2, 100.0, 1}, {2, 105.25, 0}});
    ASSERT_EQ(set.size(), 2u) << describe(set);
    EXPECT_EQ(set[0].socket, 150);
    EXPECT_EQ(set[0].varname, "t2");
    EXPECT_DOUBLE_EQ(set[0].value, 5.25) << "the newest t";
    EXPECT_EQ(set[1].socket, 153);
    EXPECT_EQ(set[1].varname, "a2");
    // 2 cm flags: 2 m/s, then 3.81 m/s, pass middles 5000 and 102625 µs.
    EXPECT_NEAR(set[1].value, (0.02 / 0.00525 - 0.02 / 0.01) / 0.097625, 1e-9);
    EXPECT_EQ(set[0].time, 53813.0);
    EXPECT_EQ(set[1].time, 53813.0);
    EXPECT_FALSE(group->cell(2, 1)->fresh);
    EXPECT_FALSE(group->cell(2, 4)->fresh);

    // A channel above 49 has no cells: its results go out one by one.
    const std::vector<GDMResult> single = feed(*group, {{50, 200.0, 1}, {50, 203.0, 0}});
    ASSERT_EQ(single.size(), 1u) << describe(single);
    EXPECT_EQ(single[0], (GDMResult{97, 2550, "t50", 203000.0, 3.0}));
}

TEST(PhotogateGroupFeeding, ChannelSetWithoutASyncQuantityCarriesItsNewestTime)
{
    const auto group = channelGroup({{3, "TGDMCalc_A_BlockedStartTimestamp_Normal"},
                                             {3, "TGDMCalc_A_BlockedStopTimestamp_Normal"}});
    group->setSyncAllTime(true);
    group->setSyncSocket(-1);
    const std::vector<GDMResult> set = feed(*group, {{3, 1.25, 1}, {3, 7.5, 0}});
    ASSERT_EQ(set.size(), 2u) << describe(set);
    EXPECT_EQ(set[0].varname, "startt3");
    EXPECT_DOUBLE_EQ(set[0].value, 1.25);
    EXPECT_EQ(set[0].time, 7500.0);
    EXPECT_EQ(set[1].time, 7500.0);
}

// Cross-channel sets: t on channels 1 and 4.
TEST(PhotogateGroupFeeding, QuantitySetWaitsForEveryChannelAndCarriesTheLaterTime)
{
    const auto group = channelGroup({{1, "TGDMCalc_A_BlockedTime_Normal"}, {4, "TGDMCalc_A_BlockedTime_Normal"}});
    group->setSyncSomePhotoGate(true);

    EXPECT_TRUE(feed(*group, {{1, 0.0, 1}, {1, 20.0, 0}}).empty());
    const std::vector<GDMResult> set = feed(*group, {{4, 5.0, 1}, {4, 15.0, 0}});
    ASSERT_EQ(set.size(), 2u) << describe(set);
    EXPECT_EQ(set[0], (GDMResult{97, 100, "t1", 20000.0, 20.0}));
    EXPECT_EQ(set[1], (GDMResult{97, 250, "t4", 20000.0, 10.0}));

    // After the start of a collection nothing is fresh: channel 4 alone
    // publishes nothing, however fresh its own result.
    EXPECT_TRUE(feed(*group, {{1, 30.0, 1}, {1, 31.0, 0}}).empty());
    group->startCollect();
    EXPECT_FALSE(group->cell(1, 1)->fresh);
    EXPECT_TRUE(feed(*group, {{4, 40.0, 1}, {4, 42.0, 0}}).empty());
    EXPECT_EQ(feed(*group, {{1, 50.0, 1}, {1, 51.0, 0}}).size(), 2u);
}

TEST(PhotogateGroupSetUp, ClearingAChannelDropsItsCalculatorsAndCells)
{
    const auto group = channelGroup({{1, "TGDMCalc_A_BlockedTime_Normal"}, {4, "TGDMCalc_A_BlockedTime_Normal"}});
    group->setSyncSomePhotoGate(true);
    feed(*group, {{4, 0.0, 1}, {4, 2.0, 0}});

    group->setGDMChannel(4);
    EXPECT_TRUE(group->getGDMVarNameMap().at(4).empty()) << "the channel stays listed, without calculators";
    EXPECT_FALSE(group->cell(4, 1)->configured);
    EXPECT_EQ(group->classInfos().size(), 1u);
    EXPECT_EQ(group->configuredChannels(), (std::vector<int32_t>{1, 4}));
    // Channel 1 alone now makes up the quantity's set.
    const std::vector<GDMResult> set = feed(*group, {{1, 10.0, 1}, {1, 13.0, 0}});
    EXPECT_EQ(set, (std::vector<GDMResult>{{97, 100, "t1", 13000.0, 3.0}}));
    EXPECT_FALSE(group->addGateSample(4, 20.0, 1));

    GDMCalculatorGroup pair;
    pair.setPairMode(true);
    pair.setASocket(2);
    pair.setBSocket(5);
    pair.initCalculatorByChannel(2, "TGDMCalc_AB_TimeDiff_I", {});
    pair.setGDMChannel(3);
    EXPECT_EQ(pair.getGDMVarNames().size(), 1u) << "another channel leaves the pair";
    pair.setGDMChannel(5);
    EXPECT_TRUE(pair.getGDMVarNames().empty()) << "gate B's channel empties the pair";
    EXPECT_TRUE(pair.getGDMVarNameMap().empty());
}
