#pragma once

// Codec of the loggers of models 1 to 6 and 13. They speak the main family's
// frame language: most frames go to the main family's handlers and most
// commands to its builders; this class holds what differs.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "dataLoggerProtocolBase.h"

#include <cstdint>
#include <vector>

namespace dataLoggerShortFrame {
struct SensorInfoCodings;
}

class dataLoggerModel1ProtocolAnalysis : public dataLoggerProtocolBase
{
public:
    using Frame = std::vector<uint8_t>;

    static dataLoggerModel1ProtocolAnalysis* getInstance();

    void dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame);
    // The same without copies: the protocol manager hands its queued record.
    void readFrame(const DataLoggerInfo& info, const Frame& frame);
    std::vector<uint8_t> makeCmdData(int code, void* param);

    // The 63-byte factory calibration-point frame 0xA6 without its sum; no
    // frame for sensors of categories 1 to 3, without calibration items or
    // with a field the logger would read otherwise (as the main family's
    // descriptions read them).
    static std::vector<uint8_t> makeFactoryDemarcateData(const dataLoggerFactoryDemarcateInfo& req);
    // The same frame checked against a family's own reading of its fields
    // (model 11: its descriptions, the offset with a sign bit).
    static std::vector<uint8_t> makeFactoryDemarcateData(const dataLoggerFactoryDemarcateInfo& req,
                                                         const dataLoggerShortFrame::SensorInfoCodings& reading,
                                                         bool signFlagOffset);

private:
    dataLoggerModel1ProtocolAnalysis() = default;

    void parseHardwareTest(const DataLoggerInfo& info, const Frame& frame);
    void parseFamilyReport(const DataLoggerInfo& info, const Frame& frame);
    void parseChannelData(const DataLoggerInfo& info, const Frame& frame);
    void parseTripleValues(const DataLoggerInfo& info, const Frame& frame);
    void offLineExperimentDataFlag(const DataLoggerInfo& info, const Frame& frame);
    // Record frame from byte 4 on; layout 2 (L = 57) carries a record
    // number after the checksum position, layout 1 (L > 57) none.
    void parseOffLineRecord(const DataLoggerInfo& info, const Frame& record, int layout);
};
