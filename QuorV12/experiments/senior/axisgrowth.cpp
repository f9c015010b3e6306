/*
 * Widens copies of both axis ranges and writes them back together only if the point fell outside
 * one of them.
 */
#include "axisgrowth.h"

#include "charts/customplotex.h"

namespace {

// A value on a bound counts as inside. With an upper bound of 10 and a margin of 2, 10 changes
// nothing and 10.5 moves the bound to 12.5.
bool reach(QCPRange &range, double at, double margin)
{
    if (at < range.lower) {
        range.lower = at - margin;
        return true;
    }
    if (at > range.upper) {
        range.upper = at + margin;
        return true;
    }
    return false;
}

} // namespace

bool keepPointInSight(QCPAxis *xAxis, QCPAxis *yAxis, double key, double value, double keyMargin,
                      double valueMargin)
{
    QCPRange keys = xAxis->range();
    QCPRange values = yAxis->range();
    const bool keyMoved = reach(keys, key, keyMargin);
    const bool valueMoved = reach(values, value, valueMargin);
    if (!keyMoved && !valueMoved)
        return false;
    xAxis->setRange(keys);
    yAxis->setRange(values);
    return true;
}
