/*
 * Turns collection restarts and the drop counter's set-up into lists of timed facade commands for
 * a window's CommandChain. The restarts share one three-step list and differ in how the interval
 * is set, what they tell the run watch, and how they enter the chain: run() for a window's own
 * restarts, runAfterGuard() for what a sensor report asks. handLoggersBack calls the facade
 * directly and needs no chain.
 */
#include "collectionchain.h"

#include "experimentrun.h"

#include "Telvane.h"

namespace {

// Each wait counts from the step before, so the default delays put the stop at 0 ms, the interval
// at 500 ms and the start at 1000 ms. The lambdas hold copies of the hooks and of `setInterval`,
// since they run after the caller's arguments may be gone.
QList<CommandChain::Step> restartSteps(std::function<void(Telvane *)> setInterval, const collectionSteps &steps,
                                       collectionDelays delays)
{
    const auto run = [](const std::function<void()> &step) {
        // A hook left unset is skipped; calling an empty std::function would throw.
        if (step)
            step();
    };
    return {{0,
             [run, steps] {
                 run(steps.atStop);
                 Telvane::getDataLoggerCommunication()->stopCollect(std::string());
             }},
            {delays.toIntervalMs,
             [run, steps, setInterval] {
                 run(steps.atInterval);
                 setInterval(Telvane::getDataLoggerCommunication());
             }},
            {delays.toStartMs, [run, steps] {
                 run(steps.atStart);
                 Telvane::getDataLoggerCommunication()->startContinuouslyCollect({});
             }}};
}

std::function<void(Telvane *)> periodOf(double periodMs)
{
    return [periodMs](Telvane *facade) { facade->setFrequency(std::string(), periodMs); };
}

QList<CommandChain::Step> dropCounterSteps(const RealSensorInfo &counter, const std::function<void()> &atEnd)
{
    constexpr int32_t kDropIonType = 20;
    Telvane *link = Telvane::getDataLoggerCommunication();
    return {
        {0, [link] { link->stopCollect(std::string()); }},
        {500,
         [link, counter] {
             titrationChannelPowerSwitchStatus power;
             power.deviceMac = counter.deviceMac;
             power.channel = counter.channel;
             power.state = 1;
             link->titrationChannelPowerSwitch(power);
         }},
        {500,
         [link, counter] {
             ionsTypeInfo ion;
             ion.deviceMac = counter.deviceMac;
             ion.ionsType = kDropIonType;
             link->selectIonsType(ion);
         }},
        {800, [link] { link->getSensorInfo(std::string()); }},
        {500,
         [link, atEnd] {
             link->startContinuouslyCollect({});
             if (atEnd)
                 atEnd();
         }},
    };
}

// Cut short, the set-up runs again after the chain that cut it.
std::function<void()> setUpAgain(CommandChain &chain, const RealSensorInfo &counter, const std::function<void()> &atEnd)
{
    // The inner setUpAgain() is evaluated only when this handler is called, so each cut makes just
    // the next handler instead of recursing without end. `chain` is held by reference and must
    // outlive the handler.
    return [&chain, counter, atEnd] {
        chain.runAfter(dropCounterSteps(counter, atEnd), setUpAgain(chain, counter, atEnd));
    };
}

} // namespace

void restartCollection(CommandChain &chain, int intervalCode, const collectionSteps &steps, collectionDelays delays)
{
    // A run: it counts from now on, and records from its start on.
    QObject *window = chain.context();
    experimentRunBegins(window);
    collectionSteps run = steps;
    // Wraps the window's hook in a copy: the run is marked as recording before the hook and before
    // the start command, so its first readings count.
    run.atStart = [window, atStart = steps.atStart] {
        experimentRunRecords(window);
        if (atStart)
            atStart();
    };
    chain.run(restartSteps([intervalCode](Telvane *facade) { facade->setFrequency(std::string(), intervalCode); },
                           run, delays));
}

// The argument's type picks the overload: 200 is a code and begins a run, 200.0 is a period and
// ends one.
void restartCollection(CommandChain &chain, double periodMs, const collectionSteps &steps, collectionDelays delays)
{
    // Ended before the chain is started, so readings still arriving no longer count as the run's.
    experimentRunEnds(chain.context());
    chain.run(restartSteps(periodOf(periodMs), steps, delays));
}

void restartBetweenRuns(CommandChain &chain, int intervalCode, const collectionSteps &steps, collectionDelays delays)
{
    experimentRunEnds(chain.context());
    chain.run(restartSteps([intervalCode](Telvane *facade) { facade->setFrequency(std::string(), intervalCode); },
                           steps, delays));
}

void handLoggersBack(bool leftInOwnState)
{
    if (!leftInOwnState)
        return;
    Telvane *facade = Telvane::getDataLoggerCommunication();
    facade->setFrequency(std::string(), kPreviewPeriodMs);
    facade->startContinuouslyCollect({});
}

// Leaves the run's flags as they are, unlike the restart with a period.
void restartPreviewForSensors(CommandChain &chain, const collectionSteps &steps)
{
    // What a sensor report asks of the chain: at once, or after a calibration.
    chain.runAfterGuard(restartSteps(periodOf(kPreviewPeriodMs), steps, {}));
}

void setUpDropCounter(CommandChain &chain, const RealSensorInfo &counter, std::function<void()> atEnd)
{
    chain.runAfterGuard(dropCounterSteps(counter, atEnd), setUpAgain(chain, counter, atEnd));
}
