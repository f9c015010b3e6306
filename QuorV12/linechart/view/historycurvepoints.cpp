/*
 * Keeps a curve's points as positions in a run's kept records, grouped into stretches of
 * consecutive positions, and rebuilds each point from its record when it is read. take() admits
 * positions in rising order and extends or opens a stretch; read() walks the stretches.
 */
#include "historycurvepoints.h"

#include <algorithm>
#include <cmath>

namespace {

bool same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

HistoryCurvePoints::HistoryCurvePoints(CriteriaSeries::Records records, TimeRule time)
    : records(std::move(records)), time(std::move(time))
{
}

QCPCurveData HistoryCurvePoints::point(qsizetype t, int64_t position) const
{
    const CriteriaSample sample = records[std::size_t(position)];
    return QCPCurveData(double(t), time(sample), sample.value);
}

bool HistoryCurvePoints::take(int64_t position, double key, double value)
{
    if (position < 0 || std::size_t(position) >= records.size())
        return false;
    // Position of the newest point: with a last run {first 10, position 50} and count 13 it is 50
    // + (13 - 1 - 10) = 52, so 53 extends the run and 55 opens another.
    const int64_t last = runs.empty() ? -1 : runs.back().position + (count - 1 - runs.back().first);
    if (position <= last)
        return false;
    const QCPCurveData shown = point(count, position);
    if (!same(shown.key, key) || !same(shown.value, value))
        return false;
    if (runs.empty() || position != last + 1)
        runs.push_back({count, position});
    ++count;
    return true;
}

void HistoryCurvePoints::read(qsizetype from, qsizetype n, QCPCurveData *out) const
{
    if (n <= 0)
        return;
    // Finds the first run that starts after `from`; the step back needs 0 <= from < size().
    auto run = std::upper_bound(runs.begin(), runs.end(), from,
                                [](qsizetype t, const Run &r) { return t < r.first; });
    --run; // the run holding `from`
    for (qsizetype t = from; t < from + n; ++t) {
        const auto next = run + 1;
        if (next != runs.end() && t == next->first)
            run = next;
        *out++ = point(t, run->position + (t - run->first));
    }
}
