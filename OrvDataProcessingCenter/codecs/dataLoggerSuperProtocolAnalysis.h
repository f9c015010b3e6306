#pragma once

// Codec of logger model 11: short frames [command][L][payload][sum of bytes
// 0..L-1], sample frames in a block or an event layout, offline experiments
// read back through the same sample frame. The ion titration counter
// (model 10) shares its calibration builders.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "dataLoggerProtocolBase.h"

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace dataLoggerShortFrame {
struct SensorInfoCodings;
}

class dataLoggerSuperProtocolAnalysis : public dataLoggerProtocolBase
{
public:
    using Frame = std::vector<uint8_t>;

    static dataLoggerSuperProtocolAnalysis* getInstance();

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The frame of one command with its sum byte; empty when there is
    // nothing to send. The start frame hands the logger record with its new
    // collecting channel list straight to the host (CALLBACKTYPE 17), on
    // the calling thread.
    std::vector<uint8_t> makeCmdData(DataLoggerInfo dataLoggerInfo, int cmd, std::vector<int> channels, void* param);

    // The rate code the next start frame carries; set by 0xA8 and 0xA801
    // on a requesting thread, read by the start frame on another.
    std::atomic<uint8_t> samplingCode{8};

    // Builders shared with model 10 (frames without the sum).
    // Zero calibration A7 05: channel and the offset (the first measured
    // value minus the AD value of the first range's scale times the
    // request's first value), as its low 16 bits for the sensor types of
    // plainOffsetSensors (a signed word), else as 15 bits with a sign bit.
    // Empty (with a debug line) without a range or a measured value, and
    // for an offset its field cannot carry.
    static std::vector<uint8_t> makeNormalSensorCalibrationInfoData(const RealSensorInfo& sensor,
                                                                    const dataLoggerCalibrationInfoInfo& req,
                                                                    std::initializer_list<uint32_t> plainOffsetSensors);
    // How model 11 reads the 16-bit fields of its sensor descriptions.
    static const dataLoggerShortFrame::SensorInfoCodings& sensorDescriptionCodings();
    // The 63-byte calibration-point frame 0xA6, its fields checked as the
    // description read with `reading` takes them back; no frame (with a
    // debug line) when the sensor has no unit text.
    static std::vector<uint8_t> makeSensorDemarcateData(const RealSensorInfo& sensor, const dataLoggerDemarcateInfoInfo& req,
                                                        const dataLoggerShortFrame::SensorInfoCodings& reading,
                                                        bool signFlagOffset);
    // Three-value data 0xF6 of nine channels, as model 10 sends it too.
    static void parseSensorDataTriple(const DataLoggerInfo& info, const Frame& frame);

private:
    dataLoggerSuperProtocolAnalysis() = default;

    static void parseOffLineEnd(const DataLoggerInfo& info, const Frame& frame);
    static void parseSensorData(const DataLoggerInfo& info, const Frame& frame);
    static void parseOffLineSensorData(const DataLoggerInfo& info, const Frame& frame);
    static void parseSensorDataBatch(const DataLoggerInfo& info, const Frame& frame);
    static void parseSensorInfo(const DataLoggerInfo& info, const Frame& frame);
    static void parseOffLineExpInfo(const DataLoggerInfo& info, const Frame& frame);
    static void parseFamilyReport(const DataLoggerInfo& info, const Frame& frame);

    std::vector<uint8_t> makeStartCollectData(DataLoggerInfo info, const std::vector<int>& channels);
    static std::vector<uint8_t> makeSensor24CalibrationInfoData(const RealSensorInfo& sensor,
                                                                const dataLoggerCalibrationInfoInfo& req);
};
