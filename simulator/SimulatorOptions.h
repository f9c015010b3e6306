#pragma once

// Command line of loggersim.

#include "MainFamilyLogger.h"

#include <string>
#include <variant>
#include <vector>

struct SimulatorOptions {
    LoggerSetup setup;
    bool help = false;
};

// The usage text printed by --help.
std::string simulatorUsage();

// The options, or the message of the first bad one.
std::variant<SimulatorOptions, std::string> parseSimulatorOptions(const std::vector<std::string>& args);

// The channels of a sensor list (channel 1 first) with their waveforms; the
// waveform list may be shorter than the sensor list, its last entry repeats.
std::vector<SimulatedChannel> makeChannels(const std::vector<uint32_t>& sensorIds,
                                           const std::vector<WaveShape>& shapes, uint64_t seed);
