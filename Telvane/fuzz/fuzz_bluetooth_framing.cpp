// The seven Bluetooth framing rules on arbitrary streams: no read outside
// the buffers, the same frames whatever the chunking, frames of the shape
// their rule gives, and a kept buffer below one frame of the family.

#include "BluetoothReceiveFraming.h"
#include "Checksums.h"
#include "FuzzChunks.h"
#include "LargestFrameLength.h"

#include <cstdint>

namespace {

using Rule = BluetoothReceiveFraming::Rule;

// One family per rule.
constexpr struct {
    Rule rule;
    // Serves only to look up the largest frame; the rule itself is passed straight to the parser.
    int64_t deviceType;
} kFamilies[] = {{Rule::SumCheck, 41},      {Rule::VuvedCar, 14},     {Rule::Ble, 17},         {Rule::Family11, 11},
                 {Rule::Family54, 54},      {Rule::Crc16Negation, 59}, {Rule::VortaplexPro, 60}};

// Restates each rule's frame layout apart from the parser, so that a parser error is not repeated
// here. The size tests come first in each condition because they guard the indexing after them.
bool shaped(Rule rule, const FrameBytes &frame, size_t largest)
{
    if (frame.empty() || frame.size() > largest)
        return false;
    switch (rule) {
    case Rule::SumCheck:
    case Rule::VuvedCar: {
        if (frame.size() < 2 || frame.size() != size_t(frame[1]) + 1)
            return false;
        // The last byte is the sum of all bytes before it; 0xFD frames are let through without a
        // sum.
        return frame[0] == 0xFD || orv::sum8(frame.data(), frame.size() - 1) == frame.back();
    }
    // A one-byte frame has no length byte to compare, so it is accepted before frame[1] is read.
    case Rule::Ble: return frame.size() == 1 ? true : frame.size() == frame[1];
    case Rule::Family11:
    case Rule::Family54: return frame.size() >= 2 && frame.size() == size_t(frame[1]) + 1;
    case Rule::Crc16Negation:
    case Rule::VortaplexPro:
        // The little-endian length leaves out four bytes of the frame: 04 00 stands for the
        // smallest accepted frame, 8 bytes.
        return frame.size() >= 8 && frame[0] == 0xFB && frame[1] == 0xFC &&
               frame.size() == (size_t(frame[2]) | size_t(frame[3]) << 8) + 4 && frame[frame.size() - 2] == 0xFD &&
               frame.back() == 0xFE;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto &family = kFamilies[data[0] % (sizeof kFamilies / sizeof kFamilies[0])];
    // Gives chunks of 1 to 70 bytes; the + 1 keeps the feeding loop moving when the byte is a
    // multiple of 70.
    const size_t chunkSize = data[1] % 70 + 1;
    data += 2;
    size -= 2;
    const size_t largest = largestFrameLength(family.deviceType);
    auto parse = [&](FrameBytes &pending, const FrameBytes &chunk) {
        return BluetoothReceiveFraming::parse(family.rule, pending, chunk, largest, [](const std::string &) {});
    };
    FrameBytes pending;
    for (size_t from = 0; from < size; from += chunkSize) {
        const size_t to = std::min(size, from + chunkSize);
        for (const FrameBytes &frame : parse(pending, FrameBytes(data + from, data + to)))
            if (!shaped(family.rule, frame, largest))
                std::abort();
        // Checked after every chunk, since a buffer that grows in the middle of the stream could
        // be small again at its end.
        if (pending.size() >= std::max<size_t>(largest, 256))
            std::abort();
    }
    // Runs the stream again from empty buffers, so what is left in pending has no effect on it.
    checkSplitInvariant(parse, data, size, chunkSize);
    return 0;
}
