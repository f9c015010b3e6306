#pragma once

// The image and init packet of a Secure DFU update and its bookkeeping:
// data objects of the size the device accepts, each cut into the pieces
// written to the data characteristic.

#include <cstddef>
#include <cstdint>
#include <vector>

class nordicSecureOtaPacketParser
{
public:
    struct Object {
        std::vector<std::vector<char>> packets;
        uint32_t size = 0;
    };

    void initOtaPacket(const std::vector<char> &firmware, const std::vector<char> &initPacket);
    void resetState();
    int32_t getFirmwareSize() const { return m_FirmwareSize; }
    const std::vector<char> &initData() const { return m_InitData; }
    // The pieces of the init packet.
    std::vector<std::vector<char>> initPackets() const;
    // Object index of the image, from index × m_MaxObjectSize.
    Object objectAt(int32_t index) const;

    std::vector<char> m_FirmwareData;
    std::vector<char> m_InitData;
    int32_t m_ObjectCount = 0;
    int32_t m_MaxObjectSize = 0;
    int32_t m_CurrentObject = -1;
    int32_t m_PacketSize = 240;
    int32_t m_FirmwareSize = 0;

private:
    std::vector<std::vector<char>> pieces(const char *from, size_t size) const;
};
