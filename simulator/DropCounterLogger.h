#pragma once

// The drop counter of the titrations (the ion titration counter, model 10)
// as the computer sees it on its serial line: it answers the identity,
// version and sensor requests with its counter (sensor 96) on channel 1,
// switches the counter channel's power and reports the switch's state, takes
// the ion type and the sampling interval without more, and between start and
// stop sends each drop of its schedule while the channel is powered: a
// channel-data frame of its own whose counter group holds level 0 (a drop)
// and the drop's time in ms since the start. Every start begins the schedule
// again. No I/O: bytes from the computer go in, the bytes to send come out,
// and time is given by the caller (nanoseconds on any steady clock).

#include "CommandStream.h"
#include "DropSchedule.h"
#include "SensorProfiles.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class DropCounterLogger
{
public:
    using Bytes = std::vector<uint8_t>;

    static constexpr uint8_t kModel = 10;
    static constexpr uint8_t kCounterSensor = 96;
    static constexpr int kCounterChannel = 1;
    // One drop every half second, a thousand of them.
    static constexpr const char* kDefaultDrops = "period:500000,1000";

    explicit DropCounterLogger(DropSchedule drops);

    // Takes bytes from the computer; returns the answers to send.
    Bytes receive(std::span<const uint8_t> bytes, int64_t nowNs);
    void setCommandObserver(std::function<void(std::span<const uint8_t>)> observer)
    {
        m_commands.setObserver(std::move(observer));
    }
    // The drop frames due by nowNs.
    Bytes framesDue(int64_t nowNs);
    // When the next drop falls due; nullopt when not counting or when no
    // drop is left.
    std::optional<int64_t> nextDueNs() const;

    bool powered() const { return m_powered; }
    bool streaming() const { return m_streaming; }
    // What the counter's description reports.
    static const SensorProfile& counterProfile();
    // 0xB2 with its L of 62: eight groups of 7 bytes, the counter's group at
    // channel 1 with the level and the time in ms, then the frame counter.
    static Bytes dropFrame(uint8_t level, uint32_t timeMs, uint32_t counter);

private:
    void handle(uint8_t command, std::span<const uint8_t> payload, int64_t nowNs, Bytes& out);
    // Passes over the drops due by nowNs unsent (the channel is off).
    void skipDropsDue(int64_t nowNs);

    DropSchedule m_drops;
    CommandStream m_commands;
    bool m_powered = false;
    bool m_streaming = false;
    int64_t m_startNs = 0;
    int64_t m_nextDrop = 0;
    uint32_t m_framesSent = 0;
};
