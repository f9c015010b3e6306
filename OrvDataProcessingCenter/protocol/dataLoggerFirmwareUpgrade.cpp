// Firmware upgrade of a model-67 logger over its own protocol: begin, the
// package information, then per file its start, its pages and its end, and
// the completion. Each step waits for the logger's status answer, which the
// Model67 codec keeps; progress and failure go to the host directly under
// CALLBACKTYPE_otaProgress.
#include "dataLoggerProtocolAnalysis.h"
#include "orvDebug.h"

#include "dataLoggerCommandCodes.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerFirmwareFileReader.h"
#include "dataLoggerModel67ProtocolAnalysis.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

namespace cmd = dataLoggerCommand;

// Each round sleeps for at least 1 ms, so a step without an answer gives up after 5 seconds or
// somewhat more.
constexpr int statusWaitRounds = 5000; // of 1 ms each
constexpr int pageAttempts = 3;
constexpr int8_t restartStatus = 5;
constexpr auto restartWait = std::chrono::seconds(5);
constexpr double failed = -1.0;

bool isUpgradeModel(const std::string& deviceMac)
{
    return dataLoggerDeviceManage::getInstance()->getDataLoggerInfo(deviceMac).deviceType == 67;
}

} // namespace

// Admits the request and returns; the upgrade itself runs on a detached thread. A second request
// for a device that is still upgrading is answered with the failure value and starts nothing.
void dataLoggerProtocolAnalysis::upgradeFirmware(firmwareUpgradeInfo info)
{
    {
        std::lock_guard lock(m_upgradeMutex);
        // A device takes one upgrade at a time; the empty id fails in the sequence.
        if (!info.deviceMac.empty() && !m_upgradingDevices.insert(info.deviceMac).second) {
            orvDebug("upgradeFirmware already upgrading:%s\n", info.deviceMac.c_str());
            reportUpgradeProgress(info.deviceMac, failed);
            return;
        }
    }
    try {
        std::thread([this, info = std::move(info)] {
            bool succeeded = false;
            try {
                succeeded = runFirmwareUpgrade(info);
            } catch (const std::exception& e) {
                orvDebug("upgradeFirmware:%s\n", e.what());
            }
            // Every way to fail, an exception included, ends in this one report, so the sequence
            // itself returns false without reporting.
            if (!succeeded)
                reportUpgradeProgress(info.deviceMac, failed);
            // The device is released last: a new request for it is admitted only after the old run
            // has sent its final report.
            std::lock_guard lock(m_upgradeMutex);
            m_upgradingDevices.erase(info.deviceMac);
        }).detach();
    } catch (...) {
        std::lock_guard lock(m_upgradeMutex);
        m_upgradingDevices.erase(info.deviceMac);
        throw;
    }
}

bool dataLoggerProtocolAnalysis::isUpgrading(const std::string& deviceMac) const
{
    std::lock_guard lock(m_upgradeMutex);
    return m_upgradingDevices.count(deviceMac) != 0;
}

// Polls the codec once per round, sleeping before each look. For a device of another model there
// is no status to read, so the call uses up all its rounds and returns false.
bool dataLoggerProtocolAnalysis::waitUpgradeStatus(const std::string& deviceMac, int command, int8_t& code, int count)
{
    const bool upgradeModel = isUpgradeModel(deviceMac);
    for (int round = 0; round < count; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (upgradeModel && dataLoggerModel67ProtocolAnalysis::getInstance()->getUpgradeStatus(deviceMac, command, code))
            return true;
    }
    return false;
}

void dataLoggerProtocolAnalysis::clearDeviceUpgradeStatus(const std::string& deviceMac)
{
    if (isUpgradeModel(deviceMac))
        dataLoggerModel67ProtocolAnalysis::getInstance()->clearUpgradeStatus(deviceMac);
}

void dataLoggerProtocolAnalysis::reportUpgradeProgress(const std::string& deviceMac, double progress)
{
    // The pointer is copied once so that the check and the call below use the same value.
    const HostCallback host = callback;
    if (!host)
        return;
    firmwareProgress report{deviceMac, progress};
    // The report lives on this stack frame: the host may use the pointer during the call only and
    // has to copy what it keeps.
    host(CALLBACKTYPE_otaProgress, &report);
}

// One request and its answer: cmd selects the frame to send, command is the key under which the
// codec keeps the logger's status. The two differ, for example fileTransfer is sent and 0x83 is
// waited for.
bool dataLoggerProtocolAnalysis::upgradeStep(const std::string& deviceMac, int cmd, int command,
                                             const std::vector<uint8_t>& payload, const char* name,
                                             bool printsStatus, const char* codeLine, int8_t& code)
{
    // Has to come before sending: a status left by the step or attempt before would otherwise be
    // taken for the answer to this one.
    clearDeviceUpgradeStatus(deviceMac);
    std::vector<uint8_t> parameter = payload;
    sendCommand(deviceMac, cmd, &parameter);
    if (!waitUpgradeStatus(deviceMac, command, code, statusWaitRounds)) {
        orvDebug("%s outTime\n", name);
        return false;
    }
    if (printsStatus)
        orvDebug("%s readUpgradeStatusCode:%d\n", name, code);
    // Only a positive status lets the sequence go on; zero and negative values are a refusal. The
    // value stays in code for the caller.
    if (code > 0)
        return true;
    if (codeLine)
        orvDebug("%s%d\n", codeLine, code);
    return false;
}

bool dataLoggerProtocolAnalysis::runFirmwareUpgrade(const firmwareUpgradeInfo& info)
{
    const std::string& deviceMac = info.deviceMac;
    if (deviceMac.empty())
        return false;

    dataLoggerFirmwareFileReader reader;
    // Files that are all empty are refused here too, which also keeps the progress division below
    // from dividing by zero.
    if (!reader.open(info.firmwareFiles) || reader.totalSize() == 0) {
        orvDebug("upgradeFirmware no firmware to send\n");
        return false;
    }
    const std::size_t fileCount = reader.fileCount();
    int8_t code = 0;

    if (!upgradeStep(deviceMac, cmd::firmwareUpgradeBegins, 0x80, {}, "firmwareUpgradeBegins", true, nullptr, code))
        return false;
    // The restart status is positive, so the begin step has passed; it only adds a notice to the
    // host and a pause before the package information goes out.
    const bool restart = code == restartStatus;
    orvDebug("firmwareUpgradeBegins-restart:%d\n", restart ? 1 : 0);
    if (restart) {
        if (const HostCallback host = callback) {
            std::string device = deviceMac;
            host(CALLBACKTYPE_firmwareUpgradeRestart, &device);
        }
        std::this_thread::sleep_for(restartWait);
    }

    // The count fits its byte because open() refuses more than 255 files.
    const std::vector<uint8_t> packageInfo{static_cast<uint8_t>(info.firmwareType & 0xFF),
                                           static_cast<uint8_t>(fileCount)};
    if (!upgradeStep(deviceMac, cmd::firmwareUpgradeInfoSend, 0x81, packageInfo, "firmwareUpgradeInfoSend", true,
                     "firmwareUpgradeInfoSend code:", code))
        return false;
    orvDebug("totalFileCount:%zu\n", fileCount);

    std::uint64_t sent = 0;
    for (std::size_t k = 0; k < fileCount; ++k) {
        const std::uint32_t size = reader.fileSize(k);
        const std::string& name = reader.fileName(k);
        orvDebug("FileInfo:%u,%s\n", size, name.c_str());
        // File index, then the size with its low byte first: 70000 bytes (0x00011170) travel as 70
        // 11 01 00. The name follows without a terminator.
        std::vector<uint8_t> start{static_cast<uint8_t>(k), static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8),
                                   static_cast<uint8_t>(size >> 16), static_cast<uint8_t>(size >> 24)};
        start.insert(start.end(), name.begin(), name.end());
        if (!reader.openFile(k)
            || !upgradeStep(deviceMac, cmd::fileTransferStart, 0x82, start, "onFileTransferStart", false,
                            "onFileTransferStart Code:", code))
            return false;

        std::uint32_t pageNumber = 0;
        while (const auto page = reader.nextPage()) {
            // The page number also goes low byte first, page 300 as 2C 01. It starts again at 0
            // for each file, and the reader's page limit keeps it within 16 bits.
            std::vector<uint8_t> payload{static_cast<uint8_t>(pageNumber), static_cast<uint8_t>(pageNumber >> 8)};
            payload.insert(payload.end(), page->begin(), page->end());
            bool delivered = false;
            // A page that is refused or not answered is sent again unchanged, with the same page
            // number; after the third miss the whole upgrade fails.
            for (int attempt = 0; attempt < pageAttempts && !delivered; ++attempt)
                delivered = upgradeStep(deviceMac, cmd::fileTransfer, 0x83, payload, "onFileTransfer", false,
                                        "onFileTransfer Code:", code);
            if (!delivered)
                return false;
            ++pageNumber;
            // Counted only once the logger has accepted the page, so repeated attempts do not
            // inflate the progress. The sum runs over all files: with files of 3000 and 1000 bytes
            // the first page gives 1024 / 4000 = 25.6 percent.
            sent += page->size();
            const double progress = static_cast<double>(sent) / static_cast<double>(reader.totalSize()) * 100.0;
            orvDebug("FirmwareUpdate Progress:%f\n", progress);
            reportUpgradeProgress(deviceMac, progress);
        }
        // The page loop ends the same way at the end of the file and on a read error. Without this
        // check a cut-off file would be announced as complete.
        if (reader.readFailed())
            return false;
        if (!upgradeStep(deviceMac, cmd::fileTransferComplete, 0x84, {static_cast<uint8_t>(k)},
                         "onFileTransferComplete", false, "onFileTransferComplete Code:", code))
            return false;
        reader.closeFile();
    }

    // The host has already seen 100 percent after the last page; a refusal here still makes the
    // run fail, and the failure value follows that 100.
    if (!upgradeStep(deviceMac, cmd::firmwareUpgradeCompleted, 0x8F, {}, "firmwareUpgradeCompleted", false,
                     "firmwareUpgradeCompleted Code:", code))
        return false;
    orvDebug("firmwareUpgradeCompleted\n");
    return true;
}
