/*
 * Merges the spans of an axis's plottables, widens the result by the charts' rule and sets it;
 * without any points the axis keeps its range.
 */
#include "axisrescale.h"

QCPRange rescaledRange(const QCPRange &found, const QCPRange &current)
{
    if (found.lower == found.upper) {
        // With a current width of 4, a single value 7 gives 5 … 9.
        const double half = current.size() / 2;
        return QCPRange(found.lower - half, found.upper + half);
    }
    const double span = found.size();
    if (span < 10) {
        const double centre = found.center();
        return QCPRange(centre - 5, centre + 5);
    }
    // A span of 0 … 20 becomes -4 … 24.
    return QCPRange(found.lower - 0.2 * span, found.upper + 0.2 * span);
}

void rescaleAxisByRule(QCPAxis *axis, bool onlyVisible, const PlottableSpan &span)
{
    if (!axis)
        return;
    bool any = false;
    QCPRange total;
    for (QCPAbstractPlottable *plottable : axis->plottables()) {
        if (onlyVisible && !plottable->realVisibility())
            continue;
        const bool keys = plottable->keyAxis() == axis;
        QCPRange range;
        bool found = false;
        if (span) {
            found = span(plottable, keys, &range);
        } else {
            range = keys ? plottable->getKeyRange(found) : plottable->getValueRange(found);
        }
        if (!found)
            continue;
        // The first span is taken as it is: a new QCPRange is 0 … 0, and expanding that would pull
        // zero into the range.
        if (!any) {
            total = range;
            any = true;
        } else {
            total.expand(range);
        }
    }
    if (any)
        axis->setRange(rescaledRange(total, axis->range()));
}
