/*
 * Reads a drop schedule from text and gives the time of a drop by its number. Both forms end in
 * the same object, where a period of 0 marks the list form; parse refuses a period of 0, so the
 * two can't be confused.
 */
#include "DropSchedule.h"

#include <charconv>
#include <sstream>

namespace {

std::optional<int64_t> wholeNumber(const std::string& text, int64_t largest)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars accepts a minus sign and stops at the first character it can't use, so "-5" and
    // "12a" are both caught here.
    if (error != std::errc() || end != text.data() + text.size() || text.empty() || value < 0 || value > largest)
        return std::nullopt;
    return value;
}

} // namespace

std::variant<DropSchedule, std::string> DropSchedule::parse(const std::string& text)
{
    const auto colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    if (colon == std::string::npos || (kind != "period" && kind != "times"))
        return "'" + text + "' is not a drop schedule (period:P,N[,F] or times:T1,T2,... in µs)";
    std::vector<int64_t> numbers;
    std::stringstream items(text.substr(colon + 1));
    for (std::string item; std::getline(items, item, ',');) {
        const auto number = wholeNumber(item, kLastTimeUs);
        if (!number)
            return "'" + text + "': '" + item + "' is not a whole number up to " + std::to_string(kLastTimeUs);
        numbers.push_back(*number);
    }
    DropSchedule s;
    if (kind == "times") {
        if (numbers.empty())
            return "'" + text + "': give at least one drop time";
        // Equal times are refused too. The counter stops at the first drop not yet due, so a time
        // out of order would hold up those behind it.
        for (size_t i = 1; i < numbers.size(); ++i)
            if (numbers[i] <= numbers[i - 1])
                return "'" + text + "': the drop times must rise";
        s.m_timesUs = std::move(numbers);
        return s;
    }
    if (numbers.size() != 2 && numbers.size() != 3)
        return "'" + text + "': give the period, the number of drops and optionally the first drop's time";
    if (numbers[0] == 0 || numbers[1] == 0)
        return "'" + text + "': the period and the number of drops must be above 0";
    s.m_periodUs = numbers[0];
    s.m_count = numbers[1];
    s.m_firstUs = numbers.size() == 3 ? numbers[2] : numbers[0];
    // Dividing the room after the first drop avoids a product that could overflow. With
    // period:500000,1000 there is room for 8589933 more periods and 999 are needed; the last drop
    // falls at 500000000 µs.
    if ((kLastTimeUs - s.m_firstUs) / s.m_periodUs < s.m_count - 1)
        return "'" + text + "': the last drop falls after " + std::to_string(kLastTimeUs) + " µs";
    return s;
}

std::optional<int64_t> DropSchedule::dropUs(int64_t n) const
{
    if (n < 0)
        return std::nullopt;
    if (m_periodUs == 0)
        return n < int64_t(m_timesUs.size()) ? std::optional<int64_t>(m_timesUs[size_t(n)]) : std::nullopt;
    return n < m_count ? std::optional<int64_t>(m_firstUs + n * m_periodUs) : std::nullopt;
}
