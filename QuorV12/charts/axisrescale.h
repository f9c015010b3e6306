#pragma once

#include <qcustomplot.h>

#include <functional>

// The charts' rule for fitting an axis to its plottables. Given the span the
// plottables cover: a span under 10 becomes centre - 5 … centre + 5, a wider
// one gets a fifth of its width added at both ends; a single value keeps the
// library's rule (centred, the current width). An empty span leaves the axis.
QCPRange rescaledRange(const QCPRange &found, const QCPRange &current);

// Rescales `axis` by that rule over the plottables that have it as key axis
// (keys) or value axis (values); only the visible ones when asked. `span`
// gives a plottable's span when the caller keeps one faster than the
// library's walk over the points (return false for "no points").
using PlottableSpan = std::function<bool(QCPAbstractPlottable *, bool keys, QCPRange *range)>;
void rescaleAxisByRule(QCPAxis *axis, bool onlyVisible, const PlottableSpan &span = {});
