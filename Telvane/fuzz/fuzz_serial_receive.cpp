// The serial receive path of a logger, as the serial transport runs it
// without its event loop: the bytes of each read go through the framing that
// the logger's model id picks, and every frame found through the codec of
// that model. After the first byte (parserFuzz::Input: model and offline
// read-out), one byte sets the size of the reads; the rest is the stream.

#include "FamilyParserHarness.h"
#include "SerialReceiveFraming.h"
#include "dataLoggerProtocolAnalysis.h"

#include <algorithm>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static constexpr int64_t models[] = {0, 41, 14, 17, 18, 19, 42};
    static const bool ready = [] {
        dataLoggerProtocolAnalysis::getInstance()->setCallbackFunction(&parserFuzz::dropResult);
        return true;
    }();
    (void)ready;
    const parserFuzz::Input input(data, size, models);
    if (input.frame.size() < 2)
        return 0;
    const auto *route = dataLoggerProtocolAnalysis::findReceiveRoute(input.logger.deviceType);
    const size_t readSize = input.frame[0] % 70 + 1;
    FrameBytes pending;
    for (size_t from = 1; from < input.frame.size(); from += readSize) {
        const size_t to = std::min(from + readSize, input.frame.size());
        const FrameBytes chunk(input.frame.begin() + static_cast<std::ptrdiff_t>(from),
                               input.frame.begin() + static_cast<std::ptrdiff_t>(to));
        for (FrameBytes &frame : SerialReceiveFraming::parse(input.logger.deviceType, pending, chunk))
            if (route && route->parse)
                route->parse(input.logger, std::move(frame));
    }
    return 0;
}
