#pragma once

// Growing a long recording's containers a quarter at a time: room for
// `needed` elements, and when there is none, a quarter more than there was
// (at least `least`), so a run of millions of samples keeps little room
// unused where doubling left up to as much again.

#include <algorithm>
#include <cstddef>

template<typename Container>
void makeRoomAQuarterAtATime(Container &container, std::size_t needed, std::size_t least = 64)
{
    const auto room = std::size_t(container.capacity());
    if (needed <= room)
        return;
    container.reserve(decltype(container.capacity())(std::max({needed, room + room / 4, least})));
}
