#pragma once

// Codec of logger models 54 to 58: short frames [command][L][payload][sum of
// bytes 0..L-1] in both directions, sent without a preamble.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "dataLoggerProtocolBase.h"

#include <cstdint>
#include <vector>

class dataLoggerModel54ProtocolAnalysis : public dataLoggerProtocolBase
{
public:
    using Frame = std::vector<uint8_t>;

    static dataLoggerModel54ProtocolAnalysis* getInstance();

    // One received frame of a logger of this family; runs on the protocol
    // manager's worker thread.
    void dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame);

    // The frame of one command with its sum byte; empty when there is
    // nothing to send.
    std::vector<uint8_t> makeCmdData(int code, std::vector<int> channels, void* param);

    // The trailing bytes of the last device-information frame of any logger;
    // written by the worker thread only.
    std::vector<int32_t> extensionList;

private:
    dataLoggerModel54ProtocolAnalysis() = default;

    // Blocks [type][D][D bytes] of the listed channels, the sequence number
    // after them; a block past the sequence number drops the frame.
    static void parseSensorData(const DataLoggerInfo& info, const Frame& frame);
    // Ranges of 19 bytes and an optional extended 0xFF block of 21.
    static void parseSensorParameter(const DataLoggerInfo& info, const Frame& frame);
    static void parseDeviceInfo(const DataLoggerInfo& info, const Frame& frame);
    static void parseBLEName(const DataLoggerInfo& info, const Frame& frame);
    static void parseFamilyReport(const DataLoggerInfo& info, const Frame& frame);

    // Range-parameter frames (without the sum): 0xA6 from the stored sensor
    // with the request's points in its selected range, 0xA9 from a factory
    // description as it stands.
    static std::vector<uint8_t> makeNormalSensorDemarcateData(const dataLoggerDemarcateInfoInfo& req);
    static std::vector<uint8_t> makeNormalSensorDemarcateDataForFactory(const dataLoggerFactoryDemarcateInfo& req);
    // Zero calibration A7 06 of the stored sensor.
    static std::vector<uint8_t> makeNormalSensorCalibrationInfoData(const dataLoggerCalibrationInfoInfo& req);
};
