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

    // Single values 0xB3 (payload up to byte 1's value): n, n channels, then
    // per channel its sensor id, a skipped byte and the values (two LE16 for
    // sensors 0x1C, 0x5D, 0x5F, 0x6B and 0x95, one LE32 for 0x68, else one
    // LE16), to the batch calculation; an entry past the end drops the frame.
    // Models 54-58 send the same frame.
    static void parseChannelValues(const DataLoggerInfo& info, const Frame& frame);

private:
    dataLoggerModel49ProtocolAnalysis() = default;

    void parseChannelBlocks(const DataLoggerInfo& info, const Frame& frame);
    void parseSensorInfo(const DataLoggerInfo& info, const Frame& frame);
    void parseDeviceParameter(const DataLoggerInfo& info, const Frame& frame);

    static std::vector<uint8_t> makeZeroCalibrationData(const dataLoggerCalibrationInfoInfo& req);
    static std::vector<uint8_t> makeDemarcateData(const dataLoggerDemarcateInfoInfo& req);
    static std::vector<uint8_t> makeFactoryDemarcateData(const dataLoggerFactoryDemarcateInfo& req);
};
