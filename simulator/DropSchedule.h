#pragma once

// When drops fall through a simulated drop counter: a deterministic list of
// drop times in µs since the start of a collection, either a count of drops
// at a fixed period or a given list of times.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class DropSchedule
{
public:
    // The latest drop time a frame can carry: 32 bits of ms.
    static constexpr int64_t kLastTimeUs = int64_t(0xFFFFFFFF) * 1000;

    // "period:P,N[,F]" (N drops every P µs, the first at F, default P) or
    // "times:T1,T2,..." in whole µs; or the message of what is wrong with it.
    static std::variant<DropSchedule, std::string> parse(const std::string& text);

    // The time of drop n (0 first); nullopt past the last one.
    std::optional<int64_t> dropUs(int64_t n) const;

private:
    DropSchedule() = default;

    int64_t m_periodUs = 0; // 0: the list
    int64_t m_count = 0;
    int64_t m_firstUs = 0;
    std::vector<int64_t> m_timesUs;
};
