#pragma once

// The worker behind one upgrade object: the run on its own thread, the
// framing of received bytes and the handling of the boot loader's replies.
// The reply members are written by the thread that feeds received bytes and
// polled by the run, so they are atomic; no lock is held while waiting.

#include "Orv_UpgradeLibrary.h"
#include "UpgradePacket.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class UpgradeWorker
{
public:
    using Sleep = std::function<void(int milliseconds)>;

    // Starts a run of worker on a detached thread that keeps the worker
    // alive until it has reported its status. Refused while a run is going.
    static void start(const std::shared_ptr<UpgradeWorker> &worker, const upgradeInfo &request);

    void getAppVersion();
    void appendReviceData(const std::vector<uint8_t> &bytes);

    // How every wait of a run passes; a real sleep unless a test replaces it.
    // Set it before any run starts.
    static void setSleep(Sleep sleep);

    Orv_UpgradeLibrary::DataTransmissionCallback m_dataTransmissionCallback;
    Orv_UpgradeLibrary::UpgradeProcessCallback m_upgradeProcessCallback;
    Orv_UpgradeLibrary::UpgradeStatusCallback m_upgradeStatusCallback;
    Orv_UpgradeLibrary::FirwareInfoCallback m_firwareInfoCallback;

private:
    void startUpgrade(const upgradeInfo &request);
    int sendFileBlocks(const upgradeInfo &request);
    bool awaitFlag(const std::atomic<bool> &flag, int polls);
    void send(const std::string &device, int tag, uint8_t code, const UpgradePacket::Bytes &payload);
    void reportStatus(const std::string &device, int status);
    void analyzeReply(const uint8_t *reply, uint32_t length);
    void fileSendStartAnalysis(const uint8_t *reply);
    void fileSendEndAnalysis(const uint8_t *reply);
    std::string currentDevice() const;

    static void wait(int milliseconds);

    std::vector<uint8_t> m_receiveBuffer;
    mutable std::mutex m_requestMutex; // the request is read by the receiving and the host threads
    upgradeInfo m_request;
    int64_t m_fileSize = -1;
    std::atomic<bool> m_FileStartFlag{false};
    std::atomic<int32_t> m_blockResult{-1};
    std::atomic<bool> m_FileEndFlag{false};
    std::atomic<bool> m_running{false};
};
