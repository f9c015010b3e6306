// The protocol manager's receive path: routing by the model id of the frame's
// own logger record, arrival order, the worker's start and stop, and frames
// appended from several threads while requests arrive.

#include "dataLoggerProtocolAnalysis.h"
#include "orvDebug.h"

#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "dataLoggerBrixelProtocolanalysis.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerModel17ProtocolAnalysis.h"
#include "dataLoggerModel1ProtocolAnalysis.h"
#include "dataLoggerModel49ProtocolAnalysis.h"
#include "dataLoggerModel54ProtocolAnalysis.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"
#include "dataLoggerOpticalTableProtocolanalysis.h"
#include "dataLoggerSpareProtocolAnalysis.h"
#include "dataLoggerSpectrometerProtocolanalysis.h"
#include "dataLoggerSuperProtocolAnalysis.h"
#include "dataLoggerTitrationCounterProtocolAnalysis.h"
#include "dataLoggerVuvedCarProtocolAnalysis.h"
#include "dataLoggerZephyraProtocolanalysis.h"
#include "dataLoggervortaplexProProtocolanalysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Route = dataLoggerProtocolAnalysis::ReceiveRoute;
using namespace std::chrono_literals;

// What the watching parsers saw, in the order the worker handed it over.
struct Parsed {
    // The name the parser logs itself under: its route's letter, or in gatedParser the name of the
    // reading sink.
    std::string codec;
    int64_t model;
    std::string deviceMac;
    std::vector<uint8_t> frame;
};

// Carries the parsed frames from the worker's thread to the test's. Nothing here empties it, and
// the tests compare its total size and fixed indexes, so each of them counts on starting with an
// empty log.
struct ParseLog {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Parsed> frames;

    void add(Parsed p)
    {
        {
            std::lock_guard lock(mutex);
            frames.push_back(std::move(p));
        }
        // Notified after the lock is released, so the woken test does not run straight into a held
        // mutex.
        changed.notify_all();
    }
    // True as soon as at least n frames are logged, including those logged before the call; false
    // on timeout. It does not show that no more will follow, which is why tests check the exact
    // size separately.
    bool waitFor(std::size_t n, std::chrono::milliseconds timeout = 3000ms)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, timeout, [&] { return frames.size() >= n; });
    }
    // A copy, so the test can read it while the worker goes on logging.
    std::vector<Parsed> snapshot()
    {
        std::lock_guard lock(mutex);
        return frames;
    }
};

ParseLog& parseLog()
{
    static ParseLog log;
    return log;
}

// A route holds a plain function pointer with no room for a name, so the template argument makes
// one function for each name: 1 logs as "A", any other value as "B".
template <int Codec>
void watch(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    parseLog().add({Codec == 1 ? "A" : "B", info.deviceType, info.deviceMac, std::move(frame)});
}

void throwing(DataLoggerInfo, std::vector<uint8_t> frame)
{
    // Throws before it logs, so a frame beginning with 0xEE leaves no entry. The check for empty
    // comes first because frame[0] needs at least one byte.
    if (!frame.empty() && frame[0] == 0xEE)
        throw std::out_of_range("frame too short");
    parseLog().add({"T", 0, {}, std::move(frame)});
}

// A parser that appends another frame from inside, as a codec's direct host
// callback might.
void appendingParser(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    parseLog().add({"A", info.deviceType, info.deviceMac, frame});
    // Only the single byte 0x01 appends a frame, and the appended 0x02 does not, so the chain ends
    // after one round. The first frame is logged before the second is appended, which fixes their
    // order in the log.
    if (frame.size() == 1 && frame[0] == 0x01) {
        receiveDataFlow next{info, {0x02}};
        dataLoggerProtocolAnalysis::getInstance()->appendReceivedData(next);
    }
}

// Holds the worker at the first frame it parses until opened.
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool reached = false;
    bool open = false;
};

// One gate for the process. Nothing closes it again, so a test that uses it counts on finding it
// closed.
Gate& gate()
{
    static Gate g;
    return g;
}

// A replay's reading sink that only names itself and can be given up.
struct NamedSink final : OfflineReadingSink {
    explicit NamedSink(std::string n) : name(std::move(n)) {}
    // The callbacks stay empty because the tests check which sink is set while a frame is parsed,
    // not what it is given.
    void readingsMade(const dataLoggerDataMap&) override {}
    void restarted() override {}
    void ended(const offlineExpData&) override {}
    bool wanted() const override { return !givenUp; }
    std::string name;
    // Atomic, as the test gives the sink up on its own thread while the replay is being worked on.
    std::atomic<bool> givenUp{false};
};

// Logs each frame under the name of the reading sink its logger has while
// it is parsed ("none" without one).
void gatedParser(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    {
        // The first frame blocks here until the gate is opened; later ones find it open and pass
        // at once. The lock is released before the sink is looked up.
        std::unique_lock lock(gate().mutex);
        gate().reached = true;
        gate().changed.notify_all();
        gate().changed.wait(lock, [] { return gate().open; });
    }
    // Looked up anew for each frame by the logger's id, so the log shows where one sink gives way
    // to the next. The cast below relies on the tests here setting no other kind of sink.
    const auto sink = dataLoggerDeviceManage::getInstance()->offLineReadingSink(info.deviceMac);
    const std::string name = sink ? static_cast<const NamedSink&>(*sink).name : "none";
    parseLog().add({name, info.deviceType, info.deviceMac, std::move(frame)});
}

bool waitForGate()
{
    std::unique_lock lock(gate().mutex);
    // Returns at once if the worker is already at the gate, and false if it has not come within 10
    // s.
    return gate().changed.wait_for(lock, 10s, [] { return gate().reached; });
}

void openGate()
{
    {
        std::lock_guard lock(gate().mutex);
        gate().open = true;
    }
    gate().changed.notify_all();
}

// Frames of a record whose bytes count them from `first`.
std::vector<std::vector<uint8_t>> recordFrames(size_t count, size_t first = 0)
{
    std::vector<std::vector<uint8_t>> frames;
    // Each frame carries its number in two bytes, low byte first: 300 becomes {0x2C, 0x01}. The
    // number wraps after 65535.
    for (size_t i = first; i < first + count; ++i)
        frames.push_back({uint8_t(i & 0xFF), uint8_t(i >> 8)});
    return frames;
}

// Each entry gives the first and last model it covers, both included, then the name, the parser
// and a message. Model 3 goes to "A", and 7 falls in the gap between 6 and 10. Model 15 has a
// route without a parser, only to print its message.
constexpr Route watchingRoutes[] = {
    {1, 6, "A", &watch<1>, nullptr},
    {10, 10, "B", &watch<2>, nullptr},
    {13, 13, "A", &watch<1>, nullptr},
    {15, 15, nullptr, nullptr, "model 15\n"},
};

// Builds the frame together with its sender's record, which is what the manager routes by.
receiveDataFlow frameOf(int64_t model, std::string deviceMac, std::vector<uint8_t> bytes)
{
    receiveDataFlow r;
    r.dataLoggerInfo.deviceType = model;
    r.dataLoggerInfo.deviceMac = std::move(deviceMac);
    r.dataLoggerInfo.connectState = 2;
    r.dataFlow = std::move(bytes);
    return r;
}

std::size_t occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    // Goes on behind each match, so overlapping ones are not counted twice. The text searched for
    // must not be empty, or the search would stay in place.
    for (auto pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + what.size()))
        ++n;
    return n;
}

// Works on the process's one protocol manager. The tests replace its routes before they start the
// worker, so the table does not change while frames are being parsed.
class ReceivePath : public ::testing::Test
{
protected:
    dataLoggerProtocolAnalysis* manager = dataLoggerProtocolAnalysis::getInstance();
    // Runs also when an assertion has left the test early. Several tests have stopped the worker
    // themselves by then, so a second stop has to be harmless.
    void TearDown() override { manager->stopWork(); }
};

} // namespace

TEST(ReceiveRoutes, ModelIdPicksTheCodecOfItsFamily)
{
    struct Case {
        int64_t model;
        const char* codec; // null: dropped
    };
    // Takes the edges of the model ranges and the ids beside them: 54 and 58 have a codec, 53 does
    // not, and 59 belongs to another one. The two 64-bit limits guard against a narrowed id: the
    // lowest value cut to 32 bits would be 0, which has a codec.
    const Case cases[] = {
        {0, "dataLoggerMexicoProtocolAnalysis"},   {9, "dataLoggerMexicoProtocolAnalysis"},
        {12, "dataLoggerMexicoProtocolAnalysis"},  {16, "dataLoggerMexicoProtocolAnalysis"},
        {20, "dataLoggerMexicoProtocolAnalysis"},  {23, "dataLoggerMexicoProtocolAnalysis"},
        {30, "dataLoggerMexicoProtocolAnalysis"},  {32, "dataLoggerMexicoProtocolAnalysis"},
        {34, "dataLoggerMexicoProtocolAnalysis"},  {44, "dataLoggerMexicoProtocolAnalysis"},
        {1, "dataLoggerModel1ProtocolAnalysis"},   {6, "dataLoggerModel1ProtocolAnalysis"},
        {13, "dataLoggerModel1ProtocolAnalysis"},  {10, "dataLoggerTitrationCounterProtocolAnalysis"},
        {11, "dataLoggerSuperProtocolAnalysis"},   {14, "dataLoggerVuvedCarProtocolAnalysis"},
        {17, "dataLoggerModel17ProtocolAnalysis"}, {19, "dataLoggerModel17ProtocolAnalysis"},
        {49, "dataLoggerModel49ProtocolAnalysis"}, {54, "dataLoggerModel54ProtocolAnalysis"},
        {58, "dataLoggerModel54ProtocolAnalysis"}, {59, "dataLoggerNEWBLEProtocolanalysis"},
        {60, "dataLoggervortaplexProProtocolanalysis"}, {66, "dataLoggervortaplexProProtocolanalysis"},
        {61, "dataLoggerOpticalTableProtocolanalysis"}, {62, "dataLoggerBrixelModuleProtocolanalysis"},
        {63, "dataLoggerSpectrometerProtocolanalysis"}, {64, "dataLoggerZephyraProtocolanalysis"},
        {65, "dataLoggerBrixelProtocolanalysis"},  {67, "dataLoggerModel67ProtocolAnalysis"},
        {68, "dataLoggerModel67ProtocolAnalysis"}, {15, nullptr},
        {7, nullptr}, {8, nullptr}, {24, nullptr}, {29, nullptr}, {33, nullptr}, {45, nullptr},
        {48, nullptr}, {50, nullptr}, {53, nullptr}, {69, nullptr}, {-1, nullptr},
        {std::numeric_limits<int64_t>::min(), nullptr}, {std::numeric_limits<int64_t>::max(), nullptr},
    };
    for (const Case& c : cases) {
        // Names the model in a failure message, as all cases share the same checks.
        SCOPED_TRACE(c.model);
        const Route* r = dataLoggerProtocolAnalysis::findReceiveRoute(c.model);
        if (c.codec) {
            ASSERT_NE(r, nullptr);
            EXPECT_STREQ(r->codec, c.codec);
            EXPECT_NE(r->parse, nullptr);
        } else {
            // A model can be dropped in two ways: it has no route at all, or it has one without a
            // parser, as 15 does.
            EXPECT_TRUE(r == nullptr || r->parse == nullptr);
        }
    }
    const Route* model15 = dataLoggerProtocolAnalysis::findReceiveRoute(15);
    // Model 15 needs a route of its own although it is dropped, because the route carries its
    // message.
    ASSERT_NE(model15, nullptr);
    EXPECT_NE(std::string(model15->message).find("Model15"), std::string::npos);
}

TEST(ReceiveRoutes, CallbackReachesTheThirteenDirectReportingCodecsOnly)
{
    auto* fn = &RecordingHost::callback;
    // The line checked below is debug output on stderr, so it is switched on and captured before
    // the callback is set.
    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    dataLoggerProtocolAnalysis::getInstance()->setCallbackFunction(fn);
    const std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("命令发送同步"), std::string::npos);

    // The codecs are single instances reached through getInstance(), so the pointer the manager
    // passed on can be read from them directly.
    EXPECT_EQ(dataLoggerMexicoProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerModel1ProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerTitrationCounterProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerModel17ProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerNEWBLEProtocolanalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggervortaplexProProtocolanalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerBrixelProtocolanalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerSpareProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerModel49ProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerSuperProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerModel54ProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerVuvedCarProtocolAnalysis::getInstance()->callback, fn);
    EXPECT_EQ(dataLoggerSpectrometerProtocolanalysis::getInstance()->callback, fn);

    // These three must be left out when the manager passes the callback on, so theirs is still
    // null.
    EXPECT_EQ(dataLoggerOpticalTableProtocolanalysis::getInstance()->callback, nullptr);
    EXPECT_EQ(dataLoggerZephyraProtocolanalysis::getInstance()->callback, nullptr);
    EXPECT_EQ(dataLoggerBrixelModuleProtocolanalysis::getInstance()->callback, nullptr);
}

TEST_F(ReceivePath, FramesReachTheirCodecInArrivalOrderAndUnknownModelsAreDropped)
{
    // The routes are in place before a frame is queued, so none can go to a real codec.
    manager->replaceReceiveRoutesForTesting(watchingRoutes);
    // Queued before the start: the first cycle parses them.
    manager->appendReceivedData(frameOf(1, "A1", {0x01}));
    manager->appendReceivedData(frameOf(7, "X", {0x09}));
    manager->appendReceivedData(frameOf(10, "B1", {0x02}));
    manager->appendReceivedData(frameOf(15, "Y", {0x09}));
    manager->appendReceivedData(frameOf(13, "A2", {0x03}));
    manager->appendReceivedData(frameOf(-1, "Z", {0x09}));

    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    manager->startWork();
    // Three of the six frames have a parser: those of models 1, 10 and 13.
    ASSERT_TRUE(parseLog().waitFor(3));
    // Joins the worker before the captured text is taken, so the messages for the dropped frames
    // are in it, including that of the last one.
    manager->stopWork();
    const std::string out = ::testing::internal::GetCapturedStderr();

    const auto parsed = parseLog().snapshot();
    // The exact size shows that the dropped frames reached no parser, and the indexes show that
    // they left the order of the others as it was.
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[0].codec, "A");
    EXPECT_EQ(parsed[0].deviceMac, "A1");
    EXPECT_EQ(parsed[1].codec, "B");
    EXPECT_EQ(parsed[1].deviceMac, "B1");
    EXPECT_EQ(parsed[2].codec, "A");
    EXPECT_EQ(parsed[2].deviceMac, "A2");
    EXPECT_EQ(parsed[2].model, 13);
    EXPECT_EQ(parsed[2].frame, (std::vector<uint8_t>{0x03}));

    // Models 7 and -1 have no route and each print the line for an unknown logger. Model 15 prints
    // its own message instead and is not counted among them.
    EXPECT_EQ(occurrences(out, "sendDataToDevice 未知采集器\n"), 2u);
    EXPECT_EQ(occurrences(out, "model 15\n"), 1u);
}

TEST_F(ReceivePath, RoutesByTheFramesOwnRecordNotByTheRegistry)
{
    DataLoggerInfo registered;
    registered.deviceMac = "dev";
    // The registry says model 10, which would go to "B", while the frame's record says 3, which
    // goes to "A". The name in the log therefore tells which of the two was used.
    registered.deviceType = 10;
    registered.connectState = 2;
    dataLoggerDeviceManage::getInstance()->updateDataLogger(registered);

    manager->replaceReceiveRoutesForTesting(watchingRoutes);
    manager->startWork();
    manager->appendReceivedData(frameOf(3, "dev", {0x11}));
    ASSERT_TRUE(parseLog().waitFor(1));
    EXPECT_EQ(parseLog().snapshot()[0].codec, "A");
}

// The frames of one read of a transport, handed over at once, are parsed as
// if each came alone with the sender's record, also in the room of earlier
// frames of another logger, and behind the frames queued before them.
TEST_F(ReceivePath, AReadsFramesAreParsedOneByOneWithTheirSendersRecord)
{
    OrvDataProcessingCenter* center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    manager->replaceReceiveRoutesForTesting(watchingRoutes);
    manager->startWork();
    manager->appendReceivedData(frameOf(1, "A1", {0x03}));
    manager->appendReceivedData(frameOf(2, "A2", {0x04}));
    // Both frames are parsed before the read is handed over, so the read's frames come into a
    // queue the worker has already emptied once.
    ASSERT_TRUE(parseLog().waitFor(2));

    // Only the logger's record is used from this; its empty frame is never appended.
    const receiveDataFlow sender = frameOf(10, "B1", {});
    const std::vector<std::vector<uint8_t>> read{{0x05}, {0x06, 0x07}, {0x08}};
    // A read without frames adds nothing, or the total of 2 + 1 + 3 = 6 below would not hold.
    center->appendReceivedFrames(sender.dataLoggerInfo, {});
    manager->appendReceivedData(frameOf(3, "A3", {0x09}));
    center->appendReceivedFrames(sender.dataLoggerInfo, read);
    ASSERT_TRUE(parseLog().waitFor(6));
    manager->stopWork();

    const auto parsed = parseLog().snapshot();
    ASSERT_EQ(parsed.size(), 6u);
    // A3 was queued just before the read, so it stands at index 2 and the read's frames at 3 to 5.
    // Each of them must carry the record of B1 and nothing left over from A1 to A3.
    EXPECT_EQ(parsed[2].deviceMac, "A3");
    for (size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(parsed[3 + i].codec, "B");
        EXPECT_EQ(parsed[3 + i].model, 10);
        EXPECT_EQ(parsed[3 + i].deviceMac, "B1");
        EXPECT_EQ(parsed[3 + i].frame, read[i]);
    }
}

TEST_F(ReceivePath, StoppedWorkerParsesNothingUntilStartedAgain)
{
    manager->replaceReceiveRoutesForTesting(watchingRoutes);
    manager->startWork();
    manager->startWork(); // a second start changes nothing
    manager->appendReceivedData(frameOf(1, "a", {0x01}));
    ASSERT_TRUE(parseLog().waitFor(1));

    manager->stopWork();
    EXPECT_FALSE(manager->isRunning());
    // Queued while no worker runs. The frame has to stay in the queue and be parsed after the next
    // start.
    manager->appendReceivedData(frameOf(1, "b", {0x02}));
    // The worker is joined: nothing can parse the frame while it is stopped.
    EXPECT_EQ(parseLog().snapshot().size(), 1u);

    manager->startWork();
    ASSERT_TRUE(parseLog().waitFor(2));
    // The frame appended during the stop comes second, so the one parsed before it was not parsed
    // again.
    EXPECT_EQ(parseLog().snapshot()[1].deviceMac, "b");
}

TEST_F(ReceivePath, AThrowingParserDropsOnlyItsFrame)
{
    const Route routes[] = {{1, 1, "T", &throwing, nullptr}};
    manager->replaceReceiveRoutesForTesting(routes);
    // All three are queued before the start, with the throwing one in the middle, so the worker
    // meets the exception with a frame still waiting behind it.
    manager->appendReceivedData(frameOf(1, "a", {0x01}));
    manager->appendReceivedData(frameOf(1, "a", {0xEE}));
    manager->appendReceivedData(frameOf(1, "a", {0x03}));

    orv::setDebugEnabled(true);
    ::testing::internal::CaptureStderr();
    manager->startWork();
    // Two entries are all that can come, as the frame with 0xEE throws before it is logged.
    ASSERT_TRUE(parseLog().waitFor(2));
    manager->stopWork();
    const std::string out = ::testing::internal::GetCapturedStderr();

    const auto parsed = parseLog().snapshot();
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed[1].frame, (std::vector<uint8_t>{0x03}));
    // The exception's text is reported behind the name of the method that caught it.
    EXPECT_NE(out.find("dataLoggerProtocolAnalysis::parseReceivedData:frame too short"), std::string::npos);
}

TEST_F(ReceivePath, AParserMayAppendWithoutDeadlock)
{
    const Route routes[] = {{1, 1, "A", &appendingParser, nullptr}};
    manager->replaceReceiveRoutesForTesting(routes);
    manager->startWork();
    // The parser appends its frame from the worker's own thread. If the manager held its queue's
    // lock while parsing, that append would wait for a lock its own thread holds.
    manager->appendReceivedData(frameOf(1, "a", {0x01}));
    ASSERT_TRUE(parseLog().waitFor(2));
    EXPECT_EQ(parseLog().snapshot()[1].frame, (std::vector<uint8_t>{0x02}));
}

// Two transports append while the host sends requests: every frame is parsed
// once, each transport's frames in their order (run under TSan too).
TEST_F(ReceivePath, TwoAppendingThreadsWhileRequestsArrive)
{
    OrvDataProcessingCenter* center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    center->setCallbackFunction(&RecordingHost::callback);
    manager->replaceReceiveRoutesForTesting(watchingRoutes);
    center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);

    constexpr int perThread = 2000;
    auto transport = [&](int64_t model, std::string deviceMac) {
        for (int i = 0; i < perThread; ++i) {
            // Numbers the frames of each transport, low byte first, so the last one, 1999, is
            // {0xCF, 0x07}. The check below rebuilds the number from these two bytes.
            receiveDataFlow r = frameOf(model, deviceMac, {uint8_t(i & 0xFF), uint8_t(i >> 8)});
            center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &r);
        }
    };
    std::thread a(transport, 1, "A");
    std::thread b(transport, 10, "B");
    std::thread requests([&] {
        for (int i = 0; i < 300; ++i) {
            DataLoggerInfo info;
            // Four ids are registered in turn while every third request reports state 0. As 3 and
            // 4 share no factor, each id both comes and goes: dev0 gets 0 at i = 0 and 2 at i = 4.
            // None of them is the "A" or "B" of the transports.
            info.deviceMac = "dev" + std::to_string(i % 4);
            info.deviceType = 3;
            info.connectState = (i % 3 == 0) ? 0 : 2;
            center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
            std::string id = info.deviceMac;
            center->dataLoggerCommonInterface(INTERFACETYPE_getDeviceID, &id);
            center->dataLoggerCommonInterface(INTERFACETYPE_stopCollect, nullptr);
            center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getSensorInfo, nullptr);
            center->dataLoggerCommonGetInfoInterface(INTERFACETYPE_getCurrentAllvarNameInfo, nullptr);
        }
    });
    // After the three joins all frames have been appended, so the wait below is only for the
    // worker to catch up.
    a.join();
    b.join();
    requests.join();

    ASSERT_TRUE(parseLog().waitFor(2 * perThread, 10000ms));
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();

    const auto parsed = parseLog().snapshot();
    // Waiting only proves 4000 or more. The exact size also rules out a frame parsed twice.
    ASSERT_EQ(parsed.size(), std::size_t(2 * perThread));
    // The next number expected from each transport. How the two mix is left open; only the order
    // within each is fixed, and a lost, repeated or swapped frame breaks its count at once.
    int next[2] = {0, 0};
    for (const Parsed& p : parsed) {
        const int t = p.deviceMac == "A" ? 0 : 1;
        ASSERT_EQ(p.frame.size(), 2u);
        ASSERT_EQ(p.frame[0] | (p.frame[1] << 8), next[t]) << p.deviceMac;
        ++next[t];
    }
    EXPECT_EQ(next[0], perThread);
    EXPECT_EQ(next[1], perThread);
}

// A record file replayed at once is handed over whole and at once: while the
// worker is held at its first frame, the call has returned and the worker has
// taken no more than a stream's room of it; a logger's frame sent meanwhile
// is parsed in the next turn, not behind the whole record; and every frame
// of the record is parsed once, in order.
TEST_F(ReceivePath, AReplayIsTakenInTurnsWhileItsCallerAndTheLoggersGoOn)
{
    // The record's model 0 goes through the gate, while the logger's model 3 has a parser that
    // does not wait.
    const Route routes[] = {{0, 0, "G", &gatedParser, nullptr}, {1, 6, "A", &watch<1>, nullptr}};
    manager->replaceReceiveRoutesForTesting(routes);
    manager->startWork();
    constexpr size_t kept = dataLoggerProtocolAnalysis::kKeptRecords;
    // Eight times the room the worker keeps, so the record cannot be taken in a single turn.
    const std::vector<std::vector<uint8_t>> record = recordFrames(8 * kept);
    const DataLoggerInfo sender = frameOf(0, "-1", {}).dataLoggerInfo;
    // The gate is still closed, so a call that waited for its frames to be parsed would not
    // return. Coming past this line shows that the record was only handed over.
    manager->appendReplayedData(sender, record, nullptr);
    ASSERT_TRUE(waitForGate()) << "the worker parsed nothing";
    // Counted while the worker is held in its first turn. It may have taken up to one turn's room,
    // so at least seven eighths of the record must still be waiting.
    EXPECT_GE(manager->replayedFramesWaitingForTesting(), record.size() - kept) << "taken more than a turn's room";
    receiveDataFlow live = frameOf(3, "logger", {0xAB});
    // Appended behind the whole record but before the worker can take a second turn.
    manager->appendReceivedData(live);
    openGate();

    ASSERT_TRUE(parseLog().waitFor(record.size() + 1, 10000ms));
    const auto parsed = parseLog().snapshot();
    ASSERT_EQ(parsed.size(), record.size() + 1);
    size_t replayed = 0;
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (parsed[i].deviceMac == "logger") {
            // The index counts the replayed frames parsed before it. At most two turns' room may
            // come first, against eight for the whole record.
            EXPECT_LE(i, 2 * kept) << "the logger's frame waited behind the record";
            continue;
        }
        // The logger's frame is skipped above, so the count of replayed frames gives the place in
        // the record and shows a gap or a repeat at once.
        ASSERT_EQ(parsed[i].frame, record[replayed]) << replayed;
        ++replayed;
    }
    EXPECT_EQ(replayed, record.size());
}

// Each replay's frames are parsed with its own reading sink as their
// logger's, from its first frame to its last: one replay a turn, the next
// one's sink set between them; one without a sink leaves its logger none. A
// replay given up has the rest of its frames dropped and its sink taken away.
TEST_F(ReceivePath, EachReplaysFramesAreParsedWithItsOwnReadingSink)
{
    const Route routes[] = {{0, 0, "G", &gatedParser, nullptr}};
    manager->replaceReceiveRoutesForTesting(routes);
    manager->startWork();
    constexpr size_t kept = dataLoggerProtocolAnalysis::kKeptRecords;
    const DataLoggerInfo sender = frameOf(0, "-1", {}).dataLoggerInfo;
    // The test keeps its own share of this sink so that it can give it up while the replay is
    // running.
    const auto givenUp = std::make_shared<NamedSink>("given up");
    // Three turns' worth of frames. The worker is held in the first turn when the sink is given
    // up, so the frames of the other two are the ones to be dropped.
    manager->appendReplayedData(sender, recordFrames(3 * kept), givenUp);
    ASSERT_TRUE(waitForGate());
    givenUp->givenUp = true;
    // Parsed in the next turn, after the replay given up.
    receiveDataFlow after = frameOf(0, "-1", {0xFF, 0xFF});
    manager->appendReceivedData(after);
    openGate();
    ASSERT_TRUE(parseLog().waitFor(kept + 1, 10000ms));
    // Five frames more than one turn's room, so the sink has to stay set from one turn into the
    // next. Numbers from 10000 keep its frames apart from those of the other replays.
    manager->appendReplayedData(sender, recordFrames(kept + 5, 10000), std::make_shared<NamedSink>("second"));
    // Queued directly behind the second replay and without a sink. Its three frames must not be
    // parsed in the same turn as the second one's last frames, or they would log "second".
    manager->appendReplayedData(sender, recordFrames(3, 20000), nullptr);
    const size_t total = kept + 1 + (kept + 5) + 3;
    ASSERT_TRUE(parseLog().waitFor(total, 10000ms));

    const auto parsed = parseLog().snapshot();
    // Frames of the replay given up that were still parsed would make the log longer than the
    // total.
    ASSERT_EQ(parsed.size(), total) << "the replay given up went on";
    const struct {
        const char* sink;
        size_t frames;
        size_t firstNumber;
    } runs[] = {{"given up", kept, 0}, {"none", 1, 0xFFFF}, {"second", kept + 5, 10000}, {"none", 3, 20000}};
    // Runs on through all four runs without a reset, so the runs have to follow one another in the
    // log without a gap.
    size_t at = 0;
    for (const auto& run : runs) {
        SCOPED_TRACE(run.sink);
        for (size_t i = 0; i < run.frames; ++i, ++at) {
            ASSERT_EQ(parsed[at].codec, run.sink) << i;
            // Rebuilds the number from its two bytes, low byte first: 10000 is 0x2710 and was sent
            // as {0x10, 0x27}. The lone frame {0xFF, 0xFF} reads as 0xFFFF.
            ASSERT_EQ(parsed[at].frame[0] | parsed[at].frame[1] << 8, int((run.firstNumber + i) & 0xFFFF)) << i;
        }
    }
}
