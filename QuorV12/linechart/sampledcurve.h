#pragma once

// The curve class of the line charts: a parametric curve of the plotting
// library (points drawn in insertion order) that
// - draws, of each run of consecutive points falling on one pixel column,
//   only the first, the lowest, the highest and the last point, so curves
//   of millions of points replot within a frame; the points stay whole for
//   fits, exports and the document;
// - keeps, on the screen, the picture of its line so far while the view
//   holds still, and draws only the points appended since onto it; a view
//   that changed while the picture was kept (the axis following the curve
//   grew) has its picture drawn anew on a worker thread as the plot's
//   layout is done, so the curves of one plot are drawn at the same time;
// - draws its dots (with a line) only where they can be told apart: on the
//   stretches of a dot's width that hold one point alone; a dense stretch
//   is its line, and zoomed in the dots are back;
// - keeps the spans of its keys and values as points are appended, so an
//   appended point rescales the axes without a walk over the curve;
// - keeps its raw points while it is shown smoothed: each smoothing pass
//   applies a moving average to the result of the passes before, and taking
//   back the last pass recomputes the curve from the raw points;
// - shows, where asked, the points of a source kept elsewhere (a run's
//   history) instead of a copy of its own; a change other than the source
//   growing (an appended point, a removal, smoothing) copies them first.

#include <qcustomplot.h>

#include <QImage>
#include <QList>
#include <QMap>

#include <memory>
#include <optional>

// Points a curve shows without holding them. t is a point's position; the
// source only grows while a curve shows it.
class CurvePointSource
{
public:
    virtual ~CurvePointSource() = default;
    virtual qsizetype size() const = 0;
    // The points from..from + count - 1 into out.
    virtual void read(qsizetype from, qsizetype count, QCPCurveData *out) const = 0;
};

class SampledCurve : public QCPCurve
{
    Q_OBJECT

public:
    SampledCurve(QCPAxis *keyAxis, QCPAxis *valueAxis);
    ~SampledCurve() override;

    // Appends (key, value) with the next curve parameter (0 for the first).
    void appendPoint(double key, double value);
    // Shows the points of `source` from now on (the points so far, raw
    // points and smoothing passes go); null: none.
    void showSource(std::shared_ptr<const CurvePointSource> source);
    const CurvePointSource *source() const { return m_source.get(); }
    // Replaces the points by `points` in ascending key order, parameters
    // from 0; the raw points and smoothing passes go.
    void setPoints(const QMap<double, double> &points);
    // Removes the points whose key lies in lower … upper (bounds included);
    // the parameters of the others stay. Also from the raw points.
    void removeKeysIn(double lower, double upper);
    // Removes every point (the curve stays), raw points and passes too.
    void clearPoints();
    // Room for `count` points in an empty curve, so appending them never
    // moves the points (a long replay grows without doubling slack).
    void reservePoints(int count);

    // The points as key to value (a later point with an equal key wins).
    QMap<double, double> keyValueMap() const;
    // The points in their order: the curve's own, or a copy of its source's.
    QSharedPointer<const QCPCurveDataContainer> points() const;
    qsizetype pointCount() const;

    // Smoothing: applies one more pass of an n-point moving average, or
    // takes the last pass back. level() is the number of passes applied.
    void smoothMore(int window);
    void smoothLess();
    int level() const { return int(m_passes.size()); }

    // The span of keys or of values of all points; false without points.
    bool span(bool keys, QCPRange *range) const;

    // Called after the points were changed outside the members above.
    void pointsChanged();

    double selectTest(const QPointF &pos, bool onlySelectable, QVariant *details = nullptr) const override;
    QCPRange getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth) const override;
    QCPRange getValueRange(bool &foundRange, QCP::SignDomain inSignDomain = QCP::sdBoth,
                           const QCPRange &inKeyRange = QCPRange()) const override;

protected:
    void draw(QCPPainter *painter) override;

private:
    // What the thinning depends on, for the axes as they stand; none for
    // axes it does not know.
    struct ThinView
    {
        double lower, scale, dotWidth;
    };
    std::optional<ThinView> thinView() const;
    bool thinsAnew(const ThinView &view) const;
    // Brings the thinning up to the last point, begun anew for a new view.
    void thinTo(const ThinView &view);
    // Once the plot is laid out for a replot: where the picture of the line
    // was kept at the last drawing and its look changed since, draws it anew
    // on a thread of the pool; draw() waits for it, or draws it itself where
    // no thread has begun it, and so does the end of the replot where the
    // curve was not drawn: no drawing ahead outlives its replot.
    void drawKeptLineAhead();
    void finishDrawingAhead();
    // The part of `area` the line through `points` draws on.
    QRect drawnArea(const QVector<QCPCurveData> &points, const QRect &area) const;
    void recomputeSmoothed();
    // The source's points become the curve's own.
    void ownPoints();
    // Calls f(point) for the points from `first` on.
    template<typename F>
    void forEachPoint(qsizetype first, F f) const;
    // Runs f with the whole points in the library's container.
    template<typename F>
    auto withWholePoints(F f) const;
    void thinFrom(int first, double lower, double scale, double dotWidth);
    void closeRun();
    void closeCell();
    void appendRun(QVector<QCPCurveData> &into) const;
    // Draws the line of the points thinned from the kept picture of its
    // closed runs, adding only the runs closed since, then the open run;
    // false where it is not kept (the caller draws the line itself).
    bool drawLineKept(QCPPainter *painter);
    // Draws `points` instead of the curve's own, with that line and dots.
    void drawPoints(QCPPainter *painter, const QVector<QCPCurveData> &points, LineStyle line,
                    const QCPScatterStyle &dots);

    // The points drawn: the closed runs so far, and the run still open at
    // the last point thinned; the dots: the points alone in their closed
    // cells (a dot's width of pixels), and the cell still open. Valid for
    // one key range, pixel width and dot size while points are only
    // appended; any other change thins again.
    QVector<QCPCurveData> m_closedRuns;
    bool m_runOpen = false;
    long long m_runColumn = 0;
    QCPCurveData m_runFirst, m_runLow, m_runHigh, m_runLast;
    QVector<QCPCurveData> m_closedDots;
    bool m_cellOpen = false;
    long long m_cell = 0;
    int m_cellPoints = 0;
    QCPCurveData m_cellPoint; // its first
    int m_thinned = 0; // points thinned so far
    bool m_thinValid = false;
    double m_thinLower = 0;
    double m_thinScale = 0;
    double m_thinDotWidth = 0;

    int m_thinGeneration = 0; // counts the times the thinning began anew

    // The picture of the line through the first m_keptRuns closed runs,
    // made on the second draw in a row with the same look (what decides its
    // pixels) and kept while the look stays.
    struct KeptLook
    {
        QRect area; // of the plot, covered by the picture
        qreal ratio;
        QCPRange keys, values;
        QPen pen;
        QPainter::RenderHints hints; // antialiasing among them
        int thinGeneration;
        bool operator==(const KeptLook &) const = default;
    };
    QImage m_kept;
    KeptLook m_keptLook{};
    qsizetype m_keptRuns = 0;
    QRect m_keptDrawn; // of the plot, the part of the picture drawn on
    struct AheadDrawing;
    std::shared_ptr<AheadDrawing> m_ahead; // the picture being drawn ahead

    class Points;
    Points *m_points; // the container made with the curve
    QSharedPointer<QCPCurveDataContainer> m_raw; // while smoothing passes are applied
    QList<int> m_passes;
    std::shared_ptr<const CurvePointSource> m_source; // shown instead of own points
    mutable QVector<QCPCurveData> m_chunk; // the source's points being read
    qsizetype m_spanned = 0; // points taken into the spans
    bool m_hasPoints = false;
    QCPRange m_keys;
    QCPRange m_values;
};
