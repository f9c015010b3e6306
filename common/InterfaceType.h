#pragma once

// Request codes of OrvDataProcessingCenter::dataLoggerCommonInterface and
// dataLoggerCommonGetInfoInterface. Each request is a pair (code, untyped
// pointer); the comment beside each code names the one record type the
// pointer addresses ("text" = std::string holding a deviceMac, "none" = the
// pointer is not read). InterfaceArgument<Code> in RequestRecords.h gives the
// same mapping to the compiler.
//
// Codes 9, 12, 64 and 65 have no request behind them; both entry points
// ignore them. 11 and 48 are answered only by the information entry point,
// which also answers 4.
//
// Code 25 takes a completeOffLineExpInfo (the list entry the user picked):
// the request needs only its logger, its experiment number and, for model
// 60, its description text, all of which the entry carries.
// The 0xCA command frames: codes 20 and 21 carry an offlineSetInfo, code 44
// an ionsTypeInfo.

#include <cstdint>

enum INTERFACETYPE : int32_t {
    INTERFACETYPE_receiveDataFlow = 1,                          // receiveDataFlow
    INTERFACETYPE_updateDeviceStatus = 2,                       // DataLoggerInfo
    INTERFACETYPE_getDeviceID = 3,                              // text (null: every device)
    INTERFACETYPE_getSensorInfo = 4,                            // text (null: every device)
    INTERFACETYPE_setFrequency = 5,                             // frequencyRequest
    INTERFACETYPE_startContinuouslyCollect = 6,                 // std::vector<int32_t> channels
    INTERFACETYPE_startSingleCollect = 7,                       // std::vector<int32_t> channels
    INTERFACETYPE_stopCollect = 8,                              // text (null: every device)
    INTERFACETYPE_reserved9 = 9,                                // none; ignored
    INTERFACETYPE_creatPersonVar = 10,                          // variableNameInfo
    INTERFACETYPE_getCurrentAllvarNameInfo = 11,                // information: none
    INTERFACETYPE_reserved12 = 12,                              // none; ignored
    INTERFACETYPE_deletePersonVar = 13,                         // text: variable name
    INTERFACETYPE_loadSensorDataBase = 14,                      // sensorDataBaseMap
    INTERFACETYPE_setSystemLanguage = 15,                       // text: language code
    INTERFACETYPE_setDemarcateInfo = 16,                        // dataLoggerDemarcateInfoInfo
    INTERFACETYPE_setCalibrateInfo = 17,                        // dataLoggerCalibrationInfoInfo
    INTERFACETYPE_startWork = 18,                               // none
    INTERFACETYPE_getDeviceInfo = 19,                           // text (null: every device)
    INTERFACETYPE_createFixExp = 20,                            // offlineSetInfo
    INTERFACETYPE_createDefaultOffLineExp = 21,                 // offlineSetInfo
    INTERFACETYPE_readFixExpInfo = 22,                          // text
    INTERFACETYPE_readDefaultExpInfo = 23,                      // text
    INTERFACETYPE_readCompleteOffLineExp = 24,                  // text
    INTERFACETYPE_readOffLineExpData = 25,                      // completeOffLineExpInfo
    INTERFACETYPE_deleteOffLineExpData = 26,                    // readOfflineDataInfo
    INTERFACETYPE_deleteAllOffLineExp = 27,                     // text
    INTERFACETYPE_disconnectDevice = 28,                        // text
    INTERFACETYPE_setTimeValue = 29,                            // setSystemTimeInfo
    INTERFACETYPE_setBLEName = 30,                              // setNameInfo
    INTERFACETYPE_searchDevice = 31,                            // text
    INTERFACETYPE_restoreTheFactory = 32,                       // text
    INTERFACETYPE_devicePowerOff = 33,                          // text
    INTERFACETYPE_getBleName = 34,                              // text
    INTERFACETYPE_online = 35,                                  // text (null: every device)
    INTERFACETYPE_DisOnline = 36,                               // text (null: every device)
    INTERFACETYPE_getFWVersion = 37,                            // text (null: every device)
    INTERFACETYPE_setGDM = 38,                                  // setGDM
    INTERFACETYPE_sensorChannelSwitch = 39,                     // sensorChannelInfo
    INTERFACETYPE_colorimeterUnitSwitch = 40,                   // colorimeterUnitInfo
    INTERFACETYPE_setColorimeterOffLineAcquisitionChannel = 41, // int32_t channel
    INTERFACETYPE_getIonsCalibrateList = 42,                    // text
    INTERFACETYPE_selectIonsType = 43,                          // ionsTypeInfo
    INTERFACETYPE_clearIonsCalibreate = 44,                     // ionsTypeInfo
    INTERFACETYPE_titrationChannelPowerSwitch = 45,             // titrationChannelPowerSwitchStatus
    INTERFACETYPE_setHighSpeedCollectionChannel = 46,           // std::vector<int32_t> channels
    INTERFACETYPE_setFactoryDemarcateInfo = 47,                 // dataLoggerFactoryDemarcateInfo
    INTERFACETYPE_calculatorFormula = 48,                       // information: CalculatorInfo
    INTERFACETYPE_sensorRangeSwitch = 49,                       // sensorRangeInfo
    INTERFACETYPE_setDeviceMacAddress = 50,                     // setMacAddressInfo
    INTERFACETYPE_switchUnit = 51,                              // unitSwitchRequest
    INTERFACETYPE_LampletTest = 52,                             // text
    INTERFACETYPE_USBTest = 53,                                 // text
    INTERFACETYPE_colorimeterHardwareTest = 54,                 // text
    INTERFACETYPE_HardwareAgingTest = 55,                       // AgingTestStruct
    INTERFACETYPE_setSensorDefaultDataSmooth = 56,              // bool
    INTERFACETYPE_setSensorDataSmooth = 57,                     // RealSensorInfo
    INTERFACETYPE_deviceNormallyOpen = 58,                      // text
    INTERFACETYPE_deviceNormallyClosed = 59,                    // text
    INTERFACETYPE_setVuvedCartAcquisitionParameter = 60,        // SMARTCARPARAMETER
    INTERFACETYPE_hardwareTest = 61,                            // hardwareTestInfo
    INTERFACETYPE_getDeviceSN = 62,                             // text (null: every device)
    INTERFACETYPE_getDeviceCpuID = 63,                          // text (null: every device)
    INTERFACETYPE_reserved64 = 64,                              // none; ignored
    INTERFACETYPE_reserved65 = 65,                              // none; ignored
    INTERFACETYPE_setOpticalDiffractionCalibration = 66,        // OpticalDiffractionCalibrationState
    INTERFACETYPE_getFWVersionEx = 67,                          // text
    INTERFACETYPE_getRealSensorInfo = 68,                       // text (null: every device)
    INTERFACETYPE_triggerAddVarValue = 69,                      // none
    INTERFACETYPE_getTrailerStateInfo = 70,                     // text
    INTERFACETYPE_setTrailerStateInfo = 71,                     // TrailerStateInfo
    INTERFACETYPE_setVuvedCarSensorZero = 72,                   // std::vector<int32_t> channels
    INTERFACETYPE_getAttachmentInfo = 73,                       // text
    INTERFACETYPE_getAttachmentConfigure = 74,                  // text
    INTERFACETYPE_setAttachmentConfigure = 75,                  // std::vector<attachmentConfigure>
    INTERFACETYPE_setDeviceLanguage = 76,                       // deviceLanguageRequest
    INTERFACETYPE_sensitivityCalibration = 77,                  // SensitivityInfo
    INTERFACETYPE_getAttachmentOperatingStatus = 78,            // text
    INTERFACETYPE_setAttachmentOperatingStatus = 79,            // attachmentParameter
    INTERFACETYPE_ZephyraEnterStorageMode = 80,                 // text
    INTERFACETYPE_getDataLoggerOccupationMode = 81,             // text
    INTERFACETYPE_setDataLoggerOccupationMode = 82,             // DataLoggerOccupationMode
    INTERFACETYPE_setDataLoggerBLENameType = 83,                // bleNameTypeRequest
    INTERFACETYPE_gethighTemperatureCalibration = 84,           // int32_t sensor key
    INTERFACETYPE_upgradeFirmware = 85,                         // firmwareUpgradeInfo
    INTERFACETYPE_controlSensor = 86,                           // sensorControlInfo (its varName names the sensor)
    INTERFACETYPE_calibrationThermalRadiationSensor = 87,       // text

    // The logger link's name for code 2: it registers, updates or removes the
    // device by the record's connectState.
    INTERFACETYPE_removeDevice = INTERFACETYPE_updateDeviceStatus,
};

inline constexpr int32_t INTERFACETYPE_first = INTERFACETYPE_receiveDataFlow;
inline constexpr int32_t INTERFACETYPE_last = INTERFACETYPE_calibrationThermalRadiationSensor;
