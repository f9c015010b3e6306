#pragma once

// SYD OTA: erase, then the image in sections of 256 packets of 20 bytes
// (5120 bytes), each announced with its offset, length and 16-bit sum; the
// device's sum of each finished section is read back and a section that
// differs is sent again (three times at most in one update); an end command
// carries the image size and the sum of the whole image. Every step runs on
// a write confirmation or a read result of the one characteristic.

#include "OTAObject.h"

class sydOTA : public OTAObject
{
public:
    static const std::string kCharacteristic;
    static constexpr int32_t MAX_TRANS_COUNT_V30 = 20;
    static constexpr int32_t MAX_TRANS_SECTIONALL_PACKET_COUNT = 256;
    static constexpr int32_t kSectionSize = MAX_TRANS_COUNT_V30 * MAX_TRANS_SECTIONALL_PACKET_COUNT;
    static constexpr int32_t kMaxResends = 3;

    explicit sydOTA(std::string deviceAddress);
    ~sydOTA() override;

    void startOTA() override;
    void onCharacteristicChanged(const std::string &, const std::vector<char> &) override {}
    void characteristicRead(const std::string &uuid, const std::vector<char> &value) override;
    void characteristicWritten(const std::string &uuid, const std::vector<char> &value) override;

private:
    void write(const std::vector<char> &bytes);
    void read();
    void sendSection(const std::vector<char> &readBack);
    void sendPacket();
    void sendEnd();

    int32_t m_SectionLength = 0;
    int32_t m_SectionCount = 0;
    int32_t SendPacketID = 0;
    int32_t SendPacketAllNum = 0;
    int32_t m_SectionIndex = 0;
    uint16_t m_FileChecksum = 0;
    uint16_t m_SectionChecksum = 0;
    uint8_t m_NowStep = 0;
    int32_t m_RetryCount = 0;
    int32_t m_dataPacketCount = 0;
};
