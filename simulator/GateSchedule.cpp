/*
 * Reads a gate schedule from text and works out each edge from its number alone, with no state
 * kept between calls. Edges alternate, starting with a blocking one, so the parity of the number
 * tells the direction in both forms. A period of 0 makes edge() read the list of times instead of
 * calculating them.
 */
#include "GateSchedule.h"

#include <charconv>
#include <sstream>

namespace {

std::optional<int64_t> wholeMicroseconds(const std::string& text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 0
        || value > GateSchedule::kLastTimeUs)
        return std::nullopt;
    return value;
}

// An empty text gives no items, which the callers' count checks then catch; an empty item between
// two commas is kept and fails as a number.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream stream(text);
    std::string item;
    while (std::getline(stream, item, ','))
        items.push_back(item);
    return items;
}

} // namespace

// Takes its values unchecked; parse makes sure that the blocked time is above 0 and below the
// period.
GateSchedule GateSchedule::periodic(int64_t periodUs, int64_t blockedUs, int64_t firstUs)
{
    GateSchedule s;
    s.m_periodUs = periodUs;
    s.m_blockedUs = blockedUs;
    s.m_firstUs = firstUs;
    return s;
}

GateSchedule GateSchedule::edges(std::vector<int64_t> timesUs)
{
    GateSchedule s;
    s.m_timesUs = std::move(timesUs);
    return s;
}

std::variant<GateSchedule, std::string> GateSchedule::parse(const std::string& text)
{
    const auto colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    if (colon == std::string::npos || (kind != "period" && kind != "edges"))
        return "'" + text + "' is not a schedule (period:P,B[,F] or edges:T1,T2,... in µs)";
    std::vector<int64_t> numbers;
    for (const std::string& item : splitList(text.substr(colon + 1))) {
        const auto number = wholeMicroseconds(item);
        if (!number)
            return "'" + text + "': '" + item + "' is not a time in whole µs up to " + std::to_string(kLastTimeUs);
        numbers.push_back(*number);
    }
    if (kind == "edges") {
        if (numbers.empty())
            return "'" + text + "': give at least one edge time";
        for (size_t i = 1; i < numbers.size(); ++i)
            if (numbers[i] <= numbers[i - 1])
                return "'" + text + "': the edge times must rise";
        return edges(std::move(numbers));
    }
    if (numbers.size() != 2 && numbers.size() != 3)
        return "'" + text + "': give the period, the blocked time and optionally the first blocking";
    // A blocked time below the period puts each unblocking before the next blocking, so the edge
    // times keep rising.
    if (numbers[1] == 0 || numbers[1] >= numbers[0])
        return "'" + text + "': the blocked time must be above 0 and below the period";
    return periodic(numbers[0], numbers[1], numbers.size() == 3 ? numbers[2] : numbers[0]);
}

std::optional<GateEdge> GateSchedule::edge(int64_t n) const
{
    if (n < 0)
        return std::nullopt;
    GateEdge e;
    e.blocked = n % 2 == 0;
    if (m_periodUs == 0) {
        if (n >= int64_t(m_timesUs.size()))
            return std::nullopt;
        e.timeUs = m_timesUs[size_t(n)];
    } else {
        const int64_t pass = n / 2;
        // Tested before the multiplication below, so a very large n can't overflow it.
        if (pass > (kLastTimeUs - m_firstUs) / m_periodUs)
            return std::nullopt;
        // With period:100000,20000 the first blocking is at 100000 µs; edge 3 belongs to pass 1
        // and unblocks at 100000 + 100000 + 20000 = 220000 µs.
        e.timeUs = m_firstUs + pass * m_periodUs + (e.blocked ? 0 : m_blockedUs);
    }
    // The last pass may block within the limit and unblock beyond it; the schedule then ends on
    // the blocking edge.
    if (e.timeUs > kLastTimeUs)
        return std::nullopt;
    return e;
}
