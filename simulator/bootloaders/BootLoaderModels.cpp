/*
 * Plays the device side of four firmware update protocols as state machines. The base class hands
 * each write to received(), which picks a handler by characteristic and, in the two DFU models, by
 * control point or data. The handlers move the state on, collect the image in a member buffer and
 * return the notifications to send; the image reaches activate() at the end of the protocol. The
 * DFU models also switch m_inBootLoader themselves whenever they ask for a restart. The SYD and
 * Telink models send no notifications: their outcome shows in reads, in activatedImage() and in
 * rejection().
 */
#include "BootLoaderModels.h"

#include "Checksums.h"

using namespace BootLoaderBytes;
using Bytes = BootLoaderModel::Bytes;

namespace {

// Bitwise CRC with polynomial 0x1021, highest bit first, starting from 0xFFFF and without a final
// inversion. Empty data therefore gives 0xFFFF, and the text 123456789 gives 0x29B1.
uint16_t crc16Ccitt(const Bytes &data)
{
    uint16_t crc = 0xFFFF;
    for (uint8_t byte : data) {
        crc ^= uint16_t(byte << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) ? uint16_t((crc << 1) ^ 0x1021) : uint16_t(crc << 1);
    }
    return crc;
}

uint16_t sum16(const Bytes &data)
{
    return orv::sum16(data.data(), data.size());
}

} // namespace

// ---- legacy DFU -------------------------------------------------------------

const std::string LegacyDfuBootLoader::kService = "00001530-1212-efde-1523-785feabcd123";
const std::string LegacyDfuBootLoader::kControlPoint = "00001531-1212-efde-1523-785feabcd123";
const std::string LegacyDfuBootLoader::kPacket = "00001532-1212-efde-1523-785feabcd123";
const std::string LegacyDfuBootLoader::kVersion = "00001534-1212-efde-1523-785feabcd123";

// Six bytes: a 1000-byte image starts with E8 03 00 00, followed by the two CRC bytes. The
// validation in control() builds the same packet again, so a test that uses this function always
// agrees with the model on the layout.
Bytes LegacyDfuBootLoader::initPacketFor(const Bytes &image)
{
    Bytes init;
    put32(init, uint32_t(image.size()));
    put16(init, crc16Ccitt(image));
    return init;
}

BootLoaderModel::Service LegacyDfuBootLoader::service() const
{
    return {kService, {{kControlPoint, true}, {kPacket, false}, {kVersion, false}}};
}

// The buffers are emptied here and nowhere else, as control() and packet() only append to them. An
// update therefore has to begin on a new link.
void LegacyDfuBootLoader::linkOpened()
{
    m_stage = Stage::Idle;
    m_init.clear();
    m_image.clear();
    m_pieces = 0;
}

Bytes LegacyDfuBootLoader::readValue(const std::string &uuid)
{
    if (uuid != kVersion)
        return {};
    return m_inBootLoader ? Bytes{0x08, 0x00} : Bytes{0x01, 0x00};
}

// Answers on the control point with 10, the command and a status, where 1 means success.
BootLoaderModel::Answer LegacyDfuBootLoader::reply(uint8_t op, uint8_t status)
{
    Answer a;
    a.notifications.push_back({kControlPoint, {0x10, op, status}});
    return a;
}

BootLoaderModel::Answer LegacyDfuBootLoader::received(const std::string &uuid, const Bytes &value)
{
    if (uuid == kControlPoint && !value.empty())
        return control(value);
    if (uuid == kPacket)
        return packet(value);
    return {};
}

// Runs the command side of the stages, which go Idle, AwaitSize, AwaitInit, InitDone, Receiving,
// Received. Commands 01 and 03 get no answer here when accepted: packet() sends it once the data
// they ask for has arrived. The value must not be empty, which received() checks.
BootLoaderModel::Answer LegacyDfuBootLoader::control(const Bytes &value)
{
    const uint8_t op = value[0];
    if (!m_inBootLoader) {
        Answer a;
        // In the application only this exact command has an effect; other writes get an empty
        // answer. The flag changes at once, so a version read after the restart already gives the
        // boot loader's value.
        if (value == Bytes{0x01, 0x04}) {
            m_inBootLoader = true;
            a.restart = true;
        }
        return a;
    }
    switch (op) {
    case 0x01:
        if (value.size() != 2 || value[1] != 0x04)
            return reply(1, 3);
        m_stage = Stage::AwaitSize;
        return {};
    // 02 00 announces the init packet and is not answered; 02 01 closes it, and only then is its
    // length checked.
    case 0x02:
        if (value.size() == 2 && value[1] == 0x00 && m_stage == Stage::AwaitInit)
            return {};
        if (value.size() == 2 && value[1] == 0x01 && m_stage == Stage::AwaitInit) {
            m_stage = Stage::InitDone;
            return reply(2, m_init.size() == 6 ? 1 : 6);
        }
        return reply(2, 2);
    case 0x08:
        if (value.size() != 3)
            return reply(8, 3);
        // Zero turns the receipts off, as packet() tests for it before dividing.
        m_receiptEvery = u16(value, 1);
        return {};
    case 0x03:
        if (m_stage != Stage::InitDone)
            return reply(3, 2);
        m_stage = Stage::Receiving;
        return {};
    case 0x04: {
        if (m_stage != Stage::Received)
            return reply(4, 2);
        // Comparing whole init packets checks size and CRC in one step. The CorruptChecksum fault
        // fails the validation even when the image is right.
        const bool good = !faulty(Fault::CorruptChecksum) && initPacketFor(m_image) == m_init;
        if (!good)
            reject("the image does not match its init packet");
        return reply(4, good ? 1 : 5);
    }
    case 0x05: {
        if (m_stage != Stage::Received)
            return reply(5, 2);
        activate(m_image);
        m_inBootLoader = false;
        Answer a;
        a.restart = true;
        return a;
    }
    default:
        return reply(op, 3);
    }
}

// One characteristic carries the sizes, the init packet and the image, so only the stage tells
// what a write means.
BootLoaderModel::Answer LegacyDfuBootLoader::packet(const Bytes &value)
{
    switch (m_stage) {
    case Stage::AwaitSize:
        // Three 32-bit sizes, of which only the last may be set: for 1000 bytes, eight zero bytes
        // and then E8 03 00 00.
        if (value.size() != 12 || u32(value, 0) != 0 || u32(value, 4) != 0 || u32(value, 8) == 0) {
            reject("bad image size packet");
            return reply(1, 6);
        }
        if (faulty(Fault::Refuse)) {
            reject("refused the start");
            return reply(1, 6);
        }
        m_announced = u32(value, 8);
        m_stage = Stage::AwaitInit;
        return reply(1, 1);
    case Stage::AwaitInit:
        m_init.insert(m_init.end(), value.begin(), value.end());
        return {};
    case Stage::Receiving: {
        // With 50 bytes announced, pieces of 20, 20 and 10 fit, while a third piece of 11 would
        // end the transfer with status 6.
        if (value.empty() || value.size() > 20 || m_image.size() + value.size() > m_announced) {
            reject("a firmware piece of " + std::to_string(value.size()) + " bytes past the announced size");
            m_stage = Stage::Idle;
            return reply(3, 6);
        }
        m_image.insert(m_image.end(), value.begin(), value.end());
        ++m_pieces;
        Answer a;
        // Receipts count pieces but report bytes: with an interval of 10 and 20-byte pieces, the
        // first one is 11 C8 00 00 00, for 200 bytes.
        if (m_receiptEvery && m_pieces % m_receiptEvery == 0) {
            Bytes receipt{0x11};
            put32(receipt, uint32_t(m_image.size()));
            a.notifications.push_back({kControlPoint, receipt});
        }
        // The late answer to command 03. If the last piece also completes an interval, the receipt
        // goes out first.
        if (m_image.size() == m_announced) {
            m_stage = Stage::Received;
            a.notifications.push_back({kControlPoint, {0x10, 0x03, 0x01}});
        }
        return a;
    }
    default:
        reject("a packet out of turn");
        return {};
    }
}

// ---- Secure DFU ---------------------------------------------------------------

const std::string SecureDfuBootLoader::kService = "0000fe59-0000-1000-8000-00805f9b34fb";
const std::string SecureDfuBootLoader::kControlPoint = "8ec90001-f315-4f60-9fb8-838830daea50";
const std::string SecureDfuBootLoader::kData = "8ec90002-f315-4f60-9fb8-838830daea50";
const std::string SecureDfuBootLoader::kButtonless = "8ec90003-f315-4f60-9fb8-838830daea50";

Bytes SecureDfuBootLoader::initPacketFor(const Bytes &image)
{
    Bytes init;
    put32(init, uint32_t(image.size()));
    put32(init, orv::crc32(image.data(), image.size()));
    return init;
}

// The two modes share the service but no characteristic, so a client has to discover again after
// the restart.
BootLoaderModel::Service SecureDfuBootLoader::service() const
{
    if (!m_inBootLoader)
        return {kService, {{kButtonless, true}}};
    return {kService, {{kControlPoint, true}, {kData, false}}};
}

// Only the object in progress is lost with the link. The init packet and the executed objects
// stay, so a client can select the data object again and carry on from the offset it reports.
void SecureDfuBootLoader::linkOpened()
{
    m_object = Object::None;
    m_current.clear();
}

BootLoaderModel::Answer SecureDfuBootLoader::reply(uint8_t op, uint8_t status, const Bytes &fields)
{
    Answer a;
    Bytes bytes{0x60, op, status};
    bytes.insert(bytes.end(), fields.begin(), fields.end());
    a.notifications.push_back({kControlPoint, bytes});
    return a;
}

BootLoaderModel::Answer SecureDfuBootLoader::received(const std::string &uuid, const Bytes &value)
{
    if (!m_inBootLoader)
        return uuid == kButtonless ? buttonless(value) : Answer{};
    if (uuid == kControlPoint && !value.empty())
        return control(value);
    if (uuid == kData)
        return data(value);
    return {};
}

BootLoaderModel::Answer SecureDfuBootLoader::buttonless(const Bytes &value)
{
    Answer a;
    // The second byte must match the length of the name exactly: 02 03 41 42 43 sets the name ABC.
    if (value.size() >= 2 && value[0] == 0x02 && value.size() == size_t(2 + value[1])) {
        m_name.assign(value.begin() + 2, value.end());
        a.notifications.push_back({kButtonless, {0x20, 0x02, 0x01}});
    } else if (value == Bytes{0x01}) {
        a.notifications.push_back({kButtonless, {0x20, 0x01, 0x01}});
        m_inBootLoader = true;
        // Entering the boot loader starts a fresh update, unlike a mere new link, which keeps
        // these.
        m_initExecuted = false;
        m_refused = false;
        m_executed.clear();
        m_init.clear();
        a.restart = true;
    }
    return a;
}

// Size and CRC of what has arrived so far. For data they run from the start of the image, not of
// the object: after one executed object of 4096 bytes and 100 bytes of the next, the size is 4196.
Bytes SecureDfuBootLoader::checksumFields() const
{
    Bytes all = m_object == Object::Command ? m_init : m_executed;
    if (m_object != Object::Command)
        all.insert(all.end(), m_current.begin(), m_current.end());
    uint32_t crc = orv::crc32(all.data(), all.size());
    if (faulty(Fault::CorruptChecksum))
        crc += 1;
    Bytes fields;
    put32(fields, uint32_t(all.size()));
    put32(fields, crc);
    return fields;
}

BootLoaderModel::Answer SecureDfuBootLoader::control(const Bytes &value)
{
    const uint8_t op = value[0];
    switch (op) {
    case 0x06: {
        if (value.size() != 2 || (value[1] != 1 && value[1] != 2))
            return reply(op, 3);
        // Set before checksumFields() is called, which reports on the selected object. The answer
        // holds the size limit, the offset and the CRC.
        m_object = value[1] == 1 ? Object::Command : Object::Data;
        Bytes fields;
        put32(fields, m_object == Object::Command ? kMaxCommandObject : kMaxDataObject);
        const Bytes sums = checksumFields();
        fields.insert(fields.end(), sums.begin(), sums.end());
        return reply(op, 1, fields);
    }
    case 0x02:
        if (value.size() != 3)
            return reply(op, 3);
        m_receiptEvery = u16(value, 1);
        return reply(op, 1);
    case 0x01: {
        if (value.size() != 6 || (value[1] != 1 && value[1] != 2))
            return reply(op, 3);
        const uint32_t size = u32(value, 2);
        const bool command = value[1] == 1;
        // Data objects are taken only after the init packet has been executed, since execute()
        // compares the image with it.
        if (size > (command ? kMaxCommandObject : kMaxDataObject) || (!command && !m_initExecuted))
            return reply(op, 4);
        m_object = command ? Object::Command : Object::Data;
        m_created = size;
        m_writesInObject = 0;
        // A new command object begins the update again, dropping the image bytes executed so far.
        // A new data object drops only the unexecuted ones, which is how a client resends a failed
        // object.
        if (command) {
            ++m_commandObjects;
            m_init.clear();
            m_initExecuted = false;
            m_executed.clear();
        } else {
            m_objectSizes.push_back(size);
        }
        m_current.clear();
        return reply(op, 1);
    }
    case 0x03:
        return reply(op, 1, checksumFields());
    case 0x04:
        return execute();
    default:
        return reply(op, 2);
    }
}

BootLoaderModel::Answer SecureDfuBootLoader::data(const Bytes &value)
{
    Bytes &target = m_object == Object::Command ? m_init : m_current;
    // The limit is the size given at creation, so an overlong write is refused whole and nothing
    // of it is kept.
    if (m_object == Object::None || target.size() + value.size() > m_created) {
        reject("data past the created object");
        return {};
    }
    if (m_object == Object::Data)
        m_dataWriteSizes.push_back(value.size());
    target.insert(target.end(), value.begin(), value.end());
    Answer a;
    // The count restarts with each created object and moves only while receipts are on. The
    // receipt has the form of an answer to the checksum command 03.
    if (m_object == Object::Data && m_receiptEvery && ++m_writesInObject % m_receiptEvery == 0)
        a = reply(0x03, 1, checksumFields());
    return a;
}

BootLoaderModel::Answer SecureDfuBootLoader::execute()
{
    if (m_object == Object::Command) {
        if (m_init.size() != m_created || m_init.size() != 8)
            return reply(0x04, 5);
        m_initExecuted = true;
        return reply(0x04, 1);
    }
    if (m_object != Object::Data || m_current.size() != m_created)
        return reply(0x04, 8);
    // The refused bytes stay in m_current, so after refuseOnce() the client may execute again or
    // create the object anew.
    if (faulty(Fault::Refuse) && (m_refuseAlways || !m_refused)) {
        m_refused = true;
        reject("refused the execute");
        return reply(0x04, 0x0A);
    }
    m_executed.insert(m_executed.end(), m_current.begin(), m_current.end());
    m_current.clear();
    Answer a = reply(0x04, 1);
    const uint32_t expected = u32(m_init, 0);
    // More objects are to come. A 5000-byte image returns here after its first 4096 bytes and is
    // checked after the remaining 904.
    if (m_executed.size() < expected)
        return a;
    if (m_executed.size() == expected && initPacketFor(m_executed) == m_init) {
        activate(m_executed);
        m_inBootLoader = false;
        a.restart = true;
    } else {
        reject("the image does not match its init packet");
    }
    return a;
}

// ---- SYD ----------------------------------------------------------------------

const std::string SydBootLoader::kService = "0000ff00-0000-1000-8000-00805f9b34fb";
const std::string SydBootLoader::kCharacteristic = "0000ff01-0000-1000-8000-00805f9b34fb";

BootLoaderModel::Service SydBootLoader::service() const
{
    return {kService, {{kCharacteristic, false}}};
}

// Six zero bytes, then the sum of the last complete section. The client compares it with its own
// to decide whether to send that section again.
Bytes SydBootLoader::readValue(const std::string &uuid)
{
    Bytes status(6, 0);
    uint16_t sum = m_lastSum;
    if (faulty(Fault::CorruptChecksum) || faulty(Fault::Refuse))
        sum += 1;
    put16(status, sum);
    return status;
}

BootLoaderModel::Answer SydBootLoader::received(const std::string &uuid, const Bytes &value)
{
    if (uuid != kCharacteristic)
        return {};
    // Comes before the commands, because an open section takes every write as data, even one that
    // looks like 16 00.
    if (m_open) {
        if (value.empty() || value.size() > 20 || m_sectionBytes.size() + value.size() > m_section.length) {
            reject("a packet past its section");
            m_open = false;
            return {};
        }
        m_sectionBytes.insert(m_sectionBytes.end(), value.begin(), value.end());
        if (m_sectionBytes.size() == m_section.length) {
            m_open = false;
            m_lastSum = sum16(m_sectionBytes);
            // On a wrong sum the image stays as it was, so the client can send the section again.
            if (m_lastSum == m_announcedSum) {
                // Cuts off an earlier copy of this section and whatever followed it, so a resend
                // replaces instead of appending. The header check keeps the offset within the
                // image, so this never pads it.
                m_image.resize(m_section.offset);
                m_image.insert(m_image.end(), m_sectionBytes.begin(), m_sectionBytes.end());
            }
        }
        return {};
    }
    if (value == Bytes{0x16, 0x00}) {
        m_erased = true;
        m_image.clear();
        m_sections.clear();
        return {};
    }
    if (value.size() == 10 && value[0] == 0x14 && value[1] == 0x13) {
        const Section s{u32(value, 2), u16(value, 6)};
        // Offsets are multiples of 5120 and may not leave a gap. After a first section of 1000
        // bytes, offset 5120 is refused, so only the last section can be short.
        if (!m_erased || s.length == 0 || s.length > 5120 || s.offset % 5120 != 0 || s.offset > m_image.size()) {
            reject("a section header out of turn");
            return {};
        }
        m_section = s;
        m_announcedSum = u16(value, 8);
        m_sectionBytes.clear();
        m_open = true;
        m_sections.push_back(s);
        return {};
    }
    if (value.size() == 8 && value[0] == 0x15 && value[1] == 0x04) {
        if (u32(value, 2) == m_image.size() && u16(value, 6) == sum16(m_image) && !m_image.empty())
            activate(m_image);
        else
            reject("the end command does not match the image");
        return {};
    }
    reject("an unknown command");
    return {};
}

// ---- Telink -----------------------------------------------------------------------

const std::string TelinkBootLoader::kService = "00010203-0405-0607-0809-0a0b0c0d1912";
const std::string TelinkBootLoader::kCharacteristic = "00010203-0405-0607-0809-0a0b0c0d2b12";

BootLoaderModel::Service TelinkBootLoader::service() const
{
    return {kService, {{kCharacteristic, false}}};
}

Bytes TelinkBootLoader::readValue(const std::string &)
{
    return Bytes(4, 0);
}

BootLoaderModel::Answer TelinkBootLoader::received(const std::string &uuid, const Bytes &value)
{
    if (uuid != kCharacteristic)
        return {};
    // Only this write empties the image and resets the index; 01 FF merely opens the model for
    // packets.
    if (value == Bytes{0x00, 0xFF}) {
        m_started = false;
        m_next = 0;
        m_image.clear();
        return {};
    }
    if (value == Bytes{0x01, 0xFF}) {
        m_started = true;
        return {};
    }
    if (!m_started) {
        reject("a write before the start");
        return {};
    }
    if (value.size() == 20) {
        // The CRC covers the index and the 16 data bytes. A repeated packet fails too, as its
        // index is below m_next.
        if (u16(value, 18) != orv::crc16Modbus(value.data(), 18) || u16(value, 0) != m_next) {
            reject("packet " + std::to_string(u16(value, 0)) + " bad or out of order");
            m_started = false;
            return {};
        }
        m_image.insert(m_image.end(), value.begin() + 2, value.begin() + 18);
        ++m_next;
        return {};
    }
    if (value.size() == 8 && value[0] == 0x02 && value[1] == 0xFF) {
        const uint16_t last = u16(value, 2);
        // After three packets the last index is 2 and its complement FFFD. Without any packet
        // m_next is 0 and no index can match, so an empty image is never activated. The cast
        // brings the complement back to 16 bits after integer promotion.
        if (last + 1 == m_next && u16(value, 4) == uint16_t(~last) && u16(value, 6) == orv::crc16Modbus(value.data(), 6))
            activate(m_image);
        else
            reject("a bad end command");
        m_started = false;
        return {};
    }
    reject("an unknown write");
    return {};
}
