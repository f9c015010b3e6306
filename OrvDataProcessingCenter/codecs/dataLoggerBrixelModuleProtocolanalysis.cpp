/*
 * Decodes the long frames of one logger family and builds the command frames sent to it. A
 * received frame is cut to its length, its command byte is looked up in the handler tables, and
 * the handler either forwards to the model 67 parser or decodes here and posts the result. Command
 * 0x72 carries both module descriptions and live values: a description registers the sensors of a
 * device, and later live values look them up by device and channel. Live samples are numbered by
 * mutex-guarded counters per device and channel, which restart when a collection starts.
 */
#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerModel67ProtocolAnalysis.h"
#include "dataLoggerMultiChannelData.h"
#include "dataLoggerSensorDataBase.h"
#include "dataLoggerSensorInfoManage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

using dataLoggerCodec::ByteView;
using dataLoggerCodec::FrameReader;

namespace {

using Bytes = std::vector<uint8_t>;
using Model67 = dataLoggerModel67ProtocolAnalysis;

DataProcessingCenter* resultQueue()
{
    return DataProcessingCenter::getInstance();
}

// The length is little-endian: bytes 0x13 0x00 give 19. Both bytes are read without a check, so
// the view must hold at least two.
std::size_t lengthField(ByteView frame)
{
    return frame[0] | frame[1] << 8;
}

// The one payload byte of a frame of length 6.
std::optional<uint8_t> soleByte(ByteView frame)
{
    // Any other length gives an empty result, so callers treat a frame of unexpected size as
    // carrying no answer.
    if (lengthField(frame) != 6)
        return std::nullopt;
    return FrameReader(frame).u8(3);
}

void parseStorageModeResult(const DataLoggerInfo& device, ByteView frame)
{
    // A byte of 0 posts the True callback and any other value the False one. Without a byte
    // nothing is posted.
    if (const auto s = soleByte(frame))
        resultQueue()->postDataLoggerStatus(device, *s == 0 ? CALLBACKTYPE_ZephyraEnterStorageModeResultTrue
                                                            : CALLBACKTYPE_ZephyraEnterStorageModeResultFalse);
}

using FrameRow = dataLoggerBrixelModuleProtocolanalysis::FrameRow;

// These rows are also handed out through sharedFrameRows, so a change here affects every user of
// that table as well.
constexpr FrameRow sharedRows[] = {
    {0x10, &dataLoggerBrixelModuleProtocolanalysis::deviceIdentityParsing},
    {0x20, &Model67::handle<&Model67::parseSensorInfo>},
    {0x21, &Model67::handle<&Model67::parseIntervalConfirmation>},
    {0x2D, &Model67::handle<&Model67::parseOfflineTestCreation>},
    {0x2E, &Model67::handle<&Model67::parseCompleteOffLineExp>},
    {0x2F, &dataLoggerBrixelModuleProtocolanalysis::offlineTransferParsing},
    {0x30, &dataLoggerBrixelModuleProtocolanalysis::timingExperimentParsing},
    {0x31, &Model67::handle<&Model67::parseTimingExpInfo>},
    {0x32, &Model67::handle<&Model67::parseDeleteConfirmation>},
    {0x33, &Model67::handle<&Model67::parseDeleteAllConfirmation>},
    {0x57, &Model67::handle<&Model67::parseIonsCalibrateList>},
    {0x5A, &Model67::handle<&Model67::parseTitrationPowerStatus>},
    {0x5E, &Model67::handle<&Model67::parseDiffractionCalibrationState>},
    {0x65, &Model67::handle<&Model67::parseBleHardwareTest>},
    {0x67, &Model67::handle<&Model67::parseColorimeterHardwareTest>},
};

// dataParsing lists this table before the shared one, so a command entered in both would be
// handled here.
constexpr FrameRow ownRows[] = {
    {0x11, &dataLoggerBrixelModuleProtocolanalysis::firmwareVersionParsing},
    {0x72, &dataLoggerBrixelModuleProtocolanalysis::moduleFrameParsing},
    {0x77, &parseStorageModeResult},
};

// Module id -> sensor ids of its channels.
struct ModuleRow {
    // Both ends of the module range are inclusive.
    uint32_t firstModule;
    uint32_t lastModule;
    uint32_t firstSensor; // one sensor id per module, counting up with the module id
};
// Module 5005 falls in the row starting at 5003, so its sensor id is 313 + 2 = 315. Ids between
// the rows, such as 5012, belong to no module known here.
constexpr ModuleRow moduleRows[] = {
    {5001, 5001, 310}, {5003, 5011, 313}, {5014, 5014, 326}, {5015, 5015, 327}, {6001, 6014, 410},
};
constexpr uint32_t twoSensorModule = 5002; // channels 312 and 311

// Codes this family takes without a frame, silently; others but those with a
// frame print the unknown-command text.
constexpr std::array<int, 32> silentCodes = {
    0x0A, 0x0B, 0x0C, 0x25, 0x5E, 0x6C, 0xA2, 0xA3, 0xA4, 0xA6, 0xA7, 0xA8, 0xAA, 0xAC, 0xAE, 0xC0,
    0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xCA, 0xCB, 0xCD, 0xCE, 0xCF, 0xE6, 0xEC, 0xED, 0xB01, 0xA801,
};

// A null parameter yields a static empty payload, so the returned reference stays valid. Otherwise
// param must point to a Bytes object that outlives the use of the reference.
const Bytes& payloadOf(const void* param)
{
    static const Bytes empty;
    return param ? *static_cast<const Bytes*>(param) : empty;
}

// Replaces the text between the first M and the first dash with the module id: "ABM12-34" with
// module 5003 becomes "ABM5003-34". A name lacking either character is returned unchanged.
std::string deviceNameWithModule(const std::string& name, uint32_t moduleId)
{
    const auto m = name.find('M');
    const auto dash = name.find('-');
    if (m == std::string::npos || dash == std::string::npos)
        return name;
    // An id of zero or one with the top bit set is shown as "0000".
    const std::string number = (moduleId == 0 || (moduleId & 0x80000000u)) ? "0000" : std::to_string(moduleId);
    return name.substr(0, m + 1) + number + name.substr(dash);
}

} // namespace

dataLoggerBrixelModuleProtocolanalysis* dataLoggerBrixelModuleProtocolanalysis::getInstance()
{
    static dataLoggerBrixelModuleProtocolanalysis instance;
    return &instance;
}

void dataLoggerBrixelModuleProtocolanalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    dispatchFrame({ownRows, sharedRows}, dataLoggerInfo, frame);
}

std::span<const dataLoggerBrixelModuleProtocolanalysis::FrameRow> dataLoggerBrixelModuleProtocolanalysis::sharedFrameRows()
{
    return sharedRows;
}

// Tables are searched in the given order and the first matching row wins, so at most one handler
// runs. A command found in no table is dropped without a message.
void dataLoggerBrixelModuleProtocolanalysis::dispatchFrame(std::initializer_list<std::span<const FrameRow>> tables,
                                                           const DataLoggerInfo& device, const std::vector<uint8_t>& frame)
{
    if (frame.empty())
        return;
    const auto cut = dataLoggerCodec::readLongFrame(frame);
    if (!cut) {
        orvDebug("long frame shorter than its length:%zu\r\n", frame.size());
        return;
    }
    // Bytes 0 and 1 hold the length and byte 2 the command, which is why the handlers read their
    // payload from offset 3. They receive the cut frame, not the buffer as it arrived.
    const uint8_t command = (*cut)[2];
    for (const std::span<const FrameRow> rows : tables) {
        const auto row = std::find_if(rows.begin(), rows.end(), [command](const FrameRow& r) { return r.command == command; });
        if (row != rows.end()) {
            row->handler(device, *cut);
            return;
        }
    }
}

void dataLoggerBrixelModuleProtocolanalysis::deviceIdentityParsing(const DataLoggerInfo& device, ByteView frame)
{
    // Decoding starts from a blank detail record, and nothing is posted when the frame yields
    // none.
    if (const auto detail = Model67::deviceInfoDetail(DataLoggerDetail{}, frame))
        resultQueue()->postParameter(device, *detail);
}

void dataLoggerBrixelModuleProtocolanalysis::firmwareVersionParsing(const DataLoggerInfo& device, ByteView frame)
{
    Model67::getInstance()->parseFirmwareVersions(device, frame);
}

// The 13 payload bytes are six for the start date and time, three for the duration in hours,
// minutes and seconds, and four for the interval.
void dataLoggerBrixelModuleProtocolanalysis::timingExperimentParsing(const DataLoggerInfo& device, ByteView frame)
{
    const FrameReader reader(frame);
    // The declared length and the bytes really present are checked separately, since the fields
    // are indexed directly afterwards.
    if (lengthField(frame) < 19 || !reader.has(3, 13))
        return;
    const ByteView fields = frame.subspan(3, 13);
    // A payload made up entirely of 0xFF bytes is treated as holding no experiment, so nothing is
    // posted.
    if (std::all_of(fields.begin(), fields.end(), [](uint8_t b) { return b == 0xFF; }))
        return;
    const auto number = [&](std::size_t i) { return std::to_string(fields[i]); };
    offlineSetInfo info;
    // Numbers are not zero-padded: bytes 24, 3, 7, 9, 5, 0 give "24-3-7 9:5:0".
    info.startTime = number(0) + "-" + number(1) + "-" + number(2) + " " + number(3) + ":" + number(4) + ":" + number(5);
    // The duration is converted to seconds: 1, 30, 15 gives 3600 + 1800 + 15 = 5415.
    info.setValue1 = fields[6] * 3600 + fields[7] * 60 + fields[8];
    info.interval = dataLoggerCodec::bytesToValue(fields[9], fields[10], fields[11], fields[12]);
    info.deviceMac = device.deviceMac;
    resultQueue()->postTimingExpInfo(info);
}

void dataLoggerBrixelModuleProtocolanalysis::offlineTransferParsing(const DataLoggerInfo& device, ByteView frame)
{
    // The model 67 parser handles the transfer itself and calls back with the record bytes, which
    // are then decoded as multi-channel data.
    Model67::parseOfflineTransfer(device, frame, [](const DataLoggerInfo& owner, ByteView records) {
        dataLoggerCodec::multiChannelDataParsing(owner, records, {true, false});
    });
}

void dataLoggerBrixelModuleProtocolanalysis::moduleFrameParsing(const DataLoggerInfo& device, ByteView frame)
{
    // The tables hold plain function pointers, so this forwards to the single instance, whose
    // sample counters are needed for live values.
    getInstance()->parseModuleFrame(device, frame);
}

void dataLoggerBrixelModuleProtocolanalysis::parseModuleFrame(const DataLoggerInfo& device, ByteView frame)
{
    const std::size_t length = lengthField(frame);
    const FrameReader reader(frame);
    uint8_t kind = 0;
    uint16_t headerSensorId = 0;
    ByteView data;
    // The long header is tried first. A frame of length 14 or more whose byte 6 is above 3 falls
    // through to the short layout, where the kind is at byte 3. A missing byte reads as 0xFF and
    // fails the test too.
    if (length >= 14 && reader.u8(6).value_or(0xFF) <= 3) {
        // Long header: a header value (not used), the sensor id, the kind.
        kind = frame[6];
        // Reading without a check is fine because byte 6 was just found, so bytes 4 and 5 exist.
        // Short headers leave the sensor id at 0.
        headerSensorId = *reader.u16(4);
        data = frame.subspan(7);
    } else if (length >= 11 && reader.u8(3).value_or(0xFF) <= 3) {
        kind = frame[3];
        data = frame.subspan(4);
    } else {
        return;
    }
    // Kinds 1 and 3 pass the header test but are ignored here.
    if (kind == 0)
        parseRealTimeValue(device, data, headerSensorId);
    else if (kind == 2)
        parseModuleDescription(device, data);
}

void dataLoggerBrixelModuleProtocolanalysis::parseRealTimeValue(const DataLoggerInfo& device, ByteView data,
                                                                uint16_t headerSensorId)
{
    const FrameReader reader(data);
    // Byte 0 is the channel, counted from 1, byte 1 selects the value format and the value starts
    // at byte 2. Three bytes are the least that can hold any value.
    if (data.size() < 3 || data[0] == 0)
        return;
    const int channel = data[0];
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findChannelSensorInfo(device.deviceMac, channel);
    // The registered sensor takes precedence and the id from the header is only a fallback. With
    // no registered sensor and a short header the id is 0, and the value is dropped.
    const int32_t sensorId = sensor.sensorID > 0 ? static_cast<int32_t>(sensor.sensorID) : headerSensorId;
    if (sensorId <= 0)
        return;

    std::vector<int32_t> values;
    switch (data[1]) {
    case 0: {
        const auto value = reader.s32(2);
        if (!value)
            return;
        values = {*value};
        break;
    }
    case 1: {
        const auto bits = reader.u32(2);
        // A float needs the scale from the registered sensor's first parameter entry, so it is
        // dropped until the channel has one.
        if (!bits || sensor.sensorParamList.empty())
            return;
        float x = 0;
        static_assert(sizeof x == sizeof *bits);
        // Copying the bytes reinterprets the bits without breaking aliasing rules: 0x41480000
        // becomes 12.5, and a multiple of 10 then gives 125.
        std::memcpy(&x, &*bits, sizeof x);
        // The reading times the sensor's scale, in single precision.
        const float scaled = x * static_cast<float>(sensor.sensorParamList.front().multiple);
        // Casting NaN, infinity or a float beyond the int32 range is undefined behaviour, so those
        // are rejected first. The limit is 2 to the power 31.
        if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483648.0f) {
            orvDebug("dataLoggerBrixelModuleProtocolanalysis value out of range:%f\r\n", static_cast<double>(scaled));
            return;
        }
        // The cast cuts towards zero, so 127.5 is stored as 127.
        values = {static_cast<int32_t>(scaled)};
        break;
    }
    case 2:
        // Every remaining byte becomes a value of its own, and the size check above guarantees at
        // least one.
        values.assign(data.begin() + 2, data.end());
        break;
    default:
        return;
    }

    dataLoggerRawData raw;
    raw.sensorID = sensorId;
    raw.channel = channel;
    raw.adValueList = std::move(values);
    // The number is taken only once a value has been accepted, so dropped readings leave no gaps
    // in the index.
    raw.index = nextSampleIndex(device.deviceMac, channel);
    raw.deviceMac = device.deviceMac;
    std::vector<dataLoggerRawData> readings;
    readings.push_back(std::move(raw));
    dataLoggerDatacalculate(std::move(readings));
}

void dataLoggerBrixelModuleProtocolanalysis::parseModuleDescription(const DataLoggerInfo& device, ByteView data)
{
    const FrameReader reader(data);
    // Five bytes are required: a 32-bit module id and the channel count. This makes both direct
    // reads below valid.
    if (data.size() <= 4)
        return;
    const uint32_t moduleId = *reader.u32(0);
    const int channelCount = data[4];
    orvDebug("dInfo.deviceName:%s\n", device.deviceName.c_str());
    // The name is posted before the module type is looked up, so the host gets it for unknown
    // modules as well.
    resultQueue()->postBLEName(setNameInfo{deviceNameWithModule(device.deviceName, moduleId), device.deviceMac});

    dataLoggerSensorInfoManage* sensors = dataLoggerSensorInfoManage::getInstance();
    std::vector<uint32_t> types = moduleSensorTypes(moduleId, channelCount);
    // An unknown module yields no types, so sensors registered earlier for this device are removed
    // instead of being kept for the wrong module.
    if (types.empty()) {
        sensors->removeDeviceSensorInfo(device.deviceMac, false);
        return;
    }
    // A channel count of 0 falls back to the number of known types. For module 5002, count 0
    // registers 312 and 311, count 1 only 312, and count 4 gives 312, 311, 312, 312, because
    // missing types are filled with the first one.
    const std::size_t m = channelCount > 0 ? static_cast<std::size_t>(channelCount) : types.size();
    const uint32_t first = types.front();
    types.resize(std::max(m, types.size()), first);

    for (std::size_t i = 1; i <= m; ++i) {
        RealSensorInfo sensor;
        sensor.deviceMac = device.deviceMac;
        sensor.deviceID = static_cast<uint32_t>(device.deviceType);
        sensor.channel = static_cast<int32_t>(i);
        // Channels count from 1 while the type list counts from 0.
        sensor.sensorID = types[i - 1];
        SensorDataBaseInfo row;
        dataLoggerSensorDataBase::getInstance()->findSensorDataBaseInfo(static_cast<int32_t>(sensor.sensorID), row);
        sensorParam range;
        // Limits are stored as scaled numbers: with two decimals, a maximum of 50 becomes 5000.
        const double scale = std::pow(10.0, row.decimal_num);
        range.maxValue = scale * row.value_max;
        range.minValue = scale * row.value_min;
        range.decimal = row.decimal_num;
        if (range.maxValue == range.minValue) {
            range.minValue = std::numeric_limits<double>::min();
            range.maxValue = std::numeric_limits<double>::max();
        }
        sensor.sensorParamList.push_back(range);
        sensors->updateSensorInfo(std::move(sensor));
    }
}

std::vector<uint32_t> dataLoggerBrixelModuleProtocolanalysis::moduleSensorTypes(uint32_t moduleId, int channelCount)
{
    std::vector<uint32_t> types;
    // This module is handled before the table because its two channels have different sensor ids,
    // which a row cannot express. The channel count is not used for it.
    if (moduleId == twoSensorModule)
        return {312, 311};
    for (const ModuleRow& row : moduleRows) {
        // The ranges do not overlap, so at most one row fills the list. All channels get the same
        // id, and a count of 0 or less still gives one entry. No match leaves the list empty,
        // which the caller reads as an unknown module.
        if (moduleId >= row.firstModule && moduleId <= row.lastModule)
            types.assign(channelCount > 1 ? static_cast<std::size_t>(channelCount) : 1,
                         row.firstSensor + (moduleId - row.firstModule));
    }
    return types;
}

int64_t dataLoggerBrixelModuleProtocolanalysis::nextSampleIndex(const std::string& deviceMac, int channel)
{
    const std::lock_guard lock(m_counterMutex);
    // The post-increment hands out the old value, so the first sample of a channel gets index 0.
    // The lock keeps two threads from receiving the same number.
    return m_sampleCounters[deviceMac][channel]++;
}

void dataLoggerBrixelModuleProtocolanalysis::collectionStarts(const std::string& deviceMac)
{
    const std::lock_guard lock(m_counterMutex);
    // Removing the device's entry resets all its channels at once, while other devices keep
    // counting.
    m_sampleCounters.erase(deviceMac);
}

// An empty result means there is no frame for the command. The channel list matters only for the
// sensor control command.
std::vector<uint8_t> dataLoggerBrixelModuleProtocolanalysis::makeCmdData(int cmd, std::vector<int> channels,
                                                                         void* param)
{
    using dataLoggerCodec::buildLongFrame;
    switch (cmd) {
    case 0x10:
        return buildLongFrame(0x71);
    case 0xA1:
        return buildLongFrame(0x3E);
    case 0xA5: {
        // One command produces two frames in a single buffer, with 0x74 ahead of 0x73.
        Bytes frames = buildLongFrame(0x74);
        const Bytes second = buildLongFrame(0x73, Bytes{0x01});
        frames.insert(frames.end(), second.begin(), second.end());
        return frames;
    }
    case 0xAF:
        return buildLongFrame(0x46);
    case 0xE0:
        return buildLongFrame(0x65, payloadOf(param));
    case 0xE4:
        return buildLongFrame(0x66, payloadOf(param));
    case dataLoggerCommand::zephyraEnterStorageMode:
        return buildLongFrame(0x77);
    case dataLoggerCommand::controlSensor: {
        if (!param)
            return {};
        const auto& request = *static_cast<const dataLoggerCommand::sensorControlRequest*>(param);
        const Bytes payload = sensorControlPayload(request.request, request.sensor, channels);
        // If no payload can be built for the request, no frame is built either, rather than one
        // with an empty body.
        return payload.empty() ? Bytes{} : buildLongFrame(0x70, payload);
    }
    case 0xAD:
        orvDebug("读取设备信息");
        return {};
    default:
        // Listed codes differ from unknown ones only in that they print no message. Both return an
        // empty result.
        if (std::find(silentCodes.begin(), silentCodes.end(), cmd) == silentCodes.end())
            orvDebug("上位机发送命令 未知命令");
        return {};
    }
}
