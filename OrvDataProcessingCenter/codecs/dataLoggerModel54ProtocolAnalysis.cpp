#include "dataLoggerModel54ProtocolAnalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerModel49ProtocolAnalysis.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace dataLoggerShortFrame;

namespace {

using Frame = dataLoggerModel54ProtocolAnalysis::Frame;
using Bytes = std::vector<uint8_t>;

bool isOneOf(uint32_t v, std::initializer_list<uint32_t> ids) { return std::find(ids.begin(), ids.end(), v) != ids.end(); }

// Sample size of a block of sensor type t.
size_t sampleSize(uint8_t t)
{
    if (isOneOf(t, {28, 93, 95, 107, 149, 104, 113}))
        return 4;
    if (t == 174 || t == 175)
        return 3;
    if (t == 186)
        return 6;
    if (t == 96 || t == 150)
        return 5;
    return 2;
}

// The values of one ordinary sample.
std::vector<int32_t> sampleValues(uint8_t t, const uint8_t* s)
{
    if (isOneOf(t, {28, 93, 95, 107, 149}))
        return {le16(s), le16(s + 2)};
    if (t == 104)
        return {int32_t(le32(s))};
    if (t == 113)
        return {s[1] * 65536 + s[0] * 256 + s[3], s[2]};
    if (t == 174 || t == 175)
        return {int32_t(le24(s))};
    if (t == 186)
        return {int32_t(le32(s)), le16(s + 4)};
    return {le16(s)};
}

// One range of a range-parameter frame with the decimal byte it goes out with.
struct RangeEntry {
    int decimal;
    int64_t offset, lowAD, highAD;
    double lowValue, highValue, minValue, maxValue;
};

// More ranges would not fit the length byte (19r + 5).
constexpr size_t maxRanges = 13;

// offset, low and high AD of a range block: unsigned for these sensor
// types, two's complement for the others.
bool unsignedRangeSensor(uint32_t s) { return isOneOf(s, {20, 33, 40, 41, 42, 43, 44, 61, 63, 91, 133, 160}); }
// How the logger reads those three words back.
WordReading rangeWordReading(uint32_t s)
{
    return unsignedRangeSensor(s) ? WordReading::Unsigned : WordReading::Signed;
}

// The range-parameter frame without its sum; empty when a field cannot carry
// its value: the channel, the sensor id and each range's decimal places a
// byte, the range in use one of the ranges (a description reads any other
// place as the first), the three words as the logger reads them back, the
// scaled values in 23 bits of magnitude.
Bytes rangeParameterFrame(uint8_t command, int32_t channel, uint32_t sensorID, int32_t rangeIndex,
                          const std::vector<RangeEntry>& ranges)
{
    const size_t r = ranges.size();
    if (rangeIndex < 0 || size_t(rangeIndex) >= r)
        return {};
    Bytes out{command, uint8_t(19 * r + 5)};
    if (!putByte(out, channel) || !putByte(out, sensorID) || !putNibbles(out, int64_t(r), rangeIndex))
        return {};
    for (const RangeEntry& e : ranges) {
        const double scale = std::pow(10.0, e.decimal);
        int64_t low = 0, high = 0, minimum = 0, maximum = 0;
        // The two points keep the sign of the scaled double (a value that
        // truncates to 0 may still go out as negative); the limits are cut
        // to integers first.
        if (!cutToField24(std::fabs(e.lowValue * scale), low) || !cutToField24(std::fabs(e.highValue * scale), high)
            || !cutToField24(e.minValue * scale, minimum) || !cutToField24(e.maxValue * scale, maximum))
            return {};
        if (!putByte(out, e.decimal))
            return {};
        for (int64_t word : {e.offset, e.lowAD, e.highAD})
            if (!putWord16(out, word, rangeWordReading(sensorID)))
                return {};
        const auto lowBytes = dataLoggerCodec::magnitude24ToBytes(uint32_t(low), !(e.lowValue * scale < 0));
        const auto highBytes = dataLoggerCodec::magnitude24ToBytes(uint32_t(high), !(e.highValue * scale < 0));
        out.insert(out.end(), lowBytes.begin(), lowBytes.end());
        out.insert(out.end(), highBytes.begin(), highBytes.end());
        putPositiveFlag24(out, minimum);
        putPositiveFlag24(out, maximum);
    }
    return out;
}


} // namespace

dataLoggerModel54ProtocolAnalysis* dataLoggerModel54ProtocolAnalysis::getInstance()
{
    static dataLoggerModel54ProtocolAnalysis instance;
    return &instance;
}

void dataLoggerModel54ProtocolAnalysis::dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    static constexpr ShortFrameRoute routes[] = {
        {0xB2, true, &parseSensorData, {}},
        {0xB3, true, &dataLoggerModel49ProtocolAnalysis::parseChannelValues, {}},
        {0xB4, true, nullptr, CALLBACKTYPE_updateDataLoggerStopCollectionSuccess},
        {0xB5, true, &parseSensorParameter, {}},
        {0xB8, true, nullptr, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess},
        {0xBD, true, &parseDeviceInfo, {}},
        {0xDD, true, &parseBLEName, {}},
        {0xFD, true, &parseFamilyReport, {}},
    };
    dispatchShortFrame(routes, info, frame);
}

void dataLoggerModel54ProtocolAnalysis::parseSensorData(const DataLoggerInfo& info, const Frame& frame)
{
    const size_t length = frame[1];
    if (length < 7)
        return;
    const size_t end = length - 4; // the sequence number follows the blocks
    const size_t n = frame[2];
    if (3 + n > end)
        return;
    const uint32_t sequence = le32(&frame[end]);
    std::vector<dataLoggerRawData> raws;
    size_t pos = 3 + n;
    for (size_t h = 0; h < n; ++h) {
        if (pos + 2 > end || pos + 2 + frame[pos + 1] > end)
            return; // a block runs into the sequence number: drop the frame
        const uint8_t t = frame[pos];
        const uint32_t d = frame[pos + 1];
        const uint32_t size = uint32_t(sampleSize(t));
        // j + trunc((s - 1) * D / size) in signed 32-bit arithmetic, kept as
        // its unsigned 32-bit value.
        const int32_t base = int32_t((sequence - 1) * d) / int32_t(size);
        for (uint32_t j = 0; j < d / size; ++j) {
            const uint8_t* s = &frame[pos + 2 + size * j];
            dataLoggerRawData raw;
            raw.sensorID = t;
            raw.channel = frame[3 + h];
            raw.deviceMac = info.deviceMac;
            if (t == 96) {
                raw.adValueList = {s[4]};
                raw.index = int32_t(le32(s));
                raw.bUpside = s[4] != 0;
            } else if (t == 150) {
                raw.adValueList = {int32_t(le32(s + 1))};
                raw.index = int32_t(le32(s + 1));
                raw.bUpside = (s[0] & 0x0F) == 1;
                raw.channel = s[0] >> 4;
            } else {
                raw.adValueList = sampleValues(t, s);
                raw.index = int64_t(uint32_t(base) + j);
            }
            raws.push_back(std::move(raw));
        }
        if (t == 150)
            break; // a photogate block ends the frame's blocks
        pos += 2 + d;
    }
    dataLoggerDatacalculate(std::move(raws));
}

void dataLoggerModel54ProtocolAnalysis::parseSensorParameter(const DataLoggerInfo& info, const Frame& frame)
{
    const size_t length = frame[1];
    if (length < 24)
        return;
    const size_t r = frame[4] >> 4;
    if (5 + 19 * r > length)
        return; // more ranges than the frame holds
    RealSensorInfo sensor;
    sensor.deviceMac = info.deviceMac;
    sensor.deviceID = uint32_t(info.deviceType);
    sensor.channel = frame[2];
    sensor.sensorID = frame[3];
    const uint32_t s = sensor.sensorID;
    auto point = [s](const uint8_t* b) {
        const int32_t v = unsignedRangeSensor(s) ? int32_t(le16(b)) : int32_t(int16_t(le16(b)));
        return s == 186 ? v * 512 : v;
    };
    for (size_t k = 0; k < r; ++k) {
        const uint8_t* b = &frame[5 + 19 * k];
        sensorParam p;
        p.decimal = b[0];
        p.offset = point(b + 1);
        p.lowAD = point(b + 3);
        p.highAD = point(b + 5);
        p.lowValue = positiveFlag24(b + 7);
        p.highValue = positiveFlag24(b + 10);
        p.minValue = positiveFlag24(b + 13);
        p.maxValue = positiveFlag24(b + 16);
        sensor.sensorParamList.push_back(p);
    }
    const size_t extended = 5 + 19 * r;
    if (length >= extended + 21 && frame[extended] == 0xFF) {
        const uint8_t* b = &frame[extended];
        sensorParam p;
        p.decimal = b[2];
        p.offset = int16_t(le16(b + 3));
        p.lowAD = int16_t(le16(b + 5));
        p.highAD = int16_t(le16(b + 7));
        p.lowValue = positiveFlag24(b + 9);
        p.highValue = positiveFlag24(b + 12);
        p.minValue = positiveFlag24(b + 15);
        p.maxValue = positiveFlag24(b + 18);
        p.multiple = int32_t(std::pow(10.0, std::min(p.decimal, 9)));
        p.k = p.highAD == p.lowAD ? 0.0 : double(p.highValue - p.lowValue) / double(p.highAD - p.lowAD);
        p.b = p.lowValue;
        p.ismVParam = true;
        sensor.sensorParamList.push_back(p);
    }
    const int32_t selected = frame[4] & 0x0F;
    sensor.paramIndex = size_t(selected) < r ? selected : 0;
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(std::move(sensor));
}

void dataLoggerModel54ProtocolAnalysis::parseDeviceInfo(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame[1] < 22)
        return;
    const DataLoggerDetail detail = deviceParameterDetail(frame, frame[1]);
    getInstance()->extensionList = detail.channelList;
    DataProcessingCenter::getInstance()->postParameter(info, detail);
    DataProcessingCenter::getInstance()->postFWVersion(info, detail.firmwareVersion);
}

void dataLoggerModel54ProtocolAnalysis::parseBLEName(const DataLoggerInfo& info, const Frame& frame)
{
    dataLoggerCodec::postBleName(info.deviceMac, dataLoggerCodec::ByteView(frame).subspan(2, frame[1] - 2));
}

void dataLoggerModel54ProtocolAnalysis::parseFamilyReport(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame[1] >= 3)
        reportFamilyId(getInstance()->callback, info, frame[2]);
}

// ---- command frames ---------------------------------------------------------

std::vector<uint8_t> dataLoggerModel54ProtocolAnalysis::makeCmdData(int code, std::vector<int> channels, void* param)
{
    switch (code) {
    case 0x0A: {
        const auto value = dataLoggerCodec::leadingNumberByte(static_cast<const sensorChannelInfo*>(param)->deviceMac);
        return withFrameSum(value ? Bytes{0x0A, 0x03, *value} : Bytes{0x0A, 0x02});
    }
    case 0xA2:
    case 0xA3: {
        if (channels.size() + 2 > 0xFF)
            return {};
        Bytes out{uint8_t(code), uint8_t(channels.size() + 2)};
        for (int channel : channels)
            out.push_back(uint8_t(channel));
        return withFrameSum(out);
    }
    case 0xA6:
        if (calibrationKind(param) != 0)
            return withFrameSum(makeNormalSensorDemarcateDataForFactory(*static_cast<const dataLoggerFactoryDemarcateInfo*>(param)));
        return withFrameSum(makeNormalSensorDemarcateData(*static_cast<const dataLoggerDemarcateInfoInfo*>(param)));
    case 0xA7:
        return withFrameSum(makeNormalSensorCalibrationInfoData(*static_cast<const dataLoggerCalibrationInfoInfo*>(param)));
    case dataLoggerCommand::setFrequencyInterval: {
        const auto rate = rateCodeForInterval(static_cast<const frequencyRequest*>(param)->interval);
        return rate ? withFrameSum({0xA8, 0x03, uint8_t(*rate)}) : Bytes{};
    }
    case 0xAC:
        return withFrameSum({0xAD, 0x02});
    case 0xC0: {
        const std::string& name = static_cast<const setNameInfo*>(param)->name;
        const size_t m = std::min<size_t>(name.size(), 12);
        Bytes out{0xC0, uint8_t(m + 2)};
        out.insert(out.end(), name.begin(), name.begin() + std::ptrdiff_t(m));
        return withFrameSum(out);
    }
    case 0xE6: {
        const auto address = dataLoggerCodec::exactMacAddressBytes(*static_cast<const std::string*>(param));
        if (!address)
            return {};
        Bytes out{0xE6, 0x08};
        out.insert(out.end(), address->begin(), address->end());
        return withFrameSum(out);
    }
    case 0xED:
        return withFrameSum({0xED, 0x02});
    case dataLoggerCommand::rangeSwitch: {
        const auto& bytes = *static_cast<const Bytes*>(param);
        if (channels.empty() || bytes.empty())
            return {};
        return withFrameSum({0x0B, 0x04, uint8_t(channels.front()), bytes.front()});
    }
    default:
        // Codes whose request passes a record (a time, a fixed experiment,
        // acquisition parameters) have no frame of this family.
        if (code < 0 || code > 0xFE || dataLoggerCommand::carriesRecord(code))
            return {};
        return withFrameSum(payloadFrame(code, param));
    }
}

std::vector<uint8_t> dataLoggerModel54ProtocolAnalysis::makeNormalSensorDemarcateData(const dataLoggerDemarcateInfoInfo& req)
{
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(req.virtualChannel);
    const auto& params = sensor.sensorParamList;
    if (req.paramIndex < 0 || size_t(req.paramIndex) >= params.size() || params.size() > maxRanges)
        return {};
    std::vector<RangeEntry> ranges;
    for (const sensorParam& p : params) {
        if (p.multiple <= 0)
            return {}; // no decimal byte for it
        ranges.push_back({int(std::log10(double(p.multiple))), p.offset, p.lowAD, p.highAD, double(p.lowValue),
                          double(p.highValue), p.minValue, p.maxValue});
    }
    RangeEntry& chosen = ranges[size_t(req.paramIndex)];
    chosen.offset = req.offset;
    chosen.lowAD = req.lowAD;
    chosen.highAD = req.highAD;
    chosen.lowValue = req.lowValue;
    chosen.highValue = req.highValue;
    return rangeParameterFrame(0xA6, sensor.channel, sensor.sensorID, sensor.paramIndex, ranges);
}

std::vector<uint8_t> dataLoggerModel54ProtocolAnalysis::makeNormalSensorDemarcateDataForFactory(
    const dataLoggerFactoryDemarcateInfo& req)
{
    if (req.paramList.empty() || req.paramList.size() > maxRanges)
        return {};
    std::vector<RangeEntry> ranges;
    for (const factoryDemarcateParam& p : req.paramList)
        ranges.push_back({p.decimal, p.offset, p.lowAD, p.highAD, p.lowValue, p.highValue, p.minValue, p.maxValue});
    return rangeParameterFrame(0xA9, req.channel, req.sensorID, req.paramIndex, ranges);
}

std::vector<uint8_t> dataLoggerModel54ProtocolAnalysis::makeNormalSensorCalibrationInfoData(
    const dataLoggerCalibrationInfoInfo& req)
{
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(req.virtualChannel);
    try {
        const std::optional<int> r = dataLoggerDataBaseConversion::getInstance()->convertADValue(
            sensor, {sensor.sensorParamList.at(0).multiple * req.calibrateValue});
        if (!r)
            return {};
        const int64_t first = req.adValueList.at(0);
        const int64_t v = sensor.sensorID == 148 ? first : first - *r;
        // The offset goes into the range's offset word.
        std::vector<uint8_t> out{0xA7, 0x06, uint8_t(sensor.channel), uint8_t(sensor.paramIndex)};
        return putWord16(out, v, rangeWordReading(sensor.sensorID)) ? out : std::vector<uint8_t>{};
    } catch (const std::out_of_range& e) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", e.what());
        return {};
    }
}
