/*
 * Runs the update as a state machine with no thread of its own: each callback from the host does
 * one step and returns. m_NowStep tells characteristicWritten what to send once a control-point
 * write is confirmed, while onReply goes by the op code the device answers. The second start leads
 * from the version read through image size, init packet and receipt setting to the first burst.
 * From there each receipt calls sendFirmware, which eats m_OTAFile from the front until it is
 * empty.
 */
#include "nordicLegacyOTA.h"

#include "OtaBytes.h"
#include "OtaReplies.h"

#include <algorithm>
#include <cctype>

using OtaBytes::trace;

namespace {

constexpr size_t kPieceSize = 20;
// Must equal the receipt interval that onReply sends with op code 8, as the next burst waits for
// that receipt.
constexpr int kPiecesPerBurst = 10;

std::string upper(std::string text)
{
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

} // namespace

// Kept in upper case because onCharacteristicChanged compares it with the upper-cased UUID from
// the host.
const std::string nordicLegacyOTA::kControlPoint = "00001531-1212-EFDE-1523-785FEABCD123";
const std::string nordicLegacyOTA::kPacket = "00001532-1212-EFDE-1523-785FEABCD123";
const std::string nordicLegacyOTA::kVersion = "00001534-1212-EFDE-1523-785FEABCD123";

nordicLegacyOTA::nordicLegacyOTA(std::string deviceAddress) : OTAObject(std::move(deviceAddress)) {}

nordicLegacyOTA::~nordicLegacyOTA()
{
    OTAObject::shutdown();
}

bool nordicLegacyOTA::isReConnect()
{
    return m_ReConnect;
}

void nordicLegacyOTA::startOTA()
{
    enableNotification(kControlPoint);
    delay_ms(100);
    // Cleared by the first start and not set again, so every later start of this object goes
    // straight to the transfer.
    if (m_FirstStart) {
        readDfuVersionData();
        delay_ms(400);
        writeControlPointData(OtaBytes::of({0x01, 0x04}));
        m_FirstStart = false;
        m_ReConnect = true;
        // The device restarts into its boot loader; the host reconnects.
        pauseUpdate();
        return;
    }
    m_ReConnect = false;
    // Step 0 has no case in characteristicWritten, so a confirmation that arrives before the
    // version is read sends nothing.
    m_NowStep = 0;
    awaitDevice();
    readDfuVersionData();
}

void nordicLegacyOTA::writeControlPointData(const std::vector<char> &bytes)
{
    writeCharacteristicData(0, bytes, kControlPoint);
    trace("writeControlPointData:", OtaBytes::hex(bytes));
}

void nordicLegacyOTA::writePacketData(const std::vector<char> &bytes)
{
    writeCharacteristicData(1, bytes, kPacket);
}

void nordicLegacyOTA::readDfuVersionData()
{
    trace("readDfuVersionData:");
    readCharacteristicData(kVersion);
}

void nordicLegacyOTA::characteristicRead(const std::string &, const std::vector<char> &value)
{
    trace("characteristicRead:", OtaBytes::hex(value));
    deviceHeard();
    // A value shorter than two bytes, or one that begins with 1, counts as a sign of life but
    // starts nothing.
    if (value.size() >= 2 && value[0] != 1) {
        m_NowStep = 1;
        writeControlPointData(OtaBytes::of({0x01, 0x04}));
    }
}

void nordicLegacyOTA::characteristicWritten(const std::string &, const std::vector<char> &)
{
    trace("nowStep:", int(m_NowStep));
    deviceHeard();
    switch (m_NowStep) {
    case 1: {
        m_NowStep = 0;
        // Twelve bytes: two zero sizes, then the image size. m_OTAFile is still whole here, since
        // the first burst goes out only at step 5.
        std::vector<char> size;
        OtaBytes::appendU32(size, 0);
        OtaBytes::appendU32(size, 0);
        OtaBytes::appendU32(size, static_cast<uint32_t>(m_OTAFile.size()));
        writePacketData(size);
        trace("writeImageSize:", m_OTAFile.size());
        break;
    }
    case 2:
        m_NowStep = 0;
        trace("dfuPacketInitPacket");
        writePacketData(m_InitPacket);
        // Step 3 has no case either: the confirmation of 02 01 does nothing, and the device's
        // reply to op code 2 carries the update on.
        m_NowStep = 3;
        writeControlPointData(OtaBytes::of({0x02, 0x01}));
        break;
    case 4:
        m_NowStep = 5;
        writeControlPointData(OtaBytes::of({0x03}));
        break;
    case 5:
        m_NowStep = 0;
        sendFirmware();
        break;
    default:
        break;
    }
}

void nordicLegacyOTA::onCharacteristicChanged(const std::string &uuid, const std::vector<char> &value)
{
    trace("nordicLegacyOTA::onCharacteristicChanged");
    const std::string characteristic = upper(uuid);
    trace("onControlPointCharacteristicChanged-", characteristic, ":", OtaBytes::hex(value));
    if (characteristic != kControlPoint || value.empty())
        return;
    const OtaReplies::LegacyNotification n = OtaReplies::parseLegacyNotification(value);
    switch (n.kind) {
    case OtaReplies::LegacyNotification::Kind::Reply:
        deviceHeard();
        onReply(n.op, n.status);
        break;
    case OtaReplies::LegacyNotification::Kind::Receipt:
        deviceHeard();
        trace("size:", n.received);
        if (m_OTAFileSize > 0) {
            // Divides by m_OTAFileSize because m_OTAFile shrinks with each burst. With 200 of 800
            // bytes received, the progress is 25.
            const double progress = double(n.received) / double(m_OTAFileSize) * 100.0;
            trace("otaProgress:", progress);
            reportProgress(progress);
        }
        sendFirmware();
        break;
    case OtaReplies::LegacyNotification::Kind::Ignored:
        break;
    }
}

void nordicLegacyOTA::onReply(int8_t op, int8_t status)
{
    trace("otaReply-opCode:", int(op), ",value:", int(status));
    const bool success = status == 1;
    switch (op) {
    case 1:
        if (!success)
            return finishUpdate(false);
        m_NowStep = 2;
        writeControlPointData(OtaBytes::of({0x02, 0x00}));
        break;
    case 2:
        if (!success)
            return finishUpdate(false);
        m_NowStep = 4;
        // 0A 00 is 10 in little-endian order, a receipt after every ten packets, matching
        // kPiecesPerBurst.
        writeControlPointData(OtaBytes::of({0x08, 0x0A, 0x00}));
        break;
    case 3:
        if (!success) {
            trace("OTA失败");
            return finishUpdate(false);
        }
        writeControlPointData(OtaBytes::of({0x04}));
        break;
    case 4:
        if (!success) {
            trace("OTA失败");
            return finishUpdate(false);
        }
        writeControlPointData(OtaBytes::of({0x05}));
        reportProgress(100.0);
        finishUpdate(true);
        break;
    default:
        break;
    }
}

// Up to ten pieces of 20 bytes from the front of the image; the last piece
// (20 bytes or fewer) goes after a 10 ms wait and is dropped once sent.
void nordicLegacyOTA::sendFirmware()
{
    // An image of 450 bytes goes out as 200, 200 and 50 bytes, the last burst being two pieces of
    // 20 and one of 10. A receipt that comes when the image is used up finds the loop condition
    // false and sends nothing.
    for (int piece = 0; piece < kPiecesPerBurst && !m_OTAFile.empty(); ++piece) {
        if (m_OTAFile.size() > kPieceSize) {
            writePacketData(std::vector<char>(m_OTAFile.begin(), m_OTAFile.begin() + kPieceSize));
            m_OTAFile.erase(m_OTAFile.begin(), m_OTAFile.begin() + kPieceSize);
            continue;
        }
        delay_ms(10);
        // The image is emptied before the write, so a receipt arriving during it finds nothing
        // left to send.
        const std::vector<char> last = std::move(m_OTAFile);
        m_OTAFile.clear();
        writePacketData(last);
        return;
    }
}
