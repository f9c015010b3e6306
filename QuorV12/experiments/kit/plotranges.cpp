#include "plotranges.h"

#include "charts/customplotex.h"

#include <qcustomplot.h>

#include <algorithm>

void widenRanges(QCPAxis *xAxis, QCPAxis *yAxis, const QCPRange &keys, const QCPRange &values)
{
    const QCPRange x = xAxis->range();
    const QCPRange y = yAxis->range();
    double top = std::max(y.upper, values.upper);
    double bottom = std::min(y.lower, values.lower);
    const double span = top - bottom;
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

void addPointsAndFitGraphs(CustomPlotEx *plot)
{
    const QPen red(Qt::red, 2);
    QCPGraph *points = plot->addGraph();
    points->setPen(red);
    points->setLineStyle(QCPGraph::lsNone);
    points->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 4));
    QCPGraph *line = plot->addGraph();
    line->setPen(red);
    line->setLineStyle(QCPGraph::lsLine);
    line->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
}
