#pragma once

#include <QObject>

#include <functional>

// Runs `call` once, `ms` milliseconds from now, on the thread of `context`;
// nothing happens when the context is gone by then. Every timed chain of the
// program's pages (a command, 500 ms, the next) goes through here, so tests
// can run them on a manual clock (ManualClock of QuorV12Testing).
void delayCall(QObject *context, int ms, std::function<void()> call);

// What delayCall hands its calls to; without one they go to Qt's timers.
class DelayScheduler
{
public:
    virtual ~DelayScheduler();
    virtual void schedule(QObject *context, int ms, std::function<void()> call) = 0;
};

// Not owned; null gives the calls back to Qt's timers.
void setDelayScheduler(DelayScheduler *scheduler);
