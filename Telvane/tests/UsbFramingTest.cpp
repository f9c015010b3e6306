// USB receive framing: the seven rules fed a stream of valid frames with
// garbage between, the CRC check values, the rules' edge cases, the bound on
// 0xE1 lengths, the largest frame of each family and the rule chosen by
// model id.

#include "Checksums.h"
#include "FramerSplitCheck.h"
#include "LargestFrameLength.h"
#include "UsbCrc16FrameRule.h"
#include "UsbReceiveFraming.h"
#include "UsbShortLengthFrameRule.h"
#include "UsbSumFrameRule.h"
#include "UsbWholeLengthFrameRule.h"
#include "UsbXorFrameRule.h"

#include <algorithm>
#include <cstring>

namespace {

// The rules alone, with the bound of their own length fields.
const ParseFn sumRule = [](FrameBytes &b, const FrameBytes &c) { return UsbSumFrameRule::parseSumFrames(b, c); };
const ParseFn cartRule = [](FrameBytes &b, const FrameBytes &c) { return UsbSumFrameRule::parseCartFrames(b, c); };
const ParseFn wholeLengthRule = [](FrameBytes &b, const FrameBytes &c) {
    return UsbWholeLengthFrameRule::parseWholeLengthFrames(b, c);
};
const ParseFn shortLengthRule = [](FrameBytes &b, const FrameBytes &c) {
    return UsbShortLengthFrameRule::parseShortLengthFrames(b, c);
};
const ParseFn crc16UsbRule = [](FrameBytes &b, const FrameBytes &c) { return UsbCrc16FrameRule::parseCrc16UsbFrames(b, c); };

FrameBytes sumFrame(FrameBytes head)
{
    head.push_back(orv::sum8(head.data(), head.size()));
    return head;
}

FrameBytes crcFrame(const FrameBytes &payload, uint16_t (*crc)(const uint8_t *, size_t), bool bigEndianCrc = false)
{
    const size_t n = payload.size() + 4;
    FrameBytes frame{0xFB, 0xFC, static_cast<uint8_t>(n), static_cast<uint8_t>(n >> 8)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    const uint16_t c = crc(frame.data() + 2, n - 2);
    frame.push_back(static_cast<uint8_t>(bigEndianCrc ? c >> 8 : c));
    frame.push_back(static_cast<uint8_t>(bigEndianCrc ? c : c >> 8));
    frame.push_back(0xFD);
    frame.push_back(0xFE);
    return frame;
}

FrameBytes xorFrame(const FrameBytes &payload, bool corrupt = false)
{
    const size_t n = payload.size() + 6;
    FrameBytes frame{0xFE, 0x01, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
    frame.insert(frame.end(), payload.begin(), payload.end());
    const uint8_t x = orv::xor8(frame.data(), frame.size());
    frame.push_back(corrupt ? static_cast<uint8_t>(x ^ 1) : x);
    frame.push_back(0xCE);
    return frame;
}

FrameBytes e1Frame(size_t size)
{
    FrameBytes frame{0xE1, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16),
                     static_cast<uint8_t>(size >> 24)};
    for (size_t i = frame.size(); i < size; ++i)
        frame.push_back(static_cast<uint8_t>(i));
    return frame;
}

FrameBytes filled(FrameBytes head, size_t size, uint8_t value)
{
    head.resize(size, value);
    return head;
}

} // namespace

TEST(UsbFraming, CrcCheckValues)
{
    const auto *digits = reinterpret_cast<const uint8_t *>("123456789");
    EXPECT_EQ(UsbCrc16FrameRule::crc16Modbus(digits, 9), 0x4B37);
    EXPECT_EQ(UsbCrc16FrameRule::crc16Usb(digits, 9), 0xB4C8);
}

TEST(UsbFraming, SumAndCartRulesAreSplitInvariant)
{
    const FrameBytes a{0xB2, 0x03, 0x01, 0xB6};
    const FrameBytes fd{0xFD, 0x03, 0x07, 0x00};
    const FrameBytes unchecked{0x52, 0x04, 0x01, 0x02, 0x99};
    const FrameBytes longOne = sumFrame(filled({0xD4, 0x7F}, 0x7F, 0x5A));
    const FrameBytes garbage{0x00, 0x33, 0x44, 0xB2, 0x03, 0x01, 0x00, 0xB5, 0x90, 0xFD, 0x04, 0x00};
    expectSplitInvariant(sumRule,
                         joined({garbage, a, garbage, fd, unchecked, garbage, longOne, garbage}),
                         {a, fd, unchecked, longOne});

    const FrameBytes cart = sumFrame({0xAC, 0x03, 0x01});
    const FrameBytes cart64 = sumFrame(filled({0xB8, 0x3F}, 0x3F, 0x21));
    const FrameBytes cartGarbage{0x00, 0x52, 0x02, 0x01, 0xD3, 0x02, 0x01, 0x11};
    expectSplitInvariant(cartRule, joined({cartGarbage, cart, cart64, cartGarbage, fd}),
                         {cart, cart64, fd});
}

TEST(UsbFraming, WholeLengthRuleIsSplitInvariant)
{
    const FrameBytes plain{0xB2, 0x05, 0x01, 0x02, 0x03};
    const FrameBytes two{0xD8, 0x02};
    const FrameBytes e1{0xE1, 0x08, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC};
    const FrameBytes e1Empty{0xE1, 0x00, 0x00, 0x00, 0x00};
    const FrameBytes e1Negative{0xE1, 0xFE, 0xFF, 0xFF, 0xFF};
    const FrameBytes e1Long = e1Frame(300);
    const FrameBytes noise{0x00, 0x01, 0x33, 0xB3, 0x00, 0xE1, 0xFF, 0xFF, 0xFF, 0x7F, 0x44};
    expectSplitInvariant(wholeLengthRule,
                         joined({noise, plain, noise, e1, two, e1Empty, noise, e1Long, e1Negative, noise, plain}),
                         {plain, e1, two, e1Empty, e1Long, FrameBytes(e1Negative.begin(), e1Negative.begin() + 5), plain});
}

TEST(UsbFraming, ShortLengthRuleIsSplitInvariant)
{
    const FrameBytes a{0xB2, 0x02, 0x11};
    const FrameBytes b{0xFD, 0x03, 0x01, 0x02};
    const FrameBytes c = filled({0xD0, 0xFF}, 256, 0x10);
    const FrameBytes noise{0x22, 0x00, 0xB9, 0x00, 0x33};
    expectSplitInvariant(shortLengthRule, joined({noise, a, noise, b, c, noise, a}),
                         {a, b, c, a});
}

TEST(UsbFraming, CrcRulesAreSplitInvariant)
{
    struct Rule {
        ParseFn parse;
        uint16_t (*crc)(const uint8_t *, size_t);
        uint16_t (*other)(const uint8_t *, size_t);
    } rules[] = {
        {crc16UsbRule, UsbCrc16FrameRule::crc16Usb, UsbCrc16FrameRule::crc16Modbus},
        {[](FrameBytes &b, const FrameBytes &c) { return UsbCrc16FrameRule::parseCrc16ModbusFrames(b, c); },
         UsbCrc16FrameRule::crc16Modbus, UsbCrc16FrameRule::crc16Usb},
    };
    for (const Rule &rule : rules) {
        const FrameBytes a = crcFrame({0x83, 0x20, 0x01}, rule.crc);
        const FrameBytes big = crcFrame(FrameBytes(400, 0x5C), rule.crc);
        FrameBytes badTrailer = crcFrame({0x01, 0x02}, rule.crc);
        badTrailer.back() = 0x00;
        const FrameBytes noise = joined({{0x00, 0xFB, 0x11, 0xFC, 0xFD, 0xFE},
                                         crcFrame({0x12, 0x34}, rule.crc, true), // CRC stored big-endian
                                         crcFrame({0x12, 0x34}, rule.other),     // the other CRC
                                         badTrailer});
        expectSplitInvariant(rule.parse, joined({noise, a, noise, big, a, noise}), {a, big, a});
    }
}

TEST(UsbFraming, XorRuleIsSplitInvariant)
{
    const FrameBytes a = xorFrame({0x10, 0x20});
    const FrameBytes b = xorFrame(FrameBytes(500, 0x7E));
    const FrameBytes empty = xorFrame({});
    const FrameBytes noise = joined({{0xFE, 0x00, 0xCE, 0x01, 0xFE, 0x01, 0x00, 0x03, 0x11, 0xCE}, xorFrame({0x55}, true)});
    expectSplitInvariant([](FrameBytes &buf, const FrameBytes &c) { return UsbXorFrameRule::parseXorFrames(buf, c); },
                         joined({noise, a, a, noise, b, empty, noise}), {a, a, b, empty});
}

TEST(UsbFraming, EdgeCasesOfTheRules)
{
    struct Case {
        const char *name;
        ParseFn parse;
        std::vector<FrameBytes> chunks;
        FrameList frames;
        size_t left; // bytes kept for the next chunk
    } cases[] = {
        {"sum: checked frame", sumRule, {{0xB2, 0x03, 0x01, 0xB6}}, {{0xB2, 0x03, 0x01, 0xB6}}, 0},
        {"sum: 0xFD passes with L 3 only", sumRule,
         {{0xFD, 0x04, 0x07, 0x00, 0x00, 0xFD, 0x03, 0x07, 0x00}}, {{0xFD, 0x03, 0x07, 0x00}}, 0},
        {"sum: cut after the length byte", sumRule, {{0x00, 0xB2, 0x03}, {0x01, 0xB6}},
         {{0xB2, 0x03, 0x01, 0xB6}}, 0},
        {"sum: start byte last in the chunk waits", sumRule, {{0x00, 0xB2}}, {}, 1},
        {"sum: length of 0x80 or more is skipped", sumRule,
         {{0xB2, 0x80, 0xB2, 0x03, 0x01, 0xB6}}, {{0xB2, 0x03, 0x01, 0xB6}}, 0},
        {"whole: 0xE1 frame in one chunk", wholeLengthRule,
         {{0xE1, 0x08, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC}}, {{0xE1, 0x08, 0x00, 0x00, 0x00, 0xAA, 0xBB, 0xCC}}, 0},
        {"whole: 0xE1 with length 0", wholeLengthRule,
         {{0xE1, 0x00, 0x00, 0x00, 0x00, 0x00}}, {{0xE1, 0x00, 0x00, 0x00, 0x00}}, 0},
        {"whole: length in the next chunk", wholeLengthRule,
         {{0xB2}, {0x03, 0x09}}, {{0xB2, 0x03, 0x09}}, 0},
        {"short: trailing byte dropped", shortLengthRule, {{0xB2, 0x02, 0x11, 0x22}},
         {{0xB2, 0x02, 0x11}}, 0},
        {"short: length 0 drops the header", shortLengthRule,
         {{0xB2, 0x00, 0xB3, 0x01, 0x05}}, {{0xB3, 0x01}}, 0},
        {"crc: 8-byte frame waits for a byte behind it", crc16UsbRule,
         {crcFrame({}, UsbCrc16FrameRule::crc16Usb)}, {}, 8},
        {"crc: ... and comes out with it", crc16UsbRule,
         {crcFrame({}, UsbCrc16FrameRule::crc16Usb), {0x00}}, {crcFrame({}, UsbCrc16FrameRule::crc16Usb)}, 1},
        {"xor: 6-byte frame waits", [](FrameBytes &b, const FrameBytes &c) { return UsbXorFrameRule::parseXorFrames(b, c); },
         {xorFrame({})}, {}, 6},
        {"xor: 7-byte frame waits", [](FrameBytes &b, const FrameBytes &c) { return UsbXorFrameRule::parseXorFrames(b, c); },
         {xorFrame({0x01})}, {}, 7},
    };
    for (const Case &c : cases) {
        FrameBytes buffer;
        FrameList frames;
        for (const FrameBytes &chunk : c.chunks) {
            const FrameList got = c.parse(buffer, chunk);
            frames.insert(frames.end(), got.begin(), got.end());
        }
        EXPECT_EQ(frames, c.frames) << c.name;
        EXPECT_EQ(buffer.size(), c.left) << c.name;
    }
}

// The main family acknowledges stop (0xB4), two-point calibration (0xB6),
// single-point calibration (0xB7) and the sampling interval (0xB8) with a
// frame of its command alone: each comes out of the sum rule between channel
// data and noise, also cut inside; one with a wrong sum stays noise.
TEST(UsbFraming, MainFamilyAcknowledgementsPassTheSumRule)
{
    const FrameBytes data = sumFrame({0xB2, 0x03, 0x01});
    const FrameBytes noise{0x00, 0x37, 0xB7, 0x02, 0x00};
    for (const uint8_t ack : {0xB4, 0xB6, 0xB7, 0xB8}) {
        const FrameBytes frame = sumFrame({ack, 0x02});
        const FrameBytes wrong{ack, 0x02, uint8_t(ack + 3)};
        expectSplitInvariant(sumRule, joined({noise, frame, data, wrong, frame}), {frame, data, frame});
        FrameBytes buffer;
        EXPECT_EQ(UsbReceiveFraming::parse(41, buffer, joined({data, frame})), (FrameList{data, frame})) << int(ack);
        EXPECT_TRUE(buffer.empty()) << int(ack);
    }
}

TEST(UsbFraming, ModbusAndXorRulesTraceWhatTheyCheck)
{
    std::vector<std::string> lines;
    const FrameTrace trace = [&](const std::string &line) { lines.push_back(line); };
    FrameBytes buffer;
    UsbCrc16FrameRule::parseCrc16ModbusFrames(buffer, joined({crcFrame({0xAB}, UsbCrc16FrameRule::crc16Modbus), {0}}), trace);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("USBDataRevice:FBFC0500AB", 0), 0u) << lines[0];
    lines.clear();
    buffer.clear();
    UsbXorFrameRule::parseXorFrames(buffer, xorFrame({0x10, 0x20}), trace);
    EXPECT_EQ(lines, std::vector<std::string>{"CRC:" + std::to_string(0xFE ^ 0x01 ^ 0x00 ^ 0x08 ^ 0x10 ^ 0x20) + "," +
                                              std::to_string(0xFE ^ 0x01 ^ 0x00 ^ 0x08 ^ 0x10 ^ 0x20)});
}

TEST(UsbFraming, OverlongE1LengthIsNoiseAndTheBufferStaysBounded)
{
    const size_t tooLong = UsbWholeLengthFrameRule::kMaxE1FrameSize + 1;
    const FrameBytes header{0xE1, static_cast<uint8_t>(tooLong), static_cast<uint8_t>(tooLong >> 8),
                            static_cast<uint8_t>(tooLong >> 16), static_cast<uint8_t>(tooLong >> 24)};
    const FrameBytes frame{0xB2, 0x03, 0x01};
    FrameBytes buffer;
    EXPECT_EQ(UsbWholeLengthFrameRule::parseWholeLengthFrames(buffer, joined({header, frame})), FrameList{frame});
    EXPECT_TRUE(buffer.empty());

    // A frame of the largest size still waits for its bytes.
    const size_t largest = UsbWholeLengthFrameRule::kMaxE1FrameSize;
    const FrameBytes start{0xE1, static_cast<uint8_t>(largest), static_cast<uint8_t>(largest >> 8),
                           static_cast<uint8_t>(largest >> 16), static_cast<uint8_t>(largest >> 24)};
    EXPECT_TRUE(UsbWholeLengthFrameRule::parseWholeLengthFrames(buffer, start).empty());
    EXPECT_EQ(buffer.size(), 5u);
    const FrameList got = UsbWholeLengthFrameRule::parseWholeLengthFrames(buffer, FrameBytes(largest - 5, 0x00));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].size(), largest);
}

// A length field above the family's largest frame is noise: the frame behind
// it comes out of the same chunk instead of waiting for the bytes the length
// asked for, and nothing is kept. A frame of the largest size still waits.
TEST(UsbFraming, LengthAboveTheFamilysLargestFrameResyncsAtOnce)
{
    auto header = [](size_t size) {
        return FrameBytes{0xE1, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8), 0x00, 0x00};
    };
    const FrameBytes crcNext = crcFrame({0x1F, 0x01}, UsbCrc16FrameRule::crc16Modbus);
    const FrameBytes crcUsbNext = crcFrame({0x1F, 0x01}, UsbCrc16FrameRule::crc16Usb);
    const FrameBytes sumNext = sumFrame({0xB2, 0x03, 0x01});
    const FrameBytes xorNext = xorFrame({0x09, 0x0A});
    const size_t longFrame = largestFrameLength(67);
    struct Case {
        const char *name;
        int64_t model;
        FrameBytes overlong; // the start of a frame longer than the family's largest
        FrameBytes next;
        FrameBytes largest; // the start of a frame of the largest size
    } cases[] = {
        {"main family: L 0x80", 41, {0xB5, 0x80, 0x00}, sumNext, {0xB5, 0x7F, 0x00}},
        {"cart: L 0x40", 14, {0xB8, 0x40, 0x00}, sumFrame({0xB8, 0x03, 0x01}), {0xB8, 0x3F, 0x00}},
        {"model 17: 0xE1 above 4 KiB", 17, header(longFrame + 1), {0xB2, 0x03, 0x01}, header(longFrame)},
        {"model 49: whole length 255 is its largest", 49, {}, {0xB2, 0x03, 0x01}, {0xB2, 0xFF, 0x00}},
        {"model 59: FB FC FF FF", 59, {0xFB, 0xFC, 0xFF, 0xFF, 0x00}, crcUsbNext,
         {0xFB, 0xFC, static_cast<uint8_t>(longFrame - 4), static_cast<uint8_t>((longFrame - 4) >> 8), 0x00}},
        {"model 60: FB FC FF FF", 60, {0xFB, 0xFC, 0xFF, 0xFF, 0x00}, crcNext, {}},
        {"model 67: FB FC FF FF", 67, {0xFB, 0xFC, 0xFF, 0xFF, 0x00}, crcNext,
         {0xFB, 0xFC, static_cast<uint8_t>(longFrame - 4), static_cast<uint8_t>((longFrame - 4) >> 8), 0x00}},
        {"model 63: FE 01 FF FF", 63, {0xFE, 0x01, 0xFF, 0xFF, 0x00}, xorNext,
         {0xFE, 0x01, static_cast<uint8_t>(longFrame >> 8), static_cast<uint8_t>(longFrame), 0x00}},
    };
    for (const Case &c : cases) {
        FrameBytes buffer;
        EXPECT_EQ(UsbReceiveFraming::parse(c.model, buffer, joined({c.overlong, c.next})), FrameList{c.next}) << c.name;
        EXPECT_TRUE(buffer.empty()) << c.name;
        if (c.largest.empty())
            continue;
        // What follows it is no whole frame, so nothing shows its length to
        // be noise.
        const FrameBytes partial(c.next.begin(), c.next.end() - 1);
        FrameBytes waiting;
        EXPECT_TRUE(UsbReceiveFraming::parse(c.model, waiting, joined({c.largest, partial})).empty()) << c.name;
        EXPECT_EQ(waiting.size(), c.largest.size() + partial.size()) << c.name;
    }
}

// A length field within the family's largest frame can be noise too. In the
// long-frame families (a 16-bit length, up to 4 KiB) such a start would hold
// back every frame behind it until 4 KiB had come, some 250 readings. It gives
// way once a frame that passes the check starts after it and ends before it,
// and only then: those bytes come before the start's own in every cutting of
// the stream, so the frames never depend on how the stream came in reads.
TEST(UsbFraming, CorruptLengthWithinTheLargestFrameGivesWayToACheckedFrameWithinIt)
{
    using Build = std::function<FrameBytes(const FrameBytes &payload)>;
    auto readings = [](const Build &build) {
        FrameList frames;
        for (uint8_t i = 0; i < 20; ++i)
            frames.push_back(build({0x83, 0x20, i}));
        return frames;
    };
    const Build crcUsb = [](const FrameBytes &p) { return crcFrame(p, UsbCrc16FrameRule::crc16Usb); };
    const Build crcModbus = [](const FrameBytes &p) { return crcFrame(p, UsbCrc16FrameRule::crc16Modbus); };
    const Build xorRule = [](const FrameBytes &p) { return xorFrame(p); };
    const struct {
        const char *name;
        int64_t model;
        Build build;
        FrameBytes corrupt; // a start whose length is within the largest frame
    } rules[] = {
        {"model 59", 59, crcUsb, {0xFB, 0xFC, 0x00, 0x08, 0x55}},
        {"model 60", 60, crcModbus, {0xFB, 0xFC, 0xF0, 0x0F, 0x55}},
        {"model 63", 63, xorRule, {0xFE, 0x01, 0x0F, 0x00, 0x00}},
    };
    for (const auto &rule : rules) {
        SCOPED_TRACE(rule.name);
        const ParseFn parse = [&](FrameBytes &b, const FrameBytes &c) { return UsbReceiveFraming::parse(rule.model, b, c); };
        const FrameList frames = readings(rule.build);

        // Each reading behind the corrupt start comes out of the read that
        // completes it.
        FrameBytes buffer;
        for (size_t i = 0; i < frames.size(); ++i) {
            const FrameBytes chunk = i == 0 ? joined({rule.corrupt, frames[0]}) : frames[i];
            EXPECT_EQ(parse(buffer, chunk), FrameList{frames[i]}) << "reading " << i;
        }
        EXPECT_TRUE(buffer.empty());

        // A long frame with no checked frame inside waits and comes out whole.
        const FrameBytes longFrame = rule.build(FrameBytes(3000, 0x5C));
        // A long frame that carries a checked frame in its payload gives way
        // to it whether it came whole before or after that frame.
        const FrameBytes carrier = rule.build(joined({FrameBytes(100, 0x11), frames[3], FrameBytes(900, 0x22)}));
        // A whole frame that checks is kept though a frame that checks
        // starts in its last bytes: that one ends after it. The later frame's
        // start is the end of the first frame's payload.
        const FrameBytes extra{0x31, 0x32, 0x33};
        const size_t trailer = rule.build({}).size() - 4;
        const FrameBytes laterShape = rule.build(FrameBytes(trailer + extra.size(), 0));
        const FrameBytes laterHead(laterShape.begin(), laterShape.begin() + 4);
        const FrameBytes kept = rule.build(joined({FrameBytes(40, 0x44), laterHead}));
        const FrameBytes later = rule.build(joined({FrameBytes(kept.end() - std::ptrdiff_t(trailer), kept.end()), extra}));
        ASSERT_TRUE(std::equal(later.begin(), later.begin() + std::ptrdiff_t(4 + trailer), kept.end() - std::ptrdiff_t(4 + trailer)));
        const FrameBytes laterRest(later.begin() + std::ptrdiff_t(4 + trailer), later.end());

        const struct {
            const char *name;
            FrameBytes stream;
            FrameList expected;
        } streams[] = {
            {"corrupt start, readings, long frame",
             joined({rule.corrupt, joined(frames), longFrame, frames[0]}),
             [&] {
                 FrameList all = frames;
                 all.insert(all.end(), {longFrame, frames[0]});
                 return all;
             }()},
            {"long frame carrying a reading", joined({frames[1], carrier, frames[2]}), {frames[1], frames[3], frames[2]}},
            {"frame kept before one starting inside it", joined({kept, laterRest, frames[4]}), {kept, frames[4]}},
        };
        for (const auto &s : streams) {
            SCOPED_TRACE(s.name);
            expectSplitInvariant(parse, s.stream, s.expected);
        }
    }
}

TEST(UsbFraming, RuleByModelId)
{
    using Rule = UsbReceiveFraming::Rule;
    const std::pair<int64_t, Rule> table[] = {
        {0, Rule::Sum},          {13, Rule::Sum},         {14, Rule::Cart},        {17, Rule::WholeLength},
        {18, Rule::WholeLength}, {19, Rule::WholeLength}, {49, Rule::WholeLength}, {53, Rule::Sum},
        {54, Rule::ShortLength}, {58, Rule::ShortLength}, {59, Rule::Crc16Usb},    {60, Rule::Crc16Modbus},
        {62, Rule::Crc16Modbus}, {63, Rule::Xor},         {64, Rule::Crc16Modbus}, {67, Rule::Crc16Modbus},
        {68, Rule::Sum},         {96, Rule::Sum},
    };
    for (const auto &[model, rule] : table)
        EXPECT_EQ(UsbReceiveFraming::ruleFor(model), rule) << model;

    // The kept buffer carries over when the model id changes.
    FrameBytes buffer;
    EXPECT_TRUE(UsbReceiveFraming::parse(0, buffer, {0xB2, 0x03}).empty());
    const FrameList frames = UsbReceiveFraming::parse(17, buffer, {0x09});
    EXPECT_EQ(frames, (FrameList{{0xB2, 0x03, 0x09}}));
}
