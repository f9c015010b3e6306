#pragma once

// What the two force diagrams (ForceSDPlot, ForceSDPlot2) share: their
// arrows and the fuzzy setters of their forces.

#include <QPointF>
#include <QtGlobal>

class QPainter;

// The first and second head points of an arrow from `from` to `tip`: ten
// pixels back from the tip, 30° off the shaft on either side.
struct arrowHead
{
    QPointF wing1;
    QPointF wing2;
};

// Draws a force arrow of the force diagrams: the shaft from `from` to `tip`
// with the painter's pen, then the two head strokes with the pen made solid.
// Returns the head points (labels are placed by them).
arrowHead drawForceArrow(QPainter &painter, const QPointF &from, const QPointF &tip);

// The end of an arrow of `newtons` from `from` in the direction `degrees`
// (counter-clockwise from the positive x axis, y pointing down) at
// `pixelsPerNewton`.
QPointF forceTip(const QPointF &from, double degrees, double newtons, double pixelsPerNewton);

// Stores `value` in `stored` and emits the plot's `changed` signal with it,
// unless it equals the stored value within Qt's fuzzy comparison; true when
// stored.
template <class Plot, class Signal>
bool storeFuzzy(Plot *plot, double &stored, double value, Signal changed)
{
    if (qFuzzyCompare(stored, value))
        return false;
    stored = value;
    emit(plot->*changed)(value);
    return true;
}
