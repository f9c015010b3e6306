#pragma once

// Nordic Secure DFU. In the application the first start names the boot
// loader ("DFU" and three random digits) through the buttonless
// characteristic and makes the device restart into it. After the host has
// reconnected, the second start runs the transfer on a worker thread: the
// init packet as the command object, then the image as data objects of the
// size the device accepts, each confirmed by the device's CRC-32 and
// executed. Two attempts; every reply is awaited for the reply time-out and
// counts as refused when none comes.
//
// Notifications only fill the reply buffer that the worker waits on; the
// worker calls the write, progress and finish callbacks from its thread.

#include "OTAObject.h"
#include "OtaReplies.h"
#include "nordicSecureOtaPacketParser.h"

#include <condition_variable>
#include <memory>
#include <optional>
#include <thread>

class nordicSecureOTA : public OTAObject
{
public:
    static const std::string kControlPoint;
    static const std::string kData;
    static const std::string kButtonless;

    explicit nordicSecureOTA(std::string deviceAddress);
    ~nordicSecureOTA() override;

    void setOTAFile(std::vector<char> &image, std::vector<char> &initPacket) override;
    using OTAObject::setOTAFile;
    void startOTA() override;
    void onCharacteristicChanged(const std::string &uuid, const std::vector<char> &value) override;
    void characteristicRead(const std::string &, const std::vector<char> &) override {}
    void characteristicWritten(const std::string &, const std::vector<char> &) override {}
    bool isReConnect() override;
    void shutdown() override;

private:
    void gotoOTAMode();
    void sendOTA();
    bool sendInitPacket();
    bool sendFirmware();
    OtaReplies::SecureObjectInfo selectObject(uint8_t type);
    bool setPacketReceiptNotifications(int32_t value);
    bool writeCreateRequest(uint8_t type, uint32_t size);
    OtaReplies::SecureChecksum readChecksum();
    bool writeExecute();
    void writeControlPointData(const std::vector<char> &bytes);
    void writeData(const std::vector<char> &bytes);
    // The reply to the last command; none when the device stayed silent or
    // the engine is going.
    std::optional<std::vector<char>> readNotificationResponse();
    std::vector<char> request(const std::vector<char> &command);

    std::unique_ptr<nordicSecureOtaPacketParser> m_OtaPacketParser;
    int32_t m_PrnValue = 12;
    std::vector<char> m_ResponseData;
    bool m_GotoOTAMode = true;
    std::atomic<bool> m_ReConnect{false};

    std::mutex m_responseMutex; // guards m_ResponseData and m_stopping
    std::condition_variable m_responseChanged;
    bool m_stopping = false;
    std::atomic<bool> m_running{false};
    std::thread m_worker;
};
