/*
 * Draws a graph's line as a cubic spline and its dots optionally through a separate routine.
 * drawLinePlot passes the pixel points to generateSmoothCurve, which cuts them into runs at the
 * gaps; appendRun solves each run for its control points and adds it to one path. Whatever the
 * smooth or display-resolution way does not cover falls back to the library's own drawing.
 */
#include "smoothgraph.h"

#include "displaydots.h"

#include <cmath>
#include <vector>

namespace {

bool isGap(const QPointF &p)
{
    return std::isnan(p.y()) || std::isnan(p.x()) || std::isinf(p.y());
}

// Control points of the run p[0] … p[n] (n ≥ 1 segments). The first control
// points solve, per coordinate, the tridiagonal system with 1 beside the
// diagonal and 2, 4, …, 4, 3.5 on it; the second ones follow from them.
void controlPoints(const QPointF *p, int n, QPointF *first, QPointF *second, std::vector<double> &t)
{
    // A single segment becomes a straight line with control points at its thirds: from 0 to 3 they
    // are 1 and 2.
    if (n == 1) {
        first[0] = (2 * p[0] + p[1]) / 3;
        second[0] = 2 * first[0] - p[0];
        return;
    }
    t.resize(size_t(n));
    double b = 2;
    // Forward elimination; `b` is the current pivot. It starts at 2 and stays at 3 or more
    // afterwards, since each factor 1 / b is at most 0.5, so no division by zero can occur. For
    // points 0, 1, 2 this gives first = 1, then (5 - 1) / 3 = 4/3.
    first[0] = (p[0] + 2 * p[1]) / b;
    for (int i = 1; i < n; ++i) {
        const QPointF r = i < n - 1 ? 4 * p[i] + 2 * p[i + 1] : (8 * p[n - 1] + p[n]) / 2;
        t[size_t(i)] = 1 / b;
        b = (i < n - 1 ? 4.0 : 3.5) - t[size_t(i)];
        first[i] = (r - first[i - 1]) / b;
    }
    // Back substitution runs from the end to the start, as each value needs its finished
    // successor. In the example first[0] becomes 1 - 0.5 * 4/3 = 1/3.
    for (int j = 1; j < n; ++j)
        first[n - 1 - j] -= t[size_t(n - j)] * first[n - j];
    // Mirroring the next first control point at the shared point keeps the slope continuous there.
    for (int i = 0; i < n - 1; ++i)
        second[i] = 2 * p[i + 1] - first[i + 1];
    // The midpoint makes the second derivative zero at the end of the run.
    second[n - 1] = (p[n] + first[n - 1]) / 2;
}

// Appends the smooth piece through p[0] … p[k − 1] (k ≥ 2), starting with its
// own moveTo.
struct Scratch
{
    // The first control points fill the front half, the second ones the back half. Both vectors
    // are reused from run to run.
    std::vector<QPointF> controls;
    std::vector<double> factors;
};

void appendRun(QPainterPath &path, const QPointF *p, int k, Scratch &scratch)
{
    const int n = k - 1;
    scratch.controls.resize(2 * size_t(n));
    // Taken after the resize, which may move the storage.
    QPointF *first = scratch.controls.data();
    QPointF *second = first + n;
    controlPoints(p, n, first, second, scratch.factors);
    path.moveTo(p[0]);
    for (int j = 0; j < n; ++j)
        path.cubicTo(first[j], second[j], p[j + 1]);
}

} // namespace

SmoothGraph::SmoothGraph(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPGraph(keyAxis, valueAxis) {}

void SmoothGraph::setSmooth(bool smooth)
{
    if (smooth == mSmooth)
        return;
    mSmooth = smooth;
    emit SmoothChanged();
}

QPainterPath SmoothGraph::generateSmoothCurve(const QVector<QPointF> &points)
{
    QPainterPath path;
    Scratch scratch;
    const int size = int(points.size());
    int start = 0;
    // The loop goes one step past the end so that the last run is closed like one before a gap.
    // With five points and a gap at 2, the runs 0 to 1 and 3 to 4 are added at i = 2 and i = 5.
    for (int i = 0; i <= size; ++i) {
        if (i < size && !isGap(points[i]))
            continue;
        if (i - start >= 2)
            appendRun(path, points.constData() + start, i - start, scratch);
        start = i + 1;
    }
    return path;
}

// The points are not searched for gaps: a single NaN would spread through the elimination to the
// control points of the whole run.
QPainterPath SmoothGraph::generateSmoothRun(const QVector<QPointF> &points)
{
    QPainterPath path;
    if (points.size() >= 2) {
        Scratch scratch;
        appendRun(path, points.constData(), int(points.size()), scratch);
    }
    return path;
}

void SmoothGraph::calculateControlPoints(const QVector<QPointF> &points,
                                         QVector<QPointF> &firstControlPoints,
                                         QVector<QPointF> &secondControlPoints)
{
    const int n = int(points.size()) - 1;
    firstControlPoints.resize(qMax(n, 0));
    secondControlPoints.resize(qMax(n, 0));
    std::vector<double> factors;
    if (n >= 1)
        controlPoints(points.constData(), n, firstControlPoints.data(), secondControlPoints.data(),
                      factors);
}

void SmoothGraph::drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const
{
    if (painter->pen().style() == Qt::NoPen || painter->pen().color().alpha() == 0)
        return;
    applyDefaultAntialiasingHint(painter);
    // Step styles pass the corners of their steps, which a spline would round off.
    if (!mSmooth || mLineStyle != lsLine) {
        drawPolyline(painter, lines);
        return;
    }
    const QPainterPath path = generateSmoothCurve(lines);
    if (mParentPlot->plottingHints().testFlag(QCP::phFastPolylines)
        && !painter->modes().testFlag(QCPPainter::pmVectorized)) {
        // Stroked as one outline, a long wavy path rasterises tens of times
        // slower than segment by segment: the curve, flattened as drawPath
        // would flatten it, takes the library's fast polyline way.
        const QList<QPolygonF> pieces = path.toSubpathPolygons();
        // One polyline per subpath, so that the gaps stay open.
        for (const QPolygonF &piece : pieces)
            drawPolyline(painter, piece);
    } else {
        // drawPath would otherwise fill the area under the curve with the painter's brush.
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(path);
    }
}

void SmoothGraph::drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
                                  const QCPScatterStyle &style) const
{
    if (mDotsAtDisplayResolution) {
        applyScattersAntialiasingHint(painter);
        // False means that the dots were not drawn, and the library then draws them one by one.
        if (drawDotsAtDisplayResolution(painter, scatters, style, mPen, clipRect()))
            return;
    }
    QCPGraph::drawScatterPlot(painter, scatters, style);
}
