// The firmware upgrade of a model-67 logger against a simulated logger: the
// host's packets for the device (CALLBACKTYPE 6) are answered with status
// frames through the receive path, as the logger link would hand them in.

#include "OrvDataProcessingCenter.h"
#include "RecordingHost.h"
#include "dataLoggerFirmwareFileReader.h"
#include "dataLoggerProtocolAnalysis.h"
#include "dataLoggerProtocolBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// The id under which SetUp registers the simulated logger. answer() skips packets for other ids,
// so an upgrade of another logger gets no status back.
constexpr const char* loggerId = "67:FF:00:00:00:01";

// One upgrade command as the simulated logger received it. The payload starts behind the command
// byte; the time is taken before the script runs, so a script that blocks does not shift it.
struct SeenCommand {
    uint8_t command;
    Bytes payload;
    std::chrono::steady_clock::time_point at;
};

// Registers one connected logger of model 67 and plays its part. Tests set the script, call
// upgrade() and then wait, because the result comes back later through the host's callbacks.
// Commands arrive on other threads than the test's, so seenCommands is read under the mutex. The
// script is read without it and is therefore set while no upgrade is running.
class FirmwareUpgrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.clear();
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&RecordingHost::callback);
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        logger.deviceMac = loggerId;
        logger.deviceType = 67;
        logger.connectType = CONNECTTYPE_USB;
        logger.connectState = 2;
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &logger);
        // The run's seed and the test's name keep the tests of one run from sharing a folder.
        folder = fs::temp_directory_path() / ("fw-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())
                                               + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        // The reaction captures the fixture, so TearDown has to take it away before the fixture is
        // destroyed.
        host.setReaction([this](CALLBACKTYPE code, const void* payload) { answer(code, payload); });
    }
    void TearDown() override
    {
        // The order matters: the upgrade needs the simulated logger's answers to finish, so the
        // reaction stays until the sequence has ended. Deliveries already inside answer() still
        // use the fixture's members and are waited for next. Only then is the logger reported gone
        // and the centre released, and the firmware files go last.
        waitUntilIdle();
        host.setReaction({});
        // A delivery task may still be inside the simulated logger.
        waitUntilDelivered();
        DataLoggerInfo gone = logger;
        gone.connectState = 0;
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &gone);
        OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
        fs::remove_all(folder);
    }

    // The simulated logger: every upgrade command gets the status the script gives.
    void answer(CALLBACKTYPE code, const void* payload)
    {
        // The reaction sees the host's other callbacks as well, progress reports among them; only
        // packets for devices are commands.
        if (code != CALLBACKTYPE_sendCommandToDevices)
            return;
        // One callback can carry several packets, and each gets its own status frame.
        for (const CMDINFO& packet : *static_cast<const std::vector<CMDINFO>*>(payload)) {
            const auto cut = dataLoggerCodec::readLongFrame(packet.frame);
            if (packet.deviceMac != loggerId || !cut)
                continue;
            // In the cut frame the command stands at index 2 and its payload from index 3 on.
            const uint8_t command = (*cut)[2];
            SeenCommand seen{command, Bytes(cut->begin() + 3, cut->end()), std::chrono::steady_clock::now()};
            std::vector<SeenCommand> all;
            {
                // The lock covers recording and copying only. The script runs outside it, so one
                // that blocks leaves waitForCommand() and seen() free to look meanwhile. The copy
                // already holds the current command, so a script's count starts at 1.
                std::lock_guard lock(mutex);
                seenCommands.push_back(seen);
                all = seenCommands;
            }
            // Without a script each command is accepted with status 1. The status travels as one
            // byte, so a script returns 0xFF for -1.
            const int status = script ? script(seen, all) : 1;
            receiveDataFlow record{logger, dataLoggerCodec::buildLongFrame(command, Bytes{static_cast<uint8_t>(status)})};
            center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
        }
    }

    std::string firmwareFile(const std::string& name, std::size_t size)
    {
        const fs::path path = folder / name;
        std::ofstream out(path, std::ios::binary);
        // The pattern depends on the length of the name: "app.bin" has 7 characters and starts 7,
        // 14, 21, while "boot.bin" has 8 and starts 8, 15, 22. Size 0 leaves an empty file.
        for (std::size_t i = 0; i < size; ++i)
            out.put(static_cast<char>((i * 7 + name.size()) & 0xFF));
        return path.string();
    }

    // The upgrade thread has ended its sequence and reported its result.
    void waitUntilIdle(const std::string& deviceMac = loggerId)
    {
        dataLoggerProtocolAnalysis* manager = dataLoggerProtocolAnalysis::getInstance();
        // The deadline turns a sequence that never ends into a failed expectation instead of a
        // hanging test.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (manager->isUpgrading(deviceMac) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(manager->isUpgrading(deviceMac));
    }

    // Every batch handed to the simulated logger has come back from it: the
    // worker collects a delivery once it has returned.
    void waitUntilDelivered()
    {
        dataLoggerProtocolAnalysis* manager = dataLoggerProtocolAnalysis::getInstance();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (manager->hasPendingDeliveries() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(1ms);
        EXPECT_FALSE(manager->hasPendingDeliveries());
    }

    // Hands over the address of its own copy, so the caller's request stays unchanged. The outcome
    // is not returned here but arrives as CALLBACKTYPE_otaProgress.
    void upgrade(firmwareUpgradeInfo info)
    {
        center->dataLoggerCommonInterface(INTERFACETYPE_upgradeFirmware, &info);
    }

    // Puts the files under key 1 in the order given, which is the order they are sent in.
    firmwareUpgradeInfo request(std::vector<std::string> files, int32_t type = 3)
    {
        firmwareUpgradeInfo info;
        info.deviceMac = loggerId;
        info.firmwareFiles[1] = std::move(files);
        info.firmwareType = type;
        return info;
    }

    // The reported values in order of arrival: a percentage of all bytes, or -1 for an upgrade
    // refused or failed.
    std::vector<double> progress() const
    {
        std::vector<double> values;
        for (const firmwareProgress& p : host.payloads<CALLBACKTYPE_otaProgress>())
            values.push_back(p.progress);
        return values;
    }

    // Waits until the logger has seen a command byte n times.
    bool waitForCommand(uint8_t command, std::size_t n, std::chrono::milliseconds timeout = 3000ms)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            {
                // Locked anew for each look and released before the sleep, so answer() can record
                // the next command in between.
                std::lock_guard lock(mutex);
                std::size_t count = 0;
                for (const SeenCommand& seen : seenCommands)
                    count += seen.command == command ? 1 : 0;
                if (count >= n)
                    return true;
            }
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }

    // Returns a copy, so a test can walk the commands while more arrive.
    std::vector<SeenCommand> seen()
    {
        std::lock_guard lock(mutex);
        return seenCommands;
    }

    OrvDataProcessingCenter* center = nullptr;
    RecordingHost& host = RecordingHost::instance();
    DataLoggerInfo logger;
    fs::path folder;
    std::mutex mutex;
    std::vector<SeenCommand> seenCommands;
    // Gets the current command and all commands so far, the current one included, and returns the
    // status to answer with.
    std::function<int(const SeenCommand&, const std::vector<SeenCommand>&)> script;
};

Bytes bytesOf(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

} // namespace

// The files hold 1000 and 3000 bytes, 4000 together, so a percentage is the bytes sent divided by
// 40. With pages of 1024 bytes the first file takes one page and the second three, of 1024, 1024
// and 952 bytes.
TEST_F(FirmwareUpgrade, TwoFilesInPagesWithProgress)
{
    const std::string first = firmwareFile("app.bin", 1000);
    const std::string second = firmwareFile("boot.bin", 3000);
    upgrade(request({first, second}));
    ASSERT_TRUE(waitForCommand(0x8F, 1));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 4));

    const std::vector<double> values = progress();
    ASSERT_EQ(values.size(), 4u);
    // One report for each accepted page: 1000 / 40 = 25, then 50.6, 76.2 and 100. The count runs
    // on across the files.
    EXPECT_DOUBLE_EQ(values[0], 25.0);
    EXPECT_DOUBLE_EQ(values[1], 2024.0 / 40.0);
    EXPECT_DOUBLE_EQ(values[2], 3048.0 / 40.0);
    EXPECT_DOUBLE_EQ(values[3], 100.0);

    const auto commands = seen();
    std::vector<uint8_t> order;
    for (const SeenCommand& c : commands)
        order.push_back(c.command);
    // 0x80 and 0x81 come once, then each file has 0x82, one 0x83 for each page and 0x84; 0x8F ends
    // the whole upgrade.
    EXPECT_EQ(order, (std::vector<uint8_t>{0x80, 0x81, 0x82, 0x83, 0x84, 0x82, 0x83, 0x83, 0x83, 0x84, 0x8F}));
    EXPECT_TRUE(commands[0].payload.empty());
    EXPECT_EQ(commands[1].payload, (Bytes{0x03, 0x02}));
    // File index 0, then the size with the low byte first: 1000 is 0x3E8, so E8 03 00 00. The name
    // follows without its folder.
    Bytes start{0x00, 0xE8, 0x03, 0x00, 0x00};
    start.insert(start.end(), {'a', 'p', 'p', '.', 'b', 'i', 'n'});
    EXPECT_EQ(commands[2].payload, start);
    // The page number takes two bytes, low byte first. The short page is sent as it is, without
    // padding.
    Bytes page{0x00, 0x00};
    const Bytes firstBytes = bytesOf(first);
    page.insert(page.end(), firstBytes.begin(), firstBytes.end());
    EXPECT_EQ(commands[3].payload, page);
    EXPECT_EQ(commands[4].payload, Bytes{0x00});
    // File index 1 and 3000 = 0xBB8, so B8 0B 00 00.
    EXPECT_EQ(Bytes(commands[5].payload.begin(), commands[5].payload.begin() + 5), (Bytes{0x01, 0xB8, 0x0B, 0x00, 0x00}));
    const Bytes secondBytes = bytesOf(second);
    // Command 8 is the second file's last page, number 2, as page numbers start again at 0 for
    // each file. It holds 3000 - 2048 = 952 bytes behind the two of the number.
    EXPECT_EQ(commands[8].payload.size(), 2u + 3000 - 2 * dataLoggerFirmwareFileReader::pageSize);
    EXPECT_EQ(Bytes(commands[8].payload.begin(), commands[8].payload.begin() + 2), (Bytes{0x02, 0x00}));
    EXPECT_EQ(Bytes(commands[8].payload.begin() + 2, commands[8].payload.end()),
              Bytes(secondBytes.begin() + 2048, secondBytes.end()));
    EXPECT_EQ(commands[9].payload, Bytes{0x01});
}

TEST_F(FirmwareUpgrade, APageThatFailsTwiceIsSentAgainThenTheNextFollows)
{
    script = [](const SeenCommand& c, const std::vector<SeenCommand>& all) {
        if (c.command != 0x83)
            return 1;
        // Counts the current page too, so the first attempt gets 0, the second 0xFF and later ones
        // 1. Both 0 and -1 must count as a failure.
        const auto pages = std::count_if(all.begin(), all.end(), [](const SeenCommand& s) { return s.command == 0x83; });
        return pages == 1 ? 0 : pages == 2 ? 0xFF : 1; // 0, then -1, then accepted
    };
    upgrade(request({firmwareFile("app.bin", 2000)}));
    ASSERT_TRUE(waitForCommand(0x8F, 1));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 2));
    std::vector<Bytes> pageHeads;
    for (const SeenCommand& c : seen()) {
        if (c.command == 0x83)
            pageHeads.push_back(Bytes(c.payload.begin(), c.payload.begin() + 2));
    }
    // Page 0 goes out three times under the same number before page 1 follows.
    EXPECT_EQ(pageHeads, (std::vector<Bytes>{{0, 0}, {0, 0}, {0, 0}, {1, 0}}));
    // 1024 of 2000 bytes is 51.2 percent; the failed attempts report nothing.
    EXPECT_EQ(progress(), (std::vector<double>{51.2, 100.0}));
}

TEST_F(FirmwareUpgrade, APageThatFailsThreeTimesEndsTheUpgrade)
{
    script = [](const SeenCommand& c, const std::vector<SeenCommand>&) { return c.command == 0x83 ? 0 : 1; };
    upgrade(request({firmwareFile("app.bin", 100)}));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 1));
    EXPECT_EQ(progress(), std::vector<double>{-1.0});
    // The sequence has ended and every command it sent has been answered.
    waitUntilIdle();
    waitUntilDelivered();
    const auto commands = seen();
    // Three attempts are the limit for this page, and the file is never closed with 0x84. Two
    // failures followed by a success still go through, as the test before shows.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const SeenCommand& c) { return c.command == 0x83; }), 3);
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const SeenCommand& c) { return c.command == 0x84; }), 0);
}

TEST_F(FirmwareUpgrade, BeginStatus5RestartsTheLoggerFirst)
{
    script = [](const SeenCommand& c, const std::vector<SeenCommand>&) { return c.command == 0x80 ? 5 : 1; };
    upgrade(request({firmwareFile("app.bin", 10)}));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_firmwareUpgradeRestart, 1));
    EXPECT_EQ(host.payloads<CALLBACKTYPE_firmwareUpgradeRestart>().front(), loggerId);
    // The pause after the restart lasts 5 s or more, longer than the default timeout of 3 s.
    ASSERT_TRUE(waitForCommand(0x8F, 1, 10000ms));
    const auto commands = seen();
    ASSERT_GE(commands.size(), 2u);
    // The sequence goes on with 0x81 after the pause; 0x80 is not sent a second time.
    EXPECT_EQ(commands[1].command, 0x81);
    EXPECT_GE(commands[1].at - commands[0].at, 5s);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 1));
    EXPECT_EQ(progress(), std::vector<double>{100.0});
}

TEST_F(FirmwareUpgrade, RefusedRequests)
{
    const std::string file = firmwareFile("app.bin", 10);
    firmwareUpgradeInfo noDevice = request({file});
    noDevice.deviceMac.clear();
    upgrade(noDevice);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 1));

    upgrade(request({firmwareFile("empty.bin", 0)}));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 2));
    // The -1 can arrive while the logger still counts as upgrading. Without this wait the next
    // request could be refused as a second one and not for its file.
    waitUntilIdle();
    upgrade(request({(folder / "missing.bin").string()}));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 3));
    waitUntilIdle();
    EXPECT_EQ(progress(), (std::vector<double>{-1.0, -1.0, -1.0}));
    EXPECT_TRUE(seen().empty());

    // A second request while the logger is upgrading is refused; the first goes on.
    std::atomic<bool> release{false};
    // Holds back the answer to 0x80 until released, which keeps the first upgrade under way for as
    // long as the test needs.
    script = [&](const SeenCommand& c, const std::vector<SeenCommand>&) {
        while (c.command == 0x80 && !release)
            std::this_thread::sleep_for(1ms);
        return 1;
    };
    upgrade(request({file}));
    ASSERT_TRUE(waitForCommand(0x80, 1));
    upgrade(request({file}));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 4));
    // The first upgrade is still held, so this fourth report can only be the refusal of the second
    // request.
    EXPECT_EQ(progress().back(), -1.0);
    release = true;
    ASSERT_TRUE(waitForCommand(0x8F, 1));
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 5));
    EXPECT_EQ(progress().back(), 100.0);
    const auto commands = seen();
    // A single 0x80 shows that the refused request never reached the logger.
    EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const SeenCommand& c) { return c.command == 0x80; }), 1);
}

TEST_F(FirmwareUpgrade, ALoggerOfAnotherModelTimesOutAtTheFirstStep)
{
    DataLoggerInfo other;
    other.deviceMac = "m17";
    other.deviceType = 17;
    other.connectState = 2;
    center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &other);
    firmwareUpgradeInfo info = request({firmwareFile("app.bin", 10)});
    // answer() skips this id, so no status comes back and the upgrade fails after 5 s or more.
    info.deviceMac = "m17";
    const auto started = std::chrono::steady_clock::now();
    upgrade(info);
    ASSERT_TRUE(host.waitFor(CALLBACKTYPE_otaProgress, 1, 10000ms));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 5s);
    EXPECT_EQ(progress(), std::vector<double>{-1.0});
    // TearDown waits only for the fixture's own logger, so this one is waited for and reported
    // gone here.
    waitUntilIdle("m17");
    other.connectState = 0;
    center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &other);
}
