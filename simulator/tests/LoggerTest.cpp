// The simulated logger's command handling, stream timing and options, as
// bytes in and bytes out; the commands are built by the main-family codec.

#include "MainFamilyLogger.h"
#include "SimulatorOptions.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using Bytes = std::vector<uint8_t>;
// Nanoseconds in a millisecond; the logger's times are in nanoseconds.
constexpr int64_t kMs = 1'000'000;

// The payload is taken by value because makeCmdData gets a pointer to it; without one it points to
// an empty vector.
Bytes command(int code, std::vector<uint8_t> payload = {})
{
    return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(code, &payload);
}

Bytes intervalCommand(double ms)
{
    // For this code the argument is a pointer to a double in milliseconds, not to a byte vector as
    // in command().
    return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(0xA801, &ms);
}

// Cuts a byte stream into frames of L + 1 bytes; fails the test on a frame
// whose sum is wrong or that runs past the end.
std::vector<Bytes> frames(const Bytes& stream)
{
    std::vector<Bytes> out;
    size_t pos = 0;
    while (pos < stream.size()) {
        // The length sits in the second byte, so a single leftover byte cannot be read as a frame.
        if (stream.size() - pos < 2) {
            ADD_FAILURE() << "stray byte at " << pos;
            break;
        }
        // The length byte counts everything but the last byte: a frame of 64 bytes carries 63
        // here.
        const size_t length = stream[pos + 1];
        // Checked before the copy below, which would otherwise read past the end of the stream.
        if (stream.size() - pos < length + 1) {
            ADD_FAILURE() << "frame at " << pos << " runs past the end";
            break;
        }
        Bytes frame(stream.begin() + std::ptrdiff_t(pos), stream.begin() + std::ptrdiff_t(pos + length + 1));
        // Frames starting with 0xFD are left out of the sum check.
        if (frame[0] != 0xFD) {
            EXPECT_TRUE(dataLoggerMexicoProtocolAnalysis::checkFrameSum(frame, false)) << "frame " << out.size();
        }
        EXPECT_LT(length, 0x80u);
        out.push_back(std::move(frame));
        // Moves on by at least one byte even for a length of 0, so the loop ends on any input.
        pos += length + 1;
    }
    return out;
}

std::vector<uint8_t> commandBytes(const std::vector<Bytes>& list)
{
    std::vector<uint8_t> bytes;
    // frames() returns no empty frame, so f[0] exists.
    for (const Bytes& f : list)
        bytes.push_back(f[0]);
    return bytes;
}

// The default has three sensors, which leaves channel 4 empty; the tests count on both.
LoggerSetup setup(std::vector<uint32_t> sensors = {30, 7, 10})
{
    LoggerSetup s;
    s.channels = makeChannels(sensors, {WaveShape::Sine, WaveShape::Ramp, WaveShape::Noise}, 7);
    return s;
}

uint32_t le32(const Bytes& f, size_t at)
{
    // Low byte first. Each byte is widened to uint32_t before the shift, since a uint8_t would be
    // promoted to int and a high top byte would reach its sign bit. The caller makes sure that at
    // + 3 lies inside the frame.
    return uint32_t(f[at]) | uint32_t(f[at + 1]) << 8 | uint32_t(f[at + 2]) << 16 | uint32_t(f[at + 3]) << 24;
}

} // namespace

TEST(SimulatedLogger, AnswersEachRequestWithItsFrames)
{
    struct Case {
        Bytes request;
        std::vector<uint8_t> answers;
    };
    // The answers are the first bytes of the expected frames, in order. 0xA5 brings three 0xB5
    // frames, one for each sensor of setup(); an empty list means that the logger stays silent.
    const Case cases[] = {
        {command(0xED), {0xFD}},
        {command(0xA5), {0xB5, 0xB5, 0xB5}},
        {command(0xAA), {0xBA}},
        {command(0xAC), {0xBC}},
        {command(0xAF), {0xBF}},
        {command(0xC2), {0xD2}},
        {intervalCommand(10), {0xB8}},
        {command(0xA8, {22}), {}}, // a rate code the logger does not know
        {command(0xA3), {0xB2}},
        {command(0xA4), {0xB4}},
        {command(0xE0, {1}), {}},
        {command(0x27), {}}, // relay normally open
        {command(0x28), {}}, // relay normally closed
    };
    for (const Case& c : cases) {
        // A new logger for each request, so that an interval set or a stream started by one case
        // cannot change the next.
        MainFamilyLogger logger(setup());
        EXPECT_EQ(commandBytes(frames(logger.receive(c.request, 0))), c.answers)
            << "request " << (c.request.empty() ? -1 : c.request[0]);
    }
}

TEST(SimulatedLogger, ReportsEachCommandFrameItReads)
{
    MainFamilyLogger logger(setup());
    std::vector<Bytes> seen;
    // The frame is copied because a span does not own its bytes, and they are compared only after
    // receive() has returned.
    logger.setCommandObserver([&](std::span<const uint8_t> frame) { seen.emplace_back(frame.begin(), frame.end()); });
    const Bytes open = command(0x27);
    Bytes stream = open;
    const Bytes closed = command(0x28);
    // Both commands arrive in one call, and the observer must still be called once for each.
    stream.insert(stream.end(), closed.begin(), closed.end());
    logger.receive(stream, 0);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Bytes(open.begin(), open.end() - 1)); // without the sum byte
    EXPECT_EQ(seen[1].front(), 0x28);
}

TEST(SimulatedLogger, CommandsSplitOrBehindNoiseAreStillRead)
{
    // The 0xED here looks like the start of a command. The reader has to give it up without losing
    // the real commands that follow.
    Bytes stream = {0x00, 0x55, 0xED, 0x03}; // noise, a command start without its sum
    for (const Bytes& c : {command(0xED), command(0xA5), command(0xAC)})
        stream.insert(stream.end(), c.begin(), c.end());
    Bytes corrupt = command(0xAA);
    // Flipping every bit of the sum guarantees that it no longer matches.
    corrupt.back() ^= 0xFF; // wrong sum: no answer
    stream.insert(stream.end(), corrupt.begin(), corrupt.end());

    MainFamilyLogger whole(setup());
    const Bytes all = whole.receive(stream, 0);
    MainFamilyLogger split(setup());
    Bytes piecewise;
    // The same stream one byte at a time: the logger must keep an unfinished command between calls
    // and answer exactly as it does to the whole.
    for (uint8_t b : stream) {
        const Bytes out = split.receive(std::span(&b, 1), 0);
        piecewise.insert(piecewise.end(), out.begin(), out.end());
    }
    EXPECT_EQ(piecewise, all);
    // No 0xBA at the end, since the 0xAA command had the wrong sum, and no extra 0xFD for the
    // false start in the noise.
    EXPECT_EQ(commandBytes(frames(all)), (std::vector<uint8_t>{0xFD, 0xB5, 0xB5, 0xB5, 0xBC}));
}

TEST(SimulatedLogger, StreamsOneChannelFramePerSampleAtItsInterval)
{
    MainFamilyLogger logger(setup());
    logger.receive(intervalCommand(10), 0);
    // The start time becomes the origin of the schedule: the first sample is due at once, at 5 ms,
    // and later ones at 15, 25 and so on.
    logger.receive(command(0xA2), 5 * kMs);
    EXPECT_EQ(logger.nextDueNs(), 5 * kMs);

    // Up to 100 ms the samples at 5, 15, ... 95 ms are due, ten in all. The next is due at 105 ms,
    // so 104 ms brings nothing and 105 ms one frame.
    std::vector<Bytes> sent = frames(logger.framesDue(5 * kMs + 95 * kMs));
    ASSERT_EQ(sent.size(), 10u);
    EXPECT_TRUE(logger.framesDue(5 * kMs + 99 * kMs).empty());
    EXPECT_EQ(frames(logger.framesDue(5 * kMs + 100 * kMs)).size(), 1u);
    for (size_t i = 0; i < sent.size(); ++i) {
        ASSERT_EQ(sent[i].size(), 64u);
        EXPECT_EQ(sent[i][0], 0xB2);
        // The sample counter is the four bytes from 58, low byte first.
        EXPECT_EQ(le32(sent[i], 58), i) << "model 41 counts its samples from 0";
        // Each channel has a slot of seven bytes, starting at bytes 2, 9, 16 and 23, and its first
        // byte is the sensor id. An id of 0 marks an empty channel.
        EXPECT_EQ(sent[i][2], 30);
        EXPECT_EQ(sent[i][9], 7);
        EXPECT_EQ(sent[i][16], 10);
        EXPECT_EQ(sent[i][23], 0) << "channel 4 is empty";
    }

    EXPECT_EQ(commandBytes(frames(logger.receive(command(0xA4), 200 * kMs))), std::vector<uint8_t>{0xB4});
    // After a stop there is no due time at all, and even a call ten seconds on returns no frames.
    EXPECT_FALSE(logger.nextDueNs());
    EXPECT_TRUE(logger.framesDue(10'000 * kMs).empty());

    // A new start numbers its samples from the beginning again; model 0 from 1.
    LoggerSetup model0 = setup();
    model0.model = 0;
    MainFamilyLogger other(model0);
    other.receive(command(0xA2), 0);
    // at(0) throws if no frame came, which fails the test instead of reading from an empty list.
    EXPECT_EQ(le32(frames(other.framesDue(0)).at(0), 58), 1u);

    // A logger whose clock runs four times faster sends the same samples in
    // a quarter of the time, each counted as at the interval.
    LoggerSetup fast = setup();
    fast.speed = 4;
    MainFamilyLogger quick(fast);
    quick.receive(intervalCommand(10), 0);
    quick.receive(command(0xA2), 0);
    // At four times the speed the 10 ms interval takes 2.5 ms: samples fall at 0, 2.5, ... 22.5
    // ms, ten by 24 ms, and the next at 25 ms.
    const std::vector<Bytes> early = frames(quick.framesDue(24 * kMs));
    ASSERT_EQ(early.size(), 10u);
    EXPECT_EQ(le32(early.back(), 58), 9u);
    EXPECT_EQ(quick.nextDueNs(), 25 * kMs);
}

TEST(SimulatedLogger, FastIntervalsGoOutAsBlocksWithRunningPacketNumbers)
{
    // All four channels are in use here, so the channel list in each block is full.
    MainFamilyLogger logger(setup({30, 7, 10, 1}));
    logger.receive(intervalCommand(1), 0);
    logger.receive(command(0xA2), 0);
    // Samples 0..29 are due at 29 ms: three blocks of ten.
    const std::vector<Bytes> sent = frames(logger.framesDue(29 * kMs));
    ASSERT_EQ(sent.size(), 3u);
    for (size_t p = 0; p < sent.size(); ++p) {
        const Bytes& f = sent[p];
        EXPECT_EQ(f[0], 0xCA);
        ASSERT_EQ(f[2], 4) << "four channels";
        // The channel numbers follow their count in byte 2 and start from 1.
        EXPECT_EQ((Bytes{f[3], f[4], f[5], f[6]}), (Bytes{1, 2, 3, 4}));
        EXPECT_EQ(f[7], 2 * MainFamilyLogger::kBlockSamples);
        // f[1] is the index of the frame's last byte, so the packet number is the four bytes just
        // before it. It counts blocks from 1, not samples.
        EXPECT_EQ(le32(f, f[1] - 4), p + 1);
    }
    // A block goes out only when its last sample is due: the fourth holds samples 30 to 39, so
    // nothing is due before 39 ms.
    EXPECT_EQ(logger.nextDueNs(), 39 * kMs);

    // 10 µs: the stream keeps up by packing many blocks into one call.
    MainFamilyLogger fast(setup());
    fast.receive(intervalCommand(0.01), 0);
    fast.receive(command(0xA2), 0);
    // Samples 0 to 999 are due by 9.99 ms, which makes 100 blocks of ten.
    EXPECT_EQ(frames(fast.framesDue(10 * kMs - 1)).size(), 100u);
}

TEST(SimulatedLogger, OfflineExperimentIsHeaderSensorsRecordsEnd)
{
    MainFamilyLogger logger(setup());
    // The first payload byte picks the experiment, counted from 0, so this reads the second one.
    const std::vector<Bytes> sent = frames(logger.receive(command(0xC3, {1, 0}), 0));
    const StoredExperiment& e = logger.experiments().at(1);
    // One header, three sensor frames, a frame for each record and one end frame.
    ASSERT_EQ(sent.size(), 1 + 3 + size_t(e.records) + 1);
    EXPECT_EQ((Bytes{sent.front()[0], sent.front()[2]}), (Bytes{0xD3, 0xFA}));
    // rateCode() returns an optional; dereferencing it relies on the stored interval being one the
    // logger has a code for.
    EXPECT_EQ(sent.front()[6], *MainFamilyLogger::rateCode(e.intervalMs));
    EXPECT_EQ(sent[1][0], 0xB5);
    // Index 4 is the first record, after the header at 0 and the sensors at 1 to 3. Its length
    // byte of 57 makes a frame of 58 bytes.
    EXPECT_EQ((Bytes{sent[4][0], sent[4][2], sent[4][1]}), (Bytes{0xD3, 0xFB, 57}));
    EXPECT_EQ((Bytes{sent.back()[0], sent.back()[2]}), (Bytes{0xD3, 0xFC}));

    EXPECT_TRUE(logger.receive(command(0xC3, {2, 0}), 0).empty()) << "only two experiments are stored";
}

TEST(SimulatedLogger, DeletedExperimentsGoAndAWithheldReadOutNeverComes)
{
    MainFamilyLogger logger(setup());
    // Copied before the delete, because afterwards the same experiment is found at index 0.
    const uint16_t secondRecords = logger.experiments().at(1).records;
    // Only 0 and 1 exist. The unknown index gets no answer and must leave both in place, or the
    // next delete would not leave exactly one.
    EXPECT_TRUE(logger.receive(command(0xCE, {2}), 0).empty()) << "no such experiment";
    EXPECT_EQ(commandBytes(frames(logger.receive(command(0xCE, {0}), 0))), (std::vector<uint8_t>{0xDE}));
    ASSERT_EQ(logger.experiments().size(), 1u);
    EXPECT_EQ(logger.experiments().at(0).records, secondRecords) << "the later one moved up";
    const std::vector<Bytes> count = frames(logger.receive(command(0xC2), 0));
    ASSERT_EQ(count.size(), 1u);
    // Byte 2 of the 0xD2 answer is the number of stored experiments, now one.
    EXPECT_EQ(count[0][2], 1);

    LoggerSetup withheld = setup();
    withheld.withholdReadOut = true;
    MainFamilyLogger silent(withheld);
    // The logger still reports its experiments when asked for the count; only the read-out itself
    // goes unanswered.
    EXPECT_EQ(commandBytes(frames(silent.receive(command(0xC2), 0))), (std::vector<uint8_t>{0xD2}));
    EXPECT_TRUE(silent.receive(command(0xC3, {0, 0}), 0).empty());
    const auto parsed = parseSimulatorOptions({"--withhold-readout", "--model", "0"});
    ASSERT_TRUE(std::holds_alternative<SimulatorOptions>(parsed));
    EXPECT_TRUE(std::get<SimulatorOptions>(parsed).setup.withholdReadOut);
}

TEST(SimulatorOptions, BadOptionsAreNamed)
{
    struct Case {
        std::vector<std::string> args;
        std::string message; // empty: accepted
    };
    // Messages are compared word for word, so a change of wording in the parser has to be made
    // here too. The gate cases sit on the limits: 4294967296 is one more than 32 bits can hold,
    // and a blocked time of 0 or of the whole period is refused. As many --gate options are needed
    // as there are sensors 97: "97,30,97" takes two.
    const Case cases[] = {
        {{}, ""},
        {{"--model", "0", "--sensors", "1,7", "--waveform", "ramp", "--rate", "0.5", "--seed", "9"}, ""},
        {{"--model", "41"}, ""},
        {{"--no-calibration-acks", "--sensors", "20"}, ""},
        {{"--model", "17"}, "--model: '17' is not a model the serial line serves (0, 41, 10 or 14)"},
        {{"--model"}, "--model needs a value"},
        {{"--sensors", "29"}, "--sensors: '29' is not a simulated sensor id (1, 3, 7, 9, 10, 11, 18, 19, 20, 22, 27, 30, 91, 97, 113, 132, 133, 159)"},
        {{"--sensors", "1,7,10,30,1"}, "--sensors: give 1 to 4 sensor ids"},
        {{"--sensors", "7x"}, "--sensors: '7x' is not a simulated sensor id (1, 3, 7, 9, 10, 11, 18, 19, 20, 22, 27, 30, 91, 97, 113, 132, 133, 159)"},
        {{"--waveform", "sine,square"}, "--waveform: 'square' is not one of sine, ramp, noise, cuff, file:PATH"},
        {{"--rate", "7"}, "--rate: '7' ms is not a sampling interval of the logger"},
        {{"--rate", "fast"}, "--rate: 'fast' ms is not a sampling interval of the logger"},
        {{"--seed", "-1"}, "--seed: '-1' is not a whole number"},
        {{"--verbose"}, "unknown option '--verbose'"},
        {{"--command-log"}, "--command-log needs a value"},
        {{"--write-orv", "2", "a.orv"}, ""},
        {{"--write-orv", "2"}, "--write-orv needs an experiment number and a file"},
        {{"--write-orv", "0", "a.orv"}, "--write-orv: '0' is not a stored experiment (1 to 2)"},
        {{"--write-orv", "3", "a.orv"}, "--write-orv: '3' is not a stored experiment (1 to 2)"},
        {{"--sensors", "97,30,97", "--gate", "period:500000,20000", "--gate", "edges:0,10,20"}, ""},
        {{"--sensors", "97", "--gate", "period:500000,20000,0"}, ""},
        {{"--sensors", "30", "--gate", "edges:1,2"}, "--gate: 1 schedules for 0 photogates (sensor 97) in --sensors"},
        {{"--sensors", "97", "--gate", "edges:1,2", "--gate", "edges:3"},
         "--gate: 2 schedules for 1 photogates (sensor 97) in --sensors"},
        {{"--sensors", "97", "--gate", "every:5,1"},
         "--gate: 'every:5,1' is not a schedule (period:P,B[,F] or edges:T1,T2,... in µs)"},
        {{"--sensors", "97", "--gate", "edges"}, "--gate: 'edges' is not a schedule (period:P,B[,F] or edges:T1,T2,... in µs)"},
        {{"--sensors", "97", "--gate", "edges:"}, "--gate: 'edges:': give at least one edge time"},
        {{"--sensors", "97", "--gate", "edges:10,10"}, "--gate: 'edges:10,10': the edge times must rise"},
        {{"--sensors", "97", "--gate", "edges:10,-5"}, "--gate: 'edges:10,-5': '-5' is not a time in whole µs up to 4294967295"},
        {{"--sensors", "97", "--gate", "edges:4294967296"},
         "--gate: 'edges:4294967296': '4294967296' is not a time in whole µs up to 4294967295"},
        {{"--sensors", "97", "--gate", "period:2.5,1"}, "--gate: 'period:2.5,1': '2.5' is not a time in whole µs up to 4294967295"},
        {{"--sensors", "97", "--gate", "period:100"},
         "--gate: 'period:100': give the period, the blocked time and optionally the first blocking"},
        {{"--sensors", "97", "--gate", "period:100,100"}, "--gate: 'period:100,100': the blocked time must be above 0 and below the period"},
        {{"--sensors", "97", "--gate", "period:100,0"}, "--gate: 'period:100,0': the blocked time must be above 0 and below the period"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseSimulatorOptions(c.args);
        // The text after << is evaluated only when the expectation fails, and then the result does
        // hold a string, so std::get cannot throw here.
        if (c.message.empty())
            EXPECT_TRUE(std::holds_alternative<SimulatorOptions>(parsed)) << std::get<std::string>(parsed);
        else if (const auto* message = std::get_if<std::string>(&parsed))
            EXPECT_EQ(*message, c.message);
        else
            ADD_FAILURE() << "accepted: " << c.message;
    }

    // std::get throws when the options were refused, which fails the test at this point.
    const auto parsed = std::get<SimulatorOptions>(
        parseSimulatorOptions({"--model", "0", "--sensors", "1,7,10", "--waveform", "ramp,noise", "--rate", "0.5"}));
    EXPECT_EQ(parsed.setup.model, 0);
    EXPECT_DOUBLE_EQ(parsed.setup.intervalMs, 0.5);
    EXPECT_TRUE(parsed.setup.acknowledgeCalibrations);
    // Acknowledgements are on unless the option turns them off.
    EXPECT_FALSE(std::get<SimulatorOptions>(parseSimulatorOptions({"--no-calibration-acks"})).setup.acknowledgeCalibrations);
    ASSERT_EQ(parsed.setup.channels.size(), 3u);
    // Channels are numbered from 1, so the third entry is channel 3.
    EXPECT_EQ(parsed.setup.channels[2].channel, 3);
    EXPECT_EQ(parsed.setup.channels[2].sensor.sensorID, 10u);
    EXPECT_TRUE(parsed.commandLog.empty());
    EXPECT_EQ(std::get<SimulatorOptions>(parseSimulatorOptions({"--command-log", "/tmp/c.log"})).commandLog, "/tmp/c.log");
}

// A photogate channel sends an edge frame at each time of its schedule, its
// slot (type 97) carrying the level and the time in µs, every other slot
// empty; the readings of the other channels keep their interval, without the
// photogate's slot.
TEST(SimulatedLogger, PhotogateEdgesGoOutAtTheirTimes)
{
    LoggerSetup s;
    // The photogate is on channel 1 and the other sensor on channel 2. The schedule has a period
    // of 250 ms, blocked for 12.5 ms, first at 50 ms.
    s.channels = makeChannels({97, 30}, {WaveShape::Sine}, 7,
                              {std::get<GateSchedule>(GateSchedule::parse("period:250000,12500,50000"))});
    MainFamilyLogger logger(s);
    logger.receive(command(0xA2), 10 * kMs);
    EXPECT_EQ(logger.nextDueNs(), 10 * kMs) << "the first reading";

    const std::vector<Bytes> sent = frames(logger.framesDue(10 * kMs + 320 * kMs));
    // readings at 0, 100, 200, 300 ms; edges at 50, 62.5, 300 and 312.5 ms
    struct Expected {
        bool edge;
        uint8_t level;
        uint32_t timeUs;
    };
    // Four readings and four edges in time order. At 300 ms both are due and the reading goes
    // first. Edge times count from the start of the stream, so the edge sent at 60 ms on the
    // logger's clock carries 50000.
    const std::vector<Expected> expected = {{false, 0, 0},     {true, 1, 50000},  {true, 0, 62500},
                                            {false, 0, 0},     {false, 0, 0},     {false, 0, 0},
                                            {true, 1, 300000}, {true, 0, 312500}};
    ASSERT_EQ(sent.size(), expected.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        SCOPED_TRACE(i);
        const Bytes& f = sent[i];
        ASSERT_EQ(f.size(), 64u);
        EXPECT_EQ(f[0], 0xB2);
        // In an edge frame the slot holds the id, the level, then the time in four bytes, low byte
        // first; level 1 is blocked and 0 free.
        if (expected[i].edge) {
            EXPECT_EQ(f[2], 97);
            EXPECT_EQ(f[3], expected[i].level);
            EXPECT_EQ(le32(f, 4), expected[i].timeUs);
            EXPECT_EQ(f[8], 0);
            EXPECT_EQ(f[9], 0) << "channel 2 is empty in an edge frame";
        } else {
            EXPECT_EQ(f[2], 0) << "the photogate's slot is empty in a reading frame";
            EXPECT_EQ(f[9], 30);
        }
    }
    // The reading at 400 ms comes before the next edge, which is at 50 + 2 * 250 = 550 ms.
    EXPECT_EQ(logger.nextDueNs(), 10 * kMs + 400 * kMs);

    // A photogate alone with a list of edges: nothing is due after the last.
    LoggerSetup alone;
    alone.channels = makeChannels({97}, {}, 7, {std::get<GateSchedule>(GateSchedule::parse("edges:1000,2000,3000"))});
    MainFamilyLogger gate(alone);
    EXPECT_FALSE(gate.nextDueNs()) << "not streaming";
    gate.receive(command(0xA2), 0);
    // With no other sensor there is no reading at 0; the first thing due is the edge at 1000 µs.
    EXPECT_EQ(gate.nextDueNs(), 1 * kMs);
    const std::vector<Bytes> edges = frames(gate.framesDue(5 * kMs));
    ASSERT_EQ(edges.size(), 3u);
    // In a list the levels alternate, beginning with blocked.
    EXPECT_EQ((Bytes{edges[0][3], edges[1][3], edges[2][3]}), (Bytes{1, 0, 1}));
    EXPECT_EQ(le32(edges[2], 4), 3000u);
    // An empty due time does not need a stop command: a finished list of edges gives the same
    // result.
    EXPECT_FALSE(gate.nextDueNs());

    // A new start begins the schedule again.
    gate.receive(command(0xA4), 6 * kMs);
    gate.receive(command(0xA2), 10 * kMs);
    // The first edge comes 1 ms after the new start at 10 ms, so neither the old origin nor the
    // used-up list is carried over.
    EXPECT_EQ(gate.nextDueNs(), 11 * kMs);
}

