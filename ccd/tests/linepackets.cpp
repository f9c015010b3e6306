// The packet cutter and the line assembler, on bytes laid out as the camera
// sends them.

#include "ccdanalyze.h"
#include "linepackets.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace linecamera;

namespace {

// A packet of the segment whose values are first, first + 1, ...
Packet packet(int segment, int first = 0)
{
    // Bytes the loop does not reach stay zero.
    Packet bytes(kPacketSize, 0);
    bytes[0] = bytes[1] = kPacketStart;
    bytes[2] = static_cast<uint8_t>(segment);
    for (int i = 0; i < kValuesPerPacket; ++i) {
        // Values must not exceed 32767 to read back unchanged, since valueOf() takes each pair as
        // signed: 40000 would come back as 25536.
        const auto value = static_cast<uint16_t>(first + i);
        // High byte first: 300 is stored as 0x01, 0x2C.
        bytes[3 + 2 * i] = static_cast<uint8_t>(value >> 8);
        bytes[4 + 2 * i] = static_cast<uint8_t>(value);
    }
    return bytes;
}

// The 124 packets of a line whose pixel i reads base + i.
std::vector<Packet> line(int base = 0)
{
    std::vector<Packet> packets;
    for (int segment = 0; segment < kPacketsPerLine; ++segment)
        packets.push_back(packet(segment, base + segment * kValuesPerPacket));
    return packets;
}

// Feeds the transfers one after another through the same pending buffer, so a packet may begin in
// one and end in the next. What is left over stays in pending for the caller to check.
std::vector<Packet> cut(std::vector<uint8_t> &pending, const std::vector<std::vector<uint8_t>> &transfers)
{
    std::vector<Packet> packets;
    for (const std::vector<uint8_t> &transfer : transfers)
        cutPackets(pending, transfer.data(), transfer.size(), [&](Packet &&p) { packets.push_back(std::move(p)); });
    return packets;
}

// Joins the parts into a single transfer, for cases where stray bytes and a packet arrive
// together.
std::vector<uint8_t> concat(std::initializer_list<std::vector<uint8_t>> parts)
{
    std::vector<uint8_t> all;
    for (const auto &part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Collects the lines the assembler emits. The connection names no receiver object, so the lambda
// runs directly inside the emitting call, and a test can look at lines as soon as feed() returns.
struct Assembler {
    ccdAnalyze analyze;
    std::vector<ccdDataStruct> lines;

    Assembler()
    {
        QObject::connect(&analyze, &ccdAnalyze::CCDDataChange, [this](const ccdDataStruct &l) { lines.push_back(l); });
    }
    void feed(const std::vector<Packet> &packets, const std::string &camera = "1-5")
    {
        for (const Packet &p : packets) {
            // A fresh record for each packet; deviceMac is what tells the assembler which camera
            // it came from.
            R_DATA_FLOW flow;
            flow.dataLoggerInfo.deviceMac = camera;
            flow.dataFlow = p;
            analyze.addDataAnalyze(flow);
        }
    }
};

// The pixels expected from line(base).
QList<double> ramp(int base)
{
    QList<double> values(kValuesPerLine);
    std::iota(values.begin(), values.end(), double(base));
    return values;
}

} // namespace

TEST(PacketCutter, CutsPacketsThatStartWithTwoAaBytes)
{
    // The values 100 to 129 encode as 0x00 and 0x64 to 0x81, so 0xAA occurs only in the header and
    // no false start hides inside the packet.
    const Packet p = packet(7, 100);
    const std::vector<uint8_t> firstPart(p.begin(), p.begin() + 40), rest(p.begin() + 40, p.end());
    struct Case {
        const char *what;
        std::vector<std::vector<uint8_t>> transfers;
        size_t packets;
        size_t kept;
    };
    // The counts follow from judging a header only once 64 bytes are pending. In the lone-AA case
    // 67 bytes lose three and leave exactly one packet. In the bad-second-byte case 64 bytes lose
    // one, and the remaining 63 are too few to judge again, although they hold a good start.
    const Case cases[] = {
        {"a whole packet", {p}, 1, 0},
        {"a stray byte before it: dropped once the packet is complete", {concat({{0x13}, p})}, 1, 0},
        {"split over two transfers", {firstPart, rest}, 1, 0},
        {"70 bytes: one packet, six kept", {concat({p, {0xAA, 0xAA, 1, 2, 3, 4}})}, 1, 6},
        {"64 bytes with a bad second byte: the first goes, 63 wait", {concat({{0xAA, 0x00}, Packet(p.begin(), p.end() - 2)})}, 0, 63},
        {"garbage with a lone AA is passed over", {concat({{0xAA, 0x01, 0x02}, p})}, 1, 0},
        {"fewer than 64 bytes wait", {firstPart}, 0, 40},
    };
    for (const Case &c : cases) {
        // Starts empty for each case, so no leftover bytes reach the next one.
        std::vector<uint8_t> pending;
        const std::vector<Packet> packets = cut(pending, c.transfers);
        EXPECT_EQ(packets.size(), c.packets) << c.what;
        EXPECT_EQ(pending.size(), c.kept) << c.what;
        for (const Packet &got : packets)
            EXPECT_EQ(got, p) << c.what;
    }
}

TEST(PacketValues, AreTheAbsoluteValuesOfSignedBigEndianPairs)
{
    struct Case {
        uint8_t high, low;
        double value;
    };
    // 0xFF38 is -200 as a signed pair. 0x8000 is -32768, whose absolute value does not fit in 16
    // signed bits, so the sign has to be dropped in a wider type.
    const Case cases[] = {{0xFF, 0x38, 200.0}, {0x80, 0x00, 32768.0}, {0x7F, 0xFF, 32767.0}, {0x00, 0x01, 1.0},
                          {0xFF, 0xFF, 1.0}, {0x00, 0x00, 0.0}};
    for (const Case &c : cases) {
        Packet p = packet(0);
        // Value 29 is the packet's last and sits in bytes 61 and 62, just before the unused final
        // byte.
        p[3 + 2 * 29] = c.high;
        p[4 + 2 * 29] = c.low;
        EXPECT_EQ(valueOf(p, 29), c.value) << int(c.high) << ' ' << int(c.low);
    }
    Packet negative = packet(0);
    negative[2] = 0x85; // segments are signed bytes
    // 0x85 is 133 unsigned, and 133 - 256 = -123.
    EXPECT_EQ(segmentOf(negative), -123);
}

TEST(LineAssembly, OneLineFromItsPacketsInArrivalOrder)
{
    Assembler in;
    in.feed(line(0));
    ASSERT_EQ(in.lines.size(), 1u);
    EXPECT_EQ(in.lines[0].data, ramp(0));
    EXPECT_EQ(in.lines[0].dataLoggerInfo.deviceMac, "1-5");

    // Two middle packets swapped: still a line, with their blocks swapped.
    std::vector<Packet> swapped = line(0);
    // Both packets keep their own segment numbers, so sorting by segment would undo the swap. In
    // arrival order pixels 1200 to 1229 read 1230 to 1259, and the other way round.
    std::swap(swapped[40], swapped[41]);
    in.feed(swapped);
    ASSERT_EQ(in.lines.size(), 2u);
    QList<double> expected = ramp(0);
    for (int i = 0; i < kValuesPerPacket; ++i)
        std::swap(expected[40 * kValuesPerPacket + i], expected[41 * kValuesPerPacket + i]);
    EXPECT_EQ(in.lines[1].data, expected);
}

// Each spoilt line is followed by a whole one through the same assembler. The different base, 5,
// shows that the single line emitted is the second and holds no values of the first.
TEST(LineAssembly, ALostRepeatedOrSurplusPacketSpoilsOnlyItsOwnLine)
{
    struct Case {
        const char *what;
        std::function<void(std::vector<Packet> &)> spoil;
    };
    // Erasing leaves 123 packets and inserting makes 125, so none of these lines has the required
    // 124.
    const Case cases[] = {
        {"a middle packet lost", [](std::vector<Packet> &p) { p.erase(p.begin() + 60); }},
        {"the last packet lost", [](std::vector<Packet> &p) { p.pop_back(); }},
        {"a middle packet repeated", [](std::vector<Packet> &p) { p.insert(p.begin() + 60, p[60]); }},
        {"a surplus packet before the last", [](std::vector<Packet> &p) { p.insert(p.end() - 1, packet(50)); }},
        {"the first packet lost", [](std::vector<Packet> &p) { p.erase(p.begin()); }},
    };
    for (const Case &c : cases) {
        Assembler in;
        std::vector<Packet> spoilt = line(0);
        c.spoil(spoilt);
        in.feed(spoilt);
        in.feed(line(5));
        ASSERT_EQ(in.lines.size(), 1u) << c.what;
        EXPECT_EQ(in.lines[0].data, ramp(5)) << c.what;
    }
}

TEST(LineAssembly, PacketsBeforeTheFirstSegmentZeroAndShortPacketsAreDropped)
{
    Assembler in;
    const std::vector<Packet> whole = line(0);
    // Leaves segments 70 to 123: the line's end is there, but its start never came.
    in.feed(std::vector<Packet>(whole.begin() + 70, whole.end())); // joined in the middle of a line
    Packet shortPacket = packet(0);
    // One byte short, but with a good header and segment 0, so only its length can rule it out.
    shortPacket.resize(63);
    in.feed({shortPacket});
    EXPECT_TRUE(in.lines.empty());
    in.feed(line(9));
    ASSERT_EQ(in.lines.size(), 1u);
    EXPECT_EQ(in.lines[0].data, ramp(9));
}

TEST(LineAssembly, CamerasAreAssembledApartWithTheirOwnRecords)
{
    Assembler in;
    const std::vector<Packet> a = line(0), b = line(1000);
    // Alternating the cameras packet by packet keeps both lines half built at the same time; a
    // shared buffer would receive every segment twice. Camera 1-5 gets its last packet first,
    // which fixes the order of the two lines checked below.
    for (int segment = 0; segment < kPacketsPerLine; ++segment) {
        in.feed({a[segment]}, "1-5");
        in.feed({b[segment]}, "2-9");
    }
    ASSERT_EQ(in.lines.size(), 2u);
    EXPECT_EQ(in.lines[0].dataLoggerInfo.deviceMac, "1-5");
    EXPECT_EQ(in.lines[0].data, ramp(0));
    EXPECT_EQ(in.lines[1].dataLoggerInfo.deviceMac, "2-9");
    EXPECT_EQ(in.lines[1].data, ramp(1000));
}
