// Both serial framers on arbitrary streams: no read outside the buffers, the
// same frames whatever the chunking, and frames of the shape their rule gives.

#include "FuzzChunks.h"
#include "SerialFixedSizeFramer.h"
#include "SerialLengthPrefixedFramer.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const bool fixedSize = data[0] & 1;
    const size_t chunkSize = data[1] % 70 + 1;
    data += 2;
    size -= 2;
    if (fixedSize) {
        for (const FrameBytes &frame : feedChunked(SerialFixedSizeFramer::parse, data, size, chunkSize))
            if (frame.size() != SerialFixedSizeFramer::kFrameSize || !SerialFixedSizeFramer::isStartByte(frame[0]))
                std::abort();
        checkSplitInvariant(SerialFixedSizeFramer::parse, data, size, chunkSize);
        return 0;
    }
    auto parse = [](FrameBytes &pending, const FrameBytes &chunk) {
        return SerialLengthPrefixedFramer::parse(pending, chunk, [](const std::string &) {});
    };
    for (const FrameBytes &frame : feedChunked(parse, data, size, chunkSize))
        if (!SerialLengthPrefixedFramer::isCommandByte(frame[0]) ||
            (frame.size() > 1 && frame.size() != frame[1]) || frame.size() > 255)
            std::abort();
    checkSplitInvariant(parse, data, size, chunkSize);
    return 0;
}
