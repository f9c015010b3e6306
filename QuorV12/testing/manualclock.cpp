/*
 * Keeps delayed calls in a list and runs them from advance(), having registered itself as the
 * delay scheduler for its lifetime.
 */
#include "manualclock.h"

#include "testing/dialogdriver.h"

#include <algorithm>

ManualClock::ManualClock()
{
    setDelayScheduler(this);
}

ManualClock::~ManualClock()
{
    setDelayScheduler(nullptr);
}

void ManualClock::schedule(QObject *context, int ms, std::function<void()> call)
{
    // A negative delay counts as 0.
    m_calls.append({m_now + std::max(ms, 0), m_order++, context, std::move(call)});
}

void ManualClock::advance(int ms)
{
    const qint64 end = m_now + ms;
    DialogDriver::deliverPosted();
    for (;;) {
        // Searched afresh each round, since a call may schedule more: in advance(100), a call at
        // 40 that asks for 50 more sees it run at 90.
        const auto next = std::min_element(m_calls.begin(), m_calls.end(), [](const Call &a, const Call &b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        if (next == m_calls.end() || next->due > end)
            break;
        const Call due = *next;
        // Removed before it runs, because the call may append to m_calls.
        m_calls.erase(next);
        m_now = due.due;
        // The pointer is null once the context is destroyed, and the call is then dropped.
        if (due.context)
            due.call();
        DialogDriver::deliverPosted();
    }
    m_now = end;
}
