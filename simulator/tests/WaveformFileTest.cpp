// The file waveform: the file's lines, the interpolated curve, the option
// that names it, and its readings through the real main-family codec at the
// intervals the computer sets (one reading a frame, and blocks of ten).

#include "SimulatedFrames.h"
#include "WaveformFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

namespace {

TEST(WaveformFile, LinesAndTheirMistakes)
{
    // A comment, a blank line, a comma and a tab in one text, which leaves the points (0, 20),
    // (10, 25) and (20, 25).
    const auto curve = WaveformFile::parse("# seconds value\n0 20\n\n10, 25\n20\t25\n");
    // The message after an ASSERT is evaluated only when it fails, so std::get<std::string>
    // doesn't throw on a good curve.
    ASSERT_TRUE(std::holds_alternative<WaveformFile>(curve)) << std::get<std::string>(curve);
    const WaveformFile& c = std::get<WaveformFile>(curve);
    // Between points the value is linear: 2.5 s gives 20 + 5 * 2.5 / 10 = 21.25. Before the first
    // point and after the last the end values hold.
    const std::pair<double, double> points[] = {{-1, 20}, {0, 20}, {2.5, 21.25}, {10, 25}, {15, 25}, {99, 25}};
    for (const auto& [t, v] : points)
        EXPECT_DOUBLE_EQ(c.valueAt(t), v) << t;

    // Line numbers count from 1. An equal time is refused like a falling one, and a text of
    // comments and blank lines alone is an error without a line number.
    const std::pair<const char*, const char*> bad[] = {
        {"0 20\n1\n", "line 2 is not a pair of numbers (seconds value)"},
        {"0 20\n1 x\n", "line 2 is not a pair of numbers (seconds value)"},
        {"0 20 3\n", "line 1 is not a pair of numbers (seconds value)"},
        {"0 20\n2 21\n2 22\n", "line 3: the times must rise"},
        {"# nothing\n\n", "no line of the curve"},
    };
    for (const auto& [text, message] : bad) {
        const auto parsed = WaveformFile::parse(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
        EXPECT_EQ(std::get<std::string>(parsed), message);
    }
    const auto missing = WaveformFile::load("/nonexistent/curve.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(missing));
    EXPECT_EQ(std::get<std::string>(missing), "cannot read '/nonexistent/curve.txt'");
}

class FileWaveformThroughTheCodec : public SimulatedFrames {
protected:
    void SetUp() override
    {
        SimulatedFrames::SetUp();
        // The temporary stream closes at the end of the statement, so the curve is on disk before
        // the option parser opens it.
        std::ofstream(path) << "0 20\n10 25\n";
        std::ofstream(ecgPath) << "0 -1.5\n0.05 1.5\n0.1 -1.5\n";
    }
    void TearDown() override
    {
        std::remove(path.c_str());
        std::remove(ecgPath.c_str());
        SimulatedFrames::TearDown();
    }
    const std::string path = testing::TempDir() + "warming.txt";
    const std::string ecgPath = testing::TempDir() + "beat.txt";
};

TEST_F(FileWaveformThroughTheCodec, ReadingsFollowTheCurveAtIndexTimesTheInterval)
{
    const auto parsed = parseSimulatorOptions(
        {"--sensors", "30,27,7", "--waveform", "file:" + path + ",file:" + ecgPath + ",ramp"});
    ASSERT_TRUE(std::holds_alternative<SimulatorOptions>(parsed)) << std::get<std::string>(parsed);
    const LoggerSetup setup = std::get<SimulatorOptions>(parsed).setup;
    // Sample 5 at 0.2 s an interval lies at 1 s, where the curve from 20 to 25 over 10 s has 20.5.
    EXPECT_DOUBLE_EQ(setup.channels[0].waveform.valueAt(5, 0.2), 20.5);
    // The ramp goes by the index alone, so the interval makes no difference to it.
    EXPECT_DOUBLE_EQ(setup.channels[2].waveform.valueAt(5, 0.2), setup.channels[2].waveform.valueAt(5));
    const auto wrong = parseSimulatorOptions({"--waveform", "file:/nonexistent/curve.txt"});
    ASSERT_TRUE(std::holds_alternative<std::string>(wrong));
    EXPECT_EQ(std::get<std::string>(wrong), "--waveform: cannot read '/nonexistent/curve.txt'");

    // At 200 ms the 40 samples reach 7.8 s along the first curve, but the short second one is over
    // before sample 1. At 5 ms sample 10 falls on its peak at 0.05 s, so only this round follows
    // its shape.
    for (const double intervalMs : {200.0, 5.0}) {
        SCOPED_TRACE(intervalMs);
        // Without this, readings() would join the first round's 40 samples to the second's.
        host.clear();
        MainFamilyLogger logger(setup);
        deliver(logger.receive(command(0xA5), 0));
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerSensorInfo, setup.channels.size()));
        // The interval is set before the start command, both at time 0, so sample n is due at n
        // intervals.
        logger.receive(intervalCommand(intervalMs), 0);
        logger.receive(command(0xA2), 0);
        const int64_t samples = 40;
        // Sample 0 is due at the start, so 39 intervals give 40 samples; that many also fill whole
        // blocks of ten.
        deliver(logger.framesDue(int64_t((samples - 1) * intervalMs) * kMs));
        ASSERT_TRUE(host.waitFor(CALLBACKTYPE_updateDataLoggerData, 1));
        // Results arrive in order; wait until the last sample of the last channel is in.
        for (int i = 0; i < 300 && readings()[3].size() < size_t(samples); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const auto byChannel = readings();
        // Channel 3 carries the ramp and serves only as the end mark of the wait above.
        for (int channel : {1, 2}) {
            const std::vector<dataLoggerDataInfo>& list = byChannel.at(channel);
            // Loaded again from the file, so the expected values don't come from the setup under
            // test.
            const WaveformFile curve = std::get<WaveformFile>(WaveformFile::load(channel == 1 ? path : ecgPath));
            ASSERT_EQ(list.size(), size_t(samples)) << "channel " << channel;
            // Half a step of 0.01, plus a little for floating point: at 5 ms, sample 2 of the
            // first curve is 20.005, exactly between two steps.
            for (const dataLoggerDataInfo& d : list)
                EXPECT_NEAR(d.value, curve.valueAt(double(d.pointIndex) * intervalMs / 1000), 0.005 + 1e-9)
                    << "channel " << channel << " sample " << d.pointIndex;
        }
    }
}

} // namespace
