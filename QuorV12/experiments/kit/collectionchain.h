#pragma once

#include "shell/base/commandchain.h"

#include "DataLoggerTypes.h"

#include <functional>

// The two chains with which every experiment window runs the loggers: a run
// at the experiment's interval, and the preview between runs. Both stop
// collection on every logger at once, set the interval 500 ms later and
// start continuous collection on every logger (no channel list) 500 ms after
// that (other waits through collectionDelays), each step on the window's
// CommandChain (a new chain drops what is left of the one before).

// The interval of the preview between runs, in milliseconds: the loggers keep
// collecting, so the live read-outs follow the sensors.
inline constexpr double kPreviewPeriodMs = 200.0;

// What a window does at the chain's three steps, each before the facade call
// of its step: at once, when the interval is set, when collection starts.
struct collectionSteps
{
    std::function<void()> atStop;
    std::function<void()> atInterval;
    std::function<void()> atStart;
};

// The waits of the chain: from the stop to the interval, and from the
// interval to the start (500 ms each, unless an experiment's loggers are
// driven with other waits).
struct collectionDelays
{
    int toIntervalMs = 500;
    int toStartMs = 500;
};

// The interval as a code of the sampling-interval table (Telvane::setFrequency
// with an int), or as a period in milliseconds (with a double; only the
// periods of the logger's table send anything).
void restartCollection(CommandChain &chain, int intervalCode, const collectionSteps &steps = {},
                       collectionDelays delays = {});
void restartCollection(CommandChain &chain, double periodMs, const collectionSteps &steps = {},
                       collectionDelays delays = {});
// The run at a code begins a run of the chain's window at once
// (experimentRunBegins: its Stop is offered from the press) and it records
// from its start step on (experimentRunRecords); a period ends it. A window that waits
// between its runs at a code of the table (the rotation windows' 50 ms) ends
// its run with restartBetweenRuns.
void restartBetweenRuns(CommandChain &chain, int intervalCode, const collectionSteps &steps = {},
                        collectionDelays delays = {});

// The end of a window that leaves the loggers in its own state (a run at its
// interval, or a chain cut short after its stop): every logger back to the
// preview interval and collecting, as between experiments. A window gone
// while the loggers collect for its run is handed back so by the kit's watch
// of its runs (watchExperimentRuns); a window hands them back itself when it
// goes with a chain cut short.
void handLoggersBack(bool leftInOwnState = true);

// The preview restarted for the sensors a report brought (a new one streams
// at the preview's interval): at once, or, while a calibration runs on the
// chain (CommandChain::guarded), once it has ended; a calibration restarts
// collection itself, and cutting it would leave its box waiting.
void restartPreviewForSensors(CommandChain &chain, const collectionSteps &steps = {});

// The set-up of a newly found drop counter (sensor 96): collection stopped on
// every logger, 500 ms later the counter's channel powered, 500 ms later the
// counter set to count drops (ion type 20), 800 ms later the loggers' sensor
// information asked for and 500 ms later collection started again, `atEnd`
// right after that. A chain started before its end drops the power command
// and the counter counts nothing, so a window waits for `atEnd`: a set-up
// that a chain cuts short (a Stop) runs again once that chain has ended. A
// counter found during a calibration is set up after it.
void setUpDropCounter(CommandChain &chain, const RealSensorInfo &counter, std::function<void()> atEnd);
