#include "dataLoggervortaplexProProtocolanalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerMultiChannelData.h"
#include "dataLoggerNEWBLEProtocolanalysis.h"
#include "dataLoggerOpticalTableProtocolanalysis.h"
#include "dataLoggerSampleBlocks.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

using dataLoggerCodec::ByteView;
using dataLoggerCodec::FrameReader;
using Bytes = dataLoggervortaplexProProtocolanalysis::Bytes;

namespace {

using Codec = dataLoggervortaplexProProtocolanalysis;
using Family = dataLoggerNEWBLEProtocolanalysis;
using Model67 = dataLoggerModel67ProtocolAnalysis;
using Model62 = dataLoggerBrixelModuleProtocolanalysis;
using Model61 = dataLoggerOpticalTableProtocolanalysis;
using FrameRow = Model62::FrameRow;
using dataLoggerCodec::SampleKind;
namespace cmd = dataLoggerCommand;

DataProcessingCenter* resultQueue()
{
    return DataProcessingCenter::getInstance();
}

std::size_t lengthField(ByteView frame)
{
    return frame[0] | frame[1] << 8;
}

uint8_t lowByte(int64_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

// ---- sample frames ------------------------------------------------------------

constexpr dataLoggerCodec::SensorSampleKind sampleKinds[] = {
    {28, SampleKind::WordPair},   {93, SampleKind::WordPair},    {95, SampleKind::WordPair},
    {96, SampleKind::GateState96}, {97, SampleKind::GateEdge},   {99, SampleKind::WordPair},
    {104, SampleKind::Int32},     {107, SampleKind::WordPair},   {149, SampleKind::WordPair},
    {150, SampleKind::GateEdge},  {161, SampleKind::Adpcm},      {174, SampleKind::Valid30},
    {175, SampleKind::Valid30},   {185, SampleKind::Unsigned24}, {186, SampleKind::Int32Word},
    {202, SampleKind::Int32},     {203, SampleKind::WordPair},   {274, SampleKind::GateEdge},
};
constexpr int photogateBlocks[] = {97, 150, 274};
// Indices count the block's bytes; a photogate block ends the frame.
const dataLoggerCodec::MultiChannelFamily sampleFrames{{sampleKinds, true, false}, photogateBlocks};

// Single readings of 0x1E: a block must be exactly one entry.
constexpr dataLoggerCodec::SensorSampleKind singleKinds[] = {
    {28, SampleKind::WordPair},   {93, SampleKind::WordPair},  {95, SampleKind::WordPair},
    {99, SampleKind::WordPair},   {104, SampleKind::Int32},    {107, SampleKind::WordPair},
    {113, SampleKind::Unsigned24Byte}, {149, SampleKind::WordPair}, {174, SampleKind::Valid30},
    {175, SampleKind::Valid30},   {185, SampleKind::Unsigned24}, {186, SampleKind::Int32Word},
    {202, SampleKind::Int32},     {203, SampleKind::WordPair},
};
constexpr dataLoggerCodec::SampleBlockRules singleRules{singleKinds, true, false};

void realTimeSamples(const DataLoggerInfo& device, ByteView frame)
{
    dataLoggerCodec::multiChannelDataParsing(device, frame, {}, sampleFrames);
}

void singleCollection(const DataLoggerInfo& device, ByteView frame)
{
    if (auto samples = Codec::singleReadings(device.deviceMac, frame))
        dataLoggerDatacalculateBatch(std::move(*samples));
}

void parseSensorInfo(const DataLoggerInfo& device, ByteView frame)
{
    if (auto sensor = Codec::sensorFromFrame(device, frame))
        dataLoggerCodec::registerSensor(std::move(*sensor));
}

// ---- status and experiment frames -----------------------------------------------

void parseOfflineTestCreation(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) != 6)
        return;
    resultQueue()->postDataLoggerStatus(device, frame[3] == 1 ? CALLBACKTYPE_updateDataLoggerCreateOFFLineTestSuccess
                                                              : CALLBACKTYPE_updateDataLoggerCreateOFFLineTestFail);
}

std::string decimalText(ByteView bytes, std::size_t at)
{
    return std::to_string(bytes[at]);
}

// Fixed experiment: start time, duration and the interval field, unless
// the thirteen bytes are all 0xFF (no experiment set).
void parseFixExpInfo(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) < 20)
        return;
    const ByteView fields = frame.subspan(3, 13);
    if (std::all_of(fields.begin(), fields.end(), [](uint8_t b) { return b == 0xFF; }))
        return;
    offlineSetInfo info;
    info.startTime = decimalText(fields, 0) + "-" + decimalText(fields, 1) + "-" + decimalText(fields, 2) + " "
        + decimalText(fields, 3) + ":" + decimalText(fields, 4) + ":" + decimalText(fields, 5);
    info.setValue1 = fields[6] * 3600 + fields[7] * 60 + fields[8];
    info.setValue2 = *FrameReader(fields).u32(9);
    info.deviceMac = device.deviceMac;
    resultQueue()->postTimingExpInfo(info);
}

// Default experiment: duration and the one-byte interval field.
void parseDefaultExpInfo(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) <= 13)
        return;
    offlineSetInfo info;
    info.setValue1 = frame[3] * 3600 + frame[4] * 60 + frame[5];
    info.setValue2 = frame[6];
    info.deviceMac = device.deviceMac;
    resultQueue()->postTimingExpInfo(info);
}

void parseTitrationPowerStatus(const DataLoggerInfo& device, ByteView frame)
{
    if (lengthField(frame) > 5)
        Model67::getInstance()->parseTitrationPowerStatus(device, frame);
}

void parseSerialNumber(const DataLoggerInfo& device, ByteView frame)
{
    if (frame[0] != 9)
        return;
    resultQueue()->postSerialNumber(device, dataLoggerShortFrame::hexText(frame.data() + 3, 4));
}

// One stored experiment of the logger's list: its payload is the entry's text.
void parseCompleteOffLineExp(const DataLoggerInfo& device, ByteView frame)
{
    const ByteView text = frame.subspan(3);
    completeOffLineExpInfo entry;
    entry.dataLoggerInfo = device;
    entry.description.describe.assign(text.begin(), text.end());
    resultQueue()->postCompleteOffLineExp(entry);
}

void parseThermalRadiationCalibration(const DataLoggerInfo& device, ByteView frame)
{
    const FrameReader reader(frame);
    const auto bits = reader.u32(5);
    if (!bits)
        return;
    const float value = std::bit_cast<float>(*bits);
    orvDebug("calibrationThermalRadiationSensorResult2:%f\n", static_cast<double>(value));
    // The record keeps 64-bit integers: the value keeps its whole part.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18f) {
        orvDebug("calibrationThermalRadiationSensorResult value out of range\r\n");
        return;
    }
    CalibrationThermalRadiationSensorResult result;
    result.sensorInfo = dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(device.deviceMac, frame[3]);
    if (result.sensorInfo.sensorID == 0)
        return;
    result.resultValue1 = frame[4] != 0 ? 1 : 0;
    result.resultValue2 = static_cast<int64_t>(value);
    resultQueue()->postCalibrationThermalRadiationSensorResult(result);
}

// The hardware-test answer goes to the host as it came after the first five
// bytes, without the last one (its payload, CRC and 0xFD).
void postHardwareTest(const DataLoggerInfo& device, const std::vector<uint8_t>& frame)
{
    if (frame.size() < 9)
        return;
    resultQueue()->postHardwareTestResult(hardwareTestInfo{device.deviceMac, Bytes(frame.begin() + 5, frame.end() - 1)});
}

template <void (Codec::*Handler)(const DataLoggerInfo&, ByteView)>
void offLine(const DataLoggerInfo& device, ByteView frame)
{
    (Codec::getInstance()->*Handler)(device, frame);
}

} // namespace

// The receive table: acknowledgements and other commands have no effect.
namespace {
constexpr FrameRow frameRows[] = {
    {0x10, &Model61::parseDeviceInfo}, // the copy of the record's detail, as model 61
    {0x11, &Model62::firmwareVersionParsing},
    {0x1D, &realTimeSamples},
    {0x1E, &singleCollection},
    {0x1F, &Model67::handle<&Model67::parseStopConfirmation>},
    {0x20, &parseSensorInfo},
    {0x21, &Model67::handle<&Model67::parseIntervalConfirmation>},
    {0x2D, &parseOfflineTestCreation},
    {0x30, &parseFixExpInfo},
    {0x31, &parseDefaultExpInfo},
    {0x32, &Model67::handle<&Model67::parseDeleteConfirmation>},
    {0x33, &Model67::handle<&Model67::parseDeleteAllConfirmation>},
    {0x47, &Model61::parseBLEName},
    {0x52, &parseThermalRadiationCalibration},
    {0x57, &Model67::handle<&Model67::parseIonsCalibrateList>},
    {0x5A, &parseTitrationPowerStatus},
    {0x67, &Model67::handle<&Model67::parseColorimeterHardwareTest>},
    {0x78, &parseSerialNumber},
    {0x7F, &parseCompleteOffLineExp},
    {0x80, &offLine<&Codec::appendOffLineData>},
    {0x81, &offLine<&Codec::parseOffLineStart>},
    {0x82, &offLine<&Codec::parseOffLineData>},
};

// The dialect of the model-59 command table: plain CRC, no request texts,
// unknown byte-list codes sent as they are.
constexpr Family::Dialect dialect{"dataLoggervortaplexProProtocolanalysis", dataLoggerCodec::LongFrameCrc::modbus,
                                  false, true};

// Codes whose frame command differs from the model-59 family's.
enum class OwnPayload { none, bytes, channels };
struct OwnCommand {
    int code;
    uint8_t command;
    OwnPayload payload; // nothing, the request's bytes, or its channels
};
constexpr OwnCommand ownCommands[] = {
    {0x0C, 0x56, OwnPayload::channels}, {0x10, 0xAC, OwnPayload::bytes},
    {0xAB, 0x45, OwnPayload::none},     {0xC2, 0x7F, OwnPayload::none},
    {0xC3, 0x80, OwnPayload::bytes},    {cmd::thermalRadiationCalibration, 0x52, OwnPayload::bytes},
};
} // namespace

dataLoggervortaplexProProtocolanalysis* dataLoggervortaplexProProtocolanalysis::getInstance()
{
    static dataLoggervortaplexProProtocolanalysis instance;
    return &instance;
}

void dataLoggervortaplexProProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
    orvDebug("命令发送同步");
}

void dataLoggervortaplexProProtocolanalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    if (frame.size() > 4 && frame[4] == 0xAC) {
        postHardwareTest(dataLoggerInfo, frame);
        return;
    }
    Model62::dispatchFrame({frameRows}, dataLoggerInfo, frame);
}

std::optional<std::vector<dataLoggerRawData>>
dataLoggervortaplexProProtocolanalysis::realTimeReadings(const std::string& deviceMac, ByteView frame)
{
    return dataLoggerCodec::multiChannelSamples(sampleFrames, deviceMac, frame, {});
}

std::optional<std::vector<dataLoggerSingleRawData>>
dataLoggervortaplexProProtocolanalysis::singleReadings(const std::string& deviceMac, ByteView frame)
{
    return dataLoggerCodec::singleSamples(singleRules, deviceMac, frame);
}

std::optional<RealSensorInfo> dataLoggervortaplexProProtocolanalysis::sensorFromFrame(const DataLoggerInfo& device,
                                                                                    ByteView frame)
{
    if (frame.size() < 2 || lengthField(frame) <= 35)
        return std::nullopt;
    auto sensor = Model67::sensorInfoFromFrame(device, frame, 0);
    if (!sensor)
        return std::nullopt;
    sensor->sensorType = sensor->channel >= 8 ? 4 : 0;
    const bool millivolt = std::find(mVParamSensorTypes.begin(), mVParamSensorTypes.end(), sensor->sensorID)
        != mVParamSensorTypes.end();
    if (millivolt && sensor->sensorParamList.size() > 1) {
        sensorParam& line = sensor->sensorParamList[1];
        line.ismVParam = true;
        if (line.highAD != line.lowAD)
            line.k = static_cast<double>(int64_t(line.highValue) - line.lowValue)
                / static_cast<double>(int64_t(line.highAD) - line.lowAD);
        line.multiple = static_cast<int32_t>(std::pow(10.0, std::clamp(line.decimal, 0, 9)));
        line.b = line.lowValue;
    }
    return sensor;
}

// ---- commands ---------------------------------------------------------------

std::vector<uint8_t> dataLoggervortaplexProProtocolanalysis::makeCmdData(int cmd, std::vector<int> channels, void* param)
{
    const auto frame = [](uint8_t command, ByteView payload = {}) { return dataLoggerCodec::buildLongFrame(command, payload); };
    const auto frameOf = [&frame](uint8_t command, const std::optional<Bytes>& payload) {
        return payload ? frame(command, *payload) : Bytes{};
    };
    const Bytes noBytes;
    const Bytes& bytes = (param && !cmd::carriesRecord(cmd)) ? *static_cast<const Bytes*>(param) : noBytes;

    const auto own = std::find_if(std::begin(ownCommands), std::end(ownCommands),
                                  [cmd](const OwnCommand& row) { return row.code == cmd; });
    if (own != std::end(ownCommands)) {
        switch (own->payload) {
        case OwnPayload::none:
            return frame(own->command);
        case OwnPayload::bytes:
            return frame(own->command, bytes);
        case OwnPayload::channels: {
            Bytes payload;
            for (const int channel : channels)
                payload.push_back(lowByte(channel));
            return frame(own->command, payload);
        }
        }
    }

    switch (cmd) {
    case 0x0A: {
        if (!param)
            return {};
        // The sensor's channel, then the value to switch to when there is one.
        const auto& request = *static_cast<const sensorChannelInfo*>(param);
        Bytes payload{lowByte(dataLoggerSensorInfoManage::getInstance()->findSensorInfo(request.channel).channel)};
        if (const auto value = dataLoggerCodec::leadingNumberByte(request.deviceMac))
            payload.push_back(*value);
        return frame(0x54, payload);
    }
    case 0xA6:
        if (param && dataLoggerShortFrame::calibrationKind(param) != 0)
            return frameOf(0x40, Family::makeNormalSensorDemarcateDataForFactory(
                                     *static_cast<const dataLoggerFactoryDemarcateInfo*>(param)));
        break;
    case 0xCA:
        if (!param)
            return {};
        return frameOf(0x2D, makeCreateFixExpData(*static_cast<const offlineSetInfo*>(param)));
    case 0xE0:
    case 0xED:
        return {};
    default:
        break;
    }
    return Family::buildFamilyCommand(dialect, cmd, channels, param);
}

std::optional<Bytes> dataLoggervortaplexProProtocolanalysis::makeCreateFixExpData(const offlineSetInfo& info)
{
    Bytes payload;
    if (!dataLoggerCodec::appendOfflineStart(payload, info.startTime, info.setValue1)) {
        orvDebug("dataLoggervortaplexProProtocolanalysis makeCreateFixExpData 开始时间为空 \n");
        return std::nullopt;
    }
    dataLoggerShortFrame::putLe32(payload, info.setValue2);
    payload.push_back(lowByte(static_cast<int64_t>(info.channelList.size())));
    for (const int32_t channel : info.channelList)
        payload.push_back(lowByte(channel));
    return payload;
}
