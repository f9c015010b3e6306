#pragma once

// Records for received frames, readings, variables, offline experiments,
// calibration and device requests. Plain values like those of
// DataLoggerTypes.h: defaults below, deep copy, no virtual functions.
// Where a field's meaning is given only by its role, the codecs and the
// calculation of the data-processing library fill and read it.

#include "DataLoggerTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// One received frame, exactly as cut by the transport's framer (command byte
// first), with a copy of the sending logger's record taken when it was cut.
struct receiveDataFlow {
    DataLoggerInfo dataLoggerInfo;
    std::vector<uint8_t> dataFlow;

    bool operator==(const receiveDataFlow&) const = default;
};
using R_DATA_FLOW = receiveDataFlow;

// One reading of one variable: element of the real-time data map and of
// offline data. The data-processing side fills the fields as follows:
//   triggered      1 for a reading of a single-point collection, else 0
//   vName          variable name of the reading
//   channel        physical logger channel, -1 until set
//   virtualChannel key under which the reading is shown, -1 until set;
//                  custom (person) variables have negative keys -1, -2, ...
//   sensorID       sensor type id; 96 marks photogate readings (time in
//                  GDMTime); 96, 97 and 150 are not cut to the data
//                  filter's point limit
//   auxValue       the converted value before unit conversion
//   value          the value in the current unit, shown in tables and curves
//   decimal        the variable's varCount
//   valid          photogate edge or state flag
//   valueList      the raw AD values
//   pointIndex     sample number since collection started
//                  (time = pointIndex x sampling interval)
//   GDMTime        photogate event time in milliseconds
//   extraValues    further named values, such as "temperature"
struct dataLoggerDataInfo {
    uint8_t triggered = 0;
    std::string vName;
    int32_t channel = -1;
    int32_t virtualChannel = -1;
    uint32_t sensorID = 0;
    double auxValue = 0.0;
    double value = 0.0;
    uint32_t decimal = 0;
    bool valid = false;
    std::vector<int32_t> valueList;
    int64_t pointIndex = 0;
    double GDMTime = 0.0;
    std::map<std::string, std::string> extraValues;

    bool operator==(const dataLoggerDataInfo&) const = default;
};

// Real-time data: virtual channel -> readings of that channel.
using dataLoggerDataMap = std::map<int32_t, std::vector<dataLoggerDataInfo>>;

// One variable: a sensor variable or a custom variable defined by a formula.
// Every field is stored in experiment documents under its own name.
struct variableNameInfo {
    std::string varName;  // unique symbol; key of the variable map
    std::string realName; // base name (the sensor table's variable name)
    std::string name;     // display name
    int32_t varCount = 0; // number appended to the base name
    std::string formula;
    int32_t type = -1;    // 1 sensor, 2 photogate result, 5 linear sequence, 6 constant,
                          // 7 companion, 8 manual step, other values formula variables
    int32_t deviceID = 0;
    int32_t channel = 0;
    int32_t virtualChannel = 0;
    int32_t decimalNum = 0;
    std::string unit;
    std::vector<std::string> relatedVariableList;   // variables the formula uses
    std::vector<std::string> beRelatedVariableList; // variables whose formulas use this one
    double initValue = 0.0;
    double increment = 0.0;
    double reserve1 = 0.0; // photogate variables: time base set by the first edge
    double reserve2 = 0.0;
    double reserve3 = 0.0;

    bool operator==(const variableNameInfo&) const = default;
};
using varNameInfo = variableNameInfo;

// The description block of one stored offline experiment.
struct offLineExpDescription {
    int32_t expNumber = 0;  // the experiment's number on the logger
    std::string startTime;  // "Y-M-D h:m:s"
    std::string duration;   // "h:m:s"
    uint32_t frequency = 0; // one-byte rate code of the list frame
    int64_t recordValue = 0;
    std::string describe;   // text shown with the entry

    bool operator==(const offLineExpDescription&) const = default;
};

// One entry of a logger's list of stored experiments. Also the argument of the
// read-offline-experiment request: the logger, expNumber and (for model 60)
// the bytes of `describe` are what that request sends.
struct completeOffLineExpInfo {
    DataLoggerInfo dataLoggerInfo;
    offLineExpDescription description;

    bool operator==(const completeOffLineExpInfo&) const = default;
};

// The read content of one stored experiment; also the result of loading an
// offline record file.
struct offlineExpData {
    DataLoggerInfo dataLoggerInfo;
    int64_t expNumber = 0;    // a document made from it takes this number as its id
    std::string infoText1;
    std::string createTime;   // the document's creation time
    std::string infoText2;
    int32_t frrequency = 0;   // sampling-rate code; gives the time step when interval <= 0
    double interval = 0.0;    // sampling interval in ms; point time = pointIndex * interval / 1000 s
    std::vector<RealSensorInfo> sensorList;
    std::vector<variableNameInfo> varList;
    int64_t reserveValue = 0;
    dataLoggerDataMap data;
    std::vector<int64_t> reserveList1;
    std::vector<int64_t> reserveList2;
    int64_t reserve = 0;

    bool operator==(const offlineExpData&) const = default;
};
using OFFLINEEXPDATA = offlineExpData;

// Set-up of a fixed or default offline experiment; also the payload of the
// timing-experiment answer. The codecs read setValue1 as the duration in
// seconds and setValue2 as the rate code; interval is only logged
// ("采集间隔时间"), except by the long-frame loggers of models 59, 61 and 64,
// which take it in milliseconds when setValue2 is below 1. Nothing is sent
// for an empty deviceMac.
struct offlineSetInfo {
    std::string startTime; // empty: start at once
    int64_t setValue1 = 0;
    int64_t setValue2 = 0;
    double interval = 0.0;
    std::string deviceMac;
    std::vector<int32_t> channelList;

    bool operator==(const offlineSetInfo&) const = default;
};

// Read or delete one stored experiment; payload of the delete answer.
struct readOfflineDataInfo {
    int32_t expNumber = 0;
    std::string deviceMac;

    bool operator==(const readOfflineDataInfo&) const = default;
};
using R_OFFLINEDATA_INFO = readOfflineDataInfo;

// ---- calibration ------------------------------------------------------------

// User (zero) calibration of a sensor. virtualChannel picks the sensor (and is
// the one-element channel list of the command); sensorID 95 selects the
// newer-device command instead of 0xA7.
struct dataLoggerCalibrationInfoInfo {
    int32_t virtualChannel = 0;
    int64_t sensorID = 0;
    std::vector<int64_t> adValueList; // measured raw values
    double value = 0.0;               // first reference value
    double calibrateValue = 0.0;      // second reference value: the target

    bool operator==(const dataLoggerCalibrationInfoInfo&) const = default;
};

// Two-point calibration of a sensor (command 0xA6 with kind 0).
struct dataLoggerDemarcateInfoInfo {
    int32_t kind = 0;           // 0 for this record; not 0 marks the factory form
    int32_t virtualChannel = 0; // the sensor; also the one-element channel list
    int32_t paramIndex = 0;     // the selected parameter set
    int64_t offset = 0;
    int64_t lowAD = 0;
    int64_t highAD = 0;
    double lowValue = 0.0;
    double highValue = 0.0;

    bool operator==(const dataLoggerDemarcateInfoInfo&) const = default;
};

// One range of a factory calibration.
struct factoryDemarcateParam {
    int32_t highAD = 0;
    int32_t lowAD = 0;
    double highValue = 0.0;
    double lowValue = 0.0;
    int32_t offset = 0;
    double maxValue = 0.0;
    double minValue = 0.0;
    int32_t decimal = 0;
    bool ismVParam = false;

    bool operator==(const factoryDemarcateParam&) const = default;
};

// Factory calibration of a sensor (command 0xA6 with kind not 0). After the
// flag comes a sensor block shaped like the head of RealSensorInfo; the
// codecs choose the frame by its sensorType.
struct dataLoggerFactoryDemarcateInfo {
    int32_t kind = 1;           // factory flag, not 0
    uint32_t sensorType = 0;
    std::string deviceMac;      // the target logger
    uint32_t deviceID = 0;
    int32_t channel = 0;
    uint32_t virtualChannel = 0;
    uint32_t sensorID = 0;
    std::string name;
    std::string unit;
    std::string varName;
    int32_t calLen = 0;
    int32_t paramIndex = 0;     // the selected range
    bool isMorePoint = false;
    std::vector<factoryDemarcateParam> paramList;

    bool operator==(const dataLoggerFactoryDemarcateInfo&) const = default;
};

// Result of the thermal-radiation sensor calibration.
struct CalibrationThermalRadiationSensorResult {
    RealSensorInfo sensorInfo;
    int64_t resultValue1 = 0;
    int64_t resultValue2 = 0;

    bool operator==(const CalibrationThermalRadiationSensorResult&) const = default;
};

// State of the optical-diffraction calibration: the answer, and also the
// argument of the request that sets it.
struct OpticalDiffractionCalibrationState {
    std::string deviceMac;
    int32_t state = 0;

    bool operator==(const OpticalDiffractionCalibrationState&) const = default;
};

// Sensitivity calibration request; the codecs send value x 100.
struct SensitivityInfo {
    std::string deviceMac;
    double value = 0.0;

    bool operator==(const SensitivityInfo&) const = default;
};

// ---- device requests --------------------------------------------------------

// Sensor channel switch. `deviceMac` carries the value to switch to as decimal
// text (the name is kept for the callers); `channel` picks the sensor.
struct sensorChannelInfo {
    int32_t channel = 0;
    std::string deviceMac;

    bool operator==(const sensorChannelInfo&) const = default;
};

// Range switch: the command carries rangeIndex, then rangeCount, one byte each.
struct sensorRangeInfo {
    int32_t channel = 0;
    int32_t rangeCount = 0;
    int32_t rangeIndex = 0;

    bool operator==(const sensorRangeInfo&) const = default;
};

struct colorimeterUnitInfo {
    int32_t channel = 0; // picks the sensor
    int32_t unit = 0;    // unit code, sent as one byte

    bool operator==(const colorimeterUnitInfo&) const = default;
};

struct ionsTypeInfo {
    std::string deviceMac;
    int32_t ionsType = 0; // sent as one byte

    bool operator==(const ionsTypeInfo&) const = default;
};

// Titration channel power; also the payload of the switch-status answer.
// The command carries state, then channel, one byte each.
struct titrationChannelPowerSwitchStatus {
    std::string deviceMac;
    int32_t channel = 0;
    int32_t state = 0; // 1 on, 2 off, 3 sent at start-up

    bool operator==(const titrationChannelPowerSwitchStatus&) const = default;
};
using TCPSStatus = titrationChannelPowerSwitchStatus;

struct TrailerStateInfo {
    std::string deviceMac;
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

    bool operator==(const TrailerStateInfo&) const = default;
};

// Cart acquisition parameters; an empty deviceMac means every registered cart.
struct SMARTCARPARAMETER {
    std::string deviceMac;
    std::array<int32_t, 8> parameters{};

    bool operator==(const SMARTCARPARAMETER&) const = default;
};

// One colour of a colour-light module; each part is sent clamped to 0..255.
struct sensorControlColour {
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;

    bool operator==(const sensorControlColour&) const = default;
};

// Drives an output module of a modular logger (buzzer, lights, displays,
// servo, motor, switches): varName names the module's sensor, kind the
// module type (1 any module, 2 buzzer, 3 light, 4 colour light, 5 dot
// matrix, 6 four-digit display, 7 clock display, 8 servo, 9 motor,
// 10 switches) and controlType the operation. Most kinds read the five
// parameters and the text; kinds 1 and 4 to 7 also read their own fields.
struct sensorControlInfo {
    std::string varName;
    int32_t kind = 0;
    int32_t controlType = 0;
    std::array<int32_t, 5> parameter{};
    std::string text;
    // kind 1: the data bytes, or when there are none each value as LE32
    std::vector<uint8_t> data;
    std::vector<int32_t> values;
    // kind 4
    sensorControlColour colour;
    std::vector<sensorControlColour> colours; // 1 to 10
    int32_t brightness = 0;
    std::array<int32_t, 2> lightValues{};
    // kind 5: patterns of 8 bytes
    std::vector<uint8_t> pattern;
    std::vector<std::vector<uint8_t>> patterns;
    int32_t matrixValue = 0;
    std::array<int32_t, 2> matrixValues{};
    // kind 6
    double number = 0.0;
    std::array<int32_t, 3> displayValues{};
    // kind 7: "hours:minutes"
    std::string clockText;
    std::array<int32_t, 5> clockValues{};

    bool operator==(const sensorControlInfo&) const = default;
};

// Sets the logger clock. `time` is read as "%d-%d-%d %d:%d:%d"; a text without
// all six numbers, or an empty deviceMac, sends nothing.
struct setSystemTimeInfo {
    std::string time;
    std::string deviceMac;

    bool operator==(const setSystemTimeInfo&) const = default;
};

// Hardware test request; also the payload of the hardware-test answer.
struct hardwareTestInfo {
    std::string deviceMac;
    std::vector<uint8_t> data;

    bool operator==(const hardwareTestInfo&) const = default;
};

struct AgingTestStruct {
    std::string deviceMac;
    int64_t value = 0;

    bool operator==(const AgingTestStruct&) const = default;
};

// Answer of the Bluetooth hardware test.
struct bleHardwareTestResult {
    std::string deviceMac;
    std::string result;
    int64_t value1 = 0;
    int64_t value2 = 0;

    bool operator==(const bleHardwareTestResult&) const = default;
};
using BLE_HTestResult = bleHardwareTestResult;

// One result of the colorimeter hardware test.
struct ColorimeterHardwareTestResult {
    int32_t value1 = 0;
    int32_t value2 = 0;
    int32_t value3 = 0;

    bool operator==(const ColorimeterHardwareTestResult&) const = default;
};
using Colorimeter_HTestResult = ColorimeterHardwareTestResult;

// One attachment setting; also an element of the attachment-configuration answer.
struct attachmentConfigure {
    std::string masterMac; // the logger that carries the attachment
    int32_t channel = 0;
    int32_t id = 0;        // attachment parameter id
    std::vector<int64_t> configure;

    bool operator==(const attachmentConfigure&) const = default;
};

// A one-off formula evaluation.
struct CalculatorInfo {
    std::string formula;
    std::map<std::string, double> variables;

    bool operator==(const CalculatorInfo&) const = default;
};

// Firmware upgrade over the logger protocol: the files are taken in key
// order, and within one entry in list order.
struct firmwareUpgradeInfo {
    std::string deviceMac;
    std::map<int32_t, std::vector<std::string>> firmwareFiles;
    int32_t firmwareType = 0; // sent as one byte

    bool operator==(const firmwareUpgradeInfo&) const = default;
};

// ---- photogate set-up -------------------------------------------------------

// One parameter of a photogate calculator.
struct GDMParamInfo {
    int32_t id = 0;
    std::string paramKey;
    std::string caption;
    std::string UnitName;
    std::string Description;
    int32_t ParamType = 0;
    double value = 0.0; // in the unit UnitName

    bool operator==(const GDMParamInfo&) const = default;
};

// The labels of one photogate calculator. In a setGDM configuration the host
// fills className (the calculator to create) and paramList (its parameters).
struct GDMLabelInfo {
    std::string className;
    std::string caption;
    std::string varname;
    std::string baseVarName;
    std::string unitname;
    int32_t socket = 0;
    int32_t paramcount = 0;
    std::vector<GDMParamInfo> paramList;

    bool operator==(const GDMLabelInfo&) const = default;
};

// Photogate configuration of the data-processing library: which calculators
// run on which channels, and how their results are published. Channels are
// virtual channels of the sensor-information manager. Inside classes that
// also have a method setGDM, name the record as `::setGDM`.
struct setGDM {
    bool isAtoB = false;              // gate pair: the calculators work on ASocket and BSocket together
    bool isAllPhotoGate = false;      // per channel: every photogate channel known now, not only ASocket
    int32_t ASocket = 0;              // gate A; the channel to configure without isAllPhotoGate
    int32_t BSocket = 0;              // gate B (gate pair)
    bool isSyncAllTime = false;       // all results of one channel published together
    std::string syncVar;              // class name of the calculator whose time stamps those sets
    bool isSyncSomePhotoGate = false; // one quantity's results on all channels published together
    std::vector<GDMLabelInfo> configInfos; // calculators to install, in order: className and paramList

    bool operator==(const setGDM&) const = default;
};
