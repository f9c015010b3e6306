#pragma once
// Codec of the loggers of models 67 and 68 (long frames). Its frame handlers
// are shared with the long-frame codecs of models 59 to 64: each takes the
// device record and the frame as readLongFrame cuts it (offset 0-1 the length
// field, 2 the command, 3 the first payload byte).

#include "dataLoggerProtocolBase.h"
#include "dataLoggerRawData.h"

#include "DataLoggerTypes.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class dataLoggerModel67ProtocolAnalysis {
public:
    static dataLoggerModel67ProtocolAnalysis* getInstance();

    // One received frame of the device, on the protocol-manager worker.
    void dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame);

    // The long frame of one command; param is null or the payload bytes
    // (std::vector<uint8_t>). Empty when there is nothing to send.
    std::vector<uint8_t> makeCmdData(int cmd, std::vector<int> channels, void* param);

    static std::vector<uint8_t> buildLongFrame(uint8_t command, dataLoggerCodec::ByteView payload);

    // Firmware-upgrade status: the first code a device reported for a
    // command byte since its map was last cleared.
    bool getUpgradeStatus(const std::string& deviceMac, int command, int8_t& code) const;
    void clearUpgradeStatus(const std::string& deviceMac);

    // Raw readings of a sensor-data frame (0x1D, 0x1C with 16-bit block
    // counts; offline frames carry one more byte, offsetShift 1), in block and
    // reading order; nullopt when the frame is too short or a block runs past
    // its end.
    std::optional<std::vector<dataLoggerRawData>> parseSensorData(const std::string& deviceMac,
                                                                  dataLoggerCodec::ByteView frame,
                                                                  std::size_t offsetShift, bool wideCounts) const;
    std::optional<std::vector<dataLoggerSingleRawData>> parseSingleSamples(const std::string& deviceMac,
                                                                           dataLoggerCodec::ByteView frame) const;
    // The sensor of a sensor-information frame; nullopt when it is cut short.
    static std::optional<RealSensorInfo> sensorInfoFromFrame(const DataLoggerInfo& device,
                                                             dataLoggerCodec::ByteView frame,
                                                             std::size_t offsetShift);

    // The device-information frame 0x10 (low byte of the length 35) read
    // into `detail`: address, identity, battery, storage, hardware version
    // and the two typed values replace the block's own; nullopt when the
    // frame is not one.
    static std::optional<DataLoggerDetail> deviceInfoDetail(DataLoggerDetail detail, dataLoggerCodec::ByteView frame);
    // The entries of a firmware-version frame 0x11 in frame order: processor
    // code and version text (four bytes as hex digits); (length - 5) / 5 of
    // them.
    static std::vector<std::pair<int32_t, std::string>> firmwareVersionEntries(dataLoggerCodec::ByteView frame);

    // The offline transfer frame 0x2F (length >= 6), by its sub-command: 0
    // stores the announced sample count, 1 registers an offline sensor, 3
    // posts the experiment read; the records of sub-command 2 go to
    // `records`, whose layout differs by family.
    using OfflineRecordsParser = void (*)(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    static void parseOfflineTransfer(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame,
                                     OfflineRecordsParser records);

    // A shared handler below as a plain function, for the handler tables of
    // the other long-frame codecs.
    template <void (dataLoggerModel67ProtocolAnalysis::*Handler)(const DataLoggerInfo&, dataLoggerCodec::ByteView)>
    static void handle(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame)
    {
        (getInstance()->*Handler)(device, frame);
    }

    // Shared handlers (also called by the codecs of models 59 to 65).
    void parseFirmwareVersions(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseStopConfirmation(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseIntervalConfirmation(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseOfflineTestCreation(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseDeleteConfirmation(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseDeleteAllConfirmation(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseDiffractionCalibrationState(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseSensorInfo(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseCompleteOffLineExp(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseTimingExpInfo(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseBLEName(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseIonsCalibrateList(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseTitrationPowerStatus(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseBleHardwareTest(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseColorimeterHardwareTest(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

private:
    dataLoggerModel67ProtocolAnalysis() = default;

    using Handler = void (dataLoggerModel67ProtocolAnalysis::*)(const DataLoggerInfo&, dataLoggerCodec::ByteView);
    struct HandlerEntry {
        uint8_t command;
        Handler handler;
    };
    static const HandlerEntry handlers[];

    void parseDeviceInfo(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseSensorDataWide(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseSensorDataNarrow(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseSingleSampleFrame(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseOfflineData(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseParameterByte(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseSensorSwitch(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);
    void parseUpgradeStatus(const DataLoggerInfo& device, dataLoggerCodec::ByteView frame);

    std::map<std::string, std::map<int, int>> upgradeStatusMap;
    mutable std::mutex upgradeStatusMutex;
};
