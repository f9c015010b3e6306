/*
 * Cuts received bytes into packets and reads their fields; the rest stays in the caller's buffer,
 * so each stream needs its own.
 */
#include "linepackets.h"

#include <cstdlib>

namespace linecamera {

void cutPackets(std::vector<uint8_t> &pending, const uint8_t *received, size_t length,
                const std::function<void(Packet &&)> &packet)
{
    pending.insert(pending.end(), received, received + length);
    size_t start = 0;
    while (pending.size() - start >= kPacketSize) {
        const auto begin = pending.begin() + static_cast<std::ptrdiff_t>(start);
        if (begin[0] == kPacketStart && begin[1] == kPacketStart) {
            // The iterators point into `pending`, so the callback must not change it.
            packet(Packet(begin, begin + kPacketSize));
            start += kPacketSize;
        } else {
            ++start;
        }
    }
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(start));
}

int segmentOf(const Packet &packet)
{
    return static_cast<int8_t>(packet[2]);
}

double valueOf(const Packet &packet, int i)
{
    // The cast makes bit 15 the sign; abs() works on int, where 32768 fits.
    const auto raw = static_cast<int16_t>(packet[3 + 2 * i] << 8 | packet[4 + 2 * i]);
    return std::abs(static_cast<int>(raw));
}

} // namespace linecamera
