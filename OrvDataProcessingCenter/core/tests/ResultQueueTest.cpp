// The result queue: delivery order by result code, deep payloads valid during
// the callback and freed after it, the offline experiment hand-over, and the
// result thread's start and stop.

#include "DataProcessingCenter.h"
#include "orvDebug.h"

#include "RecordingHost.h"
#include "dataLoggerDeviceManage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// Nested lists are filled as well as plain fields, so a post that copied only the outer record
// would show up in a comparison. Two calls with the same text give equal records, which lets a
// test compare a delivered payload with a fresh logger("first").
DataLoggerInfo logger(const std::string& deviceMac)
{
    DataLoggerInfo info;
    info.deviceMac = deviceMac;
    info.deviceType = 67;
    info.deviceName = "logger " + deviceMac;
    info.rawData = {1, 2, 3};
    info.detail.moduleVersions = {{1, "20240101"}};
    info.attachmentParameterList.push_back(attachmentParameter{deviceMac, "cart", 3, "V", "I", 1, {{1, 2, 3}}});
    return info;
}

// The queue and the recording host are process-wide objects shared by the tests, so each test
// begins with an empty recording and its callback registered, and ends with the result thread
// stopped. Results still queued when no thread runs stay there for the next start, so a test has
// to see its own posts delivered, or they turn up in a later one.
class ResultQueue : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RecordingHost::instance().clear();
        // Registered again before each test because one of the tests sets the callback to null for
        // a while.
        queue->setCallbackFunction(&RecordingHost::callback);
    }
    // Runs also after tests that stopped the thread themselves or never started it, so stopWork
    // has to accept a queue without a thread.
    void TearDown() override { queue->stopWork(); }

    RecordingHost& host = RecordingHost::instance();
    DataProcessingCenter* queue = DataProcessingCenter::getInstance();
};

} // namespace

TEST_F(ResultQueue, SmallerCodesFirstOneCodeInPostingOrder)
{
    // All posts are made before startWork, so the three results are waiting together when the
    // thread begins and the order seen by the host depends on the queue's rule, not on timing.
    queue->postStopCollectionSuccess(logger("first"));
    dataLoggerDataMap data{{3, {dataLoggerDataInfo{}}}};
    data[3][0].vName = "T1";
    data[3][0].value = 21.5;
    queue->postDataLoggerData(data);
    queue->postDataLoggerStatus(logger("second"), CALLBACKTYPE_updateDataLoggerStopCollectionSuccess);

    queue->startWork();
    ASSERT_TRUE(host.waitForTotal(3));
    // The data map was posted second but has the smaller code, so it comes first. The two stop
    // results share a code and keep their posting order, "first" before "second", although they
    // were posted through different functions.
    EXPECT_EQ(host.codes(), (std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerData,
                                                       CALLBACKTYPE_updateDataLoggerStopCollectionSuccess,
                                                       CALLBACKTYPE_updateDataLoggerStopCollectionSuccess}));
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerData>().at(0), data);
    auto status = host.payloads<CALLBACKTYPE_updateDataLoggerStopCollectionSuccess>();
    EXPECT_EQ(status.at(0), logger("first"));
    EXPECT_EQ(status.at(1).deviceMac, "second");
}

// Every post operation: its code, and a payload equal to what was posted.
TEST_F(ResultQueue, EveryPostDeliversACopyUnderItsCode)
{
    const DataLoggerInfo dev = logger("dev");
    DataLoggerDetail detail;
    detail.macAddress = "AA:BB";
    detail.moduleVersions = {{2, "v2"}, {1, "v1"}};
    RealSensorInfo sensor;
    sensor.deviceMac = "dev";
    sensor.sensorID = 7;
    sensor.sensorParamList.resize(2);
    completeOffLineExpInfo entry{dev, {4, "2024-1-1 0:0:0", "0:1:0", 6, 9, "text"}};
    offlineSetInfo set{"", 3725, 6, 0.5, "dev", {1, 2}};

    // One row per post operation: the call to make, the code it must arrive under and a check of
    // the payload. The calls capture the records above by reference, so those have to outlive the
    // loop.
    struct Case {
        const char* name;
        std::function<void()> post;
        CALLBACKTYPE code;
        std::function<void(const RecordedCall&)> check;
    };
    // Builds a check that holds its own copy of the expected value. The any_cast names that exact
    // type and throws std::bad_any_cast if the payload was recorded as another one, so a wrong
    // payload type fails the test just as a wrong value does.
    auto is = [](auto expected) {
        return [expected](const RecordedCall& c) {
            EXPECT_EQ(std::any_cast<const decltype(expected)&>(c.payload), expected);
        };
    };
    // The two firmware posts share one code and one payload type. The text form leaves the version
    // map empty; the map form also fills the text, here with "v1", the version of module 1,
    // although module 2 is listed first above.
    const std::vector<Case> cases = {
        {"attachment configure", [&] { queue->postAttachmentConfigure(dev, {{"dev", 1, 2, {3, 4}}}); },
         CALLBACKTYPE_updateDataLoggerAttachmentConfigure,
         is(std::vector<attachmentConfigure>{{"dev", 1, 2, {3, 4}}})},
        {"attachment status", [&] { queue->postAttachmentOperatingStatus(dev.attachmentParameterList[0]); },
         CALLBACKTYPE_attachment, is(dev.attachmentParameterList[0])},
        {"cpu id", [&] { queue->postCPUID(dev, "CPU1"); }, CALLBACKTYPE_updateDataLoggerCPUID,
         is(dataLoggerCPUID{dev, "CPU1"})},
        {"thermal radiation", [&] { queue->postCalibrationThermalRadiationSensorResult({sensor, 1, 2}); },
         CALLBACKTYPE_calibrationThermalRadiationSensorResult, is(CalibrationThermalRadiationSensorResult{sensor, 1, 2})},
        {"colorimeter test", [&] { queue->postColorimeterHardwareTestResult({{1, 2, 3}, {4, 5, 6}}); },
         CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult,
         is(std::vector<ColorimeterHardwareTestResult>{{1, 2, 3}, {4, 5, 6}})},
        {"deleted experiment", [&] { queue->postDeleteOffLineExpSuccess({4, "dev"}); },
         CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess, is(readOfflineDataInfo{4, "dev"})},
        {"firmware text", [&] { queue->postFWVersion(dev, "1.2"); }, CALLBACKTYPE_updateDataLoggerFWVersion,
         is(FirmwareVersion{dev, "1.2", {}})},
        {"firmware map", [&] { queue->postFWVersionInfo(dev, detail.moduleVersions); },
         CALLBACKTYPE_updateDataLoggerFWVersion, is(FirmwareVersion{dev, "v1", detail.moduleVersions})},
        {"name", [&] { queue->postBLEName({"name", "dev"}); }, CALLBACKTYPE_updateDataLoggerBLEName,
         is(setNameInfo{"name", "dev"})},
        {"ion list", [&] { queue->postIonsCalibrateList({sensor, sensor}); },
         CALLBACKTYPE_updateDataLoggerIonsCalibrateList, is(std::vector<RealSensorInfo>{sensor, sensor})},
        {"experiment list", [&] { queue->postCompleteOffLineExp(entry); }, CALLBACKTYPE_updateCompleteOffLineExp,
         is(entry)},
        {"optical state", [&] { queue->postOpticalDiffractionCalibrationState("dev", 3); },
         CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState,
         is(OpticalDiffractionCalibrationState{"dev", 3})},
        {"parameter", [&] { queue->postParameter(dev, detail); }, CALLBACKTYPE_updateDataLoggerParameter,
         is(dataLoggerParameterInfo{dev, detail})},
        {"serial number", [&] { queue->postSerialNumber(dev, "SN9"); }, CALLBACKTYPE_updateDataLoggerSerialNumber,
         is(SerialNumberInfo{dev, "SN9"})},
        {"timing experiment", [&] { queue->postTimingExpInfo(set); }, CALLBACKTYPE_updateTimingExpInfo, is(set)},
        {"titration power", [&] { queue->postTitrationChannelPowerSwitchStatus({"dev", 2, 1}); },
         CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus,
         is(titrationChannelPowerSwitchStatus{"dev", 2, 1})},
        {"ble test", [&] { queue->postBleHardwareTestResult({"dev", "ok", 1, 2}); },
         CALLBACKTYPE_updateDataLoggerBleHardwareTestResult, is(bleHardwareTestResult{"dev", "ok", 1, 2})},
        {"hardware test", [&] { queue->postHardwareTestResult({"dev", {9, 8}}); },
         CALLBACKTYPE_updateDataLoggerHardwareTestResult, is(hardwareTestInfo{"dev", {9, 8}})},
    };

    queue->startWork();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the post: with the previous case's call still recorded,
        // waitForTotal(1) would return at once and the check would look at the old result.
        host.clear();
        c.post();
        ASSERT_TRUE(host.waitForTotal(1));
        const auto calls = host.calls();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].code, c.code);
        c.check(calls[0]);
    }
}

// Codes 18 to 28, 30, 32, 33 and 44 to 47 carry the logger record; other
// codes cannot be posted as a status (their payload is freed as another type).
TEST_F(ResultQueue, StatusCodesCarryTheLoggerRecord)
{
    // Kept in ascending order because the loop below walks this array in step with the deliveries,
    // and the queue delivers smaller codes first.
    const int statusCodes[] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 30, 32, 33, 44, 45, 46, 47};
    for (int code : statusCodes)
        queue->postDataLoggerStatus(logger(std::to_string(code)), static_cast<CALLBACKTYPE>(code));
    // These three posts must be refused. Their codes belong to other payload types or, like 5, lie
    // outside the status codes; if one were queued, the exact count of calls below would no longer
    // match.
    queue->postDataLoggerStatus(logger("x"), CALLBACKTYPE_updateDataLoggerSerialNumber);
    queue->postDataLoggerStatus(logger("y"), CALLBACKTYPE_updateDataLoggerData);
    queue->postDataLoggerStatus(logger("z"), static_cast<CALLBACKTYPE>(5));
    queue->postHardwareTestResult({"marker", {}}); // 37 is delivered between 33 and 44

    queue->startWork();
    ASSERT_TRUE(host.waitForTotal(std::size(statusCodes) + 1));
    const auto calls = host.calls();
    ASSERT_EQ(calls.size(), std::size(statusCodes) + 1);
    std::size_t s = 0;
    for (const RecordedCall& c : calls) {
        // The marker carries another payload type, so casting it to the logger record would throw.
        // It is skipped without advancing s, which counts status results only.
        if (c.code == CALLBACKTYPE_updateDataLoggerHardwareTestResult)
            continue;
        EXPECT_EQ(c.code, statusCodes[s]);
        // Each record was posted with its code as the device text, so this also shows that no
        // payload was delivered under the code of another.
        EXPECT_EQ(std::any_cast<const DataLoggerInfo&>(c.payload).deviceMac, std::to_string(statusCodes[s]));
        ++s;
    }
}

// The payload stays alive for the whole callback and is freed after it
// (ASan reports a read after the free).
TEST_F(ResultQueue, PayloadLivesUntilTheCallbackReturns)
{
    std::string seen;
    // The reaction runs on the result thread. The pause comes before the read, so a payload freed
    // while the callback is still running would be gone by the time its text is copied.
    host.setReaction([&](CALLBACKTYPE, const void* payload) {
        std::this_thread::sleep_for(20ms);
        seen = static_cast<const SerialNumberInfo*>(payload)->serialNumber;
    });
    queue->startWork();
    // A text of 100 characters does not fit into a string's internal buffer and lives in heap
    // memory of its own, so the check covers the nested allocation and not just the outer record.
    queue->postSerialNumber(logger("dev"), std::string(100, 'S'));
    ASSERT_TRUE(host.waitForTotal(1));
    queue->stopWork(); // joins: the reaction has finished
    // The reaction refers to the local variable seen, so it is taken out before the test returns.
    host.setReaction(nullptr);
    EXPECT_EQ(seen, std::string(100, 'S'));
}

// The host records a call before its reaction runs, which is why the failed result still appears
// among the codes. The exception must end on the result thread: if it escaped the thread function,
// std::terminate would end the whole process.
TEST_F(ResultQueue, ACallbackThatThrowsLosesOnlyItsResult)
{
    host.setReaction([](CALLBACKTYPE code, const void*) {
        if (code == CALLBACKTYPE_updateDataLoggerCPUID)
            throw std::runtime_error("host failed");
    });
    queue->postCPUID(logger("dev"), "id");
    queue->postSerialNumber(logger("dev"), "sn");
    // The message is debug output, so it is switched on, and the capture opened, before the thread
    // can reach the failing callback.
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    queue->startWork();
    ASSERT_TRUE(host.waitForTotal(2));
    // Stopping joins the thread, so the message has been written by the time the captured text is
    // fetched. waitForTotal alone would not ensure that, since the call is counted before the
    // reaction throws.
    queue->stopWork();
    const std::string out = ::testing::internal::GetCapturedStderr();
    host.setReaction(nullptr);
    // The CPU id was posted first but has the larger code, so the serial number is delivered ahead
    // of it.
    EXPECT_EQ(host.codes(), (std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerSerialNumber,
                                                       CALLBACKTYPE_updateDataLoggerCPUID}));
    EXPECT_NE(out.find("DataProcessingCenter::run():host failed"), std::string::npos);
}

// A missing callback does not make the queue keep its results for later: they are taken out and
// released, and registering a callback afterwards does not bring them back.
TEST_F(ResultQueue, WithoutCallbackResultsAreDroppedAndFreed)
{
    queue->setCallbackFunction(nullptr);
    queue->postSerialNumber(logger("dropped"), "sn");
    queue->startWork();
    // The stop must come before the callback is set again; otherwise the thread might still hold
    // the first result and deliver it to the host.
    queue->stopWork(); // the thread drains before it ends
    queue->setCallbackFunction(&RecordingHost::callback);
    queue->postSerialNumber(logger("kept"), "sn");
    queue->startWork();
    ASSERT_TRUE(host.waitForTotal(1));
    // The first recorded payload is "kept", so the result posted without a callback did not wait
    // in the queue.
    EXPECT_EQ(host.payloads<CALLBACKTYPE_updateDataLoggerSerialNumber>().at(0).dataLoggerInfo.deviceMac, "kept");
}

// stopWork ends the delivery, not the queue: a later post is accepted and stored, and the next
// startWork delivers it.
TEST_F(ResultQueue, PostsAfterStopWaitForTheNextStart)
{
    queue->startWork();
    queue->stopWork();
    EXPECT_FALSE(queue->isRunning());
    queue->postSerialNumber(logger("late"), "sn");
    EXPECT_EQ(host.total(), 0u); // no thread left to deliver it
    queue->startWork();
    ASSERT_TRUE(host.waitForTotal(1));
}

// With two threads taking results, the recorded thread ids would differ and results of one code
// could overtake each other. Both are checked: a single id, and the serial numbers 0 to 199 in
// posting order.
TEST_F(ResultQueue, ASecondStartRunsNoSecondThread)
{
    queue->startWork();
    queue->startWork();
    for (int i = 0; i < 200; ++i) {
        queue->postSerialNumber(logger("dev"), std::to_string(i));
        // The ten short pauses let the queue run empty, so the thread goes through sleeping and
        // waking many times and a second one would have its chance to take a result.
        if (i % 20 == 0)
            std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(host.waitForTotal(200));
    std::set<std::thread::id> threads;
    for (const RecordedCall& c : host.calls())
        threads.insert(c.thread);
    EXPECT_EQ(threads.size(), 1u);
    const auto sn = host.payloads<CALLBACKTYPE_updateDataLoggerSerialNumber>();
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(sn[i].serialNumber, std::to_string(i));
}

// postDataOffLine looks the experiment up by logger and takes it out of the registry during the
// call, not at delivery, so the registry is already empty here before the result thread starts.
TEST_F(ResultQueue, OfflineExperimentIsHandedOverOnceAndLeavesTheRegistry)
{
    dataLoggerDeviceManage* registry = dataLoggerDeviceManage::getInstance();
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    // A logger without an experiment in the registry is reported with count 0 and queues nothing;
    // the single delivery at the end confirms it.
    queue->postDataOffLine(logger("none"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("dataLoggerOffLineExperimentData:0"), std::string::npos);

    registry->createDataLoggerOffLineExpObject(logger("dev"));
    bool found = false;
    registry->getOffLineExpObject("dev", &found)->data[1].push_back(dataLoggerDataInfo{});
    ASSERT_TRUE(found);

    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    queue->postDataOffLine(logger("dev"));
    queue->postDataOffLine(logger("dev")); // a second completion finds nothing
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("dataLoggerOffLineExperimentData:1"), std::string::npos);
    EXPECT_NE(out.find("dataLoggerOffLineExperimentData:0"), std::string::npos);
    EXPECT_FALSE(registry->hasOffLineExpObject("dev"));

    queue->startWork();
    ASSERT_TRUE(host.waitForTotal(1));
    queue->stopWork();
    const auto delivered = host.payloads<CALLBACKTYPE_updateDataLoggerDataOffLine>();
    // Three posts were made, one for an unknown logger and two for "dev", yet one result arrives:
    // the experiment belongs to the first post that found it.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].dataLoggerInfo, logger("dev"));
    EXPECT_EQ(delivered[0].data.at(1).size(), 1u);
}

namespace {

// A data map whose one sample on channel 1 carries the given point index.
dataLoggerDataMap numberedMap(int64_t pointIndex)
{
    dataLoggerDataInfo sample;
    sample.channel = 1;
    sample.pointIndex = pointIndex;
    return {{1, {sample}}};
}

// Reads the first sample on channel 1 of each delivered map, in order of delivery. A map without
// that sample makes at() throw, so this suits maps built by numberedMap.
std::vector<int64_t> deliveredPointIndexes(const RecordingHost& host)
{
    std::vector<int64_t> indexes;
    for (const dataLoggerDataMap& map : host.payloads<CALLBACKTYPE_updateDataLoggerData>())
        indexes.push_back(map.at(1).at(0).pointIndex);
    return indexes;
}

} // namespace

// The posts of a post run wait for its end and then arrive as if posted
// while the result thread slept: smaller codes first, one code in order.
TEST_F(ResultQueue, APostRunHandsItsResultsOverWhenItEnds)
{
    queue->startWork();
    {
        // The run lasts as long as this object: posts of this thread are held from here and handed
        // over when the enclosing block ends.
        const DataProcessingCenter::PostRun run;
        queue->postSerialNumber(logger("dev"), "sn");
        queue->postDataLoggerData(numberedMap(1));
        queue->postStopCollectionSuccess(logger("dev"));
        queue->postDataLoggerData(numberedMap(2));
        // The thread is running and would deliver at once without the run, so four posts and 50 ms
        // with no call show that they are being held.
        EXPECT_FALSE(host.waitForTotal(1, 50ms));
    }
    ASSERT_TRUE(host.waitForTotal(4));
    // Posted as serial number, map, stop, map; delivered as map, map, serial number, stop. Handing
    // the posts over one at a time could let the serial number go out first.
    EXPECT_EQ(host.codes(), (std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerData, CALLBACKTYPE_updateDataLoggerData,
                                                       CALLBACKTYPE_updateDataLoggerSerialNumber,
                                                       CALLBACKTYPE_updateDataLoggerStopCollectionSuccess}));
    EXPECT_EQ(deliveredPointIndexes(host), (std::vector<int64_t>{1, 2}));
}

// A long run (the frames of a large read) does not hold everything back:
// the result thread delivers its first results while it goes on, and the
// maps, handed over a few dozen at a time, keep their order.
TEST_F(ResultQueue, ALongPostRunIsDeliveredWhileItGoesOnInPostingOrder)
{
    constexpr int64_t posted = 300;
    queue->startWork();
    {
        const DataProcessingCenter::PostRun run;
        for (int64_t i = 0; i < posted; ++i)
            queue->postDataLoggerData(numberedMap(i));
        // Waits inside the run for 150 of the 300 maps, which can succeed only if parts are handed
        // over before the run ends. The rest may still be held here and is awaited after the
        // block.
        EXPECT_TRUE(host.waitForTotal(posted / 2));
    }
    ASSERT_TRUE(host.waitForTotal(posted));
    std::vector<int64_t> expected(posted);
    for (int64_t i = 0; i < posted; ++i)
        expected[size_t(i)] = i;
    EXPECT_EQ(deliveredPointIndexes(host), expected);
}

// Delivered maps go back to the store; a post run takes them from there,
// with what they held, for the frames it builds. The three are queued before
// the thread starts: a post takes a map back from the store, and a map
// delivered between two posts would go to the second (and be dropped here).
TEST_F(ResultQueue, APostRunBuildsInMapsThatCameBack)
{
    for (int64_t i = 0; i < 3; ++i) {
        // The map is filled by assigning a whole new value, so whatever it held before is gone.
        // The post takes it by reference and may leave another map from the store in the variable,
        // which this loop drops at the end of each pass.
        std::unique_ptr<dataLoggerDataMap> map = queue->takeDataMap();
        *map = numberedMap(100 + i);
        queue->postDataLoggerData(map, 1);
    }
    queue->startWork();
    ASSERT_TRUE(host.waitForTotal(3));
    queue->stopWork(); // the maps are back in the store once the thread ended
    {
        const DataProcessingCenter::PostRun run;
        std::unique_ptr<dataLoggerDataMap> map = queue->takeDataMap();
        // A map from the store still has its old samples, so whoever builds in one must overwrite
        // or clear them. Here the assignment below does that; otherwise old readings would be
        // delivered along with the new ones.
        EXPECT_FALSE(map->empty()); // a new map would be
        *map = numberedMap(7);
        queue->postDataLoggerData(map, 1);
        ASSERT_TRUE(map);
        EXPECT_FALSE(map->empty()); // the next one came from the store as well
    }
    // The thread was stopped above, so the map handed over by the run is delivered here on the
    // test's own thread. It arrives last, as 7 after 100, 101 and 102.
    queue->deliverQueued();
    EXPECT_EQ(deliveredPointIndexes(host), (std::vector<int64_t>{100, 101, 102, 7}));
}

// A caller that delivers on its own thread gets what its own run holds.
TEST_F(ResultQueue, DeliveringOnTheCallersThreadIncludesWhatItsRunHolds)
{
    // The run is still open when deliverQueued is called and no result thread was started, so the
    // result can reach the host only through this call. It returns after the callback, hence no
    // wait before the check.
    const DataProcessingCenter::PostRun run;
    queue->postSerialNumber(logger("dev"), "sn");
    queue->deliverQueued();
    EXPECT_EQ(host.codes(), (std::vector<CALLBACKTYPE>{CALLBACKTYPE_updateDataLoggerSerialNumber}));
}
