#pragma once

// Telink OTA: prepare (00 FF), start (01 FF), the image in numbered packets
// of 16 bytes, all written without response; after every 8 packets the
// engine reads the characteristic and goes on when the result comes; the
// end command (02 FF) closes the update.

#include "OTAObject.h"
#include "teLinkOtaPacketParser.h"

#include <memory>

class TeLinkOTA : public OTAObject
{
public:
    static const std::string kCharacteristic;

    explicit TeLinkOTA(std::string deviceAddress);
    ~TeLinkOTA() override;

    using OTAObject::setOTAFile;
    void setOTAFile(std::vector<char> &image) override;
    void startOTA() override;
    void onCharacteristicChanged(const std::string &, const std::vector<char> &) override {}
    void characteristicRead(const std::string &uuid, const std::vector<char> &value) override;
    void characteristicWritten(const std::string &, const std::vector<char> &) override {}

private:
    void sendOTAPrepareCommand();
    void sendNextOtaPacketCommand();
    void writeData(const std::vector<char> &bytes);

    uint8_t m_NowStep = 0;
    std::unique_ptr<teLinkOtaPacketParser> m_OtaPacketParser;
};
