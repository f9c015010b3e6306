#pragma once
// Codec of the loggers of models 17, 18 and 19 (short frames).

#include "dataLoggerProtocolBase.h"
#include "dataLoggerRawData.h"

#include "DataLoggerTypes.h"

#include <optional>
#include <string>
#include <vector>

class dataLoggerModel17ProtocolAnalysis : public dataLoggerProtocolBase {
public:
    static dataLoggerModel17ProtocolAnalysis* getInstance();

    // One received frame of the device, on the protocol-manager worker.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<unsigned char> frame);

    // The short frame of one command; empty when there is nothing to send.
    std::vector<unsigned char> makeCmdData(int cmd, std::vector<int> channelList, void* parameter);

    // Raw readings of a sensor-data frame (one-byte sensor ids for 0xB2 and
    // 0xD3, two-byte ids for 0xE3 and 0x8A), in block and sample order;
    // nullopt when the frame is too short or a block runs past its end.
    static std::optional<std::vector<dataLoggerRawData>> parseSensorData(const std::string& deviceMac,
                                                                         dataLoggerCodec::ByteView frame,
                                                                         bool twoByteIds);

    // The attachment type answer (0x9D); nullopt when a field lies past the end.
    static std::optional<attachmentParameter> attachmentTypeParsing(const std::string& deviceMac,
                                                                    dataLoggerCodec::ByteView frame);

private:
    using Handler = void (dataLoggerModel17ProtocolAnalysis::*)(const DataLoggerInfo&, dataLoggerCodec::ByteView);
    struct HandlerEntry {
        unsigned char command;
        Handler handler;
    };
    static const HandlerEntry handlers[];

    void sensitivityCalibrationResult(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void onlineSensorData(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void onlineSensorDataWide(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void offlineSensorData(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void offlineSensorDataWide(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void attachmentOperatingStatus(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void attachmentType(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void offlineExperimentData(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void displayModuleConnected(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void createOfflineTestResult(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void titrationPowerStatus(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void bleName(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void offlineExperimentDeleted(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);
    void allOfflineExperimentsDeleted(const DataLoggerInfo& info, dataLoggerCodec::ByteView frame);

    // Builder parts (dataLoggerModel17ProtocolAnalysisCommands.cpp).
    std::vector<unsigned char> makeCalibrationData(const void* parameter) const;
    std::vector<unsigned char> makeDemarcateData(const void* parameter) const;
    std::vector<unsigned char> makeFactoryDemarcateData(const void* parameter) const;
};
