#pragma once

#include <qcustomplot.h>

#include <QPainterPath>
#include <QPointF>
#include <QVector>

// A graph of the plotting library whose line can be drawn smooth: with the
// property Smooth on and line style lsLine, the line is one cubic Bézier path
// through the graph's points (an open spline with continuous first and second
// derivatives, zero second derivative at both ends) instead of a polyline.
// Gaps split the path as they split the polyline. Under the plot's
// fast-polyline hint the path is drawn flattened, segment by segment, as the
// library draws its polylines. Where asked, its dots are drawn at display
// resolution (charts/displaydots.h). Every graph of a CustomPlotEx is one of
// these.
class SmoothGraph : public QCPGraph
{
    Q_OBJECT
    Q_PROPERTY(bool Smooth READ smooth WRITE setSmooth NOTIFY SmoothChanged)

public:
    SmoothGraph(QCPAxis *keyAxis, QCPAxis *valueAxis);

    bool smooth() const { return mSmooth; }
    // Emits SmoothChanged() when the value changes; does not replot.
    void setSmooth(bool smooth);

    // Dots drawn at display resolution instead of one by one (off by default).
    void setDotsAtDisplayResolution(bool on) { mDotsAtDisplayResolution = on; }

    // The smooth path over line points in pixels: one piece per run between
    // gaps (a NaN coordinate or an infinite y, as the polyline has them); a
    // run of fewer than 2 points draws nothing.
    static QPainterPath generateSmoothCurve(const QVector<QPointF> &points);
    // The smooth path of one run of valid points (none for fewer than 2).
    static QPainterPath generateSmoothRun(const QVector<QPointF> &points);
    // The two control points of each segment of a run of at least 2 points.
    static void calculateControlPoints(const QVector<QPointF> &points,
                                       QVector<QPointF> &firstControlPoints,
                                       QVector<QPointF> &secondControlPoints);

signals:
    void SmoothChanged();

protected:
    void drawLinePlot(QCPPainter *painter, const QVector<QPointF> &lines) const override;
    void drawScatterPlot(QCPPainter *painter, const QVector<QPointF> &scatters,
                         const QCPScatterStyle &style) const override;

private:
    bool mSmooth = false;
    bool mDotsAtDisplayResolution = false;
};
