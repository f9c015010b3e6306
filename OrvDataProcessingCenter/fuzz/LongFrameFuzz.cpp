// The shared frame helpers: cutting received frames to their length fields,
// building long frames that read back the same, and the payload codings.
#include "dataLoggerProtocolBase.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace dataLoggerCodec;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteView input(data, size);

    if (const auto cut = readLongFrame(input)) {
        // The length field is little-endian: bytes 0x10 0x01 give 0x0110, or 272. The cut has to
        // start at that field, two bytes into the input, and be two bytes shorter than the field
        // says, so 270 here.
        const std::size_t length = input[2] | input[3] << 8;
        if (cut->size() != length - 2 || cut->data() != data + 2)
            std::abort();
    }
    if (const auto cut = readShortFrame(input)) {
        if (cut->size() != input[1] || cut->size() < 2)
            std::abort();
    }

    if (size >= 1) {
        const Bytes frame = buildLongFrame(input[0], input.subspan(1));
        const auto cut = readLongFrame(frame);
        // The cut holds two length bytes, the command and the payload. An input of 5 bytes has a
        // payload of 4, so the cut is 7, which is size + 2.
        if (!cut || cut->size() != size + 2 || (*cut)[2] != input[0]
            || !std::equal(cut->begin() + 3, cut->end(), input.begin() + 1))
            std::abort();
        // The checksum covers the whole cut and is stored low byte first, just before the frame's
        // last two bytes.
        const std::uint16_t crc = crc16Modbus(*cut);
        if (frame[frame.size() - 4] != (crc & 0xFF) || frame[frame.size() - 3] != (crc >> 8))
            std::abort();
    }

    if (size >= 12) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        // The remainder keeps the sign and holds the power within -11 to 11: byte 0x80 is -128 and
        // gives -8.
        const int power = static_cast<std::int8_t>(data[8]) % 12;
        const Bytes coded = valueToBytes(value, power);
        if (!coded.empty() && coded.size() != 4)
            std::abort();
        bytesToValue(data[8], data[9], data[10], data[11]);
        signedMagnitudeToValue(data[8], data[9], data[10], data[11]);
        static const dataLoggerProtocolBase base;
        base.rateCodeForInterval(value);
    }

    std::array<std::int16_t, 248> samples{};
    decodeAdpcmBlock(input, std::span<std::int16_t>(samples.data(), std::min<std::size_t>(size, samples.size())));
    return 0;
}
