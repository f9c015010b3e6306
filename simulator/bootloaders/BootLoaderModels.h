#pragma once

// The four boot-loader models (see BootLoaderModel.h).

#include "BootLoaderModel.h"

// Nordic legacy DFU. The application answers a version read with 01 00 and
// restarts into the boot loader on 01 04; the boot loader reads 08 00 and
// takes the image size, the init packet and the image (pieces of at most 20
// bytes, a receipt notification every n pieces), validates it against the
// init packet (image size and CRC-16/CCITT, both little-endian, see
// initPacketFor) and activates it on 05, restarting into the application.
// Refuse: the start (01) is answered with status 6. CorruptChecksum: the
// validation fails with status 5.
class LegacyDfuBootLoader : public BootLoaderModel
{
public:
    static const std::string kService, kControlPoint, kPacket, kVersion;
    static Bytes initPacketFor(const Bytes &image);

    std::string serviceUuid() const override { return kService; }
    Service service() const override;
    void linkOpened() override;

protected:
    Answer received(const std::string &uuid, const Bytes &value) override;
    Bytes readValue(const std::string &uuid) override;

private:
    Answer control(const Bytes &value);
    Answer packet(const Bytes &value);
    static Answer reply(uint8_t op, uint8_t status);

    enum class Stage { Idle, AwaitSize, AwaitInit, InitDone, Receiving, Received } m_stage = Stage::Idle;
    uint32_t m_announced = 0;
    uint16_t m_receiptEvery = 0;
    uint32_t m_pieces = 0;
    Bytes m_init;
    Bytes m_image;
};

// Nordic Secure DFU. The application offers the buttonless characteristic:
// 02 n name sets the boot loader's advertised name, 01 restarts into it.
// The boot loader takes a command object (the init packet: image size and
// CRC-32, both little-endian, see initPacketFor) and data objects of at
// most 4096 bytes, answers select, receipt interval, create, checksum and
// execute with 60 op status, and activates the image when the last object
// is executed and the image matches the init packet, then restarts into
// the application. Refuse: data-object executes are answered with status
// 0A (only the first one after refuseOnce()). CorruptChecksum: every
// checksum reply is off by one.
class SecureDfuBootLoader : public BootLoaderModel
{
public:
    static const std::string kService, kControlPoint, kData, kButtonless;
    static constexpr uint32_t kMaxCommandObject = 512;
    static constexpr uint32_t kMaxDataObject = 4096;
    static Bytes initPacketFor(const Bytes &image);

    std::string serviceUuid() const override { return kService; }
    Service service() const override;
    std::string bootLoaderName() const override { return m_name; }
    void linkOpened() override;
    void refuseOnce()
    {
        setFault(Fault::Refuse);
        m_refuseAlways = false;
    }
    int commandObjectsCreated() const { return m_commandObjects; }

    // The sizes of the data objects created, and of the data writes.
    const std::vector<uint32_t> &objectSizes() const { return m_objectSizes; }
    const std::vector<size_t> &dataWriteSizes() const { return m_dataWriteSizes; }

protected:
    Answer received(const std::string &uuid, const Bytes &value) override;

private:
    Answer buttonless(const Bytes &value);
    Answer control(const Bytes &value);
    Answer data(const Bytes &value);
    Answer execute();
    static Answer reply(uint8_t op, uint8_t status, const Bytes &fields = {});
    Bytes checksumFields() const;

    std::string m_name;
    enum class Object { None, Command, Data } m_object = Object::None;
    uint32_t m_created = 0;
    Bytes m_init;
    bool m_initExecuted = false;
    Bytes m_executed; // image bytes of the executed data objects
    Bytes m_current;  // of the data object being written
    uint16_t m_receiptEvery = 0;
    uint32_t m_writesInObject = 0;
    bool m_refused = false;
    bool m_refuseAlways = true;
    int m_commandObjects = 0;
    std::vector<uint32_t> m_objectSizes;
    std::vector<size_t> m_dataWriteSizes;
};

// SYD OTA: one characteristic, every write confirmed. 16 00 erases; a
// section header 14 13 (offset, length, 16-bit sum) opens a section that
// takes the next writes as its bytes (at most 20 each); the device's sum of
// the last section reads back in bytes 6 and 7 of an 8-byte status; a
// section may be sent again from its offset; 15 04 (size, sum of the whole
// image) activates the image when both match. Refuse and CorruptChecksum:
// the read-back sum is off by one.
class SydBootLoader : public BootLoaderModel
{
public:
    static const std::string kService, kCharacteristic;

    std::string serviceUuid() const override { return kService; }
    Service service() const override;

    struct Section {
        uint32_t offset;
        uint16_t length;
    };
    const std::vector<Section> &sections() const { return m_sections; }

protected:
    Answer received(const std::string &uuid, const Bytes &value) override;
    Bytes readValue(const std::string &uuid) override;

private:
    bool m_erased = false;
    bool m_open = false;
    Section m_section{0, 0};
    uint16_t m_announcedSum = 0;
    Bytes m_sectionBytes;
    uint16_t m_lastSum = 0;
    Bytes m_image;
    std::vector<Section> m_sections;
};

// Telink OTA: writes without response. 00 FF and 01 FF begin; each packet
// (index, 16 bytes, CRC-16/MODBUS) must come in order with a good CRC; 02 FF
// with the last index, its complement and a CRC ends and activates the
// image (the last packet's padding kept). Reads answer four zero bytes.
class TelinkBootLoader : public BootLoaderModel
{
public:
    static const std::string kService, kCharacteristic;

    std::string serviceUuid() const override { return kService; }
    Service service() const override;
    int packetsTaken() const { return m_next; }

protected:
    Answer received(const std::string &uuid, const Bytes &value) override;
    Bytes readValue(const std::string &uuid) override;

private:
    bool m_started = false;
    int m_next = 0;
    Bytes m_image;
};
