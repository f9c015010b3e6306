// Serial receive framing: both framers fed a stream of valid frames with
// garbage between, the edge cases of the length-prefixed and the fixed-size
// framer, and the framing chosen by model id.

#include "FramerSplitCheck.h"
#include "SerialFixedSizeFramer.h"
#include "SerialLengthPrefixedFramer.h"
#include "SerialReceiveFraming.h"

namespace {

FrameBytes cartFrame(uint8_t start, uint8_t fill)
{
    FrameBytes frame(SerialFixedSizeFramer::kFrameSize, fill);
    frame[0] = start;
    return frame;
}

} // namespace

TEST(SerialFraming, LengthPrefixedIsSplitInvariant)
{
    const FrameBytes a{0xB2, 0x04, 0x01, 0x02};
    const FrameBytes b{0xFD, 0x03, 0x07};
    const FrameBytes c(0xFF, 0x11);
    FrameBytes longOne = c;
    longOne[0] = 0xD5;
    longOne[1] = 0xFF;
    const FrameBytes one{0xDE, 0x01};
    const FrameBytes noise{0x00, 0x11, 0xB3, 0x00, 0x7F};
    const FrameList expected{a, b, longOne, {0xDE}, a};
    expectSplitInvariant([](FrameBytes &p, const FrameBytes &chunk) { return SerialLengthPrefixedFramer::parse(p, chunk); },
                         joined({noise, a, b, noise, longOne, one, noise, a}), expected);
}

TEST(SerialFraming, FixedSizeIsSplitInvariant)
{
    const FrameBytes a = cartFrame(0xB8, 0x01);
    const FrameBytes b = cartFrame(0xF6, 0xB2); // start bytes inside a frame are data
    const FrameBytes noise{0x00, 0x11, 0x52, 0xB3};
    expectSplitInvariant(SerialFixedSizeFramer::parse, joined({noise, a, b, noise, a}), {a, b, a});
}

// Every frame byte of the cart, its attachment reports among them, starts a
// frame however the stream is split.
TEST(SerialFraming, EveryCartFrameByteIsSplitInvariant)
{
    const uint8_t starts[] = {0x99, 0xFD, 0xB2, 0xBC, 0xBD, 0xE3, 0xB4, 0xF6,
                              0xF3, 0xB5, 0xF5, 0xB8, 0x9D, 0xC8, 0x9B, 0x9C};
    const FrameBytes noise{0x00, 0x11, 0x52, 0xB3, 0x9A};
    std::vector<FrameBytes> parts{noise};
    FrameList expected;
    for (uint8_t start : starts) {
        expected.push_back(cartFrame(start, start));
        parts.push_back(expected.back());
        parts.push_back(noise);
    }
    expectSplitInvariant(SerialFixedSizeFramer::parse, joined(parts), expected);
}

TEST(SerialFraming, LengthPrefixedEdgeCases)
{
    struct Case {
        const char *name;
        std::vector<FrameBytes> chunks;
        FrameList frames;
        std::vector<std::string> trace;
    } cases[] = {
        {"split after the command byte", {{0xB2}, {0x04, 0x01, 0x02}}, {{0xB2, 0x04, 0x01, 0x02}}, {}},
        {"two frames in one chunk", {{0xB2, 0x03, 0x01, 0xB3, 0x02}}, {{0xB2, 0x03, 0x01}, {0xB3, 0x02}}, {}},
        {"garbage dropped byte by byte", {{0x01, 0x02, 0x03, 0xB2, 0x02}}, {{0xB2, 0x02}}, {"remove", "remove", "remove"}},
        {"null command", {{0xB2, 0x00, 0xB3, 0x02}}, {{0xB3, 0x02}}, {"cmd is Null;"}},
        {"null command split", {{0xB2}, {0x00}}, {}, {"cmd is Null;"}},
    };
    for (const Case &c : cases) {
        FrameBytes pending;
        FrameList frames;
        std::vector<std::string> trace;
        for (const FrameBytes &chunk : c.chunks) {
            const FrameList got =
                SerialLengthPrefixedFramer::parse(pending, chunk, [&](const std::string &line) { trace.push_back(line); });
            frames.insert(frames.end(), got.begin(), got.end());
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(trace, c.trace) << c.name;
        EXPECT_TRUE(pending.empty()) << c.name;
    }
}

TEST(SerialFraming, FixedSizeHundredByteChunk)
{
    FrameBytes chunk = cartFrame(0xB8, 0x00);
    FrameBytes second = cartFrame(0xB2, 0x05);
    chunk.insert(chunk.end(), second.begin(), second.begin() + 36);
    ASSERT_EQ(chunk.size(), 100u);
    FrameBytes pending;
    EXPECT_EQ(SerialFixedSizeFramer::parse(pending, chunk), FrameList{cartFrame(0xB8, 0x00)});
    EXPECT_EQ(pending.size(), 36u);
    EXPECT_EQ(SerialFixedSizeFramer::parse(pending, FrameBytes(second.begin() + 36, second.end())), FrameList{second});
    EXPECT_TRUE(pending.empty());
}

// The main family (0 before and 41 after identification) and the drop
// counter (10) are cut by their sum and short lengths, models 17 to 19 by the whole length, the cart into
// 64-byte frames; a model without serial framing gives nothing and keeps
// nothing. The same noise stream is fed to each.
TEST(SerialFraming, FramingByModelId)
{
    const FrameBytes sum{0xB2, 0x03, 0x01, 0xB6};
    const FrameBytes whole{0xB2, 0x04, 0x01, 0x02};
    const FrameBytes cart = cartFrame(0xB8, 0x01);
    const FrameBytes overlongSum{0xB5, 0x80, 0x11};
    FrameBytes dropFrame(62, 0);
    dropFrame[0] = 0xB2;
    dropFrame[1] = 62;
    dropFrame[2] = 96;
    dropFrame[58] = 1;
    dropFrame.push_back(uint8_t(0xB2 + 62 + 96 + 1));
    const struct {
        int64_t model;
        FrameBytes stream;
        FrameList frames;
    } cases[] = {
        {0, joined({overlongSum, sum}), {sum}},
        {41, joined({overlongSum, sum, {0x00}, sum}), {sum, sum}},
        // The acknowledgements of stop, two-point and single-point calibration
        // and sampling interval.
        {41, joined({{0xB4, 0x02, 0xB6}, {0xB6, 0x02, 0xB8}, sum, {0xB7, 0x02, 0xB9}, {0xB8, 0x02, 0xBA}}),
         {{0xB4, 0x02, 0xB6}, {0xB6, 0x02, 0xB8}, sum, {0xB7, 0x02, 0xB9}, {0xB8, 0x02, 0xBA}}},
        // The drop counter's 63-byte drop frame and its power report.
        {10, joined({overlongSum, dropFrame, {0x00}, {0xDB, 0x04, 0x01, 0x01, 0xE1}}),
         {dropFrame, {0xDB, 0x04, 0x01, 0x01, 0xE1}}},
        {17, joined({{0x00}, whole}), {whole}},
        {19, joined({whole, whole}), {whole, whole}},
        {14, joined({{0x00}, cart}), {cart}},
        {42, joined({sum, whole}), {}},
    };
    for (const auto &c : cases) {
        FrameBytes pending;
        EXPECT_EQ(SerialReceiveFraming::parse(c.model, pending, c.stream), c.frames) << c.model;
        EXPECT_TRUE(pending.empty()) << c.model;
    }
}
