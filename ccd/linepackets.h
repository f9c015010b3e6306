#pragma once

// The line camera's wire format. Each line of the sensor comes as 124 packets
// of 64 bytes: 0xAA 0xAA, the segment number (a signed byte, 0 for the first
// packet of a line, 123 for the last), 30 values of two bytes each (high byte
// first, signed), and one unused byte.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace linecamera {

constexpr int kPacketSize = 64;
constexpr int kValuesPerPacket = 30;
constexpr int kPacketsPerLine = 124;
constexpr int kValuesPerLine = kValuesPerPacket * kPacketsPerLine; // 3720
constexpr int kFirstSegment = 0;
constexpr int kLastSegment = kPacketsPerLine - 1;
constexpr uint8_t kPacketStart = 0xAA;

using Packet = std::vector<uint8_t>;

// Appends the received bytes to `pending` and hands over every packet found,
// in order: while 64 bytes wait, they are a packet when they start 0xAA 0xAA;
// otherwise the first byte is dropped. Fewer than 64 bytes wait for more.
void cutPackets(std::vector<uint8_t> &pending, const uint8_t *received, size_t length,
                const std::function<void(Packet &&)> &packet);

// The segment number of a packet and its value i (0 to 29): the absolute
// value of the signed 16-bit number (0xFF 0x38 gives 200, 0x80 0x00 32768).
int segmentOf(const Packet &packet);
double valueOf(const Packet &packet, int i);

} // namespace linecamera
