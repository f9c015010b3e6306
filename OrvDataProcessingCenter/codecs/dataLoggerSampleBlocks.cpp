/*
 * Turns the data bytes of one channel into raw records. The sensor id picks a kind from the
 * family's table, the kind fixes the entry size, and the block is then walked entry by entry. The
 * size test made up front is what lets the later reads dereference their optionals without
 * looking. decodeSampleBlock and singleEntryValues share the plain entry decoding, and no state is
 * kept between calls, so a sample's index follows from the arguments and the block's own bytes.
 */
#include "dataLoggerSampleBlocks.h"

#include <algorithm>
#include <array>

namespace dataLoggerCodec {

namespace {

// Each size must cover the reads made for that kind further down, since those are not checked
// again: Int32Word reads four bytes and then two, hence 6.
std::size_t entrySize(SampleKind kind)
{
    switch (kind) {
    case SampleKind::WordPair:
    case SampleKind::Int32:
    case SampleKind::Packed113:
    case SampleKind::Unsigned24Byte:
    case SampleKind::Valid30:
        return 4;
    case SampleKind::Int32Pair:
        return 8;
    case SampleKind::Signed24:
    case SampleKind::Unsigned24:
        return 3;
    case SampleKind::Int32Word:
        return 6;
    case SampleKind::GateEdge150:
    case SampleKind::GateEdge:
    case SampleKind::GateState96:
        return 5;
    case SampleKind::Adpcm:
        return adpcmBlockSize(adpcmSamplesPerBlock);
    case SampleKind::Word:
        return 2;
    case SampleKind::None:
        break;
    }
    // 0 means the kind has no entries; decodeSampleBlock tests for it before dividing by the size.
    return 0;
}

// The values of one entry of a kind that holds plain values (not the gate
// kinds or sound), empty for an entry without a reading; `at` + the entry
// size lies inside the reader.
std::vector<std::int32_t> plainEntryValues(SampleKind kind, const FrameReader& reader, std::size_t at)
{
    const ByteView data = reader.view();
    switch (kind) {
    case SampleKind::WordPair:
        return {*reader.u16(at), *reader.u16(at + 2)};
    case SampleKind::Int32:
        return {*reader.s32(at)};
    case SampleKind::Packed113:
        // Bytes 34 12 07 56 (hex) give 0x123456 and 7: the second byte is the highest, the fourth
        // the lowest, and the third stands alone.
        return {data[at + 1] * 65536 + data[at] * 256 + data[at + 3], data[at + 2]};
    case SampleKind::Signed24: {
        auto value = static_cast<std::int32_t>(*reader.u24(at));
        // 0xFFFFFF becomes -1, while 0x800000 itself stays positive because the comparison is
        // strict.
        if (value > 0x800000)
            value -= 0x1000000;
        return {value};
    }
    case SampleKind::Unsigned24:
        return {static_cast<std::int32_t>(*reader.u24(at))};
    case SampleKind::Int32Word:
        return {*reader.s32(at), *reader.u16(at + 4)};
    case SampleKind::Int32Pair:
        return {*reader.s32(at), *reader.s32(at + 4)};
    case SampleKind::Unsigned24Byte:
        return {static_cast<std::int32_t>(*reader.u24(at)), data[at + 3]};
    case SampleKind::Word:
        return {*reader.u16(at)};
    case SampleKind::Valid30: {
        // Bytes 05 00 00 C0 (hex) give -5; with 40 as the last byte the mark is clear and there is
        // no reading. The magnitude has 30 bits, so negating it cannot overflow.
        const std::uint8_t top = data[at + 3];
        if (!(top & 0x80))
            return {};
        const auto magnitude = static_cast<std::int32_t>(*reader.u24(at) | std::uint32_t(top & 0x3F) << 24);
        return {(top & 0x40) ? -magnitude : magnitude};
    }
    case SampleKind::GateEdge150:
    case SampleKind::GateEdge:
    case SampleKind::GateState96:
    case SampleKind::Adpcm:
    case SampleKind::None:
        break;
    }
    return {};
}

bool holdsPlainValues(SampleKind kind)
{
    // A kind added to the enum counts as plain unless it is listed here.
    return kind != SampleKind::GateEdge150 && kind != SampleKind::GateEdge && kind != SampleKind::GateState96
        && kind != SampleKind::Adpcm && kind != SampleKind::None;
}

} // namespace

SampleKind sampleKindOf(const SampleBlockRules& rules, int sensorId)
{
    // The first match wins when a table lists an id twice.
    const auto found = std::find_if(rules.kinds.begin(), rules.kinds.end(),
                                    [sensorId](const SensorSampleKind& entry) { return entry.sensorId == sensorId; });
    return found == rules.kinds.end() ? SampleKind::Word : found->kind;
}

void decodeSampleBlock(const SampleBlockRules& rules, int sensorId, int channel, ByteView data, std::int64_t packet,
                       const std::string& deviceMac, std::vector<dataLoggerRawData>& out)
{
    const SampleKind kind = sampleKindOf(rules, sensorId);
    const std::size_t size = entrySize(kind);
    // Keeps the divisions below away from zero and ensures at least one whole entry.
    if (size == 0 || data.size() < size)
        return;
    const auto blockBytes = static_cast<std::int64_t>(data.size());
    const auto entries = blockBytes / static_cast<std::int64_t>(size);
    // The two rules differ once a block has trailing bytes: for 10 bytes, entry size 4 and packet
    // 3, the first gives 20 / 4 = 5, the second 2 * 2 = 4.
    const std::int64_t firstIndex = rules.indexFromBlockBytes ? ((packet - 1) * blockBytes) / static_cast<std::int64_t>(size)
                                                              : (packet - 1) * entries;

    // The returned reference holds only until the next append, which may move the vector's
    // storage, so the gate kinds finish their record at once.
    const auto append = [&](std::vector<std::int32_t> values, std::int64_t index) -> dataLoggerRawData& {
        dataLoggerRawData& raw = out.emplace_back();
        raw.sensorID = sensorId;
        raw.channel = channel;
        raw.adValueList = std::move(values);
        raw.blockNumber = rules.numbersBlocks ? packet - 1 : 0;
        raw.index = index;
        raw.deviceMac = deviceMac;
        return raw;
    };

    if (kind == SampleKind::Adpcm) {
        // The array's length tells the decoder how many samples to produce. Decoding goes here
        // first, so a refused block adds no records.
        std::array<std::int16_t, adpcmSamplesPerBlock> samples{};
        if (!decodeAdpcmBlock(data, samples))
            return;
        for (std::size_t i = 0; i < samples.size(); ++i)
            append({samples[i]}, (packet - 1) * static_cast<std::int64_t>(adpcmSamplesPerBlock)
                                     + static_cast<std::int64_t>(i));
        return;
    }

    const FrameReader reader(data);
    for (std::int64_t i = 0; i < entries; ++i) {
        const auto at = static_cast<std::size_t>(i) * size;
        const std::int64_t index = firstIndex + i;
        switch (kind) {
        case SampleKind::GateEdge150:
        case SampleKind::GateEdge: {
            const std::uint8_t flag = data[at];
            const std::int32_t value = *reader.s32(at + 1);
            dataLoggerRawData& raw = append({value}, value);
            // Flag 0x31 gives channel 3 and bUpside true. GateEdge ignores the high nibble and
            // keeps the channel passed in.
            if (kind == SampleKind::GateEdge150)
                raw.channel = flag >> 4;
            raw.bUpside = (flag & 0x0F) == 1;
            break;
        }
        case SampleKind::GateState96: {
            const std::int32_t time = *reader.s32(at);
            const std::uint8_t state = data[at + 4];
            // The time becomes the index and the state the value. Any nonzero state sets bUpside,
            // whereas the edge kinds accept only 1.
            append({state}, time).bUpside = state != 0;
            break;
        }
        default:
            if (auto values = plainEntryValues(kind, reader, at); !values.empty())
                append(std::move(values), index);
            break;
        }
    }
}

std::optional<std::vector<std::int32_t>> singleEntryValues(const SampleBlockRules& rules, int sensorId, ByteView data)
{
    const SampleKind kind = sampleKindOf(rules, sensorId);
    // The kind test also keeps out None, whose size 0 would match an empty block. Trailing bytes,
    // which decodeSampleBlock ignores, make the block fail here.
    if (!holdsPlainValues(kind) || data.size() != entrySize(kind))
        return std::nullopt;
    auto values = plainEntryValues(kind, FrameReader(data), 0);
    // A Valid30 entry with its mark clear ends here, so the caller sees the same nullopt as for a
    // wrong length.
    if (values.empty())
        return std::nullopt;
    return values;
}

} // namespace dataLoggerCodec
