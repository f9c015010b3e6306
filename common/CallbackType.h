#pragma once

// Result codes of the data-processing library's host callback
// void(CALLBACKTYPE, void* payload). The comment beside each code names the
// payload type; "logger record" is a DataLoggerInfo. The payload is valid only
// during the callback; the host copies what it keeps. The content of a data
// map (code 2) the host may also take, by swapping it with a map of its own:
// the library reuses whatever map it is left with. CallbackPayload<Code>
// gives the same mapping to the compiler.
//
// Codes 5, 29, 31, 41, 50 and 51 are produced by nobody and ignored by the
// host; the host also ignores 30 and 49. 38 is not a result code.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum CALLBACKTYPE : int32_t {
    CALLBACKTYPE_updateDeviceStatus = 1,                  // DataLoggerInfo with the family id the logger reported
    CALLBACKTYPE_updateDataLoggerData = 2,                // dataLoggerDataMap
    CALLBACKTYPE_updateDataLoggerSensorInfo = 3,          // std::map<int32_t, RealSensorInfo>
    CALLBACKTYPE_updateDataLoggerVarNameInfo = 4,         // std::map<std::string, variableNameInfo>
    CALLBACKTYPE_reserved5 = 5,                           // none
    CALLBACKTYPE_sendCommandToDevices = 6,                // std::vector<CMDINFO>
    CALLBACKTYPE_updateDataLoggerSerialNumber = 7,        // SerialNumberInfo
    CALLBACKTYPE_updateDataLoggerFWVersion = 8,           // FirmwareVersion
    CALLBACKTYPE_updateDataLoggerCPUID = 9,               // dataLoggerCPUID
    CALLBACKTYPE_updateDataLoggerParameter = 10,          // dataLoggerParameterInfo
    CALLBACKTYPE_updateCompleteOffLineExp = 11,           // completeOffLineExpInfo
    CALLBACKTYPE_updateTimingExpInfo = 12,                // offlineSetInfo
    CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess = 13, // readOfflineDataInfo
    CALLBACKTYPE_updateDataLoggerBLEName = 14,            // setNameInfo
    CALLBACKTYPE_updateDataLoggerIonsCalibrateList = 15,  // std::vector<RealSensorInfo>
    CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus = 16, // titrationChannelPowerSwitchStatus
    CALLBACKTYPE_sendDataToDeviceRaw = 17,                // DataLoggerInfo whose rawData holds the byte list
    CALLBACKTYPE_updateDataLoggerOnlineSuccess = 18,      // logger record
    CALLBACKTYPE_updateDataLoggerDisConnectSuccess = 19,  // logger record
    CALLBACKTYPE_updateDataLoggerStopCollectionSuccess = 20, // logger record
    CALLBACKTYPE_updateDataLoggerCalibrationSuccess = 21, // logger record
    CALLBACKTYPE_updateDataLoggerDemarcateSuccess = 22,   // logger record
    CALLBACKTYPE_updateDataLoggerSetFrequencySuccess = 23, // logger record
    CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess = 24, // logger record
    CALLBACKTYPE_updateDataLoggerSetsystemTimeSuccess = 25, // logger record
    CALLBACKTYPE_updateDataLoggerCOMMTestSuccess = 26,    // logger record
    CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess = 27, // logger record
    CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail = 28, // logger record
    CALLBACKTYPE_reserved29 = 29,                         // none
    CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess = 30, // logger record
    CALLBACKTYPE_reserved31 = 31,                         // none
    CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue = 32, // logger record
    CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse = 33, // logger record
    CALLBACKTYPE_updateDataLoggerDataOffLine = 34,        // offlineExpData
    CALLBACKTYPE_updateDataLoggerBleHardwareTestResult = 35, // bleHardwareTestResult
    CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult = 36, // std::vector<ColorimeterHardwareTestResult>
    CALLBACKTYPE_updateDataLoggerHardwareTestResult = 37, // hardwareTestInfo
    CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState = 39, // OpticalDiffractionCalibrationState
    CALLBACKTYPE_updateDataLoggerlumoraDisplayConnect = 40, // logger record
    CALLBACKTYPE_reserved41 = 41,                         // none
    CALLBACKTYPE_attachment = 42,                         // attachmentParameter
    CALLBACKTYPE_updateDataLoggerAttachmentConfigure = 43, // std::vector<attachmentConfigure>
    CALLBACKTYPE_sensitivityCalibrationResultTrue = 44,   // logger record
    CALLBACKTYPE_sensitivityCalibrationResultFalse = 45,  // logger record
    CALLBACKTYPE_ZephyraEnterStorageModeResultTrue = 46,  // logger record
    CALLBACKTYPE_ZephyraEnterStorageModeResultFalse = 47, // logger record
    CALLBACKTYPE_otaProgress = 48,                        // firmwareProgress
    CALLBACKTYPE_firmwareUpgradeRestart = 49,             // std::string deviceMac
    CALLBACKTYPE_reserved50 = 50,                         // none
    CALLBACKTYPE_reserved51 = 51,                         // none
    CALLBACKTYPE_calibrationThermalRadiationSensorResult = 52, // CalibrationThermalRadiationSensorResult
    // A calibration request (one point, two or the factory's) that no frame
    // could carry: nothing was sent to the logger of the record (posted at
    // once, on the requesting thread).
    CALLBACKTYPE_updateDataLoggerCalibrationNotSent = 53, // logger record
    // The same for a switch: a sensor's channel switch or a titration
    // channel's power switch.
    CALLBACKTYPE_updateDataLoggerSwitchNotSent = 54, // logger record

    // Names the logger link and the codecs use for the same codes.
    CALLBACKTYPE_updateDeviceType = CALLBACKTYPE_updateDeviceStatus,
    CALLBACKTYPE_sendCommandPackets = CALLBACKTYPE_sendCommandToDevices,
    CALLBACKTYPE_updateDeviceBytes = CALLBACKTYPE_sendDataToDeviceRaw,
    CALLBACKTYPE_deleteAllOffLineExpSuccess = CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess,
};

// One finished command frame for one logger: the target deviceMac and the
// complete frame, checksum and trailer included.
struct CMDINFO {
    std::string deviceMac;
    std::vector<uint8_t> frame;

    bool operator==(const CMDINFO&) const = default;
};

// Firmware upgrade progress of one logger.
struct firmwareProgress {
    std::string deviceMac;
    double progress = 0.0;

    bool operator==(const firmwareProgress&) const = default;
};

// CallbackPayload<Code>::type is the type the payload pointer of that code
// addresses; void for the codes nobody produces.
template <CALLBACKTYPE Code>
struct CallbackPayload;

#define ORV_CALLBACK_PAYLOAD(code, ...) \
    template <> \
    struct CallbackPayload<code> { \
        using type = __VA_ARGS__; \
    }

ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDeviceStatus, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_sendDataToDeviceRaw, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerOnlineSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerDisConnectSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerStopCollectionSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerCalibrationSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerCalibrationNotSent, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerSwitchNotSent, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerDemarcateSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerSetFrequencySuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerSetsystemTimeSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerCOMMTestSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerlumoraDisplayConnect, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_sensitivityCalibrationResultTrue, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_sensitivityCalibrationResultFalse, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_ZephyraEnterStorageModeResultTrue, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_ZephyraEnterStorageModeResultFalse, DataLoggerInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerData, dataLoggerDataMap);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerSensorInfo, std::map<int32_t, RealSensorInfo>);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerVarNameInfo, std::map<std::string, variableNameInfo>);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_reserved5, void);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_sendCommandToDevices, std::vector<CMDINFO>);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerSerialNumber, SerialNumberInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerFWVersion, FirmwareVersion);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerCPUID, dataLoggerCPUID);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerParameter, dataLoggerParameterInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateCompleteOffLineExp, completeOffLineExpInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateTimingExpInfo, offlineSetInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerDeleteOffLineExpSuccess, readOfflineDataInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerBLEName, setNameInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerIonsCalibrateList, std::vector<RealSensorInfo>);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus,
                     titrationChannelPowerSwitchStatus);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_reserved29, void);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_reserved31, void);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerDataOffLine, offlineExpData);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerBleHardwareTestResult, bleHardwareTestResult);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerColorimeterHardwareTestResult,
                     std::vector<ColorimeterHardwareTestResult>);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerHardwareTestResult, hardwareTestInfo);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState,
                     OpticalDiffractionCalibrationState);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_reserved41, void);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_attachment, attachmentParameter);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_updateDataLoggerAttachmentConfigure, std::vector<attachmentConfigure>);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_otaProgress, firmwareProgress);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_firmwareUpgradeRestart, std::string);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_reserved50, void);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_reserved51, void);
ORV_CALLBACK_PAYLOAD(CALLBACKTYPE_calibrationThermalRadiationSensorResult,
                     CalibrationThermalRadiationSensorResult);

#undef ORV_CALLBACK_PAYLOAD

template <CALLBACKTYPE Code>
using CallbackPayloadT = typename CallbackPayload<Code>::type;
