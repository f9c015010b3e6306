#pragma once

// When the beam of a simulated photogate is blocked and restored: a
// deterministic list of edges in µs since the start of a collection, blocking
// and restoring in turn, blocking first. Either a flag passing at a fixed
// period or a given list of edge times.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct GateEdge {
    int64_t timeUs = 0;
    bool blocked = false;

    bool operator==(const GateEdge&) const = default;
};

class GateSchedule
{
public:
    // The latest edge time a frame can carry (32 bits of µs).
    static constexpr int64_t kLastTimeUs = 0xFFFFFFFF;

    // A flag that blocks the beam for blockedUs, the first time at firstUs,
    // then every periodUs.
    static GateSchedule periodic(int64_t periodUs, int64_t blockedUs, int64_t firstUs);
    // The edges at these ascending times.
    static GateSchedule edges(std::vector<int64_t> timesUs);

    // "period:P,B[,F]" (F defaults to P) or "edges:T1,T2,..." in whole µs; or
    // the message of what is wrong with it.
    static std::variant<GateSchedule, std::string> parse(const std::string& text);

    // Edge n (0 first); nullopt past the last one or past kLastTimeUs.
    std::optional<GateEdge> edge(int64_t n) const;

private:
    GateSchedule() = default;

    int64_t m_periodUs = 0; // 0: the list
    int64_t m_blockedUs = 0;
    int64_t m_firstUs = 0;
    std::vector<int64_t> m_timesUs;
};
