#pragma once

// Command line of loggersim.

#include "CartLogger.h"
#include "DropCounterLogger.h"
#include "MainFamilyLogger.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

struct SimulatorOptions {
    LoggerSetup setup;
    CartSetup cart; // with --model 14
    std::optional<DropSchedule> drops; // with --model 10: --drops, else its default
    bool help = false;
    std::string commandLog; // file that gets one line per command frame received; empty: none
    // --write-orv N FILE: write stored experiment N (from 1) as an offline
    // record file and exit; 0: run as a logger.
    size_t writeOrvExperiment = 0;
    std::string writeOrvFile;
};

// The usage text printed by --help.
std::string simulatorUsage();

// The options, or the message of the first bad one.
std::variant<SimulatorOptions, std::string> parseSimulatorOptions(const std::vector<std::string>& args);

// The channels of a sensor list (channel 1 first) with their waveforms and,
// for the photogates, their schedules: each list may be shorter than the
// channels it serves, its last entry repeats. A photogate without any
// schedule gets kDefaultGate.
std::vector<SimulatedChannel> makeChannels(const std::vector<uint32_t>& sensorIds,
                                           const std::vector<WaveShape>& shapes, uint64_t seed,
                                           const std::vector<GateSchedule>& gates = {});

// A 1 cm flag at 1 m/s once a second: blocked for 10 ms from 1 s on.
inline constexpr const char* kDefaultGate = "period:1000000,10000";
