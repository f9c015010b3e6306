#pragma once

// Nordic legacy DFU: the first start makes the running application restart
// into its boot loader; after the host has reconnected, the second start
// sends the image size, the init packet and the image in bursts of ten
// 20-byte packets, each burst released by the device's packet receipt
// notification, then validates and activates the image. Every step runs on
// a write confirmation, a read result or a control-point notification.

#include "OTAObject.h"

class nordicLegacyOTA : public OTAObject
{
public:
    static const std::string kControlPoint;
    static const std::string kPacket;
    static const std::string kVersion;

    explicit nordicLegacyOTA(std::string deviceAddress);
    ~nordicLegacyOTA() override;

    void startOTA() override;
    void onCharacteristicChanged(const std::string &uuid, const std::vector<char> &value) override;
    void characteristicRead(const std::string &uuid, const std::vector<char> &value) override;
    void characteristicWritten(const std::string &uuid, const std::vector<char> &value) override;
    bool isReConnect() override;

private:
    void writeControlPointData(const std::vector<char> &bytes);
    void writePacketData(const std::vector<char> &bytes);
    void readDfuVersionData();
    void onReply(int8_t op, int8_t status);
    void sendFirmware();

    uint8_t m_NowStep = 0;
    bool m_FirstStart = true;
    bool m_ReConnect = false;
};
