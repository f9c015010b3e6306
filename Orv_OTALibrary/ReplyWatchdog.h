#pragma once

// The reply time-out of the engines that run on the host's events: armed
// while an update waits for the device, it calls its handler on a thread of
// its own when the device has said nothing for the whole time. The handler
// gets the arming it belongs to; a later arm or disarm makes it stale.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class ReplyWatchdog
{
public:
    using Expired = std::function<void(uint64_t arming)>;

    explicit ReplyWatchdog(Expired expired);
    ~ReplyWatchdog();
    ReplyWatchdog(const ReplyWatchdog &) = delete;
    ReplyWatchdog &operator=(const ReplyWatchdog &) = delete;

    // (Re)starts the time; the thread is started by the first arming.
    void arm(std::chrono::milliseconds timeout);
    void disarm();
    // True while arming is the latest: no arm or disarm came after it.
    bool current(uint64_t arming) const;
    // Ends the thread; waits for a handler that is running, unless called
    // from it.
    void stop();

private:
    void run();

    Expired m_expired;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    uint64_t m_arming = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
