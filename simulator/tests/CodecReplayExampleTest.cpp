// The example file of codec_replay (tools/codec_replay/example-model41.hex):
// it holds the frames the simulated logger sends with its default sensors,
// and replaying it prints the sensor descriptions and the readings as the
// logger meant them.

#include "MainFamilyFrames.h"
#include "SimulatorOptions.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string hexLine(const mainFamilyFrames::Bytes& frame)
{
    std::string line;
    char digits[4];
    for (size_t i = 0; i < frame.size(); ++i) {
        std::snprintf(digits, sizeof digits, i == 0 ? "%02X" : " %02X", frame[i]);
        line += digits;
    }
    return line + "\n";
}

// The set-up of loggersim without options.
LoggerSetup defaultSetup()
{
    return std::get<SimulatorOptions>(parseSimulatorOptions({})).setup;
}

// What loggersim sends with no options: the description of each channel,
// then the first three readings.
std::string exampleFile()
{
    const LoggerSetup setup = defaultSetup();
    std::string text = "# loggersim (model 41, default sensors): sensor descriptions, then three readings\n";
    for (const SimulatedChannel& c : setup.channels)
        text += hexLine(mainFamilyFrames::sensorInformation(uint8_t(c.channel), c.sensor));
    for (uint32_t sample = 0; sample < 3; ++sample) {
        std::array<mainFamilyFrames::ChannelReading, 8> slots{};
        for (const SimulatedChannel& c : setup.channels)
            slots[size_t(c.channel - 1)] = {uint8_t(c.sensor.sensorID), c.sensor.rawFor(c.waveform.valueAt(sample))};
        text += hexLine(mainFamilyFrames::channelData(slots, sample));
    }
    return text;
}

std::string readAll(std::FILE* in)
{
    std::string text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;)
        text.append(buffer, n);
    return text;
}

} // namespace

TEST(CodecReplayExample, HoldsTheFramesOfTheSimulatedLogger)
{
    std::ifstream in(CODEC_REPLAY_EXAMPLE);
    ASSERT_TRUE(in) << CODEC_REPLAY_EXAMPLE;
    std::stringstream shipped;
    shipped << in.rdbuf();
    // On a change of the simulator's frames, the file's new content:
    EXPECT_EQ(shipped.str(), exampleFile()) << "new content:\n" << exampleFile();
}

TEST(CodecReplayExample, ReplayPrintsSensorsAndReadings)
{
    const LoggerSetup setup = defaultSetup();
    std::string sensors;
    for (const SimulatedChannel& c : setup.channels)
        sensors += (sensors.empty() ? "" : ",") + std::to_string(c.sensor.sensorID);
    const std::string command =
        std::string(CODEC_REPLAY_PATH) + " --sensors " + sensors + " 41 " + CODEC_REPLAY_EXAMPLE + " 2>&1";
    std::FILE* replay = ::popen(command.c_str(), "r");
    ASSERT_NE(replay, nullptr);
    const std::string out = readAll(replay);
    EXPECT_EQ(::pclose(replay), 0) << out;

    for (const SimulatedChannel& c : setup.channels) {
        const std::string sensor = "  vc " + std::to_string(c.channel) + " ch " + std::to_string(c.channel) + " id " +
                                   std::to_string(c.sensor.sensorID) + " ";
        EXPECT_NE(out.find(sensor), std::string::npos) << "no description of channel " << c.channel << ":\n" << out;
    }
    // Each reading comes back as the value the simulated logger meant.
    std::istringstream lines(out);
    int readings = 0;
    for (std::string line; std::getline(lines, line);) {
        int vc = 0, channel = 0, index = 0;
        unsigned id = 0;
        double value = 0;
        if (std::sscanf(line.c_str(), "  vc %d ch %d id %u index %d value %lf", &vc, &channel, &id, &index, &value) != 5)
            continue;
        ASSERT_GE(channel, 1);
        ASSERT_LE(size_t(channel), setup.channels.size());
        const SimulatedChannel& c = setup.channels[size_t(channel - 1)];
        EXPECT_EQ(id, c.sensor.sensorID) << line;
        EXPECT_NEAR(value, c.waveform.valueAt(index), 1e-9) << line;
        ++readings;
    }
    EXPECT_EQ(readings, int(3 * setup.channels.size())) << out;
}
