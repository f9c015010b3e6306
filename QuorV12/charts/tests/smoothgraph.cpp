/*
 * Checks the smooth curve at three levels: the path built from a list of points, the property that
 * turns smoothing on, and the pixels a plot draws. For the path, piecesOf splits a QPainterPath
 * into runs of cubic segments, and bezier evaluates them at chosen parameters. The expected values
 * come from a separate natural spline, solved here with a dense matrix and evaluated by
 * naturalSpline. The drawing test renders the same graph under different settings and compares the
 * images, so its steps depend on the smoothing, hints and line style left by the steps before.
 */
#include "charts/smoothgraph.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <QSignalSpy>

#include <cmath>
#include <limits>
#include <random>

namespace {

// NaN compares unequal even to itself, so the tests use it only as input and never compare a
// result with it.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// One cubic Bézier piece. The path does not store `start`; it is the end of the element before.
struct Segment
{
    QPointF start, c1, c2, end;
};

// The path's pieces: each a list of cubic segments, each piece begun by a
// moveTo.
QVector<QVector<Segment>> piecesOf(const QPainterPath &path)
{
    QVector<QVector<Segment>> pieces;
    QPointF current;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            pieces.append(QVector<Segment>());
            current = e;
        } else if (e.isCurveTo()) {
            // QPainterPath stores a cubic as three elements: the first control point, then the
            // second and the end point as data elements. Hence the reads at i + 1 and i + 2, and
            // the extra step of 2 below.
            const Segment s{current, path.elementAt(i), path.elementAt(i + 1), path.elementAt(i + 2)};
            pieces.last().append(s);
            current = s.end;
            i += 2;
        } else {
            // A straight lineTo lands here, so even two points must come as a cubic.
            ADD_FAILURE() << "unexpected element type " << e.type;
        }
    }
    return pieces;
}

QPointF bezier(const Segment &s, double t)
{
    const double u = 1 - t;
    return u * u * u * s.start + 3 * u * u * t * s.c1 + 3 * u * t * t * s.c2 + t * t * t * s.end;
}

// The natural cubic spline through c[0] … c[n] over the parameter 0 … n (one
// unit per segment): second derivatives from the tridiagonal system, zero at
// both ends.
Eigen::VectorXd naturalSecondDerivatives(const Eigen::VectorXd &c)
{
    const int n = int(c.size()) - 1;
    Eigen::VectorXd m = Eigen::VectorXd::Zero(n + 1);
    // With fewer than two segments there is no inner point to solve for, and zero at both ends
    // makes the spline a straight line.
    if (n < 2)
        return m;
    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(n - 1, n - 1);
    Eigen::VectorXd r(n - 1);
    for (int i = 1; i < n; ++i) {
        // Row i - 1 states m(i-1) + 4m(i) + m(i+1) = 6 times the second difference at point i. The
        // neighbours beyond the first and last rows are the end values, which are zero, so they
        // are left out. For the points 0, 1, 0 the only row is 4m = -12, so m = -3.
        a(i - 1, i - 1) = 4;
        if (i > 1)
            a(i - 1, i - 2) = 1;
        if (i < n - 1)
            a(i - 1, i) = 1;
        r(i - 1) = 6 * (c(i + 1) - 2 * c(i) + c(i - 1));
    }
    // Only the inner entries are written; m(0) and m(n) keep the zeros that make the spline
    // natural.
    m.segment(1, n - 1) = a.fullPivLu().solve(r);
    return m;
}

// The value on segment j at t from 0 to 1. The terms with m vanish at both ends, so t = 0 gives
// c(j) and t = 1 gives c(j + 1). For the points 0, 1, 0 with m = -3 in the middle, j = 0 and t =
// 0.5 give 0.5 + 0.1875 = 0.6875.
double naturalSpline(const Eigen::VectorXd &c, const Eigen::VectorXd &m, int j, double t)
{
    const double u = 1 - t;
    return u * c(j) + t * c(j + 1) + (u * u * u - u) * m(j) / 6 + (t * t * t - t) * m(j + 1) / 6;
}

} // namespace

TEST(SmoothCurve, PassesThroughEveryPointAndIsTheNaturalSpline)
{
    // A fixed seed gives the same points on every run, so a failure can be repeated.
    std::mt19937 random(6102);
    // Steps of at least 1 keep x strictly increasing, as the keys of a graph would be.
    std::uniform_real_distribution<double> step(1, 40), height(-200, 200);
    for (int k : {3, 4, 5, 12, 60}) {
        SCOPED_TRACE(k);
        QVector<QPointF> points;
        double x = 0;
        for (int i = 0; i < k; ++i)
            points.append(QPointF(x += step(random), height(random)));

        const QVector<QVector<Segment>> pieces = piecesOf(SmoothGraph::generateSmoothCurve(points));
        ASSERT_EQ(pieces.size(), 1);
        const QVector<Segment> &segments = pieces.first();
        // k points make k - 1 segments. This must hold before the loop below indexes them, hence
        // ASSERT.
        ASSERT_EQ(segments.size(), k - 1);

        Eigen::VectorXd cx(k), cy(k);
        for (int i = 0; i < k; ++i) {
            cx(i) = points[i].x();
            cy(i) = points[i].y();
        }
        // x is splined over the parameter just as y is. With uneven steps it is not linear within
        // a segment, so both coordinates have to be compared.
        const Eigen::VectorXd mx = naturalSecondDerivatives(cx), my = naturalSecondDerivatives(cy);
        for (int j = 0; j < k - 1; ++j) {
            EXPECT_EQ(segments[j].start, points[j]);
            EXPECT_EQ(segments[j].end, points[j + 1]);
            for (double t : {0.2, 0.5, 0.9}) {
                const QPointF p = bezier(segments[j], t);
                EXPECT_NEAR(p.x(), naturalSpline(cx, mx, j, t), 1e-9) << "segment " << j << " t " << t;
                EXPECT_NEAR(p.y(), naturalSpline(cy, my, j, t), 1e-9) << "segment " << j << " t " << t;
            }
        }
    }
}

TEST(SmoothCurve, TwoPointsGiveOneStraightSegment)
{
    const QVector<QPointF> points = {QPointF(10, 40), QPointF(70, -20)};
    const QVector<QVector<Segment>> pieces = piecesOf(SmoothGraph::generateSmoothCurve(points));
    ASSERT_EQ(pieces.size(), 1);
    ASSERT_EQ(pieces.first().size(), 1);
    const Segment &s = pieces.first().first();
    EXPECT_EQ(s.start, points[0]);
    EXPECT_EQ(s.end, points[1]);
    // Control points at one and two thirds of the chord.
    EXPECT_NEAR(s.c1.x(), 30, 1e-12);
    // The chord runs from (10, 40) to (70, -20), so a third of it is (20, -20): the control points
    // are (30, 20) and (50, 0).
    EXPECT_NEAR(s.c1.y(), 20, 1e-12);
    EXPECT_NEAR(s.c2.x(), 50, 1e-12);
    EXPECT_NEAR(s.c2.y(), 0, 1e-12);
    // Without gaps in the points, the run and the whole curve must be the same path.
    EXPECT_EQ(SmoothGraph::generateSmoothRun(points), SmoothGraph::generateSmoothCurve(points));
}

// A NaN in either coordinate or an infinite y is a gap; an infinite x is not.
TEST(SmoothCurve, GapsSplitThePathAsTheyDoThePolyline)
{
    struct Row {
        const char *name;
        QPointF gap;
        bool splits;
    } rows[] = {
        {"NaN y", QPointF(0, NaN), true},
        {"NaN x", QPointF(NaN, 0), true},
        {"infinite y", QPointF(0, Inf), true},
        {"negative infinite y", QPointF(0, -Inf), true},
        {"infinite x", QPointF(Inf, 0), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // 0–1 valid, 2 a gap, 3–5 valid, 6 a gap, 7–9 valid.
        QVector<QPointF> points;
        for (int i = 0; i < 10; ++i)
            points.append(i == 2 || i == 6 ? row.gap : QPointF(10 * i, (i % 3) * 15));
        const QVector<QVector<Segment>> pieces = piecesOf(SmoothGraph::generateSmoothCurve(points));
        if (!row.splits) {
            // One run: a single moveTo (Qt itself drops the segments whose
            // control points the infinite key made non-finite).
            EXPECT_EQ(pieces.size(), 1);
            continue;
        }
        ASSERT_EQ(pieces.size(), 3);
        // The first and last index of each valid run around the gaps at 2 and 6. A run of n points
        // has n - 1 segments, so the sizes are 1, 2 and 2.
        const int firstOf[] = {0, 3, 7}, lastOf[] = {1, 5, 9};
        for (int p = 0; p < 3; ++p) {
            ASSERT_EQ(pieces[p].size(), lastOf[p] - firstOf[p]);
            EXPECT_EQ(pieces[p].first().start, points[firstOf[p]]);
            EXPECT_EQ(pieces[p].last().end, points[lastOf[p]]);
        }
    }
    // A lone valid point between gaps, a gap at either end, nothing valid.
    EXPECT_EQ(piecesOf(SmoothGraph::generateSmoothCurve(
                           {QPointF(0, 1), QPointF(1, NaN), QPointF(2, 2), QPointF(3, NaN), QPointF(4, 3), QPointF(5, 4)}))
                  .size(),
              1);
    EXPECT_EQ(piecesOf(SmoothGraph::generateSmoothCurve({QPointF(0, NaN), QPointF(1, 1), QPointF(2, 2), QPointF(3, NaN)})).size(), 1);
    // One valid point has no neighbour to be joined to, so it must leave no trace in the path, not
    // even a moveTo.
    EXPECT_TRUE(SmoothGraph::generateSmoothCurve({QPointF(0, NaN), QPointF(1, 1)}).isEmpty());
    EXPECT_TRUE(SmoothGraph::generateSmoothCurve({}).isEmpty());
}

TEST(SmoothProperty, ChangesEmitOnceAndTheNamedPropertyReachesIt)
{
    QCustomPlot plot;
    // The plot takes ownership of a graph made on its axes, so it is not deleted here.
    auto *graph = new SmoothGraph(plot.xAxis, plot.yAxis);
    QSignalSpy changed(graph, &SmoothGraph::SmoothChanged);
    EXPECT_FALSE(graph->smooth());
    graph->setSmooth(false);
    // Smoothing is off from the start, so setting false changes nothing and must not emit.
    EXPECT_EQ(changed.count(), 0);
    graph->setSmooth(true);
    graph->setSmooth(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(graph->property("Smooth").toBool());
    // Setting by name must go through the same setter: the getter sees the new value and the
    // signal count rises to 2.
    EXPECT_TRUE(graph->setProperty("Smooth", false));
    EXPECT_FALSE(graph->smooth());
    EXPECT_EQ(changed.count(), 2);
}

namespace {

QImage render(QCustomPlot &plot)
{
    plot.replot();
    // The fixed size makes any two renderings comparable pixel by pixel, whatever size the plot
    // has.
    return plot.toPixmap(400, 300).toImage();
}

} // namespace

TEST(SmoothDrawing, OnlyTheLineStyleLineIsSmoothed)
{
    QCustomPlot plot;
    auto *graph = new SmoothGraph(plot.xAxis, plot.yAxis);
    graph->setData({0, 1, 2, 3, 4, 5}, {0, 5, 1, 6, 0, 4});
    graph->setPen(QPen(Qt::black, 2));
    plot.xAxis->setRange(-0.5, 5.5);
    plot.yAxis->setRange(-2, 8);

    struct Row {
        QCPGraph::LineStyle style;
        bool differs;
    } rows[] = {
        {QCPGraph::lsLine, true},
        {QCPGraph::lsStepLeft, false},
        {QCPGraph::lsStepCenter, false},
        {QCPGraph::lsImpulse, false},
    };
    // Plain painting, and the plots' fast-polyline hint, under which the
    // smooth curve is drawn flattened, segment by segment.
    for (QCP::PlottingHints hints : {QCP::PlottingHints(QCP::phNone), QCP::PlottingHints(QCP::phFastPolylines)}) {
        plot.setPlottingHints(hints);
        for (const Row &row : rows) {
            SCOPED_TRACE(int(row.style));
            SCOPED_TRACE(int(hints));
            graph->setLineStyle(row.style);
            graph->setSmooth(false);
            const QImage plain = render(plot);
            graph->setSmooth(true);
            const QImage smooth = render(plot);
            // For the other line styles the two images must be identical, not just alike.
            EXPECT_EQ(plain != smooth, row.differs);
        }
    }

    // Both ways draw the same curve: their line pixels nearly coincide.
    graph->setLineStyle(QCPGraph::lsLine);
    // The graph is still smooth from the last pass of the loop, so only the hint differs between
    // these two images.
    plot.setPlottingHints(QCP::phNone);
    const QImage asPath = render(plot);
    plot.setPlottingHints(QCP::phFastPolylines);
    const QImage asSegments = render(plot);
    int either = 0, onlyOne = 0;
    for (int y = 0; y < asPath.height(); ++y) {
        for (int x = 0; x < asPath.width(); ++x) {
            // Only dark pixels count as line, which leaves out the faint edge pixels where the two
            // ways may blend differently.
            const bool a = qGray(asPath.pixel(x, y)) < 100, b = qGray(asSegments.pixel(x, y)) < 100;
            either += a || b;
            onlyOne += a != b;
        }
    }
    // At most about a tenth of the line pixels may differ. If nothing were drawn, this would
    // compare 0 with 0 and fail, so two blank images cannot pass.
    EXPECT_LT(onlyOne, either / 10) << onlyOne << " of " << either;

    // A transparent pen draws no line, smooth or not.
    graph->setLineStyle(QCPGraph::lsLine);
    // Hiding the graph gives the picture of the axes alone, against which the transparent pen is
    // compared.
    graph->setVisible(false);
    const QImage empty = render(plot);
    graph->setVisible(true);
    // Alpha 0 with the width kept at 2, while smoothing and the fast-polyline hint are still on.
    graph->setPen(QPen(QColor(0, 0, 0, 0), 2));
    EXPECT_EQ(render(plot), empty);
}
