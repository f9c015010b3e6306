// The simulated drop counter (model 10): its answers, its drops on their
// schedule only while its channel is powered, and its options; the commands
// are built by the counter's codec.

#include "DropCounterLogger.h"
#include "SimulatorOptions.h"
#include "dataLoggerShortFrameCodings.h"
#include "dataLoggerTitrationCounterProtocolAnalysis.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using Bytes = std::vector<uint8_t>;
// The counter takes its times in nanoseconds, so 600 * kMs stands for 600 ms.
constexpr int64_t kMs = 1'000'000;

// The payload is taken by value because the codec wants a pointer to it, so it gets this
// function's own copy.
Bytes command(int code, Bytes payload = {})
{
    return dataLoggerTitrationCounterProtocolAnalysis::getInstance()->makeCmdData("counter", code, &payload);
}

// State 1 switches on and state 2 off; the channel follows the state in the payload.
Bytes power(uint8_t state, uint8_t channel = 1)
{
    return command(0xCB, {state, channel});
}

// A text that does not parse makes std::get throw, so a mistyped schedule ends the test here
// instead of running with no drops.
DropCounterLogger counter(const std::string& drops)
{
    return DropCounterLogger(std::get<DropSchedule>(DropSchedule::parse(drops)));
}

// The drop times (ms) of a stream of drop frames; fails the test on any
// other frame or a wrong layout.
std::vector<uint32_t> dropTimes(const Bytes& stream)
{
    std::vector<uint32_t> times;
    constexpr size_t kFrame = 63;
    // ASSERT macros need a void function, so a bad length is recorded by hand and the function
    // returns before it slices a partial frame.
    if (stream.size() % kFrame != 0) {
        ADD_FAILURE() << stream.size() << " bytes are no whole drop frames";
        return times;
    }
    for (size_t at = 0; at < stream.size(); at += kFrame) {
        const Bytes f(stream.begin() + std::ptrdiff_t(at), stream.begin() + std::ptrdiff_t(at + kFrame));
        EXPECT_EQ(f[0], 0xB2);
        EXPECT_EQ(f[1], 62);
        // The last byte is the sum over the 62 bytes before it, the frame count at 58 to 61
        // included.
        EXPECT_EQ(f[62], dataLoggerShortFrame::frameSum(std::span(f).first(62)));
        EXPECT_EQ(f[2], 96) << "the counter's group is channel 1's";
        EXPECT_EQ(f[3], 0) << "level 0 is a drop";
        // The comparison runs before the push, so the first frame must carry 1. A stream passed in
        // must therefore begin with the first frame of a run.
        EXPECT_EQ(dataLoggerShortFrame::le32(&f[58]), times.size() + 1) << "frames counted from 1";
        EXPECT_TRUE(std::all_of(f.begin() + 9, f.begin() + 58, [](uint8_t b) { return b == 0; })) << "no other group";
        times.push_back(dataLoggerShortFrame::le32(&f[4]));
    }
    return times;
}

} // namespace

TEST(DropCounter, AnswersIdentitySensorsAndPower)
{
    DropCounterLogger logger = counter("period:100000,5");
    EXPECT_EQ(logger.receive(command(0xED), 0), (Bytes{0xFD, 0x03, 0x0A, 0x00}));

    // The description is 64 bytes long, one more than a drop frame, and has the channel at byte 2
    // and the sensor id at byte 3.
    const Bytes description = logger.receive(command(0xA5), 0);
    ASSERT_EQ(description.size(), 64u);
    EXPECT_EQ(description[0], 0xB5);
    EXPECT_EQ(description[2], 1) << "not the ion channel 3";
    EXPECT_EQ(description[3], 96);

    // The switch's state comes back as it is: 1 on, 0 off (whatever state
    // switched it off); another channel is not the counter's.
    const struct {
        Bytes command;
        // The last byte is the low byte of the sum of the others: DB + 04 + 01 + 01 = E1. Empty
        // means that no answer is expected.
        Bytes answer;
        bool powered;
    } switches[] = {
        {power(1), {0xDB, 0x04, 0x01, 0x01, 0xE1}, true},
        {power(2), {0xDB, 0x04, 0x00, 0x01, 0xE0}, false},
        {power(1, 2), {}, false},
    };
    // The rows run in order on one logger: the second switches off what the first switched on, and
    // the third finds it off.
    for (const auto& s : switches) {
        EXPECT_EQ(logger.receive(s.command, 0), s.answer);
        EXPECT_EQ(logger.powered(), s.powered);
    }
    // The ion type is taken without an answer, the interval acknowledged.
    EXPECT_EQ(logger.receive(command(0xA8, {7}), 0), (Bytes{0xB8, 0x02, 0xBA}));
    EXPECT_TRUE(logger.receive(Bytes{0xC7, 0x03, 0x14, 0xDE}, 0).empty());
}

TEST(DropCounter, DropsFallOnTheirScheduleOnlyWhilePowered)
{
    // Four drops 300 ms apart from time 0: they are due at 0, 300, 600 and 900 ms after the start.
    DropCounterLogger logger = counter("period:300000,4,0");
    logger.receive(command(0xA2), 0);
    // Unpowered: the drops due pass uncounted, even those not yet looked at
    // when the power comes.
    EXPECT_TRUE(logger.framesDue(100 * kMs).empty());
    // The drop at 300 ms is the one not yet looked at, since the last call stopped at 100 ms.
    logger.receive(power(1), 400 * kMs);
    EXPECT_EQ(dropTimes(logger.framesDue(400 * kMs)), (std::vector<uint32_t>{}));
    EXPECT_EQ(logger.nextDueNs(), 600 * kMs);
    // dropTimes also checks the frame count, so the drop at 600 ms must be number 1: the two
    // missed drops used up no number.
    EXPECT_EQ(dropTimes(logger.framesDue(2000 * kMs)), (std::vector<uint32_t>{600, 900}));
    EXPECT_EQ(logger.nextDueNs(), std::nullopt) << "no drop left";

    // A new start begins the schedule again; a stop ends the drops.
    logger.receive(command(0xA4), 2000 * kMs);
    EXPECT_TRUE(logger.framesDue(3000 * kMs).empty());
    // The power is not switched again: it has to outlast the stop and the new start.
    logger.receive(command(0xA2), 3000 * kMs);
    // A drop due exactly at the asked time is included, so 300 ms after the start gives two
    // frames.
    const Bytes again = logger.framesDue(3300 * kMs);
    ASSERT_EQ(again.size(), 2 * 63u);
    // Drop times are counted from the latest start, so they read 0 and 300 although the clock
    // stands at 3000 and 3300 ms.
    EXPECT_EQ(dataLoggerShortFrame::le32(&again[4]), 0u);
    EXPECT_EQ(dataLoggerShortFrame::le32(&again[63 + 4]), 300u);
}

TEST(DropCounter, ListedTimesAndBadSchedules)
{
    DropCounterLogger logger = counter("times:1000,250000,250001");
    logger.receive(power(1), 0);
    logger.receive(command(0xA2), 0);
    // The schedule is in µs and the frame in whole ms, cut off: 250000 and 250001 both give 250.
    // Times that differ by 1 µs are still two drops.
    EXPECT_EQ(dropTimes(logger.framesDue(300 * kMs)), (std::vector<uint32_t>{1, 250, 250}));

    struct Case {
        std::vector<std::string> args;
        std::string message; // empty: accepted
    };
    // The limit 4294967295000 µs is 4294967295 ms, the largest time that the frame's 32-bit field
    // can hold.
    const Case cases[] = {
        {{"--model", "10"}, ""},
        {{"--model", "10", "--drops", "period:300000,186,0", "--command-log", "c.log"}, ""},
        {{"--drops", "times:1"}, "--drops is an option of the drop counter: give --model 10"},
        {{"--model", "10", "--sensors", "20"}, "--sensors is not an option of the drop counter (--model 10)"},
        {{"--model", "10", "--drops", "every:5"},
         "--drops: 'every:5' is not a drop schedule (period:P,N[,F] or times:T1,T2,... in µs)"},
        {{"--model", "10", "--drops", "times:"}, "--drops: 'times:': give at least one drop time"},
        {{"--model", "10", "--drops", "times:5,5"}, "--drops: 'times:5,5': the drop times must rise"},
        {{"--model", "10", "--drops", "period:300000"},
         "--drops: 'period:300000': give the period, the number of drops and optionally the first drop's time"},
        {{"--model", "10", "--drops", "period:0,5"}, "--drops: 'period:0,5': the period and the number of drops must be above 0"},
        {{"--model", "10", "--drops", "period:1x,5"},
         "--drops: 'period:1x,5': '1x' is not a whole number up to 4294967295000"},
        {{"--model", "10", "--drops", "period:4294967295000,2"},
         "--drops: 'period:4294967295000,2': the last drop falls after 4294967295000 µs"},
    };
    for (const Case& c : cases) {
        const auto parsed = parseSimulatorOptions(c.args);
        // An accepted case must also have a drop schedule, even the first one, which gives no
        // --drops.
        if (c.message.empty())
            EXPECT_TRUE(std::holds_alternative<SimulatorOptions>(parsed) && std::get<SimulatorOptions>(parsed).drops)
                << c.args.size();
        else if (const auto* message = std::get_if<std::string>(&parsed))
            EXPECT_EQ(*message, c.message);
        else
            ADD_FAILURE() << "accepted: " << c.message;
    }
}
