#include "teLinkOtaPacketParser.h"

#include "OtaBytes.h"

namespace {

constexpr int32_t kPayload = 16;

void appendCrc(std::vector<char> &bytes)
{
    OtaBytes::appendU16(bytes, OtaBytes::crc16Modbus(bytes.data(), bytes.size()));
}

} // namespace

void teLinkOtaPacketParser::set(const std::vector<char> &firmware)
{
    m_PacketTotal = 0;
    m_LastProgress = 0;
    m_FirmwareData = firmware;
    m_PacketIndex = -1;
    const auto size = static_cast<int32_t>(m_FirmwareData.size());
    m_PacketTotal = size / kPayload + (size % kPayload ? 1 : 0);
}

void teLinkOtaPacketParser::rewind()
{
    m_PacketIndex = -1;
    m_LastProgress = 0;
}

std::vector<char> teLinkOtaPacketParser::getNextPacket()
{
    const int32_t index = m_PacketIndex + 1;
    std::vector<char> packet;
    OtaBytes::appendU16(packet, static_cast<uint16_t>(index));
    const size_t from = size_t(index) * kPayload;
    for (size_t i = from; i < from + kPayload; ++i)
        packet.push_back(i < m_FirmwareData.size() ? m_FirmwareData[i] : char(0xFF));
    appendCrc(packet);
    m_PacketIndex = index;
    return packet;
}

std::vector<char> teLinkOtaPacketParser::endCommand() const
{
    std::vector<char> end{0x02, char(0xFF)};
    const auto last = static_cast<uint16_t>(m_PacketIndex);
    OtaBytes::appendU16(end, last);
    OtaBytes::appendU16(end, static_cast<uint16_t>(~last));
    appendCrc(end);
    return end;
}

int teLinkOtaPacketParser::takeProgress()
{
    if (m_PacketTotal <= 0)
        return -1;
    const auto progress = static_cast<int32_t>(float(m_PacketIndex + 1) / float(m_PacketTotal) * 100.0f);
    if (progress == m_LastProgress)
        return -1;
    m_LastProgress = progress;
    return progress;
}
