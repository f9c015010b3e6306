#include "ReplyWatchdog.h"

ReplyWatchdog::ReplyWatchdog(Expired expired) : m_expired(std::move(expired)) {}

ReplyWatchdog::~ReplyWatchdog()
{
    stop();
}

void ReplyWatchdog::arm(std::chrono::milliseconds timeout)
{
    std::lock_guard lock(m_mutex);
    if (m_stopping)
        return;
    m_deadline = std::chrono::steady_clock::now() + timeout;
    ++m_arming;
    if (!m_thread.joinable())
        m_thread = std::thread(&ReplyWatchdog::run, this);
    m_changed.notify_all();
}

void ReplyWatchdog::disarm()
{
    std::lock_guard lock(m_mutex);
    m_deadline.reset();
    ++m_arming;
    m_changed.notify_all();
}

bool ReplyWatchdog::current(uint64_t arming) const
{
    std::lock_guard lock(m_mutex);
    return arming == m_arming && !m_stopping;
}

void ReplyWatchdog::stop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_deadline.reset();
        m_changed.notify_all();
    }
    if (!m_thread.joinable())
        return;
    if (m_thread.get_id() == std::this_thread::get_id())
        m_thread.detach();
    else
        m_thread.join();
}

void ReplyWatchdog::run()
{
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (!m_deadline) {
            m_changed.wait(lock);
            continue;
        }
        const auto deadline = *m_deadline;
        if (m_changed.wait_until(lock, deadline) != std::cv_status::timeout)
            continue;
        if (m_stopping || !m_deadline || *m_deadline != deadline)
            continue;
        const uint64_t arming = m_arming;
        m_deadline.reset();
        lock.unlock();
        m_expired(arming);
        lock.lock();
    }
}
