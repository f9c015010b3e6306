#include "dataLoggerNEWBLEProtocolanalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "RequestRecords.h"
#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerMultiChannelData.h"
#include "dataLoggerSampleBlocks.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <algorithm>
#include <cmath>
#include <string>

using dataLoggerCodec::ByteView;
using Bytes = dataLoggerNEWBLEProtocolanalysis::Bytes;

namespace {

namespace cmd = dataLoggerCommand;
using Model67 = dataLoggerModel67ProtocolAnalysis;
using Model62 = dataLoggerBrixelModuleProtocolanalysis;
using FrameRow = dataLoggerNEWBLEProtocolanalysis::FrameRow;
using dataLoggerCodec::SampleKind;

void realTimeSamples(const DataLoggerInfo& device, ByteView frame)
{
    dataLoggerCodec::multiChannelDataParsing(device, frame, {});
}

// This family's frames besides those all long-frame families answer alike.
constexpr FrameRow familyRows[] = {
    {0x11, &dataLoggerNEWBLEProtocolanalysis::parseFWVersion},
    {0x1D, &realTimeSamples},
    {0x1E, &dataLoggerNEWBLEProtocolanalysis::batchSampleDataParsing},
    {0x1F, &Model67::handle<&Model67::parseStopConfirmation>},
    {0x47, &Model67::handle<&Model67::parseBLEName>},
};

// Single readings of 0x1E: a block must be exactly one entry.
constexpr dataLoggerCodec::SensorSampleKind batchKinds[] = {
    {28, SampleKind::WordPair},        {93, SampleKind::WordPair},   {95, SampleKind::WordPair},
    {104, SampleKind::Int32},          {107, SampleKind::WordPair},  {113, SampleKind::Unsigned24Byte},
    {149, SampleKind::WordPair},       {174, SampleKind::Unsigned24}, {175, SampleKind::Unsigned24},
    {186, SampleKind::Int32Word},      {202, SampleKind::Int32},
};
constexpr dataLoggerCodec::SampleBlockRules batchRules{batchKinds, true, false};

// Commands whose frame carries nothing, the request's channels or its bytes.
enum class Payload { none, channels, bytes, firstByte };
struct CommandRow {
    int code;
    uint8_t command;
    Payload payload;
    const char* text; // printed first by the dialects that print
};
constexpr CommandRow commandRows[] = {
    {0x0C, 0x56, Payload::bytes, nullptr},     {0x5E, 0x5E, Payload::bytes, nullptr},
    {0xA1, 0x3E, Payload::none, nullptr},      {0xA2, 0x1D, Payload::channels, nullptr},
    {0xA3, 0x1E, Payload::channels, nullptr},  {0xA4, 0x1F, Payload::none, nullptr},
    {0xA5, 0x20, Payload::none, nullptr},      {0xAA, 0x44, Payload::bytes, nullptr},
    {0xAC, 0x11, Payload::none, "获取版本信息"}, {0xAD, 0x10, Payload::none, "读取设备信息"},
    {0xAF, 0x46, Payload::none, nullptr},      {0xC2, 0x2E, Payload::none, nullptr},
    {0xC3, 0x2F, Payload::bytes, nullptr},     {0xC4, 0x30, Payload::none, nullptr},
    {0xC5, 0x31, Payload::none, nullptr},      {0xC6, 0x57, Payload::none, nullptr},
    {0xC7, 0x58, Payload::firstByte, nullptr}, {0xCB, 0x5A, Payload::bytes, nullptr},
    {0xCD, 0x47, Payload::none, nullptr},      {0xCE, 0x32, Payload::bytes, nullptr},
    {0xCF, 0x33, Payload::none, nullptr},      {0xE0, 0x65, Payload::bytes, nullptr},
    {0xE4, 0x66, Payload::bytes, nullptr},     {0xEC, 0x67, Payload::none, nullptr},
};

// Codes whose parameter is a record the builder reads: nothing is built
// without it.
constexpr int recordCodes[] = {0x0A, 0x0B, 0xA6, 0xA7, cmd::setFrequencyInterval, 0xAE, 0xC0, 0xCA, 0xE6};

const Bytes& bytesOf(const void* param)
{
    static const Bytes empty;
    return param ? *static_cast<const Bytes*>(param) : empty;
}

uint8_t lowByte(int64_t value)
{
    return static_cast<uint8_t>(value & 0xFF);
}

Bytes channelBytes(const std::vector<int>& channels)
{
    Bytes out;
    for (const int channel : channels)
        out.push_back(lowByte(channel));
    return out;
}

void say(const dataLoggerNEWBLEProtocolanalysis::Dialect& dialect, const char* text)
{
    if (dialect.printsRequestTexts && text)
        orvDebug("%s", text);
}

// The byte of the calibration payloads of the entry count and the selected
// entry's place (its index + 1), four bits each; false, nothing appended,
// when either needs more.
[[nodiscard]] bool putEntriesByte(Bytes& out, std::size_t entries, int64_t selected)
{
    return dataLoggerCodec::putNibbles(out, int64_t(entries), selected + 1);
}

// The head of the two-point and factory payloads: that byte, the channel
// byte and the 16-bit sensor id; false when a field needs more.
[[nodiscard]] bool putEntriesHead(Bytes& out, std::size_t entries, int64_t selected, int64_t channel,
                                  int64_t sensorID)
{
    if (!putEntriesByte(out, entries, selected) || !dataLoggerCodec::putByte(out, channel)
        || !dataLoggerCodec::fitsUnsigned(sensorID, 16))
        return false;
    out.push_back(lowByte(sensorID));
    out.push_back(lowByte(sensorID >> 8));
    return true;
}

} // namespace

const dataLoggerNEWBLEProtocolanalysis::Dialect dataLoggerNEWBLEProtocolanalysis::dialect{
    "dataLoggerNEWBLEProtocolanalysis", dataLoggerCodec::LongFrameCrc::complemented, true, false};

dataLoggerNEWBLEProtocolanalysis* dataLoggerNEWBLEProtocolanalysis::getInstance()
{
    static dataLoggerNEWBLEProtocolanalysis instance;
    return &instance;
}

void dataLoggerNEWBLEProtocolanalysis::setCallbackFunction(void (*fn)(CALLBACKTYPE, void*))
{
    callback = fn;
}

void dataLoggerNEWBLEProtocolanalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    parseFamilyFrame({}, dataLoggerInfo, frame);
}

std::vector<uint8_t> dataLoggerNEWBLEProtocolanalysis::makeCmdData(int cmd, std::vector<int> channels, void* param)
{
    return buildFamilyCommand(dialect, cmd, channels, param);
}

void dataLoggerNEWBLEProtocolanalysis::parseFamilyFrame(std::span<const FrameRow> ownRows, const DataLoggerInfo& device,
                                                        const std::vector<uint8_t>& frame)
{
    Model62::dispatchFrame({ownRows, familyRows, Model62::sharedFrameRows()}, device, frame);
}

void dataLoggerNEWBLEProtocolanalysis::parseFWVersion(const DataLoggerInfo& device, ByteView frame)
{
    std::map<int32_t, std::string> versions;
    for (auto& [code, version] : Model67::firmwareVersionEntries(frame))
        versions.emplace(code, std::move(version));
    DataProcessingCenter::getInstance()->postFWVersionInfo(device, versions);
}

void dataLoggerNEWBLEProtocolanalysis::batchSampleDataParsing(const DataLoggerInfo& device, ByteView frame)
{
    if (auto samples = dataLoggerCodec::singleSamples(batchRules, device.deviceMac, frame))
        dataLoggerDatacalculateBatch(std::move(*samples));
}

// ---- commands ---------------------------------------------------------------

Bytes dataLoggerNEWBLEProtocolanalysis::buildFamilyCommand(const Dialect& dialect, int code,
                                                           const std::vector<int>& channels, const void* param)
{
    const auto frame = [&dialect](uint8_t command, ByteView payload = {}) {
        return dataLoggerCodec::buildLongFrame(command, payload, dialect.crc);
    };
    const auto frameOf = [&frame](uint8_t command, const std::optional<Bytes>& payload) {
        return payload ? frame(command, *payload) : Bytes{};
    };

    const auto row = std::find_if(std::begin(commandRows), std::end(commandRows),
                                  [code](const CommandRow& r) { return r.code == code; });
    if (row != std::end(commandRows)) {
        say(dialect, row->text);
        switch (row->payload) {
        case Payload::none:
            return frame(row->command);
        case Payload::channels:
            return frame(row->command, channelBytes(channels));
        case Payload::bytes:
            return frame(row->command, bytesOf(param));
        case Payload::firstByte:
            if (bytesOf(param).empty())
                return {};
            return frame(row->command, Bytes{bytesOf(param).front()});
        }
    }

    if (!param && std::find(std::begin(recordCodes), std::end(recordCodes), code) != std::end(recordCodes)) {
        orvDebug("makeCmdData command %d without its record\r\n", code);
        return {};
    }
    switch (code) {
    case 0x0A: {
        say(dialect, "传感器多通道切换");
        const auto value = dataLoggerCodec::leadingNumberByte(static_cast<const sensorChannelInfo*>(param)->deviceMac);
        return frame(0x54, value ? Bytes{*value} : Bytes{});
    }
    case 0x0B:
        return frame(0x55, Bytes{lowByte(*static_cast<const int32_t*>(param))});
    case 0xA6:
        say(dialect, "标定");
        if (dataLoggerShortFrame::calibrationKind(param) == 0)
            return frameOf(0x40, makeNormalSensorDemarcateData(*static_cast<const dataLoggerDemarcateInfoInfo*>(param)));
        return frameOf(0x42, makeNormalSensorDemarcateDataForFactory(
                                 *static_cast<const dataLoggerFactoryDemarcateInfo*>(param)));
    case 0xA7:
        return frameOf(0x41, makeNormalSensorCalibrationInfoData(*static_cast<const dataLoggerCalibrationInfoInfo*>(param)));
    case 0xA8:
        if (bytesOf(param).empty())
            return {};
        return frameOf(0x21, makeIntervalDataByIndex(bytesOf(param).front()));
    case cmd::setFrequencyInterval:
        return frameOf(0x21, makeIntervalData(static_cast<const frequencyRequest*>(param)->interval));
    case 0xAE:
        return frameOf(0x3F, makeTimeData(*static_cast<const setSystemTimeInfo*>(param)));
    case 0xC0:
        return frame(0x43, makeBLENameData(*static_cast<const setNameInfo*>(param)));
    case 0xCA:
        return frameOf(0x2D, makeCreateFixExpData(dialect, *static_cast<const offlineSetInfo*>(param)));
    case 0xE6:
        say(dialect, "接收到设置MAC地址命令");
        return frame(0x49, dataLoggerCodec::macAddressBytes(*static_cast<const std::string*>(param)));
    case cmd::rangeSwitch: {
        const Bytes& range = bytesOf(param);
        if (range.size() < 2 || channels.empty())
            return {};
        return frame(0x48, Bytes{lowByte(channels.front()), lowByte(range[0] + 1), range[1]});
    }
    case 0xED:
        return {};
    default:
        orvDebug("上位机发送命令 未知命令");
        if (dialect.sendsOtherCodes && code >= 0 && code <= 0xFE && !cmd::carriesRecord(code))
            return frame(static_cast<uint8_t>(code), bytesOf(param));
        return {};
    }
}

const std::map<int, double>& dataLoggerNEWBLEProtocolanalysis::intervalTable()
{
    static const std::map<int, double> table{
        {0, 1.25},     {1, 2.5},       {2, 5},         {3, 10},         {4, 20},        {5, 50},      {6, 100},
        {7, 200},      {8, 500},       {9, 1000},      {10, 2000},      {11, 5000},     {12, 10000},  {13, 20000},
        {14, 60000},   {15, 120000},   {16, 300000},   {17, 600000},    {18, 1200000},  {19, 3600000}, {20, 1.0},
        {21, 0.5},     {24, 0.2},      {25, 2.0},      {26, 0.1},       {27, 0.05},     {28, 0.02},   {29, 0.01},
        {30, 0.125},   {31, 0.0624},   {32, 0.03125},
    };
    return table;
}

std::optional<Bytes> dataLoggerNEWBLEProtocolanalysis::makeIntervalData(double x)
{
    orvDebug("设定采集频率1");
    orvDebug("CollectionIntervalMap find true ");
    constexpr double most = 16777215.0;
    struct Unit {
        double bound;
        double factor;
    };
    constexpr Unit units[] = {{most / 1e6, 1e6}, {most / 1e3, 1e3}, {most, 1.0}, {most * 1e3, 1e-3}};
    if (!(x > 0) || !std::isfinite(x)) {
        orvDebug("makeIntervalData interval out of range:%f\r\n", x);
        return std::nullopt;
    }
    for (std::size_t unit = 0; unit < std::size(units); ++unit) {
        if (x <= units[unit].bound) {
            const auto v = static_cast<uint32_t>(x * units[unit].factor);
            return Bytes{static_cast<uint8_t>(unit), lowByte(v), lowByte(v >> 8), lowByte(v >> 16)};
        }
    }
    orvDebug("makeIntervalData interval out of range:%f\r\n", x);
    return std::nullopt;
}

std::optional<Bytes> dataLoggerNEWBLEProtocolanalysis::makeIntervalDataByIndex(int index)
{
    const auto found = intervalTable().find(index);
    if (found == intervalTable().end()) {
        orvDebug("IntervalTable find false\r\n");
        return std::nullopt;
    }
    return makeIntervalData(found->second);
}

std::optional<Bytes> dataLoggerNEWBLEProtocolanalysis::makeCreateFixExpData(const Dialect& dialect,
                                                                            const offlineSetInfo& info)
{
    Bytes payload;
    if (!dataLoggerCodec::appendOfflineStart(payload, info.startTime, info.setValue1)) {
        orvDebug("%s makeCreateFixExpData 开始时间为空 \n", dialect.className);
        return std::nullopt;
    }
    std::optional<Bytes> interval;
    if (info.setValue2 >= 1) {
        interval = info.setValue2 <= 0xFF ? makeIntervalDataByIndex(static_cast<int>(info.setValue2)) : std::nullopt;
    } else if (info.interval > 0) {
        interval = makeIntervalData(info.interval);
    } else {
        orvDebug("%s makeCreateFixExpData 采集间隔为空 \n", dialect.className);
    }
    if (!interval)
        return std::nullopt;
    payload.insert(payload.end(), interval->begin(), interval->end());
    payload.push_back(lowByte(static_cast<int64_t>(info.channelList.size())));
    for (const int32_t channel : info.channelList)
        payload.push_back(lowByte(channel));
    return payload;
}

std::optional<Bytes> dataLoggerNEWBLEProtocolanalysis::makeTimeData(const setSystemTimeInfo& info)
{
    orvDebug("设置系统时间：makeTimeData \n");
    const auto time = dataLoggerCodec::parseTimeText(info.time);
    if (!time)
        return std::nullopt;
    Bytes payload;
    dataLoggerCodec::appendTimeBytes(payload, *time);
    return payload;
}

Bytes dataLoggerNEWBLEProtocolanalysis::makeBLENameData(const setNameInfo& info)
{
    const std::size_t n = std::min<std::size_t>(info.name.size(), 12);
    return Bytes(info.name.begin(), info.name.begin() + static_cast<std::ptrdiff_t>(n));
}

std::optional<Bytes> dataLoggerNEWBLEProtocolanalysis::makeNormalSensorCalibrationInfoData(
    const dataLoggerCalibrationInfoInfo& info)
{
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(info.virtualChannel);
    if (sensor.sensorParamList.empty()) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", "sensor without parameter entries");
        return std::nullopt;
    }
    if (info.adValueList.empty()) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", "no calibration value");
        return std::nullopt;
    }
    Bytes payload;
    if (!dataLoggerCodec::putByte(payload, sensor.channel)
        || !putEntriesByte(payload, sensor.sensorParamList.size(), sensor.paramIndex))
        return std::nullopt;
    const int64_t first = info.adValueList.front();
    const std::optional<int> ad = dataLoggerDataBaseConversion::getInstance()->convertADValue(
        sensor, {sensor.sensorParamList.front().multiple * info.calibrateValue});
    if (sensor.sensorID != 148 && !ad) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", "no AD value of the calibration value");
        return std::nullopt;
    }
    const double v = sensor.sensorID == 148 ? static_cast<double>(first) : static_cast<double>(first) - *ad;
    const Bytes coded = dataLoggerCodec::valueToBytes(v, 0);
    if (coded.empty())
        return std::nullopt;
    payload.insert(payload.end(), coded.begin(), coded.end());
    return payload;
}

std::optional<Bytes> dataLoggerNEWBLEProtocolanalysis::makeNormalSensorDemarcateData(
    const dataLoggerDemarcateInfoInfo& info)
{
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(info.virtualChannel);
    const auto& entries = sensor.sensorParamList;
    if (sensor.isMorePoint || entries.empty()) {
        orvDebug("makeNormalSensorDemarcateData sensor without two-point entries\r\n");
        return std::nullopt;
    }
    Bytes payload;
    if (!putEntriesHead(payload, entries.size(), info.paramIndex, sensor.channel, sensor.sensorID))
        return std::nullopt;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The registry keeps an entry's points in units of its last decimal
        // and its range as values: both go back as the logger sent them.
        const sensorParam& e = entries[i];
        const double scale = std::pow(10.0, e.decimal);
        dataLoggerCodec::CalibrationItem item{e.decimal,          double(e.offset),   double(e.lowAD),
                                              double(e.highAD),   e.lowValue / scale, e.highValue / scale,
                                              e.minValue,         e.maxValue};
        if (static_cast<int64_t>(i) == info.paramIndex) {
            item.offset = double(info.offset);
            item.lowAD = double(info.lowAD);
            item.highAD = double(info.highAD);
            item.lowValue = info.lowValue;
            item.highValue = info.highValue;
        }
        if (!dataLoggerCodec::appendCalibrationItem(payload, item))
            return std::nullopt;
    }
    return payload;
}

std::optional<Bytes> dataLoggerNEWBLEProtocolanalysis::makeNormalSensorDemarcateDataForFactory(
    const dataLoggerFactoryDemarcateInfo& info)
{
    orvDebug("厂商标定makeNormalSensorDemarcateData：");
    const auto& entries = info.paramList;
    if (info.isMorePoint || entries.empty())
        return std::nullopt;
    Bytes payload;
    if (!putEntriesHead(payload, entries.size(), info.paramIndex, info.channel, info.sensorID))
        return std::nullopt;
    for (const factoryDemarcateParam& e : entries) {
        if (!dataLoggerCodec::appendCalibrationItem(
                payload, {e.decimal, double(e.offset), double(e.lowAD), double(e.highAD), e.lowValue, e.highValue,
                          e.minValue, e.maxValue}))
            return std::nullopt;
    }
    return payload;
}
