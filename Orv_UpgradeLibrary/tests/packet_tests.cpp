// Boot-loader packets: the CRC-16, the worked packets and the switch commands.

#include "UpgradePacket.h"

#include <gtest/gtest.h>

#include <cstring>

using UpgradePacket::Bytes;

TEST(UpgradePacket, Crc16IsModbus)
{
    const char *digits = "123456789";
    EXPECT_EQ(UpgradePacket::CRC16(reinterpret_cast<const uint8_t *>(digits), std::strlen(digits)), 0x4B37);
    EXPECT_EQ(UpgradePacket::CRC16(nullptr, 0), 0xFFFF);
}

TEST(UpgradePacket, WorkedPacketsByteForByte)
{
    struct Case {
        uint8_t code;
        Bytes payload;
        Bytes expected;
    } cases[] = {
        {0x00, {0x00}, {0x55, 0x66, 0x00, 0x06, 0x00, 0x00, 0x00, 0x00, 0x88, 0x1B, 0x77, 0x88}},
        {0x01, {0xC4, 0x09, 0x00, 0x00},
         {0x55, 0x66, 0x01, 0x09, 0x00, 0x00, 0x00, 0xC4, 0x09, 0x00, 0x00, 0x2A, 0x38, 0x77, 0x88}},
        {0xFE, {0x01}, {0x55, 0x66, 0xFE, 0x06, 0x00, 0x00, 0x00, 0x01, 0x5C, 0x05, 0x77, 0x88}},
    };
    for (const Case &c : cases) {
        const Bytes packet = UpgradePacket::buildPacket(c.code, c.payload);
        EXPECT_EQ(packet, c.expected) << "code " << int(c.code);
        EXPECT_TRUE(UpgradePacket::CheckCRC16(packet.data(), UpgradePacket::readLength(packet.data() + 3)));
    }
}

TEST(UpgradePacket, EmptyPayloadIsElevenBytes)
{
    const Bytes packet = UpgradePacket::buildPacket(0xFB, {});
    ASSERT_EQ(packet.size(), UpgradePacket::kMinPacketSize);
    EXPECT_EQ(UpgradePacket::readLength(packet.data() + 3), 5u);
}

TEST(UpgradePacket, SwitchCommandByDeviceKindAndMode)
{
    const Bytes to60a{0xFB, 0xFC, 0x05, 0x00, 0x83, 0x20, 0x60, 0xFD, 0xFE};
    const Bytes to60b{0xFB, 0xFC, 0x05, 0x00, 0x33, 0x21, 0xD4, 0xFD, 0xFE};
    auto with55 = [](Bytes b) {
        b.insert(b.end(), 5, 0x55);
        return b;
    };
    struct Case {
        int deviceId, kind, mode;
        Bytes expected;
    } cases[] = {
        {96, 1, 1, {}},
        {96, 2, 2, {}},
        {60, 1, 1, to60a},
        {60, 2, 1, to60b},
        {60, 1, 2, with55(to60a)},
        {60, 2, 2, with55(to60b)},
        {60, 3, 2, {}},
        {66, 1, 2, {0xFB, 0xFC, 0x06, 0x00, 0x12, 0x09, 0xCC, 0x0A, 0xFD, 0xFE}},
        {66, 7, 1, {0xFB, 0xFC, 0x06, 0x00, 0x12, 0x09, 0xCC, 0x0A, 0xFD, 0xFE}},
        {0, 1, 1, {0xE4, 0x02, 0xE6}},
        {59, 2, 2, {0xE4, 0x02, 0xE6}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpgradePacket::switchCommand(c.deviceId, c.kind, c.mode), c.expected)
            << c.deviceId << "/" << c.kind << "/" << c.mode;
}

TEST(UpgradePacket, SwitchCommandChecksAreThoseOfTheDeviceProtocols)
{
    // 60 and 66 frames end their count and command bytes with a CRC-16/MODBUS
    // (the 60 frames carry its low byte only); the three-byte one with a sum.
    const Bytes a{0x05, 0x00, 0x83, 0x20};
    const Bytes b{0x05, 0x00, 0x33, 0x21};
    const Bytes c{0x06, 0x00, 0x12, 0x09};
    EXPECT_EQ(UpgradePacket::CRC16(a.data(), a.size()) & 0xFF, 0x60);
    EXPECT_EQ(UpgradePacket::CRC16(b.data(), b.size()) & 0xFF, 0xD4);
    EXPECT_EQ(UpgradePacket::CRC16(c.data(), c.size()), 0x0ACC);
    EXPECT_EQ((0xE4 + 0x02) & 0xFF, 0xE6);
}
