/*
 * Cuts frames guarded by an XOR check and a fixed end byte, with a measuring lambda that
 * cutCheckedFrames applies to the buffered bytes.
 */
#include "UsbXorFrameRule.h"

#include "Checksums.h"

FrameList UsbXorFrameRule::parseXorFrames(FrameBytes &rxBuffer, const FrameBytes &chunk, const FrameTrace &trace,
                                          size_t largest)
{
    const auto measure = [largest](const uint8_t *frame, size_t available, const FrameTrace &checkTrace) -> FrameCut {
        if (available <= 7)
            return {FrameCut::Wait};
        if (frame[0] != 0xFE || frame[1] != 0x01)
            return {FrameCut::Skip, 1};
        const size_t length = static_cast<size_t>(frame[2]) << 8 | frame[3];
        if (length > largest)
            return {FrameCut::Skip, 1};
        // Passing the length along lets cutCheckedFrames give up this wait when a checked frame
        // lies wholly inside the claimed bytes.
        if (available < length)
            return {FrameCut::Wait, length};
        // The minimum is tested first because a length of 0 would make the index length - 1 wrap
        // around.
        if (length < 6 || frame[length - 1] != 0xCE)
            return {FrameCut::Skip, 1};
        const uint8_t check = orv::xor8(frame, length - 2);
        if (checkTrace)
            checkTrace("CRC:" + std::to_string(check) + "," + std::to_string(frame[length - 2]));
        if (check != frame[length - 2])
            return {FrameCut::Skip, 1};
        return {FrameCut::Take, length};
    };
    return cutCheckedFrames(rxBuffer, chunk, 0xFE, trace, measure);
}
