// The seven USB framing rules on arbitrary streams: no read outside the
// buffers, the same frames whatever the chunking, and frames of the shape
// their rule gives.

#include "FuzzChunks.h"
#include "UsbReceiveFraming.h"

#include <cstdint>

namespace {

// One model id per rule.
constexpr int64_t kModels[] = {0, 14, 17, 54, 59, 60, 63};

void checkShape(UsbReceiveFraming::Rule rule, const FrameBytes &frame)
{
    using Rule = UsbReceiveFraming::Rule;
    bool ok = !frame.empty();
    switch (rule) {
    case Rule::Sum:
    case Rule::Cart: ok = ok && frame.size() >= 1 && frame.size() <= 128; break;
    case Rule::ShortLength: ok = ok && frame.size() == static_cast<size_t>(frame[1]) + 1; break;
    case Rule::Crc16Usb:
    case Rule::Crc16Modbus:
        ok = ok && frame.size() >= 8 && frame[0] == 0xFB && frame[1] == 0xFC && frame[frame.size() - 2] == 0xFD &&
             frame.back() == 0xFE;
        break;
    case Rule::Xor: ok = ok && frame.size() >= 6 && frame[0] == 0xFE && frame.back() == 0xCE; break;
    case Rule::WholeLength: break;
    }
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const int64_t model = kModels[data[0] % (sizeof kModels / sizeof kModels[0])];
    const size_t chunkSize = data[1] % 70 + 1;
    data += 2;
    size -= 2;
    auto parse = [model](FrameBytes &buffer, const FrameBytes &chunk) {
        return UsbReceiveFraming::parse(model, buffer, chunk, [](const std::string &) {});
    };
    const FrameList frames = feedChunked(parse, data, size, chunkSize);
    for (const FrameBytes &frame : frames)
        checkShape(UsbReceiveFraming::ruleFor(model), frame);
    checkSplitInvariant(parse, data, size, chunkSize);
    return 0;
}
