// The camera's byte stream on arbitrary input: the packet cutter and the line
// assembly behind it. Every packet is 64 bytes starting AA AA, the cutter
// keeps fewer than 64 bytes, and every line has 3720 values between 0 and
// 32768, whatever the chunking. The first byte sets the transfer size, the
// second how many cameras the packets are spread over.

#include "ccdanalyze.h"
#include "linepackets.h"

#include <cstdlib>

using namespace linecamera;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const size_t transfer = data[0] % 128 + 1;
    const int cameras = data[1] % 3 + 1;
    data += 2;
    size -= 2;

    ccdAnalyze assembler;
    QObject::connect(&assembler, &ccdAnalyze::CCDDataChange, [](const ccdDataStruct &line) {
        if (line.data.size() != kValuesPerLine)
            std::abort();
        for (double value : line.data)
            if (value < 0 || value > 32768)
                std::abort();
    });
    std::vector<uint8_t> pending;
    int packets = 0;
    for (size_t at = 0; at < size; at += transfer) {
        cutPackets(pending, data + at, std::min(transfer, size - at), [&](Packet &&packet) {
            if (packet.size() != kPacketSize || packet[0] != kPacketStart || packet[1] != kPacketStart)
                std::abort();
            R_DATA_FLOW flow;
            flow.dataLoggerInfo.deviceMac = std::to_string(packets++ % cameras);
            flow.dataFlow = std::move(packet);
            assembler.addDataAnalyze(flow);
        });
        if (pending.size() >= static_cast<size_t>(kPacketSize))
            std::abort();
    }
    return 0;
}
