// Evaluating a 60 s cuff recording sampled at 1 ms (60 000 values): filter,
// peaks, envelope and both reading methods.

#include "BloodPressureEvaluation.h"
#include "CuffDeflation.h"

#include <benchmark/benchmark.h>

namespace {

void BM_EvaluateBloodPressure60s(benchmark::State& state)
{
    CuffDeflation cuff;
    cuff.startPressure = 200; // 200 -> 20 mmHg at 3 mmHg/s: 60 s
    cuff.endPressure = 20;
    const std::vector<double> values = cuff.samples();
    for (auto _ : state) {
        double systolic = 0, diastolic = 0;
        const bool found = analysis::evaluateBloodPressure(values, systolic, diastolic);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(systolic);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(values.size()));
}
BENCHMARK(BM_EvaluateBloodPressure60s)->Unit(benchmark::kMillisecond);

} // namespace
