/*
 * Decodes the received short frames of a logger family into samples, sensor descriptions and
 * status posts, and builds its command frames. One route table leads each received frame to its
 * handler or status. Live samples are split by the channel list of the logger record, the field
 * that the start command fills and hands to the host; read-out samples are split by the offline
 * experiment object, which a 0xC2 frame has to fill first. The sampling code goes out inside the
 * start command, so it must be set before that. Builders refuse a request by returning an empty
 * frame.
 */
#include "dataLoggerSuperProtocolAnalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerModel1ProtocolAnalysis.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

using namespace dataLoggerShortFrame;

namespace {

using Frame = dataLoggerSuperProtocolAnalysis::Frame;
using Bytes = std::vector<uint8_t>;
using Mexico = dataLoggerMexicoProtocolAnalysis;

bool isOneOf(uint32_t v, std::initializer_list<uint32_t> ids) { return std::find(ids.begin(), ids.end(), v) != ids.end(); }

// Sensor types whose sample word is one 32-bit value, online and offline.
bool wordSensor(uint32_t t, bool offline) { return t == 122 || (!offline && t == 185); }

// The values of a 4-byte sample word.
std::vector<int32_t> wordValues(uint32_t t, const uint8_t* w, bool offline)
{
    // The bytes 01 00 02 00 give {131073} for a word sensor and {1, 2} for any other. Type 185 is
    // a word sensor in live frames only, so the caller has to say where the word came from.
    if (wordSensor(t, offline))
        return {int32_t(le32(w))};
    return {le16(w), le16(w + 2)};
}

dataLoggerRawData sampleRecord(const DataLoggerInfo& info, uint32_t sensorID, int32_t channel, int64_t index)
{
    dataLoggerRawData raw;
    raw.sensorID = int32_t(sensorID);
    raw.channel = channel;
    raw.index = index;
    raw.deviceMac = info.deviceMac;
    return raw;
}

// The event layout: channel (byte 3, 1-16), state (4), a signed time (5-8)
// that is both the value and the sample number; nullopt for another channel.
std::optional<dataLoggerRawData> eventRecord(const DataLoggerInfo& info, const Frame& frame, uint32_t sensorID)
{
    // Bytes up to 8 are read here, so both callers first require a length byte of at least 9.
    const int32_t channel = frame[3];
    if (channel < 1 || channel > 16)
        return std::nullopt;
    const int32_t time = int32_t(le32(&frame[5]));
    dataLoggerRawData raw = sampleRecord(info, sensorID, channel, time);
    raw.adValueList = {time};
    raw.bUpside = frame[4] != 0;
    return raw;
}

// The zero-calibration offset: the first measured value minus the AD value
// of the first range's scale times the request's first value; nullopt
// without a reading or a range, and for a value without an AD value.
std::optional<int64_t> zeroOffset(const RealSensorInfo& sensor, const dataLoggerCalibrationInfoInfo& req)
{
    // An empty range list or reading list makes at(0) throw; the catch turns that into nullopt,
    // the same refusal as a missing AD value. A reading of 1010 against an AD value of 1000 gives
    // the offset 10.
    try {
        const std::optional<int> ad = dataLoggerDataBaseConversion::getInstance()->convertADValue(
            sensor, {sensor.sensorParamList.at(0).multiple * req.value});
        if (!ad)
            return std::nullopt;
        return req.adValueList.at(0) - *ad;
    } catch (const std::out_of_range& e) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", e.what());
        return std::nullopt;
    }
}

} // namespace

dataLoggerSuperProtocolAnalysis* dataLoggerSuperProtocolAnalysis::getInstance()
{
    static dataLoggerSuperProtocolAnalysis instance;
    return &instance;
}

void dataLoggerSuperProtocolAnalysis::dataParsing(DataLoggerInfo dataLoggerInfo, std::vector<uint8_t> frame)
{
    // Rows without a handler only post their status; in rows with one the status is left empty and
    // not used. 0xA0 and 0xFD are handled without a sum check, so their handlers test the frame
    // size themselves.
    static constexpr ShortFrameRoute routes[] = {
        {0xA0, false, &parseOffLineEnd, {}},
        {0xB0, true, nullptr, CALLBACKTYPE_updateDataLoggerOnlineSuccess},
        {0xB1, true, nullptr, CALLBACKTYPE_updateDataLoggerDisConnectSuccess},
        {0xB2, true, &parseSensorData, {}},
        {0xB3, true, &parseSensorDataBatch, {}},
        {0xB4, true, nullptr, CALLBACKTYPE_updateDataLoggerStopCollectionSuccess},
        {0xB5, true, &parseSensorInfo, {}},
        {0xB6, true, nullptr, CALLBACKTYPE_updateDataLoggerDemarcateSuccess},
        {0xB7, true, nullptr, CALLBACKTYPE_updateDataLoggerCalibrationSuccess},
        {0xB9, true, nullptr, CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess},
        {0xBA, true, [](const DataLoggerInfo& i, const Frame& f) { Mexico::getInstance()->parseSerialNumber(i, f); }, {}},
        {0xBC, true, [](const DataLoggerInfo& i, const Frame& f) { Mexico::getInstance()->parseFWVersion(i, f); }, {}},
        {0xBF, true, [](const DataLoggerInfo& i, const Frame& f) { Mexico::getInstance()->parseCPUID(i, f); }, {}},
        {0xC2, true, &parseOffLineExpInfo, {}},
        {0xF0, true, nullptr, CALLBACKTYPE_updateDataLoggerCOMMTestSuccess},
        {0xF6, true, &parseSensorDataTriple, {}},
        {0xFD, false, &parseFamilyReport, {}},
    };
    dispatchShortFrame(routes, dataLoggerInfo, frame);
}

void dataLoggerSuperProtocolAnalysis::parseOffLineEnd(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.size() >= 4 && frame[1] == 7 && frame[2] == 0xC3 && frame[3] == 0)
        DataProcessingCenter::getInstance()->postDataOffLine(info);
}

void dataLoggerSuperProtocolAnalysis::parseFamilyReport(const DataLoggerInfo& info, const Frame& frame)
{
    // The handler is called through a plain function pointer, without an object, so it gets the
    // callback from the instance.
    if (frame.size() >= 3)
        reportFamilyId(getInstance()->callback, info, frame[2]);
}

void dataLoggerSuperProtocolAnalysis::parseSensorData(const DataLoggerInfo& info, const Frame& frame)
{
    // While an offline experiment object exists for this logger, 0xB2 frames belong to its
    // read-out. Their sensor types then come from the experiment's description, not from the
    // sensors registered now.
    if (dataLoggerDeviceManage::getInstance()->hasOffLineExpObject(info.deviceMac)) {
        parseOffLineSensorData(info, frame);
        return;
    }
    const size_t length = frame[1];
    if (length < 7)
        return; // no room for the counter
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    if (frame[2] == 2) {
        if (length < 9)
            return;
        if (auto raw = eventRecord(info, frame, sensors->findChannelSensorID(info.deviceMac, frame[3])))
            dataLoggerDatacalculate({std::move(*raw)});
        return;
    }
    if (frame[2] != 1)
        return;
    // The counter fills the four bytes before the end given by the length byte and starts at 1,
    // the sample index at 0. With length 15 the sample words are bytes 3 to 10 and the counter
    // bytes 11 to 14.
    const uint32_t index = le32(&frame[length - 4]) - 1;
    // The block layout: words of the collecting channels in their order,
    // each channel max(1, t / n) of them; event sensors take no part.
    std::vector<int32_t> channels;
    for (const uint8_t channel : info.rawData) {
        const uint32_t t = sensors->findChannelSensorID(info.deviceMac, channel);
        if (t != 97 && t != 150)
            channels.push_back(channel);
    }
    if (channels.empty())
        return;
    const size_t words = (length - 7) / 4;
    // Six words for three channels make two each, so k = 0 and 1 belong to the first channel. Two
    // words for three channels would give 0, and k / perChannel would divide by it; max makes it 1
    // and the third channel gets nothing. With seven words the last is left over, and the loop
    // condition ignores it.
    const size_t perChannel = std::max<size_t>(1, words / channels.size());
    std::vector<dataLoggerRawData> raws;
    for (size_t k = 0; k < words && k / perChannel < channels.size(); ++k) {
        const int32_t channel = channels[k / perChannel];
        const uint32_t t = sensors->findChannelSensorID(info.deviceMac, channel);
        // Only the record is skipped: k still counts the word, so the words after it stay with
        // their own channels.
        if (t == 0)
            continue;
        dataLoggerRawData raw = sampleRecord(info, t, channel, index);
        raw.adValueList = wordValues(t, &frame[3 + 4 * k], false);
        raws.push_back(std::move(raw));
    }
    dataLoggerDatacalculate(std::move(raws));
}

void dataLoggerSuperProtocolAnalysis::parseOffLineSensorData(const DataLoggerInfo& info, const Frame& frame)
{
    bool found = false;
    const offlineExpData* object = dataLoggerDeviceManage::getInstance()->getOffLineExpObject(info.deviceMac, &found);
    const size_t length = frame[1];
    if (!found || !object || length < 7)
        return;
    // The experiment description's sensor type of a channel (1-16); 0 for
    // a channel it does not list.
    const std::vector<int64_t> types = object->reserveList2;
    // Types are stored by channel number, so channel 1 is entry 0. The bound also covers a
    // description that has not been filled yet: every channel then has type 0 and its samples are
    // dropped.
    auto typeOf = [&types](int64_t channel) {
        return channel >= 1 && size_t(channel) <= std::min<size_t>(types.size(), 16) ? uint32_t(types[size_t(channel - 1)]) : 0u;
    };
    if (frame[2] == 2) {
        if (length < 9)
            return;
        if (auto raw = eventRecord(info, frame, typeOf(frame[3])))
            dataLoggerDatacalculate_OffLine({std::move(*raw)});
        return;
    }
    if (frame[2] != 1)
        return;
    const uint32_t index = le32(&frame[length - 4]) - 1;
    const std::vector<int64_t>& channels = object->reserveList1;
    const size_t words = (length - 7) / 4;
    std::vector<dataLoggerRawData> raws;
    // Here each listed channel has exactly one word, in the order of reserveList1; surplus words
    // or channels are ignored.
    for (size_t k = 0; k < words && k < channels.size(); ++k) {
        const uint32_t t = typeOf(channels[k]);
        if (t == 0)
            continue;
        dataLoggerRawData raw = sampleRecord(info, t, int32_t(channels[k]), index);
        raw.adValueList = wordValues(t, &frame[3 + 4 * k], true);
        raws.push_back(std::move(raw));
    }
    dataLoggerDatacalculate_OffLine(std::move(raws));
}

void dataLoggerSuperProtocolAnalysis::parseSensorDataBatch(const DataLoggerInfo& info, const Frame& frame)
{
    const size_t length = frame[1];
    // This length has a layout of its own and must be tested first: (32 - 2) / 4 would pass it off
    // as seven 4-byte words.
    if (length == 32) {
        dataLoggerDatacalculateBatch(Mexico::tenChannelValues(info, frame));
        return;
    }
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    std::vector<dataLoggerSingleRawData> values;
    // Words are placed by channel number, with no list: channel 3 is at byte 10, and a length of
    // 18 covers channels 1 to 4.
    for (size_t c = 1; c <= (length - 2) / 4; ++c) {
        const uint32_t t = sensors->findChannelSensorID(info.deviceMac, int32_t(c));
        if (t == 0)
            continue;
        values.push_back({int32_t(t), int32_t(c), wordValues(t, &frame[2 + 4 * (c - 1)], false), info.deviceMac});
    }
    dataLoggerDatacalculateBatch(std::move(values));
}

void dataLoggerSuperProtocolAnalysis::parseSensorDataTriple(const DataLoggerInfo& info, const Frame& frame)
{
    Mexico::tripleValues(info, frame, false);
}

const SensorInfoCodings& dataLoggerSuperProtocolAnalysis::sensorDescriptionCodings()
{
    // The codings hold only a span over this array and are returned by reference, so both must be
    // static. The calibration builders get the same object, which keeps the fields they write in
    // line with how parseSensorInfo reads them back.
    static constexpr uint32_t unsignedPoints[] = {4, 5, 6, 33, 40, 41, 42, 43, 44, 61, 63, 91, 133};
    static const SensorInfoCodings codings{unsignedPoints, false};
    return codings;
}

void dataLoggerSuperProtocolAnalysis::parseSensorInfo(const DataLoggerInfo& info, const Frame& frame)
{
    if (auto sensor = sensorDescription(info, frame, sensorDescriptionCodings()))
        dataLoggerCodec::registerSensor(std::move(*sensor));
}

void dataLoggerSuperProtocolAnalysis::parseOffLineExpInfo(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame[1] < 52 || frame[51] != 3)
        return;
    auto* devices = dataLoggerDeviceManage::getInstance();
    // Without an offline object the frame announces a stored experiment, and only its number and
    // frequency are posted. With one it describes the experiment being read out, and the object is
    // filled in place.
    if (!devices->hasOffLineExpObject(info.deviceMac)) {
        completeOffLineExpInfo entry;
        entry.dataLoggerInfo = info;
        entry.description.expNumber = le16(&frame[10]);
        entry.description.frequency = frame[27];
        DataProcessingCenter::getInstance()->postCompleteOffLineExp(entry);
        return;
    }
    bool found = false;
    offlineExpData* object = devices->getOffLineExpObject(info.deviceMac, &found);
    if (!found || !object)
        return;
    object->frrequency = frame[27];
    object->reserveValue = int32_t(le32(&frame[28]));
    // The description of the running read-out, not added to an earlier one.
    object->reserveList1.clear();
    object->reserveList2.clear();
    const uint16_t mask = le16(&frame[32]);
    // The mask 0x0005 lists channels 1 and 3. The type is stored for all 16 channels, collecting
    // or not, because parseOffLineSensorData looks it up by channel number.
    for (int i = 0; i < 16; ++i) {
        if (mask & (1u << i))
            object->reserveList1.push_back(i + 1);
        object->reserveList2.push_back(frame[34 + i]);
    }
}

// ---- command frames ---------------------------------------------------------

std::vector<uint8_t> dataLoggerSuperProtocolAnalysis::makeCmdData(DataLoggerInfo dataLoggerInfo, int cmd,
                                                                  std::vector<int> channels, void* param)
{
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    // An empty frame passes through withFrameSum unchanged, so a refused request never turns into
    // a lone sum byte.
    switch (cmd) {
    case 0x0A:
        return withFrameSum(Mexico::makeCommonCmdData(cmd, param, *this));
    case 0xA2:
        return withFrameSum(makeStartCollectData(std::move(dataLoggerInfo), channels));
    case 0xA6: {
        // Both calibrations' fields as this family's descriptions read them.
        if (calibrationKind(param) != 0)
            return withFrameSum(dataLoggerModel1ProtocolAnalysis::makeFactoryDemarcateData(
                *static_cast<const dataLoggerFactoryDemarcateInfo*>(param), sensorDescriptionCodings(), true));
        const auto& req = *static_cast<const dataLoggerDemarcateInfoInfo*>(param);
        const RealSensorInfo sensor = sensors->findSensorInfo(req.virtualChannel);
        if (sensor.sensorType >= 1 && sensor.sensorType <= 3)
            return {};
        return withFrameSum(makeSensorDemarcateData(sensor, req, sensorDescriptionCodings(), true));
    }
    case 0xA7: {
        const auto& req = *static_cast<const dataLoggerCalibrationInfoInfo*>(param);
        const RealSensorInfo sensor = sensors->findSensorInfo(req.virtualChannel);
        // The sensor type decides the width of the offset field: three bytes for type 2, two in
        // the default case, and no frame for type 3. Sensor 133 takes its offset as a plain signed
        // word.
        switch (sensor.sensorType) {
        case 1:
            return withFrameSum(Mexico::makeNormalSensorCalibrationInfoData(sensor, req));
        case 2:
            return withFrameSum(makeSensor24CalibrationInfoData(sensor, req));
        case 3:
            return {};
        default:
            return withFrameSum(makeNormalSensorCalibrationInfoData(sensor, req, {133}));
        }
    }
    case 0xA8: {
        const auto& bytes = *static_cast<const Bytes*>(param);
        // Nothing is sent now: the code is kept for the next start command, and an empty payload
        // keeps the earlier one.
        if (!bytes.empty())
            samplingCode = bytes.front();
        return {};
    }
    case dataLoggerCommand::setFrequencyInterval: {
        const auto rate = rateCodeForInterval(static_cast<const frequencyRequest*>(param)->interval);
        // Checked before samplingCode is set, so an interval without a rate code leaves the
        // earlier code in force. Otherwise the code is both kept and sent: rate code 5 gives A8 03
        // 05 with the sum B0.
        if (!rate)
            return {};
        samplingCode = uint8_t(*rate);
        return withFrameSum({0xA8, 0x03, uint8_t(*rate)});
    }
    // payloadFrame takes param for a byte vector, so a code that passes a record must not reach
    // it. It also cuts the code to 8 bits: 0x1A2 would go out as A2.
    default:
        // Codes whose request passes a record have no frame of this family.
        if (cmd < 0 || cmd > 0xFE || dataLoggerCommand::carriesRecord(cmd))
            return {};
        return withFrameSum(payloadFrame(cmd, param));
    }
}

std::vector<uint8_t> dataLoggerSuperProtocolAnalysis::makeStartCollectData(DataLoggerInfo info, const std::vector<int>& channels)
{
    std::vector<uint8_t> list;
    for (const int channel : channels)
        list.push_back(uint8_t(channel));
    // No channels in the request means all sensors registered for this logger; if there are none
    // either, no start frame is made.
    if (list.empty()) {
        if (const auto* map = dataLoggerSensorInfoManage::getInstance()->getSensorInfoMap(&info.deviceMac))
            for (const auto& [key, sensor] : *map)
                list.push_back(uint8_t(sensor.channel));
    }
    if (list.empty())
        return {};
    // Channels 1, 3 and 10 give low = 0x05 and high = 0x02. A repeated channel sets the same bit
    // again, and a number outside 1 to 16 sets none.
    uint8_t low = 0, high = 0;
    for (const uint8_t c : list) {
        if (c >= 1 && c <= 8)
            low |= uint8_t(1u << (c - 1));
        else if (c >= 9 && c <= 16)
            high |= uint8_t(1u << (c - 9));
    }
    // The masks are finished by now, as the move empties the list. The callback gets the address
    // of this function's own copy of the record, which ends with the call, so the host must not
    // keep the pointer.
    info.rawData = std::move(list);
    if (callback)
        callback(CALLBACKTYPE_sendDataToDeviceRaw, &info);
    return {0xA2, 0x05, samplingCode.load(), low, high};
}

std::vector<uint8_t> dataLoggerSuperProtocolAnalysis::makeNormalSensorCalibrationInfoData(
    const RealSensorInfo& sensor, const dataLoggerCalibrationInfoInfo& req, std::initializer_list<uint32_t> plainOffsetSensors)
{
    const auto offset = zeroOffset(sensor, req);
    if (!offset)
        return {};
    // The length 5 counts command, length, channel and two offset bytes, not the sum added later.
    // An offset of -5 is FB FF as a plain word and 05 80 as sign and magnitude.
    Bytes out{0xA7, 0x05, uint8_t(sensor.channel)};
    // The plain offsets are signed words in the sensors' descriptions.
    const bool carried = isOneOf(sensor.sensorID, plainOffsetSensors) ? putWord16(out, *offset, WordReading::Signed)
                                                                        : putSignMagnitude16(out, *offset);
    // A writer that refuses the offset has added nothing, so the three header bytes must not go
    // out alone.
    return carried ? out : Bytes{};
}

std::vector<uint8_t> dataLoggerSuperProtocolAnalysis::makeSensor24CalibrationInfoData(const RealSensorInfo& sensor,
                                                                                      const dataLoggerCalibrationInfoInfo& req)
{
    const auto offset = zeroOffset(sensor, req);
    if (!offset)
        return {};
    // One offset byte more than the normal frame, hence length 6: an offset of 70 000 needs more
    // than 15 bits and goes out as 70 11 01.
    Bytes out{0xA7, 0x06, uint8_t(sensor.channel)};
    return putSignMagnitude24(out, *offset) ? out : Bytes{};
}

std::vector<uint8_t> dataLoggerSuperProtocolAnalysis::makeSensorDemarcateData(const RealSensorInfo& sensor,
                                                                              const dataLoggerDemarcateInfoInfo& req,
                                                                              const SensorInfoCodings& reading,
                                                                              bool signFlagOffset)
{
    // A sensor without a unit entry is refused before the shared builder is called; the codings
    // are passed on unchanged.
    if (sensor.unitList.empty()) {
        orvDebug("Out of Range error:%s\n", "no unit text");
        return {};
    }
    return Mexico::makeNormalSensorDemarcateData(sensor, req, reading, signFlagOffset);
}
