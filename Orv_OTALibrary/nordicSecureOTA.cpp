/*
 * Carries out the transfer as a sequence of blocking requests on a worker thread, while the host's
 * notifications arrive on other calls. request records which answer it expects, writes the command
 * and sleeps on m_responseChanged; onCharacteristicChanged stores the matching answer in
 * m_ResponseData and wakes it. m_responseMutex guards this exchange, and m_running keeps the
 * parser's data from being replaced while the worker reads it. shutdown sets m_stopping, which
 * makes every pending or later request come back empty, so the worker soon ends.
 */
#include "nordicSecureOTA.h"

#include "OtaBytes.h"

#include <random>

using OtaBytes::trace;

namespace {

constexpr uint8_t kCreate = 0x01;
constexpr uint8_t kReceiptNotifications = 0x02;
constexpr uint8_t kChecksum = 0x03;
constexpr uint8_t kExecute = 0x04;
constexpr uint8_t kSelect = 0x06;
constexpr uint8_t kCommandObject = 1;
constexpr uint8_t kDataObject = 2;
// Rounds of create, send and checksum for the init packet within one attempt.
constexpr int kCommandObjectTries = 3;
// Whole transfers, each beginning again with the init packet.
constexpr int kAttempts = 2;

} // namespace

const std::string nordicSecureOTA::kControlPoint = "8ec90001-f315-4f60-9fb8-838830daea50";
const std::string nordicSecureOTA::kData = "8ec90002-f315-4f60-9fb8-838830daea50";
const std::string nordicSecureOTA::kButtonless = "8ec90003-f315-4f60-9fb8-838830daea50";

nordicSecureOTA::nordicSecureOTA(std::string deviceAddress)
    : OTAObject(std::move(deviceAddress)), m_OtaPacketParser(std::make_unique<nordicSecureOtaPacketParser>())
{
}

nordicSecureOTA::~nordicSecureOTA()
{
    // Has to run before the members are destroyed: destroying a std::thread that is still joinable
    // terminates the program.
    nordicSecureOTA::shutdown();
}

void nordicSecureOTA::shutdown()
{
    {
        // Set under the mutex so that the worker cannot miss the wake-up between testing its wait
        // condition and going to sleep.
        std::lock_guard lock(m_responseMutex);
        m_stopping = true;
    }
    m_responseChanged.notify_all();
    if (m_worker.joinable()) {
        // True when shutdown is called from a callback that the worker is running. A thread cannot
        // join itself, so it is detached instead.
        if (m_worker.get_id() == std::this_thread::get_id())
            m_worker.detach();
        else
            m_worker.join();
    }
    OTAObject::shutdown();
}

bool nordicSecureOTA::isReConnect()
{
    return m_ReConnect;
}

void nordicSecureOTA::setOTAFile(std::vector<char> &image, std::vector<char> &initPacket)
{
    trace("nordicSecureOTA::setOTAFile");
    // The worker reads the parser's image and init packet without a lock, so they must not change
    // during an update.
    if (m_running) {
        trace("nordicSecureOTA::setOTAFile refused: an update is running");
        return;
    }
    m_OtaPacketParser->initOtaPacket(image, initPacket);
}

void nordicSecureOTA::startOTA()
{
    trace("nordicSecureOTA::startOta");
    // Until gotoOTAMode has gone through once, every start leads there and no transfer begins.
    if (m_GotoOTAMode)
        return gotoOTAMode();
    if (m_running) {
        trace("nordicSecureOTA::startOta refused: an update is running");
        return;
    }
    enableNotification(kControlPoint);
    delay_ms(100);
    m_ReConnect = false;
    // Assigning to a std::thread that is still joinable would terminate the program, so the old
    // worker is joined even though its work is over.
    if (m_worker.joinable())
        m_worker.join(); // the previous update's worker, which has ended
    m_OtaPacketParser->resetState();
    // Set before the thread exists, so that a further startOTA or setOTAFile is refused from this
    // point on.
    m_running = true;
    m_worker = std::thread(&nordicSecureOTA::sendOTA, this);
}

void nordicSecureOTA::gotoOTAMode()
{
    trace("nordicSecureOTA::gotoOTAMode");
    // Returns with m_GotoOTAMode still true, so the next start tries this again.
    if (!m_IndicationEnabled)
        return;
    enableIndication(kButtonless);
    delay_ms(100);
    std::random_device device;
    std::mt19937 generator(device());
    // Always three digits, so the name is always six characters. For 427 it is DFU427 and the
    // bytes written are 02 06 44 46 55 34 32 37.
    const int number = std::uniform_int_distribution<int>(100, 999)(generator);
    trace("Random integer: ", number);
    m_BootLoaderName = "DFU" + std::to_string(number);
    trace("m_BootLoaderName: ", m_BootLoaderName);
    std::vector<char> name = OtaBytes::of({0x02, int(m_BootLoaderName.size())});
    name.insert(name.end(), m_BootLoaderName.begin(), m_BootLoaderName.end());
    writeCharacteristicData(0, name, kButtonless);
    delay_ms(300);
    // Both flags change before the command that restarts the device, so a host that sees the
    // connection drop already gets true from isReConnect.
    m_GotoOTAMode = false;
    m_ReConnect = true;
    writeCharacteristicData(0, OtaBytes::of({0x01}), kButtonless);
}

void nordicSecureOTA::onCharacteristicChanged(const std::string &, const std::vector<char> &value)
{
    {
        std::lock_guard lock(m_responseMutex);
        // Tested under the same lock that writeControlPointData takes to set the expected answer,
        // so a notification is never judged against a half-changed pair of op code and count.
        if (!OtaReplies::secureReplyAnswers(value, m_awaitedOp, m_awaitedCount)) {
            trace("nordicSecureOTA: not the reply awaited, dropped:", OtaBytes::hex(value));
            return;
        }
        m_ResponseData = value;
    }
    m_responseChanged.notify_all();
}

// ---- the worker ---------------------------------------------------------------

void nordicSecureOTA::sendOTA()
{
    trace("nordicSecureOTA sendOTA");
    bool done = false;
    // Only a failed sendFirmware leads to a second attempt; a failed sendInitPacket ends the
    // update at once. resetState puts the object index back to -1, so the second attempt sends the
    // image from its first byte.
    for (int attempt = 1; attempt <= kAttempts && !done; ++attempt) {
        if (!sendInitPacket()) {
            trace("sendInitPacket fail");
            break;
        }
        trace("m_OtaPacketParser getFirmwareSize:", m_OtaPacketParser->getFirmwareSize());
        done = sendFirmware();
        if (!done) {
            trace("sendFirmware fail");
            m_OtaPacketParser->resetState();
        }
    }
    bool stopping;
    {
        std::lock_guard lock(m_responseMutex);
        stopping = m_stopping;
    }
    // During shutdown the transfer fails only because its requests come back empty, so no result
    // is reported.
    if (!stopping)
        finishUpdate(done);
    // Cleared last: a startOTA called from the finish callback is still refused and so never tries
    // to join the worker from itself.
    m_running = false;
}

bool nordicSecureOTA::sendInitPacket()
{
    const OtaReplies::SecureObjectInfo info = selectObject(kCommandObject);
    if (info.offset < 0) {
        trace("sendInitPacket fail");
        return false;
    }
    trace("Command object info received (Max size =", info.maxSize, ", Offset = ", info.offset, ", CRC = ", info.crc,
          ")");
    // Receipts are turned off for the init packet; sendFirmware turns them on for the image.
    if (!setPacketReceiptNotifications(0))
        return false;
    const std::vector<char> &init = m_OtaPacketParser->initData();
    const auto crc = int64_t(OtaBytes::crc32(init));
    bool matched = false;
    for (int tries = 0; tries < kCommandObjectTries && !matched; ++tries) {
        if (!writeCreateRequest(kCommandObject, static_cast<uint32_t>(init.size())))
            return false;
        trace("Command object created");
        for (const std::vector<char> &piece : m_OtaPacketParser->initPackets())
            writeData(piece);
        trace("Command object sent (CRC =", crc, ")");
        const OtaReplies::SecureChecksum checksum = readChecksum(0); // no receipts for the command object
        // No usable answer ends the update here, while a wrong CRC creates the object anew and
        // sends it again, up to kCommandObjectTries times.
        if (checksum.offset == -1)
            return false;
        matched = checksum.crc == crc;
    }
    if (!matched) {
        trace("Command object CRC still wrong after ", kCommandObjectTries, " tries");
        return false;
    }
    if (!writeExecute())
        return false;
    trace("Command object executed");
    return true;
}

bool nordicSecureOTA::sendFirmware()
{
    nordicSecureOtaPacketParser &parser = *m_OtaPacketParser;
    if (m_PrnValue > 0) {
        setPacketReceiptNotifications(m_PrnValue);
        trace("Packet Receipt Notif Req (Op Code = 2) sent (Value = ", m_PrnValue, ")");
    }
    const OtaReplies::SecureObjectInfo info = selectObject(kDataObject);
    trace("Data object info received (Max size =", info.maxSize, ", Offset = ", info.offset, ", CRC = ", info.crc,
          ")");
    if (info.maxSize <= 0) {
        trace("info.maxSize:", info.maxSize);
        return false;
    }
    parser.m_MaxObjectSize = static_cast<int32_t>(info.maxSize);
    // Rounds up, so a shorter last object is counted: 10000 bytes with a maximum of 4096 give
    // 14095 / 4096 = 3 objects. The 64-bit sum cannot overflow.
    parser.m_ObjectCount =
        static_cast<int32_t>((uint64_t(uint32_t(parser.m_FirmwareSize)) + uint64_t(info.maxSize) - 1) / uint64_t(info.maxSize));
    trace("firmwareSize:", parser.m_FirmwareSize);
    // With an empty image and a reported offset of 0 this is 0 >= 0, so the attempt fails without
    // creating an object.
    if (info.offset >= parser.m_FirmwareSize)
        return false;

    // The CRC before its final inversion. It runs on across the objects, as sent does, because the
    // device's checksum covers all image bytes so far, not just the current object.
    uint32_t running = 0xFFFFFFFFu;
    int64_t sent = 0;
    // m_CurrentObject is the index of the object last begun, -1 at the start. With three objects
    // the loop handles 0, 1 and 2 and ends when 2 + 1 is no longer below 3.
    while (parser.m_ObjectCount > 0 && parser.m_CurrentObject + 1 < parser.m_ObjectCount) {
        trace("Data object (", parser.m_CurrentObject + 2, "/", parser.m_ObjectCount, ") created");
        const nordicSecureOtaPacketParser::Object object = parser.objectAt(parser.m_CurrentObject + 1);
        ++parser.m_CurrentObject;
        if (!writeCreateRequest(kDataObject, object.size)) {
            trace("writeCreateRequest fail!");
            return false;
        }
        trace("Uploading firmware...");
        int count = 0;
        for (const std::vector<char> &packet : object.packets) {
            writeData(packet);
            sent += int64_t(packet.size());
            // Counts bytes handed to the host, so 100 is reached before the last object's checksum
            // has been compared.
            reportProgress(double(sent) / double(parser.m_FirmwareSize) * 100.0);
            // Data writes go without response and nothing confirms them one by one, so fixed
            // pauses limit the pace.
            if (++count % 10 == 0)
                delay_ms(100);
            running = OtaBytes::crc32Update(running, packet.data(), packet.size());
        }
        delay_ms(500);
        const OtaReplies::SecureChecksum checksum = readChecksum(sent);
        trace("Checksum received (Offset = ", checksum.offset, ", CRC = ", checksum.crc, ")");
        // Inverting gives the finished CRC and leaves running fit to go on. It is an unsigned
        // 32-bit value, so widening it to int64_t keeps it positive.
        if (checksum.offset == -1 || int64_t(~running) != checksum.crc) {
            trace("checksum fail-data crc:", ~running, " received crc:", checksum.crc);
            return false;
        }
        // Comes only after the checksum has matched, and must succeed before the next object is
        // created.
        if (!writeExecute())
            return false;
    }
    return true;
}

OtaReplies::SecureObjectInfo nordicSecureOTA::selectObject(uint8_t type)
{
    const std::vector<char> reply = request(OtaBytes::of({kSelect, type}));
    const OtaReplies::SecureObjectInfo info = OtaReplies::parseSelectReply(reply);
    if (info.offset == -1 && info.maxSize == -1)
        trace("selectObject readNotificationResponse fail:", OtaBytes::hex(reply));
    return info;
}

bool nordicSecureOTA::setPacketReceiptNotifications(int32_t value)
{
    trace("Sending the number of packets before notifications (Op Code = 2, Value = ", value, ")");
    std::vector<char> command = OtaBytes::of({kReceiptNotifications});
    OtaBytes::appendU16(command, static_cast<uint16_t>(value));
    const std::vector<char> reply = request(command);
    if (OtaReplies::secureReplyAccepted(reply, kReceiptNotifications, 3))
        return true;
    trace("setPacketReceiptNotifications fail:", OtaBytes::hex(reply));
    return false;
}

bool nordicSecureOTA::writeCreateRequest(uint8_t type, uint32_t size)
{
    trace("writeCreateRequest-type:", int(type), " size:", size);
    std::vector<char> command = OtaBytes::of({kCreate, type == kCommandObject ? 0x01 : 0x02});
    OtaBytes::appendU32(command, size);
    const std::vector<char> reply = request(command);
    if (OtaReplies::secureReplyAccepted(reply, kCreate, 3))
        return true;
    trace("writeCreateRequest fail:", OtaBytes::hex(reply));
    return false;
}

OtaReplies::SecureChecksum nordicSecureOTA::readChecksum(int64_t written)
{
    // The byte count becomes part of the expected answer, which lets the filter tell this checksum
    // from a receipt for fewer bytes.
    const std::vector<char> reply = request(OtaBytes::of({kChecksum}), written);
    const OtaReplies::SecureChecksum checksum = OtaReplies::parseChecksumReply(reply);
    if (checksum.offset == -1)
        trace("readChecksum fail:", OtaBytes::hex(reply));
    return checksum;
}

bool nordicSecureOTA::writeExecute()
{
    const std::vector<char> reply = request(OtaBytes::of({kExecute}));
    if (OtaReplies::secureReplyAccepted(reply, kExecute, 3))
        return true;
    trace("readChecksum fail:", OtaBytes::hex(reply));
    return false;
}

std::vector<char> nordicSecureOTA::request(const std::vector<char> &command, int64_t written)
{
    writeControlPointData(command, written);
    // Silence and shutdown both become an empty reply, which the callers treat like a refusal.
    // Only one command can be outstanding, as the buffer holds a single answer.
    return readNotificationResponse().value_or(std::vector<char>{});
}

void nordicSecureOTA::writeControlPointData(const std::vector<char> &bytes, int64_t written)
{
    {
        std::lock_guard lock(m_responseMutex);
        // Done before the write, because the reply may arrive before writeCharacteristicData
        // returns. It is then already in the buffer, and the wait ends at once.
        m_ResponseData.clear();
        m_awaitedOp = bytes.empty() ? 0 : uint8_t(bytes.front());
        m_awaitedCount = written;
    }
    trace("writeControlPointData:", OtaBytes::hex(bytes));
    // Written with the mutex released: a host that delivers the reply from inside this call enters
    // onCharacteristicChanged, which takes the same mutex.
    writeCharacteristicData(0, bytes, kControlPoint);
}

void nordicSecureOTA::writeData(const std::vector<char> &bytes)
{
    writeCharacteristicData(1, bytes, kData);
}

std::optional<std::vector<char>> nordicSecureOTA::readNotificationResponse()
{
    std::unique_lock lock(m_responseMutex);
    // The condition is tested again at every wake-up, so a spurious one does not end the wait. The
    // result is false only if the time ran out with the buffer still empty and no shutdown.
    const bool answered = m_responseChanged.wait_for(lock, replyTimeout(),
                                                     [this] { return m_stopping || !m_ResponseData.empty(); });
    if (m_stopping)
        return std::nullopt;
    if (!answered) {
        trace("readNotificationResponse: no reply within ", replyTimeout().count(), " ms");
        return std::nullopt;
    }
    trace("readNotificationResponse:", OtaBytes::hex(m_ResponseData));
    return m_ResponseData;
}
