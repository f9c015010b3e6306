/*
 * Grows a plot's two axes to take in new points; both ranges are read first and each axis is set
 * once at the end.
 */
#include "plotranges.h"

#include <qcustomplot.h>

#include <algorithm>

void widenRanges(QCPAxis *xAxis, QCPAxis *yAxis, const QCPRange &keys, const QCPRange &values)
{
    const QCPRange x = xAxis->range();
    const QCPRange y = yAxis->range();
    double top = std::max(y.upper, values.upper);
    double bottom = std::min(y.lower, values.lower);
    const double span = top - bottom;
    // With y at 0 to 10 and a value of 15, the span is 15 and the top becomes 18.
    if (top > y.upper)
        top += 0.2 * span;
    if (bottom < y.lower)
        bottom -= 0.2 * span;
    double right = std::max(x.upper, keys.upper);
    if (right > x.upper)
        right += 0.2 * (right - x.lower);
    xAxis->setRange(std::min(x.lower, keys.lower), right);
    yAxis->setRange(bottom, top);
}
