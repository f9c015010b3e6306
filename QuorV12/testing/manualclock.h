#pragma once

#include "shell/base/delaycall.h"

#include <QList>
#include <QPointer>

// A clock that tests move by hand: while it exists, every delayCall waits on
// it instead of Qt's timers. advance() runs the calls that fall due in time
// order (calls due at the same time in the order they were made), and
// delivers the posted events (queued slot calls) before each call and after
// the last, so replies that travel through queued connections arrive in
// between, as they would in the program.
class ManualClock : public DelayScheduler
{
public:
    ManualClock();
    ~ManualClock() override;

    void schedule(QObject *context, int ms, std::function<void()> call) override;
    void advance(int ms);
    // Milliseconds advanced since the clock was made.
    qint64 now() const { return m_now; }
    int pendingCalls() const { return m_calls.size(); }

private:
    struct Call
    {
        qint64 due;
        qint64 order;
        QPointer<QObject> context;
        std::function<void()> call;
    };

    QList<Call> m_calls;
    qint64 m_now = 0;
    qint64 m_order = 0;
};
