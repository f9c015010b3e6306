#pragma once
// Codec of the loggers of models 60 and 66 (one protocol): long frames (FB
// FC, LE16 length, command, payload, CRC-16/MODBUS, FD FE). Most frames and
// commands are those of the model-59 family (its interval table and payload
// builders, the shared frame handlers); what differs lives here: the sample
// entry layouts, the sensor description, the experiment frames, the
// thermal-radiation calibration and the offline read-out 0x81, 0x80..., 0x82.
// Frame handlers take the frame as readLongFrame cuts it (offset 0-1 the
// length field, 2 the command, 3 the first payload byte).

#include "dataLoggerProtocolBase.h"
#include "dataLoggerRawData.h"

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class dataLoggervortaplexProProtocolanalysis
{
public:
    using Bytes = std::vector<uint8_t>;

    // The host callback the protocol manager hands over; this codec reports
    // through the result queue and never calls it.
    void (*callback)(CALLBACKTYPE, void*) = nullptr;

    static dataLoggervortaplexProProtocolanalysis* getInstance();

    // Stores the callback and prints "命令发送同步".
    void setCallbackFunction(void (*fn)(CALLBACKTYPE, void*));

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command; empty when there is nothing to send.
    // channels are the request's channels on this logger; param points at
    // the record or the bytes the request handler passes for the code.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

    // Sensors whose second calibration entry is a millivolt line.
    static constexpr std::array<uint32_t, 9> mVParamSensorTypes = {0x21, 0x28, 0x29, 0x2A, 0x2B,
                                                                   0x2C, 0x3D, 0x3F, 0x5E};

    // Payload of the offline experiment set-up 0x2D: the start (six 0xFF for
    // an empty text), the duration as hours, minutes, seconds, the interval
    // field setValue2 (LE32), the channel count and the channels. nullopt
    // when the start text cannot be read.
    static std::optional<Bytes> makeCreateFixExpData(const offlineSetInfo& info);

    // Offline read-out. The record a logger sends back, collected from its
    // 0x80 frames, is at most this long; a longer one is refused whole.
    static constexpr std::size_t offLineRecordLimit = std::size_t{64} << 20;
    // Bytes collected so far for the logger (0 when none are).
    std::size_t offLineDataSize(const std::string& deviceMac) const;
    // The logger has gone: what it sent of an unfinished read-out is dropped.
    void dropOffLineData(const std::string& deviceMac);

    // The readings of a real-time sample frame 0x1D and of a single
    // collection 0x1E (frames as readLongFrame cuts them); nullopt for a
    // frame whose channel list or a block runs past its end.
    static std::optional<std::vector<dataLoggerRawData>> realTimeReadings(const std::string& deviceMac,
                                                                          dataLoggerCodec::ByteView frame);
    static std::optional<std::vector<dataLoggerSingleRawData>> singleReadings(const std::string& deviceMac,
                                                                              dataLoggerCodec::ByteView frame);

    // The sensor of a sensor-information frame 0x20; nullopt when the frame
    // is not one or is cut short.
    static std::optional<RealSensorInfo> sensorFromFrame(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    // The readings of a collected offline record of the logger; nullopt
    // when the record is shorter than its header's counts require. Records
    // of 256 bytes or less hold no samples.
    struct OffLineRecord {
        double interval = 0.0;   // sampling interval in ms
        uint32_t sampleCount = 0; // samples per sensor
        std::vector<RealSensorInfo> sensors;
        std::vector<dataLoggerRawData> readings;
    };
    static std::optional<OffLineRecord> decodeOffLineRecord(const DataLoggerInfo& device,
                                                            const std::vector<uint8_t>& record);

    // The read-out's frames, each dropped unless the host asked for a
    // read-out of the logger (dataLoggerCodec::offlineReadOutAsked): 0x81
    // opens an empty record; 0x80 appends its payload; 0x82 decodes the
    // record (sensors, readings to the offline calculation, the experiment to
    // the host). A record that cannot be read posts nothing and ends the
    // logger's read-out.
    void parseOffLineStart(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void appendOffLineData(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseOffLineData(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

private:
    dataLoggervortaplexProProtocolanalysis() = default;

    // Per logger (device id): the record collected so far; nullopt once it
    // grew past offLineRecordLimit.
    mutable std::mutex m_offLineMutex;
    std::map<std::string, std::optional<std::vector<uint8_t>>> offLineDataBuffers;
};
