// Payloads of the sensor control frame 0x70 of the module logger: one
// builder per module kind, each on the common layout [channel, mode, action,
// data ..., 0x01]. Data values are signed LE32 unless a row says otherwise.
#include "dataLoggerBrixelModuleProtocolanalysis.h"
#include "orvDebug.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace {

using Bytes = std::vector<uint8_t>;

int32_t clamp(int32_t value, int32_t low, int32_t high)
{
    return std::clamp(value, low, high);
}

void putInt(Bytes& out, int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>((static_cast<uint32_t>(value) >> shift) & 0xFF));
}

void putInts(Bytes& out, std::initializer_list<int32_t> values)
{
    for (const int32_t value : values)
        putInt(out, value);
}

void putColour(Bytes& out, const sensorControlColour& colour)
{
    for (const int32_t part : {colour.red, colour.green, colour.blue})
        out.push_back(static_cast<uint8_t>(clamp(part, 0, 255)));
    out.push_back(0);
}

// One operation of a kind: the mode and action bytes, and its data.
struct Operation {
    uint8_t mode;
    uint8_t action;
    Bytes data;
};

Bytes withHeader(int channel, const std::optional<Operation>& operation)
{
    if (!operation || channel < 0 || channel > 255)
        return {};
    Bytes payload{static_cast<uint8_t>(channel), operation->mode, operation->action};
    payload.insert(payload.end(), operation->data.begin(), operation->data.end());
    payload.push_back(0x01);
    return payload;
}

Operation op(uint8_t mode, uint8_t action, Bytes data = {})
{
    return {mode, action, std::move(data)};
}

Bytes ints(std::initializer_list<int32_t> values)
{
    Bytes out;
    putInts(out, values);
    return out;
}

// Kind 1, any module: mode and action are the first two parameters; the
// data the record's bytes, or its values when there are no bytes.
std::optional<Operation> genericOperation(const sensorControlInfo& c)
{
    Bytes data = c.data;
    if (data.empty())
        for (const int32_t value : c.values)
            putInt(data, value);
    return op(static_cast<uint8_t>(c.parameter[0] & 0xFF), static_cast<uint8_t>(c.parameter[1] & 0xFF), std::move(data));
}

std::optional<Operation> lightOperation(const sensorControlInfo& c)
{
    const auto& p = c.parameter;
    if (c.controlType >= 0 && c.controlType <= 4)
        return op(0, static_cast<uint8_t>(c.controlType));
    switch (c.controlType) {
    case 5:
        return op(0, 5, ints({p[0]}));
    case 6:
        return op(0, 6, ints({p[1]}));
    case 7:
        return op(0, 7, ints({p[2]}));
    case 8:
        return op(1, 0, ints({p[2], p[3]}));
    default:
        return std::nullopt;
    }
}

std::optional<Operation> colourLightOperation(const sensorControlInfo& c)
{
    Bytes data;
    switch (c.controlType) {
    case 0:
        return op(0, 0);
    case 1:
        putColour(data, c.colour);
        return op(0, 1, data);
    case 2: {
        const int32_t brightness = clamp(c.brightness, 0, 100);
        return op(0, 2, {static_cast<uint8_t>(brightness), 0});
    }
    case 3:
    case 4:
        putColour(data, c.colour);
        putInts(data, {c.lightValues[0], c.lightValues[1]});
        return op(1, static_cast<uint8_t>(c.controlType - 3), data);
    case 5:
        if (c.colours.empty() || c.colours.size() > 10)
            return std::nullopt;
        for (const sensorControlColour& colour : c.colours)
            putColour(data, colour);
        putInts(data, {c.lightValues[0], c.lightValues[1]});
        return op(1, 2, data);
    default:
        return std::nullopt;
    }
}

std::optional<Operation> dotMatrixOperation(const sensorControlInfo& c)
{
    const auto isPattern = [](const Bytes& pattern) { return pattern.size() == 8; };
    Bytes data;
    switch (c.controlType) {
    case 0:
        if (!isPattern(c.pattern))
            return std::nullopt;
        return op(0, 0, c.pattern);
    case 1:
        if (!isPattern(c.pattern))
            return std::nullopt;
        putInts(data, {c.matrixValues[0], c.matrixValues[1]});
        data.insert(data.end(), c.pattern.begin(), c.pattern.end());
        return op(1, 0, data);
    case 2:
        if (c.patterns.empty() || !std::all_of(c.patterns.begin(), c.patterns.end(), isPattern))
            return std::nullopt;
        putInts(data, {clamp(c.matrixValue, 0, 3), c.matrixValues[0], c.matrixValues[1]});
        for (const Bytes& pattern : c.patterns)
            data.insert(data.end(), pattern.begin(), pattern.end());
        return op(1, 1, data);
    default:
        return std::nullopt;
    }
}

std::optional<Operation> displayOperation(const sensorControlInfo& c)
{
    const auto& v = c.displayValues;
    switch (c.controlType) {
    case 0:
        return op(0, 0);
    case 1: {
        Bytes codes = dataLoggerBrixelModuleProtocolanalysis::sevenSegmentNumber(c.number);
        if (codes.empty())
            return std::nullopt;
        return op(0, 1, codes);
    }
    case 2:
    case 3:
        return op(1, static_cast<uint8_t>(c.controlType - 2), ints({v[0], v[1], v[2]}));
    default:
        return std::nullopt;
    }
}

std::optional<Operation> clockOperation(const sensorControlInfo& c)
{
    const auto& v = c.clockValues;
    if (c.controlType == 0)
        return op(0, 0);
    if (c.controlType == 1) {
        Bytes codes = dataLoggerBrixelModuleProtocolanalysis::sevenSegmentClock(c.clockText);
        if (codes.empty())
            return std::nullopt;
        return op(0, 1, codes);
    }
    if (c.controlType >= 2 && c.controlType <= 5)
        return op(1, static_cast<uint8_t>(c.controlType - 2), ints({v[0], v[1], v[2], v[3], v[4]}));
    return std::nullopt;
}

std::optional<Operation> servoOperation(const sensorControlInfo& c)
{
    const auto& p = c.parameter;
    const auto angle = [](int32_t value) { return clamp(value, 0, 180); };
    switch (c.controlType) {
    case 0:
        return op(0, 0, ints({angle(p[0])}));
    case 1:
        return op(1, 0, ints({angle(p[0]), p[3]}));
    case 2:
        return op(1, 1, ints({angle(p[1]), angle(p[2]), p[3], p[4]}));
    default:
        return std::nullopt;
    }
}

// Direction (first parameter) 0 or 1, speeds (second, third) 0 to 100.
std::optional<Operation> motorOperation(const sensorControlInfo& c)
{
    const auto& p = c.parameter;
    const int32_t direction = clamp(p[0], 0, 1);
    switch (c.controlType) {
    case 0:
        return op(0, 0);
    case 1:
        return op(0, 1, ints({direction, clamp(p[1], 0, 100)}));
    case 2: {
        const int32_t speed1 = clamp(p[1], 0, 100);
        const int32_t speed2 = clamp(p[2], 0, 100);
        if (speed1 == speed2)
            return std::nullopt;
        return op(1, 0, ints({direction, speed1, speed2, p[3]}));
    }
    default:
        return std::nullopt;
    }
}

// Three switches (first to third parameter) 0 or 1, two values (fourth, fifth).
std::optional<Operation> switchOperation(const sensorControlInfo& c)
{
    const auto& p = c.parameter;
    const int32_t a = clamp(p[0], 0, 1), b = clamp(p[1], 0, 1), s = clamp(p[2], 0, 1);
    switch (c.controlType) {
    case 0:
        return op(0, 0);
    case 1:
        return op(0, 1, ints({a, b, s}));
    case 2:
        return op(1, 0, ints({a, b, s, p[3], p[4]}));
    case 3:
        return op(1, 1, ints({p[3], p[4]}));
    case 4:
        return op(1, 2, ints({a, b, s, p[3], p[4]}));
    default:
        return std::nullopt;
    }
}

// Kinds 3 to 10: the module's sensor id and the builder.
struct KindRow {
    int32_t kind;
    uint32_t sensorId;
    std::optional<Operation> (*build)(const sensorControlInfo&);
};
constexpr KindRow kindRows[] = {
    {3, 411, &lightOperation},   {4, 412, &colourLightOperation}, {5, 413, &dotMatrixOperation},
    {6, 414, &displayOperation}, {7, 415, &clockOperation},       {8, 416, &servoOperation},
    {9, 417, &motorOperation},   {10, 418, &switchOperation},
};

constexpr uint32_t buzzerSensor = 410;
constexpr std::size_t longestMorseText = 50;

// Morse character codes: A-Z 1-26, 0-9 27-36, then the signs from 37 on.
int32_t morseCode(char c)
{
    const auto u = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(c)));
    if (u >= 'A' && u <= 'Z')
        return u - 'A' + 1;
    if (u >= '0' && u <= '9')
        return u - '0' + 27;
    constexpr std::string_view signs = ".:,;?='/!-_\"()$&@";
    const auto at = signs.find(static_cast<char>(u));
    return at == std::string_view::npos ? 0 : static_cast<int32_t>(37 + at);
}

constexpr std::array<uint8_t, 10> digitSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
constexpr uint8_t minusSegments = 0x40;
constexpr uint8_t blankSegments = 0x00;
constexpr uint8_t pointSegment = 0x80;
constexpr std::size_t displayDigits = 4;

} // namespace

std::vector<uint8_t> dataLoggerBrixelModuleProtocolanalysis::sensorControlPayload(const sensorControlInfo* control,
                                                                                  const RealSensorInfo& sensor,
                                                                                  const std::vector<int>& channels)
{
    if (!control)
        return {};
    const int channel = sensor.channel != 0 || channels.empty() ? sensor.channel : channels.front();
    if (control->kind == 1)
        return withHeader(channel, genericOperation(*control));
    if (control->kind == 2)
        return sensor.sensorID == buzzerSensor ? makeBuzzerSensorControlData(*control, channel) : Bytes{};
    for (const KindRow& row : kindRows) {
        if (row.kind == control->kind)
            return sensor.sensorID == row.sensorId ? withHeader(channel, row.build(*control)) : Bytes{};
    }
    return {};
}

std::vector<uint8_t> dataLoggerBrixelModuleProtocolanalysis::makeBuzzerSensorControlData(const sensorControlInfo& c,
                                                                                         int channel)
{
    orvDebug("dataLoggerBrixelModuleProtocolanalysis makeBuzzerSensorControlData\n");
    orvDebug("dataLoggerBrixelModuleProtocolanalysis makeBuzzerSensorControlData controlInfo.controlType%d\n",
             c.controlType);
    const auto& p = c.parameter;
    std::optional<Operation> operation;
    switch (c.controlType) {
    case 0:
        operation = op(0, 0);
        break;
    case 1:
        operation = op(0, 1, ints({p[0]}));
        break;
    case 2:
        operation = op(1, 0, ints({p[2]}));
        break;
    case 3:
        operation = op(1, 1, ints({p[2], p[1]}));
        break;
    case 4:
        operation = op(1, 2, ints({p[0], p[1]}));
        break;
    case 5: {
        if (c.text.size() > longestMorseText)
            break;
        Bytes data = ints({p[0]});
        for (const char character : c.text)
            putInt(data, morseCode(character));
        operation = op(1, 3, std::move(data));
        break;
    }
    case 6:
        operation = op(1, 4, ints({p[0], p[3], p[4]}));
        break;
    default:
        break;
    }
    return withHeader(channel, operation);
}

std::vector<uint8_t> dataLoggerBrixelModuleProtocolanalysis::sevenSegmentNumber(double number)
{
    if (!std::isfinite(number) || std::fabs(number) >= 1e9)
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", std::fabs(number));
    std::string digits = text;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (!digits.empty() && digits.back() == '.')
        digits.pop_back();
    const bool negative = number < 0 && digits != "0";
    const std::size_t positions = displayDigits - (negative ? 1 : 0);
    // Fraction digits are cut from the end until the number fits.
    const auto digitCount = [](const std::string& t) { return t.size() - (t.find('.') != std::string::npos ? 1 : 0); };
    while (digitCount(digits) > positions && digits.find('.') != std::string::npos) {
        digits.pop_back();
        if (digits.back() == '.')
            digits.pop_back();
    }
    if (digitCount(digits) > positions)
        return {};

    Bytes codes;
    for (const char c : digits) {
        if (c == '.')
            codes.back() |= pointSegment;
        else
            codes.push_back(digitSegments[static_cast<std::size_t>(c - '0')]);
    }
    codes.insert(codes.begin(), positions - codes.size(), blankSegments);
    if (negative)
        codes.insert(codes.begin(), minusSegments);
    return codes;
}

std::vector<uint8_t> dataLoggerBrixelModuleProtocolanalysis::sevenSegmentClock(const std::string& text)
{
    const auto colon = text.find(':');
    if (colon == std::string::npos)
        return {};
    const auto twoDigits = [](const std::string& side) {
        std::string kept;
        for (const char c : side)
            if (c >= '0' && c <= '9')
                kept += c;
        if (kept.size() > 2)
            kept.erase(0, kept.size() - 2);
        Bytes codes(2 - kept.size(), blankSegments);
        for (const char c : kept)
            codes.push_back(digitSegments[static_cast<std::size_t>(c - '0')]);
        return codes;
    };
    Bytes codes = twoDigits(text.substr(0, colon));
    const Bytes minutes = twoDigits(text.substr(colon + 1));
    codes[1] |= pointSegment;
    codes.insert(codes.end(), minutes.begin(), minutes.end());
    return codes;
}
