#pragma once
// Frame forms, payload codings and the common state shared by the logger codecs.
//
// Short frame: command, length L (command + length + payload), payload, and on
// received frames one sum byte. Long frame: FB FC, LE16 length (n + 5),
// command, n payload bytes, CRC-16/MODBUS (low byte first), FD FE.
// Every helper that reads logger bytes checks the real size first: logger
// bytes are outside input.

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CallbackType.h"
#include "DataRecordTypes.h"

namespace dataLoggerCodec {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Bounds-checked little-endian reads over one frame. Every read returns
// nullopt when it would pass the end of the view.
class FrameReader {
public:
    explicit FrameReader(ByteView bytes) : m_bytes(bytes) {}

    std::size_t size() const { return m_bytes.size(); }
    bool has(std::size_t offset, std::size_t count) const
    {
        return offset <= m_bytes.size() && count <= m_bytes.size() - offset;
    }
    std::optional<std::uint8_t> u8(std::size_t offset) const;
    std::optional<std::uint16_t> u16(std::size_t offset) const;
    std::optional<std::uint32_t> u24(std::size_t offset) const;
    std::optional<std::uint32_t> u32(std::size_t offset) const;
    std::optional<std::int32_t> s32(std::size_t offset) const;
    std::optional<ByteView> bytes(std::size_t offset, std::size_t count) const;
    ByteView view() const { return m_bytes; }

private:
    ByteView m_bytes;
};

// CRC-16/MODBUS (orv::crc16Modbus).
std::uint16_t crc16Modbus(ByteView bytes);

// Built short frame: command, payload length + 2 (kept to 8 bits), payload.
Bytes buildShortFrame(std::uint8_t command, ByteView payload = {});

// How a long frame carries its CRC-16: as computed (MODBUS), or complemented
// (CRC-16/USB, the form model 59 sends).
enum class LongFrameCrc { modbus, complemented };

// Long frame; empty when the payload does not fit the 16-bit length field.
Bytes buildLongFrame(std::uint8_t command, ByteView payload = {}, LongFrameCrc crc = LongFrameCrc::modbus);

// A received short frame cut to its own length: bytes 0 .. L-1 (command,
// length, payload; the sum byte is not part of it). nullopt when the frame is
// shorter than two bytes or than its length field, or L < 2.
std::optional<ByteView> readShortFrame(ByteView frame);

// A received long frame as its handlers address it: handler offset 0-1 is the
// length field, 2 the command, 3 .. n+2 the payload (n = length - 5). nullopt
// when the frame is shorter than nine bytes or than its length field says,
// or the length field is below 5. Markers and CRC are the framer's business.
std::optional<ByteView> readLongFrame(ByteView frame);

// Whether a field of `bits` bits carries v as a signed or as an unsigned
// number, for a field whose reading the logger's description leaves open. A
// value that fails is never framed (it would arrive as its low bits).
constexpr bool fitsWord(std::int64_t v, int bits)
{
    return v >= -(std::int64_t(1) << (bits - 1)) && v < (std::int64_t(1) << bits);
}
// Whether a two's-complement field of `bits` bits that the logger reads
// signed carries v (a 16-bit offset of 40 000 would arrive as -25 536).
constexpr bool fitsSigned(std::int64_t v, int bits)
{
    return v >= -(std::int64_t(1) << (bits - 1)) && v < (std::int64_t(1) << (bits - 1));
}
// Whether a field of `bits` bits that the logger reads unsigned carries v.
constexpr bool fitsUnsigned(std::int64_t v, int bits)
{
    return v >= 0 && v < (std::int64_t(1) << bits);
}
// Whether a sign-magnitude field carries |v| in its `bits` bits of magnitude.
constexpr bool fitsMagnitude(std::int64_t v, int bits)
{
    const std::int64_t largest = (std::int64_t(1) << bits) - 1;
    return v >= -largest && v <= largest;
}

// A byte the logger reads unsigned (a channel, a sensor id, decimal
// places); false, nothing appended, for a value outside 0 .. 255.
[[nodiscard]] inline bool putByte(Bytes& out, std::int64_t v)
{
    if (!fitsUnsigned(v, 8))
        return false;
    out.push_back(static_cast<std::uint8_t>(v));
    return true;
}
// A byte of two four-bit numbers (a count of ranges and a range's place);
// false, nothing appended, when either lies outside 0 .. 15.
[[nodiscard]] inline bool putNibbles(Bytes& out, std::int64_t high, std::int64_t low)
{
    if (!fitsUnsigned(high, 4) || !fitsUnsigned(low, 4))
        return false;
    out.push_back(static_cast<std::uint8_t>(high << 4 | low));
    return true;
}

// Four-byte signed value: magnitude round(|v * 10^p|) in 31 bits, bit 7 of
// the last byte set for v >= 0. Empty (with a debug line) when v is not
// finite or |v * 10^p| rounds to 2^31 or more.
Bytes valueToBytes(double v, int p);

// The signed-magnitude value that valueToBytes writes, read back: bit 7 of
// byte 3 set means the other 31 bits are the value; clear means the value is
// minus the whole 32-bit number.
std::int32_t signedMagnitudeToValue(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3);

// Three-byte signed value: m in 23 bits, bit 7 of the third byte set when the
// signed source is >= 0.
Bytes magnitude24ToBytes(std::uint32_t m, bool nonNegative);

// Four-byte typed value: type byte t and an unsigned LE24 value u.
double bytesToValue(std::uint8_t t, std::uint8_t b0, std::uint8_t b1, std::uint8_t b2);

// The six numbers of a "%d-%d-%d %d:%d:%d" time text (year first); nullopt
// when fewer than six are read.
std::optional<std::array<int, 6>> parseTimeText(const std::string& text);

// Year - 2000, month, day, hour, minute, second: the low byte of each.
void appendTimeBytes(Bytes& out, const std::array<int, 6>& time);

// The start and length of an offline experiment as the loggers take them:
// six 0xFF for an empty start text (start at once), else its time bytes;
// then the duration in seconds as hours, minutes, seconds (low byte of
// each). False, with nothing appended, when the start text cannot be read.
bool appendOfflineStart(Bytes& out, const std::string& startTime, std::int64_t durationSeconds);

// The low byte of the number a decimal text starts with (0 when it starts
// with none); nullopt for an empty text.
std::optional<std::uint8_t> leadingNumberByte(const std::string& text);

// One calibration item of the long calibration frames, 29 bytes: the
// decimal places p (a byte), then offset, low AD, high AD (power 0) and low
// value, high value, minimum, maximum (power p) in the coding of valueToBytes.
struct CalibrationItem {
    int decimal;
    double offset, lowAD, highAD, lowValue, highValue, minValue, maxValue;
};
// False when a value cannot be coded (out may hold part of the item).
bool appendCalibrationItem(Bytes& out, const CalibrationItem& item);

// The six bytes of an address text such as "AA:BB:CC:DD:EE:FF": white space
// is dropped, the rest cut at ':' (empty pieces dropped); each of the first
// six pieces gives the low byte of its leading hexadecimal number (strtol,
// base 16: 0 when there is none), a missing piece gives 0.
Bytes macAddressBytes(const std::string& text);

// Bytes an IMA ADPCM block needs for count samples (four header bytes, two
// codes per byte).
std::size_t adpcmBlockSize(std::size_t count);

// Decodes out.size() samples of an IMA ADPCM block into out and returns the
// last sample; nullopt (out untouched) when the block is shorter than
// adpcmBlockSize(out.size()) or its step index is above 88.
std::optional<int> decodeAdpcmBlock(ByteView block, std::span<std::int16_t> out);

// Offline experiment frames count only while the host has asked the logger
// for an experiment's data: the request makes the device registry's offline
// object, its delivery removes it. False, with a debug line naming the frame,
// for a logger that was not asked: such a frame (line noise, or a read-out
// nobody waits for) must neither make an offline object nor turn the
// logger's live readings into offline ones.
// The frames of an offline record file that the host loads (Telvane's
// loadOfflineData) come from the sender with this device id, which no
// transport gives a logger: loading the file is the host's request, so the
// first such frame makes the offline object.
bool offlineReadOutAsked(const std::string& deviceMac, const char* frameName);
inline constexpr const char* kOfflineRecordFileSender = "-1";

// The total sample count a logger announces for the offline experiment being
// read back; kept in reserveValue of the device's offline experiment object. False (nothing
// stored) when the device has no such object.
bool storeOfflineSampleCount(const std::string& deviceMac, std::int64_t count);

// Attachment configuration frame 0xD8, without a sum: 0xD8, L = 6n + 3, n,
// the n channel bytes, then per item its id (LE16), 0x02 and the low 16 bits
// of its first value. Empty (with a debug line for a missing value) when
// there is no item, an item has no value, or L does not fit its byte.
Bytes attachmentConfigureFrame(const std::vector<attachmentConfigure>& items);

// A sensor description a logger reports: to the offline sensors while the
// logger delivers an offline experiment, else to the online ones.
void registerSensor(RealSensorInfo sensor);

// The six bytes of an address text that holds exactly six hexadecimal
// numbers of one or two digits separated by ':' (white space ignored);
// nullopt for any other text.
std::optional<Bytes> exactMacAddressBytes(const std::string& text);

// The answer to a Bluetooth name request: the name bytes as they stand, zero
// bytes included, posted with the logger's device id. A name of zero bytes
// only, or an empty one, is no name and posts nothing.
void postBleName(const std::string& deviceMac, ByteView name);

} // namespace dataLoggerCodec

// Common state of the short-frame codec objects: the host callback and the
// sampling-period table of the set-frequency command.
class dataLoggerProtocolBase {
public:
    using HostCallback = void (*)(CALLBACKTYPE, void*);

    dataLoggerProtocolBase();
    dataLoggerProtocolBase(const dataLoggerProtocolBase&) = delete;
    dataLoggerProtocolBase& operator=(const dataLoggerProtocolBase&) = delete;

    void setCallbackFunction(HostCallback function) { callback = function; }

    // Rate code of a sampling period in milliseconds: only an exact key
    // (period * 10^6 truncated) gives one.
    std::optional<int> rateCodeForInterval(double intervalMs) const;

    HostCallback callback = nullptr;
    std::map<std::int64_t, int> collectionIntervalMap;
};
