/*
 * Keeps copies of the image and the init packet and cuts them into the pieces that the transfer
 * writes, working out each data object on demand from its index and m_MaxObjectSize.
 */
#include "nordicSecureOtaPacketParser.h"

#include "OtaBytes.h"

#include <algorithm>

void nordicSecureOtaPacketParser::initOtaPacket(const std::vector<char> &firmware, const std::vector<char> &initPacket)
{
    m_FirmwareData = firmware;
    m_InitData = initPacket;
    m_FirmwareSize = static_cast<int32_t>(m_FirmwareData.size());
    OtaBytes::trace("nordicSecureOtaPacketParser::initOtaPacket-m_FirmwareData size:", m_FirmwareSize,
                    "m_InitData size:", m_InitData.size());
}

void nordicSecureOtaPacketParser::resetState()
{
    OtaBytes::trace("nordicSecureOtaPacketParser::resetState");
    // Clears only the transfer state; the image and init packet stay for another attempt. Until
    // m_MaxObjectSize is set again, objectAt returns empty objects.
    m_ObjectCount = 0;
    m_MaxObjectSize = 0;
    m_CurrentObject = -1;
    m_FirmwareSize = static_cast<int32_t>(m_FirmwareData.size());
    m_PacketSize = 240;
}

std::vector<std::vector<char>> nordicSecureOtaPacketParser::pieces(const char *from, size_t size) const
{
    std::vector<std::vector<char>> list;
    // At least 1, as a step of 0 would never end the loop. With 240, 500 bytes become 240, 240 and
    // 20.
    const auto piece = static_cast<size_t>(std::max(1, m_PacketSize));
    for (size_t at = 0; at < size; at += piece)
        list.emplace_back(from + at, from + at + std::min(piece, size - at));
    return list;
}

std::vector<std::vector<char>> nordicSecureOtaPacketParser::initPackets() const
{
    return pieces(m_InitData.data(), m_InitData.size());
}

nordicSecureOtaPacketParser::Object nordicSecureOtaPacketParser::objectAt(int32_t index) const
{
    Object object;
    if (index < 0 || m_MaxObjectSize <= 0)
        return object;
    // In 64 bits, so the product cannot overflow. For 10000 bytes, a maximum of 4096 and index 2,
    // the object runs from 8192 to 10000: 1808 bytes in eight packets.
    const int64_t begin = int64_t(index) * m_MaxObjectSize;
    const int64_t end = std::min<int64_t>(begin + m_MaxObjectSize, m_FirmwareSize);
    if (begin >= end)
        return object;
    object.size = static_cast<uint32_t>(end - begin);
    object.packets = pieces(m_FirmwareData.data() + begin, object.size);
    return object;
}
