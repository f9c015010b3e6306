#pragma once

// The points of a live curve against time read from the run's history of
// its variable, so the samples are kept once: the curve takes kept records
// by their positions (in collection order; a trigger criterion may skip
// some), and shows each at (time, value) by the run's time rule.

#include "charts/criteriamanage.h"
#include "linechart/sampledcurve.h"

#include <functional>
#include <vector>

class HistoryCurvePoints : public CurvePointSource
{
public:
    using TimeRule = std::function<double(const CriteriaSample &)>; // seconds

    HistoryCurvePoints(CriteriaSeries::Records records, TimeRule time);

    // Takes the kept record at `position` as the next point, when it comes
    // after those taken and shows as (key, value); false otherwise (nothing
    // taken: the curve goes on with points of its own).
    bool take(int64_t position, double key, double value);

    qsizetype size() const override { return count; }
    void read(qsizetype from, qsizetype n, QCPCurveData *out) const override;

private:
    // Consecutive positions taken: the first point's number and position.
    struct Run
    {
        qsizetype first;
        int64_t position;
    };

    QCPCurveData point(qsizetype t, int64_t position) const;

    CriteriaSeries::Records records;
    TimeRule time;
    std::vector<Run> runs;
    qsizetype count = 0;
};
