#pragma once

// Codec of logger model 49: the main family's frame language without
// checksums; byte 1 is the whole frame length in both directions.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "dataLoggerProtocolBase.h"

#include <cstdint>
#include <vector>

class dataLoggerModel49ProtocolAnalysis : public dataLoggerProtocolBase
{
public:
    using Frame = std::vector<uint8_t>;

    static dataLoggerModel49ProtocolAnalysis* getInstance();

    void dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame);
    std::vector<uint8_t> makeCmdData(int code, std::vector<int> channels, void* param);

    // The trailing bytes of the last device-parameter frame.
    std::vector<int32_t> channelList;

private:
    dataLoggerModel49ProtocolAnalysis() = default;

    void parseChannelBlocks(const DataLoggerInfo& info, const Frame& frame);
    void parseChannelValues(const DataLoggerInfo& info, const Frame& frame);
    void parseSensorInfo(const DataLoggerInfo& info, const Frame& frame);
    void parseDeviceParameter(const DataLoggerInfo& info, const Frame& frame);

    static std::vector<uint8_t> makeZeroCalibrationData(const dataLoggerCalibrationInfoInfo& req);
    static std::vector<uint8_t> makeDemarcateData(const dataLoggerDemarcateInfoInfo& req);
    static std::vector<uint8_t> makeFactoryDemarcateData(const dataLoggerFactoryDemarcateInfo& req);
};
