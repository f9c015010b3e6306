#pragma once

// Shared by the framer fuzz targets: the input after a two-byte header is
// the received stream; header byte 1 sets the chunk size. Each target feeds
// the stream whole and in chunks and stops the run when the frames differ.

#include "ReceiveFraming.h"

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

inline void checkSplitInvariant(const std::function<FrameList(FrameBytes &, const FrameBytes &)> &parse,
                                const uint8_t *data, size_t size, size_t chunkSize)
{
    FrameBytes buffer;
    const FrameList whole = parse(buffer, FrameBytes(data, data + size));
    if (feedChunked(parse, data, size, chunkSize) != whole)
        std::abort();
}
