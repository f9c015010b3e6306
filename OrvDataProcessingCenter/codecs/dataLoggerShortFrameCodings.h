#pragma once

// Number codings of the short-frame families (main family, models 1-6 and 13,
// model 49, dynamics cart) that the shared codec base does not cover.
// Readers take bytes whose presence the caller has checked.

#include "DataLoggerTypes.h"
#include "DataRecordTypes.h"
#include "dataLoggerProtocolBase.h"

#include "CallbackType.h"
#include "Checksums.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <cstdint>
#include <vector>

namespace dataLoggerShortFrame {

// Unsigned little-endian reads.
inline uint16_t le16(const uint8_t* b) { return uint16_t(b[0] | b[1] << 8); }
inline uint32_t le24(const uint8_t* b) { return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16; }
inline uint32_t le32(const uint8_t* b) { return le24(b) | uint32_t(b[3]) << 24; }

// Each byte as two upper-case hex digits, with the separator between bytes.
inline std::string hexText(const uint8_t* b, size_t count, const char* separator = nullptr)
{
    std::string text;
    char digits[4];
    for (size_t i = 0; i < count; ++i) {
        if (i && separator)
            text += separator;
        std::snprintf(digits, sizeof digits, "%02X", b[i]);
        text += digits;
    }
    return text;
}

// Low 8 bits of the sum of the bytes (orv::sum8).
inline uint8_t frameSum(dataLoggerCodec::ByteView bytes)
{
    return orv::sum8(bytes.data(), bytes.size());
}

// The frame of a command that sends the caller's byte payload (the request's
// parameter) as it is: [command][payload size + 2][payload]; empty for a
// request without a payload, and when the length byte cannot hold it.
inline std::vector<uint8_t> payloadFrame(int code, const void* param)
{
    if (!param)
        return {};
    const auto& payload = *static_cast<const std::vector<uint8_t>*>(param);
    if (payload.size() + 2 > 0xFF)
        return {};
    return dataLoggerCodec::buildShortFrame(uint8_t(code), payload);
}

// A built frame with its sum byte appended; an empty frame stays empty.
inline std::vector<uint8_t> withFrameSum(std::vector<uint8_t> frame)
{
    if (!frame.empty())
        frame.push_back(frameSum(frame));
    return frame;
}

// Top bit set = negative, the other bits the magnitude (16 or 32 bits).
inline int32_t negativeFlag16(uint16_t v) { return (v & 0x8000) ? -int32_t(v & 0x7FFF) : int32_t(v); }
inline int32_t negativeFlag32(uint32_t v) { return (v & 0x80000000u) ? -int32_t(v & 0x7FFFFFFF) : int32_t(v); }

// Top bit set = zero or positive, clear = negative (the coding valueToBytes
// writes), in 24 bits.
inline int32_t positiveFlag24(const uint8_t* b)
{
    return dataLoggerCodec::signedMagnitudeToValue(b[0], b[1], b[2] & 0x7F, b[2] & 0x80);
}
inline int32_t positiveFlag32(const uint8_t* b) { return dataLoggerCodec::signedMagnitudeToValue(b[0], b[1], b[2], b[3]); }

// 24-bit two's complement as the loggers send it: above 0x800000 is negative.
inline int32_t signed24(uint32_t v) { return v > 0x800000 ? int32_t(v) - 0x1000000 : int32_t(v); }

// The sensor of a sensor information frame 0xB5 with its first range: the
// channel (byte 2), the sensor ID (3), the decimal places (4) and the four
// 24-bit calibration values (bytes 11 to 22). The offset and the two AD
// points (bytes 5 to 10) are coded otherwise in each family; the caller sets
// them. The caller has checked that the frame holds 23 bytes.
inline RealSensorInfo sensorInfoFrame(const DataLoggerInfo& info, const uint8_t* frame)
{
    RealSensorInfo sensor;
    sensor.deviceMac = info.deviceMac;
    sensor.deviceID = uint32_t(info.deviceType);
    sensor.channel = frame[2];
    sensor.sensorID = frame[3];
    sensorParam param;
    param.decimal = frame[4];
    param.lowValue = positiveFlag24(&frame[11]);
    param.highValue = positiveFlag24(&frame[14]);
    param.minValue = positiveFlag24(&frame[17]);
    param.maxValue = positiveFlag24(&frame[20]);
    sensor.sensorParamList.push_back(param);
    return sensor;
}

// Writers, least significant byte first.
inline void putLe16(std::vector<uint8_t>& out, int64_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
inline void putLe24(std::vector<uint8_t>& out, int64_t v)
{
    putLe16(out, v);
    out.push_back(uint8_t(v >> 16));
}
inline void putLe32(std::vector<uint8_t>& out, int64_t v)
{
    putLe24(out, v);
    out.push_back(uint8_t(v >> 24));
}

using dataLoggerCodec::fitsMagnitude;
using dataLoggerCodec::fitsSigned;
using dataLoggerCodec::fitsUnsigned;
using dataLoggerCodec::putByte;
using dataLoggerCodec::putNibbles;

// How the logger reads a two's-complement word of a calibration frame back:
// as its sensor description reads the same field.
enum class WordReading { Signed, Unsigned };

// The writers of a value that a field may not carry: each writes nothing
// and returns false for a value its field would wrap, so that no frame
// carries another number than the one computed (a calibration offset of
// 200 000 steps is refused, never sent as the 3 392 of its low 15 bits).

// A 16-bit two's-complement word, least significant byte first, that the
// logger reads as `reading`: -32 768 .. 32 767 or 0 .. 65 535.
[[nodiscard]] inline bool putWord16(std::vector<uint8_t>& out, int64_t v, WordReading reading)
{
    if (reading == WordReading::Signed ? !fitsSigned(v, 16) : !fitsUnsigned(v, 16))
        return false;
    putLe16(out, v);
    return true;
}
// A 32-bit two's-complement word the logger reads signed, least
// significant byte first.
[[nodiscard]] inline bool putSigned32(std::vector<uint8_t>& out, int64_t v)
{
    if (!fitsSigned(v, 32))
        return false;
    putLe32(out, v);
    return true;
}
// A 24-bit two's-complement value, least significant byte first, that the
// logger reads back as negative above 0x800000: |v| in 23 bits.
[[nodiscard]] inline bool putSigned24(std::vector<uint8_t>& out, int64_t v)
{
    if (!fitsMagnitude(v, 23))
        return false;
    putLe24(out, v);
    return true;
}
// |v| in 15 bits, bit 7 of the high byte set when v < 0.
[[nodiscard]] inline bool putSignMagnitude16(std::vector<uint8_t>& out, int64_t v)
{
    if (!fitsMagnitude(v, 15))
        return false;
    const uint64_t m = v < 0 ? uint64_t(-v) : uint64_t(v);
    out.push_back(uint8_t(m));
    out.push_back(uint8_t(((m >> 8) & 0x7F) | (v < 0 ? 0x80 : 0x00)));
    return true;
}
// |v| in 23 bits, least significant byte first, bit 7 of the third byte set
// when v < 0.
[[nodiscard]] inline bool putSignMagnitude24(std::vector<uint8_t>& out, int64_t v)
{
    if (!fitsMagnitude(v, 23))
        return false;
    putLe24(out, v < 0 ? -v : v);
    if (v < 0)
        out.back() |= 0x80;
    return true;
}

// Two's complement low byte; high byte with bit 7 forced to the sign: |v|
// in 15 bits, which a logger reading the word as two's complement or as
// sign and magnitude takes back with its sign.
[[nodiscard]] inline bool putForcedSign16(std::vector<uint8_t>& out, int64_t v)
{
    if (!fitsMagnitude(v, 15))
        return false;
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(((v >> 8) & 0x7F) | (v < 0 ? 0x80 : 0x00)));
    return true;
}

// Three bytes of |v|, bit 7 of the third set when v >= 0.
inline void putPositiveFlag24(std::vector<uint8_t>& out, int64_t v)
{
    const uint64_t m = v < 0 ? uint64_t(-v) : uint64_t(v);
    const auto bytes = dataLoggerCodec::magnitude24ToBytes(uint32_t(m), v >= 0);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// A scaled calibration value cut toward zero; false when it is not finite or
// does not fit 32 bits.
inline bool cutToInt32(double v, int64_t& out)
{
    if (!std::isfinite(v) || std::fabs(v) >= 2147483648.0)
        return false;
    out = int64_t(v);
    return true;
}
// A scaled calibration value cut toward zero for a 24-bit field of a sign
// and 23 bits of magnitude; false when it is not finite or its magnitude
// needs more bits (100 000 at two decimals would arrive as 16 113.92).
inline bool cutToField24(double v, int64_t& out)
{
    return cutToInt32(v, out) && fitsMagnitude(out, 23);
}

// Kind field of a 0xA6 request: 0 for the two-point record, not 0 for the
// factory record. Both records begin with it, so it can be read before the
// record type is known.
inline int32_t calibrationKind(const void* request)
{
    static_assert(std::is_standard_layout_v<dataLoggerDemarcateInfoInfo>
                  && std::is_standard_layout_v<dataLoggerFactoryDemarcateInfo>);
    static_assert(offsetof(dataLoggerDemarcateInfoInfo, kind) == 0 && offsetof(dataLoggerFactoryDemarcateInfo, kind) == 0);
    return *static_cast<const int32_t*>(request);
}

// ---- received frames of the short-frame families with a sum byte ---------------

// One row of a receive table: frames of `command` are handled when their
// sum checks (or always, without `sum`), by `handler`, or when there is none
// by posting `status` with the logger record.
using ShortFrameHandler = void (*)(const DataLoggerInfo& info, const std::vector<uint8_t>& frame);
struct ShortFrameRoute {
    uint8_t command;
    bool sum;
    ShortFrameHandler handler;
    CALLBACKTYPE status;
};
// The frame to the row of its command byte; an empty frame, a command
// without a row and a frame whose sum fails are dropped silently.
void dispatchShortFrame(std::span<const ShortFrameRoute> routes, const DataLoggerInfo& info,
                        const std::vector<uint8_t>& frame);

// The logger reports its family id: a copy of its record with that id goes
// straight to the host callback (CALLBACKTYPE 1), on the calling thread.
void reportFamilyId(void (*callback)(CALLBACKTYPE, void*), const DataLoggerInfo& info, uint8_t familyId);

// The second calibration entry of a sensor description whose 30-byte text
// begins with "mV:": ten hexadecimal numbers of two characters (leading
// blanks allowed) at text positions 3, 5, ..., 21 give the low and high AD
// points and values; the offset is the low AD point and k the slope (1.0
// for equal AD points). nullopt when a place holds no hexadecimal number.
std::optional<sensorParam> millivoltEntry(const std::string& text);

// Sensor description frame 0xB5 of the sum families (53 bytes): the fields
// of sensorInfoFrame, the offset (bytes 5-6: two's complement for the
// signed-offset sensors, plain for sensor 20 when unsignedOffset20, else
// top bit = negative) and the AD points (7-8 low, 9-10 high: unsigned for
// the sensors of unsignedPoints, else two's complement), and for a text
// beginning with "mV:" its entry (unless not millivoltLine). nullopt when
// the frame is shorter than 53 bytes or the "mV:" text it reads cannot be
// read (the whole description goes).
struct SensorInfoCodings {
    std::span<const uint32_t> unsignedPoints;
    bool unsignedOffset20;
};
// How a description read with `codings` takes sensor s's AD points back;
// the calibration frames that carry them may hold only what it reads so.
WordReading pointReading(const SensorInfoCodings& codings, uint32_t s);
std::optional<RealSensorInfo> sensorDescription(const DataLoggerInfo& info, const std::vector<uint8_t>& frame,
                                                const SensorInfoCodings& codings, bool millivoltLine = true);

// The device parameter frame 0xBD of models 49 and 54-58 (bytes before
// `end`, which is 22 or more and inside the frame): address (2-7), identity
// (8-15), firmware version (16-19), battery (20) and storage (21) into a
// default detail block, the bytes from 22 on as its channel list.
DataLoggerDetail deviceParameterDetail(const std::vector<uint8_t>& frame, std::size_t end);

} // namespace dataLoggerShortFrame
