#include "UpgradeWorker.h"

#include "UpgradeTrace.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

namespace {

constexpr int kPollMs = 11;
constexpr int kStartPolls = 3000;
constexpr int kBlockPolls = 1000;
constexpr int kEndPolls = 2000;
constexpr int kBlockAttempts = 5;
constexpr uint64_t kMaxFileSize = 0xFFFFFFFFull; // the size goes out as 32 bits

UpgradeWorker::Sleep &sleepFunction()
{
    static UpgradeWorker::Sleep sleep = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    return sleep;
}

UpgradePacket::Bytes sizePayload(int64_t size)
{
    const auto low = static_cast<uint32_t>(size);
    return {static_cast<uint8_t>(low), static_cast<uint8_t>(low >> 8), static_cast<uint8_t>(low >> 16),
            static_cast<uint8_t>(low >> 24)};
}

// The least length field of each handled reply code.
uint32_t leastLength(uint8_t code)
{
    switch (code) {
    case UpgradePacket::FirmwareInfoReply: return 10;
    case UpgradePacket::BlankReply: return 5;
    case UpgradePacket::FileEndReply:
    case UpgradePacket::BlockReply:
    case UpgradePacket::FileStartReply: return 6;
    case UpgradePacket::BootVersionReply: return 8;
    default: return UINT32_MAX;
    }
}

} // namespace

void UpgradeWorker::setSleep(Sleep sleep)
{
    sleepFunction() = std::move(sleep);
}

void UpgradeWorker::wait(int milliseconds)
{
    sleepFunction()(milliseconds);
}

void UpgradeWorker::start(const std::shared_ptr<UpgradeWorker> &worker, const upgradeInfo &request)
{
    if (worker->m_running.exchange(true)) {
        upgradeTrace("upgrade busy\n");
        return;
    }
    {
        std::lock_guard lock(worker->m_requestMutex);
        worker->m_request = request;
    }
    std::thread([worker, request] { worker->startUpgrade(request); }).detach();
}

std::string UpgradeWorker::currentDevice() const
{
    std::lock_guard lock(m_requestMutex);
    return m_request.device;
}

void UpgradeWorker::send(const std::string &device, int tag, uint8_t code, const UpgradePacket::Bytes &payload)
{
    m_dataTransmissionCallback(device, tag, UpgradePacket::buildPacket(code, payload));
}

void UpgradeWorker::reportStatus(const std::string &device, int status)
{
    // The run is over once its status is out; the host may start the next
    // one from the status callback.
    m_running = false;
    if (m_upgradeStatusCallback)
        m_upgradeStatusCallback(device, status);
}

bool UpgradeWorker::awaitFlag(const std::atomic<bool> &flag, int polls)
{
    for (int i = 0; i < polls && !flag; ++i)
        wait(kPollMs);
    return flag;
}

void UpgradeWorker::startUpgrade(const upgradeInfo &request)
{
    const std::string &device = request.device;
    upgradeTrace("startUpgrade\n");
    if (!m_dataTransmissionCallback) {
        reportStatus(device, -5);
        return;
    }

    // The file is checked before anything reaches the device: a regular file
    // whose size the start packet can carry, with at least one byte.
    std::error_code error;
    const std::filesystem::path path(request.filePath);
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::is_regular_file(status)) {
        reportStatus(device, -4);
        upgradeTrace("File does not exist or is a directory.\n\n");
        return;
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMaxFileSize) {
        reportStatus(device, -4);
        upgradeTrace("File is empty or too large.\n\n");
        return;
    }

    m_FileStartFlag = false;
    m_FileEndFlag = false;
    m_fileSize = static_cast<int64_t>(size);
    upgradeTrace("File size: " << m_fileSize << " bytes\n\n");

    // Boot-loader switch.
    const UpgradePacket::Bytes switchBytes =
        UpgradePacket::switchCommand(request.deviceId, request.firmwareKind, request.transferMode);
    if (!switchBytes.empty()) {
        m_dataTransmissionCallback(device, 0, switchBytes);
        wait(request.firmwareKind == 2 ? 10000 : 5000);
    }

    // Boot-loader version query; its reply is not awaited.
    upgradeTrace("getBootVersion:" << device << '\n');
    send(device, 1, UpgradePacket::BootVersionQuery, {0x00});
    wait(101);

    upgradeTrace("upgradeStrat1\n");
    send(device, 2, UpgradePacket::FileStart, sizePayload(m_fileSize));
    const bool started = awaitFlag(m_FileStartFlag, kStartPolls);
    upgradeTrace("upgradeStrat2:" << (started ? 1 : 0) << '\n');
    if (!started) {
        upgradeTrace("upgradeStrat fail\n");
        reportStatus(device, -1);
        return;
    }

    const int blocks = sendFileBlocks(request);
    if (blocks < 0) {
        reportStatus(device, blocks);
        return;
    }

    upgradeTrace("File size: " << m_fileSize << " bytes\n\n");
    send(device, 4, UpgradePacket::FileEnd, sizePayload(m_fileSize));
    if (!awaitFlag(m_FileEndFlag, kEndPolls)) {
        reportStatus(device, -2);
        return;
    }

    send(device, 5, UpgradePacket::Finish, {0x00});
    if (m_upgradeProcessCallback)
        m_upgradeProcessCallback(device, 100.0);
    reportStatus(device, 1);
}

int UpgradeWorker::sendFileBlocks(const upgradeInfo &request)
{
    std::ifstream file(request.filePath, std::ios::binary);
    if (!file)
        return -4;
    const size_t blockSize = request.transferMode == 2 ? 256 : 1024;
    upgradeTrace("bufSize:" << blockSize << '\n');

    UpgradePacket::Bytes block(blockSize);
    auto readBlock = [&] {
        file.read(reinterpret_cast<char *>(block.data()), static_cast<std::streamsize>(blockSize));
        const auto got = static_cast<size_t>(file.gcount());
        upgradeTrace("ifs.read:" << got << '\n');
        return got;
    };

    int64_t sent = 0;
    for (size_t got = readBlock(); got > 0; got = readBlock()) {
        const UpgradePacket::Bytes payload(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
        bool accepted = false;
        for (int attempt = 0; attempt < kBlockAttempts && !accepted; ++attempt) {
            m_blockResult = -1;
            send(request.device, 3, UpgradePacket::DataBlock, payload);
            for (int i = 0; i < kBlockPolls && m_blockResult < 0; ++i)
                wait(kPollMs);
            accepted = m_blockResult == 1;
        }
        if (!accepted)
            return -3;

        sent += static_cast<int64_t>(got);
        if (m_upgradeProcessCallback)
            m_upgradeProcessCallback(request.device,
                                     std::min(99.99, static_cast<double>(sent) / static_cast<double>(m_fileSize) * 100.0));
        if (request.firmwareKind == 2)
            wait(kPollMs);
    }
    upgradeTrace("count:" << sent);
    return 0;
}

void UpgradeWorker::getAppVersion()
{
    const std::string device = currentDevice();
    upgradeTrace("getBootVersion:" << device << '\n');
    if (m_dataTransmissionCallback)
        send(device, 1, UpgradePacket::AppVersionQuery, {0x00});
}

void UpgradeWorker::appendReviceData(const std::vector<uint8_t> &bytes)
{
    m_receiveBuffer.insert(m_receiveBuffer.end(), bytes.begin(), bytes.end());
    size_t start = 0;
    while (m_receiveBuffer.size() - start >= UpgradePacket::kMinPacketSize) {
        const uint8_t *packet = m_receiveBuffer.data() + start;
        if (packet[0] != 0x55 || packet[1] != 0x66) {
            ++start;
            continue;
        }
        const uint32_t length = UpgradePacket::readLength(packet + 3);
        if (length < 5 || length > UpgradePacket::kMaxLength) {
            ++start;
            continue;
        }
        const size_t packetSize = static_cast<size_t>(length) + 6;
        if (m_receiveBuffer.size() - start < packetSize)
            break;
        if (packet[length + 4] != 0x77 || packet[length + 5] != 0x88) {
            ++start;
            continue;
        }
        if (!UpgradePacket::CheckCRC16(packet, length)) {
            ++start;
            upgradeTrace("appendReviceData CheckCRC16 fail\n");
            continue;
        }
        analyzeReply(packet, length);
        start += packetSize;
    }
    m_receiveBuffer.erase(m_receiveBuffer.begin(), m_receiveBuffer.begin() + static_cast<std::ptrdiff_t>(start));
}

void UpgradeWorker::analyzeReply(const uint8_t *reply, uint32_t length)
{
    const uint8_t code = reply[2];
    if (length < leastLength(code))
        return;
    switch (code) {
    case UpgradePacket::FirmwareInfoReply: {
        if (!m_firwareInfoCallback)
            return;
        char version[9];
        std::snprintf(version, sizeof version, "%02X%02X%02X%02X", reply[7], reply[8], reply[9], reply[10]);
        firwareInfo info;
        info.device = currentDevice();
        info.type = static_cast<int8_t>(reply[11]);
        info.version = version;
        m_firwareInfoCallback(info);
        return;
    }
    case UpgradePacket::FileEndReply:
        fileSendEndAnalysis(reply);
        return;
    case UpgradePacket::BlockReply:
        m_blockResult = static_cast<int8_t>(reply[7]);
        return;
    case UpgradePacket::FileStartReply:
        fileSendStartAnalysis(reply);
        return;
    default: // the blank and the boot-version replies change nothing
        return;
    }
}

void UpgradeWorker::fileSendStartAnalysis(const uint8_t *reply)
{
    m_FileStartFlag = reply[7] != 0;
    upgradeTrace("fileSendStartAnalysis-m_FileStartFlag:" << (m_FileStartFlag ? 1 : 0) << '\n');
}

void UpgradeWorker::fileSendEndAnalysis(const uint8_t *reply)
{
    m_FileEndFlag = reply[7] != 0;
    upgradeTrace("fileSendEndAnalysis-m_FileEndFlag:" << (m_FileEndFlag ? 1 : 0));
}
