/*
 * Routes received short frames by command byte and decodes sensor descriptions and device details
 * from them. dispatchShortFrame finds the route, tests the sum where the route asks for it, then
 * calls the handler or posts a fixed status. sensorDescription starts from what sensorInfoFrame
 * fills in, then sets the offset and AD points again by sensor id and the family's codings, and
 * may add a second parameter set read from the millivolt text.
 */
#include "dataLoggerShortFrameCodings.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace dataLoggerShortFrame {

namespace {

// Sensor ids whose 16-bit offset is two's complement in a sensor description.
constexpr std::array<uint32_t, 10> signedOffsetSensors = {33, 40, 41, 42, 43, 44, 61, 63, 91, 133};

bool contains(std::span<const uint32_t> ids, uint32_t id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// A hexadecimal number of (at most) two characters at `at`; nullopt when it
// has no digit.
std::optional<int32_t> hexNumber(const std::string& text, std::size_t at)
{
    if (at >= text.size())
        return std::nullopt;
    // Copying the pair stops strtol after two characters. "1G" still gives 1, while "G1" gives
    // nullopt.
    const std::string pair = text.substr(at, 2);
    char* end = nullptr;
    const long value = std::strtol(pair.c_str(), &end, 16);
    if (end == pair.c_str())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

} // namespace

void dispatchShortFrame(std::span<const ShortFrameRoute> routes, const DataLoggerInfo& info,
                        const std::vector<uint8_t>& frame)
{
    if (frame.empty())
        return;
    // The first route for a command wins, and a command without a route is dropped silently.
    const auto route = std::find_if(routes.begin(), routes.end(),
                                    [&frame](const ShortFrameRoute& r) { return r.command == frame[0]; });
    if (route == routes.end())
        return;
    // This comes before both outcomes, so a frame with a wrong sum neither reaches a handler nor
    // posts a status.
    if (route->sum && !dataLoggerMexicoProtocolAnalysis::checkFrameSum(frame, false))
        return;
    if (route->handler)
        route->handler(info, frame);
    else
        dataLoggerMexicoProtocolAnalysis::postStatus(info, route->status);
}

void reportFamilyId(void (*callback)(CALLBACKTYPE, void*), const DataLoggerInfo& info, uint8_t familyId)
{
    if (!callback)
        return;
    // The host gets a pointer to this local copy, valid only during the call; it must copy what it
    // wants to keep.
    DataLoggerInfo reported = info;
    reported.deviceType = familyId;
    callback(CALLBACKTYPE_updateDeviceType, &reported);
}

std::optional<sensorParam> millivoltEntry(const std::string& text)
{
    std::array<int32_t, 10> h{};
    for (std::size_t i = 0; i < h.size(); ++i) {
        // The numbers start after the three characters "mV:" and take two characters each, the
        // last at 21.
        const auto number = hexNumber(text, 3 + 2 * i);
        if (!number) {
            orvDebug("millivolt text without a hexadecimal number at %zu\r\n", 3 + 2 * i);
            return std::nullopt;
        }
        h[i] = *number;
    }
    sensorParam mv;
    mv.lowAD = h[1] * 256 + h[0];
    mv.highAD = h[3] * 256 + h[2];
    // Low byte first: "E80300" gives 3 * 256 + 232 = 1000.
    mv.lowValue = h[6] * 65536 + h[5] * 256 + h[4];
    mv.highValue = h[9] * 65536 + h[8] * 256 + h[7];
    mv.offset = mv.lowAD;
    // Value per AD step: points 100 and 1100 with values 0 and 5000 give 5.0. Equal AD points
    // would divide by zero and take 1.0 instead.
    mv.k = mv.highAD == mv.lowAD ? 1.0 : double(mv.highValue - mv.lowValue) / double(mv.highAD - mv.lowAD);
    mv.ismVParam = true;
    return mv;
}

WordReading pointReading(const SensorInfoCodings& codings, uint32_t s)
{
    return contains(codings.unsignedPoints, s) ? WordReading::Unsigned : WordReading::Signed;
}

std::optional<RealSensorInfo> sensorDescription(const DataLoggerInfo& info, const std::vector<uint8_t>& frame,
                                                const SensorInfoCodings& codings, bool millivoltLine)
{
    // Both the real size and the length field must reach the end of the text, bytes 23 to 52.
    // sensorInfoFrame takes a bare pointer, so this has to come first.
    if (frame.size() < 53 || frame[1] < 53)
        return std::nullopt;
    RealSensorInfo sensor = sensorInfoFrame(info, frame.data());
    const uint32_t s = sensor.sensorID;
    sensorParam& param = sensor.sensorParamList.front();
    const uint16_t offset = le16(&frame[5]);
    // The word 0xFFFE is -2 for a listed sensor, but 65534 for sensor 20 when the codings ask for
    // it.
    param.offset = contains(signedOffsetSensors, s) ? int16_t(offset)
        : (s == 20 && codings.unsignedOffset20)     ? int32_t(offset)
                                                     : negativeFlag16(offset);
    const uint16_t lowAD = le16(&frame[7]);
    const uint16_t highAD = le16(&frame[9]);
    const bool unsignedPoints = pointReading(codings, s) == WordReading::Unsigned;
    // 0x9C40 is 40000 unsigned and -25536 signed; both points take the same reading, or the span
    // between them would be wrong.
    param.lowAD = unsignedPoints ? lowAD : int16_t(lowAD);
    param.highAD = unsignedPoints ? highAD : int16_t(highAD);

    const std::string text(frame.begin() + 23, frame.begin() + 53);
    if (millivoltLine && text.compare(0, 3, "mV:") == 0) {
        auto mv = millivoltEntry(text);
        // An unreadable millivolt line rejects the whole description, not just the second
        // parameter set.
        if (!mv)
            return std::nullopt;
        sensor.sensorParamList.push_back(*mv);
    }
    return sensor;
}

// The caller must ensure that end is at least 22 and within the frame, as nothing here checks it.
// An end of 25 lists bytes 22 to 24; 22 gives an empty channel list.
DataLoggerDetail deviceParameterDetail(const std::vector<uint8_t>& frame, std::size_t end)
{
    DataLoggerDetail detail;
    detail.macAddress = hexText(&frame[2], 6, ":");
    detail.uniqueID = hexText(&frame[8], 8);
    detail.firmwareVersion = hexText(&frame[16], 4);
    detail.electricity = std::to_string(frame[20]) + "%";
    detail.storageRemaining = std::to_string(frame[21]) + "%";
    detail.channelList.assign(frame.begin() + 22, frame.begin() + static_cast<std::ptrdiff_t>(end));
    return detail;
}

} // namespace dataLoggerShortFrame
