#pragma once
// Codec of the module logger (model 62): long frames (FB FC, LE16 length,
// command, payload, CRC-16/MODBUS, FD FE) of a logger built from plug-in
// sensor and output modules. It also owns three frame handlers the other
// long-frame codecs share: device identity (0x10), firmware versions (0x11)
// and the fixed-experiment information (0x30). Frame handlers take the frame
// as readLongFrame cuts it (offset 0-1 the length field, 2 the command, 3
// the first payload byte).

#include "dataLoggerProtocolBase.h"

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <cstdint>
#include <initializer_list>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

class dataLoggerBrixelModuleProtocolanalysis
{
public:
    // The protocol manager hands this codec no host callback (it reports
    // through the result queue); the slot stays null.
    void (*callback)(CALLBACKTYPE, void*) = nullptr;

    static dataLoggerBrixelModuleProtocolanalysis* getInstance();

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frames of one command; empty when there is nothing to send. param
    // is the payload bytes (std::vector<uint8_t>) for 0xE0 and 0xE4 and a
    // dataLoggerCommand::sensorControlRequest for the sensor control.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

    // Continuous collection is being started on the logger: the numbers of
    // its real-time values start again at 0 on every channel.
    void collectionStarts(const std::string& deviceMac);

    // A receive table of the long-frame codecs: command byte -> handler.
    using FrameHandler = void (*)(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    struct FrameRow {
        uint8_t command;
        FrameHandler handler;
    };
    // The frames the codecs of models 59, 61, 62 and 64 all answer alike:
    // 0x10, 0x20, 0x21, 0x2D to 0x33, 0x57, 0x5A, 0x5E, 0x65, 0x67.
    static std::span<const FrameRow> sharedFrameRows();
    // One received frame (cut by readLongFrame) to the first row of its
    // command in the tables, in order; other commands are ignored. An empty
    // frame is ignored, one shorter than its length dropped with a line.
    static void dispatchFrame(std::initializer_list<std::span<const FrameRow>> tables, const DataLoggerInfo& device,
                              const std::vector<uint8_t>& frame);

    // Shared handlers. Device identity: only when the low byte of the length
    // is 35; posts the parameters read into a default detail block.
    static void deviceIdentityParsing(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    // Firmware versions: the detail block's version map (first entry of a
    // processor wins) and its lowest processor's text, then the version.
    static void firmwareVersionParsing(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    // Fixed-experiment information: start time, duration and interval, when
    // the length is 19 or more and the 13 bytes are not all 0xFF.
    static void timingExperimentParsing(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    // Offline transfer 0x2F whose records (sub-command 2) are multi-channel
    // sample frames.
    static void offlineTransferParsing(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

    // Module frame 0x72: a real-time value of a module channel, or the
    // description of the module plugged in (renames the logger, registers
    // the module's sensors).
    static void moduleFrameParsing(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

    // The sensor ids of a module: empty for a module id not in the table; a
    // module of one id is repeated for each of its channels.
    static std::vector<uint32_t> moduleSensorTypes(uint32_t moduleId, int channelCount);

    // Payload of the sensor control frame 0x70: [channel, mode, action, data
    // ..., 0x01]. Empty when there is no control record, the sensor is not of
    // the kind's module type, the operation is not one of the kind's, a value
    // cannot be shown or the channel is above 255. The channel is the
    // sensor's, or when that is 0 the first of `channels`.
    static std::vector<uint8_t> sensorControlPayload(const sensorControlInfo* control, const RealSensorInfo& sensor,
                                                     const std::vector<int>& channels);
    // The buzzer's payload (kind 2, sensor 410), channel given.
    static std::vector<uint8_t> makeBuzzerSensorControlData(const sensorControlInfo& control, int channel);
    // Four seven-segment codes of a number on the four-digit display (the
    // decimal point is bit 0x80 of the digit before it), and of a clock text
    // "hours:minutes"; empty when it cannot be shown.
    static std::vector<uint8_t> sevenSegmentNumber(double number);
    static std::vector<uint8_t> sevenSegmentClock(const std::string& text);

private:
    dataLoggerBrixelModuleProtocolanalysis() = default;

    void parseModuleFrame(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseRealTimeValue(const DataLoggerInfo& device, dataLoggerCodec::ByteView data, uint16_t headerSensorId);
    static void parseModuleDescription(const DataLoggerInfo& device, dataLoggerCodec::ByteView data);

    // Next number of a real-time value of (device id, channel), from 0.
    int64_t nextSampleIndex(const std::string& deviceMac, int channel);

    std::mutex m_counterMutex;
    std::map<std::string, std::map<int, int64_t>> m_sampleCounters;
};
