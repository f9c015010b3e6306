#include "collectionchain.h"

#include "Telvane.h"

namespace {

void restart(CommandChain &chain, std::function<void(Telvane *)> setInterval, const collectionSteps &steps,
             collectionDelays delays)
{
    const auto run = [](const std::function<void()> &step) {
        if (step)
            step();
    };
    chain.run({{0,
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
                }}});
}

} // namespace

void restartCollection(CommandChain &chain, int intervalCode, const collectionSteps &steps, collectionDelays delays)
{
    restart(chain, [intervalCode](Telvane *facade) { facade->setFrequency(std::string(), intervalCode); }, steps, delays);
}

void restartCollection(CommandChain &chain, double periodMs, const collectionSteps &steps, collectionDelays delays)
{
    restart(chain, [periodMs](Telvane *facade) { facade->setFrequency(std::string(), periodMs); }, steps, delays);
}

void setUpDropCounter(CommandChain &chain, const RealSensorInfo &counter, std::function<void()> atEnd)
{
    constexpr int32_t kDropIonType = 20;
    Telvane *link = Telvane::getDataLoggerCommunication();
    chain.run({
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
    });
}
