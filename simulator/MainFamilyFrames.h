#pragma once

// The frames a logger of the main family sends to the computer: command,
// L (the bytes before the checksum), payload, sum of bytes 0 .. L-1; the
// family report 0xFD 0x03 alone carries no sum. Multi-byte numbers are
// little-endian.

#include "SensorProfiles.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mainFamilyFrames {

using Bytes = std::vector<uint8_t>;

// The slot type of a photogate reading (the photogate's sensor id): a level
// byte, 1 blocked and 0 restored, then the edge's time in µs (32 bits).
constexpr uint8_t kPhotogateSlot = 97;

// One channel's reading of a channel-data frame: type code 0 = empty slot;
// the sensor's id with its raw value, or a photogate edge.
struct ChannelReading {
    uint8_t type = 0;
    uint16_t raw = 0;
    uint8_t level = 0;   // photogate slots
    uint32_t timeUs = 0; // photogate slots
    uint16_t raw2 = 0;   // the second word of a two-word reading (the rotation sensor's hundredths)

    static ChannelReading gateEdge(bool blocked, uint32_t timeUs) { return {kPhotogateSlot, 0, blocked, timeUs}; }
};

// The offset field of a sensor description: |offset| in 15 bits and its
// sign. The offsets a simulated logger keeps came in such fields; one
// beyond them is written as the nearest the field holds.
void putDescriptionOffset(Bytes& out, int32_t offset);

// One channel's run of readings of a block-data frame.
struct ChannelBlock {
    uint8_t channel = 0;
    std::vector<uint16_t> raws;
};

// The date and time an offline experiment was recorded.
struct RecordDate {
    int year = 2025, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

Bytes familyReport(uint8_t model);
// 0xB5, 64 bytes: calibration of the sensor on one channel.
Bytes sensorInformation(uint8_t channel, const SensorProfile& sensor);
// 0xB2, 64 bytes: eight channel slots of 7 bytes and the packet counter.
Bytes channelData(const std::array<ChannelReading, 8>& slots, uint32_t counter);
// 0xCA: the channel numbers, one block per channel, the packet number.
// Empty when the frame would not fit a length byte below 0x80.
Bytes channelBlocks(const std::vector<ChannelBlock>& blocks, uint32_t packet);
// 0xBA: eight decimal digits as four BCD bytes.
Bytes serialNumber(const std::string& digits);
// 0xBC: four version bytes.
Bytes firmwareVersion(const std::array<uint8_t, 4>& version);
// 0xBF: the processor id bytes.
Bytes cpuId(const std::vector<uint8_t>& id);
// A status answer without payload (0xB4 stopped, 0xB8 interval set).
Bytes status(uint8_t command);
// 0xD2: the number of complete offline experiments.
Bytes offlineCount(uint16_t count);
// 0xD3 0xFA: header of one offline experiment.
Bytes offlineHeader(uint8_t rateCode, const std::string& text8, const RecordDate& date, uint16_t recordCount);
// 0xD3 0xFB: one record, the raw readings of channels 1 to 4.
Bytes offlineRecord(const std::array<uint16_t, 4>& raws);
// 0xD3 0xFC: end of the experiment.
Bytes offlineEnd();

} // namespace mainFamilyFrames
