// Decode, convert and deliver: main-family frames handed to the exported
// interface as the logger link hands them, counted as samples when the host
// callback receives them. The frames come from the simulated logger: channel
// data (one sample per channel and frame, 10 ms and slower) and block data
// (ten samples per channel and frame, faster intervals), each with 0, 1 and
// 2 custom variables. Beside each kind with no custom variable runs its floor:
// the same batches through the smallest decoder that checks and converts the
// frames as the library does and keeps the values in a vector a channel.
//
// Under callgrind every timed batch is one dump of its own: the counts are
// zeroed when the batch is handed over and dumped once the host has every
// sample, so a dump holds the instructions of every thread for that batch
// (see instructions_per_sample.sh).

#include "Checksums.h"
#include "MainFamilyLogger.h"
#include "OrvDataProcessingCenter.h"
#include "SimulatedSensorTable.h"
#include "SimulatorOptions.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerMexicoProtocolAnalysis.h"
#include "dataLoggerSensorInfoManage.h"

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

// The values of a batch by logger channel, in the order of their samples.
using ChannelValues = std::array<std::vector<double>, 256>;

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

// countSamples that also keeps the values of the sensor samples in g_record
// while it is set.
std::atomic<ChannelValues*> g_record{nullptr};

void recordSamples(CALLBACKTYPE type, void* payload)
{
    ChannelValues* record = g_record;
    if (type == CALLBACKTYPE_updateDataLoggerData && payload && record)
        for (const auto& [channel, list] : *static_cast<dataLoggerDataMap*>(payload))
            if (channel >= 0)
                for (const dataLoggerDataInfo& sample : list)
                    (*record)[uint8_t(sample.channel)].push_back(sample.value);
    countSamples(type, payload);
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
    explicit Pipeline(void (*host)(CALLBACKTYPE, void*) = &countSamples)
    {
        center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
        center->setCallbackFunction(host);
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

constexpr int64_t kSamplesPerBatch = 4 * 1000;

// One collection of the simulated logger at an interval, from its start to
// its stop, cut into batches of kSamplesPerBatch samples: one second of
// readings at 1 ms, ten seconds at 10 ms.
class Collection
{
public:
    Collection(const Pipeline& pipeline, double intervalMs)
        : m_pipeline(pipeline), m_spanNs(int64_t(intervalMs * 1e6) * 1000)
    {
        const double ms = intervalMs;
        Pipeline::logger().receive(
            dataLoggerMexicoProtocolAnalysis::getInstance()->makeCmdData(0xA801, const_cast<double*>(&ms)), 0);
        Pipeline::logger().receive(command(0xA2), 0);
    }
    ~Collection() { Pipeline::logger().receive(command(0xA4), m_clock); }

    // The frames of the next batch, cut as the framer cuts them.
    std::vector<receiveDataFlow> nextBatch()
    {
        m_clock += m_spanNs;
        return m_pipeline.frames(Pipeline::logger().framesDue(m_clock - 1));
    }

    // Times the next batches, each one callgrind dump labelled `label`;
    // `decode` takes a batch and gives null, or what went wrong.
    template <class Decode>
    void timeBatches(benchmark::State& state, const std::string& label, Decode decode)
    {
        std::vector<receiveDataFlow> batch;
        for (auto _ : state) {
            state.PauseTiming();
            batch = nextBatch();
            state.ResumeTiming();
            CALLGRIND_ZERO_STATS;
            if (const char* fault = decode(batch)) {
                state.SkipWithError(fault);
                break;
            }
            CALLGRIND_DUMP_STATS_AT(label.c_str());
        }
        state.SetItemsProcessed(state.iterations() * kSamplesPerBatch);
        state.counters["frames"] = double(batch.size());
    }

private:
    const Pipeline& m_pipeline;
    const int64_t m_spanNs;
    int64_t m_clock = 0;
};

// Arguments: custom variables (0 to 2). Each batch is the next stretch of one
// collection, built before it is timed.
void decodeConvertDeliver(benchmark::State& state, double intervalMs, const char* frameKind)
{
    Pipeline pipeline;
    const int64_t variables = state.range(0);
    setCustomVariables(pipeline.center, variables, true);
    Collection collection(pipeline, intervalMs);
    const std::string label = std::string(frameKind) + " variables=" + std::to_string(variables)
                              + " samples=" + std::to_string(kSamplesPerBatch);

    // Untimed: the first batch grows what later batches reuse.
    std::vector<receiveDataFlow> first = collection.nextBatch();
    if (!deliverBatch(pipeline.center, first, kSamplesPerBatch))
        state.SkipWithError("samples went missing");
    collection.timeBatches(state, label, [&](std::vector<receiveDataFlow>& batch) {
        return deliverBatch(pipeline.center, batch, kSamplesPerBatch) ? nullptr : "samples went missing";
    });
    setCustomVariables(pipeline.center, variables, false);
}

// The floor of the decoding path: the smallest decoder of the same frames
// that stays honest. A frame as the framer cut it counts when its length and
// its sum hold, as the library checks them; a channel-data frame gives the
// first reading of each filled slot, a block-data frame the readings of
// each block, dropped whole when a block runs past the packet number. Each
// reading becomes its value on the line of its channel's sensor, with the
// coefficients the library holds for it, and goes to the channel's vector.
// No maps, no callback, no threads.
class FloorDecoder
{
public:
    // The lines of the logger's channels, once the library knows their sensors.
    explicit FloorDecoder(const std::string& deviceMac)
    {
        auto* sensors = dataLoggerSensorInfoManage::getInstance();
        for (int32_t channel = 1; channel <= 8; ++channel) {
            const RealSensorInfo sensor = sensors->findChannelSensorInfo(deviceMac, channel);
            const auto linear = dataLoggerNormalSensorDataMaps::linearOf(sensor);
            if (!linear.entry || linear.factors.multiple == 0.0)
                continue;
            // Whether the library reads the first word as a signed number.
            std::vector<int32_t> word{0xFFFF};
            dataLoggerDataBaseConversion::readingsAsRead(sensor, word);
            m_lines[size_t(channel)] = {linear.factors, linear.signed16 || word[0] != 0xFFFF, true};
            m_values[size_t(channel)].reserve(size_t(kSamplesPerBatch));
            m_channels.push_back(uint8_t(channel));
        }
    }

    void decode(const std::vector<receiveDataFlow>& batch)
    {
        for (uint8_t channel : m_channels)
            m_values[channel].clear();
        for (const receiveDataFlow& flow : batch) {
            const uint8_t* f = flow.dataFlow.data();
            const size_t size = flow.dataFlow.size();
            if (size < 2)
                continue;
            const size_t length = f[1];
            if (length < 2 || size <= length || orv::sum8(f, length) != f[length])
                continue;
            if (f[0] == 0xB2)
                channelData(f, length);
            else if (f[0] == 0xCA)
                blockData(f, length);
        }
    }

    const ChannelValues& values() const { return m_values; }
    int64_t samples() const
    {
        int64_t n = 0;
        for (uint8_t channel : m_channels)
            n += int64_t(m_values[channel].size());
        return n;
    }

private:
    struct Line {
        dataLoggerNormalSensorDataMaps::LinearFactors factors;
        bool signed16 = false; // the reading is a signed 16-bit number
        bool known = false;
    };

    static int32_t le16(const uint8_t* b) { return int32_t(b[0] | b[1] << 8); }

    static double valueOf(const Line& line, int32_t reading)
    {
        const int32_t r = line.signed16 && reading > 32768 ? reading - 65536 : reading;
        const auto& f = line.factors;
        return double(int64_t((r - f.offset) * f.k + f.lowValue)) / f.multiple;
    }

    // Eight slots of seven bytes (the sensor type, 0 for an empty slot, then
    // the readings) before the sample counter.
    void channelData(const uint8_t* f, size_t length)
    {
        if (length < 62)
            return;
        for (size_t k = 0; k < 8; ++k) {
            const Line& line = m_lines[k + 1];
            if (f[2 + 7 * k] != 0 && line.known)
                m_values[k + 1].push_back(valueOf(line, le16(f + 3 + 7 * k)));
        }
    }

    // The number of blocks, their channels, then each block: its size in
    // bytes and its 16-bit readings; the packet number after the last.
    void blockData(const uint8_t* f, size_t length)
    {
        if (length < 7)
            return;
        const size_t end = length - 4;
        const size_t n = f[2];
        if (3 + n > end)
            return;
        size_t pos = 3 + n;
        for (size_t j = 0; j < n; pos += 1 + f[pos], ++j)
            if (pos >= end || pos + 1 + f[pos] > end)
                return;
        pos = 3 + n;
        for (size_t j = 0; j < n; pos += 1 + f[pos], ++j) {
            const Line line = m_lines[f[3 + j]]; // a copy: the stores of the values leave it be
            if (!line.known)
                continue;
            std::vector<double>& values = m_values[f[3 + j]];
            for (const uint8_t *w = f + pos + 1, *last = w + f[pos] / 2u * 2; w != last; w += 2)
                values.push_back(valueOf(line, le16(w)));
        }
    }

    std::array<Line, 256> m_lines{};
    std::vector<uint8_t> m_channels; // those with a line; only they get values
    ChannelValues m_values;
};

// The floor of decodeConvertDeliver with no custom variable: the same
// batches, decoded by FloorDecoder. The first batch also goes through the
// library, and the floor must give the values its host received.
void floorDecode(benchmark::State& state, double intervalMs, const char* frameKind)
{
    Pipeline pipeline(&recordSamples);
    Collection collection(pipeline, intervalMs);
    const std::string label = std::string(frameKind) + " floor samples=" + std::to_string(kSamplesPerBatch);

    // Untimed: the first batch, through the library and through the floor.
    std::vector<receiveDataFlow> first = collection.nextBatch();
    ChannelValues delivered;
    g_record = &delivered;
    const bool complete = deliverBatch(pipeline.center, first, kSamplesPerBatch);
    g_record = nullptr;
    FloorDecoder floor(pipeline.info.deviceMac);
    floor.decode(first);
    if (!complete)
        state.SkipWithError("samples went missing");
    else if (floor.values() != delivered)
        state.SkipWithError("the floor decoder's values differ from the library's");
    collection.timeBatches(state, label, [&](const std::vector<receiveDataFlow>& batch) {
        floor.decode(batch);
        return floor.samples() == kSamplesPerBatch ? nullptr : "the floor decoder lost samples";
    });
}

} // namespace

BENCHMARK_CAPTURE(decodeConvertDeliver, channel_data_10ms, 10.0, "0xB2")
    ->ArgName("variables")->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeConvertDeliver, block_data_1ms, 1.0, "0xCA")
    ->ArgName("variables")->DenseRange(0, 2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorDecode, channel_data_10ms, 10.0, "0xB2")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(floorDecode, block_data_1ms, 1.0, "0xCA")->UseRealTime()->Unit(benchmark::kMillisecond);
