#pragma once

// Boot-loader packets of the wired upgrade: 55 66, a code, a 32-bit
// little-endian length L (payload + 5), the payload, the CRC-16/MODBUS of the
// L bytes from the code on (low byte first), 77 88.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace UpgradePacket {

using Bytes = std::vector<uint8_t>;

// Commands to the boot loader.
enum Command : uint8_t {
    BootVersionQuery = 0,
    FileStart = 1,
    DataBlock = 2,
    FileEnd = 3,
    Finish = 4,
    AppVersionQuery = 5,
};

// Replies of the boot loader.
enum Reply : uint8_t {
    FirmwareInfoReply = 0xFA,
    BlankReply = 0xFB,
    FileEndReply = 0xFC,
    BlockReply = 0xFD,
    FileStartReply = 0xFE,
    BootVersionReply = 0xFF,
};

constexpr size_t kHeaderSize = 7;    // 55 66, code, L
constexpr size_t kMinPacketSize = 11; // no payload: L = 5
// The largest length field a reply may carry: a 1024-byte payload. Anything
// larger (or below 5) is no packet, so the framer cannot stall on it.
constexpr uint32_t kMaxLength = 1024 + 5;

// CRC-16/MODBUS (orv::crc16Modbus).
uint16_t CRC16(const uint8_t *data, size_t size);

Bytes buildPacket(uint8_t code, const Bytes &payload);

// The 32-bit little-endian value at data[offset..offset+3].
uint32_t readLength(const uint8_t *data);

// True when the CRC of the packet (bytes 2 .. L+1) equals bytes L+2, L+3.
// The packet must hold L + 6 bytes.
bool CheckCRC16(const uint8_t *packet, uint32_t length);

// The command in the logger's application protocol that restarts it into its
// boot loader; empty when none is sent (already in the boot loader, or a
// display kind that the device does not have).
Bytes switchCommand(int deviceId, int firmwareKind, int transferMode);

} // namespace UpgradePacket
