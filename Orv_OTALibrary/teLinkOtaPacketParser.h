#pragma once

// The image of a Telink update and its packets: index (16 bits), 16 image
// bytes padded with FF, CRC-16/MODBUS of the first 18 bytes, low byte first.

#include <cstdint>
#include <vector>

class teLinkOtaPacketParser
{
public:
    void set(const std::vector<char> &firmware);
    // Back to the first packet, for another update of the same image.
    void rewind();
    bool hasNextPacket() const { return m_PacketTotal > 0 && m_PacketIndex + 1 < m_PacketTotal; }
    bool isLast() const { return m_PacketIndex + 1 == m_PacketTotal; }
    // Builds the next packet and makes it the last one built.
    std::vector<char> getNextPacket();
    // 02 FF, the last index, its complement, CRC-16 of those 6 bytes.
    std::vector<char> endCommand() const;
    // Whole per cent of the packets built; -1 while it has not changed
    // since it was last taken.
    int takeProgress();

    int32_t m_PacketTotal = 0;
    int32_t m_PacketIndex = -1;
    std::vector<char> m_FirmwareData;
    int32_t m_LastProgress = 0;
};
