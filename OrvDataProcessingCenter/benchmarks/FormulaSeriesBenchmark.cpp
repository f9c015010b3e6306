// Formula series over one hour of collection at 1 kHz: one sensor variable
// and one formula variable that uses it, 3.6 million samples. Reports the
// time per sample and the bytes the series hold at the end.

#include "FormulaCalculator.h"

#include "dataLoggerVarNameManage.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t samplesPerHour = 3600 * 1000;

void setUpVariables()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    dataLoggerVarNameManage* names = dataLoggerVarNameManage::getInstance();
    variableNameInfo doubled;
    doubled.varName = "D";
    doubled.formula = "S*2";
    doubled.type = 3;
    variableNameInfo source;
    source.varName = "S";
    source.type = 3;
    names->creatPersonVar(source);
    names->creatPersonVar(doubled);
}

// One hour of samples of "S" with the formula D = S*2 evaluated per sample.
void BM_FormulaSeriesHourAt1kHz(benchmark::State& state)
{
    setUpVariables();
    FormulaCalculator* calculator = FormulaCalculator::getInstance();
    for (auto _ : state) {
        calculator->resetVariables({});
        for (int64_t i = 0; i < samplesPerHour; ++i) {
            auto result = calculator->calculateSample("S", i, static_cast<double>(i % 1000), 0);
            benchmark::DoNotOptimize(result);
        }
    }
    const double bytes = static_cast<double>(calculator->seriesBytes());
    state.counters["series_MB"] = bytes / 1e6;
    state.counters["bytes_per_sample_per_var"] = bytes / (2.0 * samplesPerHour);
    state.counters["s_per_sample"] = benchmark::Counter(static_cast<double>(samplesPerHour),
                                                        benchmark::Counter::kIsIterationInvariantRate
                                                            | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FormulaSeriesHourAt1kHz)->Iterations(1)->Unit(benchmark::kSecond);

// Appending to one index series alone.
void BM_SeriesAppend(benchmark::State& state)
{
    for (auto _ : state) {
        VarSeries<int64_t> series;
        for (int64_t i = 0; i < samplesPerHour; ++i)
            series.add(i, static_cast<double>(i), true);
        benchmark::DoNotOptimize(series);
        state.counters["MB"] = static_cast<double>(series.capacityBytes()) / 1e6;
    }
    state.SetItemsProcessed(state.iterations() * samplesPerHour);
}
BENCHMARK(BM_SeriesAppend)->Unit(benchmark::kMillisecond);

} // namespace
