#include "UpgradePacket.h"

#include "Checksums.h"

namespace UpgradePacket {

uint16_t CRC16(const uint8_t *data, size_t size)
{
    return orv::crc16Modbus(data, size);
}

Bytes buildPacket(uint8_t code, const Bytes &payload)
{
    const uint32_t length = static_cast<uint32_t>(payload.size() + 5);
    Bytes packet;
    packet.reserve(payload.size() + kMinPacketSize);
    for (uint8_t b : {uint8_t{0x55}, uint8_t{0x66}, code, static_cast<uint8_t>(length),
                      static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length >> 16),
                      static_cast<uint8_t>(length >> 24)})
        packet.push_back(b);
    packet.insert(packet.end(), payload.begin(), payload.end());
    const uint16_t crc = CRC16(packet.data() + 2, length);
    packet.push_back(static_cast<uint8_t>(crc));
    packet.push_back(static_cast<uint8_t>(crc >> 8));
    packet.push_back(0x77);
    packet.push_back(0x88);
    return packet;
}

uint32_t readLength(const uint8_t *data)
{
    return static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
           static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24;
}

bool CheckCRC16(const uint8_t *packet, uint32_t length)
{
    const uint16_t crc = CRC16(packet + 2, length);
    return packet[length + 2] == static_cast<uint8_t>(crc) && packet[length + 3] == static_cast<uint8_t>(crc >> 8);
}

Bytes switchCommand(int deviceId, int firmwareKind, int transferMode)
{
    Bytes command;
    switch (deviceId) {
    case 96:
        return {};
    case 60:
        if (firmwareKind == 1)
            command = {0xFB, 0xFC, 0x05, 0x00, 0x83, 0x20, 0x60, 0xFD, 0xFE};
        else if (firmwareKind == 2)
            command = {0xFB, 0xFC, 0x05, 0x00, 0x33, 0x21, 0xD4, 0xFD, 0xFE};
        else
            return {};
        if (transferMode == 2)
            command.insert(command.end(), 5, 0x55);
        return command;
    case 66:
        return {0xFB, 0xFC, 0x06, 0x00, 0x12, 0x09, 0xCC, 0x0A, 0xFD, 0xFE};
    default:
        return {0xE4, 0x02, 0xE6};
    }
}

} // namespace UpgradePacket
