/*
 * Cuts multi-channel frames into per-channel blocks and turns them into raw readings. One cursor
 * walks the blocks, since a block's start is known only from the lengths of those before it. The
 * sensor id in a block header, together with the family's rules, selects how its data bytes are
 * decoded. Sample frames go on to the real-time or offline calculation, while single-collection
 * answers are returned to the caller. Nothing is kept between calls, and a block that overruns
 * discards the readings already gathered from its frame.
 */
#include "dataLoggerMultiChannelData.h"
#include "orvDebug.h"

#include "dataLoggerDatacalculate.h"

#include <algorithm>

namespace dataLoggerCodec {

namespace {

constexpr SensorSampleKind entryKinds[] = {
    {28, SampleKind::WordPair},    {93, SampleKind::WordPair},     {95, SampleKind::WordPair},
    {96, SampleKind::GateState96}, {104, SampleKind::Int32},       {107, SampleKind::WordPair},
    {113, SampleKind::Packed113},  {149, SampleKind::WordPair},    {150, SampleKind::GateEdge150},
    {161, SampleKind::Adpcm},      {174, SampleKind::Unsigned24},  {175, SampleKind::Unsigned24},
    {186, SampleKind::Int32Word},  {202, SampleKind::Int32},
};

// Needs static storage, because the family below keeps only a span over it.
constexpr int photogateBlock[] = {150};

} // namespace

const MultiChannelFamily multiChannelFrames{{entryKinds, true, false}, photogateBlock};

std::optional<std::vector<dataLoggerRawData>> multiChannelSamples(const MultiChannelFamily& family,
                                                                  const std::string& deviceMac, ByteView frame,
                                                                  MultiChannelForm form)
{
    // The offline sub-command byte moves the later offsets up by one: the channel count is at 7 in
    // real time and at 8 offline.
    const std::size_t a = form.offline ? 1 : 0;
    const FrameReader reader(frame);
    const auto channelCount = reader.u8(7 + a);
    // Covers the channel list and the packet number, so the unchecked reads below stay inside the
    // frame. Two channels offline need 8 + 1 + 2 + 4 = 15 bytes.
    if (!channelCount || frame.size() < 8 + a + *channelCount + 4) {
        orvDebug("multiChannelDataParsing frame too short:%zu\r\n", frame.size());
        return std::nullopt;
    }
    const std::size_t blocksEnd = frame.size() - 4;
    const std::int64_t packet = *reader.u32(blocksEnd);
    // This reader ends before the packet number, so a block with too large a length fails instead
    // of taking those four bytes as data.
    const FrameReader blocks(frame.first(blocksEnd));
    const std::size_t headerSize = form.wideBlockLengths ? 4 : 3;

    std::vector<dataLoggerRawData> readings;
    // With two channels in real time the list fills offsets 8 and 9 and the first block starts at
    // 10; a narrow block of 6 data bytes puts the next at 19.
    std::size_t position = 8 + a + *channelCount;
    for (std::size_t b = 0; b < *channelCount; ++b) {
        const int channel = frame[8 + a + b];
        if (form.offline)
            orvDebug("通道号:%d", channel);
        const auto sensorId = blocks.u16(position);
        // The conversion widens the value and keeps an empty read empty, so a header cut short is
        // refused below.
        const std::optional<std::size_t> length = form.wideBlockLengths
            ? std::optional<std::size_t>(blocks.u16(position + 2))
            : std::optional<std::size_t>(blocks.u8(position + 2));
        const auto data = length ? blocks.bytes(position + headerSize, *length) : std::nullopt;
        if (!sensorId || !data) {
            orvDebug("multiChannelDataParsing block %zu runs past the frame\r\n", b);
            return std::nullopt;
        }
        decodeSampleBlock(family.blocks, *sensorId, channel, *data, packet, deviceMac, readings);
        // Leaves after decoding this block; channels still in the list give no readings, and the
        // bytes that follow are not checked.
        if (std::find(family.lastBlockSensors.begin(), family.lastBlockSensors.end(), *sensorId)
            != family.lastBlockSensors.end())
            break;
        position += headerSize + *length;
    }
    return readings;
}

void multiChannelDataParsing(const DataLoggerInfo& device, ByteView frame, MultiChannelForm form,
                             const MultiChannelFamily& family)
{
    auto readings = multiChannelSamples(family, device.deviceMac, frame, form);
    if (!readings)
        return;
    if (form.offline)
        dataLoggerDatacalculate_OffLine(std::move(*readings));
    else
        dataLoggerDatacalculate(std::move(*readings));
}

std::optional<std::vector<dataLoggerSingleRawData>> singleSamples(const SampleBlockRules& rules,
                                                                  const std::string& deviceMac, ByteView frame)
{
    const FrameReader reader(frame);
    const auto channelCount = reader.u8(3);
    if (!channelCount || !reader.has(4, *channelCount)) {
        orvDebug("singleSamples frame too short:%zu\r\n", frame.size());
        return std::nullopt;
    }
    std::vector<dataLoggerSingleRawData> samples;
    std::size_t position = 4u + *channelCount;
    for (std::size_t b = 0; b < *channelCount; ++b) {
        const auto sensorId = reader.u16(position);
        const auto length = reader.u8(position + 2);
        const auto data = length ? reader.bytes(position + 3, *length) : std::nullopt;
        if (!sensorId || !data) {
            orvDebug("singleSamples block %zu runs past the frame\r\n", b);
            return std::nullopt;
        }
        // A block that is skipped still moves the cursor, so the result can be shorter than the
        // channel list; match samples by their channel, not by index.
        if (auto values = singleEntryValues(rules, *sensorId, *data)) {
            dataLoggerSingleRawData& sample = samples.emplace_back();
            sample.sensorID = *sensorId;
            sample.channel = frame[4 + b];
            sample.deviceMac = deviceMac;
            sample.adValueList = std::move(*values);
        }
        position += 3 + *length;
    }
    return samples;
}

} // namespace dataLoggerCodec
