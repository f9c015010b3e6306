// Framing and handling of the boot loader's replies fed through
// appendReviceData: split and joined replies, noise, broken packets and
// length fields that no reply can have.

#include "Orv_UpgradeLibrary.h"
#include "UpgradePacket.h"
#include "support/TraceCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

namespace {

Bytes infoReply(Bytes version, uint8_t type)
{
    version.push_back(type);
    return UpgradePacket::buildPacket(0xFA, version);
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

struct Receiver {
    Receiver()
        : library(Orv_UpgradeLibrary::CreatUpgradeObject())
    {
        library->setFirwareInfoCallback([this](firwareInfo info) { infos.push_back(info); });
    }
    std::string feed(const Bytes &bytes)
    {
        startTrace();
        library->appendReviceData("dev", bytes);
        return takeTrace();
    }
    std::vector<std::string> versions() const
    {
        std::vector<std::string> out;
        for (const firwareInfo &i : infos)
            out.push_back(i.version);
        return out;
    }
    std::unique_ptr<Orv_UpgradeLibrary> library;
    std::vector<firwareInfo> infos;
};

} // namespace

TEST(UpgradeReplies, FirmwareInfoGivesTypeAndUpperCaseVersion)
{
    Receiver r;
    r.feed(infoReply({0x01, 0x02, 0xA0, 0xFF}, 3));
    r.feed(infoReply({0x00, 0x00, 0x00, 0x01}, 0xFE));
    ASSERT_EQ(r.infos.size(), 2u);
    EXPECT_EQ(r.infos[0].version, "0102A0FF");
    EXPECT_EQ(r.infos[0].type, 3);
    EXPECT_EQ(r.infos[0].device, ""); // no upgrade request yet
    EXPECT_EQ(r.infos[1].type, -2);   // the type byte is signed
}

TEST(UpgradeReplies, SplitAtEveryPositionAndJoinedRepliesGiveTheSameReplies)
{
    const Bytes stream = concat({{0x01, 0x55, 0x66, 0x10}, infoReply({1, 2, 3, 4}, 1), {0x55, 0x00, 0x77},
                                 infoReply({5, 6, 7, 8}, 2), {0x88}});
    const std::vector<std::string> expected{"01020304", "05060708"};
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        Receiver r;
        r.feed(Bytes(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(cut)));
        r.feed(Bytes(stream.begin() + static_cast<std::ptrdiff_t>(cut), stream.end()));
        EXPECT_EQ(r.versions(), expected) << "cut at " << cut;
    }
    Receiver bytewise;
    for (unsigned char b : stream)
        bytewise.feed({b});
    EXPECT_EQ(bytewise.versions(), expected);
}

TEST(UpgradeReplies, TenBytesWaitForTheRest)
{
    const Bytes reply = infoReply({1, 2, 3, 4}, 1);
    Receiver r;
    r.feed(Bytes(reply.begin(), reply.begin() + 10));
    EXPECT_TRUE(r.infos.empty());
    r.feed(Bytes(reply.begin() + 10, reply.end()));
    EXPECT_EQ(r.versions(), std::vector<std::string>{"01020304"});
}

TEST(UpgradeReplies, NoiseIsDroppedSilentlyAndABrokenCrcIsTraced)
{
    Receiver r;
    EXPECT_EQ(r.feed(concat({{0x00, 0x12, 0x55, 0x34}, infoReply({1, 1, 1, 1}, 1)})), "");
    Bytes broken = infoReply({2, 2, 2, 2}, 1);
    broken[8] ^= 0x40;
    const std::string trace = r.feed(concat({broken, infoReply({3, 3, 3, 3}, 1)}));
    EXPECT_EQ(trace, "appendReviceData CheckCRC16 fail\n");
    EXPECT_EQ(r.versions(), (std::vector<std::string>{"01010101", "03030303"}));
}

TEST(UpgradeReplies, AReplyInsideABrokenOneIsStillFound)
{
    // A header whose trailer is wrong costs one byte; the valid reply that
    // starts inside it comes out.
    const Bytes inner = infoReply({9, 9, 9, 9}, 1);
    Bytes outer{0x55, 0x66, 0xFA, 0x0C, 0x00, 0x00, 0x00};
    outer.insert(outer.end(), inner.begin(), inner.end());
    Receiver r;
    r.feed(outer);
    EXPECT_EQ(r.versions(), std::vector<std::string>{"09090909"});
}

TEST(UpgradeReplies, LengthFieldsNoReplyCanHaveDoNotStall)
{
    // Huge, negative and too-small length fields are bad headers: the framer
    // moves on and the reply behind them is handled.
    const Bytes lengths[] = {{0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0x00, 0x00, 0x80}, {0x06, 0x04, 0x00, 0x00},
                             {0x04, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00}};
    for (const Bytes &length : lengths) {
        Bytes header{0x55, 0x66, 0xFA};
        header.insert(header.end(), length.begin(), length.end());
        Receiver r;
        r.feed(concat({header, infoReply({4, 3, 2, 1}, 1)}));
        EXPECT_EQ(r.versions(), std::vector<std::string>{"04030201"}) << int(length[0]) << "," << int(length[3]);
    }
}

TEST(UpgradeReplies, ShortRepliesAndOtherCodesAreIgnored)
{
    Receiver r;
    r.feed(UpgradePacket::buildPacket(0xFA, {1, 2, 3, 4})); // L 9, below the least length of 10
    r.feed(UpgradePacket::buildPacket(0xF9, {1, 2, 3, 4, 5}));
    r.feed(UpgradePacket::buildPacket(0xFF, {1, 2, 3}));
    r.feed(UpgradePacket::buildPacket(0xFB, {}));
    EXPECT_TRUE(r.infos.empty());
}
