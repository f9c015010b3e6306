#pragma once

#include <QList>

#include <functional>

class QObject;

// The timed command chains of one window (stop the loggers, 500 ms later set
// the interval, 500 ms later start again). Each step runs a number of
// milliseconds after the step before it, the first after run(); a step of
// 0 ms runs at once. The steps wait through delayCall with the window as
// context, so a deleted window drops what is still pending.
//
// A window has one chain: run() drops the pending steps of the chain before
// it. A Stop pressed right after a Start therefore ends in the Stop's state
// (preview at its interval), never in a mixture whose last step comes from
// the Start. A step may itself run a new chain; the rest of its own chain is
// then dropped.
class CommandChain
{
public:
    struct Step
    {
        int afterMs = 0;
        std::function<void()> action;
    };

    // `context` owns the chain (a window holding it as a member).
    explicit CommandChain(QObject *context) : m_context(context) {}
    CommandChain(const CommandChain &) = delete;
    CommandChain &operator=(const CommandChain &) = delete;

    void run(QList<Step> steps);
    // Drops the pending steps.
    void cancel();
    // Steps of the last chain are still to run.
    bool pending() const { return m_pending; }

private:
    void runFrom(QList<Step> steps, qsizetype at, quint64 generation);

    QObject *m_context;
    quint64 m_generation = 0;
    bool m_pending = false;
};
