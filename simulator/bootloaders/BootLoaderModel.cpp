/*
 * Puts the fault checks in front of the protocol models: a write is counted, then swallowed,
 * turned into a link drop or passed to received(), and a read reaches readValue() unless the model
 * is silent. The helpers read and build little-endian fields.
 */
#include "BootLoaderModel.h"

BootLoaderModel::Answer BootLoaderModel::write(const std::string &uuid, const Bytes &value)
{
    // Counted before the fault checks: with afterWrites 3, the fourth write is the first to fail.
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
    // The caller must have checked that at + 1 is inside b.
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

} // namespace BootLoaderBytes
