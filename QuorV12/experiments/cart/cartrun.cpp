/*
 * Switches a cart window between a stopped and a collecting state, keeping flags, icons,
 * collection and timed refreshes in step. start arms the refresh chains and restarts the
 * collection; stop lets the chains run out and returns to the default collection. The generation
 * number ties each delayed step to the run that armed it, so a quick Stop and Start leaves no old
 * chain running beside the new one.
 */
#include "cartrun.h"

#include "cartconduct.h"
#include "experimentwidget.h"

#include "charts/customplotex.h"
#include "shell/base/delaycall.h"

namespace {

constexpr int kReplotMs = 100;
constexpr int kLiveValueMs = 500;

} // namespace

// The loss handler presses the Stop button instead of calling stop, so the window's own slot runs
// with whatever it adds. A stop button is therefore required.
cartRun::cartRun(experimentWidget *window, Buttons buttons, CustomPlotEx *plot)
    : m_window(window), m_buttons(buttons), m_plot(plot)
{
    // The cart lost during a run: the run ends as its Stop ends it.
    window->stopRunOnLoggerLoss([this] { return collecting; }, [this] { m_buttons.stop->click(); });
}

void cartRun::start(std::vector<int> channels, int rateCode, std::function<void()> replot,
                    std::function<void()> showLive)
{
    m_refreshing = true;
    // Must come before arm, which captures the new number; a step left over from the previous run
    // then finds a mismatch and drops out.
    ++m_generation;
    arm(kReplotMs, std::move(replot));
    arm(kLiveValueMs, std::move(showLive));
    m_window->restartCollect(std::move(channels), rateCode);
    if (m_plot)
        m_plot->closeSelectArea();
    idle = false;
    collecting = true;
    selecting = false;
    selectionAllowed = false;
    clearAllowed = false;
    setCartIcon(m_buttons.start, QStringLiteral("start_enable"));
    setCartIcon(m_buttons.stop, QStringLiteral("stop_btn_bg_normal"));
    setCartIcon(m_buttons.clear, QStringLiteral("clearBtn_enable"));
    showSelection();
}

bool cartRun::stop()
{
    if (!collecting)
        return false;
    m_refreshing = false;
    idle = true;
    collecting = false;
    clearAllowed = true;
    selectionAllowed = true;
    m_window->restartDefaultCollect();
    setCartIcon(m_buttons.start, QStringLiteral("start_normal"));
    setCartIcon(m_buttons.stop, QStringLiteral("stop_enable"));
    setCartIcon(m_buttons.clear, QStringLiteral("clearBtn_normal"));
    showSelection();
    return true;
}

void cartRun::toggleSelection()
{
    if (!selectionAllowed || !m_plot)
        return;
    if (m_plot->isSelectAreaOpen())
        m_plot->closeSelectArea();
    else
        m_plot->openSelectArea();
    selecting = m_plot->isSelectAreaOpen();
    showSelection();
}

void cartRun::cleared()
{
    if (m_plot && m_plot->isSelectAreaOpen())
        m_plot->closeSelectArea();
    selecting = false;
    selectionAllowed = false;
    showSelection();
}

void cartRun::showSelection()
{
    if (m_buttons.select) {
        setCartIcon(m_buttons.select, selecting          ? QStringLiteral("zoon_Selected")
                                      : selectionAllowed ? QStringLiteral("zoon_normal")
                                                         : QStringLiteral("zoon_enable"));
    }
    if (m_buttons.acquire) {
        const bool canTake = m_buttons.select ? selecting : selectionAllowed;
        setCartIcon(m_buttons.acquire, canTake ? QStringLiteral("SaveToTable_normal")
                                               : QStringLiteral("SaveToTable_disabled"));
    }
}

void cartRun::arm(int ms, std::function<void()> step)
{
    if (!step)
        return;
    delayCall(m_window, ms, [this, ms, step = std::move(step), generation = m_generation] {
        if (generation != m_generation)
            return;
        step();
        // Tested again after step, which may itself have stopped or restarted the run. A Stop at
        // 250 ms still lets the replot due at 300 ms happen, and the chain ends there.
        if (m_refreshing && generation == m_generation)
            arm(ms, step);
    });
}
