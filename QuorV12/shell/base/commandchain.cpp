#include "commandchain.h"

#include "delaycall.h"

void CommandChain::run(QList<Step> steps)
{
    m_pending = true;
    runFrom(std::move(steps), 0, ++m_generation);
}

void CommandChain::cancel()
{
    ++m_generation;
    m_pending = false;
}

void CommandChain::runFrom(QList<Step> steps, qsizetype at, quint64 generation)
{
    for (; at < steps.size(); ++at) {
        if (steps.at(at).afterMs > 0) {
            const int ms = steps.at(at).afterMs;
            steps[at].afterMs = 0;
            delayCall(m_context, ms, [this, steps = std::move(steps), at, generation] {
                if (generation == m_generation)
                    runFrom(steps, at, generation);
            });
            return;
        }
        steps.at(at).action();
        if (generation != m_generation)
            return; // the step ran another chain
    }
    m_pending = false;
}
