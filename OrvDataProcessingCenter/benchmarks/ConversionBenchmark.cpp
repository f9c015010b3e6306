// Throughput of turning raw readings into samples: the sensor value
// conversion alone, and the whole online calculation (sensor and variable
// look-ups, conversion, unit conversion, result map posted to the queue).
// Each iteration handles 1 M readings; items_per_second is samples per second.

#include "DataProcessingCenter.h"
#include "OrvDataProcessingCenter.h"
#include "dataLoggerDataBaseConversion.h"
#include "dataLoggerDatacalculate.h"
#include "dataLoggerSensorInfoManage.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kReadings = 1'000'000;

// Builds a sensor with exactly one parameter entry. Its limits of plus and minus one million lie
// far outside the raw readings used in both benchmarks.
RealSensorInfo sensorOf(uint32_t sensorID, int channel, double k, int offset, int multiple)
{
    sensorParam p;
    p.k = k;
    p.offset = offset;
    p.multiple = multiple;
    p.minValue = -1e6;
    p.maxValue = 1e6;
    RealSensorInfo s;
    s.sensorID = sensorID;
    s.deviceMac = "BENCH";
    s.channel = channel;
    s.varName = "V" + std::to_string(channel);
    s.unit = "kPa";
    s.sensorParamList = {p};
    return s;
}

// Linear, signed, table, logarithmic and thermocouple sensors in turn.
void BM_ConvertRealValue(benchmark::State &state)
{
    // Each sensor id has its own parameters, so the loop measures a mix of conversions and not one
    // repeated case.
    const std::vector<RealSensorInfo> sensors = {
        sensorOf(1, 1, 0.5, 100, 10), sensorOf(30, 2, 1.0, 0, 100), sensorOf(29, 3, 1.0, 0, 1),
        sensorOf(33, 4, -59.16, 100, 1), sensorOf(149, 5, 0.001, 0, 1)};
    const dataLoggerDataBaseConversion *conversion = dataLoggerDataBaseConversion::getInstance();
    // Allocated once outside the timed loop, so the figure covers conversion and not vector
    // allocation.
    std::vector<int> raw(2);
    for (auto _ : state) {
        double sum = 0;
        for (int i = 0; i < kReadings; ++i) {
            // Raw values run from 100 to 3799 and start again at i = 3700. As 3700 is a multiple
            // of five, each sensor sees the same 740 values over and over.
            raw[0] = 100 + i % 3700;
            raw[1] = 3134;
            sum += conversion->convertRealValue(sensors[static_cast<std::size_t>(i) % sensors.size()], raw, i);
        }
        // Keeps the sum observable, so the compiler cannot drop the conversions as unused work.
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * kReadings);
}
BENCHMARK(BM_ConvertRealValue)->Unit(benchmark::kMillisecond);

// The host callback does nothing, so host work adds no cost to the measurement.
void discard(CALLBACKTYPE, void *) {}

// Frames of 8 channels, as a logger sends them, through dataLoggerDatacalculate.
void BM_OnlineCalculation(benchmark::State &state)
{
    OrvDataProcessingCenter *center = OrvDataProcessingCenter::getOrvDataProcessingCenterObj();
    center->setCallbackFunction(&discard);
    sensorDataBaseMap table;
    SensorDataBaseInfo row;
    row.id = 1;
    row.varname = "P";
    row.unit_en = "kPa";
    table.emplace(1, row);
    center->dataLoggerCommonInterface(INTERFACETYPE_loadSensorDataBase, &table);
    center->dataLoggerCommonInterface(INTERFACETYPE_startWork, nullptr);
    constexpr int kChannels = 8;
    // Channels count from 1, and the sensors carry the same device address as the frames built
    // below, so each reading belongs to a registered sensor.
    for (int channel = 1; channel <= kChannels; ++channel)
        dataLoggerSensorInfoManage::getInstance()->updateSensorInfo(sensorOf(1, channel, 1.0, 0, 1));

    // One million readings over 8 channels gives 125,000 frames with no remainder, so an iteration
    // handles exactly kReadings samples.
    constexpr int kFrames = kReadings / kChannels;
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            // A fresh vector is needed for each frame because the calculation call takes it by
            // move. Building it is therefore part of the measured time.
            std::vector<dataLoggerRawData> readings(kChannels);
            for (int channel = 0; channel < kChannels; ++channel) {
                dataLoggerRawData &r = readings[static_cast<std::size_t>(channel)];
                r.deviceMac = "BENCH";
                r.channel = channel + 1;
                r.sensorID = 1;
                // The raw value wraps after 4095 while the index keeps growing: frame 4096 has
                // value 0 and index 4096. Both start again at 0 in the next iteration.
                r.adValueList = {frame % 4096};
                r.index = frame;
            }
            dataLoggerDatacalculate(std::move(readings));
        }
    }
    state.SetItemsProcessed(state.iterations() * kFrames * kChannels);
    OrvDataProcessingCenter::releaseOrvDataProcessingCenterObj();
}
// The iteration count is fixed at three, so the library does not search for one by repeating the
// setup.
BENCHMARK(BM_OnlineCalculation)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
