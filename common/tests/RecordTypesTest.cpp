/*
 * Pins the shared records and the request and result codes, partly while compiling and partly at
 * run time. The static assertions cover the records' value semantics and the record type tied to a
 * code, so a break there stops the build before a test can run. The tests cover the defaults of
 * fresh records, the independence of copies from their source, and the numbers behind the code
 * names. The copy tests share one builder that gives an equal record at each call, so the expected
 * state can be built again after the source was changed.
 */
#include "OrvCommon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// ---- value semantics of every shared record ---------------------------------

template <typename... T>
constexpr bool allPlainValues()
{
    // A fold over &&: one type that fails one of the four traits makes the whole result false, and
    // the failed assertion does not say which type it was.
    return ((std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>
             && std::is_copy_assignable_v<T> && !std::is_polymorphic_v<T>) && ...);
}

// The list is kept by hand: a new record is checked only once it is named here, and its full
// definition must be visible, as the traits need complete types.
static_assert(allPlainValues<DataLoggerDetail, attachmentChannel, attachmentParameter, DataLoggerInfo,
                             sensorParam, RealSensorInfo, SerialNumberInfo, dataLoggerCPUID,
                             FirmwareVersion, dataLoggerParameterInfo, setNameInfo, setMacAddressInfo,
                             DataLoggerOccupationMode, receiveDataFlow, dataLoggerDataInfo,
                             variableNameInfo, offLineExpDescription, completeOffLineExpInfo,
                             offlineExpData, offlineSetInfo, readOfflineDataInfo,
                             dataLoggerCalibrationInfoInfo, dataLoggerDemarcateInfoInfo,
                             factoryDemarcateParam, dataLoggerFactoryDemarcateInfo,
                             CalibrationThermalRadiationSensorResult, OpticalDiffractionCalibrationState,
                             SensitivityInfo, sensorChannelInfo, sensorRangeInfo, colorimeterUnitInfo,
                             ionsTypeInfo, titrationChannelPowerSwitchStatus, TrailerStateInfo,
                             SMARTCARPARAMETER, setSystemTimeInfo, hardwareTestInfo, AgingTestStruct,
                             bleHardwareTestResult, ColorimeterHardwareTestResult, attachmentConfigure,
                             CalculatorInfo, firmwareUpgradeInfo, GDMParamInfo, GDMLabelInfo, ::setGDM,
                             frequencyRequest, unitSwitchRequest, deviceLanguageRequest,
                             bleNameTypeRequest, SensorDataBaseInfo, CMDINFO, firmwareProgress>());

// ---- defaults ---------------------------------------------------------------

TEST(RecordDefaults, LoggerRecords)
{
    // A const object without an initializer compiles only if the record has its own constructor or
    // its fields have defaults. A plain number added without a default to a record with no
    // constructor stops the build here.
    const DataLoggerInfo info;
    // Not all defaults are zero, so a record filled with zero bytes is not the same as a fresh
    // one.
    EXPECT_EQ(info.connectType, -1);
    EXPECT_EQ(info.rssi, -100);
    EXPECT_TRUE(info.deviceMac.empty());
    EXPECT_EQ(info.deviceType, 0);
    EXPECT_EQ(info.connectState, 0);
    EXPECT_FALSE(info.deviceTypeSet);
    EXPECT_TRUE(info.attachmentParameterList.empty());

    const DataLoggerDetail detail;
    // -1.0 has an exact binary form, so comparing without a tolerance is sound.
    EXPECT_EQ(detail.deviceValue1, -1.0);
    EXPECT_EQ(detail.deviceValue2, -1.0);
    EXPECT_EQ(detail.advertisedState, -1);
    // The detail inside a fresh logger equals a detail made on its own, so the outer record must
    // not give it other starting values.
    EXPECT_EQ(info.detail, detail);

    EXPECT_EQ(attachmentChannel{}.channel, -1);
    EXPECT_EQ(attachmentChannel{}.flag, 0);
}

TEST(RecordDefaults, SensorAndReadingRecords)
{
    const RealSensorInfo sensor;
    EXPECT_EQ(sensor.channelState, -1);
    EXPECT_EQ(sensor.sensorID, 0u);
    EXPECT_EQ(sensor.paramIndex, 0);
    EXPECT_TRUE(sensor.sensorParamList.empty());

    // Person variables use negative virtual channels, so "not set" must not be
    // a valid key of the real-time map.
    const dataLoggerDataInfo reading;
    EXPECT_EQ(reading.channel, -1);
    EXPECT_EQ(reading.virtualChannel, -1);
    EXPECT_EQ(reading.triggered, 0);
    EXPECT_EQ(reading.sensorID, 0u);
    EXPECT_EQ(reading.pointIndex, 0);
    EXPECT_FALSE(reading.valid);
    EXPECT_TRUE(reading.valueList.empty());
    EXPECT_TRUE(reading.extraValues.empty());

    EXPECT_EQ(variableNameInfo{}.type, -1);
    EXPECT_EQ(frequencyRequest{}.intervalCode, -1);
    // The calibration command tells the two forms apart by their first field.
    EXPECT_EQ(dataLoggerDemarcateInfoInfo{}.kind, 0);
    // Only the difference from 0 matters for telling the forms apart, so the exact value is left
    // open.
    EXPECT_NE(dataLoggerFactoryDemarcateInfo{}.kind, 0);
}

// ---- deep copies ------------------------------------------------------------

DataLoggerInfo loggerWithThreeAttachments()
{
    // Fills plain fields, a byte vector, a nested record with its own containers, and a list of
    // records that hold lists, so that a copy sharing storage at one of these depths would show.
    DataLoggerInfo info;
    info.deviceName = "Logger-7";
    info.deviceType = 67;
    info.deviceMac = "AA:BB:CC:DD:EE:01";
    info.connectType = CONNECTTYPE_BLE;
    info.connectState = 2;
    info.rssi = -55;
    info.rawData = {0x01, 0x02, 0x03};
    info.detail.macAddress = "AA:BB:CC:DD:EE:01";
    info.detail.firmwareVersion = "24010512";
    info.detail.moduleVersions = {{1, "24010512"}, {2, "00000003"}};
    info.detail.channelList = {1, 2, 3, 4};
    info.detail.deviceValue1 = 3.5;
    // Attachment i gets type 10 + i and two channel entries, the first with value 100 * i. For i =
    // 2 that is type 12 and value 200, the number the copy test looks up.
    for (int i = 0; i < 3; ++i) {
        attachmentParameter a;
        a.deviceMac = info.deviceMac;
        a.attachmentName = "attachment " + std::to_string(i);
        a.attachmentType = static_cast<uint32_t>(10 + i);
        a.channelList = {attachmentChannel{i, 100 * i, 1}, attachmentChannel{i + 1, 7, 0}};
        info.attachmentParameterList.push_back(a);
    }
    return info;
}

// Copies once by construction and once by assignment, since these are separate operations and
// either could go wrong alone.
TEST(RecordCopy, DataLoggerInfoIsEqualAndIndependent)
{
    DataLoggerInfo original = loggerWithThreeAttachments();
    const DataLoggerInfo copy = original;
    DataLoggerInfo assigned;
    assigned = original;
    // Stops the test here on a mismatch: if the copies differ from the start, comparing them after
    // the edits says nothing about independence.
    ASSERT_EQ(copy, original);
    ASSERT_EQ(assigned, original);

    // One edit at each depth: a string, a byte, a map entry, a nested list, a record in a list,
    // and a list inside such a record.
    original.deviceMac = "changed";
    original.rawData[0] = 0xFF;
    original.detail.moduleVersions[1] = "FFFFFFFF";
    original.detail.channelList.clear();
    original.attachmentParameterList[1].attachmentName = "changed";
    original.attachmentParameterList[2].channelList[0].value = -1;
    // Has to follow the edit of attachment 2, which is past the end of the list once this has run.
    original.attachmentParameterList.pop_back();

    // The original no longer holds the expected state, so it is built again.
    const DataLoggerInfo fresh = loggerWithThreeAttachments();
    EXPECT_EQ(copy, fresh);
    EXPECT_EQ(assigned, fresh);
    // Shows that the comparison notices the edits. An operator that looked at too little could let
    // the two checks above pass for nothing.
    EXPECT_NE(copy, original);
    // Guards the index 2 used in the next check.
    ASSERT_EQ(copy.attachmentParameterList.size(), 3u);
    EXPECT_EQ(copy.attachmentParameterList[2].channelList[0].value, 200);
}

TEST(RecordCopy, OfflineExperimentCopiesNestedData)
{
    offlineExpData original;
    original.dataLoggerInfo = loggerWithThreeAttachments();
    original.sensorList.resize(2);
    original.sensorList[0].sensorParamList.resize(1);
    original.varList.resize(1);
    dataLoggerDataInfo reading;
    reading.valueList = {1, 2};
    reading.extraValues["temperature"] = "21.5";
    // The subscript creates the entry for key -1. The two readings are separate copies, so each
    // can be edited in a different field below.
    original.data[-1] = {reading, reading};

    const offlineExpData copy = original;
    original.data[-1][0].valueList.push_back(3);
    original.data[-1][1].extraValues["temperature"] = "0";
    original.sensorList[0].sensorParamList[0].k = 2.0;
    original.dataLoggerInfo.attachmentParameterList.clear();

    // The copy is const, so it is read with at(), which throws on a missing key, where the
    // subscript would have to insert one.
    EXPECT_EQ(copy.data.at(-1)[0].valueList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(copy.data.at(-1)[1].extraValues.at("temperature"), "21.5");
    // k was not set before the copy was made, so the copy must still show the field's default and
    // not the 2.0 given to the original.
    EXPECT_EQ(copy.sensorList[0].sensorParamList[0].k, 0.0);
    EXPECT_EQ(copy.dataLoggerInfo.attachmentParameterList.size(), 3u);
}

TEST(RecordCopy, ReceiveDataFlowHoldsExactlyTheFrame)
{
    // The size is given up front because iota only overwrites elements that exist. The 64th value
    // is 0xFF; one more would wrap to 0x00.
    std::vector<uint8_t> frame(64);
    std::iota(frame.begin(), frame.end(), uint8_t{0xC0}); // 0xC0 .. 0xFF
    const std::vector<uint8_t> expected = frame;
    const DataLoggerInfo port = loggerWithThreeAttachments();

    receiveDataFlow flow{port, frame};
    const R_DATA_FLOW copy = flow;
    // Changes both the vector the record was made from and the record the copy was made from, so a
    // link to either would show in the copy.
    frame[0] = 0;
    flow.dataFlow.clear();
    flow.dataLoggerInfo.deviceMac.clear();

    EXPECT_EQ(copy.dataFlow, expected);
    EXPECT_EQ(copy.dataLoggerInfo, port);
}

// ---- request codes ------------------------------------------------------------

template <INTERFACETYPE Code>
concept HasInterfaceArgument = requires { typename InterfaceArgument<Code>::type; };

// The sequence counts from 0 and the codes from 1, hence N + 1: the 87 values 0 .. 86 become the
// codes 1 .. 87. A single code without an argument type makes the fold false.
template <int32_t... N>
constexpr bool everyInterfaceCodeHasArgument(std::integer_sequence<int32_t, N...>)
{
    return (HasInterfaceArgument<static_cast<INTERFACETYPE>(N + 1)> && ...);
}

// A code added at the end changes the last value here, the sequence length below and the 88 in the
// check past the end, all together.
static_assert(INTERFACETYPE_first == 1 && INTERFACETYPE_last == 87);
static_assert(everyInterfaceCodeHasArgument(std::make_integer_sequence<int32_t, 87>{}));
// Just outside the range the lookup must find no type at all. The concept turns the missing type
// into false, where naming it directly would be a compile error.
static_assert(!HasInterfaceArgument<static_cast<INTERFACETYPE>(0)>);
static_assert(!HasInterfaceArgument<static_cast<INTERFACETYPE>(88)>);
static_assert(sizeof(INTERFACETYPE) == 4);

// Codes whose record could be mistaken for another's.
static_assert(std::is_same_v<InterfaceArgumentT<INTERFACETYPE_readOffLineExpData>, completeOffLineExpInfo>);
// Two codes may share one record, as this one and the next do.
static_assert(std::is_same_v<InterfaceArgumentT<INTERFACETYPE_createFixExp>, offlineSetInfo>);
static_assert(std::is_same_v<InterfaceArgumentT<INTERFACETYPE_createDefaultOffLineExp>, offlineSetInfo>);
static_assert(std::is_same_v<InterfaceArgumentT<INTERFACETYPE_clearIonsCalibreate>, ionsTypeInfo>);
static_assert(std::is_same_v<InterfaceArgumentT<INTERFACETYPE_setGDM>, ::setGDM>);
static_assert(std::is_same_v<InterfaceArgumentT<INTERFACETYPE_loadSensorDataBase>, sensorDataBaseMap>);
// void stands for a request without a record. It still counts as an argument type, so the check
// over all codes accepts it.
static_assert(std::is_same_v<InterfaceArgumentT<INTERFACETYPE_startWork>, void>);

TEST(InterfaceCodes, ValuesOfTheTable)
{
    // A list of pairs and not a map keyed by code, because updateDeviceStatus and removeDevice are
    // both 2 and would collide.
    const std::vector<std::pair<INTERFACETYPE, int32_t>> table = {
        {INTERFACETYPE_receiveDataFlow, 1},
        {INTERFACETYPE_updateDeviceStatus, 2},
        {INTERFACETYPE_removeDevice, 2},
        {INTERFACETYPE_setFrequency, 5},
        {INTERFACETYPE_creatPersonVar, 10},
        {INTERFACETYPE_getCurrentAllvarNameInfo, 11},
        {INTERFACETYPE_loadSensorDataBase, 14},
        {INTERFACETYPE_startWork, 18},
        {INTERFACETYPE_readOffLineExpData, 25},
        {INTERFACETYPE_setGDM, 38},
        {INTERFACETYPE_clearIonsCalibreate, 44},
        {INTERFACETYPE_calculatorFormula, 48},
        {INTERFACETYPE_switchUnit, 51},
        {INTERFACETYPE_getDeviceCpuID, 63},
        {INTERFACETYPE_setOpticalDiffractionCalibration, 66},
        {INTERFACETYPE_triggerAddVarValue, 69},
        {INTERFACETYPE_ZephyraEnterStorageMode, 80},
        {INTERFACETYPE_upgradeFirmware, 85},
        {INTERFACETYPE_calibrationThermalRadiationSensor, 87},
    };
    // Only the codes listed above are pinned to a number; the assertions before this test check
    // the others just for having an argument type.
    for (const auto& [code, value] : table)
        EXPECT_EQ(static_cast<int32_t>(code), value);
}

// ---- result codes -------------------------------------------------------------

template <CALLBACKTYPE Code>
concept HasCallbackPayload = requires { typename CallbackPayload<Code>::type; };

// The same shift as for the requests: 0 .. 53 become the codes 1 .. 54. The || lets 38 through
// whatever it has, so the assertion that 38 has no payload is needed beside this one.
template <int32_t... N>
constexpr bool everyCallbackCodeButGapHasPayload(std::integer_sequence<int32_t, N...>)
{
    return ((N + 1 == 38 || HasCallbackPayload<static_cast<CALLBACKTYPE>(N + 1)>) && ...);
}

static_assert(everyCallbackCodeButGapHasPayload(std::make_integer_sequence<int32_t, 54>{}));
// If 38 is ever given a payload this fails, and the exception in the fold above has to go as well.
static_assert(!HasCallbackPayload<static_cast<CALLBACKTYPE>(38)>);
static_assert(!HasCallbackPayload<static_cast<CALLBACKTYPE>(55)>);
// The payload hangs on the number and not on the name: sendCommandToDevices is also 6 and so
// carries this same vector.
static_assert(std::is_same_v<CallbackPayloadT<CALLBACKTYPE_sendCommandPackets>, std::vector<CMDINFO>>);
static_assert(std::is_same_v<CallbackPayloadT<CALLBACKTYPE_updateDataLoggerData>, dataLoggerDataMap>);
static_assert(std::is_same_v<CallbackPayloadT<CALLBACKTYPE_updateDataLoggerDataOffLine>, offlineExpData>);
static_assert(std::is_same_v<CallbackPayloadT<CALLBACKTYPE_ZephyraEnterStorageModeResultFalse>, DataLoggerInfo>);
static_assert(std::is_same_v<CallbackPayloadT<CALLBACKTYPE_otaProgress>, firmwareProgress>);
static_assert(std::is_same_v<CallbackPayloadT<CALLBACKTYPE_firmwareUpgradeRestart>, std::string>);

TEST(CallbackCodes, ValuesOfTheTable)
{
    // Three pairs of names share a number here: 1, 6 and 17. A receiver that switches on the code
    // cannot tell the two names of a pair apart.
    const std::vector<std::pair<CALLBACKTYPE, int32_t>> table = {
        {CALLBACKTYPE_updateDeviceStatus, 1},
        {CALLBACKTYPE_updateDeviceType, 1},
        {CALLBACKTYPE_updateDataLoggerData, 2},
        {CALLBACKTYPE_sendCommandToDevices, 6},
        {CALLBACKTYPE_sendCommandPackets, 6},
        {CALLBACKTYPE_updateDataLoggeritrationChannelPowerSwitchStatus, 16},
        {CALLBACKTYPE_sendDataToDeviceRaw, 17},
        {CALLBACKTYPE_updateDeviceBytes, 17},
        {CALLBACKTYPE_updateDataLoggerSetsystemTimeSuccess, 25},
        {CALLBACKTYPE_deleteAllOffLineExpSuccess, 30},
        {CALLBACKTYPE_updateDataLoggerDataOffLine, 34},
        {CALLBACKTYPE_updateDataLoggerOpticalDiffractionCalibrationState, 39},
        {CALLBACKTYPE_attachment, 42},
        {CALLBACKTYPE_otaProgress, 48},
        {CALLBACKTYPE_firmwareUpgradeRestart, 49},
        {CALLBACKTYPE_calibrationThermalRadiationSensorResult, 52},
        {CALLBACKTYPE_updateDataLoggerCalibrationNotSent, 53},
        {CALLBACKTYPE_updateDataLoggerSwitchNotSent, 54},
    };
    // A failure shows the two numbers but not the name of the code, so look for the row by its
    // expected value.
    for (const auto& [code, value] : table)
        EXPECT_EQ(static_cast<int32_t>(code), value);
}

} // namespace
