/*
 * Runs timed lists of steps so that at most one list is current per chain, with at most one more
 * waiting behind it. run() takes a fresh generation number, tells a guarded predecessor that it
 * was cut, then hands the steps to runFrom(), which goes through them and resumes itself by way of
 * delayCall(). A timer cannot be withdrawn here, so each one carries its generation and does
 * nothing once the number has moved on. pendingWithin() looks across chains through a list that
 * the constructor and destructor maintain.
 */
#include "commandchain.h"

#include "delaycall.h"

#include <QObject>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Every chain alive, for pendingWithin (all on the window's thread).
std::vector<const CommandChain *> &liveChains()
{
    // A function-local static exists from the first chain on, whatever order globals are
    // initialised in.
    static std::vector<const CommandChain *> chains;
    return chains;
}

} // namespace

CommandChain::CommandChain(QObject *context) : m_context(context)
{
    liveChains().push_back(this);
}

CommandChain::~CommandChain()
{
    std::erase(liveChains(), this);
}

bool CommandChain::pendingWithin(const QObject *context)
{
    return std::any_of(liveChains().cbegin(), liveChains().cend(), [context](const CommandChain *chain) {
        if (!chain->m_pending)
            return false;
        // Starts at the owner itself, so a chain counts for its own context as well as for each
        // ancestor of it.
        for (const QObject *owner = chain->m_context; owner; owner = owner->parent())
            if (owner == context)
                return true;
        return false;
    });
}

void CommandChain::run(QList<Step> steps, std::function<void()> whenCut)
{
    // State is replaced before either handler runs, because a handler may call back into this
    // chain.
    std::function<void()> cut = m_pending ? std::exchange(m_whenCut, {}) : std::function<void()>();
    std::optional<Waiting> dropped = std::exchange(m_waiting, std::nullopt);
    m_whenCut = std::move(whenCut);
    m_pending = true;
    const quint64 generation = ++m_generation;
    // The chain cut short ends before the new one begins; what its handler
    // asks to run afterwards waits for the new chain.
    if (cut)
        cut();
    if (dropped && dropped->whenCut)
        dropped->whenCut();
    // A handler that called run() or cancel() has moved the generation on, and these steps are
    // dropped.
    if (generation == m_generation)
        runFrom(std::move(steps), 0, generation);
}

void CommandChain::runAfter(QList<Step> steps, std::function<void()> whenCut)
{
    if (!m_pending) {
        run(std::move(steps), std::move(whenCut));
        return;
    }
    m_waiting = Waiting{std::move(steps), std::move(whenCut)};
}

void CommandChain::runAfterGuard(QList<Step> steps, std::function<void()> whenCut)
{
    if (guarded())
        runAfter(std::move(steps), std::move(whenCut));
    else
        run(std::move(steps), std::move(whenCut));
}

void CommandChain::cancel()
{
    // Disarms timers already started: one holding generation 4 finds 5 and returns.
    ++m_generation;
    m_pending = false;
    m_whenCut = {};
    m_waiting.reset();
}

void CommandChain::runFrom(QList<Step> steps, qsizetype at, quint64 generation)
{
    for (; at < steps.size(); ++at) {
        if (steps.at(at).afterMs > 0) {
            const int ms = steps.at(at).afterMs;
            // The timer re-enters at the same index. With the delay zeroed, a 500 ms step then
            // runs its action instead of waiting again.
            steps[at].afterMs = 0;
            delayCall(m_context, ms, [this, steps = std::move(steps), at, generation] {
                if (generation == m_generation)
                    runFrom(steps, at, generation);
            });
            return;
        }
        // Once its last step has begun, nothing can cut the chain short.
        if (at == steps.size() - 1)
            m_whenCut = {};
        steps.at(at).action();
        if (generation != m_generation)
            return; // the step ran another chain
    }
    // Cleared before the waiting steps start, so that run() sees no pending chain to cut.
    m_pending = false;
    m_whenCut = {};
    if (std::optional<Waiting> next = std::exchange(m_waiting, std::nullopt))
        run(std::move(next->steps), std::move(next->whenCut));
}
