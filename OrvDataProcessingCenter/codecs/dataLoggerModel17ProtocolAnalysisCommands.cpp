// Command builder of the Model17 family: one short frame per command, no sum byte.
#include "dataLoggerModel17ProtocolAnalysis.h"
#include "orvDebug.h"

#include "dataLoggerCommandCodes.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerSensorInfoManage.h"

#include "DataRecordTypes.h"
#include "RequestRecords.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using dataLoggerCodec::Bytes;

namespace {

namespace cmd = dataLoggerCommand;

// This is the caller's code, not the byte sent: its fixed frame starts with 0xAD, while
// firmwareVersionEx is the command that goes out as 0xAC.
constexpr int cmdFirmwareVersion = 0xAC;
// clearIonsCalibration also goes out with the leading byte 0xCA but with a plain payload, so only
// the command code tells the two apart in makeCmdData.
constexpr int cmdOfflineSetup = 0xCA;

// size says how many of the six bytes are sent. Shorter entries are zero-filled at the end, and
// that filling must not reach the logger: getAttachmentInfo sends 8D 02 and nothing more.
struct FixedFrame {
    int code;
    std::array<std::uint8_t, 6> bytes;
    std::size_t size;
};

// Commands whose frame never changes.
constexpr std::array<FixedFrame, 6> fixedFrames = {{
    {cmdFirmwareVersion, {0xAD, 0x02}, 2},
    {cmd::firmwareVersionEx, {0xAC, 0x02}, 2},
    {cmd::getAttachmentInfo, {0x8D, 0x02}, 2},
    {cmd::getAttachmentConfigure, {0xC8, 0x02}, 2},
    {cmd::getAttachmentOperatingStatus, {0x8B, 0x06, 0x01, 0x00, 0x00, 0x00}, 6},
    {cmd::getOccupationMode, {0x8A, 0x06, 0x01, 0x00, 0x00, 0x00}, 6},
}};

// Commands whose parameter is a record the builder reads.
constexpr std::array<int, 13> recordCommands = {0x0A, 0x0B, 0xA6, 0xA7, cmd::setFrequencyInterval, 0xAE, 0xC0,
                                                cmdOfflineSetup, cmd::setAttachmentConfigure,
                                                cmd::sensitivityCalibration, cmd::setAttachmentOperatingStatus,
                                                cmd::setOccupationMode, cmd::setBleNameType};

// Wraps silently: 300 becomes 44 and -1 becomes 0xFF. Fields that must refuse such numbers go
// through putByte or appendWord instead.
constexpr std::uint8_t lowByte(std::int64_t value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

// A 16-bit word of a calibration frame, least significant byte first; false
// (nothing appended) for a value the word would wrap. How the logger reads
// these words back, signed or not, its frames do not tell.
[[nodiscard]] bool appendWord(Bytes& frame, std::int64_t value)
{
    if (!dataLoggerCodec::fitsWord(value, 16))
        return false;
    frame.push_back(lowByte(value));
    frame.push_back(lowByte(value >> 8));
    return true;
}

// An empty coding counts as a failure, not as nothing to add, so that the caller drops the frame
// instead of sending one shorter than its length byte says.
bool appendBytes(Bytes& frame, const Bytes& bytes)
{
    if (bytes.empty())
        return false;
    frame.insert(frame.end(), bytes.begin(), bytes.end());
    return true;
}

// S3 of a magnitude given as a double: the integer magnitude must fit the
// 23 bits the coding carries; nullopt (and a debug line) otherwise.
std::optional<Bytes> magnitude24(double magnitude, double signSource)
{
    // The test is written as a negated range so that NaN fails it too. It has to come before the
    // cast below, because converting a double outside the target range to an integer is undefined.
    if (!(magnitude >= 0.0 && magnitude < 8388608.0)) {
        orvDebug("makeCmdData value out of the three-byte range:%f\r\n", magnitude);
        return std::nullopt;
    }
    // The flag is true for zero and above. A negative zero compares as not below zero and
    // therefore counts as positive.
    return dataLoggerCodec::magnitude24ToBytes(static_cast<std::uint32_t>(magnitude), !(signSource < 0));
}

// Drops the digits beyond the scale: 1.239 at scale 100 gives magnitude 123, and -1.239 gives 123
// with the negative sign. The sign comes from the unscaled value, so a small negative number cut
// to 0 keeps its negative flag.
std::optional<Bytes> truncatedS3(double value, double scale)
{
    return magnitude24(std::trunc(std::fabs(value * scale)), value);
}

// Rounds halves away from zero: 1.239 at scale 100 gives 124. The sign comes from the rounded
// product, so -0.004 becomes zero with the positive flag, unlike in truncatedS3.
std::optional<Bytes> roundedS3(double value, double scale)
{
    const double product = std::round(value * scale);
    return magnitude24(std::fabs(product), product);
}

// Appends S3 values in order; false as soon as one is out of range.
bool appendS3(Bytes& frame, std::initializer_list<std::optional<Bytes>> values)
{
    // Values ahead of a bad one stay in the frame, so after false the caller has to discard the
    // frame.
    for (const auto& value : values) {
        if (!value)
            return false;
        frame.insert(frame.end(), value->begin(), value->end());
    }
    return true;
}

// Sensors whose calibration frames carry 24-bit values.
bool usesWideFrames(std::uint32_t sensorId, std::size_t itemCount)
{
    // Ids above 255 cannot go into the one-byte id field of the 23-byte frame, whereas the wide
    // frame has two bytes for the id.
    if (sensorId > 255 || (sensorId >= 213 && sensorId <= 217) || sensorId == 220)
        return true;
    // These four depend on the number of parameter items: sensor 156 with one item uses the short
    // layout, with two items the wide one.
    constexpr std::array<std::uint32_t, 4> multiRange = {156, 157, 208, 209};
    return itemCount > 1 && std::find(multiRange.begin(), multiRange.end(), sensorId) != multiRange.end();
}

// The AD-stored offset and calibration points of sensor 186 are sent /512.
std::int64_t pointWord(std::uint32_t sensorId, std::int64_t value)
{
    // Integer division cuts towards zero, so 1023 gives 1 and -1023 gives -1.
    return sensorId == 186 ? value / 512 : value;
}

int decimalsOf(int multiple)
{
    // A multiple of 100 gives 2 places and 50 gives 1, since the logarithm is cut. Values below 1
    // give 0, which keeps zero and negative numbers away from log10.
    return multiple >= 1 ? static_cast<int>(std::log10(static_cast<double>(multiple))) : 0;
}

// A null parameter reads as an empty payload. The empty vector is static because a reference to it
// is returned. A non-null pointer must really point to a Bytes object, as the cast cannot check
// it.
const Bytes& payloadOf(const void* parameter)
{
    static const Bytes empty;
    return parameter ? *static_cast<const Bytes*>(parameter) : empty;
}

using WideItem = dataLoggerCodec::CalibrationItem;

// The head of the 23-byte and the multi-point calibration frames: the
// command, the length, the channel, the sensor id and the decimal places, a
// byte each; false when a number needs more than its byte.
[[nodiscard]] bool putCalibrationHead(Bytes& frame, std::uint8_t command, std::int64_t length, std::int64_t channel,
                                      std::int64_t sensorId, std::int64_t decimal)
{
    using dataLoggerCodec::putByte;
    // Assignment replaces whatever the frame held, so the head has to be written before any other
    // field. After false the frame is only partly filled and must be dropped.
    frame = {command};
    return putByte(frame, length) && putByte(frame, channel) && putByte(frame, sensorId) && putByte(frame, decimal);
}

// Empty when a field cannot carry its number: the length and the channel a
// byte, the item count and the range's place (1 up) four bits each, the
// sensor id 16 bits, an item's decimal places a byte and its values the
// 31 bits of magnitude of their coding.
Bytes wideCalibrationFrame(std::uint8_t command, int channel, int rangeIndex, std::uint32_t sensorId,
                           const std::vector<WideItem>& items)
{
    // The length is six head bytes plus 29 for each item: 35 for one item, 64 for two. Eight items
    // give 238 and nine would give 267, so the length byte limits the count before the four-bit
    // item count does.
    const std::size_t n = items.size();
    Bytes frame{command};
    // The range index counts from 0 here and from 1 in the frame. It is widened before the
    // addition so that the largest int cannot overflow.
    if (!dataLoggerCodec::putByte(frame, static_cast<std::int64_t>(29 * n + 6))
        || !dataLoggerCodec::putByte(frame, channel)
        || !dataLoggerCodec::putNibbles(frame, static_cast<std::int64_t>(n), std::int64_t(rangeIndex) + 1)
        || !dataLoggerCodec::fitsUnsigned(sensorId, 16))
        return {};
    frame.push_back(lowByte(sensorId));
    frame.push_back(lowByte(sensorId >> 8));
    // One item that cannot be coded discards the whole frame, because the length and the item
    // count are already written.
    for (const WideItem& item : items) {
        if (!dataLoggerCodec::appendCalibrationItem(frame, item))
            return {};
    }
    return frame;
}

} // namespace

// The code alone decides what param points to, and nothing checks the type at run time. Fixed
// frames are answered first and need neither param nor channels; the null check follows, and only
// then are records read in the switch. An empty result means that nothing is to be sent.
std::vector<uint8_t> dataLoggerModel17ProtocolAnalysis::makeCmdData(int code, std::vector<int> channels, void* param)
{
    using dataLoggerCodec::buildShortFrame;

    const auto fixed = std::find_if(fixedFrames.begin(), fixedFrames.end(),
                                    [code](const FixedFrame& entry) { return entry.code == code; });
    if (fixed != fixedFrames.end())
        return Bytes(fixed->bytes.begin(), fixed->bytes.begin() + static_cast<std::ptrdiff_t>(fixed->size));

    // The listed commands dereference param without a test of their own, so a new case that reads
    // a record has to be added to recordCommands. Commands that go through payloadOf accept null
    // and are left out.
    if (!param && std::find(recordCommands.begin(), recordCommands.end(), code) != recordCommands.end()) {
        orvDebug("makeCmdData command %d without its record\r\n", code);
        return {};
    }

    switch (code) {
    case 0x0A: {
        const auto& info = *static_cast<const sensorChannelInfo*>(param);
        // The byte comes from the number at the start of the deviceMac text; without such a number
        // the command goes out with no payload.
        const auto value = dataLoggerCodec::leadingNumberByte(info.deviceMac);
        return value ? Bytes{0x0A, 0x03, static_cast<std::uint8_t>(*value)} : buildShortFrame(0x0A);
    }
    case 0x0B:
        return {0x0B, 0x03, lowByte(*static_cast<const std::int32_t*>(param))};
    case cmd::rangeSwitch: {
        // Just the first channel and the first range byte are used. The range counts from 0 in the
        // request and from 1 in the frame, so range 0 on channel 2 gives 01 04 02 01.
        const Bytes& range = payloadOf(param);
        if (channels.empty())
            return {};
        if (range.empty()) {
            orvDebug("makeCmdData range switch without range bytes\r\n");
            return {};
        }
        return {0x01, 0x04, lowByte(channels.front()), static_cast<std::uint8_t>(range[0] + 1)};
    }
    case 0xA2:
    case 0xA3: {
        Bytes channelBytes;
        for (const int channel : channels)
            channelBytes.push_back(lowByte(channel));
        return buildShortFrame(static_cast<std::uint8_t>(code), channelBytes);
    }
    case 0xA6:
        // Both record types are read through their first 32-bit integer, which tells them apart: 0
        // means a dataLoggerDemarcateInfoInfo, anything else a dataLoggerFactoryDemarcateInfo.
        // That integer must therefore stay at the start of both.
        return *static_cast<const std::int32_t*>(param) == 0 ? makeDemarcateData(param)
                                                             : makeFactoryDemarcateData(param);
    case 0xA7:
        return makeCalibrationData(param);
    case cmd::setFrequencyInterval: {
        // The logger takes a rate code, not the interval itself. An interval without a code sends
        // nothing.
        const auto code = rateCodeForInterval(static_cast<const frequencyRequest*>(param)->interval);
        return code ? Bytes{0xA8, 0x03, lowByte(*code)} : Bytes{};
    }
    case 0xAE: {
        const auto time = dataLoggerCodec::parseTimeText(static_cast<const setSystemTimeInfo*>(param)->time);
        if (!time)
            return {};
        // The length 8 counts these two bytes and six time bytes, so it is tied to what
        // appendTimeBytes adds.
        Bytes frame{0xAE, 0x08};
        dataLoggerCodec::appendTimeBytes(frame, *time);
        return frame;
    }
    case 0xC0: {
        const std::string& name = static_cast<const setNameInfo*>(param)->name;
        // The limit of 12 counts bytes, not characters; a longer name is cut and not refused.
        const std::size_t m = std::min<std::size_t>(name.size(), 12);
        return buildShortFrame(0xC0, dataLoggerCodec::ByteView(reinterpret_cast<const std::uint8_t*>(name.data()), m));
    }
    case cmdOfflineSetup: {
        const auto& info = *static_cast<const offlineSetInfo*>(param);
        Bytes frame{0xCA, 0x0C};
        if (!dataLoggerCodec::appendOfflineStart(frame, info.startTime, info.setValue1))
            return {};
        frame.push_back(lowByte(info.setValue2));
        return frame;
    }
    // Without this case the default branch would send 0xED as an ordinary payload frame.
    case 0xED:
        return {};
    case cmd::setAttachmentConfigure:
        return dataLoggerCodec::attachmentConfigureFrame(*static_cast<const std::vector<attachmentConfigure>*>(param));
    case cmd::sensitivityCalibration: {
        // Hundredths, with the rest cut off: 12.345 becomes 1234, which is 0x04D2 and goes out as
        // D2 04.
        const double scaled = std::trunc(static_cast<const SensitivityInfo*>(param)->value * 100.0);
        if (!(scaled >= -2147483648.0 && scaled < 2147483648.0)) {
            orvDebug("makeCmdData sensitivity out of range\r\n");
            return {};
        }
        const auto t = static_cast<std::int32_t>(scaled);
        return {0x1A, 0x04, lowByte(t), lowByte(t >> 8)};
    }
    case cmd::setAttachmentOperatingStatus:
        // The third byte is 0x00 when setting and 0x01 in the fixed frame that asks for the
        // status; both share the command byte 0x8B.
        return {0x8B, 0x06, 0x00, static_cast<const attachmentParameter*>(param)->OperatingStatus, 0x00, 0x00};
    case cmd::setOccupationMode: {
        const std::int32_t mode = static_cast<const DataLoggerOccupationMode*>(param)->mode;
        // Modes other than 1 and 2 send nothing. The third byte 0x02 marks the setting, where the
        // fixed query frame under the same 0x8A has 0x01.
        return (mode == 1 || mode == 2) ? Bytes{0x8A, 0x06, 0x02, lowByte(mode), 0x00, 0x00} : Bytes{};
    }
    case cmd::setBleNameType:
        switch (static_cast<const bleNameTypeRequest*>(param)->type) {
        case 1:
            return {0xE5, 0x03, 0x00};
        case 2:
            return {0xE5, 0x03, 0x01};
        default:
            return {};
        }
    case cmd::thermalRadiationCalibration:
        return buildShortFrame(0x52, payloadOf(param));
    case cmd::clearIonsCalibration:
        return buildShortFrame(0xCA, payloadOf(param));
    default:
        // Codes outside one byte are refused here, since the cast below would turn them into some
        // other command.
        if (code < 0 || code > 0xFF)
            return {};
        return buildShortFrame(static_cast<std::uint8_t>(code), payloadOf(param));
    }
}

// Sends how far the logger's reading lies from the AD value that the sensor should give at the
// calibrated value. The sensor record supplies the channel and the conversion, the request
// supplies the reading.
std::vector<unsigned char> dataLoggerModel17ProtocolAnalysis::makeCalibrationData(const void* parameter) const
{
    const auto& info = *static_cast<const dataLoggerCalibrationInfoInfo*>(parameter);
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(info.virtualChannel);
    // This check and the next one guard the front() calls below, which are undefined on an empty
    // list.
    if (info.adValueList.empty()) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s\r\n", "no reading");
        return {};
    }
    if (sensor.sensorParamList.empty()) {
        orvDebug("makeNormalSensorCalibrationInfoData:%s\r\n", "no parameter item");
        return {};
    }
    const std::uint32_t id = sensor.sensorID;
    const double physical = sensor.sensorParamList.front().multiple * info.calibrateValue;
    // A failed conversion ends the build for each sensor, including 148 and 218, whose correction
    // does not use the converted value.
    const std::optional<int> converted = dataLoggerDataBaseConversion::getInstance()->convertADValue(sensor, {physical});
    if (!converted)
        return {};
    const std::int64_t ad = *converted;
    const std::int64_t reading = info.adValueList.front();

    if (usesWideFrames(id, sensor.sensorParamList.size())) {
        // The length 7 counts these three bytes and a four-byte difference.
        Bytes frame{0xE7, 0x07, lowByte(sensor.channel)};
        const auto reading32 = static_cast<std::int32_t>(reading);
        if (!appendBytes(frame, dataLoggerCodec::valueToBytes(static_cast<double>(reading32 - ad), 0)))
            return {};
        return frame;
    }
    // With a reading of 5100 and a converted value of 5000 the correction is 100. Sensor 148 sends
    // 5100 itself, and sensor 218 sends 83, its distance from 5017.
    std::int64_t correction = reading - ad;
    if (id == 148)
        correction = reading;
    else if (id == 218)
        correction = reading - 5017;
    Bytes frame{0xA7, 0x05, lowByte(sensor.channel)};
    if (!appendWord(frame, correction))
        return {};
    return frame;
}

// Combines the request with the stored sensor record. The request supplies the offset and the two
// points, the record supplies the channel, the id, the limits and, for wide frames, the items that
// are not being changed.
std::vector<unsigned char> dataLoggerModel17ProtocolAnalysis::makeDemarcateData(const void* parameter) const
{
    const auto& info = *static_cast<const dataLoggerDemarcateInfoInfo*>(parameter);
    const RealSensorInfo sensor = dataLoggerSensorInfoManage::getInstance()->findSensorInfo(info.virtualChannel);
    const auto& items = sensor.sensorParamList;
    const std::uint32_t id = sensor.sensorID;

    if (usesWideFrames(id, items.size())) {
        std::vector<WideItem> wide;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const sensorParam& item = items[i];
            const int d = item.decimal;
            // The wide frame carries all items of the sensor, so the one being calibrated is
            // replaced and the others are sent again from the record. If the index matches no
            // item, the stored values go out throughout.
            if (static_cast<std::int64_t>(i) == info.paramIndex) {
                wide.push_back({d, double(info.offset), double(info.lowAD), double(info.highAD), info.lowValue,
                                info.highValue, item.minValue, item.maxValue});
            } else {
                // Stored point values are integers scaled by the decimal places, while those of
                // the request are not: a stored 1234 with two places is divided back to 12.34.
                const double scale = std::pow(10.0, d);
                wide.push_back({d, double(item.offset), double(item.lowAD), double(item.highAD),
                                item.lowValue / scale, item.highValue / scale, item.minValue, item.maxValue});
            }
        }
        return wideCalibrationFrame(0xE8, sensor.channel, sensor.paramIndex, id, wide);
    }
    if (items.empty()) {
        orvDebug("makeDemarcateData sensor without parameter item\r\n");
        return {};
    }
    const sensorParam& first = items.front();
    // The places come from the multiple here, not from the item's decimal field as in the wide
    // branch: 100 gives 2 places and a factor of 100.
    const int p = decimalsOf(first.multiple);
    const double f = std::pow(10.0, p);
    Bytes frame;
    // 0x17 is 23 bytes: five of head, three words and four three-byte values.
    if (!putCalibrationHead(frame, 0xA6, 0x17, sensor.channel, id, p))
        return {};
    for (const std::int64_t word : {info.offset, info.lowAD, info.highAD})
        if (!appendWord(frame, pointWord(id, word)))
            return {};
    // The point values are cut, the limits are rounded. The order is part of the layout.
    if (!appendS3(frame, {truncatedS3(info.lowValue, f), truncatedS3(info.highValue, f), roundedS3(first.minValue, f),
                          roundedS3(first.maxValue, f)}))
        return {};
    return frame;
}

// Works from the request alone, without the stored sensor record. The multi-point flag is tested
// first and wins over the wide layout; the 23-byte frame is what remains.
std::vector<unsigned char> dataLoggerModel17ProtocolAnalysis::makeFactoryDemarcateData(const void* parameter) const
{
    const auto& info = *static_cast<const dataLoggerFactoryDemarcateInfo*>(parameter);
    const auto& points = info.paramList;
    const std::uint32_t id = info.sensorID;
    if (points.empty())
        return {};

    if (info.isMorePoint) {
        const factoryDemarcateParam& first = points.front();
        const factoryDemarcateParam& last = points.back();
        const std::size_t n = points.size();
        Bytes frame;
        // The length adds up as 5 head bytes, a 2-byte offset, n+1 AD words, n+1 values of 3 bytes
        // and two limits of 3 bytes. Three points give 33; 48 points would give 258, which the
        // length byte cannot hold.
        if (!putCalibrationHead(frame, 0xA9, static_cast<std::int64_t>(18 + 5 * n), info.channel, id, first.decimal))
            return {};
        if (!appendWord(frame, first.offset))
            return {};
        // Each point gives its low end, and the last one its high end as well, so n points yield
        // n+1 AD words. The values below follow the same pattern.
        for (const factoryDemarcateParam& point : points)
            if (!appendWord(frame, point.lowAD))
                return {};
        if (!appendWord(frame, last.highAD))
            return {};
        for (const factoryDemarcateParam& point : points) {
            if (!appendS3(frame, {truncatedS3(point.lowValue, std::pow(10.0, point.decimal))}))
                return {};
        }
        // The limits use the first point's decimal places, which are the ones in the head, whereas
        // each point value is scaled by its own.
        const double f = std::pow(10.0, first.decimal);
        if (!appendS3(frame, {truncatedS3(last.highValue, std::pow(10.0, last.decimal)), roundedS3(first.minValue, f),
                              roundedS3(first.maxValue, f)}))
            return {};
        return frame;
    }
    // Sensor 226 takes the wide layout whatever its number of points, and under its own command
    // byte 0x8F.
    if (usesWideFrames(id, points.size()) || id == 226) {
        std::vector<WideItem> wide;
        for (const factoryDemarcateParam& point : points)
            wide.push_back({point.decimal, double(point.offset), double(point.lowAD), double(point.highAD),
                            point.lowValue, point.highValue, point.minValue, point.maxValue});
        return wideCalibrationFrame(id == 226 ? 0x8F : 0xE9, info.channel, info.paramIndex, id, wide);
    }
    const factoryDemarcateParam& q = points.front();
    const double f = std::pow(10.0, q.decimal);
    Bytes frame;
    if (!putCalibrationHead(frame, 0xA9, 0x17, info.channel, id, q.decimal))
        return {};
    // The casts give the list a single element type, which the braces need for deduction.
    for (const std::int64_t word : {std::int64_t(q.offset), std::int64_t(q.lowAD), std::int64_t(q.highAD)})
        if (!appendWord(frame, pointWord(id, word)))
            return {};
    if (!appendS3(frame, {truncatedS3(q.lowValue, f), truncatedS3(q.highValue, f), roundedS3(q.minValue, f),
                          roundedS3(q.maxValue, f)}))
        return {};
    return frame;
}
