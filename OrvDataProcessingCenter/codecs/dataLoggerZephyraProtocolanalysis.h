#pragma once
// Codec of model 64: the frames and commands of model 59
// (dataLoggerNEWBLEProtocolanalysis) with the CRC sent as computed, the
// sample frames 0x1C and 0x23 with 16-bit block lengths, and the
// high-temperature calibration of sensor 95 (0x36 sets it, 0x37 asks for it
// and carries the answer).

#include "dataLoggerProtocolBase.h"

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <cstdint>
#include <optional>
#include <vector>

class dataLoggerZephyraProtocolanalysis
{
public:
    // The protocol manager hands this codec no host callback (it reports
    // through the result queue); the slot stays null.
    void (*callback)(CALLBACKTYPE, void*) = nullptr;

    static dataLoggerZephyraProtocolanalysis* getInstance();

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command; empty when there is nothing to send.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

    // Payload of 0x36: the channel, then (second value - first value) x 10
    // cut to an integer, LE16; nullopt when that is no number of 32 bits.
    static std::optional<std::vector<uint8_t>> makeHighTemperatureCalibrationData(
        const dataLoggerCalibrationInfoInfo& info);
    // The answer 0x37 (length 8 or more): channel, LE16 value in tenths,
    // stored as the channel's whole value.
    static void parseHighTemperatureCalibration(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

private:
    dataLoggerZephyraProtocolanalysis() = default;
};
