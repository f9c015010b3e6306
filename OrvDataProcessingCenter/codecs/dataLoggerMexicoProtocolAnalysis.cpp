/*
 * Decodes the short frames of this logger family and builds the command frames sent back to it.
 * readFrame picks a table row by the first byte, checks the sum where the row asks for it, then
 * posts a status or runs a handler. Handlers pass readings to the calculation functions, sensor
 * descriptions to the sensor registry and other answers to DataProcessingCenter. An offline
 * read-out spans several frames, header, records and end, tied together by a record counter kept
 * per logger. Builders work the other way from a command code and a record, and give an empty
 * frame when a value does not fit.
 */
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerCommandCodes.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerSensorInfoManage.h"
#include "dataLoggerShortFrameCodings.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace dataLoggerShortFrame;

namespace {

using Frame = dataLoggerMexicoProtocolAnalysis::Frame;

// Length byte of a short frame: the number of bytes before the checksum.
size_t frameLength(const Frame& f) { return f.size() > 1 ? f[1] : 0; }

// Payload fields [0, end) lie inside the declared frame and inside the vector.
bool declares(const Frame& f, size_t end) { return frameLength(f) >= end && f.size() >= end; }

// The readings of the data frame being cut, kept by the thread for the next.
dataLoggerRawDataList& frameReadings()
{
    // The three handlers that fill this list call start() first. That is needed because
    // parseChannelBlocks can drop a frame half way and leave its readings here.
    thread_local dataLoggerRawDataList list;
    return list;
}

// The sensor id on each channel of the logger whose data frames are cut,
// asked of the sensor registry once for each version of its sensors.
class ChannelSensorIds
{
public:
    // Starts the look-ups for a frame of the logger `deviceMac`. The version
    // is read before the look-ups it covers: a change meanwhile shows in the
    // next frame.
    void start(const std::string& deviceMac)
    {
        // One thread may cut frames of several loggers in turn, so a new mac empties the cache
        // just as a new version does. Without that, channel 1 of one logger would get the sensor
        // id of channel 1 of another.
        const uint64_t version = m_registry->onlineSensorsVersion();
        if (version != m_version || !sameText(deviceMac, m_deviceMac)) {
            m_version = version;
            m_deviceMac = deviceMac;
            m_known.clear();
        }
    }
    // dataLoggerSensorInfoManage::findChannelSensorID of the logger.
    int32_t of(int32_t channel)
    {
        // A plain walk through the pairs, as a frame names few channels. An answer of 0 is kept
        // like another id, so an unregistered channel is not asked for again until the version or
        // the logger changes.
        for (const auto& [known, id] : m_known) {
            if (known == channel)
                return id;
        }
        const int32_t id = int32_t(m_registry->findChannelSensorID(m_deviceMac, channel));
        m_known.emplace_back(channel, id);
        return id;
    }

private:
    const dataLoggerSensorInfoManage* const m_registry = dataLoggerSensorInfoManage::getInstance();
    uint64_t m_version = 0;
    std::string m_deviceMac;
    std::vector<std::pair<int32_t, int32_t>> m_known; // channel, sensor id
};

ChannelSensorIds& frameSensorIds()
{
    // One cache per thread, so the look-ups need no lock of their own. The reference must not be
    // handed to another thread.
    thread_local ChannelSensorIds ids;
    return ids;
}

bool isOneOf(uint32_t v, std::initializer_list<uint32_t> ids)
{
    for (uint32_t id : ids)
        if (id == v)
            return true;
    return false;
}

// Sensor ids whose 16-bit offset is two's complement in a sensor description.
bool signedOffsetSensor(uint32_t s) { return isOneOf(s, {33, 40, 41, 42, 43, 44, 61, 63, 91, 133}); }
// Sensor ids whose offset goes out as plain low and high byte.
bool plainOffsetSensor(uint32_t s) { return s == 20 || signedOffsetSensor(s); }

// Text padded with zero bytes (or cut) to width.
void putText(std::vector<uint8_t>& out, const std::string& text, size_t width)
{
    // A text of width bytes or more ends without a zero byte, so the field's width is its only
    // limit. The cut counts bytes and can fall inside a multi-byte character.
    for (size_t i = 0; i < width; ++i)
        out.push_back(i < text.size() ? uint8_t(text[i]) : 0);
}

// The millivolt text: "mV:" and ten "%2x" numbers, zero-padded to 30 bytes.
// A description reads its AD points back as 16 bits and its values as 24,
// unsigned: false, nothing appended, for a number they do not carry.
[[nodiscard]] bool putMillivoltText(std::vector<uint8_t>& out, int32_t lowAD, int32_t highAD, int32_t lowValue,
                                    int32_t highValue)
{
    // All four numbers are tested before the first byte goes out, so a refusal leaves the frame as
    // it was.
    if (!fitsUnsigned(lowAD, 16) || !fitsUnsigned(highAD, 16) || !fitsUnsigned(lowValue, 24)
        || !fitsUnsigned(highValue, 24))
        return false;
    // Low byte first for each number: a lowAD of 0x1234 gives 0x34 and then 0x12.
    const uint32_t bytes[10] = {uint32_t(lowAD) & 0xFF,           (uint32_t(lowAD) >> 8) & 0xFF,
                                uint32_t(highAD) & 0xFF,          (uint32_t(highAD) >> 8) & 0xFF,
                                uint32_t(lowValue) & 0xFF,        (uint32_t(lowValue) >> 8) & 0xFF,
                                (uint32_t(lowValue) >> 16) & 0xFF, uint32_t(highValue) & 0xFF,
                                (uint32_t(highValue) >> 8) & 0xFF, (uint32_t(highValue) >> 16) & 0xFF};
    std::string text = "mV:";
    char digits[4];
    for (uint32_t b : bytes) {
        // The pad is a space, not a zero: 5 becomes " 5" and 0x34 becomes "34". Each number is
        // below 256 and so takes exactly two characters; the text is 3 + 10 * 2 = 23 bytes long,
        // and putText adds seven zero bytes.
        std::snprintf(digits, sizeof digits, "%2x", b);
        text += digits;
    }
    putText(out, text, 30);
    return true;
}

// Normal calibration-point frame layout (0xA6, 63 bytes before the checksum)
// shared by the two-point and the factory form.
struct DemarcateFields {
    int32_t channel = 0;
    uint32_t sensorID = 0;
    // Decimal places: the four values go out multiplied by 10 to this power, and the power itself
    // goes out in a byte.
    int e = 0;
    // Wider than the 16-bit words of the frame, so that a number too large still reaches the range
    // check whole instead of being cut on the way.
    int64_t offset = 0, lowAD = 0, highAD = 0;
    double lowValue = 0, highValue = 0, minValue = 0, maxValue = 0;
    // When set, the millivolt text takes the 30 bytes that otherwise carry the name.
    bool millivolt = false;
    int32_t mvLowAD = 0, mvHighAD = 0, mvLowValue = 0, mvHighValue = 0;
    std::string name, unit;
    bool signFlagOffset = false; // the offset with a sign bit whatever the sensor
    bool unsignedOffset20 = false; // the logger reads sensor 20's offset unsigned
    WordReading points = WordReading::Signed; // how the logger reads the AD points back
};

// The frame; empty when a field cannot carry its value: the channel, the
// sensor id and the decimal places in their bytes, the offset by its coding
// (plain: signed, unsigned for sensor 20; with a sign bit: 15 bits of
// magnitude, not negative where the logger reads sensor 20's offset
// unsigned), the AD points as the family's description reads them, the
// scaled values in 23 bits of magnitude and the millivolt text's numbers.
std::vector<uint8_t> normalDemarcateFrame(const DemarcateFields& d)
{
    // The values are scaled before any output, so one that does not fit ends the work early. With
    // e = 2 a value of 1.5 becomes 150.
    const double scale = std::pow(10.0, d.e);
    int64_t scaled[4];
    const double values[4] = {d.lowValue, d.highValue, d.minValue, d.maxValue};
    for (int i = 0; i < 4; ++i)
        if (!cutToField24(scale * values[i], scaled[i]))
            return {};
    // 0x3F is the 63 bytes before the checksum: 2 of header, 3 single bytes, 6 for the offset and
    // AD points, 12 for the four values, 30 of text and 10 of unit. A change to one field's width
    // has to be matched here.
    std::vector<uint8_t> out{0xA6, 0x3F};
    if (!putByte(out, d.channel) || !putByte(out, d.sensorID) || !putByte(out, d.e))
        return {};
    // Sensor 20 is the only one whose offset may be read unsigned. Its plain form then carries
    // 40000, which a signed word cannot; in the sign-bit form the same sensor refuses a negative
    // offset.
    const bool unsignedOffset = d.sensorID == 20 && d.unsignedOffset20;
    const bool offsetCarried = !d.signFlagOffset && plainOffsetSensor(d.sensorID)
        ? putWord16(out, d.offset, unsignedOffset ? WordReading::Unsigned : WordReading::Signed)
        : (!unsignedOffset || d.offset >= 0) && putForcedSign16(out, d.offset);
    if (!offsetCarried || !putWord16(out, d.lowAD, d.points) || !putWord16(out, d.highAD, d.points))
        return {};
    for (int64_t v : scaled)
        putPositiveFlag24(out, v);
    if (d.millivolt) {
        if (!putMillivoltText(out, d.mvLowAD, d.mvHighAD, d.mvLowValue, d.mvHighValue))
            return {};
    } else {
        // Name and millivolt text exclude each other; a frame with the millivolt text carries no
        // name.
        putText(out, d.name, 30);
    }
    putText(out, d.unit, 10);
    return out;
}

// 24-bit calibration-point frame layout (0xC8, 36 bytes before the checksum):
// the channel, sensor id and decimal places in a byte each, the offset, the
// two AD points and four values scaled by 10^decimal, the values cut toward
// zero (`scaleValues` false: the two points' values as they are). Empty when
// a byte cannot carry its number, or a value is not finite or needs more
// than the 23 bits of magnitude that the logger reads back.
std::vector<uint8_t> sensor24DemarcateFrame(int32_t channel, uint32_t sensorID, int32_t decimal, int64_t offset,
                                            int64_t lowAD, int64_t highAD, const double (&values)[4], bool scaleValues)
{
    // Minimum and maximum are scaled in both modes. Only the two points' values, the first two of
    // the four, may come in already scaled, which the caller tells by scaleValues.
    const double scale = std::pow(10.0, decimal);
    std::vector<uint8_t> out{0xC8, 0x24};
    if (!putByte(out, channel) || !putByte(out, sensorID) || !putByte(out, decimal))
        return {};
    if (!putSigned24(out, offset) || !putSigned24(out, lowAD) || !putSigned24(out, highAD))
        return {};
    for (int i = 0; i < 4; ++i) {
        int64_t v = 0;
        if (!cutToInt32(i < 2 && !scaleValues ? values[i] : scale * values[i], v) || !putSigned24(out, v))
            return {};
    }
    // Ten zero bytes fill the frame up to the declared 36: 2 of header, 3 single bytes, 3 * 3 for
    // the offset and AD points, 4 * 3 for the values make 26.
    out.insert(out.end(), 10, 0);
    return out;
}

// Turns a multiple into its power of ten: 100 gives 2, and 500 gives 2 as well because the
// fraction is cut. The multiple must be above zero, since the logarithm of 0 has no int value; the
// caller tests that first.
int decimalExponent(int32_t multiple) { return int(std::log10(double(multiple))); }

} // namespace

// One object serves all loggers, so state that belongs to a single logger, such as the record
// counters, is keyed by its mac.
dataLoggerMexicoProtocolAnalysis* dataLoggerMexicoProtocolAnalysis::getInstance()
{
    static dataLoggerMexicoProtocolAnalysis instance;
    return &instance;
}


// Compares the sum of the first `length` bytes with the byte right after them. The length comes
// from the frame's second byte, or is 63 when fixedLength is set. With a length of 6, bytes 0 to 5
// are summed and compared with byte 6, so at least seven bytes must be there; bytes after the
// checksum are ignored.
bool dataLoggerMexicoProtocolAnalysis::checkFrameSum(const Frame& frame, bool fixedLength)
{
    if (frame.size() < 2)
        return false;
    const size_t length = fixedLength ? 63 : frame[1];
    // A length below 2 would not even cover the command and length bytes. Testing the size first
    // keeps both the sum and the read of frame[length] inside the vector.
    if (length < 2 || frame.size() <= length)
        return false;
    return frameSum(dataLoggerCodec::ByteView(frame).first(length)) == frame[length];
}

// Uses find rather than operator[], so asking about an unknown logger gives 0 and adds no entry to
// the map.
int32_t dataLoggerMexicoProtocolAnalysis::offLineRecordCounter(const std::string& deviceMac) const
{
    const auto it = offLineRecordCounters.find(deviceMac);
    return it == offLineRecordCounters.end() ? 0 : it->second;
}

void dataLoggerMexicoProtocolAnalysis::dataParsing(DataLoggerInfo info, std::vector<uint8_t> frame)
{
    readFrame(info, frame);
}

// Handlers of rows with a checked sum can rely on the vector being longer than the length byte
// says. Handlers of the other rows have to test the size themselves before they read.
void dataLoggerMexicoProtocolAnalysis::readFrame(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.empty())
        return;
    using Handler = void (dataLoggerMexicoProtocolAnalysis::*)(const DataLoggerInfo&, const Frame&);
    struct Route {
        uint8_t command;
        // False for four commands, 0x52, 0xD2, 0xD3 and 0xFD, which reach their handler without a
        // look at the checksum.
        bool sum;
        Handler handler;
        CALLBACKTYPE status; // posted when there is no handler
    };
    static const Route routes[] = {
        {0x52, false, &dataLoggerMexicoProtocolAnalysis::parseHighSpeedData, {}},
        {0x58, true, &dataLoggerMexicoProtocolAnalysis::parseHighSpeedChannelResult, {}},
        {0xB0, true, nullptr, CALLBACKTYPE_updateDataLoggerOnlineSuccess},
        {0xB1, true, nullptr, CALLBACKTYPE_updateDataLoggerDisConnectSuccess},
        {0xB2, true, &dataLoggerMexicoProtocolAnalysis::parseChannelData, {}},
        {0xB3, true, &dataLoggerMexicoProtocolAnalysis::parseChannelValues, {}},
        {0xB4, true, nullptr, CALLBACKTYPE_updateDataLoggerStopCollectionSuccess},
        {0xB5, true, &dataLoggerMexicoProtocolAnalysis::parseSensorInfo, {}},
        {0xB6, true, nullptr, CALLBACKTYPE_updateDataLoggerDemarcateSuccess},
        {0xB7, true, nullptr, CALLBACKTYPE_updateDataLoggerCalibrationSuccess},
        {0xB8, true, nullptr, CALLBACKTYPE_updateDataLoggerSetFrequencySuccess},
        {0xB9, true, nullptr, CALLBACKTYPE_updateDataLoggerSetDeviceSNSuccess},
        {0xBA, true, &dataLoggerMexicoProtocolAnalysis::parseSerialNumber, {}},
        {0xBC, true, &dataLoggerMexicoProtocolAnalysis::parseFWVersion, {}},
        {0xBF, true, &dataLoggerMexicoProtocolAnalysis::parseCPUID, {}},
        {0xCA, true, &dataLoggerMexicoProtocolAnalysis::parseChannelBlocks, {}},
        {0xD2, false, &dataLoggerMexicoProtocolAnalysis::parseCompleteOffLineExpList, {}},
        {0xD3, false, &dataLoggerMexicoProtocolAnalysis::offLineExperimentDataFlag, {}},
        {0xD6, true, &dataLoggerMexicoProtocolAnalysis::parseMultiRangeSensorInfo, {}},
        {0xD9, true, &dataLoggerMexicoProtocolAnalysis::parseSensor24Info, {}},
        {0xF0, true, nullptr, CALLBACKTYPE_updateDataLoggerCOMMTestSuccess},
        {0xF6, true, &dataLoggerMexicoProtocolAnalysis::parseTripleValues, {}},
        {0xFD, false, &dataLoggerMexicoProtocolAnalysis::parseFamilyReport, {}},
    };
    // The row of each command byte, looked up for every frame.
    static const std::array<const Route*, 256> byCommand = [] {
        // Starts as null pointers, so a command byte without a row is told apart and dropped. If
        // two rows had the same command, the later one would win.
        std::array<const Route*, 256> rows{};
        for (const Route& route : routes)
            rows[route.command] = &route;
        return rows;
    }();
    const Route* route = byCommand[frame[0]];
    // The row must be found before its sum flag can be read. An unknown command and a wrong sum
    // both end here without a message to the host.
    if (!route || (route->sum && !checkFrameSum(frame, false)))
        return;
    if (route->handler)
        (this->*route->handler)(info, frame);
    else
        postStatus(info, route->status);
}

// The stop of a collection goes through a function of its own in DataProcessingCenter. The other
// states share one call that carries the status code.
void dataLoggerMexicoProtocolAnalysis::postStatus(const DataLoggerInfo& info, CALLBACKTYPE status)
{
    if (status == CALLBACKTYPE_updateDataLoggerStopCollectionSuccess)
        DataProcessingCenter::getInstance()->postStopCollectionSuccess(info);
    else
        DataProcessingCenter::getInstance()->postDataLoggerStatus(info, status);
}

// Only the value 1 counts as success; any other byte reports false. A frame too short to hold the
// byte reports neither.
void dataLoggerMexicoProtocolAnalysis::parseHighSpeedChannelResult(const DataLoggerInfo& info, const Frame& frame)
{
    if (declares(frame, 3))
        DataProcessingCenter::getInstance()->postDataLoggerStatus(
            info, frame[2] == 1 ? CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsTrue
                                : CALLBACKTYPE_updateDataLoggerHighSpeedCollectionChannelResultsFalse);
}

// Reports the model named by the logger straight to the host callback, on the calling thread. The
// record is a local copy of info with the type replaced, so the pointer is valid only until the
// callback returns.
void dataLoggerMexicoProtocolAnalysis::parseFamilyReport(const DataLoggerInfo& info, const Frame& frame)
{
    // The size is tested before bytes 1 and 2 are read. With no callback set there is nobody to
    // tell, and the frame is dropped.
    if (frame.size() < 3 || frame[1] != 3 || !callback)
        return;
    DataLoggerInfo reported = info;
    reported.deviceType = frame[2];
    callback(CALLBACKTYPE_updateDeviceType, &reported);
}

// Readings of a logger that has an offline experiment object take the offline path, the others the
// live one. The mac that start() put into the list decides, so start() must have run for this
// frame.
void dataLoggerMexicoProtocolAnalysis::calculate(dataLoggerRawDataList& raws)
{
    if (raws.empty())
        return;
    // The offline path takes the readings by move; the list must not be read again before the next
    // start().
    if (dataLoggerDeviceManage::getInstance()->hasOffLineExpObject(raws.logger()))
        dataLoggerDatacalculate_OffLine(std::move(raws.readings()));
    else
        dataLoggerDatacalculate(raws);
}

namespace {

// Decodes the six data bytes of one channel slot by its sensor type code;
// false for type 0 (no reading). Sets the values and, for type 0x61, the
// state flag and the sample index. Inlined into the loops over the slots of
// a frame.
[[gnu::always_inline]] inline bool decodeChannelSlot(uint8_t type, const uint8_t* d, dataLoggerRawData& raw)
{
    // The low byte comes first: 0x34, 0x12 reads as 0x1234.
    auto le16 = [&](int i) { return int32_t(d[i] | d[i + 1] << 8); };
    auto le24 = [&](int i) { return int32_t(d[i] | d[i + 1] << 8 | d[i + 2] << 16); };
    // Two's complement in 24 bits: 0xFFFFFE reads as 16777214, and taking off 0x1000000 leaves -2.
    auto signed24 = [&](int i) {
        const int32_t v = le24(i);
        return v > 0x800000 ? v - 0x1000000 : v;
    };
    switch (type) {
    case 0x00:
        return false;
    // Three signed words; 0xFFFE reads as -2, where the default case would give 65534.
    case 0x5B: {
        auto s16 = [&](int i) {
            const int32_t v = le16(i);
            return v > 0x8000 ? v - 0x10000 : v;
        };
        setRawValues(raw.adValueList, {s16(0), s16(2), s16(4)});
        break;
    }
    // The first byte is a state and the next four a 32-bit number, low byte first. The bytes are
    // widened to unsigned before the shift, since a shift by 24 could otherwise run into the sign
    // bit of an int.
    case 0x61: {
        const uint32_t v = uint32_t(d[1]) | uint32_t(d[2]) << 8 | uint32_t(d[3]) << 16 | uint32_t(d[4]) << 24;
        raw.bUpside = d[0] != 0;
        setRawValues(raw.adValueList, {int32_t(v)});
        // Replaces the index that the caller set from its own counter. That is why callers set the
        // index before they decode; the other way round they would wipe this one out.
        raw.index = int32_t(v);
        break;
    }
    // One 32-bit number. Two zeros follow so that the list has three entries, as in the default
    // case.
    case 0x72: {
        const uint32_t v = uint32_t(d[0]) | uint32_t(d[1]) << 8 | uint32_t(d[2]) << 16 | uint32_t(d[3]) << 24;
        setRawValues(raw.adValueList, {int32_t(v), 0, 0});
        break;
    }
    // Two signed 24-bit numbers fill the six bytes completely.
    case 0x7D:
    case 0xBF:
        setRawValues(raw.adValueList, {signed24(0), signed24(3)});
        break;
    // A single unsigned 24-bit number; the last three bytes of the slot are not read.
    case 0xB9:
        setRawValues(raw.adValueList, {le24(0)});
        break;
    // Any other type code is read as three unsigned words, 0 to 65535 each.
    default:
        setRawValues(raw.adValueList, {le16(0), le16(2), le16(4)});
        break;
    }
    return true;
}

} // namespace

// Unpacks 36 twelve-bit samples from nine groups of six bytes. The 62 bytes needed are 2 of
// header, 2 channel numbers, 9 * 6 of samples and 4 of packet number. No checksum is tested for
// this command and its length byte is not used, so the vector's own size is the guard.
void dataLoggerMexicoProtocolAnalysis::parseHighSpeedData(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.size() < 62)
        return;
    ChannelSensorIds& sensors = frameSensorIds();
    sensors.start(info.deviceMac);
    const int32_t channelA = frame[2];
    // A second channel number of 0 means that one channel delivers the whole packet. Both halves
    // then point to it, and the registry is asked once.
    const bool single = frame[3] == 0;
    const int32_t channelB = single ? channelA : frame[3];
    const int32_t sensorA = sensors.of(channelA);
    const int32_t sensorB = single ? sensorA : sensors.of(channelB);
    const uint32_t packet = le32(&frame[58]);
    dataLoggerRawDataList& raws = frameReadings();
    raws.start(info.deviceMac);
    for (uint32_t g = 0; g < 9; ++g) {
        const uint8_t* b = &frame[4 + 6 * g];
        // Three samples take a low byte and the low half of the byte after it; the fourth is put
        // together from the three upper halves. With b[1] = 0x12, b[3] = 0x56 and b[5] = 0x9A the
        // fourth is 0x1 + 0x50 + 0x900 = 0x951, and with b[0] = 0x34 the first is 0x234.
        const int32_t values[4] = {(b[1] & 0x0F) * 256 + b[0], (b[3] & 0x0F) * 256 + b[2],
                                   (b[5] & 0x0F) * 256 + b[4], (b[1] >> 4) + (b[3] & 0xF0) + (b[5] & 0xF0) * 16};
        for (uint32_t v = 0; v < 4; ++v) {
            dataLoggerRawData& raw = raws.add();
            // The two channels take turns: samples 0 and 2 of a group belong to the first, 1 and 3
            // to the second.
            const bool onA = v % 2 == 0;
            raw.sensorID = onA ? sensorA : sensorB;
            raw.channel = onA ? channelA : channelB;
            setRawValues(raw.adValueList, {values[v]});
            // Packets count from 1 and samples from 0. One channel gets 36 samples a packet, two
            // get 18 each. In packet 2 with g = 1 and v = 3 the index is 36 + 4 + 3 = 43 for one
            // channel and 18 + 2 + 1 = 21 for two; sample v = 2 also has 21 there, so a pair
            // shares its index.
            const uint32_t index = single ? 36 * (packet - 1) + 4 * g + v : 18 * (packet - 1) + 2 * g + v / 2;
            raw.index = int64_t(index);
        }
    }
    // Goes to the live calculation directly, without the test for an offline experiment that
    // calculate() makes.
    dataLoggerDatacalculate(raws);
}

// Reads eight slots of seven bytes, a type code and six data bytes, followed by a 32-bit counter:
// 2 + 8 * 7 = 58 is where the counter starts, and 62 bytes are needed. The slots name their sensor
// type themselves, so the registry is not asked.
void dataLoggerMexicoProtocolAnalysis::channelData(const DataLoggerInfo& info, const Frame& frame, bool countFromOne)
{
    if (!declares(frame, 62))
        return;
    const uint32_t counter = le32(&frame[58]);
    // With countFromOne the counter is the index as it stands. Otherwise one is taken off, so that
    // a counter of 1 gives index 0.
    const uint32_t index = countFromOne ? counter : counter - 1;
    dataLoggerRawDataList& raws = frameReadings();
    raws.start(info.deviceMac);
    for (int k = 0; k < 8; ++k) {
        const uint8_t type = frame[2 + 7 * k];
        if (type == 0)
            continue; // an empty slot
        dataLoggerRawData& raw = raws.add();
        // Must come before the decoding, because a slot of type 0x61 brings its own index and
        // overwrites this one.
        raw.index = int64_t(index);
        if (!decodeChannelSlot(type, &frame[3 + 7 * k], raw)) {
            raws.dropLast();
            continue;
        }
        raw.sensorID = type;
        // The channel is the place of the slot, 1 to 8. Empty slots are skipped but still count,
        // so the channels after them keep their numbers.
        raw.channel = k + 1;
    }
    calculate(raws);
}

// Model 41 uses the counter unchanged as index; the other models that come through here have one
// taken off.
void dataLoggerMexicoProtocolAnalysis::parseChannelData(const DataLoggerInfo& info, const Frame& frame)
{
    channelData(info, frame, info.deviceType == 41);
}

// Reads ten 24-bit numbers, which carry no type, so the sensor of each channel comes from the
// registry. The caller must have made sure of 32 bytes, 2 + 10 * 3, as nothing is tested here. A
// channel without a registered sensor is left out, because its number could not be interpreted.
std::vector<dataLoggerSingleRawData> dataLoggerMexicoProtocolAnalysis::tenChannelValues(const DataLoggerInfo& info,
                                                                                        const Frame& frame)
{
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    std::vector<dataLoggerSingleRawData> values;
    values.reserve(10);
    for (int k = 0; k < 10; ++k) {
        const int32_t sensorID = int32_t(sensors->findChannelSensorID(info.deviceMac, k + 1));
        if (sensorID == 0)
            continue;
        int32_t v = int32_t(le24(&frame[2 + 3 * k]));
        // Only these two sensor types send a signed number; for the others the 24 bits are taken
        // as they are.
        if ((sensorID == 0x7D || sensorID == 0xBF) && v > 0x800000)
            v -= 0x1000000;
        values.push_back({sensorID, k + 1, {v}, info.deviceMac});
    }
    return values;
}

// One command has two layouts, told apart by the length byte: exactly 32 means ten channels of 24
// bits, anything else is read as eight channels of 16 bits and needs 2 + 8 * 2 = 18 bytes.
void dataLoggerMexicoProtocolAnalysis::parseChannelValues(const DataLoggerInfo& info, const Frame& frame)
{
    const bool tenChannels = frameLength(frame) == 32;
    if (!declares(frame, tenChannels ? 32 : 18))
        return;
    if (tenChannels) {
        dataLoggerDatacalculateBatch(tenChannelValues(info, frame));
        return;
    }
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    std::vector<dataLoggerSingleRawData> values;
    values.reserve(8);
    for (int k = 0; k < 8; ++k) {
        const int32_t sensorID = int32_t(sensors->findChannelSensorID(info.deviceMac, k + 1));
        if (sensorID == 0)
            continue;
        // Registered channels keep their own number even when a channel before them is left out.
        values.push_back({sensorID, k + 1, {le16(&frame[2 + 2 * k])}, info.deviceMac});
    }
    dataLoggerDatacalculateBatch(std::move(values));
}

// Reads nine channels of three words each, 2 + 9 * 6 = 56 bytes, with the sensor types taken from
// the registry. The flag b9Single makes sensor 0xB9 a single 24-bit number from the first three of
// its six bytes.
void dataLoggerMexicoProtocolAnalysis::tripleValues(const DataLoggerInfo& info, const Frame& frame, bool b9Single)
{
    if (!declares(frame, 56))
        return;
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    std::vector<dataLoggerSingleRawData> values;
    values.reserve(9);
    for (int k = 0; k < 9; ++k) {
        const int32_t sensorID = int32_t(sensors->findChannelSensorID(info.deviceMac, k + 1));
        if (sensorID == 0)
            continue;
        const uint8_t* d = &frame[2 + 6 * k];
        dataLoggerSingleRawData value{sensorID, k + 1, {}, info.deviceMac};
        if (b9Single && sensorID == 0xB9)
            value.adValueList = {int32_t(le24(d))};
        else
            value.adValueList = {le16(d), le16(d + 2),
                                 le16(d + 4)};
        values.push_back(std::move(value));
    }
    dataLoggerDatacalculateBatch(std::move(values));
}

// Here sensor 0xB9 gets no special form and is read as three words like the rest.
void dataLoggerMexicoProtocolAnalysis::parseTripleValues(const DataLoggerInfo& info, const Frame& frame)
{
    tripleValues(info, frame, false);
}

// Reads blocks of varying size. After the header come the number of channels n, then n channel
// numbers, then n blocks that each start with their size in bytes; the last four bytes before the
// checksum are the packet number. The vector's size needs no test of its own, since the sum check
// has already shown that it is longer than the length byte says.
void dataLoggerMexicoProtocolAnalysis::parseChannelBlocks(const DataLoggerInfo& info, const Frame& frame)
{
    const size_t length = frameLength(frame);
    // Two bytes of header, the channel count and the packet number make 7. Anything less could
    // bring the unsigned subtraction below under zero.
    if (length < 7)
        return;
    const size_t end = length - 4; // the packet number follows the blocks
    const size_t n = frame[2];
    if (3 + n > end)
        return;
    const uint32_t packet = le32(&frame[end]);
    ChannelSensorIds& sensors = frameSensorIds();
    sensors.start(info.deviceMac);
    dataLoggerRawDataList& raws = frameReadings();
    raws.start(info.deviceMac);
    size_t pos = 3 + n;
    for (size_t j = 0; j < n; ++j) {
        // The first test must come first, as it allows the read of the size byte in the second. No
        // reading has been passed on by then, so the host gets the whole frame or nothing.
        if (pos >= end || pos + 1 + frame[pos] > end)
            return; // a block runs past the packet number: drop the frame
        const uint32_t a = frame[pos];
        const int32_t channel = frame[3 + j];
        const int32_t sensorID = sensors.of(channel);
        // The size counts bytes and a sample takes two. An odd last byte is not read, but the step
        // to the next block still covers it.
        for (uint32_t w = 0; w < a / 2; ++w) {
            dataLoggerRawData& raw = raws.add();
            raw.sensorID = sensorID;
            raw.channel = channel;
            setRawValues(raw.adValueList, {le16(&frame[pos + 1 + 2 * w])});
            raw.blockNumber = int64_t(packet) - 1;
            // Continues the count over the packets: packet 3 with blocks of 8 bytes starts at 2 *
            // 8 / 2 = 8 and gives 8 to 11. This holds as long as the channel's block has the same
            // size in each packet.
            raw.index = int64_t(uint32_t((packet - 1) * a / 2 + w));
        }
        pos += 1 + a;
    }
    calculate(raws);
}

// Used both to read a sensor description and to build the calibration frames, so a value is
// checked against the form in which it will be read back. A sensor added to the list changes both
// directions.
const SensorInfoCodings& dataLoggerMexicoProtocolAnalysis::sensorDescriptionCodings()
{
    static constexpr uint32_t unsignedPoints[] = {4, 5, 6, 20, 33, 40, 41, 42, 43, 44, 61, 63};
    static const SensorInfoCodings codings{unsignedPoints, true};
    return codings;
}

// Registers the sensor only when the description could be read; otherwise the registry stays as it
// was.
void dataLoggerMexicoProtocolAnalysis::parseSensorInfo(const DataLoggerInfo& info, const Frame& frame)
{
    if (auto sensor = sensorDescription(info, frame, sensorDescriptionCodings()))
        dataLoggerCodec::registerSensor(std::move(*sensor));
}

// Reads a sensor with two or three measuring ranges of 14 bytes each. The size is tested twice,
// because the number of ranges is itself in byte 4: two ranges need 5 + 28 = 33 bytes, three need
// 47.
void dataLoggerMexicoProtocolAnalysis::parseMultiRangeSensorInfo(const DataLoggerInfo& info, const Frame& frame)
{
    if (!declares(frame, 5))
        return;
    const int ranges = (frame[4] & 0x80) ? 3 : 2;
    if (!declares(frame, size_t(5 + 14 * ranges)))
        return;
    // The lower seven bits hold the decimal places of the ranges as digits to base 5, the first
    // range lowest. A value of 38 gives 38 % 5 = 3, 13 / 5 = 2 and 38 / 25 = 1. With two ranges
    // the third digit is not used.
    const int r = frame[4] & 0x7F;
    const int decimals[3] = {r % 5, (r % 25) / 5, r / 25};
    RealSensorInfo sensor;
    // This type later selects the builder: makeFamilyCmdData sends type 1 to the two-range
    // calibration and refuses a two-point calibration for it.
    sensor.sensorType = 1;
    sensor.deviceMac = info.deviceMac;
    sensor.channel = frame[2];
    sensor.sensorID = frame[3];
    for (int j = 0; j < ranges; ++j) {
        const uint8_t* o = &frame[5 + 14 * j];
        sensorParam param;
        // The words of a range do not share one coding: the offset has its own, AD points, minimum
        // and maximum are two's complement, and the low and high values are read as le16 gives
        // them.
        param.offset = negativeFlag16(le16(o));
        param.lowAD = int16_t(le16(o + 2));
        param.highAD = int16_t(le16(o + 4));
        param.lowValue = le16(o + 6);
        param.highValue = le16(o + 8);
        param.minValue = int16_t(le16(o + 10));
        param.maxValue = int16_t(le16(o + 12));
        param.decimal = decimals[j];
        sensor.sensorParamList.push_back(param);
    }
    // One call after the loop, so the registry receives the sensor with its ranges complete.
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(std::move(sensor));
}

// Reads the description of a 24-bit sensor: channel, sensor id and decimal places in a byte each,
// then seven signed numbers of three bytes from byte 5 on, 5 + 7 * 3 = 26 in total.
// sensor24DemarcateFrame writes its fields in this same order, so the two have to change together.
void dataLoggerMexicoProtocolAnalysis::parseSensor24Info(const DataLoggerInfo& info, const Frame& frame)
{
    if (!declares(frame, 26))
        return;
    auto value = [&](size_t i) {
        const int32_t v = int32_t(le24(&frame[i]));
        return v > 0x800000 ? v - 0x1000000 : v;
    };
    RealSensorInfo sensor;
    // Type 2 leads makeFamilyCmdData to the 24-bit builders for both calibration commands.
    sensor.sensorType = 2;
    sensor.deviceMac = info.deviceMac;
    sensor.channel = frame[2];
    sensor.sensorID = frame[3];
    sensorParam param;
    param.decimal = frame[4];
    param.offset = value(5);
    param.lowAD = value(8);
    param.highAD = value(11);
    param.lowValue = value(14);
    param.highValue = value(17);
    param.minValue = value(20);
    param.maxValue = value(23);
    sensor.sensorParamList.push_back(param);
    dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(std::move(sensor));
}

// Each byte holds two decimal digits, one in each half: 0x25 gives 2 * 10 + 5 = 25. Four bytes
// make a text of eight digits, and a byte of 0x05 keeps its leading zero as "05".
void dataLoggerMexicoProtocolAnalysis::parseSerialNumber(const DataLoggerInfo& info, const Frame& frame)
{
    if (!declares(frame, 6))
        return;
    std::string text;
    char digits[8];
    for (int i = 2; i < 6; ++i) {
        std::snprintf(digits, sizeof digits, "%02d", (frame[i] >> 4) * 10 + (frame[i] & 0x0F));
        text += digits;
    }
    DataProcessingCenter::getInstance()->postSerialNumber(info, text);
}

// The version goes out as the hex text of its four bytes, without the conversion to decimal digits
// that the serial number gets.
void dataLoggerMexicoProtocolAnalysis::parseFWVersion(const DataLoggerInfo& info, const Frame& frame)
{
    if (!declares(frame, 6))
        return;
    DataProcessingCenter::getInstance()->postFWVersion(info, hexText(&frame[2], 4));
}

// The id has no fixed size: it is whatever lies between the header and the checksum. A length of 2
// takes no bytes, and &frame[2] is then the checksum's place, which the sum check has shown to
// exist.
void dataLoggerMexicoProtocolAnalysis::parseCPUID(const DataLoggerInfo& info, const Frame& frame)
{
    const size_t length = frameLength(frame);
    if (length < 2 || frame.size() < length)
        return;
    DataProcessingCenter::getInstance()->postCPUID(info, hexText(&frame[2], length - 2));
}

// The frame carries only a count, so the experiments are reported by number: a count of 3 posts 0,
// 1 and 2, and a count of 0 posts nothing.
void dataLoggerMexicoProtocolAnalysis::parseCompleteOffLineExpList(const DataLoggerInfo& info, const Frame& frame)
{
    if (frameLength(frame) != 4 || frame.size() < 4)
        return;
    const uint16_t count = le16(&frame[2]);
    for (uint16_t i = 0; i < count; ++i) {
        completeOffLineExpInfo entry;
        entry.dataLoggerInfo = info;
        entry.description.expNumber = i;
        DataProcessingCenter::getInstance()->postCompleteOffLineExp(entry);
    }
}

// Starts the record of a read-out from its header frame. It reads up to byte 31, so the caller
// must have checked for 32 bytes. Without an offline object for the logger nothing is changed.
void dataLoggerMexicoProtocolAnalysis::fillOffLineHeader(const DataLoggerInfo& info, const Frame& frame)
{
    char date[64];
    // The year comes as two bytes, century and year: 20, 24, 3, 5, 14, 7, 9 gives "2024-03-05
    // 14:07:09".
    std::snprintf(date, sizeof date, "%02d%02d-%02d-%02d %02d:%02d:%02d", frame[15], frame[16], frame[17],
                  frame[18], frame[19], frame[20], frame[21]);
    bool found = false;
    offlineExpData* object = dataLoggerDeviceManage::getInstance()->getOffLineExpObject(info.deviceMac, &found);
    if (!found)
        return;
    // A read-out opens afresh at its header: what an unfinished one left (a
    // record file cut short, a logger unplugged part way) is not its record.
    offlineExpData fresh;
    // Only the logger and the experiment number survive the reset, since the header fields read
    // below do not supply them.
    fresh.dataLoggerInfo = object->dataLoggerInfo;
    fresh.expNumber = object->expNumber;
    *object = std::move(fresh);
    // Told after the object has been emptied and before the new header fields are set.
    if (const auto sink = dataLoggerDeviceManage::getInstance()->offLineReadingSink(info.deviceMac))
        sink->restarted();
    object->createTime = date;
    object->infoText1.assign(frame.begin() + 7, frame.begin() + 15);
    object->frrequency = frame[6];
    object->reserveValue = le16(&frame[30]);
}

// Runs the offline read-out by its third byte: 0xFA opens it and sets the counter to 0, 0xFB
// brings one record, 0xFC closes it and posts the result. Frames are dropped unless a read-out of
// this logger was asked for. No checksum is tested for this command, so each case compares the
// size itself.
void dataLoggerMexicoProtocolAnalysis::offLineExperimentDataFlag(const DataLoggerInfo& info, const Frame& frame)
{
    if (frame.size() < 3 || !dataLoggerCodec::offlineReadOutAsked(info.deviceMac, "offline frame 0xD3"))
        return;
    const size_t length = frameLength(frame);
    switch (frame[2]) {
    case 0xFA:
        if (length < 32 || frame.size() < length)
            return;
        orvDebug("dataLoggerMexicoProtocolAnalysis::offLineExperimentDataFlag-------FA\r\n");
        fillOffLineHeader(info, frame);
        offLineRecordCounters[info.deviceMac] = 0;
        break;
    case 0xFB:
        // A record that came damaged (cut short, a wrong length) is lost but
        // keeps its place: the records after it keep their times.
        if (length < 57 || frame.size() < length) {
            orvDebug("offline record %d of logger %s damaged: left out\r\n", offLineRecordCounters[info.deviceMac],
                     info.deviceMac.c_str());
            // The number of the lost record is used up, so if record 4 is damaged the next one is
            // still 5.
            ++offLineRecordCounters[info.deviceMac];
            return;
        }
        orvDebug("dataLoggerMexicoProtocolAnalysis::offLineExperimentDataFlag-------FB\r\n");
        // The record starts after five bytes of header. The copy runs to the end of the vector, so
        // it may hold more than the channel data that is decoded.
        parseOffLineRecord(info, Frame(frame.begin() + 5, frame.end()));
        break;
    case 0xFC:
        orvDebug("dataLoggerMexicoProtocolAnalysis::offLineExperimentDataFlag-------FC\r\n");
        // Set back to zero here as well as at the header, so the next read-out starts from 0.
        offLineRecordCounters[info.deviceMac] = 0;
        DataProcessingCenter::getInstance()->postDataOffLine(info);
        break;
    default:
        break;
    }
}

// Reads four channels. The record gets the current number and the counter moves on even if
// decodeOffLineRecord finds nothing to use; the first record after a header is number 0.
void dataLoggerMexicoProtocolAnalysis::parseOffLineRecord(const DataLoggerInfo& info, const Frame& record)
{
    decodeOffLineRecord(info, record, 4, offLineRecordCounters[info.deviceMac]++);
}

// Decodes six bytes for each channel. The records carry no type codes, so these come from the
// logger's offline sensor list. The limit of 8 channels matches the array of ids below.
void dataLoggerMexicoProtocolAnalysis::decodeOffLineRecord(const DataLoggerInfo& info, const Frame& record,
                                                           int channels, int64_t index)
{
    if (channels < 1 || channels > 8 || record.size() < size_t(6 * channels))
        return;
    std::vector<RealSensorInfo> offLineSensors;
    // Despite its name this call is used to fetch: it fills the empty list that is passed in.
    dataLoggerSensorInfoManage::getInstance()->setOffLineSensorInfo(info.deviceMac, offLineSensors);
    // A channel missing from the list keeps id 0, which decodeChannelSlot refuses, so it gives no
    // reading.
    uint32_t sensorIds[8] = {};
    for (const RealSensorInfo& sensor : offLineSensors)
        if (sensor.channel >= 1 && sensor.channel <= channels)
            sensorIds[sensor.channel - 1] = sensor.sensorID;
    std::vector<dataLoggerRawData> raws;
    for (int c = 0; c < channels; ++c) {
        dataLoggerRawData raw;
        // Set before the decoding for the same reason as in channelData: type 0x61 puts in its own
        // index.
        raw.index = index;
        if (!decodeChannelSlot(uint8_t(sensorIds[c]), &record[6 * c], raw))
            continue;
        raw.sensorID = int32_t(sensorIds[c]);
        raw.channel = c + 1;
        raw.deviceMac = info.deviceMac;
        raws.push_back(std::move(raw));
    }
    if (!raws.empty())
        dataLoggerDatacalculate_OffLine(std::move(raws));
}

// ---- command frames ---------------------------------------------------------

std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeCmdData(int code, void* param)
{
    // Supplies this codec's parts to the shared builder: its own interval table, the main family's
    // scaling and its factory builder.
    return makeFamilyCmdData(code, param, *this, true, &makeNormalSensorDemarcateDataForFactory);
}

// Chooses the builder by command code and then by sensor type. param is cast without a test, so
// the caller must pass the very record that belongs to the code. The last three arguments are
// where a codec can differ while using the same choices.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeFamilyCmdData(int code, void* param,
                                                                         const dataLoggerProtocolBase& intervals,
                                                                         bool mainFamily, FactoryBuilder factory)
{
    auto* sensors = dataLoggerSensorInfoManage::getInstance();
    switch (code) {
    case 0xA7: {
        const auto& req = *static_cast<const dataLoggerCalibrationInfoInfo*>(param);
        const RealSensorInfo sensor = sensors->findSensorInfo(req.virtualChannel);
        switch (sensor.sensorType) {
        case 1:
            return withFrameSum(makeNormalSensorCalibrationInfoData(sensor, req));
        case 2:
            return withFrameSum(makeSensor24CalibrationData(sensor, req, mainFamily));
        case 3:
            // Type 3 has no calibration frame; the empty result means that nothing is to be sent.
            return {};
        default:
            return withFrameSum(makeZeroCalibrationData(sensor, req));
        }
    }
    case 0xA6: {
        // This command comes with one of two different records, so the kind must be known before
        // param is cast. The factory record brings its own sensor data and needs no look-up in the
        // registry.
        if (calibrationKind(param) != 0)
            return withFrameSum(factory(*static_cast<const dataLoggerFactoryDemarcateInfo*>(param)));
        const auto& req = *static_cast<const dataLoggerDemarcateInfoInfo*>(param);
        const RealSensorInfo sensor = sensors->findSensorInfo(req.virtualChannel);
        switch (sensor.sensorType) {
        case 1:
        case 3:
            return {};
        case 2:
            return withFrameSum(makeUSBSensor24DemarcateData(sensor, req, mainFamily));
        default:
            return withFrameSum(makeNormalSensorDemarcateData(sensor, req, sensorDescriptionCodings()));
        }
    }
    default:
        return withFrameSum(makeCommonCmdData(code, param, intervals));
    }
}

// Builds the frames that need no sensor data. The second byte of the fixed ones is the number of
// bytes before the checksum, which the caller adds.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeCommonCmdData(int code, void* param,
                                                                         const dataLoggerProtocolBase& intervals)
{
    switch (code) {
    case 0x0A: {
        const auto& req = *static_cast<const sensorChannelInfo*>(param);
        if (req.deviceMac.empty())
            return {};
        // The mac is read as a decimal number and its lowest eight bits are sent: "17" goes out as
        // 0x11.
        return {0x0A, 0x04, uint8_t(req.channel), uint8_t(std::strtoll(req.deviceMac.c_str(), nullptr, 10))};
    }
    case 0xC3: {
        const auto& payload = *static_cast<const std::vector<uint8_t>*>(param);
        if (payload.empty())
            return {};
        return {0xC3, 0x04, payload[0], 0x00};
    }
    case 0xA801: {
        // The code is wider than a byte; the frame's command byte is 0xA8. An interval without a
        // rate code gives no frame rather than a nearby rate.
        const auto rate = intervals.rateCodeForInterval(static_cast<const frequencyRequest*>(param)->interval);
        if (!rate)
            return {};
        return {0xA8, 0x03, uint8_t(*rate)};
    }
    default: {
        // Clearing the ion calibration is the generic frame of command byte 0xCA.
        if (code == dataLoggerCommand::clearIonsCalibration)
            code = 0xCA;
        else if (code < 0 || code > 0xFE || dataLoggerCommand::carriesRecord(code))
            return {};
        // From here on the code fits the command byte: it is 0xCA or lies between 0 and 0xFE.
        return payloadFrame(code, param);
    }
    }
}

// Finds the offsets of the first two ranges: the AD value measured minus the one that belongs to
// the calibration value. Measured 1010 against an expected 1000 gives 10. A sensor with fewer than
// two ranges, or a request with fewer than two AD values, throws in at() and ends as an empty
// frame.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeNormalSensorCalibrationInfoData(
    const RealSensorInfo& sensor, const dataLoggerCalibrationInfoInfo& req)
{
    try {
        auto* conversion = dataLoggerDataBaseConversion::getInstance();
        const auto& ranges = sensor.sensorParamList;
        const std::optional<int> r0 = conversion->convertADValue(sensor, {ranges.at(0).multiple * req.calibrateValue});
        // The copy has the second range as its only one, so the conversion works with that range
        // instead of the first.
        RealSensorInfo range1 = sensor;
        range1.sensorParamList = {ranges.at(1)};
        const std::optional<int> r1 = conversion->convertADValue(range1, {ranges.at(1).multiple * req.calibrateValue});
        if (!r0 || !r1)
            return {};
        const int64_t v0 = req.adValueList.at(0) - *r0;
        const int64_t v1 = req.adValueList.at(1) - *r1;
        const size_t n = ranges.size();
        int64_t decimals = 128 * int64_t(n - 1);
        int64_t weight = 1;
        // Packs the decimal places as digits to base 5, the first range lowest: 3, 2 and 1 add 3 +
        // 2 * 5 + 1 * 25 = 38.
        for (const sensorParam& p : ranges) {
            decimals += weight * p.decimal;
            weight *= 5;
        }
        std::vector<uint8_t> out{0xC7, uint8_t(2 * n + 4), uint8_t(sensor.channel), uint8_t(decimals)};
        if (!putSignMagnitude16(out, v0) || !putSignMagnitude16(out, v1))
            return {};
        return out;
    } catch (const std::out_of_range& e) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", e.what());
        return {};
    }
}

// Finds the offset of a sensor with one range as measured minus expected AD value. The declared 5
// bytes are the header, the channel and a word for the offset, whose coding depends on the sensor.
// A missing range or AD value is caught and gives an empty frame.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeZeroCalibrationData(const RealSensorInfo& sensor,
                                                                               const dataLoggerCalibrationInfoInfo& req)
{
    try {
        const sensorParam& range0 = sensor.sensorParamList.at(0);
        const std::optional<int> r0 = dataLoggerDataBaseConversion::getInstance()->convertADValue(
            sensor, {range0.multiple * req.calibrateValue});
        if (!r0)
            return {};
        int64_t v = req.adValueList.at(0) - *r0;
        std::vector<uint8_t> out{0xA7, 0x05, uint8_t(sensor.channel)};
        // The offset of these two is a signed word in their description.
        if (sensor.sensorID == 0x85 || sensor.sensorID == 0x5B)
            return putWord16(out, v, WordReading::Signed) ? out : std::vector<uint8_t>{};
        // This sensor's offset comes from the displayed value, in tenths, and adds to the stored
        // one. A value of 25.5 against 25.0 gives t = -5, so the offset grows by 5. The conversion
        // above must still have succeeded, though its result is not used.
        if (sensor.sensorID == 0x73) {
            int64_t t = 0;
            if (!cutToInt32((req.value - req.calibrateValue) * -10.0, t))
                return {};
            v = range0.offset - t;
        }
        return putSignMagnitude16(out, v) ? out : std::vector<uint8_t>{};
    } catch (const std::out_of_range& e) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", e.what());
        return {};
    }
}

// Finds the offset of a 24-bit sensor. Two sensor types take it as part of a complete 0xC8 frame,
// the others as a 6-byte 0xA7 frame: header, channel and three bytes of offset.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeSensor24CalibrationData(
    const RealSensorInfo& sensor, const dataLoggerCalibrationInfoInfo& req, bool mainFamily)
{
    int64_t v = 0;
    sensorParam range0;
    try {
        range0 = sensor.sensorParamList.at(0);
        const std::optional<int> ad = dataLoggerDataBaseConversion::getInstance()->convertADValue(
            sensor, {range0.multiple * req.calibrateValue});
        if (!ad)
            return {};
        v = req.adValueList.at(0) - *ad;
    } catch (const std::out_of_range& e) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s", e.what());
        return {};
    }
    // The 0xC8 frame replaces offset and points together, so the stored points are sent along
    // unchanged next to the new offset.
    if (sensor.sensorID == 0x7D || sensor.sensorID == 0xBF) {
        dataLoggerDemarcateInfoInfo points;
        points.offset = v;
        points.lowAD = range0.lowAD;
        points.highAD = range0.highAD;
        points.lowValue = range0.lowValue;
        points.highValue = range0.highValue;
        // The main family scales the values by 10^decimal when building the frame, so the stored
        // ones are divided first: 1250 with a multiple of 100 becomes 12.5 and goes out as 1250
        // again with two decimals. The test of multiple keeps zero out of the division.
        if (mainFamily) {
            if (range0.multiple <= 0)
                return {};
            points.lowValue /= range0.multiple;
            points.highValue /= range0.multiple;
        }
        return makeUSBSensor24DemarcateData(sensor, points, mainFamily);
    }
    std::vector<uint8_t> out{0xA7, 0x06, uint8_t(sensor.channel)};
    return putSignMagnitude24(out, v) ? out : std::vector<uint8_t>{};
}

// Joins the request with the registered sensor: offset, AD points and their values come from the
// request; decimals, minimum, maximum, name and unit from the registry.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeNormalSensorDemarcateData(
    const RealSensorInfo& sensor, const dataLoggerDemarcateInfoInfo& req, const SensorInfoCodings& reading,
    bool signFlagOffset)
{
    if (sensor.sensorParamList.empty()) {
        orvDebug("Out of Range error:%s\n", "no sensor parameters");
        return {};
    }
    const sensorParam& range0 = sensor.sensorParamList[0];
    // decimalExponent takes the logarithm of this number, so zero and below must stop here.
    if (range0.multiple <= 0)
        return {};
    DemarcateFields d;
    d.channel = sensor.channel;
    d.sensorID = sensor.sensorID;
    d.e = decimalExponent(range0.multiple);
    d.offset = req.offset;
    d.lowAD = req.lowAD;
    d.highAD = req.highAD;
    d.lowValue = req.lowValue;
    d.highValue = req.highValue;
    d.minValue = range0.minValue;
    d.maxValue = range0.maxValue;
    // A second parameter entry marked as millivolt is not another range; its four numbers go into
    // the text field in place of the name.
    if (sensor.sensorParamList.size() > 1 && sensor.sensorParamList[1].ismVParam) {
        const sensorParam& mv = sensor.sensorParamList[1];
        d.millivolt = true;
        d.mvLowAD = mv.lowAD;
        d.mvHighAD = mv.highAD;
        d.mvLowValue = mv.lowValue;
        d.mvHighValue = mv.highValue;
    }
    d.name = sensor.name;
    d.unit = sensor.unitList.empty() ? std::string() : sensor.unitList.front();
    d.signFlagOffset = signFlagOffset;
    d.unsignedOffset20 = reading.unsignedOffset20;
    // The AD points are checked in the form in which the logger's description will be read back
    // for this sensor, signed or unsigned.
    d.points = pointReading(reading, sensor.sensorID);
    return normalDemarcateFrame(d);
}

// Takes the decimal places from the parameter entry itself, where the normal form works them out
// from the multiple. With scaleValues false the request's values must already be scaled.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeUSBSensor24DemarcateData(
    const RealSensorInfo& sensor, const dataLoggerDemarcateInfoInfo& req, bool scaleValues)
{
    if (sensor.sensorParamList.empty()) {
        orvDebug("makeUSBSensor24DemarcateData:%s", "no sensor parameters");
        return {};
    }
    const sensorParam& range0 = sensor.sensorParamList[0];
    return sensor24DemarcateFrame(sensor.channel, sensor.sensorID, range0.decimal, req.offset, req.lowAD, req.highAD,
                                  {req.lowValue, req.highValue, range0.minValue, range0.maxValue}, scaleValues);
}

// The factory form relies on the request alone, so it works for a sensor that the registry does
// not know. The first item gives the points; a second one is used only if millivoltLine is set and
// the item is marked as millivolt.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeFactoryDemarcateFrame(const dataLoggerFactoryDemarcateInfo& req,
                                                                                 const SensorInfoCodings& reading,
                                                                                 bool signFlagOffset, bool millivoltLine)
{
    if (req.paramList.empty()) {
        orvDebug("Out of Range error:%s\n", "no calibration items");
        return {};
    }
    const factoryDemarcateParam& entry = req.paramList[0];
    DemarcateFields d;
    d.channel = req.channel;
    d.sensorID = req.sensorID;
    d.e = entry.decimal;
    d.offset = entry.offset;
    d.lowAD = entry.lowAD;
    d.highAD = entry.highAD;
    d.lowValue = entry.lowValue;
    d.highValue = entry.highValue;
    d.minValue = entry.minValue;
    d.maxValue = entry.maxValue;
    if (millivoltLine && req.paramList.size() > 1 && req.paramList[1].ismVParam) {
        const factoryDemarcateParam& mv = req.paramList[1];
        // The request holds these as fractions while the text carries whole numbers. One that does
        // not fit stops the frame before it is built.
        int64_t low = 0, high = 0;
        if (!cutToInt32(mv.lowValue, low) || !cutToInt32(mv.highValue, high))
            return {};
        d.millivolt = true;
        d.mvLowAD = mv.lowAD;
        d.mvHighAD = mv.highAD;
        d.mvLowValue = int32_t(low);
        d.mvHighValue = int32_t(high);
    }
    d.name = req.name;
    d.unit = req.unit;
    d.signFlagOffset = signFlagOffset;
    d.unsignedOffset20 = reading.unsignedOffset20;
    d.points = pointReading(reading, req.sensorID);
    return normalDemarcateFrame(d);
}

// Sensor types 1 and 3 have no factory frame. Type 2 gets the 24-bit layout, and so does sensor
// 0xBF under any other type; the rest get the normal one.
std::vector<uint8_t> dataLoggerMexicoProtocolAnalysis::makeNormalSensorDemarcateDataForFactory(
    const dataLoggerFactoryDemarcateInfo& req)
{
    orvDebug("A6 DL_FACTORY_DEMARCATE_INFO\n");
    if (req.sensorType == 1 || req.sensorType == 3)
        return {};
    const bool sensor24 = req.sensorType == 2;
    if (!sensor24) {
        orvDebug("makeNormalSensorDemarcateDataForFactory%d\n", 1293);
        if (req.paramList.empty())
            return {};
    }
    if (sensor24 || req.sensorID == 0xBF) {
        if (req.paramList.empty())
            return {};
        const factoryDemarcateParam& entry = req.paramList[0];
        // The request's values are unscaled here, so all four are multiplied by 10^decimal.
        return sensor24DemarcateFrame(req.channel, req.sensorID, entry.decimal, entry.offset, entry.lowAD, entry.highAD,
                                      {entry.lowValue, entry.highValue, entry.minValue, entry.maxValue}, true);
    }
    orvDebug("makeNormalSensorDemarcateDataForFactory%d\n", 1303);
    return makeFactoryDemarcateFrame(req, sensorDescriptionCodings());
}
