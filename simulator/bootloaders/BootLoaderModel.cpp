#include "BootLoaderModel.h"

BootLoaderModel::Answer BootLoaderModel::write(const std::string &uuid, const Bytes &value)
{
    ++m_writes;
    if (silent())
        return {};
    if (m_fault == Fault::DropLink && m_writes > m_faultAfterWrites) {
        Answer drop;
        drop.dropLink = true;
        return drop;
    }
    return received(uuid, value);
}

std::optional<BootLoaderModel::Bytes> BootLoaderModel::read(const std::string &uuid)
{
    if (silent())
        return std::nullopt;
    return readValue(uuid);
}

namespace BootLoaderBytes {

uint16_t u16(const BootLoaderModel::Bytes &b, size_t at)
{
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}

uint32_t u32(const BootLoaderModel::Bytes &b, size_t at)
{
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

void put16(BootLoaderModel::Bytes &b, uint16_t v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void put32(BootLoaderModel::Bytes &b, uint32_t v)
{
    put16(b, uint16_t(v));
    put16(b, uint16_t(v >> 16));
}

// Bit by bit, as the devices' data sheets give them.
uint16_t crc16Modbus(const uint8_t *data, size_t size)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < size; ++i)
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = ((crc ^ (data[i] >> bit)) & 1) != 0;
            crc = static_cast<uint16_t>(crc >> 1);
            if (mix)
                crc ^= 0xA001;
        }
    return crc;
}

uint32_t crc32(const uint8_t *data, size_t size, uint32_t crc)
{
    crc = ~crc;
    for (size_t i = 0; i < size; ++i)
        for (int bit = 0; bit < 8; ++bit) {
            const bool mix = ((crc ^ (data[i] >> bit)) & 1) != 0;
            crc >>= 1;
            if (mix)
                crc ^= 0xEDB88320u;
        }
    return ~crc;
}

} // namespace BootLoaderBytes
