#pragma once

// Codec of the dynamics cart (model 14): short frames with a sum byte, built-in
// sensors, five virtual sensor channels announced from the sensor table, and
// attachments it reports and switches.

#include "CallbackType.h"
#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "dataLoggerProtocolBase.h"

#include <cstdint>
#include <map>
#include <vector>

class dataLoggerVuvedCarProtocolAnalysis : public dataLoggerProtocolBase
{
public:
    using Frame = std::vector<uint8_t>;

    static dataLoggerVuvedCarProtocolAnalysis* getInstance();

    void dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame);
    std::vector<uint8_t> makeCmdData(int code, std::vector<int> channels, void* param);

private:
    dataLoggerVuvedCarProtocolAnalysis() = default;

    void parseSampleBlocks(const DataLoggerInfo& info, const Frame& frame);
    void parseRawValueLists(const DataLoggerInfo& info, const Frame& frame);
    void parseChannelValues(const DataLoggerInfo& info, const Frame& frame);
    void parseSensorValues(const DataLoggerInfo& info, const Frame& frame);
    void sensorParsing(const DataLoggerInfo& info, const Frame& frame);
    void sensorParsingF5(const DataLoggerInfo& info, const Frame& frame);
    void parseFWVersion(const DataLoggerInfo& info, const Frame& frame);
    void parseDeviceParameter(const DataLoggerInfo& info, const Frame& frame);
    void attachmentOperatingStatusParsing(const DataLoggerInfo& info, const Frame& frame);
    void attachmentTypeParsing(const DataLoggerInfo& info, const Frame& frame);
    void attachmentConfigureParsing(const DataLoggerInfo& info, const Frame& frame);
    void occupationModeParsing(const DataLoggerInfo& info, const Frame& frame);
    void bleNameParsing(const DataLoggerInfo& info, const Frame& frame);

    std::vector<uint8_t> makeCalibrationData(const dataLoggerCalibrationInfoInfo& req) const;
    static std::vector<uint8_t> makeMultiPointDemarcateData(const dataLoggerFactoryDemarcateInfo& req);

    // Virtual sensor channels of the cart and the sensor id on each.
    const std::map<int32_t, uint32_t> virtualChannelSensors{{3, 258}, {4, 259}, {5, 260}, {6, 256}, {7, 257}};
};
