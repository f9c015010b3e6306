/*
 * Builds, byte by byte, the messages a simulated data logger sends to the computer. Each builder
 * but familyReport lays out its payload in wire order and hands it to frame(), which pads it to
 * the size asked for and has the command, length and checksum added. Nothing here keeps state, so
 * the builders can be called in any order. Only channelBlocks can refuse its input, by returning
 * an empty vector.
 */
#include "MainFamilyFrames.h"

#include "dataLoggerProtocolBase.h"
#include "dataLoggerShortFrameCodings.h"

#include <algorithm>

namespace mainFamilyFrames {

using namespace dataLoggerShortFrame;

namespace {

// A frame of `length` bytes before its sum: command, L, payload, zero-padded.
Bytes frame(uint8_t command, Bytes payload, size_t length)
{
    // length counts the command and L bytes but not the sum, so 63 leaves 61 payload bytes and
    // gives 64 on the line. A longer payload is cut here without notice.
    payload.resize(length - 2, 0);
    return withFrameSum(dataLoggerCodec::buildShortFrame(command, payload));
}

void putText(Bytes& out, const std::string& text, size_t width)
{
    // Longer text is cut at width, and text that fills the field has no closing zero.
    for (size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}

constexpr size_t kLongFrame = 63; // the 64-byte frames
constexpr size_t kMaxLength = 0x7F;

} // namespace

void putDescriptionOffset(Bytes& out, int32_t offset)
{
    // The clamp keeps the magnitude within 15 bits: 40000 goes out as 32767.
    [[maybe_unused]] const bool carried = putSignMagnitude16(out, std::clamp(offset, -0x7FFF, 0x7FFF));
}

Bytes familyReport(uint8_t model)
{
    return {0xFD, 0x03, model, 0x00};
}

Bytes sensorInformation(uint8_t channel, const SensorProfile& sensor)
{
    Bytes p{channel, uint8_t(sensor.sensorID), uint8_t(sensor.decimal)};
    if (hasPlainOffset(sensor.sensorID))
        putLe16(p, sensor.offset);
    else
        putDescriptionOffset(p, sensor.offset);
    putLe16(p, sensor.lowAD);
    putLe16(p, sensor.highAD);
    for (int32_t v : {sensor.lowValue, sensor.highValue, sensor.minValue, sensor.maxValue})
        putPositiveFlag24(p, v);
    putText(p, sensor.name, 30);
    putText(p, sensor.unit, 10);
    return frame(0xB5, std::move(p), kLongFrame);
}

Bytes channelData(const std::array<ChannelReading, 8>& slots, uint32_t counter)
{
    Bytes p;
    for (const ChannelReading& slot : slots) {
        p.push_back(slot.type);
        if (slot.type == kPhotogateSlot) {
            p.push_back(slot.level);
            putLe32(p, slot.timeUs);
            p.push_back(0);
        } else {
            // An empty slot sends zeros even if raw is set. Both kinds of slot take 7 bytes, so
            // the later slots keep their places.
            putLe16(p, slot.type ? slot.raw : 0);
            putLe16(p, slot.type ? slot.raw2 : 0);
            p.insert(p.end(), 2, 0);
        }
    }
    putLe32(p, counter);
    return frame(0xB2, std::move(p), kLongFrame);
}

Bytes channelBlocks(const std::vector<ChannelBlock>& blocks, uint32_t packet)
{
    Bytes p{uint8_t(blocks.size())};
    for (const ChannelBlock& block : blocks)
        p.push_back(block.channel);
    for (const ChannelBlock& block : blocks) {
        if (block.raws.size() > 0x7F)
            return {};
        p.push_back(uint8_t(2 * block.raws.size()));
        for (uint16_t raw : block.raws)
            putLe16(p, raw);
    }
    putLe32(p, packet);
    // Four channels of ten readings make 93 payload bytes and a length of 95, which fits; six
    // channels make 139, which does not.
    if (p.size() + 2 > kMaxLength)
        return {};
    return frame(0xCA, p, p.size() + 2);
}

Bytes serialNumber(const std::string& digits)
{
    Bytes p;
    // Digits pair up high nibble first, so "25" becomes 0x25. An odd last digit is left out, and
    // missing bytes are padded with zeros.
    for (size_t i = 0; i + 1 < digits.size() && p.size() < 4; i += 2)
        p.push_back(uint8_t((digits[i] - '0') << 4 | (digits[i + 1] - '0')));
    return frame(0xBA, std::move(p), 6);
}

Bytes firmwareVersion(const std::array<uint8_t, 4>& version)
{
    return frame(0xBC, Bytes(version.begin(), version.end()), 6);
}

Bytes cpuId(const std::vector<uint8_t>& id)
{
    return frame(0xBF, id, id.size() + 2);
}

Bytes status(uint8_t command)
{
    return frame(command, {}, 2);
}

Bytes offlineCount(uint16_t count)
{
    Bytes p;
    putLe16(p, count);
    return frame(0xD2, std::move(p), 4);
}

Bytes offlineHeader(uint8_t rateCode, const std::string& text8, const RecordDate& date, uint16_t recordCount)
{
    Bytes p{0xFA, 0, 0, 0, rateCode};
    putText(p, text8, 8);
    // The year takes two bytes: 2025 goes out as 20 and 25.
    p.insert(p.end(), {uint8_t(date.year / 100), uint8_t(date.year % 100), uint8_t(date.month), uint8_t(date.day),
                       uint8_t(date.hour), uint8_t(date.minute), uint8_t(date.second)});
    p.insert(p.end(), 8, 0);
    putLe16(p, recordCount);
    return frame(0xD3, std::move(p), 32);
}

Bytes offlineRecord(const std::array<uint16_t, 4>& raws)
{
    Bytes p{0xFB, 0, 0};
    for (uint16_t raw : raws) {
        putLe16(p, raw);
        p.insert(p.end(), 4, 0);
    }
    return frame(0xD3, std::move(p), 57);
}

Bytes offlineEnd()
{
    return frame(0xD3, {0xFC}, 3);
}

} // namespace mainFamilyFrames
