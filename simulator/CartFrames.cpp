/*
 * Builds the simulated logger's frames as byte vectors. Most functions lay out a payload field by
 * field and hand it with a command byte to packet(), which frames it, adds the sum and pads it to
 * kPacket bytes. familyReport only pads a frame made elsewhere. The functions keep no state, so
 * the order of calls does not matter; the order of the appends is the format.
 */
#include "CartFrames.h"

#include "CartLogger.h"
#include "MainFamilyFrames.h"

#include "dataLoggerProtocolBase.h"
#include "dataLoggerShortFrameCodings.h"

namespace cartFrames {

using namespace dataLoggerShortFrame;

namespace {

// The sum is added before the padding, so it does not depend on the zeros. resize would also cut a
// longer frame, so the payload must leave room for the framing within kPacket.
Bytes packet(uint8_t command, const Bytes& payload)
{
    Bytes frame = withFrameSum(dataLoggerCodec::buildShortFrame(command, payload));
    frame.resize(kPacket, 0);
    return frame;
}

// |v| in 31 bits and the sign in the top bit: set for negative values in the
// negative-flag coding, for the others in the positive-flag coding.
enum class Flag { Negative, Positive };
// For -5 the negative-flag coding gives 0x80000005 and the positive-flag coding 0x00000005. Zero
// counts as not negative: 0 in the first, 0x80000000 in the second. The 64-bit argument lets the
// lowest int32_t be negated without overflow.
void putFlagged32(Bytes& out, int64_t v, Flag flag)
{
    const uint64_t m = v < 0 ? uint64_t(-v) : uint64_t(v);
    const bool set = flag == Flag::Negative ? v < 0 : v >= 0;
    putLe32(out, int64_t((m & 0x7FFFFFFF) | (set ? 0x80000000u : 0)));
}

} // namespace

Bytes familyReport()
{
    Bytes frame = mainFamilyFrames::familyReport(CartLogger::kModel);
    frame.resize(kPacket, 0);
    return frame;
}

Bytes sensorDescription(uint8_t channel, const SensorProfile& sensor, int32_t offset)
{
    Bytes p{channel, uint8_t(sensor.sensorID), uint8_t(sensor.decimal)};
    mainFamilyFrames::putDescriptionOffset(p, offset);
    putLe16(p, sensor.lowAD);
    putLe16(p, sensor.highAD);
    for (int32_t v : {sensor.lowValue, sensor.highValue, sensor.minValue, sensor.maxValue})
        putPositiveFlag24(p, v);
    return packet(0xB5, p);
}

// Unlike in sensorDescription, the AD limits and values go through 32-bit writers. The offset and
// the values use opposite flags, so the two codings must not be swapped.
Bytes segmentDescription(uint8_t channel, const SensorProfile& sensor, int32_t offset)
{
    Bytes p{channel, 0x01}; // the first (only) segment is the selected one
    putLe16(p, sensor.sensorID);
    p.push_back(uint8_t(sensor.decimal));
    putFlagged32(p, offset, Flag::Negative);
    putLe32(p, sensor.lowAD);
    putLe32(p, sensor.highAD);
    for (int32_t v : {sensor.lowValue, sensor.highValue, sensor.minValue, sensor.maxValue})
        putFlagged32(p, v, Flag::Positive);
    return packet(0xF5, p);
}

Bytes sampleBlocks(const std::vector<SampleBlock>& blocks, uint32_t counter)
{
    // One bit per channel, so channels run from 1 to 8: blocks for 1 and 3 give 0x05. The blocks
    // that follow carry no channel number of their own.
    Bytes p{0};
    for (const SampleBlock& block : blocks)
        p[0] |= uint8_t(1 << (block.channel - 1));
    for (const SampleBlock& block : blocks) {
        p.push_back(block.type);
        for (int16_t sample : block.samples)
            putLe16(p, sample);
    }
    putLe32(p, counter);
    return packet(0xB2, p);
}

Bytes rawValueLists(const std::vector<RawValueList>& lists, uint32_t counter)
{
    Bytes p{uint8_t(lists.size())};
    for (const RawValueList& list : lists)
        p.push_back(list.channel);
    for (const RawValueList& list : lists) {
        putLe16(p, list.sensorID);
        // The length counts bytes, not samples: three samples give 6. It fits one byte up to 127
        // samples.
        p.push_back(uint8_t(2 * list.samples.size()));
        for (int16_t sample : list.samples)
            putLe16(p, sample);
    }
    putLe32(p, counter);
    return packet(0xE3, p);
}

Bytes attachmentType(const std::string& name, uint8_t type, uint32_t version, uint32_t identity,
                     const std::vector<uint8_t>& channels)
{
    Bytes p;
    p.push_back(uint8_t(name.size()));
    for (char c : name)
        p.push_back(uint8_t(c));
    p.push_back(type);
    // High byte first, unlike the fields written with putLe16 and putLe32: 0x01020304 goes out as
    // 01 02 03 04.
    for (uint32_t code : {version, identity})
        for (int shift : {24, 16, 8, 0}) // read back as eight hex digits, first byte first
            p.push_back(uint8_t(code >> shift));
    p.push_back(uint8_t(channels.size()));
    p.insert(p.end(), channels.begin(), channels.end());
    for (size_t i = 0; i < channels.size(); ++i)
        p.insert(p.end(), {0x00, 0x00, 0x00}); // value and flag of each channel
    return packet(0x9D, p);
}

Bytes attachmentStatus(bool running)
{
    return packet(0x9B, {0x00, uint8_t(running), 0x00, 0x00});
}

// All channels come first, then the settings in the same order, so the two are matched by
// position. This is the layout of rawValueLists with one sample per list, without the counter.
Bytes attachmentConfiguration(const std::vector<AttachmentSetting>& settings)
{
    Bytes p{uint8_t(settings.size())};
    for (const AttachmentSetting& s : settings)
        p.push_back(s.channel);
    for (const AttachmentSetting& s : settings) {
        putLe16(p, s.id);
        p.push_back(2);
        putLe16(p, s.value);
    }
    return packet(0xC8, p);
}

Bytes status(uint8_t command)
{
    return packet(command, {});
}

} // namespace cartFrames
