#pragma once

// Argument records that the logger link builds for its requests to the
// data-processing library, the sensor-table row, and the compile-time map
// from each request code to its one argument type.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "InterfaceType.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Sampling interval. The whole-number form carries the rate index in
// intervalCode (interval 0.0); the double form carries the interval in
// milliseconds with intervalCode -1. A negative intervalCode selects the
// double form.
struct frequencyRequest {
    double interval = 0.0;
    int64_t intervalCode = -1;
    std::string deviceMac;

    bool operator==(const frequencyRequest&) const = default;
};

// Switch the unit of the sensor on a virtual channel.
struct unitSwitchRequest {
    int32_t channel = 0;
    std::string unit; // UTF-8 unit text

    bool operator==(const unitSwitchRequest&) const = default;
};

struct deviceLanguageRequest {
    std::string deviceMac;
    int32_t language = 0;

    bool operator==(const deviceLanguageRequest&) const = default;
};

struct bleNameTypeRequest {
    BLENameType type{};
    std::string deviceMac;

    bool operator==(const bleNameTypeRequest&) const = default;
};

// One row of the sensor table ("sensors" in sensors.db; field names are the
// column names).
struct SensorDataBaseInfo {
    int32_t id = 0; // sensor type id, the key
    int32_t calc_type = 0;
    std::string name_zh;
    std::string unit_zh;
    std::string name_en;
    std::string unit_en;
    std::string name_ru;
    std::string unit_ru;
    std::string name_pl;
    std::string unit_pl;
    std::string name_pt;
    std::string unit_pt;
    std::string name_vi;
    std::string unit_vi;
    std::string name_uk;
    std::string unit_uk;
    std::string name_bg;
    std::string unit_bg;
    std::string varname; // base variable name
    double value_max = 0.0;
    double value_min = 0.0;
    int32_t decimal_num = 0;

    bool operator==(const SensorDataBaseInfo&) const = default;
};

// The sensor table handed over with INTERFACETYPE_loadSensorDataBase.
using sensorDataBaseMap = std::map<int32_t, SensorDataBaseInfo>;

// InterfaceArgument<Code>::type is the record the untyped pointer of a request
// with that code addresses; void where the pointer is not read. Both sides
// cast through it, so a code cannot be sent with one record and read as
// another.
template <INTERFACETYPE Code>
struct InterfaceArgument;

#define ORV_INTERFACE_ARGUMENT(code, ...) \
    template <> \
    struct InterfaceArgument<code> { \
        using type = __VA_ARGS__; \
    }

ORV_INTERFACE_ARGUMENT(INTERFACETYPE_receiveDataFlow, receiveDataFlow);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_updateDeviceStatus, DataLoggerInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getDeviceID, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getSensorInfo, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setFrequency, frequencyRequest);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_startContinuouslyCollect, std::vector<int32_t>);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_startSingleCollect, std::vector<int32_t>);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_stopCollect, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_reserved9, void);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_creatPersonVar, variableNameInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getCurrentAllvarNameInfo, void);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_reserved12, void);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_deletePersonVar, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_loadSensorDataBase, sensorDataBaseMap);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setSystemLanguage, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setDemarcateInfo, dataLoggerDemarcateInfoInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setCalibrateInfo, dataLoggerCalibrationInfoInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_startWork, void);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getDeviceInfo, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_createFixExp, offlineSetInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_createDefaultOffLineExp, offlineSetInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_readFixExpInfo, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_readDefaultExpInfo, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_readCompleteOffLineExp, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_readOffLineExpData, completeOffLineExpInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_deleteOffLineExpData, readOfflineDataInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_deleteAllOffLineExp, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_disconnectDevice, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setTimeValue, setSystemTimeInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setBLEName, setNameInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_searchDevice, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_restoreTheFactory, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_devicePowerOff, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getBleName, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_online, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_DisOnline, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getFWVersion, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setGDM, ::setGDM);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_sensorChannelSwitch, sensorChannelInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_colorimeterUnitSwitch, colorimeterUnitInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setColorimeterOffLineAcquisitionChannel, int32_t);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getIonsCalibrateList, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_selectIonsType, ionsTypeInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_clearIonsCalibreate, ionsTypeInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_titrationChannelPowerSwitch, titrationChannelPowerSwitchStatus);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setHighSpeedCollectionChannel, std::vector<int32_t>);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setFactoryDemarcateInfo, dataLoggerFactoryDemarcateInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_calculatorFormula, CalculatorInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_sensorRangeSwitch, sensorRangeInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setDeviceMacAddress, setMacAddressInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_switchUnit, unitSwitchRequest);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_LampletTest, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_USBTest, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_colorimeterHardwareTest, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_HardwareAgingTest, AgingTestStruct);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setSensorDefaultDataSmooth, bool);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setSensorDataSmooth, RealSensorInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_deviceNormallyOpen, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_deviceNormallyClosed, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setVuvedCartAcquisitionParameter, SMARTCARPARAMETER);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_hardwareTest, hardwareTestInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getDeviceSN, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getDeviceCpuID, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_reserved64, void);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_reserved65, void);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setOpticalDiffractionCalibration, OpticalDiffractionCalibrationState);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getFWVersionEx, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getRealSensorInfo, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_triggerAddVarValue, void);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getTrailerStateInfo, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setTrailerStateInfo, TrailerStateInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setVuvedCarSensorZero, std::vector<int32_t>);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getAttachmentInfo, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getAttachmentConfigure, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setAttachmentConfigure, std::vector<attachmentConfigure>);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setDeviceLanguage, deviceLanguageRequest);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_sensitivityCalibration, SensitivityInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getAttachmentOperatingStatus, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setAttachmentOperatingStatus, attachmentParameter);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_ZephyraEnterStorageMode, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_getDataLoggerOccupationMode, std::string);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setDataLoggerOccupationMode, DataLoggerOccupationMode);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_setDataLoggerBLENameType, bleNameTypeRequest);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_gethighTemperatureCalibration, int32_t);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_upgradeFirmware, firmwareUpgradeInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_controlSensor, sensorControlInfo);
ORV_INTERFACE_ARGUMENT(INTERFACETYPE_calibrationThermalRadiationSensor, std::string);

#undef ORV_INTERFACE_ARGUMENT

template <INTERFACETYPE Code>
using InterfaceArgumentT = typename InterfaceArgument<Code>::type;
