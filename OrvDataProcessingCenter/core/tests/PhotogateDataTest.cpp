// Photogate results in the data calculation: gate readings of a configured
// channel become readings of the result variables, filed under their ids in
// the same real-time data post, and values of the custom variables built on
// them; the start of a collection (code 6) re-arms the calculators. And
// configuring while the protocol worker feeds gate frames (the TSan build
// watches this one).

#include "SensorDataBaseFixture.h"

#include "GDMLabelTable.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

GDMLabelInfo entry(const std::string& className)
{
    GDMLabelInfo e;
    e.className = className;
    e.paramList = GDMLabelTable::getInstance().getLabelInfo(className).paramList;
    return e;
}

::setGDM blockedTimeAndSpeed(int32_t channel)
{
    ::setGDM record;
    record.ASocket = channel;
    record.BSocket = -1;
    record.configInfos = {entry("TGDMCalc_A_BlockedTime_Normal"), entry("TGDMCalc_A_Speed_I")};
    return record;
}

// A gate edge as the codec hands it over: the time in µs, blocked or not.
dataLoggerRawData edge(const std::string& mac, int32_t channel, int32_t timeUs, bool blocked)
{
    dataLoggerRawData r;
    r.deviceMac = mac;
    r.channel = channel;
    r.sensorID = 97;
    r.adValueList = {timeUs};
    r.index = timeUs;
    r.bUpside = blocked;
    return r;
}

class PhotogateData : public ::testing::Test
{
protected:
    void SetUp() override
    {
        center = startCenterWithTable();
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        RecordingHost::instance().clear();
    }

    // The sensor manager outlives the center: the gates reported here go,
    // so that the next case finds the virtual channels free.
    void TearDown() override
    {
        for (const std::string& mac : loggers)
            dataLoggerSensorInfoManage::getInstance()->removeDeviceSensorInfo(mac, false);
        OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
    }

    // Reports a photogate on the channel; its virtual channel is the
    // channel, all being free.
    void reportGate(const std::string& mac, int32_t channel)
    {
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(reportedSensor(mac, channel, 97));
        loggers.insert(mac);
    }

    void configure(::setGDM record) { center->dataLoggerCommonInterface(INTERFACETYPE_setGDM, &record); }

    void startCollection()
    {
        std::vector<int32_t> channels;
        center->dataLoggerCommonInterface(INTERFACETYPE_startContinuouslyCollect, &channels);
    }

    // The n-th real-time data map handed to the host.
    static dataLoggerDataMap dataMap(std::size_t n)
    {
        EXPECT_TRUE(RecordingHost::instance().waitFor(CALLBACKTYPE_updateDataLoggerData, n));
        const auto maps = RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerData>();
        return maps.size() >= n ? maps[n - 1] : dataLoggerDataMap{};
    }

    OrvDataProcessingCenter* center = nullptr;
    std::set<std::string> loggers;
};

} // namespace

TEST_F(PhotogateData, ResultsBecomeReadingsUnderTheirIdsAndFeedCustomVariables)
{
    reportGate("G", 1);
    configure(blockedTimeAndSpeed(1));
    variableNameInfo twice;
    twice.varName = twice.name = "w";
    twice.formula = "v1*2";
    twice.type = 3;
    center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &twice);
    startCollection();

    // Blocked from 100 ms to 112.5 ms.
    dataLoggerDatacalculate({edge("G", 1, 100000, true), edge("G", 1, 112500, false)});
    const dataLoggerDataMap map = dataMap(1);
    ASSERT_EQ(map.count(1), 1u) << "the gate readings themselves";
    EXPECT_EQ(map.at(1).size(), 2u);

    ASSERT_EQ(map.count(100), 1u) << "t1: id 1 + 50 + 49";
    ASSERT_EQ(map.at(100).size(), 1u);
    const dataLoggerDataInfo& t = map.at(100)[0];
    EXPECT_EQ(t.vName, "t1");
    EXPECT_EQ(t.sensorID, 97u);
    EXPECT_EQ(t.virtualChannel, 100);
    EXPECT_DOUBLE_EQ(t.value, 12.5);
    EXPECT_DOUBLE_EQ(t.GDMTime, 112.5) << "ms";
    EXPECT_EQ(t.pointIndex, 112500) << "µs";

    ASSERT_EQ(map.count(102), 1u) << "v1: id 3 + 50 + 49";
    const dataLoggerDataInfo& v = map.at(102).at(0);
    EXPECT_EQ(v.vName, "v1");
    EXPECT_DOUBLE_EQ(v.value, 0.8) << "1 cm in 12.5 ms";
    EXPECT_DOUBLE_EQ(v.GDMTime, 106.25) << "the middle of the pass";
    EXPECT_EQ(v.pointIndex, 106250);

    ASSERT_EQ(map.count(-1), 1u) << "the custom variable over v1";
    const dataLoggerDataInfo& w = map.at(-1).at(0);
    EXPECT_EQ(w.vName, "w");
    EXPECT_DOUBLE_EQ(w.value, 1.6);
    EXPECT_DOUBLE_EQ(w.GDMTime, 106.25);

    // A pass of no length: t is 0 ms, the speed is not finite and gives
    // neither a reading nor a custom value.
    dataLoggerDatacalculate({edge("G", 1, 200000, true), edge("G", 1, 200000, false)});
    const dataLoggerDataMap zero = dataMap(2);
    ASSERT_EQ(zero.count(100), 1u);
    EXPECT_DOUBLE_EQ(zero.at(100).at(0).value, 0.0);
    EXPECT_EQ(zero.count(102), 0u);
    EXPECT_EQ(zero.count(-1), 0u);
}

TEST_F(PhotogateData, StartOfACollectionRearmsTheCalculators)
{
    reportGate("G", 2);
    configure(blockedTimeAndSpeed(2));
    startCollection();
    dataLoggerDatacalculate({edge("G", 2, 1000, true)});
    startCollection(); // the blocking edge belongs to the last collection
    dataLoggerDatacalculate({edge("G", 2, 4000, false)});
    dataLoggerDatacalculate({edge("G", 2, 5000, true), edge("G", 2, 7000, false)});

    const dataLoggerDataMap restored = dataMap(2);
    EXPECT_EQ(restored.count(150), 0u) << "a restoring edge without its blocking edge reads nothing";
    const dataLoggerDataMap pass = dataMap(3);
    ASSERT_EQ(pass.count(150), 1u);
    EXPECT_DOUBLE_EQ(pass.at(150).at(0).value, 2.0);
}

// Gate frames reach the calculators on the protocol worker while this thread
// configures the photogates and starts collections, over and over.
TEST_F(PhotogateData, ConfiguringWhileTheWorkerFeedsGateFrames)
{
    DataLoggerInfo logger;
    logger.deviceMac = "gate-logger";
    logger.deviceType = 41;
    logger.connectState = 2;
    reportGate(logger.deviceMac, 1);
    reportGate(logger.deviceMac, 2);

    // One channel-data frame: a gate slot (type 97, level, time in µs) on
    // channel 1 and channel 2.
    auto gateFrame = [&](uint32_t timeUs, bool blocked, uint32_t counter) {
        std::vector<uint8_t> payload(61, 0);
        for (size_t slot : {0u, 1u}) {
            uint8_t* s = &payload[7 * slot];
            s[0] = 97;
            s[1] = blocked ? 1 : 0;
            for (int k = 0; k < 4; ++k)
                s[2 + k] = uint8_t(timeUs >> (8 * k));
        }
        for (int k = 0; k < 4; ++k)
            payload[56 + size_t(k)] = uint8_t(counter >> (8 * k));
        return receiveDataFlow{logger, dataLoggerShortFrame::withFrameSum(dataLoggerCodec::buildShortFrame(0xB2, payload))};
    };

    std::atomic<bool> stop{false};
    std::thread feeder([&] {
        uint32_t counter = 0;
        while (!stop) {
            for (bool blocked : {true, false}) {
                receiveDataFlow frame = gateFrame(1000 * counter + (blocked ? 0 : 400), blocked, counter);
                center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &frame);
            }
            ++counter;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });

    ::setGDM pair;
    pair.isAtoB = true;
    pair.ASocket = 1;
    pair.BSocket = 2;
    pair.configInfos = {entry("TGDMCalc_AB_TimeDiff_I"), entry("TGDMCalc_AB_FinalBlockedTime_Normal")};
    ::setGDM all = blockedTimeAndSpeed(-1);
    all.isAllPhotoGate = true;
    all.isSyncSomePhotoGate = true;
    for (int round = 0; round < 40; ++round) {
        configure(round % 2 ? pair : all);
        startCollection();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    configure(all);
    stop = true;
    feeder.join();
    // The results of what was fed come on the library's result thread.
    const auto withResults = [] {
        size_t count = 0;
        for (const dataLoggerDataMap& map : RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerData>())
            count += map.count(100);
        return count;
    };
    const auto fedBy = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (withResults() == 0 && std::chrono::steady_clock::now() < fedBy)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_GT(withResults(), 0u) << "the calculators were fed while configured";

    // The last configuration works: the results of the next pass arrive as
    // one cross-channel set of t1 and t2, 0.4 ms each at the later time.
    startCollection();
    for (bool blocked : {true, false}) {
        receiveDataFlow frame = gateFrame(blocked ? 900000 : 900400, blocked, 900);
        center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &frame);
    }
    const auto setArrived = [] {
        for (const dataLoggerDataMap& map : RecordingHost::instance().payloads<CALLBACKTYPE_updateDataLoggerData>()) {
            if (map.count(100) && map.count(150) && map.at(150).at(0).pointIndex == 900400)
                return map;
        }
        return dataLoggerDataMap{};
    };
    dataLoggerDataMap set;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((set = setArrived()).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_FALSE(set.empty()) << "no set of the last pass";
    EXPECT_DOUBLE_EQ(set.at(100).at(0).value, 0.4);
    EXPECT_DOUBLE_EQ(set.at(150).at(0).value, 0.4);
    EXPECT_DOUBLE_EQ(set.at(100).at(0).GDMTime, 900.4);
}
