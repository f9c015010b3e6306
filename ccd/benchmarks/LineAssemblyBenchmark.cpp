// Lines per second through the packet cutter and the line assembly, one
// camera, the bytes handed over in 64-byte transfers as the camera's bulk
// endpoint does.

#include "ccdanalyze.h"
#include "linepackets.h"

#include <benchmark/benchmark.h>

using namespace linecamera;

namespace {

std::vector<uint8_t> lineBytes()
{
    // Each packet is two start bytes, the segment number, 30 values of two bytes and a closing
    // zero: 3 + 60 + 1 = 64 bytes.
    std::vector<uint8_t> bytes;
    for (int segment = 0; segment < kPacketsPerLine; ++segment) {
        bytes.insert(bytes.end(), {kPacketStart, kPacketStart, static_cast<uint8_t>(segment)});
        for (int i = 0; i < kValuesPerPacket; ++i)
            bytes.insert(bytes.end(), {static_cast<uint8_t>(i), static_cast<uint8_t>(segment)});
        bytes.push_back(0);
    }
    return bytes;
}

void CutAndAssembleLines(benchmark::State &state)
{
    const std::vector<uint8_t> line = lineBytes();
    ccdAnalyze assembler;
    int64_t lines = 0;
    // A lambda connected without a receiver runs directly inside the emit, so the count is up to
    // date when addDataAnalyze returns and no event loop is needed.
    QObject::connect(&assembler, &ccdAnalyze::CCDDataChange, [&](const ccdDataStruct &) { ++lines; });
    dInfo camera;
    camera.deviceMac = "1-5";
    camera.connectState = 2;
    std::vector<uint8_t> pending;
    for (auto _ : state) {
        for (size_t at = 0; at < line.size(); at += kPacketSize)
            cutPackets(pending, line.data() + at, kPacketSize,
                       [&](Packet &&packet) { assembler.addDataAnalyze(R_DATA_FLOW{camera, std::move(packet)}); });
    }
    // Each iteration feeds one whole line, so the assembler must have emitted exactly once per
    // iteration. Otherwise the rate would count work that produced no line.
    if (lines != state.iterations())
        state.SkipWithError("lines were lost");
    state.SetItemsProcessed(lines);
}
BENCHMARK(CutAndAssembleLines)->Unit(benchmark::kMicrosecond);

} // namespace
