#pragma once

#include <QList>

#include <functional>
#include <optional>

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
//
// A chain that must not simply stop halfway (a calibration, whose box and
// buttons wait for its end) comes with `whenCut`: a later run() that drops
// its steps before its last one has begun calls it before the new chain's
// first step, so that the chain ends cleanly and says so. While
// such a chain is pending the chain is guarded(): what a sensor report asks
// for waits for its end (runAfter) instead of cutting it.
class CommandChain
{
public:
    struct Step
    {
        int afterMs = 0;
        std::function<void()> action;
    };

    // `context` owns the chain (a window holding it as a member).
    explicit CommandChain(QObject *context);
    ~CommandChain();
    CommandChain(const CommandChain &) = delete;
    CommandChain &operator=(const CommandChain &) = delete;

    void run(QList<Step> steps, std::function<void()> whenCut = {});
    // Runs `steps` once the pending chain has run its last step (at once when
    // none is pending). A run() before that drops them with the pending
    // chain, calling their `whenCut` as well; a later runAfter() replaces
    // them (calling nothing).
    void runAfter(QList<Step> steps, std::function<void()> whenCut = {});
    // Runs `steps` at once, or, while a guarded chain is pending, once it has
    // run its last step (runAfter): what must not cut that chain waits for it.
    void runAfterGuard(QList<Step> steps, std::function<void()> whenCut = {});
    // Drops the pending steps and those waiting after them, calling no
    // whenCut: for a window that goes, or that ends everything it runs.
    void cancel();
    // The object that owns the chain.
    QObject *context() const { return m_context; }
    // Steps of the last chain are still to run.
    bool pending() const { return m_pending; }
    // The pending chain came with a whenCut and has not begun its last step.
    bool guarded() const { return m_pending && bool(m_whenCut); }
    // Whether a chain owned by `context`, or by an object within it (a
    // window's part that holds a chain of its own), has steps to run: what
    // the window has begun to ask of the loggers is not over yet.
    static bool pendingWithin(const QObject *context);

private:
    struct Waiting
    {
        QList<Step> steps;
        std::function<void()> whenCut;
    };

    void runFrom(QList<Step> steps, qsizetype at, quint64 generation);

    QObject *m_context;
    quint64 m_generation = 0;
    bool m_pending = false;
    std::function<void()> m_whenCut;
    std::optional<Waiting> m_waiting;
};
