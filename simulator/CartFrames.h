#pragma once

// The frames the dynamics cart (model 14) sends to the computer: command, L
// (the bytes before the sum), payload, the sum of bytes 0 .. L-1, padded with
// zeros to the 64 bytes of the cart's packets. Multi-byte numbers are
// little-endian.

#include "SensorProfiles.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cartFrames {

using Bytes = std::vector<uint8_t>;

constexpr size_t kPacket = 64;

// The family report FD 03 0E 00 (no sum) in a packet of its own.
Bytes familyReport();
// 0xB5: the sensor on a channel (one-byte id) with its calibration line,
// the offset given; the computer adds the cart's virtual sensors to it.
Bytes sensorDescription(uint8_t channel, const SensorProfile& sensor, int32_t offset);
// 0xF5: a sensor (two-byte id) with one calibration segment, the offset given.
Bytes segmentDescription(uint8_t channel, const SensorProfile& sensor, int32_t offset);

// One channel's samples of a sample-block frame: the type byte names the
// sensor (2 velocity; other ids as they are).
struct SampleBlock {
    uint8_t channel = 0;
    uint8_t type = 0;
    std::vector<int16_t> samples;
};
// 0xB2: the channel mask, one block per channel in channel order, the packet
// counter; every block holds the same number of samples.
Bytes sampleBlocks(const std::vector<SampleBlock>& blocks, uint32_t packet);

// 0xE3: blocks of raw values, each its channel, its two-byte sensor id and
// its samples, then the packet counter (for ids a sample block's type byte
// cannot name, such as the launcher's 307).
struct RawValueList {
    uint8_t channel = 0;
    uint16_t sensorID = 0;
    std::vector<int16_t> samples;
};
Bytes rawValueLists(const std::vector<RawValueList>& lists, uint32_t packet);

// One setting of an attachment: its channel, its parameter id and value.
struct AttachmentSetting {
    uint8_t channel = 0;
    uint16_t id = 0;
    uint16_t value = 0;
};
// 0x9D: an attachment's name, type, version and identity codes and channels.
Bytes attachmentType(const std::string& name, uint8_t type, uint32_t version, uint32_t identity,
                     const std::vector<uint8_t>& channels);
// 0x9B: the attachment's operating status (1 running, 0 stopped).
Bytes attachmentStatus(bool running);
// 0xC8: the attachment's settings, each value in two bytes.
Bytes attachmentConfiguration(const std::vector<AttachmentSetting>& settings);
// A status answer without payload (0xB4 stopped, 0xB8 interval set).
Bytes status(uint8_t command);

} // namespace cartFrames
