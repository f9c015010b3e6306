// Decode, convert and deliver: main-family frames handed to the exported
// interface as the logger link hands them, counted as samples when the host
// callback receives them. The frames come from the simulated logger: channel
// data (one sample per channel and frame, 10 ms and slower) and block data
// (ten samples per channel and frame, faster intervals), each with 0, 1 and
// 2 custom variables.
//
// Under callgrind every timed batch is one dump of its own: the counts are
// zeroed when the batch is handed over and dumped once the host has every
// sample, so a dump holds the instructions of every thread for that batch
// (see instructions_per_sample.sh).

#include "MainFamilyLogger.h"
#include "OrvDataProcessingCenter.h"
#include "SimulatedSensorTable.h"
#include "SimulatorOptions.h"
#include "dataLoggerMexicoProtocolAnalysis.h"

#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(label) (void)(label)
#endif

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

namespace {

// Sensor samples delivered (custom-variable samples have negative keys and
// are not counted); the waiting thread is woken once the batch is complete.
std::mutex g_mutex;
std::condition_variable g_delivered;
std::atomic<int64_t> g_samples{0};
std::atomic<int64_t> g_wanted{0};

void countSamples(CALLBACKTYPE type, void* payload)
{
    if (type != CALLBACKTYPE_updateDataLoggerData || !payload)
        return;
    int64_t n = 0;
    for (const auto& [channel, list] : *static_cast<dataLoggerDataMap*>(payload))
        if (channel >= 0)
            n += int64_t(list.size());
    if (g_samples.fetch_add(n) + n < g_wanted)
        return;
    std::lock_guard lock(g_mutex); // the waiter is waiting or has not yet looked
    g_delivered.notify_all();
}

// Hands a batch over and waits until the host has all of its samples.
bool deliverBatch(OrvDataProcessingCenter* center, std::vector<receiveDataFlow>& batch, int64_t samples)
{
    g_wanted = g_samples + samples;
    for (receiveDataFlow& flow : batch)
        center->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &flow);
    std::unique_lock lock(g_mutex);
    return g_delivered.wait_for(lock, std::chrono::seconds(30), [] { return g_samples >= g_wanted; });
}

// Custom variables of the simulated sensors (T1, F1, V1 and P1 on channels 1 to 4).
constexpr std::array<std::pair<const char*, const char*>, 2> kVariables{{{"W", "T1*2+1"}, {"X", "F1/2+V1"}}};

void setCustomVariables(OrvDataProcessingCenter* center, int64_t count, bool on)
{
    for (int64_t i = 0; i < count; ++i) {
        const auto [name, formula] = kVariables[size_t(i)];
        if (on) {
            variableNameInfo v;
            v.varName = v.name = name;
            v.formula = formula;
            v.type = 3;
            center->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &v);
        } else {
            std::string text = name;
            center->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &text);
        }
    }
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

// Arguments: custom variables (0 to 2). Each batch is the next stretch of one
// collection, built before it is timed.
void decodeConvertDeliver(benchmark::State& state, double intervalMs, const char* frameKind)
{
    Pipeline pipeline;
    MainFamilyLogger& logger = Pipeline::logger();
    const double ms = intervalMs;
    logger.receive(dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(0xA801, const_cast<double*>(&ms)), 0);
    const int64_t variables = state.range(0);
    setCustomVariables(pipeline.center, variables, true);
    logger.receive(command(0xA2), 0);
    // One second of readings at 1 ms, ten seconds at 10 ms: 4000 samples each.
    const int64_t spanNs = int64_t(intervalMs * 1e6) * 1000;
    const int64_t samplesPerBatch = 4 * 1000;
    int64_t clock = 0;
    auto nextBatch = [&] {
        clock += spanNs;
        return pipeline.frames(logger.framesDue(clock - 1));
    };
    const std::string label = std::string(frameKind) + " variables=" + std::to_string(variables)
                              + " samples=" + std::to_string(samplesPerBatch);

    // Untimed: the first batch grows what later batches reuse.
    std::vector<receiveDataFlow> batch = nextBatch();
    if (!deliverBatch(pipeline.center, batch, samplesPerBatch))
        state.SkipWithError("samples went missing");
    for (auto _ : state) {
        state.PauseTiming();
        batch = nextBatch();
        state.ResumeTiming();
        CALLGRIND_ZERO_STATS;
        if (!deliverBatch(pipeline.center, batch, samplesPerBatch)) {
            state.SkipWithError("samples went missing");
            break;
        }
        CALLGRIND_DUMP_STATS_AT(label.c_str());
    }
    logger.receive(command(0xA4), clock);
    state.SetItemsProcessed(state.iterations() * samplesPerBatch);
    state.counters["frames"] = double(batch.size());
    setCustomVariables(pipeline.center, variables, false);
}

} // namespace

BENCHMARK_CAPTURE(decodeConvertDeliver, channel_data_10ms, 10.0, "0xB2")
    ->ArgName("variables")->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeConvertDeliver, block_data_1ms, 1.0, "0xCA")
    ->ArgName("variables")->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
