#pragma once
// The multi-channel sample frame of the long-frame loggers: real-time frame
// 0x1D (16-bit block lengths: model 64's 0x1C and 0x23, model 67's 0x1C) and
// offline record frame 0x2F with sub-command 2.
//
// As the frame handlers see it (offset 0 = the length field, readLongFrame):
// offsets 3-6 (offline 4-7, after the sub-command at 3) are not read; then
// the channel count n, n channel numbers and n channel blocks, one per
// channel in list order: sensor id (LE16), data length D (one byte, or LE16
// in the wide form), D data bytes laid out by the sensor id. The last four
// bytes are the packet number (LE32, the first frame of a collection is 1).
// The entry layouts of a block differ by family (dataLoggerSampleBlocks.h).

#include "dataLoggerProtocolBase.h"
#include "dataLoggerRawData.h"
#include "dataLoggerSampleBlocks.h"

#include "DataLoggerTypes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace dataLoggerCodec {

struct MultiChannelForm {
    bool offline = false;          // the sub-command byte comes first
    bool wideBlockLengths = false; // 16-bit block lengths
};

// A family's frames: its block rules and the sensors whose block is the last
// one read.
struct MultiChannelFamily {
    SampleBlockRules blocks;
    std::span<const int> lastBlockSensors;
};

// Models 59, 61, 62 and 64: indices count the block's bytes, a block of the
// photogate sensor 150 ends the frame.
extern const MultiChannelFamily multiChannelFrames;

// The raw readings of one frame in block and entry order; nullopt when the
// frame is too short for its channel list or a block runs past its end.
std::optional<std::vector<dataLoggerRawData>> multiChannelSamples(const MultiChannelFamily& family,
                                                                  const std::string& deviceMac, ByteView frame,
                                                                  MultiChannelForm form);

// The frame to the data calculation (the offline one for the offline form)
// in one call, also when it holds no reading; a frame that
// multiChannelSamples refuses is dropped whole with a debug line.
void multiChannelDataParsing(const DataLoggerInfo& device, ByteView frame, MultiChannelForm form,
                             const MultiChannelFamily& family = multiChannelFrames);

// The single-collection answer (0x1E): at offset 3 the channel count n, n
// channel numbers, then n blocks as in the sample frame (one-byte lengths).
// A block that is exactly one entry of its sensor's layout gives one
// reading; other blocks are skipped. nullopt when the frame is too short for
// its channel list or a block runs past its end.
std::optional<std::vector<dataLoggerSingleRawData>> singleSamples(const SampleBlockRules& rules,
                                                                  const std::string& deviceMac, ByteView frame);

} // namespace dataLoggerCodec
