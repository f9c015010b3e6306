// Throughput of the whole online path of the main logger family: received
// frames handed to dataLoggerCommonInterface, the protocol worker, the codec,
// the data calculation with its managers and formulas, the result queue and
// the result thread, up to a host callback that counts the samples.
//
// Data frames (0xB2) carry one sample of each of the eight channel slots;
// batch frames (0xCA) carry 14 samples of each of four channels; the
// multi-channel frames (0x1D) of a model-64 logger carry 14 samples of each
// of its four channels. Each runs without custom variables, with one (a
// formula of the first sensor) and with two (the second one of two other
// sensors).
// samples_per_s counts sensor samples delivered to the host per second of
// wall time; pin the process to one core to get the one-core figure:
//   taskset -c 0 bench_OnlinePipelineBenchmark
// samples_per_cpu_s divides by the processor time of all threads of the
// process instead (the one-core figure on a machine that runs other work).
// The frames of an iteration are built before it is timed.

#include "FormulaCalculator.h"
#include "OrvDataProcessingCenter.h"
#include "dataLoggerProtocolBase.h"
#include "dataLoggerShortFrameCodings.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using namespace dataLoggerShortFrame;

constexpr const char* kMac = "BE:NC:H0:00:00:01";
constexpr const char* kLongMac = "BE:NC:H0:00:00:64"; // the model-64 logger
constexpr int kChannels = 8;
constexpr int kBlockChannels = 4;
constexpr int kBlockValues = 14;
// Custom variables and their formulas of the sensor variables.
constexpr std::array<std::pair<const char*, const char*>, 2> kVariables{{{"W", "P1*2+1"}, {"X", "F1/2+U1"}}};

// Sensors of the benchmark logger by channel: pressure, force, voltage and
// temperature, twice over.
constexpr std::array<uint8_t, 4> kSensorIds{1, 7, 10, 30};
constexpr std::array<const char*, 4> kBaseNames{"P", "F", "U", "T"};

// Counts what the host is given.
class Host
{
public:
    static void callback(CALLBACKTYPE type, void* payload)
    {
        if (!payload)
            return;
        std::lock_guard lock(mutex());
        State& s = state();
        if (type == CALLBACKTYPE_updateDataLoggerSensorInfo)
            s.sensorInfos = static_cast<std::map<int32_t, RealSensorInfo>*>(payload)->size();
        if (type != CALLBACKTYPE_updateDataLoggerData)
            return;
        for (const auto& [key, samples] : *static_cast<dataLoggerDataMap*>(payload))
            (key >= 0 ? s.samples : s.variableSamples) += samples.size();
        if (s.samples >= s.wanted)
            changed().notify_all();
    }

    static void expect(uint64_t samples)
    {
        std::lock_guard lock(mutex());
        state().wanted = state().samples + samples;
    }

    // False when the host was not given the samples within a minute.
    static bool waitForSamples()
    {
        std::unique_lock lock(mutex());
        return changed().wait_for(lock, std::chrono::minutes(1),
                                  [] { return state().samples >= state().wanted; });
    }

    static bool waitForSensors(size_t count)
    {
        for (int i = 0; i < 5000; ++i) {
            {
                std::lock_guard lock(mutex());
                if (state().sensorInfos >= count)
                    return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    static std::pair<uint64_t, uint64_t> counts()
    {
        std::lock_guard lock(mutex());
        return {state().samples, state().variableSamples};
    }

private:
    struct State {
        uint64_t samples = 0;
        uint64_t variableSamples = 0;
        uint64_t wanted = 0;
        size_t sensorInfos = 0;
    };
    static State& state()
    {
        static State s;
        return s;
    }
    static std::mutex& mutex()
    {
        static std::mutex m;
        return m;
    }
    static std::condition_variable& changed()
    {
        static std::condition_variable cv;
        return cv;
    }
};

Bytes withSum(uint8_t command, Bytes payload)
{
    return withFrameSum(dataLoggerCodec::buildShortFrame(command, payload));
}

// Sensor description 0xB5 of a linear sensor: 0..4000 AD for 0..100.0.
Bytes sensorDescription(uint8_t channel, uint8_t sensorID)
{
    Bytes p{channel, sensorID, 1};
    [[maybe_unused]] const bool carried = putSignMagnitude16(p, 0); // offset 0
    putLe16(p, 0);
    putLe16(p, 4000);
    for (int32_t v : {0, 1000, -10000, 10000})
        putPositiveFlag24(p, v);
    p.resize(p.size() + 40, 0); // name and unit texts
    return withSum(0xB5, p);
}

uint16_t rawAt(int64_t index, int channel)
{
    return uint16_t((index * 7 + channel * 311) % 4000);
}

// Channel data 0xB2: eight slots of type code and three 16-bit values, then
// the packet counter (sample counter + 1).
Bytes dataFrame(uint32_t counter)
{
    Bytes p;
    for (int k = 0; k < kChannels; ++k) {
        p.push_back(kSensorIds[size_t(k) % kSensorIds.size()]);
        putLe16(p, rawAt(counter, k));
        p.insert(p.end(), 4, 0);
    }
    putLe32(p, counter);
    return withSum(0xB2, p);
}

// Channel blocks 0xCA: the channel list, one block of 16-bit values per
// channel, the packet number.
Bytes batchFrame(uint32_t packet)
{
    Bytes p{uint8_t(kBlockChannels)};
    for (int k = 1; k <= kBlockChannels; ++k)
        p.push_back(uint8_t(k));
    for (int k = 1; k <= kBlockChannels; ++k) {
        p.push_back(uint8_t(2 * kBlockValues));
        for (int w = 0; w < kBlockValues; ++w)
            putLe16(p, rawAt(int64_t(packet) * kBlockValues + w, k));
    }
    putLe32(p, packet);
    return withSum(0xCA, p);
}

// Sensor information 0x20 of a model-64 channel: one linear entry,
// 0..4000 AD for 0..100.0.
Bytes longSensorDescription(uint8_t channel, uint8_t sensorID)
{
    Bytes p{0x11, channel, sensorID, 0x00, 1};
    for (int32_t v : {0, 0, 4000, 0, 1000, -10000, 10000}) {
        const Bytes coded = dataLoggerCodec::valueToBytes(v, 0);
        p.insert(p.end(), coded.begin(), coded.end());
    }
    return dataLoggerCodec::buildLongFrame(0x20, p);
}

// Multi-channel samples 0x1D: four unused bytes, the channel list, one block
// of 16-bit values per channel, the packet number.
Bytes multiChannelFrame(uint32_t packet)
{
    Bytes p{0, 0, 0, 0, uint8_t(kBlockChannels)};
    for (int k = 1; k <= kBlockChannels; ++k)
        p.push_back(uint8_t(k));
    for (int k = 1; k <= kBlockChannels; ++k) {
        p.insert(p.end(), {kSensorIds[size_t(k - 1)], 0x00, uint8_t(2 * kBlockValues)});
        for (int w = 0; w < kBlockValues; ++w)
            putLe16(p, rawAt(int64_t(packet) * kBlockValues + w, k));
    }
    putLe32(p, packet);
    return dataLoggerCodec::buildLongFrame(0x1D, p);
}

// Processor time of every thread of the process, in seconds.
double processSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

DataLoggerInfo loggerInfo(const char* deviceMac = kMac, int64_t model = 0)
{
    DataLoggerInfo info;
    info.deviceMac = deviceMac;
    info.deviceType = model;
    info.connectType = CONNECTTYPE_USB;
    info.connectState = 2;
    return info;
}

DataLoggerInfo longLoggerInfo()
{
    return loggerInfo(kLongMac, 64);
}

enum class FrameKind { data, batch, multiChannel };

OrvDataProcessingCenter* center()
{
    return OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
}

void send(const Bytes& frame, const DataLoggerInfo& logger = loggerInfo())
{
    receiveDataFlow record{logger, frame};
    center()->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
}

// The records a transport hands over for one iteration, built before it is timed.
std::vector<receiveDataFlow> records(FrameKind kind, uint32_t firstCounter, int count)
{
    std::vector<receiveDataFlow> out;
    out.reserve(size_t(count));
    for (int f = 0; f < count; ++f) {
        const uint32_t counter = firstCounter + uint32_t(f);
        switch (kind) {
        case FrameKind::data:
            out.push_back({loggerInfo(), dataFrame(counter)});
            break;
        case FrameKind::batch:
            out.push_back({loggerInfo(), batchFrame(counter)});
            break;
        case FrameKind::multiChannel:
            out.push_back({longLoggerInfo(), multiChannelFrame(counter)});
            break;
        }
    }
    return out;
}

// The sensor table, the two loggers and their sensors, once per process.
bool setUpLogger()
{
    static const bool ready = [] {
        center()->setCallbackFunction(&Host::callback);
        sensorDataBaseMap table;
        for (size_t i = 0; i < kSensorIds.size(); ++i) {
            SensorDataBaseInfo row;
            row.id = kSensorIds[i];
            row.varname = kBaseNames[i];
            row.name_en = kBaseNames[i];
            row.unit_en = "u";
            row.value_max = 1000;
            row.value_min = -1000;
            row.decimal_num = 1;
            table.emplace(row.id, row);
        }
        center()->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
        for (DataLoggerInfo info : {loggerInfo(), longLoggerInfo()})
            center()->dataLoggerCommonInterface(INTERFACETYPE_updateDeviceStatus, &info);
        center()->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
        for (int k = 0; k < kChannels; ++k)
            send(sensorDescription(uint8_t(k + 1), kSensorIds[size_t(k) % kSensorIds.size()]));
        for (int k = 0; k < kBlockChannels; ++k)
            send(longSensorDescription(uint8_t(k + 1), kSensorIds[size_t(k)]), longLoggerInfo());
        return Host::waitForSensors(kChannels + kBlockChannels);
    }();
    return ready;
}

void setCustomVariables(int64_t count, bool on)
{
    for (int64_t i = 0; i < count; ++i) {
        const auto [name, formula] = kVariables[size_t(i)];
        if (on) {
            variableNameInfo v;
            v.varName = name;
            v.name = name;
            v.formula = formula;
            v.type = 3;
            center()->dataLoggerCommonInterface(INTERFACETYPE_creatPersonVar, &v);
        } else {
            std::string text = name;
            center()->dataLoggerCommonInterface(INTERFACETYPE_deletePersonVar, &text);
        }
    }
}

// Arguments: frame kind (0 data, 1 batch, 2 multi-channel), number of
// custom variables.
void BM_OnlinePipeline(benchmark::State& state)
{
    if (!setUpLogger()) {
        state.SkipWithError("the sensors were not reported");
        return;
    }
    const auto kind = FrameKind(state.range(0));
    const int64_t variables = state.range(1);
    setCustomVariables(variables, true);

    constexpr int kFrames = 4000;
    const uint64_t perFrame = kind == FrameKind::data ? uint64_t(kChannels) : uint64_t(kBlockChannels * kBlockValues);
    // Each run is a collection of its own: the series of the variables start
    // empty and the sample counters grow from 1 across its iterations.
    FormulaCalculator::getInstance()->resetVariables({});
    uint32_t counter = 1;
    const auto [samplesBefore, variablesBefore] = Host::counts();
    double cpuSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<receiveDataFlow> frames = records(kind, counter, kFrames);
        counter += kFrames;
        Host::expect(kFrames * perFrame);
        const double cpuBefore = processSeconds();
        state.ResumeTiming();
        for (receiveDataFlow& record : frames)
            center()->dataLoggerCommonInterface(INTERFACETYPE_receiveDataFlow, &record);
        if (!Host::waitForSamples()) {
            state.SkipWithError("the host was not given every sample");
            break;
        }
        cpuSeconds += processSeconds() - cpuBefore;
    }
    const auto [samplesAfter, variablesAfter] = Host::counts();
    state.counters["samples_per_s"] =
        benchmark::Counter(double(samplesAfter - samplesBefore), benchmark::Counter::kIsRate);
    state.counters["samples_per_cpu_s"] = cpuSeconds > 0 ? double(samplesAfter - samplesBefore) / cpuSeconds : 0.0;
    state.counters["variable_samples"] = double(variablesAfter - variablesBefore);
    setCustomVariables(variables, false);
}
BENCHMARK(BM_OnlinePipeline)
    ->ArgNames({"frames", "variables"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Args({2, 0}) // the variables' formulas name the first logger's sensors
    ->MinWarmUpTime(0.2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
