#include "LargestFrameLength.h"

namespace {

struct FamilyLimit {
    int64_t firstModel;
    int64_t lastModel;
    size_t bytes;
};

constexpr size_t kShortFrame = 0x80; // L of 0x7F and the sum

// Rows in model order; a new family adds its own.
constexpr FamilyLimit kFamilies[] = {
    // The dynamics cart: 64-byte frames.
    {14, 14, 64},
    // Models 17 to 19: frames of up to 255 bytes; their 0xE1 sensor data
    // carries a 32-bit length. The largest of the other multi-channel sample
    // frames (eight blocks of 255 data bytes) stays below 2.1 KB; 4 KiB
    // leaves room to spare.
    {17, 19, 4096},
    // Model 49: the length byte counts the whole frame.
    {49, 49, 255},
    // Models 54 to 58: the length byte counts the bytes after the start byte.
    {54, 58, 256},
    // Long frames with a 16-bit length (FB FC ... FD FE, and FE 01 ... CE of
    // model 63). The largest fixed layout is the sensor description of
    // fifteen 29-byte calibration items (under 460 bytes); the sample frames
    // of up to eight channel blocks stay below 2.1 KB in their one-byte-count
    // form, and 4 KiB leaves room for the two-byte-count blocks.
    {59, 67, 4096},
};

} // namespace

size_t largestFrameLength(int64_t modelId)
{
    for (const FamilyLimit &family : kFamilies) {
        if (modelId >= family.firstModel && modelId <= family.lastModel)
            return family.bytes;
    }
    return kShortFrame;
}
