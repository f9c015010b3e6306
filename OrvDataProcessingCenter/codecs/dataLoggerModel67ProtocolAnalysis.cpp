#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerMultiChannelData.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerSensorInfoManage.h"

#include <algorithm>
#include <array>
#include <cstdio>

using dataLoggerCodec::ByteView;
using dataLoggerCodec::FrameReader;

namespace {

DataProcessingCenter* resultQueue()
{
    return DataProcessingCenter::getInstance();
}

// The 16-bit length field of a frame cut by readLongFrame (which checked
// that the frame holds that many bytes).
std::size_t lengthField(ByteView frame)
{
    return frame[0] | frame[1] << 8;
}

// The status byte s of the handlers that take one: offset 3.
std::optional<std::uint8_t> statusByte(ByteView frame)
{
    return FrameReader(frame).u8(3);
}

std::string hexText(ByteView bytes, const char* separator = "")
{
    std::string text;
    char pair[3];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0)
            text += separator;
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        text += pair;
    }
    return text;
}

std::int32_t signedMagnitude(ByteView frame, std::size_t offset)
{
    return dataLoggerCodec::signedMagnitudeToValue(frame[offset], frame[offset + 1], frame[offset + 2],
                                                   frame[offset + 3]);
}

double typedValue(ByteView frame, std::size_t offset)
{
    return dataLoggerCodec::bytesToValue(frame[offset], frame[offset + 1], frame[offset + 2], frame[offset + 3]);
}

using dataLoggerCodec::SampleKind;

// Entry layouts of the sample blocks; other sensors give one LE16 value per
// reading. Indices count the block's bytes, blockNumber is the packet - 1.
constexpr dataLoggerCodec::SensorSampleKind sampleKinds[] = {
    {653, SampleKind::Int32Pair}, {661, SampleKind::GateEdge150}, {664, SampleKind::Int32},
    {665, SampleKind::Int32},     {666, SampleKind::Int32},       {667, SampleKind::Int32},
    {668, SampleKind::Int32},     {669, SampleKind::Int32},       {670, SampleKind::WordPair},
    {676, SampleKind::Int32},     {728, SampleKind::Int32},       {730, SampleKind::Int32},
};
const dataLoggerCodec::MultiChannelFamily sampleFrames{{sampleKinds, true, true}, {}};

// Single readings: the gate events are not among them (LE16 as any other).
constexpr dataLoggerCodec::SensorSampleKind singleKinds[] = {
    {653, SampleKind::Int32Pair}, {664, SampleKind::Int32}, {665, SampleKind::Int32}, {666, SampleKind::Int32},
    {667, SampleKind::Int32},     {668, SampleKind::Int32}, {669, SampleKind::Int32}, {670, SampleKind::WordPair},
    {676, SampleKind::Int32},     {728, SampleKind::Int32}, {730, SampleKind::Int32},
};
constexpr dataLoggerCodec::SampleBlockRules singleSampleKinds{singleKinds, true, true};

constexpr std::size_t sensorItemSize = 29;

// Command codes of this family and their command bytes.
struct CommandByte {
    int code;
    std::uint8_t command;
};
constexpr std::array<CommandByte, 8> commandBytes = {{
    {0xAC, 0x11},
    {0xAD, 0x10},
    {dataLoggerCommand::firmwareUpgradeBegins, 0x80},
    {dataLoggerCommand::firmwareUpgradeInfoSend, 0x81},
    {dataLoggerCommand::fileTransferStart, 0x82},
    {dataLoggerCommand::fileTransfer, 0x83},
    {dataLoggerCommand::fileTransferComplete, 0x84},
    {dataLoggerCommand::firmwareUpgradeCompleted, 0x8F},
}};

} // namespace

const dataLoggerModel67ProtocolAnalysis::HandlerEntry dataLoggerModel67ProtocolAnalysis::handlers[] = {
    {0x10, &dataLoggerModel67ProtocolAnalysis::parseDeviceInfo},
    {0x11, &dataLoggerModel67ProtocolAnalysis::parseFirmwareVersions},
    {0x1C, &dataLoggerModel67ProtocolAnalysis::parseSensorDataWide},
    {0x1D, &dataLoggerModel67ProtocolAnalysis::parseSensorDataNarrow},
    {0x1E, &dataLoggerModel67ProtocolAnalysis::parseSingleSampleFrame},
    {0x1F, &dataLoggerModel67ProtocolAnalysis::parseStopConfirmation},
    {0x20, &dataLoggerModel67ProtocolAnalysis::parseSensorInfo},
    {0x21, &dataLoggerModel67ProtocolAnalysis::parseIntervalConfirmation},
    {0x2D, &dataLoggerModel67ProtocolAnalysis::parseOfflineTestCreation},
    {0x2E, &dataLoggerModel67ProtocolAnalysis::parseCompleteOffLineExp},
    {0x2F, &dataLoggerModel67ProtocolAnalysis::parseOfflineData},
    {0x31, &dataLoggerModel67ProtocolAnalysis::parseTimingExpInfo},
    {0x32, &dataLoggerModel67ProtocolAnalysis::parseDeleteConfirmation},
    {0x33, &dataLoggerModel67ProtocolAnalysis::parseDeleteAllConfirmation},
    {0x35, &dataLoggerModel67ProtocolAnalysis::parseParameterByte},
    {0x47, &dataLoggerModel67ProtocolAnalysis::parseBLEName},
    {0x57, &dataLoggerModel67ProtocolAnalysis::parseIonsCalibrateList},
    {0x5A, &dataLoggerModel67ProtocolAnalysis::parseTitrationPowerStatus},
    {0x5E, &dataLoggerModel67ProtocolAnalysis::parseDiffractionCalibrationState},
    {0x5F, &dataLoggerModel67ProtocolAnalysis::parseSensorSwitch},
    {0x65, &dataLoggerModel67ProtocolAnalysis::parseBleHardwareTest},
    {0x67, &dataLoggerModel67ProtocolAnalysis::parseColorimeterHardwareTest},
    {0x80, &dataLoggerModel67ProtocolAnalysis::parseUpgradeStatus},
    {0x81, &dataLoggerModel67ProtocolAnalysis::parseUpgradeStatus},
    {0x82, &dataLoggerModel67ProtocolAnalysis::parseUpgradeStatus},
    {0x83, &dataLoggerModel67ProtocolAnalysis::parseUpgradeStatus},
    {0x84, &dataLoggerModel67ProtocolAnalysis::parseUpgradeStatus},
    {0x8F, &dataLoggerModel67ProtocolAnalysis::parseUpgradeStatus},
};

dataLoggerModel67ProtocolAnalysis* dataLoggerModel67ProtocolAnalysis::getInstance()
{
    static dataLoggerModel67ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel67ProtocolAnalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    if (frame.empty())
        return;
    const auto cut = dataLoggerCodec::readLongFrame(frame);
    if (!cut) {
        orvDebug("dataLoggerModel67ProtocolAnalysis frame shorter than its length:%zu\r\n", frame.size());
        return;
    }
    const std::uint8_t command = (*cut)[2];
    for (const HandlerEntry& entry : handlers) {
        if (entry.command == command) {
            (this->*entry.handler)(dataLoggerInfo, *cut);
            return;
        }
    }
}

std::vector<uint8_t> dataLoggerModel67ProtocolAnalysis::buildLongFrame(uint8_t command, ByteView payload)
{
    return dataLoggerCodec::buildLongFrame(command, payload);
}

std::vector<uint8_t> dataLoggerModel67ProtocolAnalysis::makeCmdData(int cmd, std::vector<int>, void* param)
{
    const auto found = std::find_if(commandBytes.begin(), commandBytes.end(),
                                    [cmd](const CommandByte& entry) { return entry.code == cmd; });
    if (found == commandBytes.end())
        return {};
    // The two information requests carry no payload whatever they are given.
    if (cmd == 0xAC || cmd == 0xAD || !param)
        return buildLongFrame(found->command, {});
    return buildLongFrame(found->command, *static_cast<const std::vector<uint8_t>*>(param));
}

bool dataLoggerModel67ProtocolAnalysis::getUpgradeStatus(const std::string& deviceMac, int command, int8_t& code) const
{
    const std::lock_guard lock(upgradeStatusMutex);
    const auto device = upgradeStatusMap.find(deviceMac);
    if (device == upgradeStatusMap.end())
        return false;
    const auto status = device->second.find(command);
    if (status == device->second.end())
        return false;
    code = static_cast<int8_t>(status->second & 0xFF);
    return true;
}

void dataLoggerModel67ProtocolAnalysis::clearUpgradeStatus(const std::string& deviceMac)
{
    const std::lock_guard lock(upgradeStatusMutex);
    const auto device = upgradeStatusMap.find(deviceMac);
    if (device != upgradeStatusMap.end())
        device->second.clear();
}

void dataLoggerModel67ProtocolAnalysis::parseUpgradeStatus(const DataLoggerInfo& device, ByteView frame)
{
    const auto status = statusByte(frame);
    if (!status)
        return;
    orvDebug("upgradeStatusCode cmd:%c,code:%c\r\n", frame[2], *status);
    const std::lock_guard lock(upgradeStatusMutex);
    upgradeStatusMap[device.deviceMac].emplace(frame[2], *status);
}

std::optional<DataLoggerDetail> dataLoggerModel67ProtocolAnalysis::deviceInfoDetail(DataLoggerDetail detail,
                                                                                   ByteView frame)
{
    if (frame.empty() || frame[0] != 35 || !FrameReader(frame).has(3, 30))
        return std::nullopt;
    detail.macAddress = hexText(frame.subspan(3, 6), ":");
    detail.uniqueID = hexText(frame.subspan(9, 12));
    detail.electricity = std::to_string(frame[21]) + "%";
    detail.storageRemaining = std::to_string(frame[22]) + "%";
    detail.hardwareVersion = std::to_string(frame[23]) + "." + std::to_string(frame[24]);
    detail.deviceValue1 = typedValue(frame, 25);
    detail.deviceValue2 = typedValue(frame, 29);
    return detail;
}

void dataLoggerModel67ProtocolAnalysis::parseDeviceInfo(const DataLoggerInfo& device, ByteView frame)
{
    if (const auto detail = deviceInfoDetail(device.detail, frame))
        resultQueue()->postParameter(device, *detail);
}

std::vector<std::pair<int32_t, std::string>> dataLoggerModel67ProtocolAnalysis::firmwareVersionEntries(ByteView frame)
{
    const FrameReader reader(frame);
    const std::size_t length = reader.u16(0).value_or(0);
    const std::size_t items = length >= 5 ? (length - 5) / 5 : 0;
    std::vector<std::pair<int32_t, std::string>> entries;
    for (std::size_t e = 0; e < items && reader.has(3 + 5 * e, 5); ++e) {
        const std::size_t at = 3 + 5 * e;
        entries.emplace_back(frame[at + 4], hexText(frame.subspan(at, 4)));
        orvDebug("FirmwareVersion-cpuCode:%d,firmwareVersion:%s", entries.back().first, entries.back().second.c_str());
    }
    return entries;
}

void dataLoggerModel67ProtocolAnalysis::parseFirmwareVersions(const DataLoggerInfo& device, ByteView frame)
{
    std::map<int32_t, std::string> versions;
    for (auto& [code, version] : firmwareVersionEntries(frame))
        versions.emplace(code, std::move(version));
    DataLoggerDetail detail = device.detail;
    if (!versions.empty())
        detail.firmwareVersion = versions.begin()->second;
    detail.moduleVersions = versions;
    resultQueue()->postParameter(device, detail);
    resultQueue()->postFWVersionInfo(device, versions);
}

std::optional<std::vector<dataLoggerRawData>> dataLoggerModel67ProtocolAnalysis::parseSensorData(
    const std::string& deviceMac, ByteView frame, std::size_t offsetShift, bool wideCounts) const
{
    return dataLoggerCodec::multiChannelSamples(sampleFrames, deviceMac, frame, {offsetShift != 0, wideCounts});
}

void dataLoggerModel67ProtocolAnalysis::parseSensorDataWide(const DataLoggerInfo& device, ByteView frame)
{
    if (auto readings = parseSensorData(device.deviceMac, frame, 0, true))
        dataLoggerDatacalculate(std::move(*readings));
}

void dataLoggerModel67ProtocolAnalysis::parseSensorDataNarrow(const DataLoggerInfo& device, ByteView frame)
{
    if (auto readings = parseSensorData(device.deviceMac, frame, 0, false))
        dataLoggerDatacalculate(std::move(*readings));
}

std::optional<std::vector<dataLoggerSingleRawData>> dataLoggerModel67ProtocolAnalysis::parseSingleSamples(
    const std::string& deviceMac, ByteView frame) const
{
    return dataLoggerCodec::singleSamples(singleSampleKinds, deviceMac, frame);
}

void dataLoggerModel67ProtocolAnalysis::parseSingleSampleFrame(const DataLoggerInfo& device, ByteView frame)
{
    if (auto samples = parseSingleSamples(device.deviceMac, frame))
        dataLoggerDatacalculateBatch(std::move(*samples));
}

void dataLoggerModel67ProtocolAnalysis::parseStopConfirmation(const DataLoggerInfo& device, ByteView frame)
{
    if (statusByte(frame) == 1)
        resultQueue()->postStopCollectionSuccess(device);
}

void dataLoggerModel67ProtocolAnalysis::parseIntervalConfirmation(const DataLoggerInfo& device, ByteView frame)
{
    if (statusByte(frame) == 1)
        resultQueue()->postDataLoggerStatus(device, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess);
}

std::optional<RealSensorInfo> dataLoggerModel67ProtocolAnalysis::sensorInfoFromFrame(const DataLoggerInfo& device,
                                                                                     ByteView frame,
                                                                                     std::size_t offsetShift)
{
    const std::size_t a = offsetShift;
    const FrameReader reader(frame);
    const auto counts = reader.u8(3 + a);
    const auto channel = reader.u8(4 + a);
    const auto sensorId = reader.u16(5 + a);
    if (!counts || !channel || !sensorId)
        return std::nullopt;
    const std::size_t items = *counts >> 4;
    const int selected = *counts & 0x0F;
    if (!reader.has(7 + a, items * sensorItemSize)) {
        orvDebug("parseSensorInfo %zu items run past the frame\r\n", items);
        return std::nullopt;
    }
    RealSensorInfo sensor;
    sensor.sensorType = 0;
    sensor.deviceMac = device.deviceMac;
    sensor.deviceID = static_cast<uint32_t>(device.deviceType);
    sensor.channel = *channel;
    sensor.sensorID = *sensorId;
    sensor.paramIndex = (selected >= 1 && static_cast<std::size_t>(selected - 1) < items) ? selected - 1 : 0;
    for (std::size_t i = 0; i < items; ++i) {
        const std::size_t at = 7 + a + i * sensorItemSize;
        sensorParam item;
        item.decimal = frame[at];
        item.offset = signedMagnitude(frame, at + 1);
        item.lowAD = signedMagnitude(frame, at + 5);
        item.highAD = signedMagnitude(frame, at + 9);
        item.lowValue = signedMagnitude(frame, at + 13);
        item.highValue = signedMagnitude(frame, at + 17);
        item.minValue = signedMagnitude(frame, at + 21);
        item.maxValue = signedMagnitude(frame, at + 25);
        sensor.sensorParamList.push_back(item);
    }
    return sensor;
}

void dataLoggerModel67ProtocolAnalysis::parseSensorInfo(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) < 36)
        return;
    if (auto sensor = sensorInfoFromFrame(device, frame, 0))
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(std::move(*sensor));
}

void dataLoggerModel67ProtocolAnalysis::parseOfflineTestCreation(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) != 6)
        return;
    const std::uint8_t s = frame[3];
    if (s == 1)
        resultQueue()->postDataLoggerStatus(device, CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess);
    else if (s == 0 || s == 2)
        resultQueue()->postDataLoggerStatus(device, CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail);
}

void dataLoggerModel67ProtocolAnalysis::parseCompleteOffLineExp(const DataLoggerInfo& device, ByteView frame)
{
    if (frame[0] < 20 || !FrameReader(frame).has(3, 14))
        return;
    completeOffLineExpInfo entry;
    entry.dataLoggerInfo = device;
    offLineExpDescription& description = entry.description;
    description.expNumber = frame[3];
    const auto number = [&](std::size_t at) { return std::to_string(frame[at]); };
    description.startTime = number(4) + "-" + number(5) + "-" + number(6) + " " + number(7) + ":" + number(8) + ":"
        + number(9);
    description.duration = number(10) + number(11) + number(12);
    // The record keeps the interval in its 64-bit field.
    description.recordValue = static_cast<int64_t>(typedValue(frame, 13));
    resultQueue()->postCompleteOffLineExp(entry);
}

void dataLoggerModel67ProtocolAnalysis::parseOfflineData(const DataLoggerInfo& device, ByteView frame)
{
    parseOfflineTransfer(device, frame, [](const DataLoggerInfo& owner, ByteView records) {
        if (auto readings = getInstance()->parseSensorData(owner.deviceMac, records, 1, false))
            dataLoggerDatacalculate_OffLine(std::move(*readings));
    });
}

void dataLoggerModel67ProtocolAnalysis::parseOfflineTransfer(const DataLoggerInfo& device, ByteView frame,
                                                             OfflineRecordsParser records)
{
    if (lengthField(frame) < 6 || !dataLoggerCodec::offlineReadOutAsked(device.deviceMac, "offline frame 0x2F"))
        return;
    const FrameReader reader(frame);
    switch (frame[3]) {
    case 0:
        if (const auto total = reader.s32(4))
            dataLoggerCodec::storeOfflineSampleCount(device.deviceMac, *total);
        break;
    case 1:
        if (auto sensor = sensorInfoFromFrame(device, frame, 1))
            dataLoggerSensorInfoManage::getInstance()->refreshSensorInfo(std::move(*sensor));
        break;
    case 2:
        records(device, frame);
        break;
    case 3:
        resultQueue()->postDataOffLine(device);
        break;
    default:
        break;
    }
}

void dataLoggerModel67ProtocolAnalysis::parseTimingExpInfo(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) < 13 || !FrameReader(frame).has(3, 7))
        return;
    offlineSetInfo info;
    info.setValue1 = (frame[3] * 60 + frame[4]) * 60 + frame[5];
    info.interval = typedValue(frame, 6);
    info.deviceMac = device.deviceMac;
    resultQueue()->postTimingExpInfo(info);
}

void dataLoggerModel67ProtocolAnalysis::parseDeleteConfirmation(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) != 6 || frame[3] != 1)
        return;
    resultQueue()->postDeleteOffLineExpSuccess(readOfflineDataInfo{1, device.deviceMac});
}

void dataLoggerModel67ProtocolAnalysis::parseDeleteAllConfirmation(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) != 6 || frame[3] != 1)
        return;
    resultQueue()->postDataLoggerStatus(device, CALLBACKTYPE_updateDataLoggerDeleteAllOffLineExpSuccess);
}

void dataLoggerModel67ProtocolAnalysis::parseParameterByte(const DataLoggerInfo& device, ByteView frame)
{
    const auto s = statusByte(frame);
    if (!s)
        return;
    DataLoggerDetail detail = device.detail;
    detail.advertisedState = *s;
    resultQueue()->postParameter(device, detail);
}

void dataLoggerModel67ProtocolAnalysis::parseBLEName(const DataLoggerInfo& device, ByteView frame)
{
    dataLoggerCodec::postBleName(device.deviceMac, frame.subspan(3));
}

void dataLoggerModel67ProtocolAnalysis::parseIonsCalibrateList(const DataLoggerInfo& device, ByteView frame)
{
    std::vector<RealSensorInfo> sensors;
    for (const std::uint8_t id : frame.subspan(3)) {
        RealSensorInfo sensor;
        sensor.deviceMac = device.deviceMac;
        sensor.deviceID = static_cast<uint32_t>(device.deviceType);
        sensor.sensorID = id;
        dataLoggerSensorInfoManage::getInstance()->fillSensorInfoFromTable(sensor);
        sensors.push_back(std::move(sensor));
    }
    if (!sensors.empty())
        resultQueue()->postIonsCalibrateList(sensors);
}

void dataLoggerModel67ProtocolAnalysis::parseTitrationPowerStatus(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) < 4 || !FrameReader(frame).has(3, 2))
        return;
    titrationChannelPowerSwitchStatus status;
    status.deviceMac = device.deviceMac;
    status.channel = frame[4];
    status.state = frame[3];
    resultQueue()->postTitrationChannelPowerSwitchStatus(status);
}

void dataLoggerModel67ProtocolAnalysis::parseDiffractionCalibrationState(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) != 6)
        return;
    resultQueue()->postOpticalDiffractionCalibrationState(device.deviceMac, frame[3]);
}

void dataLoggerModel67ProtocolAnalysis::parseSensorSwitch(const DataLoggerInfo&, ByteView)
{
    orvDebug("切换传感器");
}

void dataLoggerModel67ProtocolAnalysis::parseBleHardwareTest(const DataLoggerInfo& device, ByteView frame)
{
    const FrameReader reader(frame);
    if (!reader.has(3, 7))
        return;
    bleHardwareTestResult result;
    result.deviceMac = device.deviceMac;
    result.result = hexText(frame.subspan(3, 4));
    // The record keeps 64-bit integers, so the value divided by 1000 keeps only its whole part.
    result.value1 = static_cast<int64_t>(*reader.u16(7) / 1000.0);
    result.value2 = frame[9];
    resultQueue()->postBleHardwareTestResult(result);
}

void dataLoggerModel67ProtocolAnalysis::parseColorimeterHardwareTest(const DataLoggerInfo&, ByteView frame)
{
    if (lengthField(frame) != 33)
        return;
    const FrameReader reader(frame);
    std::vector<ColorimeterHardwareTestResult> results;
    for (std::size_t at = 3; at <= 27; at += 4)
        results.push_back({frame[at], frame[at + 1], *reader.u16(at + 2)});
    resultQueue()->postColorimeterHardwareTestResult(results);
}
