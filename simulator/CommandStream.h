#pragma once

// The command frames a simulated logger receives from the computer: command,
// L (the bytes before the sum), payload, the sum of bytes 0 .. L-1. Bytes
// that do not start a whole frame with a matching sum are passed over one at
// a time; an unfinished frame waits for the next bytes.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

class CommandStream
{
public:
    // The longest command the computer sends (the 64-byte calibration
    // frames); a longer length byte is not the start of a command.
    static constexpr size_t kMaxCommandLength = 63;

    using Frame = std::span<const uint8_t>;

    // Called with every command frame received (without its sum byte), before it is handled.
    void setObserver(std::function<void(Frame)> observer) { m_observer = std::move(observer); }
    // Calls `command` with each whole frame (without its sum) in order.
    void take(std::span<const uint8_t> bytes, const std::function<void(Frame)>& command);

private:
    std::vector<uint8_t> m_pending;
    std::function<void(Frame)> m_observer;
};
