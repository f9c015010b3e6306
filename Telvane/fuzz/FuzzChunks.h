#pragma once

// Shared by the framer fuzz targets: the input after a two-byte header is
// the received stream; header byte 1 sets the chunk size. Each target feeds
// the stream whole, in chunks and in reads of random sizes and stops the run
// when the frames differ.

#include "ReceiveFraming.h"

#include <cstdint>
#include <cstdlib>
#include <functional>

inline FrameList feedChunked(const std::function<FrameList(FrameBytes &, const FrameBytes &)> &parse,
                             const uint8_t *data, size_t size, size_t chunkSize)
{
    FrameBytes buffer;
    FrameList frames;
    for (size_t from = 0; from < size; from += chunkSize) {
        const size_t to = from + chunkSize < size ? from + chunkSize : size;
        const FrameList got = parse(buffer, FrameBytes(data + from, data + to));
        frames.insert(frames.end(), got.begin(), got.end());
    }
    return frames;
}

// The stream in reads of 1 to 64 bytes, each size drawn from a generator
// seeded by `seed`: reads of every size in one run, as a USB or serial link
// delivers them.
inline FrameList feedInRandomReads(const std::function<FrameList(FrameBytes &, const FrameBytes &)> &parse,
                                   const uint8_t *data, size_t size, uint32_t seed)
{
    uint32_t state = seed * 2654435761u | 1; // xorshift32: never 0
    FrameBytes buffer;
    FrameList frames;
    for (size_t from = 0; from < size;) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const size_t to = from + state % 64 + 1 < size ? from + state % 64 + 1 : size;
        const FrameList got = parse(buffer, FrameBytes(data + from, data + to));
        frames.insert(frames.end(), got.begin(), got.end());
        from = to;
    }
    return frames;
}

// The frames of the stream fed whole, in chunks of `chunkSize` and in reads
// of random sizes must be the same.
inline void checkSplitInvariant(const std::function<FrameList(FrameBytes &, const FrameBytes &)> &parse,
                                const uint8_t *data, size_t size, size_t chunkSize)
{
    FrameBytes buffer;
    const FrameList whole = parse(buffer, FrameBytes(data, data + size));
    if (feedChunked(parse, data, size, chunkSize) != whole)
        std::abort();
    if (feedInRandomReads(parse, data, size, static_cast<uint32_t>(chunkSize << 16 ^ size)) != whole)
        std::abort();
}
