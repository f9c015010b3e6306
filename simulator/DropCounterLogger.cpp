/*
 * Answers the computer's commands as they arrive and, between start and stop, turns the drop
 * schedule into frames as the caller's clock passes each drop. Both paths share m_nextDrop, the
 * first drop neither sent nor skipped, and m_startNs, to which the schedule's times are added.
 * While the channel is off, drops that fall due are passed over, so they don't turn up in a burst
 * once it is on again. The caller can wait until nextDueNs and then call framesDue.
 */
#include "DropCounterLogger.h"

#include "MainFamilyFrames.h"
#include "MainFamilyLogger.h"
#include "dataLoggerShortFrameCodings.h"

namespace {

using namespace dataLoggerShortFrame;

void append(DropCounterLogger::Bytes& out, const DropCounterLogger::Bytes& frame)
{
    out.insert(out.end(), frame.begin(), frame.end());
}

constexpr int kGroups = 8;
constexpr int kGroupBytes = 7;
// The power states of the switch command and its report: 1 on; the report
// says 0 for off, whatever state switched it off.
constexpr uint8_t kPowerOn = 1;

} // namespace

DropCounterLogger::DropCounterLogger(DropSchedule drops) : m_drops(std::move(drops)) {}

const SensorProfile& DropCounterLogger::counterProfile()
{
    static const SensorProfile counter{kCounterSensor, "Counter", "counts", 0, 0, 0, 1, 0, 1, 0, 100000};
    return counter;
}

DropCounterLogger::Bytes DropCounterLogger::dropFrame(uint8_t level, uint32_t timeMs, uint32_t counter)
{
    // 8 groups of 7 bytes make 56; the counter's 4 bytes bring the payload to 60, and the command
    // and length bytes make the L of 62.
    Bytes p(size_t(kGroups * kGroupBytes), 0);
    Bytes group{kCounterSensor, level};
    // Id, level and the 4 time bytes fill 6 of the group's 7 bytes; the last one stays 0.
    putLe32(group, timeMs);
    std::copy(group.begin(), group.end(), p.begin() + (kCounterChannel - 1) * kGroupBytes);
    putLe32(p, counter);
    return withFrameSum(dataLoggerCodec::buildShortFrame(0xB2, p));
}

DropCounterLogger::Bytes DropCounterLogger::receive(std::span<const uint8_t> bytes, int64_t nowNs)
{
    Bytes out;
    // CommandStream passes on no frame shorter than 2 bytes, so frame[0] and subspan(2) exist; the
    // payload may be empty.
    m_commands.take(bytes, [&](std::span<const uint8_t> frame) { handle(frame[0], frame.subspan(2), nowNs, out); });
    return out;
}

void DropCounterLogger::handle(uint8_t command, std::span<const uint8_t> payload, int64_t nowNs, Bytes& out)
{
    using namespace mainFamilyFrames;
    switch (command) {
    case 0xED: // identity: the family report
        append(out, familyReport(kModel));
        break;
    case 0xAA:
        append(out, serialNumber(MainFamilyLogger::kSerialNumber));
        break;
    case 0xAC:
        append(out, firmwareVersion(MainFamilyLogger::kFirmware));
        break;
    case 0xAF:
        append(out, cpuId(MainFamilyLogger::cpuIdBytes()));
        break;
    case 0xA5: // sensor information
        append(out, sensorInformation(uint8_t(kCounterChannel), counterProfile()));
        break;
    case 0xA8: // sampling interval: the counter sends drops, not samples
        if (!payload.empty() && !m_streaming)
            append(out, status(0xB8));
        break;
    // Only the schedule restarts: the power state and the frame counter carry over from the run
    // before.
    case 0xA2: // start: the schedule begins again
        m_streaming = true;
        m_startNs = nowNs;
        m_nextDrop = 0;
        break;
    case 0xA4: // stop
        m_streaming = false;
        append(out, status(0xB4));
        break;
    case 0xCB: { // channel power: [state][channel], answered with its state
        if (payload.size() < 2 || payload[1] != kCounterChannel)
            break;
        const bool on = payload[0] == kPowerOn;
        // framesDue may not have been called since the last of these drops fell, so they are
        // skipped here, before the channel counts as on.
        if (on && !m_powered)
            skipDropsDue(nowNs); // drops that fell while it was off stay uncounted
        m_powered = on;
        append(out, withFrameSum({0xDB, 0x04, uint8_t(on ? kPowerOn : 0), uint8_t(kCounterChannel)}));
        break;
    }
    case 0xC7: // ion type: taken without an answer
    default:
        break;
    }
}

// Ends at the first drop still to come, or when nextDueNs has none to give because the logger is
// stopped or the schedule is used up.
void DropCounterLogger::skipDropsDue(int64_t nowNs)
{
    while (const auto due = nextDueNs()) {
        if (*due > nowNs)
            break;
        ++m_nextDrop;
    }
}

std::optional<int64_t> DropCounterLogger::nextDueNs() const
{
    if (!m_streaming)
        return std::nullopt;
    const auto us = m_drops.dropUs(m_nextDrop);
    return us ? std::optional<int64_t>(m_startNs + *us * 1000) : std::nullopt;
}

DropCounterLogger::Bytes DropCounterLogger::framesDue(int64_t nowNs)
{
    if (!m_powered) {
        skipDropsDue(nowNs);
        return {};
    }
    Bytes out;
    while (const auto due = nextDueNs()) {
        if (*due > nowNs)
            break;
        // nextDueNs has just found this drop, so dropUs holds a value. The division rounds down: a
        // drop at 1500 µs is sent as 1 ms.
        const int64_t timeMs = *m_drops.dropUs(m_nextDrop) / 1000;
        append(out, dropFrame(0, uint32_t(timeMs), ++m_framesSent));
        ++m_nextDrop;
    }
    return out;
}
