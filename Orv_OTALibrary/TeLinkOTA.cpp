/*
 * Sends the update as a chain of writes steered by m_NowStep, which is set before each write and
 * decides in writeData what follows it. writeData and sendNextOtaPacketCommand call each other, so
 * one call from startOTA or characteristicRead runs nested through up to eight packets. The chain
 * breaks off when a read is requested and resumes in characteristicRead.
 */
#include "TeLinkOTA.h"

#include "OtaBytes.h"

using OtaBytes::trace;

namespace {

constexpr int32_t kBytesBetweenReads = 128;

} // namespace

const std::string TeLinkOTA::kCharacteristic = "00010203-0405-0607-0809-0a0b0c0d2b12";

TeLinkOTA::TeLinkOTA(std::string deviceAddress)
    : OTAObject(std::move(deviceAddress)), m_OtaPacketParser(std::make_unique<teLinkOtaPacketParser>())
{
}

TeLinkOTA::~TeLinkOTA()
{
    OTAObject::shutdown();
}

void TeLinkOTA::setOTAFile(std::vector<char> &image)
{
    OTAObject::setOTAFile(image);
    m_OtaPacketParser->set(image);
}

void TeLinkOTA::startOTA()
{
    m_OtaPacketParser->rewind();
    if (!m_OtaPacketParser->hasNextPacket()) {
        trace("TeLinkOTA startOTA: no image");
        return finishUpdate(false);
    }
    awaitDevice();
    sendOTAPrepareCommand();
}

void TeLinkOTA::sendOTAPrepareCommand()
{
    m_NowStep = 5;
    trace("TeLinkOTA-sendOTAPrepareCommand");
    writeData({0x00, char(0xFF)});
}

void TeLinkOTA::sendNextOtaPacketCommand()
{
    trace("TeLinkOTA sendNextOtaPacketCommand1");
    if (!m_OtaPacketParser->hasNextPacket()) {
        trace("TeLinkOTA sendNextOtaPacketCommand No hasNextPacket");
    } else {
        const std::vector<char> packet = m_OtaPacketParser->getNextPacket();
        m_NowStep = m_OtaPacketParser->isLast() ? 3 : 1;
        writeData(packet);
    }
    trace("TeLinkOTA sendNextOtaPacketCommand2");
}

void TeLinkOTA::writeData(const std::vector<char> &bytes)
{
    trace("writeData1");
    writeCharacteristicData(1, bytes, kCharacteristic);
    trace("writeData2");
    delay_ms(2);
    trace("nowStep:", int(m_NowStep));
    switch (m_NowStep) {
    case 5:
        // Set before the nested call, which writes 01 FF and then lands in case 7 to send the
        // first packet.
        m_NowStep = 7;
        writeData({0x01, char(0xFF)});
        break;
    case 7:
        sendNextOtaPacketCommand();
        break;
    case 1: {
        // The progress of the packet just written goes out before the next
        // one, so that it only rises.
        const int progress = m_OtaPacketParser->takeProgress();
        if (progress >= 0)
            reportProgress(double(progress));
        const int32_t sent = (m_OtaPacketParser->m_PacketIndex + 1) * 16;
        // With m_PacketIndex at 7, sent is 8 * 16 = 128 and the chain stops for a read; at 6 it is
        // 112 and the next packet follows at once. The last packet goes out at step 3, so no read
        // follows it.
        if (sent > 0 && sent % kBytesBetweenReads == 0) {
            // Must be in place before the read is requested, since characteristicRead ignores a
            // result at any other step.
            m_NowStep = 2;
            delay_ms(10);
            trace("readData");
            readCharacteristicData(kCharacteristic);
        } else {
            sendNextOtaPacketCommand();
        }
        break;
    }
    case 3:
        // Step 8 has no case, so the nested writeData returns right after the end command.
        m_NowStep = 8;
        writeData(m_OtaPacketParser->endCommand());
        reportProgress(100.0);
        finishUpdate(true);
        break;
    default:
        break;
    }
}

void TeLinkOTA::characteristicRead(const std::string &, const std::vector<char> &value)
{
    trace("nowStep:", int(m_NowStep));
    trace("characteristicRead:", OtaBytes::hex(value));
    if (m_NowStep != 2)
        return;
    deviceHeard();
    sendNextOtaPacketCommand();
}
