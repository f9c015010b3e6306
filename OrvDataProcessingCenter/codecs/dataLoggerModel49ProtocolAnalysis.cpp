/*
 * Decodes live data, single readings, sensor descriptions and device parameters of a logger, and
 * builds its command frames without a checksum. Readings go on to the calculation functions,
 * sensor descriptions into the shared sensor registry, and device parameters to the processing
 * centre. The calibration builders for 0xA7 and the two-point 0xA6 look the sensor up in that same
 * registry, so they send nothing while it has no parameter item there. The factory calibration
 * takes all its values from the request.
 */
#include "dataLoggerModel49ProtocolAnalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "RequestRecords.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

using namespace dataLoggerShortFrame;

namespace {

using Frame = dataLoggerModel49ProtocolAnalysis::Frame;

// The frame as its length byte declares it (the whole frame), when the
// vector holds it and it is at least `minimum` long.
bool holds(const Frame& f, size_t minimum) { return f.size() >= 2 && f[1] >= minimum && f.size() >= f[1]; }

// These types carry two 16-bit readings in each sample, which makes four bytes. Both the live data
// and the single readings depend on this list to step through a frame.
bool twoValueType(uint8_t t) { return t == 0x1C || t == 0x5D || t == 0x5F || t == 0x6B || t == 0x95; }

// The 23-byte calibration-point layout (0xA6 two-point, 0xA9 factory). Empty
// when a field cannot carry its value: the channel, the sensor id and the
// decimal places are a byte each, the offset and the AD points signed words
// in the logger's description, the scaled values have 23 bits of magnitude.
std::vector<uint8_t> demarcateFrame(uint8_t command, int32_t channel, uint32_t sensorID, int e, int64_t offset,
                                    int64_t lowAD, int64_t highAD, double lowValue, double highValue,
                                    double minValue, double maxValue)
{
    const double scale = std::pow(10.0, e);
    // The order is the order in the frame: low point, high point, minimum, maximum. The points are
    // scaled as magnitudes, the limits are rounded with their sign.
    int64_t values[4];
    if (!cutToField24(std::fabs(scale * lowValue), values[0]) || !cutToField24(std::fabs(scale * highValue), values[1])
        || !cutToField24(std::round(scale * minValue), values[2])
        || !cutToField24(std::round(scale * maxValue), values[3]))
        return {};
    // The two point values go out as magnitudes with the sign of the request.
    values[0] = lowValue < 0 ? -values[0] : values[0];
    values[1] = highValue < 0 ? -values[1] : values[1];
    // 0x17 is 23 bytes: five up to the decimal places, three words and four three-byte values.
    // Adding a field means changing this length too.
    std::vector<uint8_t> out{command, 0x17};
    if (!putByte(out, channel) || !putByte(out, sensorID) || !putByte(out, e))
        return {};
    for (int64_t word : {offset, lowAD, highAD})
        if (!putWord16(out, word, WordReading::Signed))
            return {};
    for (int64_t v : values)
        putPositiveFlag24(out, v);
    return out;
}

} // namespace

dataLoggerModel49ProtocolAnalysis* dataLoggerModel49ProtocolAnalysis::getInstance()
{
    static dataLoggerModel49ProtocolAnalysis instance;
    return &instance;
}

// The first byte picks the parser and other commands are ignored. No checksum is tested, so each
// parser relies on holds for its bounds.
void dataLoggerModel49ProtocolAnalysis::dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    if (frame.empty())
        return;
    switch (frame[0]) {
    case 0xB2:
        parseChannelBlocks(info, frame);
        break;
    case 0xB3:
        parseChannelValues(info, frame);
        break;
    case 0xB5:
        parseSensorInfo(info, frame);
        break;
    case 0xBD:
        parseDeviceParameter(info, frame);
        break;
    default:
        break;
    }
}

void dataLoggerModel49ProtocolAnalysis::parseChannelBlocks(const DataLoggerInfo& info, const Frame& frame)
{
    // Seven bytes are the head, the block count and the four-byte counter. The minimum also keeps
    // the subtraction below from going under zero.
    if (!holds(frame, 7))
        return;
    const size_t end = size_t(frame[1]) - 4; // the packet counter follows the blocks
    const size_t n = frame[2];
    // One byte per block stands between the count and the blocks. Those bytes are skipped here,
    // and the channel is taken from the block's position instead.
    if (3 + n > end)
        return;
    const uint32_t packet = le32(&frame[end]);
    std::vector<dataLoggerRawData> raws;
    size_t pos = 3 + n;
    for (size_t k = 0; k < n; ++k) {
        // The order of the tests matters: the first makes sure that the block's length byte is
        // there before the second reads it.
        if (pos + 2 > end || pos + 2 + frame[pos + 1] > end)
            return; // a block runs past the counter: drop the frame
        const uint8_t t = frame[pos];
        const uint32_t b = frame[pos + 1];
        const uint8_t* data = &frame[pos + 2];
        // Bytes per sample: type 0x96 has a flag byte and a 32-bit value, the two-value types have
        // two words, 0x68 has one 32-bit value, and the others have one word.
        const uint32_t group = t == 0x96 ? 5 : (twoValueType(t) || t == 0x68) ? 4 : 2;
        // ((P - 1) * b) / group in signed 32-bit arithmetic.
        const int32_t base = int32_t((packet - 1) * b) / int32_t(group);
        // Left-over bytes that do not fill a sample are ignored: seven bytes in groups of two give
        // three samples.
        for (uint32_t i = 0; i < b / group; ++i) {
            const uint8_t* g = data + group * i;
            dataLoggerRawData raw;
            raw.sensorID = t;
            raw.channel = int32_t(k + 1);
            // Packets count from 1 and blocks from 0. Widening before the subtraction keeps a
            // packet number of 0 from wrapping to a huge value.
            raw.blockNumber = int64_t(packet) - 1;
            raw.deviceMac = info.deviceMac;
            // This type brings its own position: the 32-bit value serves both as the reading and
            // as the index, so the computed base is not used. The low four bits of the flag byte
            // mark the upward edge when they equal 1.
            if (t == 0x96) {
                const uint32_t v = le32(g + 1);
                raw.adValueList = {int32_t(v)};
                raw.bUpside = (g[0] & 0x0F) == 1;
                raw.index = int64_t(v);
            } else {
                if (twoValueType(t))
                    raw.adValueList = {le16(g), le16(g + 2)};
                else if (t == 0x68)
                    raw.adValueList = {int32_t(le32(g))};
                else
                    raw.adValueList = {le16(g)};
                // In packet 3 with 20 data bytes of two-byte samples, base is 2 * 20 / 2 = 20, so
                // the samples get 20 to 29. The numbering runs on without gaps only while the
                // block length stays the same from packet to packet.
                raw.index = int32_t(uint32_t(base) + i);
            }
            raws.push_back(std::move(raw));
        }
        pos += 2 + b;
    }
    // Samples are handed over after the last block has been read, so a frame dropped halfway
    // delivers none of them.
    if (!raws.empty())
        dataLoggerDatacalculate(std::move(raws));
}

void dataLoggerModel49ProtocolAnalysis::parseChannelValues(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 3))
        return;
    const size_t end = frame[1];
    const size_t n = frame[2];
    if (3 + n > end)
        return;
    std::vector<dataLoggerSingleRawData> values;
    size_t pos = 3 + n;
    for (size_t j = 0; j < n; ++j) {
        if (pos >= end)
            return;
        const uint8_t t = frame[pos];
        // An entry is the type, one byte that is not read, and the value: four bytes for a single
        // word, six for two words or a 32-bit value.
        const size_t length = (twoValueType(t) || t == 0x68) ? 6 : 4;
        if (pos + length > end)
            return;
        const uint8_t* d = &frame[pos + 2];
        // Unlike in the live data, the channel comes from the list after the count: entry j
        // belongs to byte 3 + j.
        dataLoggerSingleRawData value{t, frame[3 + j], {}, info.deviceMac};
        if (twoValueType(t))
            value.adValueList = {le16(d), le16(d + 2)};
        else if (t == 0x68)
            value.adValueList = {int32_t(le32(d))};
        else
            value.adValueList = {le16(d)};
        values.push_back(std::move(value));
        pos += length;
    }
    dataLoggerDatacalculateBatch(std::move(values));
}

void dataLoggerModel49ProtocolAnalysis::parseSensorInfo(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 23))
        return;
    RealSensorInfo sensor = sensorInfoFrame(info, frame.data());
    sensorParam& param = sensor.sensorParamList.front();
    // The three words are stored again as signed numbers, so FF FF becomes -1 and not 65535. This
    // has to happen before the record moves into the registry.
    param.offset = int16_t(le16(&frame[5]));
    param.lowAD = int16_t(le16(&frame[7]));
    param.highAD = int16_t(le16(&frame[9]));
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(std::move(sensor));
}

void dataLoggerModel49ProtocolAnalysis::parseDeviceParameter(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 22))
        return;
    const DataLoggerDetail detail = deviceParameterDetail(frame, frame[1]);
    // The new list replaces the previous one as a whole and stays in this object after the frame
    // is gone.
    channelList = detail.channelList;
    DataProcessingCenter::getInstance()->postParameter(info, detail);
    DataProcessingCenter::getInstance()->postFWVersion(info, detail.firmwareVersion);
}

// ---- command frames (no checksum) ---------------------------------------------

std::vector<uint8_t> dataLoggerModel49ProtocolAnalysis::makeCmdData(int code, std::vector<int> channels, void* param)
{
    switch (code) {
    // These codes are named so that they send nothing; the default branch would otherwise turn
    // them into payload frames.
    case 0x0A:
    case 0x0B:
    case 0xAE:
    case 0xC0:
    case 0xCA:
        return {};
    case 0xA2:
    case 0xA3: {
        // The length byte counts itself, the command and one byte per channel, so 253 channels are
        // the most that fit.
        if (channels.size() + 2 > 0xFF)
            return {};
        std::vector<uint8_t> out{uint8_t(code), uint8_t(channels.size() + 2)};
        for (int channel : channels)
            out.push_back(uint8_t(channel));
        return out;
    }
    case 0xA6:
        // The kind read from the record decides which of the two types param is cast to, so it
        // must be known before either builder runs.
        if (calibrationKind(param) != 0)
            return makeFactoryDemarcateData(*static_cast<const dataLoggerFactoryDemarcateInfo*>(param));
        return makeDemarcateData(*static_cast<const dataLoggerDemarcateInfoInfo*>(param));
    case 0xA7:
        return makeZeroCalibrationData(*static_cast<const dataLoggerCalibrationInfoInfo*>(param));
    case 0xAC:
        // The command code and the byte sent differ here: 0xAC goes out as 0xAD.
        return {0xAD, 0x02};
    case 0xA801: {
        const auto rate = rateCodeForInterval(static_cast<const frequencyRequest*>(param)->interval);
        if (!rate)
            return {};
        return {0xA8, 0x03, uint8_t(*rate)};
    }
    default: {
        // 0xFF is refused along with everything that does not fit one byte.
        if (code < 0 || code > 0xFE)
            return {};
        return payloadFrame(code, param);
    }
    }
}

std::vector<uint8_t> dataLoggerModel49ProtocolAnalysis::makeZeroCalibrationData(const dataLoggerCalibrationInfoInfo& req)
{
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(req.virtualChannel);
    if (sensor.sensorParamList.empty())
        return {};
    try {
        // The calibrated value is scaled by the first item's multiple and converted into the AD
        // value the sensor should show; without a conversion nothing is sent.
        const std::optional<int> r0 = dataLoggerDataBaseConversion::getInstance()->convertADValue(
            sensor, {sensor.sensorParamList[0].multiple * req.calibrateValue});
        if (!r0)
            return {};
        // at() throws when the request has no reading, and the handler below turns that into an
        // empty frame.
        const int64_t r = req.adValueList.at(0);
        // For a reading of 5100 and a converted value of 5000 the offset is 100. Sensor 0x94 sends
        // 5100 itself and sensor 0xDA sends 83, its distance from 5017.
        const int64_t v = sensor.sensorID == 0x94 ? r : sensor.sensorID == 0xDA ? r - 5017 : r - *r0;
        // The offset is a signed word in the logger's description.
        std::vector<uint8_t> out{0xA7, 0x05, uint8_t(sensor.channel)};
        return putWord16(out, v, WordReading::Signed) ? out : std::vector<uint8_t>{};
    } catch (const std::out_of_range& e) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", e.what());
        return {};
    }
}

std::vector<uint8_t> dataLoggerModel49ProtocolAnalysis::makeDemarcateData(const dataLoggerDemarcateInfoInfo& req)
{
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(req.virtualChannel);
    if (sensor.sensorParamList.empty()) {
        orvDebug("Out of Range error:%s\n", "no sensor parameters");
        return {};
    }
    const sensorParam& range0 = sensor.sensorParamList[0];
    // The decimal places come from log10 of the multiple, which has no usable result for zero or
    // below.
    if (range0.multiple <= 0)
        return {};
    // A multiple of 100 gives two decimal places, so a low value of 12.34 is sent as 1234. Offset
    // and points come from the request, the limits from the stored first item.
    return demarcateFrame(0xA6, sensor.channel, sensor.sensorID, int(std::log10(double(range0.multiple))), req.offset,
                          req.lowAD, req.highAD, req.lowValue, req.highValue, range0.minValue, range0.maxValue);
}

std::vector<uint8_t> dataLoggerModel49ProtocolAnalysis::makeFactoryDemarcateData(const dataLoggerFactoryDemarcateInfo& req)
{
    // Multi-point requests send nothing, and of a longer list just the first entry is used. Its
    // decimal places are taken as given, not derived from a multiple.
    if (req.isMorePoint || req.paramList.empty())
        return {};
    const factoryDemarcateParam& entry = req.paramList[0];
    return demarcateFrame(0xA9, req.channel, req.sensorID, entry.decimal, entry.offset, entry.lowAD, entry.highAD,
                          entry.lowValue, entry.highValue, entry.minValue, entry.maxValue);
}
