// Decode, convert and deliver: main-family frames handed to the exported
// interface as the logger link hands them, counted as samples when the host
// callback receives them. The frames come from the simulated logger: channel
// data (one sample per channel and frame, 10 ms and slower) and block data
// (ten samples per channel and frame, faster intervals).

#include "MainFamilyLogger.h"
#include "OrvDataProcessingCenter.h"
#include "SimulatedSensorTable.h"
#include "SimulatorOptions.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace {

std::mutex g_mutex;
std::condition_variable g_delivered;
int64_t g_samples = 0;

void countSamples(CALLBACKTYPE type, void* payload)
{
    if (type != CALLBACKTYPE_updateDataLoggerData || !payload)
        return;
    int64_t n = 0;
    for (const auto& [channel, list] : *static_cast<dataLoggerDataMap*>(payload))
        n += int64_t(list.size());
    std::lock_guard lock(g_mutex);
    g_samples += n;
    g_delivered.notify_all();
}

std::vector<uint8_t> command(int code, std::vector<uint8_t> payload = {})
{
    return dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(code, &payload);
}

// The library with one logger of four channels whose sensors are described.
struct Pipeline {
    Pipeline()
    {
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(&countSamples);
        sensorDataBaseMap table = simulatedSensorTable();
        center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        info.deviceMac = "9001";
        info.deviceType = 41;
        info.connectType = CONNECTTYPE_SERIAL;
        info.connectState = 2;
        center->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
        feed(logger().receive(command(0xA5), 0));
    }
    ~Pipeline() { OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj(); }

    static MainFamilyLogger& logger()
    {
        static MainFamilyLogger instance([] {
            LoggerSetup setup;
            setup.channels = makeChannels({30, 7, 10, 1}, {WaveShape::Sine, WaveShape::Ramp, WaveShape::Noise}, 1);
            return setup;
        }());
        return instance;
    }

    // Cuts the stream into frames (L + 1 bytes each) as the framer does.
    std::vector<receiveDataFlow> frames(const std::vector<uint8_t>& stream) const
    {
        std::vector<receiveDataFlow> list;
        for (size_t pos = 0; pos + 1 < stream.size(); pos += size_t(stream[pos + 1]) + 1)
            list.push_back({info, std::vector<uint8_t>(stream.begin() + std::ptrdiff_t(pos),
                                                       stream.begin() + std::ptrdiff_t(pos + stream[pos + 1] + 1))});
        return list;
    }

    void feed(const std::vector<uint8_t>& stream)
    {
        for (receiveDataFlow& flow : frames(stream))
            center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &flow);
    }

    OrvDataProcessingCenter* center = nullptr;
    DataLoggerInfo info;
};

void decodeConvertDeliver(benchmark::State& state, double intervalMs)
{
    Pipeline pipeline;
    MainFamilyLogger& logger = Pipeline::logger();
    const double ms = intervalMs;
    logger.receive(dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(0xA801, const_cast<double*>(&ms)), 0);
    logger.receive(command(0xA2), 0);
    // One second of readings at 1 ms, ten seconds at 10 ms: 4000 samples each.
    const int64_t spanNs = int64_t(intervalMs * 1e6) * 1000;
    std::vector<receiveDataFlow> batch = pipeline.frames(logger.framesDue(spanNs - 1));
    logger.receive(command(0xA4), spanNs);
    const int64_t samplesPerBatch = 4 * 1000;

    int64_t expected = 0;
    {
        std::lock_guard lock(g_mutex);
        expected = g_samples;
    }
    for (auto _ : state) {
        for (receiveDataFlow& flow : batch)
            pipeline.center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &flow);
        expected += samplesPerBatch;
        std::unique_lock lock(g_mutex);
        if (!g_delivered.wait_for(lock, std::chrono::seconds(30), [&] { return g_samples >= expected; })) {
            state.SkipWithError("samples went missing");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * samplesPerBatch);
    state.counters["frames"] = double(batch.size());
}

} // namespace

BENCHMARK_CAPTURE(decodeConvertDeliver, channel_data_10ms, 10.0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeConvertDeliver, block_data_1ms, 1.0)->UseRealTime()->Unit(benchmark::kMillisecond);
