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
// Notifications only fill the reply buffer that the worker waits on, and
// only with the answer to the command it has written: a packet receipt or
// a late reply to an earlier command may reach the host after the next
// command has gone out, and is dropped. The worker calls the write,
// progress and finish callbacks from its thread.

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
    // written: the bytes the device must count (receipts count fewer).
    OtaReplies::SecureChecksum readChecksum(int64_t written);
    bool writeExecute();
    void writeControlPointData(const std::vector<char> &bytes, int64_t written = 0);
    void writeData(const std::vector<char> &bytes);
    // The reply to the last command; none when the device stayed silent or
    // the engine is going.
    std::optional<std::vector<char>> readNotificationResponse();
    std::vector<char> request(const std::vector<char> &command, int64_t written = 0);

    std::unique_ptr<nordicSecureOtaPacketParser> m_OtaPacketParser;
    int32_t m_PrnValue = 12;
    std::vector<char> m_ResponseData;
    bool m_GotoOTAMode = true;
    std::atomic<bool> m_ReConnect{false};

    // The command whose answer m_ResponseData may take: its op code, and for
    // a checksum the bytes written.
    uint8_t m_awaitedOp = 0;
    int64_t m_awaitedCount = 0;

    std::mutex m_responseMutex; // guards m_ResponseData, the awaited command and m_stopping
    std::condition_variable m_responseChanged;
    bool m_stopping = false;
    std::atomic<bool> m_running{false};
    std::thread m_worker;
};
