// Bluetooth receive framing: each of the seven rules fed its family's frames
// with noise between them (whole, byte by byte and cut anywhere), frames of
// known CRC, the rules' edge cases, the bound of the kept buffer and the
// rule each family gets on each link.

#include "BluetoothReceiveFraming.h"
#include "Checksums.h"
#include "FramerSplitCheck.h"
#include "LargestFrameLength.h"

#include <gtest/gtest.h>

namespace {

using Rule = BluetoothReceiveFraming::Rule;
using Link = BluetoothReceiveFraming::Link;

// Binds a rule and its size limit into the two-argument form that the checks call. The limit is
// captured by value, but trace only as a pointer, so the vector has to outlive the returned
// function.
ParseFn rule(Rule r, size_t largest, std::vector<std::string> *trace = nullptr)
{
    return [=](FrameBytes &pending, const FrameBytes &chunk) {
        FrameTrace sink;
        // Without a trace the sink stays an empty function, and parse is run with that.
        if (trace)
            sink = [trace](const std::string &line) { trace->push_back(line); };
        return BluetoothReceiveFraming::parse(r, pending, chunk, largest, sink);
    };
}

// The rule with the largest frame of a family that uses it.
ParseFn family(Rule r, int64_t deviceType, std::vector<std::string> *trace = nullptr)
{
    // The type only selects the size limit; the rule is taken as given and not derived from the
    // type.
    return rule(r, largestFrameLength(deviceType), trace);
}

FrameBytes sumFrame(FrameBytes head)
{
    // The sum covers all bytes before it, command and length included: B2 + 03 + 01 = B6. The
    // length byte leaves out one byte of the frame, so length 03 stands for four bytes.
    head.push_back(orv::sum8(head.data(), head.size()));
    return head;
}

FrameBytes filled(FrameBytes head, size_t size, uint8_t value)
{
    // size counts the bytes already in head: filled({0xD4, 0x7F}, 0x7F, 0x5A) is 127 bytes long,
    // and the sum added by sumFrame makes it 128.
    head.resize(size, value);
    return head;
}

// FB FC 07 00 2A 01 02 with its CRC, and the empty frame, worked out apart
// from the code under test.
const FrameBytes kModbusFrame{0xFB, 0xFC, 0x07, 0x00, 0x2A, 0x01, 0x02, 0x30, 0x59, 0xFD, 0xFE};
// The same content as kModbusFrame with each CRC bit inverted: 30 59 becomes CF A6. A rule that
// mixed up the two CRC variants would accept the wrong one of the pair.
const FrameBytes kUsbFrame{0xFB, 0xFC, 0x07, 0x00, 0x2A, 0x01, 0x02, 0xCF, 0xA6, 0xFD, 0xFE};
const FrameBytes kModbusEmpty{0xFB, 0xFC, 0x04, 0x00, 0x03, 0x70, 0xFD, 0xFE};
// The length field is little-endian and leaves out the first four bytes, so 04 00 means 4 + 4 = 8
// bytes: header, length, CRC and trailer with no content.
const FrameBytes kUsbEmpty{0xFB, 0xFC, 0x04, 0x00, 0xFC, 0x8F, 0xFD, 0xFE};

} // namespace

TEST(BluetoothFraming, EveryRuleIsSplitInvariant)
{
    const FrameBytes a = sumFrame({0xB2, 0x03, 0x01});
    const FrameBytes familyReport{0xFD, 0x03, 0x29, 0x00}; // 0xFD carries no sum
    const FrameBytes longest = sumFrame(filled({0xD4, 0x7F}, 0x7F, 0x5A));
    // Near misses: D1 03 01 00 ends in a wrong sum (D1 + 03 + 01 = D5), while B4 02 B6 adds up but
    // has a length of only 2 and is still not expected as a frame.
    const FrameBytes sumNoise{0x00, 0x33, 0xD1, 0x03, 0x01, 0x00, 0xB2, 0x80, 0x11, 0xB4, 0x02, 0xB6};

    const FrameBytes cart = sumFrame({0xB4, 0x03, 0x07});
    const FrameBytes cart64 = sumFrame(filled({0xB8, 0x3F}, 0x3F, 0x21));
    // 52 02 54 adds up with a length of 2, B8 40 announces 65 bytes where 64 is the most, and 9C
    // 02 01 has a wrong sum.
    const FrameBytes cartNoise{0x52, 0x02, 0x54, 0xB8, 0x40, 0x00, 0x9C, 0x02, 0x01};

    const FrameBytes ble{0xB2, 0x03, 0x01};
    // Here the length byte counts the whole frame, so FF means 255 bytes and there is no sum.
    const FrameBytes bleLong = filled({0xE1, 0xFF}, 0xFF, 0x44);
    // If D8 were taken as a command, its length of 7 would swallow the B2 frame that follows in
    // the stream, and the expected list would not match.
    const FrameBytes bleNoise{0x00, 0x11, 0x52, 0x00, 0xD8, 0x07};

    const FrameBytes f11{0xB0, 0x03, 0x01, 0x77};
    // Has the shape of a frame of length 3, four bytes in all, but 52 is not expected to start one
    // under this rule.
    const FrameBytes f11Noise{0x52, 0x03, 0x00, 0xD2};

    const FrameBytes f54{0xB6, 0x02, 0x01};
    // One byte longer than its length says: FF stands for 256 bytes, the longest frame a one-byte
    // length can give under this rule.
    const FrameBytes f54Long = filled({0xD0, 0xFF}, 0x100, 0x10);
    const FrameBytes f54Noise{0x22, 0x00, 0xB9, 0x00, 0x33};

    // A lone FB, a header with a length of 2, which is below the minimum of 4, then kModbusFrame
    // with its first CRC byte changed from 30 to 31, and a stray byte. The damaged frame fails
    // under both CRC variants.
    const FrameBytes crcNoise{0xFB, 0x00, 0xFB, 0xFC, 0x02, 0x00, 0x11, 0xFB, 0xFC, 0x07, 0x00,
                              0x2A, 0x01, 0x02, 0x31, 0x59, 0xFD, 0xFE, 0x10};

    // The stream is what goes in and frames is what has to come out, in order. Frames of the other
    // CRC variant are mixed into the two CRC streams and are absent from their lists.
    struct Case {
        const char *name;
        ParseFn parse;
        FrameBytes stream;
        FrameList frames;
    } cases[] = {
        {"sum", family(Rule::SumCheck, 41), joined({sumNoise, a, sumNoise, familyReport, longest, sumNoise, a}),
         {a, familyReport, longest, a}},
        {"cart", family(Rule::VuvedCar, 14), joined({cartNoise, cart, cart64, cartNoise, familyReport}),
         {cart, cart64, familyReport}},
        {"ble", family(Rule::Ble, 17), joined({bleNoise, ble, bleLong, bleNoise, {0x9D, 0x01}, ble}),
         {ble, bleLong, {0x9D}, ble}},
        {"family 11", family(Rule::Family11, 11), joined({f11Noise, f11, f11Noise, familyReport}), {f11, familyReport}},
        {"family 54", family(Rule::Family54, 54), joined({f54Noise, f54, f54Long, f54Noise, f54}), {f54, f54Long, f54}},
        {"CRC-16/USB", family(Rule::Crc16Negation, 59), joined({crcNoise, kUsbFrame, kModbusFrame, kUsbEmpty, crcNoise}),
         {kUsbFrame, kUsbEmpty}},
        {"CRC-16/MODBUS", family(Rule::VortaplexPro, 60),
         joined({crcNoise, kModbusFrame, kUsbFrame, crcNoise, kModbusEmpty, kModbusFrame}),
         {kModbusFrame, kModbusEmpty, kModbusFrame}},
    };
    for (const Case &c : cases) {
        // Names the rule in a failure message, since the check below is shared by all cases.
        SCOPED_TRACE(c.name);
        expectSplitInvariant(c.parse, c.stream, c.frames);
    }
}

TEST(BluetoothFraming, EdgeCasesOfTheRules)
{
    // The chunks of a case are fed in order to one buffer. In the D1 case, D1 04 claims five bytes
    // whose sum is 8A and not 01; resuming at the second byte finds the B2 frame inside them,
    // which skipping all five would lose.
    struct Case {
        const char *name;
        ParseFn parse;
        std::vector<FrameBytes> chunks;
        FrameList frames;
        size_t left; // bytes kept for the next chunk
    } cases[] = {
        {"sum: 0xFD with a wrong last byte is a frame", family(Rule::SumCheck, 0), {{0xFD, 0x03, 0x29, 0x55}},
         {{0xFD, 0x03, 0x29, 0x55}}, 0},
        {"sum: 0xD1 with a wrong sum is not, and the scan goes on from its second byte", family(Rule::SumCheck, 0),
         {{0xD1, 0x04, 0xB2, 0x03, 0x01, 0xB6}}, {{0xB2, 0x03, 0x01, 0xB6}}, 0},
        {"sum: split right after the command byte", family(Rule::SumCheck, 0), {{0xB2}, {0x03, 0x01, 0xB6}},
         {{0xB2, 0x03, 0x01, 0xB6}}, 0},
        {"sum: split after the length byte", family(Rule::SumCheck, 0), {{0xB2, 0x03}, {0x01}, {0xB6}},
         {{0xB2, 0x03, 0x01, 0xB6}}, 0},
        {"cart: a length above its 64-byte frames holds nothing back", family(Rule::VuvedCar, 14),
         {{0xB8, 0x40, 0xB4, 0x03, 0x07, 0xBE}}, {{0xB4, 0x03, 0x07, 0xBE}}, 0},
        {"ble: 52 00 drops both bytes", family(Rule::Ble, 17), {{0x52, 0x00}}, {}, 0},
        {"ble: a lone command byte waits for its length", family(Rule::Ble, 17), {{0x00, 0xB2}}, {}, 1},
        {"ble: a length of 0 in the next chunk drops both", family(Rule::Ble, 17), {{0xB2}, {0x00, 0xB3, 0x02}},
         {{0xB3, 0x02}}, 0},
        {"family 11: a length of 0 drops both", family(Rule::Family11, 11), {{0xB2, 0x00, 0xB3, 0x01, 0x05}},
         {{0xB3, 0x01}}, 0},
        {"crc: the empty 8-byte frame goes out at once", family(Rule::VortaplexPro, 60), {kModbusEmpty},
         {kModbusEmpty}, 0},
        {"crc: a trailer FD FF is no frame", family(Rule::VortaplexPro, 60),
         {{0xFB, 0xFC, 0x07, 0x00, 0x2A, 0x01, 0x02, 0x30, 0x59, 0xFD, 0xFF}}, {}, 0},
        {"crc: N below 4 is no frame", family(Rule::VortaplexPro, 60),
         {joined({{0xFB, 0xFC, 0x02, 0x00}, kModbusFrame})}, {kModbusFrame}, 0},
        {"crc: N above the family's largest frame holds nothing back", family(Rule::VortaplexPro, 60),
         {joined({{0xFB, 0xFC, 0xFF, 0x0F}, kModbusFrame})}, {kModbusFrame}, 0},
        {"crc: a frame of the largest size still waits", family(Rule::Crc16Negation, 59),
         {{0xFB, 0xFC, 0xFC, 0x0F, 0x00}}, {}, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case but kept between its chunks. With B2 and then 00 B3 02, B2 waits here,
        // the 00 discards both, and B3 02 goes out as a whole frame.
        FrameBytes pending;
        FrameList frames;
        for (const FrameBytes &chunk : c.chunks) {
            const FrameList got = c.parse(pending, chunk);
            // A call returns only the frames completed by its chunk, so they are gathered before
            // comparing.
            frames.insert(frames.end(), got.begin(), got.end());
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(pending.size(), c.left);
    }
}

TEST(BluetoothFraming, DebugLines)
{
    std::vector<std::string> trace;
    // Shared by the three calls. The first two use up their chunks completely, so no leftover
    // bytes reach the next rule.
    FrameBytes pending;
    family(Rule::Ble, 17, &trace)(pending, {0x52, 0x00, 0xB2, 0x02});
    family(Rule::VortaplexPro, 60, &trace)(pending, kModbusEmpty);
    // The MODBUS frame is fed to the other CRC rule on purpose, to get the line for a failed CRC.
    family(Rule::Crc16Negation, 59, &trace)(pending, kModbusEmpty);
    // The texts are compared letter by letter, so their spelling is part of what is checked.
    EXPECT_EQ(trace, (std::vector<std::string>{"cmd is Null;", "bleAgreement Revice:B202",
                                               "vortaplexProAgreementSplicing:FBFC04000370FDFE",
                                               "checkCRC16Negation false"}));
}

// Whatever the stream, the kept bytes stay below one frame of the family,
// and below 64 KiB even for a rule given no bound of its own.
TEST(BluetoothFraming, TheKeptBufferIsBounded)
{
    FrameBytes flood;
    for (int i = 0; i < 100; ++i) {
        // Each header promises far more than follows soon: F0 FF is 0xFFF0, a frame of 65524
        // bytes, B2 7F asks for 128 bytes under the sum rule and E1 FF for 255 under the Ble rule.
        const FrameBytes header{0xFB, 0xFC, 0xF0, 0xFF, 0xB2, 0x7F, 0xE1, 0xFF};
        flood.insert(flood.end(), header.begin(), header.end());
        flood.resize(flood.size() + 1000, uint8_t(i));
    }
    // bound is exclusive. The Ble rule's one-byte length cannot ask for more than 255 bytes, hence
    // 256. SIZE_MAX stands for no limit from the family, which leaves kPendingCap to hold the
    // buffer down.
    const struct {
        Rule rule;
        size_t largest;
        size_t bound;
    } cases[] = {
        {Rule::VortaplexPro, largestFrameLength(60), largestFrameLength(60)},
        {Rule::SumCheck, largestFrameLength(0), largestFrameLength(0)},
        {Rule::Ble, largestFrameLength(17), 256},
        {Rule::VortaplexPro, SIZE_MAX, BluetoothReceiveFraming::kPendingCap},
    };
    for (const auto &c : cases) {
        FrameBytes pending;
        // A block is 8 + 1000 = 1008 bytes and a chunk 997, so the headers move by 11 bytes from
        // chunk to chunk and are cut at different places. The last chunk is shorter, 103 of the
        // 100800 bytes.
        for (size_t from = 0; from < flood.size(); from += 997) {
            const size_t to = std::min(flood.size(), from + 997);
            BluetoothReceiveFraming::parse(c.rule, pending, FrameBytes(flood.begin() + from, flood.begin() + to),
                                           c.largest);
            // Checked after each chunk, because a buffer that grew too large and shrank again
            // would pass a check at the end.
            ASSERT_LT(pending.size(), c.bound) << "rule " << int(c.rule) << " after " << to << " bytes";
        }
    }
}

TEST(BluetoothFraming, RuleOfEachFamilyOnEachLink)
{
    // Only types 65, 66 and 67 change their rule with the link; the other rows hold the same rule
    // twice. The last row samples types without a framing of their own, which get the sum rule.
    const struct {
        std::vector<int64_t> types;
        Rule lowEnergy;
        Rule serialProfile;
    } matrix[] = {
        {{11}, Rule::Family11, Rule::Family11},
        {{14}, Rule::VuvedCar, Rule::VuvedCar},
        {{17, 18, 19, 49}, Rule::Ble, Rule::Ble},
        {{54, 55, 56, 57, 58}, Rule::Family54, Rule::Family54},
        {{59}, Rule::Crc16Negation, Rule::Crc16Negation},
        {{60, 61, 62}, Rule::VortaplexPro, Rule::VortaplexPro},
        {{65, 66, 67}, Rule::VortaplexPro, Rule::SumCheck},
        {{0, 1, 5, 10, 41, 50, 63, 64, 68, 96}, Rule::SumCheck, Rule::SumCheck},
    };
    for (const auto &row : matrix) {
        for (int64_t type : row.types) {
            EXPECT_EQ(BluetoothReceiveFraming::ruleFor(type, Link::LowEnergy), row.lowEnergy) << type;
            EXPECT_EQ(BluetoothReceiveFraming::ruleFor(type, Link::SerialProfile), row.serialProfile) << type;
        }
    }
}
