/*
 * Decodes the cart's frames into samples, sensor descriptions, device details and attachment
 * reports, and builds the command frames for it. dataParsing picks the handler by the first byte,
 * after a sum test where the route asks for one, and the handler passes its result to the
 * calculation, the sensor registry or the host. The registry links the parts: descriptions (0xB5,
 * 0xF5) fill it, 0xF6 samples take their sensor ids from it, and the calibration builder looks its
 * sensor up there. Channel values that arrive before a description are therefore left out.
 * Handlers check declared lengths before they walk variable blocks and give up the whole frame
 * when a block does not fit.
 */
#include "dataLoggerVuvedCarProtocolAnalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "RequestRecords.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerSensorDataBase.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

using namespace dataLoggerShortFrame;

namespace {

using Frame = dataLoggerVuvedCarProtocolAnalysis::Frame;

// The declared frame (bytes 0 .. L-1) is in the vector and at least `minimum` long.
bool holds(const Frame& f, size_t minimum) { return f.size() >= 2 && f[1] >= minimum && f.size() >= f[1]; }

// Sensor id of a sample block's type byte.
int32_t blockSensorId(uint8_t type)
{
    // A type outside this table is itself the sensor id: type 1 gives 257, type 7 stays 7.
    static const std::map<uint8_t, int32_t> ids{{1, 257}, {2, 256}, {3, 258}, {4, 259}, {5, 260}};
    const auto it = ids.find(type);
    return it == ids.end() ? type : it->second;
}

// A 16-bit raw value: unsigned for sensor 147, two's complement otherwise.
int32_t rawValue16(uint32_t sensorID, const uint8_t* b)
{
    // The bytes FF FF give 65535 for sensor 147 and -1 for any other.
    const uint16_t v = le16(b);
    return sensorID == 147 ? int32_t(v) : int32_t(int16_t(v));
}

// Both kinds of description frame and the virtual sensors pass through here, so the choice between
// refreshing and updating is made in one place: a logger that has an offline experiment object is
// refreshed, any other is updated.
void handOverSensor(const std::string& deviceMac, RealSensorInfo sensor)
{
    if (dataLoggerDeviceManage::getInstance()->hasOffLineExpObject(deviceMac))
        dataLoggerSensorInfoManage::getInstance()->refreshSensorInfo(std::move(sensor));
    else
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(std::move(sensor));
}

} // namespace

dataLoggerVuvedCarProtocolAnalysis* dataLoggerVuvedCarProtocolAnalysis::getInstance()
{
    static dataLoggerVuvedCarProtocolAnalysis instance;
    return &instance;
}

void dataLoggerVuvedCarProtocolAnalysis::dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    if (frame.empty())
        return;
    using Handler = void (dataLoggerVuvedCarProtocolAnalysis::*)(const DataLoggerInfo&, const Frame&);
    struct Route {
        uint8_t command;
        bool sum;
        Handler handler;
    };
    // Handlers on rows with sum set read frame[1] without a size test of their own. Those on the
    // other rows start with holds, readShortFrame or checkFrameSum, and a new row without the sum
    // test needs such a guard too.
    static const Route routes[] = {
        {0x9B, false, &dataLoggerVuvedCarProtocolAnalysis::attachmentOperatingStatusParsing},
        {0x9C, false, &dataLoggerVuvedCarProtocolAnalysis::occupationModeParsing},
        {0x9D, false, &dataLoggerVuvedCarProtocolAnalysis::attachmentTypeParsing},
        {0xB2, true, &dataLoggerVuvedCarProtocolAnalysis::parseSampleBlocks},
        {0xB5, true, &dataLoggerVuvedCarProtocolAnalysis::sensorParsing},
        {0xBC, false, &dataLoggerVuvedCarProtocolAnalysis::parseFWVersion},
        {0xBD, false, &dataLoggerVuvedCarProtocolAnalysis::parseDeviceParameter},
        {0xC8, false, &dataLoggerVuvedCarProtocolAnalysis::attachmentConfigureParsing},
        {0xDD, false, &dataLoggerVuvedCarProtocolAnalysis::bleNameParsing},
        {0xE3, false, &dataLoggerVuvedCarProtocolAnalysis::parseRawValueLists},
        {0xF3, false, &dataLoggerVuvedCarProtocolAnalysis::parseSensorValues},
        {0xF5, false, &dataLoggerVuvedCarProtocolAnalysis::sensorParsingF5}, // tests its sum itself
        {0xF6, true, &dataLoggerVuvedCarProtocolAnalysis::parseChannelValues},
    };
    for (const Route& route : routes) {
        // The first matching row ends the search; a command without a row is ignored.
        if (route.command != frame[0])
            continue;
        if (route.sum && !dataLoggerMexicoProtocolAnalysis::checkFrameSum(frame, false))
            return;
        (this->*route.handler)(info, frame);
        return;
    }
}

// After the header comes a channel mask, then for each set bit, lowest first, a type byte and n
// 16-bit samples, and last a 4-byte packet number. The frame does not state n; it follows from the
// length and the number of set bits.
void dataLoggerVuvedCarProtocolAnalysis::parseSampleBlocks(const DataLoggerInfo& info, const Frame& frame)
{
    const int32_t length = frame[1];
    const int32_t c = std::popcount(unsigned(frame.size() > 2 ? frame[2] & 0x7F : 0));
    if (c == 0 || length < 7)
        return; // no channel named: no sample count to compute
    // The 7 covers command, length, mask and packet number, and c the type bytes. With length 49
    // and two channels, 40 bytes remain, 20 for each channel, so n is 10.
    const int32_t n = ((length - c - 7) / c) / 2;
    // Too short a frame gives n of 0 or less. The second test keeps the blocks clear of the packet
    // number, here 3 + 2 * 21 = 45 against 49 - 4 = 45.
    if (n <= 0 || 3 + c * (1 + 2 * n) > length - 4)
        return;
    const uint32_t packet = le32(&frame[length - 4]);
    dataLoggerRawDataList raws;
    raws.start(info.deviceMac);
    size_t pos = 3;
    for (int32_t bit = 0; bit < 7; ++bit) {
        // A channel that is not named has no block, so pos stays where it is.
        if (!(frame[2] & (1 << bit)))
            continue;
        const int32_t sensorID = blockSensorId(frame[pos]);
        for (int32_t k = 0; k < n; ++k) {
            dataLoggerRawData& raw = raws.add();
            raw.sensorID = sensorID;
            raw.channel = bit + 1;
            setRawValues(raw.adValueList, {int16_t(le16(&frame[pos + 1 + 2 * k]))});
            // The block number counts from 0 while packets count from 1. The index uses the packet
            // number as received: with n = 10, packet 3 gives block 2 and indexes 30 to 39. It is
            // computed in unsigned 32 bits, so it wraps around instead of turning negative.
            raw.blockNumber = int32_t(packet - 1);
            raw.index = int64_t(uint32_t(uint32_t(n) * packet + uint32_t(k)));
        }
        pos += 1 + 2 * size_t(n);
    }
    dataLoggerMexicoProtocolAnalysis::calculate(raws);
}

// After the header come a count m, m channel numbers, m blocks of sensor id, byte count and
// samples, and a packet number. Unlike 0xB2, each block states its own size, so the walk checks
// every block before reading it, and samples gathered before a bad block are dropped with it.
void dataLoggerVuvedCarProtocolAnalysis::parseRawValueLists(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 7))
        return;
    // The last four declared bytes are the packet number; neither channel list nor blocks may
    // reach into them.
    const size_t end = size_t(frame[1]) - 4;
    const size_t m = frame[2];
    if (3 + m > end)
        return;
    const uint32_t packet = le32(&frame[end]);
    std::vector<dataLoggerRawData> raws;
    size_t pos = 3 + m;
    for (size_t j = 0; j < m; ++j) {
        if (pos + 3 > end || pos + 3 + frame[pos + 2] > end)
            return; // a block runs past the packet number: drop the frame
        const uint32_t sensorID = le16(&frame[pos]);
        const uint32_t a = frame[pos + 2];
        // The count a is in bytes, two for each sample; an odd last byte gives no sample but is
        // stepped over with the block.
        for (uint32_t k = 0; k < a / 2; ++k) {
            dataLoggerRawData raw;
            raw.sensorID = int32_t(sensorID);
            raw.channel = frame[3 + j];
            raw.adValueList = {rawValue16(sensorID, &frame[pos + 3 + 2 * k])};
            raw.blockNumber = int32_t(packet - 1);
            // a / 2 samples a packet give the same numbering as in 0xB2: with a = 20, packet 3
            // starts at 60 / 2 = 30.
            raw.index = int64_t(uint32_t(k + a * packet / 2));
            raw.deviceMac = info.deviceMac;
            orvDebug("sensorID:%u，ADList:%lld\n", sensorID, static_cast<long long>(raw.adValueList[0]));
            raws.push_back(std::move(raw));
        }
        pos += 3 + a;
    }
    if (!raws.empty())
        dataLoggerDatacalculate(std::move(raws));
}

void dataLoggerVuvedCarProtocolAnalysis::parseChannelValues(const DataLoggerInfo& info, const Frame& frame)
{
    // Seven groups of 6 bytes after the 2 header bytes make 44.
    if (frame[1] < 44)
        return;
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    std::vector<dataLoggerSingleRawData> values;
    for (int32_t k = 1; k <= 7; ++k) {
        // The frame carries no sensor ids, so each comes from the registry by channel. A channel
        // whose id is 0 there is skipped.
        const int32_t sensorID = int32_t(sensors->findChannelSensorInfo(info.deviceMac, k).sensorID);
        // Just the first word of each 6-byte group is used; channel 3 has it at bytes 14 and 15.
        if (sensorID != 0)
            values.push_back({sensorID, k, {int16_t(le16(&frame[2 + 6 * (k - 1)]))}, info.deviceMac});
    }
    dataLoggerDatacalculateBatch(std::move(values));
}

void dataLoggerVuvedCarProtocolAnalysis::parseSensorValues(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 3))
        return;
    const size_t length = frame[1];
    const size_t m = frame[2];
    // Each value costs 6 bytes: one in the channel list and five in its block. Four values need 3
    // + 24 = 27 bytes.
    if (m >= length || 3 + 6 * m > length)
        return;
    std::vector<dataLoggerSingleRawData> values;
    for (size_t j = 0; j < m; ++j) {
        // A block is a 2-byte sensor id, one byte that is not read, and the 2-byte value, hence
        // the step of 3 to the value.
        const uint8_t* block = &frame[3 + m + 5 * j];
        const uint32_t sensorID = le16(block);
        values.push_back({int32_t(sensorID), frame[3 + j], {rawValue16(sensorID, block + 3)}, info.deviceMac});
    }
    dataLoggerDatacalculateBatch(std::move(values));
}

// One description frame updates the sensor it names and then registers all virtual sensors again,
// whose ranges come from the sensor database because no frame describes them.
void dataLoggerVuvedCarProtocolAnalysis::sensorParsing(const DataLoggerInfo& info, const Frame& frame)
{
    orvDebug("vuved Car sensorParsing\n");
    if (frame[1] < 23)
        return;
    RealSensorInfo sensor = sensorInfoFrame(info, frame.data());
    // The shared reader fills the record; offset and both AD points are then read again in the
    // cart's own way, the offset through negativeFlag16 and the points as two's complement.
    // front() relies on the reader having created one range.
    sensorParam& param = sensor.sensorParamList.front();
    param.offset = negativeFlag16(le16(&frame[5]));
    param.lowAD = int16_t(le16(&frame[7]));
    param.highAD = int16_t(le16(&frame[9]));
    handOverSensor(info.deviceMac, std::move(sensor));

    for (const auto& [channel, sensorID] : virtualChannelSensors) {
        SensorDataBaseInfo row;
        dataLoggerSensorDataBase::getInstance()->findSensorDataBaseInfo(int32_t(sensorID), row);
        RealSensorInfo virtualSensor;
        virtualSensor.deviceMac = info.deviceMac;
        virtualSensor.deviceID = uint32_t(info.deviceType);
        virtualSensor.channel = channel;
        virtualSensor.sensorID = sensorID;
        sensorParam range;
        // Database limits are in display units and are scaled by the decimals: a value_max of 14
        // with decimal_num 2 becomes 1400.
        const double scale = std::pow(10.0, row.decimal_num);
        range.maxValue = row.value_max * scale;
        range.minValue = row.value_min * scale;
        range.decimal = row.decimal_num;
        virtualSensor.sensorParamList.push_back(range);
        orvDebug("vuved Car sensorParsing 虚拟传感器\n");
        handOverSensor(info.deviceMac, std::move(virtualSensor));
    }
}

void dataLoggerVuvedCarProtocolAnalysis::sensorParsingF5(const DataLoggerInfo& info, const Frame& frame)
{
    orvDebug("vuved Car sensorParsingF5\n");
    // The sum test has to come before frame[1] is read, since no check was made on the way here.
    // The minimum of 35 is the 6 leading bytes plus one segment of 29.
    if (!dataLoggerMexicoProtocolAnalysis::checkFrameSum(frame, false) || frame[1] < 35)
        return;
    RealSensorInfo sensor;
    sensor.deviceMac = info.deviceMac;
    sensor.deviceID = uint32_t(info.deviceType);
    sensor.channel = frame[2];
    sensor.sensorID = le16(&frame[4]);
    // The low four bits name the range in use, counted from 1. Zero means none and is accepted
    // only together with sensor id 0, which leaves paramIndex at -1.
    const int32_t r = frame[3] & 0x0F;
    if (r == 0 && sensor.sensorID != 0)
        return;
    sensor.paramIndex = r - 1;
    // A length of 64 gives (64 - 6) / 29 = 2 segments; bytes short of a whole segment are not
    // read.
    const int32_t segments = (frame[1] - 6) / 29;
    const bool millivoltSensor = sensor.sensorID >= 213 && sensor.sensorID <= 217;
    for (int32_t j = 0; j < segments; ++j) {
        // A segment is one byte of decimals and seven 32-bit fields, 1 + 7 * 4 = 29 bytes.
        // makeMultiPointDemarcateData writes the same order, so the two have to change together.
        const uint8_t* o = &frame[6 + 29 * j];
        sensorParam param;
        param.decimal = o[0];
        param.offset = negativeFlag32(le32(o + 1));
        param.lowAD = int32_t(le32(o + 5));
        param.highAD = int32_t(le32(o + 9));
        param.lowValue = positiveFlag32(o + 13);
        param.highValue = positiveFlag32(o + 17);
        param.minValue = positiveFlag32(o + 21);
        param.maxValue = positiveFlag32(o + 25);
        // The second range of sensors 213 to 217 also gets a straight line from AD value to
        // measured value. AD 1000 to 3000 over values 0 to 4000 gives k = 2 and b = 0, and 3
        // decimals give multiple = 1000.
        if (j == 1 && millivoltSensor) {
            int64_t multiple = 0;
            if (!cutToInt32(std::pow(10.0, param.decimal), multiple))
                return; // no multiple for this decimal: no partial description
            param.ismVParam = true;
            // Equal AD points would divide by zero, so k then keeps its initial value.
            if (param.highAD != param.lowAD)
                param.k = (double(param.highValue) - double(param.lowValue))
                    / (double(param.highAD) - double(param.lowAD));
            param.multiple = int32_t(multiple);
            param.b = param.lowValue;
        }
        sensor.sensorParamList.push_back(param);
    }
    // A described sensor is handed over only if its range in use is among the segments read, so
    // paramIndex always points into the list. An id of 0 is passed on without that condition.
    if (sensor.sensorID == 0 || r - 1 < segments)
        handOverSensor(info.deviceMac, std::move(sensor));
}

void dataLoggerVuvedCarProtocolAnalysis::parseFWVersion(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 6))
        return;
    const std::string version = hexText(&frame[2], 4);
    // Starting from the known detail keeps the fields this frame does not carry when the whole
    // record is posted.
    DataLoggerDetail detail = info.detail;
    detail.macAddress = info.deviceMac;
    detail.firmwareVersion = version;
    DataProcessingCenter::getInstance()->postParameter(info, detail);
    DataProcessingCenter::getInstance()->postFWVersion(info, version);
}

void dataLoggerVuvedCarProtocolAnalysis::parseDeviceParameter(const DataLoggerInfo& info, const Frame& frame)
{
    // The last field read is byte 21, the remaining storage, so 22 bytes are needed.
    if (!holds(frame, 22))
        return;
    DataLoggerDetail detail = info.detail;
    detail.uniqueID = hexText(&frame[8], 8);
    detail.firmwareVersion = hexText(&frame[16], 4);
    detail.electricity = std::to_string(frame[20]) + "%";
    detail.storageRemaining = std::to_string(frame[21]) + "%";
    orvDebug("dParameter.electricity:%s\n", detail.electricity.c_str());
    DataProcessingCenter::getInstance()->postParameter(info, detail);
    DataProcessingCenter::getInstance()->postFWVersion(info, detail.firmwareVersion);
}

void dataLoggerVuvedCarProtocolAnalysis::attachmentOperatingStatusParsing(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 6))
        return;
    attachmentParameter parameter;
    const DataLoggerInfo registered = dataLoggerDeviceManage::getInstance()->getDataLoggerInfo(info.deviceMac);
    // The frame carries just the state, so name, type and channels are taken from the registered
    // attachment. Without one, the posted record holds little more than the address and the state.
    if (!registered.attachmentParameterList.empty())
        parameter = registered.attachmentParameterList.front();
    if (parameter.deviceMac.empty())
        parameter.deviceMac = info.deviceMac;
    parameter.OperatingStatus = frame[3] != 0 ? 1 : 0;
    DataProcessingCenter::getInstance()->postAttachmentOperatingStatus(parameter);
}

void dataLoggerVuvedCarProtocolAnalysis::attachmentTypeParsing(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 3))
        return;
    const size_t length = frame[1];
    const size_t a = frame[2];
    if (a + 3 > length) {
        orvDebug("attachmentTypeParsing attachmentNameLen Error!!!\n");
        return;
    }
    // The left test has to come first: it makes sure the channel count at 12 + a lies inside the
    // frame before the right test reads it. Each channel costs 4 bytes, so a name of 5 bytes and 2
    // channels need 13 + 5 + 8 = 26.
    if (13 + a > length || 13 + a + 4 * size_t(frame[12 + a]) > length)
        return; // the fixed fields or the channel items run past the frame
    attachmentParameter parameter;
    parameter.deviceMac = info.deviceMac;
    parameter.attachmentName.assign(frame.begin() + 3, frame.begin() + 3 + a);
    parameter.attachmentType = frame[3 + a];
    parameter.versionCode = hexText(&frame[4 + a], 4);
    parameter.identityCode = hexText(&frame[8 + a], 4);
    const size_t q = frame[12 + a];
    for (size_t i = 0; i < q; ++i) {
        attachmentChannel channel;
        channel.channel = frame[13 + a + i];
        // All channel numbers come first, then the 3-byte items. With a = 5 and q = 2 the numbers
        // are at 18 and 19, the items at 20 and 23.
        const uint8_t* item = &frame[13 + a + q + 3 * i];
        channel.value = le16(item);
        channel.flag = item[2];
        parameter.channelList.push_back(channel);
    }
    DataProcessingCenter::getInstance()->postAttachmentOperatingStatus(parameter);
}

void dataLoggerVuvedCarProtocolAnalysis::attachmentConfigureParsing(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 3))
        return;
    const size_t length = frame[1];
    const size_t n = frame[2];
    if (3 + n > length)
        return;
    std::vector<attachmentConfigure> configures(n);
    // The items follow the list of n channel numbers and differ in size, since each states the
    // width w of its value; pos can only be moved on once the item has been checked.
    size_t pos = 3 + n;
    for (size_t i = 0; i < n; ++i) {
        if (pos + 3 > length || pos + 3 + frame[pos + 2] > length)
            return; // an item runs past the frame: drop it whole
        attachmentConfigure& item = configures[i];
        item.masterMac = info.deviceMac;
        item.channel = frame[3 + i];
        item.id = le16(&frame[pos]);
        const size_t w = frame[pos + 2];
        uint32_t value = 0;
        // Bytes are joined low byte first. The modulo keeps the shift below 32, as a larger one is
        // undefined; from the fifth byte on, bytes are merged over the lower ones.
        for (size_t k = 0; k < w; ++k)
            value |= uint32_t(frame[pos + 3 + k]) << ((8 * k) % 32);
        // Only a value with bit 31 set turns negative: four bytes of FF give -1, while two give
        // 65535.
        item.configure = {int64_t(int32_t(value))};
        pos += 3 + w;
    }
    DataProcessingCenter::getInstance()->postAttachmentConfigure(info, configures);
}

void dataLoggerVuvedCarProtocolAnalysis::occupationModeParsing(const DataLoggerInfo& info, const Frame& frame)
{
    if (!holds(frame, 6) || frame[2] != 0x9A)
        return;
    // The report is a frame within the frame: g starts at the inner command 0x9A, whose own length
    // byte must be 6. The commands 0x10000008 and 0x10000009 are nested in the same way.
    const uint8_t* g = &frame[2];
    if (g[1] != 6 || (g[2] != 1 && g[2] != 2))
        return;
    // States other than 1 to 3 are stored as -1. One state applies to all eight channels from 8 to
    // 15.
    const int32_t state = (g[3] >= 1 && g[3] <= 3) ? g[3] : -1;
    dataLoggerSensorInfoManage::getInstance()->setChannelSensorState(info.deviceMac, {8, 9, 10, 11, 12, 13, 14, 15},
                                                                     state);
}

void dataLoggerVuvedCarProtocolAnalysis::bleNameParsing(const DataLoggerInfo& info, const Frame& frame)
{
    if (const auto cut = dataLoggerCodec::readShortFrame(frame))
        dataLoggerCodec::postBleName(info.deviceMac, cut->subspan(2));
}

// ---- command frames -----------------------------------------------------------

std::vector<uint8_t> dataLoggerVuvedCarProtocolAnalysis::makeCmdData(int code, std::vector<int> channels, void* param)
{
    // The code decides what param is cast to, so it has to point to the record that belongs to the
    // code. An empty result means there is nothing to send.
    switch (code) {
    case 0x0A: {
        const auto& req = *static_cast<const sensorChannelInfo*>(param);
        if (req.deviceMac.empty())
            return {};
        return withFrameSum({0x0A, 0x04, uint8_t(req.channel), uint8_t(std::strtoll(req.deviceMac.c_str(), nullptr, 10))});
    }
    case 0xA6:
        // The cart's calibration frame carries whole calibration points: only
        // the factory request has them.
        if (calibrationKind(param) == 0)
            return {};
        return withFrameSum(makeMultiPointDemarcateData(*static_cast<const dataLoggerFactoryDemarcateInfo*>(param)));
    case 0xA7:
        return withFrameSum(makeCalibrationData(*static_cast<const dataLoggerCalibrationInfoInfo*>(param)));
    case 0xC3: {
        const auto& payload = *static_cast<const std::vector<uint8_t>*>(param);
        if (payload.empty())
            return {};
        return withFrameSum({0xC3, 0x04, payload[0], 0x00});
    }
    case 0xD1: {
        // Bit 0 stands for channel 1, so channels 1 and 3 give 0x05. Numbers outside 1 to 7 are
        // left out, and a mask of 0 is still sent.
        uint8_t mask = 0;
        for (int channel : channels)
            if (channel >= 1 && channel <= 7)
                mask |= uint8_t(1 << (channel - 1));
        return withFrameSum({0xD1, 0x03, mask});
    }
    case 0xD2: {
        const auto& req = *static_cast<const SMARTCARPARAMETER*>(param);
        // The fixed length 13 is 2 header bytes, 4 for the first parameter and 1 for each of seven
        // more, so parameters has to hold eight values.
        std::vector<uint8_t> out{0xD2, 0x0D};
        putLe32(out, req.parameters[0]);
        for (size_t i = 1; i < req.parameters.size(); ++i)
            out.push_back(uint8_t(req.parameters[i]));
        return withFrameSum(out);
    }
    case 0xA801: {
        const auto rate = rateCodeForInterval(static_cast<const frequencyRequest*>(param)->interval);
        if (!rate)
            return {};
        return withFrameSum({0xA8, 0x03, uint8_t(*rate)});
    }
    case 0x0B01: {
        const auto& payload = *static_cast<const std::vector<uint8_t>*>(param);
        if (channels.empty() || payload.empty())
            return {};
        // The payload value is sent one higher, 0 as 1; 255 wraps to 0.
        return withFrameSum({0x89, 0x04, uint8_t(channels[0]), uint8_t(payload[0] + 1)});
    }
    // Codes from here on do not fit a command byte; each case writes the command byte that goes
    // out.
    case 0x10000001:
        return withFrameSum({0x8D, 0x02});
    case 0x10000002:
        return withFrameSum({0xC8, 0x02});
    case 0x10000003:
        return withFrameSum(
            dataLoggerCodec::attachmentConfigureFrame(*static_cast<const std::vector<attachmentConfigure>*>(param)));
    case 0x10000005:
        return withFrameSum({0x8B, 0x06, 0x01, 0x00, 0x00, 0x00});
    case 0x10000006:
        return withFrameSum(
            {0x8B, 0x06, 0x00, static_cast<const attachmentParameter*>(param)->OperatingStatus, 0x00, 0x00});
    case 0x10000008:
        // An inner 0x8A frame with its own length of 6 sits inside the 0x8C frame, whose length of
        // 8 counts both headers. The sum byte is added once, for the outer frame.
        return withFrameSum({0x8C, 0x08, 0x8A, 0x06, 0x01, 0x00, 0x00, 0x00});
    case 0x10000009: {
        const int32_t mode = static_cast<const DataLoggerOccupationMode*>(param)->mode;
        if (mode != 1 && mode != 2)
            return {};
        return withFrameSum({0x8C, 0x08, 0x8A, 0x06, 0x02, uint8_t(mode), 0x00, 0x00});
    }
    default: {
        if (code < 0 || code > 0xFF || dataLoggerCommand::carriesRecord(code))
            return {};
        return withFrameSum(payloadFrame(code, param));
    }
    }
}

// The offset is the measured AD value minus the AD value the sensor should give at the calibration
// value. With multiple 100 and a value of 7 the target is 700; if that converts to AD 1500 and
// 1520 was measured, 20 is sent. A missing range or measured value makes at() throw, which ends in
// an empty frame.
std::vector<uint8_t> dataLoggerVuvedCarProtocolAnalysis::makeCalibrationData(const dataLoggerCalibrationInfoInfo& req) const
{
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(req.virtualChannel);
    try {
        const double target = sensor.sensorParamList.at(0).multiple * req.calibrateValue;
        const std::optional<int> r = dataLoggerDataBaseConversion::getInstance()->convertADValue(sensor, {target});
        if (!r)
            return {};
        const int64_t point = req.adValueList.at(0);
        std::vector<uint8_t> out;
        bool carried = false;
        // The cart reads both offsets back signed.
        if (sensor.sensorParamList.size() > 1) {
            // A sensor with more than one range takes the 32-bit offset of 0xE7, 3 + 4 = 7 bytes;
            // a single range takes the 16-bit one of 0xA7, 3 + 2 = 5 bytes.
            out = {0xE7, 0x07, uint8_t(sensor.channel)};
            carried = putSigned32(out, point - *r);
        } else {
            out = {0xA7, 0x05, uint8_t(sensor.channel)};
            // Sensor 148 is sent the measured value itself, not a difference.
            carried = putWord16(out, sensor.sensorID == 148 ? point : point - *r, WordReading::Signed);
        }
        // An offset its field cannot carry gives no frame instead of a truncated number.
        return carried ? out : std::vector<uint8_t>{};
    } catch (const std::out_of_range& e) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", e.what());
        return {};
    }
}

std::vector<uint8_t> dataLoggerVuvedCarProtocolAnalysis::makeMultiPointDemarcateData(const dataLoggerFactoryDemarcateInfo& req)
{
    const size_t n = req.paramList.size();
    // Eight points give 29 * 8 + 6 = 238; nine would give 267, which a byte cannot hold. The limit
    // also keeps the count within four bits.
    if (n == 0 || 29 * n + 6 > 0xFF)
        return {}; // no point, or more points than the length byte can count
    // The cart's description reads the range in use as one of its points
    // (its place, 1 up, in the low four bits), the sensor id in 16 bits.
    if (req.paramIndex < 0 || size_t(req.paramIndex) >= n || !fitsUnsigned(req.sensorID, 16))
        return {};
    std::vector<uint8_t> out{0xE8, uint8_t(29 * n + 6)};
    // The count goes in the high four bits and the range in use in the low four: three points with
    // paramIndex 1 give 0x32.
    if (!putByte(out, req.channel) || !putNibbles(out, int64_t(n), req.paramIndex + 1))
        return {};
    putLe16(out, req.sensorID);
    for (const factoryDemarcateParam& point : req.paramList) {
        if (!putByte(out, point.decimal))
            return {};
        putLe32(out, point.offset);
        putLe32(out, point.lowAD);
        putLe32(out, point.highAD);
        // Each value has to become four bytes for the 29 bytes a point counted in the length to
        // hold. One that cannot be converted drops the whole frame, so a partial set of points is
        // never sent.
        for (double v : {point.lowValue, point.highValue, point.minValue, point.maxValue}) {
            const auto bytes = dataLoggerCodec::valueToBytes(v, point.decimal);
            if (bytes.empty())
                return {};
            out.insert(out.end(), bytes.begin(), bytes.end());
        }
    }
    return out;
}

