#pragma once
// Decoding of one sensor-data block: the data bytes of one channel, cut into
// entries whose layout the sensor id selects. The sample blocks of the
// Model17 and Model67 families and of the multi-channel frames of models 59
// to 64 share the entry layouts; each family gives its table of sensor ids
// and how it numbers the samples.

#include "dataLoggerProtocolBase.h"
#include "dataLoggerRawData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dataLoggerCodec {

// How the entries of a block decode.
enum class SampleKind {
    WordPair,    // two unsigned LE16
    Int32,       // one signed LE32
    Packed113,   // byte1*65536 + byte0*256 + byte3, and byte2
    Signed24,    // LE24, minus 0x1000000 above 0x800000
    Unsigned24,  // unsigned LE24
    Int32Word,   // signed LE32 and unsigned LE16
    Int32Pair,   // two signed LE32
    Unsigned24Byte, // unsigned LE24 and a byte
    GateEdge150, // flag byte (channel in the high nibble, edge 1 in the low) and signed LE32
    GateEdge,    // flag byte (edge 1 in the low nibble) and signed LE32; the block's channel
    GateState96, // signed LE32 time and a state byte
    Adpcm,       // one IMA ADPCM block of 248 sound samples
    Word,        // one unsigned LE16
    Valid30,     // LE32: bit 31 marks a reading (else none), bit 30 a negative one, the
                 // magnitude in bits 0-23 and 24-29
    None,        // yields nothing
};

struct SensorSampleKind {
    int sensorId;
    SampleKind kind;
};

// A family's block rules. Sensor ids not in `kinds` are Word. The sample
// index of entry i of a block of D bytes with entry size s in packet P
// (counted from 1) is (P-1)*(D/s) + i, or ((P-1)*D)/s + i when
// indexFromBlockBytes; sound samples are (P-1)*248 + i, the gate kinds take
// their 32-bit value. blockNumber of each record is P-1 when numbersBlocks,
// else 0.
struct SampleBlockRules {
    std::span<const SensorSampleKind> kinds;
    bool indexFromBlockBytes;
    bool numbersBlocks;
};

inline constexpr std::size_t adpcmSamplesPerBlock = 248;

SampleKind sampleKindOf(const SampleBlockRules& rules, int sensorId);

// Appends one record per entry of `data` (trailing bytes that fill no entry
// are ignored; a sound block decodes its 128 bytes, a shorter one gives
// nothing; an entry without a reading gives none but keeps its index).
// Every read stays inside `data`.
void decodeSampleBlock(const SampleBlockRules& rules, int sensorId, int channel, ByteView data, std::int64_t packet,
                       const std::string& deviceMac, std::vector<dataLoggerRawData>& out);

// The values of a single-sample block (one reading per channel): data must
// be exactly one entry of a kind that holds plain values; nullopt otherwise.
std::optional<std::vector<std::int32_t>> singleEntryValues(const SampleBlockRules& rules, int sensorId, ByteView data);

} // namespace dataLoggerCodec
