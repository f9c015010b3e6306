// Whole upgrade runs against a scripted boot loader: packet order, blocks,
// progress, the status codes and the fixed waits.

#include "support/FakeBootLoader.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

class UpgradeRun : public testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("upgrade-run-" + std::to_string(::getpid()) + "-" +
                                           testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string firmware(size_t size)
    {
        const fs::path path = dir / ("fw" + std::to_string(size) + ".bin");
        std::ofstream out(path, std::ios::binary);
        for (size_t i = 0; i < size; ++i)
            out.put(static_cast<char>(i * 7));
        return path.string();
    }

    upgradeInfo request(const std::string &path, int deviceId = 0, int mode = 1, int kind = 1)
    {
        upgradeInfo info;
        info.device = "7";
        info.deviceId = deviceId;
        info.transferMode = mode;
        info.firmwareKind = kind;
        info.filePath = path;
        return info;
    }

    fs::path dir;
};

} // namespace

TEST_F(UpgradeRun, FileOf2500BytesGoesOutInThreeBlocks)
{
    FakeBootLoader boot;
    const std::string path = firmware(2500);
    boot.library->upgrade(request(path));
    ASSERT_EQ(boot.awaitStatus(), 1);
    EXPECT_EQ(boot.statusDevice, "7");
    EXPECT_EQ(boot.tags(), (std::vector<int>{0, 1, 2, 3, 3, 3, 4, 5}));
    EXPECT_EQ(boot.blockSizes(), (std::vector<size_t>{1024, 1024, 452}));
    ASSERT_EQ(boot.progress.size(), 4u);
    EXPECT_DOUBLE_EQ(boot.progress[0], 40.96);
    EXPECT_DOUBLE_EQ(boot.progress[1], 81.92);
    EXPECT_DOUBLE_EQ(boot.progress[2], 99.99);
    EXPECT_DOUBLE_EQ(boot.progress[3], 100.0);

    EXPECT_EQ(boot.sent[0].bytes, (std::vector<uint8_t>{0xE4, 0x02, 0xE6}));
    EXPECT_EQ(boot.sent[1].bytes, UpgradePacket::buildPacket(0, {0}));
    EXPECT_EQ(boot.sent[2].bytes, (std::vector<uint8_t>{0x55, 0x66, 0x01, 0x09, 0x00, 0x00, 0x00, 0xC4, 0x09, 0x00,
                                                         0x00, 0x2A, 0x38, 0x77, 0x88}));
    EXPECT_EQ(boot.sent[6].bytes, UpgradePacket::buildPacket(3, {0xC4, 0x09, 0x00, 0x00}));
    EXPECT_EQ(boot.sent[7].bytes, UpgradePacket::buildPacket(4, {0}));
    // The last block carries the file's last 452 bytes, unpadded.
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(boot.sent[5].bytes, UpgradePacket::buildPacket(2, std::vector<uint8_t>(file.begin() + 2048, file.end())));
    // Switch wait and version-query wait; every reply came before its first poll.
    EXPECT_EQ(FakeBootLoader::waitedMs(), 5000 + 101);
}

TEST_F(UpgradeRun, WaitsAndBlockSizeFollowKindModeAndDevice)
{
    struct Case {
        int deviceId, mode, kind;
        std::vector<int> tags;
        size_t firstBlock;
        int64_t waited;
    } cases[] = {
        {96, 1, 1, {1, 2, 3, 3, 4, 5}, 1024, 101},                 // already in the boot loader
        {60, 2, 1, {0, 1, 2, 3, 3, 3, 3, 3, 3, 4, 5}, 256, 5000 + 101},
        {60, 1, 2, {0, 1, 2, 3, 3, 4, 5}, 1024, 10000 + 101 + 2 * 11}, // display: 11 ms after each block
        {60, 1, 3, {1, 2, 3, 3, 4, 5}, 1024, 101},                 // no switch for another kind
    };
    const std::string path = firmware(1500);
    for (const Case &c : cases) {
        FakeBootLoader boot;
        boot.library->upgrade(request(path, c.deviceId, c.mode, c.kind));
        ASSERT_EQ(boot.awaitStatus(), 1) << c.deviceId << "/" << c.mode << "/" << c.kind;
        EXPECT_EQ(boot.tags(), c.tags) << c.deviceId << "/" << c.mode << "/" << c.kind;
        EXPECT_EQ(boot.blockSizes().front(), c.firstBlock);
        EXPECT_EQ(FakeBootLoader::waitedMs(), c.waited) << c.deviceId << "/" << c.mode << "/" << c.kind;
    }
    FakeBootLoader boot;
    boot.library->upgrade(request(path, 60, 2, 2));
    ASSERT_EQ(boot.awaitStatus(), 1);
    std::vector<uint8_t> expected{0xFB, 0xFC, 0x05, 0x00, 0x33, 0x21, 0xD4, 0xFD, 0xFE};
    expected.insert(expected.end(), 5, 0x55);
    EXPECT_EQ(boot.sent.front().bytes, expected);
}

TEST_F(UpgradeRun, ABlockIsResentUntilAcceptedAtMostFiveTimes)
{
    {
        FakeBootLoader boot;
        boot.blockReplies = {replyPacket(0xFD, {0}), replyPacket(0xFD, {2}), replyPacket(0xFD, {1})};
        boot.library->upgrade(request(firmware(100), 96));
        ASSERT_EQ(boot.awaitStatus(), 1);
        EXPECT_EQ(boot.tags(), (std::vector<int>{1, 2, 3, 3, 3, 4, 5}));
        EXPECT_EQ(boot.progress, (std::vector<double>{99.99, 100.0}));
    }
    {
        FakeBootLoader boot;
        boot.blockReplies = {replyPacket(0xFD, {0})};
        boot.library->upgrade(request(firmware(100), 96));
        ASSERT_EQ(boot.awaitStatus(), -3);
        EXPECT_EQ(boot.tags(), (std::vector<int>{1, 2, 3, 3, 3, 3, 3})); // no end, no finish
        EXPECT_TRUE(boot.progress.empty());
    }
}

TEST_F(UpgradeRun, UnansweredAndNegativeBlockRepliesCostThePolls)
{
    // No reply, or a result read as negative (0x80), each cost 1000 polls of
    // 11 ms per attempt.
    for (const std::deque<std::vector<uint8_t>> &replies :
         {std::deque<std::vector<uint8_t>>{}, std::deque<std::vector<uint8_t>>{replyPacket(0xFD, {0x80})}}) {
        FakeBootLoader boot;
        boot.blockReplies = replies;
        boot.library->upgrade(request(firmware(10), 96));
        ASSERT_EQ(boot.awaitStatus(), -3);
        EXPECT_EQ(boot.blockSizes().size(), 5u);
        EXPECT_EQ(FakeBootLoader::waitedMs(), 101 + 5 * 1000 * 11);
    }
}

TEST_F(UpgradeRun, StartAndEndMustBeAcknowledged)
{
    struct Case {
        const char *name;
        std::function<void(FakeBootLoader &)> script;
        int status;
        std::vector<int> tags;
        int64_t waited;
    } cases[] = {
        {"no start reply", [](FakeBootLoader &b) { b.answerStart = false; }, -1, {1, 2}, 101 + 3000 * 11},
        {"start flag 0", [](FakeBootLoader &b) { b.startReply = replyPacket(0xFE, {0}); }, -1, {1, 2}, 101 + 3000 * 11},
        {"start reply without payload", [](FakeBootLoader &b) { b.startReply = replyPacket(0xFE, {}); }, -1, {1, 2},
         101 + 3000 * 11},
        {"no end reply", [](FakeBootLoader &b) { b.answerEnd = false; }, -2, {1, 2, 3, 4}, 101 + 2000 * 11},
        {"end flag 0", [](FakeBootLoader &b) { b.endReply = replyPacket(0xFC, {0}); }, -2, {1, 2, 3, 4},
         101 + 2000 * 11},
    };
    const std::string path = firmware(50);
    for (const Case &c : cases) {
        FakeBootLoader boot;
        c.script(boot);
        startTrace();
        boot.library->upgrade(request(path, 96));
        const int status = boot.awaitStatus();
        const std::string trace = takeTrace();
        EXPECT_EQ(status, c.status) << c.name;
        EXPECT_EQ(boot.tags(), c.tags) << c.name;
        EXPECT_EQ(FakeBootLoader::waitedMs(), c.waited) << c.name;
        EXPECT_EQ(trace.find("upgradeStrat fail\n") != std::string::npos, c.status == -1) << c.name;
        EXPECT_TRUE(boot.progress.empty() || c.status == -2) << c.name;
    }
}

TEST_F(UpgradeRun, FileIsCheckedBeforeAnythingIsSent)
{
    fs::create_directories(dir / "folder");
    struct Case {
        std::string path;
        const char *trace;
    } cases[] = {
        {(dir / "folder").string(), "File does not exist or is a directory.\n\n"},
        {(dir / "missing.bin").string(), "File does not exist or is a directory.\n\n"},
        {firmware(0), "File is empty or too large.\n\n"},
    };
    for (const Case &c : cases) {
        FakeBootLoader boot;
        startTrace();
        boot.library->upgrade(request(c.path));
        const int status = boot.awaitStatus();
        const std::string trace = awaitTrace(c.trace); // the trace follows the status
        EXPECT_EQ(status, -4) << c.path;
        EXPECT_TRUE(boot.sent.empty()) << c.path;
        EXPECT_NE(trace.find(c.trace), std::string::npos) << trace;
    }
}

TEST_F(UpgradeRun, WithoutDataCallbackTheRunEndsWithMinusFive)
{
    std::unique_ptr<Orv_UpgradeLibrary> library(Orv_UpgradeLibrary::CreatUpgradeObject());
    std::mutex mutex;
    std::condition_variable done;
    int status = 0;
    library->setUpgradeStatusCallback([&](std::string, int s) {
        std::lock_guard lock(mutex);
        status = s;
        done.notify_all();
    });
    startTrace();
    library->upgrade(request(firmware(10)));
    {
        std::unique_lock lock(mutex);
        done.wait_for(lock, std::chrono::seconds(5), [&] { return status != 0; });
    }
    EXPECT_EQ(takeTrace(), "upgrade start\nstartUpgrade\n");
    EXPECT_EQ(status, -5);
    startTrace();
    library->getAppVersion(); // nothing to send it with
    EXPECT_EQ(takeTrace(), "getBootVersion:7\n");
}

TEST_F(UpgradeRun, TraceLinesAreOffUnlessSwitchedOnAndNeverOnStandardOutput)
{
    const std::string path = firmware(10);
    for (const bool on : {false, true}) {
        FakeBootLoader boot;
        orv::setDebugEnabled(on);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        boot.library->upgrade(request(path, 96));
        const int status = boot.awaitStatus();
        const std::string err = testing::internal::GetCapturedStderr();
        const std::string out = testing::internal::GetCapturedStdout();
        orv::setDebugEnabled(false);
        ASSERT_EQ(status, 1);
        EXPECT_EQ(out, "") << on;
        if (on) {
            EXPECT_EQ(err.rfind("upgrade start\nstartUpgrade\n", 0), 0u) << err;
            EXPECT_NE(err.find("upgradeStrat2:1\n"), std::string::npos) << err;
        } else {
            EXPECT_EQ(err, "");
        }
    }
}

TEST_F(UpgradeRun, SecondRunWaitsForFreshReplies)
{
    FakeBootLoader boot;
    const std::string path = firmware(10);
    boot.library->upgrade(request(path, 96));
    ASSERT_EQ(boot.awaitStatus(), 1);
    {
        std::lock_guard lock(boot.mutex);
        boot.statuses.clear();
        boot.sent.clear();
        boot.answerStart = false;
    }
    boot.library->upgrade(request(path, 96));
    EXPECT_EQ(boot.awaitStatus(), -1);
}

TEST_F(UpgradeRun, AppVersionQueryAndFirmwareInfoUseTheLatestDevice)
{
    FakeBootLoader boot;
    startTrace();
    boot.library->getAppVersion();
    EXPECT_EQ(takeTrace(), "getBootVersion:\n");
    ASSERT_EQ(boot.tags(), std::vector<int>{1});
    EXPECT_EQ(boot.sent[0].bytes, UpgradePacket::buildPacket(5, {0}));

    boot.library->upgrade(request(firmware(10), 96));
    ASSERT_EQ(boot.awaitStatus(), 1);
    boot.library->appendReviceData("x", replyPacket(0xFA, {0x01, 0x02, 0xA0, 0xFF, 3}));
    ASSERT_EQ(boot.firmware.size(), 1u);
    EXPECT_EQ(boot.firmware[0].device, "7");
    EXPECT_EQ(boot.firmware[0].version, "0102A0FF");
    EXPECT_EQ(boot.firmware[0].type, 3);
}

TEST_F(UpgradeRun, ARequestDuringARunIsRefused)
{
    // The device holds the start reply until the second request was made.
    // The second request comes once the run waits, so that the run's own
    // lines, written on its thread, are all out before it.
    FakeBootLoader boot;
    boot.answerStart = false;
    std::atomic<bool> waiting{false};
    std::atomic<bool> release{false};
    UpgradeWorker::setSleep([&](int) {
        waiting = true;
        while (!release)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    const std::string path = firmware(10);
    boot.library->upgrade(request(path, 96));
    while (!waiting)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    startTrace();
    boot.library->upgrade(request(path, 96));
    const std::string trace = takeTrace();
    EXPECT_EQ(trace, "upgrade start\nupgrade busy\n");
    release = true;
    EXPECT_EQ(boot.awaitStatus(), -1); // the first run goes on alone
    EXPECT_EQ(boot.statuses.size(), 1u);
    EXPECT_EQ(boot.tags(), (std::vector<int>{1, 2}));
}

TEST_F(UpgradeRun, RealWaitsWithADeviceAnsweringFromItsOwnThread)
{
    // The reply members are set by another thread while the run polls.
    std::unique_ptr<Orv_UpgradeLibrary> library(Orv_UpgradeLibrary::CreatUpgradeObject());
    UpgradeWorker::setSleep([](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); });
    std::mutex mutex;
    std::condition_variable cv;
    std::deque<int> pendingTags;
    std::vector<int> statuses;
    library->setDataTransmissionCallback([&](std::string, int tag, std::vector<unsigned char>) {
        std::lock_guard lock(mutex);
        pendingTags.push_back(tag);
        cv.notify_all();
    });
    library->setUpgradeStatusCallback([&](std::string, int status) {
        std::lock_guard lock(mutex);
        statuses.push_back(status);
        cv.notify_all();
    });
    std::thread device([&] {
        std::unique_lock lock(mutex);
        while (statuses.empty()) {
            cv.wait(lock, [&] { return !pendingTags.empty() || !statuses.empty(); });
            while (!pendingTags.empty()) {
                const int tag = pendingTags.front();
                pendingTags.pop_front();
                const uint8_t code = tag == 2 ? 0xFE : tag == 3 ? 0xFD : tag == 4 ? 0xFC : 0;
                if (!code)
                    continue;
                lock.unlock();
                std::this_thread::sleep_for(std::chrono::milliseconds(15));
                library->appendReviceData("dev", replyPacket(code, {1}));
                lock.lock();
            }
        }
    });
    const auto begin = std::chrono::steady_clock::now();
    library->upgrade(request(firmware(3000), 96));
    device.join();
    const auto elapsed = std::chrono::steady_clock::now() - begin;
    EXPECT_EQ(statuses, std::vector<int>{1});
    EXPECT_GE(elapsed, std::chrono::milliseconds(101 + 5 * 15));
}
