#include "dataLoggerProtocolBase.h"
#include "Checksums.h"
#include "orvDebug.h"

#include "DataProcessingCenter.h"
#include "dataLoggerDeviceManage.h"
#include "dataLoggerSensorInfoManage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace dataLoggerCodec {

std::optional<std::uint8_t> FrameReader::u8(std::size_t offset) const
{
    if (!has(offset, 1))
        return std::nullopt;
    return m_bytes[offset];
}

std::optional<std::uint16_t> FrameReader::u16(std::size_t offset) const
{
    if (!has(offset, 2))
        return std::nullopt;
    return static_cast<std::uint16_t>(m_bytes[offset] | m_bytes[offset + 1] << 8);
}

std::optional<std::uint32_t> FrameReader::u24(std::size_t offset) const
{
    if (!has(offset, 3))
        return std::nullopt;
    return std::uint32_t{m_bytes[offset]} | std::uint32_t{m_bytes[offset + 1]} << 8
        | std::uint32_t{m_bytes[offset + 2]} << 16;
}

std::optional<std::uint32_t> FrameReader::u32(std::size_t offset) const
{
    if (!has(offset, 4))
        return std::nullopt;
    return std::uint32_t{m_bytes[offset]} | std::uint32_t{m_bytes[offset + 1]} << 8
        | std::uint32_t{m_bytes[offset + 2]} << 16 | std::uint32_t{m_bytes[offset + 3]} << 24;
}

std::optional<std::int32_t> FrameReader::s32(std::size_t offset) const
{
    const auto value = u32(offset);
    if (!value)
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<ByteView> FrameReader::bytes(std::size_t offset, std::size_t count) const
{
    if (!has(offset, count))
        return std::nullopt;
    return m_bytes.subspan(offset, count);
}

std::uint16_t crc16Modbus(ByteView bytes)
{
    return orv::crc16Modbus(bytes.data(), bytes.size());
}

Bytes buildShortFrame(std::uint8_t command, ByteView payload)
{
    Bytes frame;
    frame.reserve(payload.size() + 2);
    frame.push_back(command);
    frame.push_back(static_cast<std::uint8_t>(payload.size() + 2));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

Bytes buildLongFrame(std::uint8_t command, ByteView payload, LongFrameCrc form)
{
    constexpr std::size_t maxPayload = 0xFFFF - 5;
    if (payload.size() > maxPayload) {
        orvDebug("buildLongFrame payload too long:%zu\r\n", payload.size());
        return {};
    }
    const auto length = static_cast<std::uint16_t>(payload.size() + 5);
    Bytes frame;
    frame.reserve(payload.size() + 9);
    frame.insert(frame.end(), {0xFB, 0xFC, static_cast<std::uint8_t>(length & 0xFF),
                               static_cast<std::uint8_t>(length >> 8), command});
    frame.insert(frame.end(), payload.begin(), payload.end());
    const std::uint16_t crc = form == LongFrameCrc::complemented ? orv::crc16Usb(frame.data() + 2, frame.size() - 2)
                                                                 : orv::crc16Modbus(frame.data() + 2, frame.size() - 2);
    frame.insert(frame.end(), {static_cast<std::uint8_t>(crc & 0xFF), static_cast<std::uint8_t>(crc >> 8),
                               0xFD, 0xFE});
    return frame;
}

std::optional<ByteView> readShortFrame(ByteView frame)
{
    if (frame.size() < 2)
        return std::nullopt;
    const std::size_t length = frame[1];
    if (length < 2 || length > frame.size())
        return std::nullopt;
    return frame.first(length);
}

std::optional<ByteView> readLongFrame(ByteView frame)
{
    constexpr std::size_t overhead = 9;
    if (frame.size() < overhead)
        return std::nullopt;
    const std::size_t length = frame[2] | frame[3] << 8;
    if (length < 5 || length + 4 > frame.size())
        return std::nullopt;
    // Length field, command and payload: n + 3 = length - 2 bytes.
    return frame.subspan(2, length - 2);
}

Bytes valueToBytes(double v, int p)
{
    const double scaled = std::round(v * std::pow(10.0, p));
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483648.0) {
        orvDebug("valueToBytes value out of range:%f,%d\r\n", v, p);
        return {};
    }
    const auto m = static_cast<std::uint32_t>(std::fabs(scaled));
    auto last = static_cast<std::uint8_t>((m >> 24) & 0x7F);
    if (!(v < 0))
        last |= 0x80;
    return {static_cast<std::uint8_t>(m & 0xFF), static_cast<std::uint8_t>((m >> 8) & 0xFF),
            static_cast<std::uint8_t>((m >> 16) & 0xFF), last};
}

std::int32_t signedMagnitudeToValue(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3)
{
    const std::uint32_t word = std::uint32_t{b0} | std::uint32_t{b1} << 8 | std::uint32_t{b2} << 16
        | std::uint32_t{b3} << 24;
    if (b3 & 0x80)
        return static_cast<std::int32_t>(word & 0x7FFFFFFF);
    // Bit 31 is clear here, so the negation cannot overflow.
    return -static_cast<std::int32_t>(word);
}

Bytes magnitude24ToBytes(std::uint32_t m, bool nonNegative)
{
    auto last = static_cast<std::uint8_t>((m >> 16) & 0x7F);
    if (nonNegative)
        last |= 0x80;
    return {static_cast<std::uint8_t>(m & 0xFF), static_cast<std::uint8_t>((m >> 8) & 0xFF), last};
}

double bytesToValue(std::uint8_t t, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    const double u = std::uint32_t{b0} | std::uint32_t{b1} << 8 | std::uint32_t{b2} << 16;
    switch (t) {
    case 0:
        return u / 1000000.0;
    case 1:
        return u / 1000.0;
    case 2:
        return u;
    default:
        return u * 1000.0;
    }
}

std::optional<std::array<int, 6>> parseTimeText(const std::string& text)
{
    std::array<int, 6> fields{};
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &fields[0], &fields[1], &fields[2], &fields[3], &fields[4],
                    &fields[5])
        != 6)
        return std::nullopt;
    return fields;
}

void appendTimeBytes(Bytes& out, const std::array<int, 6>& time)
{
    out.push_back(static_cast<std::uint8_t>((time[0] - 2000) & 0xFF));
    for (std::size_t i = 1; i < time.size(); ++i)
        out.push_back(static_cast<std::uint8_t>(time[i] & 0xFF));
}

bool appendOfflineStart(Bytes& out, const std::string& startTime, std::int64_t durationSeconds)
{
    if (startTime.empty()) {
        out.insert(out.end(), 6, 0xFF);
    } else {
        const auto time = parseTimeText(startTime);
        if (!time)
            return false;
        appendTimeBytes(out, *time);
    }
    const std::int64_t d = durationSeconds;
    for (const std::int64_t part : {d / 3600, (d % 3600) / 60, d % 60})
        out.push_back(static_cast<std::uint8_t>(part & 0xFF));
    return true;
}

std::optional<std::uint8_t> leadingNumberByte(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    // strtoll saturates instead of overflowing; only the low byte is sent.
    return static_cast<std::uint8_t>(std::strtoll(text.c_str(), nullptr, 10) & 0xFF);
}

bool appendCalibrationItem(Bytes& out, const CalibrationItem& item)
{
    if (!putByte(out, item.decimal))
        return false;
    const int p = item.decimal;
    for (const auto& [value, power] : {std::pair{item.offset, 0}, {item.lowAD, 0}, {item.highAD, 0},
                                       {item.lowValue, p}, {item.highValue, p}, {item.minValue, p},
                                       {item.maxValue, p}}) {
        const Bytes coded = valueToBytes(value, power);
        if (coded.empty())
            return false;
        out.insert(out.end(), coded.begin(), coded.end());
    }
    return true;
}

Bytes macAddressBytes(const std::string& text)
{
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (std::isspace(static_cast<unsigned char>(c)))
            continue;
        if (c == ':')
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    std::erase_if(pieces, [](const std::string& piece) { return piece.empty(); });
    Bytes address(6, 0);
    for (std::size_t i = 0; i < address.size() && i < pieces.size(); ++i)
        address[i] = static_cast<std::uint8_t>(std::strtol(pieces[i].c_str(), nullptr, 16) & 0xFF);
    return address;
}

namespace {

constexpr std::array<int, 89> adpcmStepTable = {
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28,
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118,
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494,
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

constexpr std::array<int, 16> adpcmIndexTable = {-1, -1, -1, -1, 2, 4, 6, 8, -1, -1, -1, -1, 2, 4, 6, 8};

constexpr std::size_t adpcmHeaderSize = 4;

} // namespace

std::size_t adpcmBlockSize(std::size_t count)
{
    return adpcmHeaderSize + (count + 1) / 2;
}

std::optional<int> decodeAdpcmBlock(ByteView block, std::span<std::int16_t> out)
{
    if (block.size() < adpcmBlockSize(out.size()) || block[2] > 88)
        return std::nullopt;
    int predictor = static_cast<std::int16_t>(block[0] | block[1] << 8);
    int index = block[2];
    std::size_t position = adpcmHeaderSize;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const int code = (i % 2 == 0) ? (block[position] & 0x0F) : (block[position] >> 4);
        if (i % 2 == 1)
            ++position;
        const int step = adpcmStepTable[static_cast<std::size_t>(index)];
        int diff = step >> 3;
        if (code & 4)
            diff += step;
        if (code & 2)
            diff += step >> 1;
        if (code & 1)
            diff += step >> 2;
        predictor += (code & 8) ? -diff : diff;
        if (predictor > 32767)
            predictor = 32767;
        else if (predictor < -32767)
            predictor = -32767;
        index += adpcmIndexTable[static_cast<std::size_t>(code)];
        if (index < 0)
            index = 0;
        else if (index > 88)
            index = 88;
        out[i] = static_cast<std::int16_t>(predictor);
    }
    return predictor;
}

bool offlineReadOutAsked(const std::string& deviceMac, const char* frameName)
{
    dataLoggerDeviceManage* devices = dataLoggerDeviceManage::getInstance();
    if (devices->hasOffLineExpObject(deviceMac))
        return true;
    if (deviceMac == kOfflineRecordFileSender) {
        DataLoggerInfo sender;
        sender.deviceMac = deviceMac;
        devices->createDataLoggerOffLineExpObject(sender);
        return true;
    }
    orvDebug("%s of logger %s: no offline read-out asked, dropped\r\n", frameName, deviceMac.c_str());
    return false;
}

bool storeOfflineSampleCount(const std::string& deviceMac, std::int64_t count)
{
    bool found = false;
    offlineExpData* object = dataLoggerDeviceManage::getInstance()->getOffLineExpObject(deviceMac, &found);
    if (!found)
        return false;
    // reserve is the data calculation's samples-per-block count.
    object->reserveValue = count;
    return true;
}

Bytes attachmentConfigureFrame(const std::vector<attachmentConfigure>& items)
{
    const std::size_t n = items.size();
    if (n == 0 || 6 * n + 3 > 0xFF)
        return {};
    Bytes frame{0xD8, static_cast<std::uint8_t>(6 * n + 3), static_cast<std::uint8_t>(n)};
    for (const attachmentConfigure& item : items)
        frame.push_back(static_cast<std::uint8_t>(item.channel));
    for (const attachmentConfigure& item : items) {
        if (item.configure.empty()) {
            orvDebug("makeCmdData attachment configuration without values\r\n");
            return {};
        }
        const std::int64_t value = item.configure.front();
        frame.insert(frame.end(), {static_cast<std::uint8_t>(item.id), static_cast<std::uint8_t>(item.id >> 8), 0x02,
                                   static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)});
    }
    return frame;
}

void registerSensor(RealSensorInfo sensor)
{
    if (dataLoggerDeviceManage::getInstance()->hasOffLineExpObject(sensor.deviceMac))
        dataLoggerSensorInfoManage::getInstance()->refreshSensorInfo(std::move(sensor));
    else
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(std::move(sensor));
}

std::optional<Bytes> exactMacAddressBytes(const std::string& text)
{
    std::string compact;
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            compact += c;
    Bytes address;
    std::size_t start = 0;
    while (start <= compact.size()) {
        const std::size_t end = std::min(compact.find(':', start), compact.size());
        const std::string piece = compact.substr(start, end - start);
        if (piece.empty() || piece.size() > 2
            || !std::all_of(piece.begin(), piece.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        address.push_back(static_cast<std::uint8_t>(std::strtoul(piece.c_str(), nullptr, 16)));
        start = end + 1;
    }
    if (address.size() != 6)
        return std::nullopt;
    return address;
}

void postBleName(const std::string& deviceMac, ByteView name)
{
    if (std::all_of(name.begin(), name.end(), [](std::uint8_t byte) { return byte == 0; }))
        return;
    DataProcessingCenter::getInstance()->postBLEName(setNameInfo{std::string(name.begin(), name.end()), deviceMac});
}

} // namespace dataLoggerCodec

dataLoggerProtocolBase::dataLoggerProtocolBase()
    : collectionIntervalMap{
        {10'000, 29},           {20'000, 28},           {31'250, 32},           {50'000, 27},
        {62'500, 31},           {100'000, 26},          {125'000, 30},          {200'000, 24},
        {500'000, 21},          {1'000'000, 20},        {1'250'000, 0},         {2'000'000, 25},
        {2'500'000, 1},         {5'000'000, 2},         {10'000'000, 3},        {20'000'000, 4},
        {50'000'000, 5},        {100'000'000, 6},       {200'000'000, 7},       {500'000'000, 8},
        {1'000'000'000, 9},     {2'000'000'000, 10},    {5'000'000'000, 11},    {10'000'000'000, 12},
        {20'000'000'000, 13},   {60'000'000'000, 14},   {120'000'000'000, 15},  {300'000'000'000, 16},
        {600'000'000'000, 17},  {1'200'000'000'000, 18}, {3'600'000'000'000, 19}}
{
}

std::optional<int> dataLoggerProtocolBase::rateCodeForInterval(double intervalMs) const
{
    const double key = intervalMs * 1000000.0;
    // Outside this range the conversion to a 64-bit key is undefined; no key lies there.
    if (!(key >= 0.0 && key < 9.0e18))
        return std::nullopt;
    const auto found = collectionIntervalMap.find(static_cast<std::int64_t>(key));
    if (found == collectionIntervalMap.end())
        return std::nullopt;
    return found->second;
}
