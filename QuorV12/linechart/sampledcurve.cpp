#include "sampledcurve.h"

#include "chartparts.h"

#include "charts/curvefunctions.h"
#include "charts/standindata.h"
#include "shell/base/quartergrowth.h"

#include <QThreadPool>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

namespace {

// Points read from a source this many at a time.
constexpr qsizetype sourceChunk = 4096;

QVector<QCPCurveData> sourcePoints(const CurvePointSource &source)
{
    QVector<QCPCurveData> rows(source.size());
    if (!rows.isEmpty())
        source.read(0, rows.size(), rows.data());
    return rows;
}

QSharedPointer<QCPCurveDataContainer> containerOf(const QVector<QCPCurveData> &points)
{
    auto container = QSharedPointer<QCPCurveDataContainer>::create();
    container->set(points, true);
    return container;
}

void fill(QCPCurveDataContainer &data, const QMap<double, double> &points)
{
    QVector<QCPCurveData> rows;
    rows.reserve(points.size());
    double t = 0;
    for (auto it = points.cbegin(); it != points.cend(); ++it, ++t)
        rows.append(QCPCurveData(t, it.key(), it.value()));
    data.set(rows, true);
}

} // namespace

// The curve's points, growing a quarter at a time (Qt's doubling left a long
// run's curve with room for as many points again as it held).
class SampledCurve::Points : public QCPCurveDataContainer
{
public:
    void makeRoomForOneMore() { makeRoomAQuarterAtATime(mData, std::size_t(mData.size()) + 1, 1024); }
};

SampledCurve::SampledCurve(QCPAxis *keyAxis, QCPAxis *valueAxis) : QCPCurve(keyAxis, valueAxis)
{
    const auto points = QSharedPointer<Points>::create();
    m_points = points.data();
    mDataContainer = points;
    if (mParentPlot) {
        connect(mParentPlot, &QCustomPlot::afterLayout, this, &SampledCurve::drawKeptLineAhead);
        // A drawing ahead ends with the replot that began it, also where the
        // plot did not draw the curve (squeezed to no width, nothing painted):
        // the window's thread changes the points, and a run's history that
        // the curve shows grows, only between replots.
        connect(mParentPlot, &QCustomPlot::afterReplot, this, &SampledCurve::finishDrawingAhead);
    }
}

SampledCurve::~SampledCurve()
{
    finishDrawingAhead();
}

// A drawing handed to the pool. Whoever runs it first runs it: a thread of
// the pool, or the window's thread once it needs the picture and no thread
// has begun it (they may all be busy with work of their own, a file being
// read); the other waits for it, or finds it done.
struct SampledCurve::AheadDrawing
{
    std::function<void()> draw;
    std::once_flag once;
    void run() { std::call_once(once, draw); }
};

void SampledCurve::finishDrawingAhead()
{
    if (m_ahead)
        std::exchange(m_ahead, nullptr)->run();
}

template<typename F>
void SampledCurve::forEachPoint(qsizetype first, F f) const
{
    if (!m_source) {
        const auto end = mDataContainer->constEnd();
        for (auto it = mDataContainer->constBegin() + first; it != end; ++it)
            f(*it);
        return;
    }
    const qsizetype n = m_source->size();
    for (qsizetype from = first; from < n; from += sourceChunk) {
        const qsizetype count = std::min(sourceChunk, n - from);
        if (m_chunk.size() < count)
            m_chunk.resize(count);
        m_source->read(from, count, m_chunk.data());
        for (qsizetype i = 0; i < count; ++i)
            f(m_chunk[i]);
    }
}

template<typename F>
auto SampledCurve::withWholePoints(F f) const
{
    if (!m_source)
        return f();
    auto *self = const_cast<SampledCurve *>(this);
    return withStandIn(self->mDataContainer, containerOf(sourcePoints(*m_source)), f);
}

void SampledCurve::showSource(std::shared_ptr<const CurvePointSource> source)
{
    m_raw.reset();
    m_passes.clear();
    mDataContainer->clear();
    m_source = std::move(source);
    pointsChanged();
}

void SampledCurve::ownPoints()
{
    if (!m_source)
        return;
    const QVector<QCPCurveData> rows = sourcePoints(*m_source);
    m_source.reset();
    mDataContainer->set(rows, true);
}

qsizetype SampledCurve::pointCount() const
{
    return m_source ? m_source->size() : mDataContainer->size();
}

QSharedPointer<const QCPCurveDataContainer> SampledCurve::points() const
{
    if (!m_source)
        return mDataContainer;
    return containerOf(sourcePoints(*m_source));
}

void SampledCurve::appendPoint(double key, double value)
{
    ownPoints();
    const double t = mDataContainer->isEmpty() ? 0 : (mDataContainer->constEnd() - 1)->t + 1;
    if (mDataContainer.data() == m_points) // not replaced through setData
        m_points->makeRoomForOneMore();
    mDataContainer->add(QCPCurveData(t, key, value));
    if (m_raw) {
        const double rawT = m_raw->isEmpty() ? 0 : (m_raw->constEnd() - 1)->t + 1;
        m_raw->add(QCPCurveData(rawT, key, value));
    }
}

void SampledCurve::setPoints(const QMap<double, double> &points)
{
    m_source.reset();
    m_raw.reset();
    m_passes.clear();
    fill(*mDataContainer, points);
    pointsChanged();
}

void SampledCurve::removeKeysIn(double lower, double upper)
{
    const auto removeFrom = [&](QCPCurveDataContainer &data) {
        QVector<QCPCurveData> kept;
        kept.reserve(data.size());
        for (auto it = data.constBegin(); it != data.constEnd(); ++it)
            if (!(it->key >= lower && it->key <= upper))
                kept.append(*it);
        if (kept.size() != data.size())
            data.set(kept, true);
    };
    ownPoints();
    removeFrom(*mDataContainer);
    if (m_raw)
        removeFrom(*m_raw);
    pointsChanged();
}

void SampledCurve::clearPoints()
{
    m_source.reset();
    m_raw.reset();
    m_passes.clear();
    mDataContainer->clear();
    pointsChanged();
}

void SampledCurve::reservePoints(int count)
{
    if (pointCount() > 0 || count <= 0)
        return;
    m_source.reset();
    QVector<QCPCurveData> room;
    room.reserve(count);
    mDataContainer->set(room, true); // the container shares, then keeps, the room
}

QMap<double, double> SampledCurve::keyValueMap() const
{
    QMap<double, double> map;
    forEachPoint(0, [&map](const QCPCurveData &point) { map.insert(point.key, point.value); });
    return map;
}

void SampledCurve::smoothMore(int window)
{
    if (window <= 0)
        return;
    ownPoints();
    if (!m_raw)
        m_raw.reset(new QCPCurveDataContainer(*mDataContainer));
    m_passes.append(window);
    recomputeSmoothed();
}

void SampledCurve::smoothLess()
{
    if (m_passes.isEmpty())
        return;
    m_passes.removeLast();
    recomputeSmoothed();
}

void SampledCurve::recomputeSmoothed()
{
    if (m_passes.isEmpty()) {
        *mDataContainer = *m_raw;
        m_raw.reset();
    } else {
        QMap<double, double> points = ::keyValueMap(*m_raw);
        for (int window : m_passes) {
            const QMap<double, double> smoothed = movingAverage(points, window);
            if (!smoothed.isEmpty())
                points = smoothed;
        }
        fill(*mDataContainer, points);
    }
    pointsChanged();
}

void SampledCurve::pointsChanged()
{
    m_spanned = 0;
    m_hasPoints = false;
    m_thinValid = false;
}

bool SampledCurve::span(bool keys, QCPRange *range) const
{
    // Points are only appended between two changes: the spans take in
    // those appended since the last query.
    auto *self = const_cast<SampledCurve *>(this);
    if (m_spanned > pointCount()) // fewer points than were taken in
        self->pointsChanged();
    forEachPoint(m_spanned, [self](const QCPCurveData &point) {
        if (!std::isfinite(point.key) || !std::isfinite(point.value))
            return;
        if (!self->m_hasPoints) {
            self->m_keys = QCPRange(point.key, point.key);
            self->m_values = QCPRange(point.value, point.value);
            self->m_hasPoints = true;
        } else {
            self->m_keys.expand(point.key);
            self->m_values.expand(point.value);
        }
    });
    self->m_spanned = pointCount();
    if (m_hasPoints && range)
        *range = keys ? m_keys : m_values;
    return m_hasPoints;
}

double SampledCurve::selectTest(const QPointF &pos, bool onlySelectable, QVariant *details) const
{
    return withWholePoints([&] { return QCPCurve::selectTest(pos, onlySelectable, details); });
}

QCPRange SampledCurve::getKeyRange(bool &foundRange, QCP::SignDomain inSignDomain) const
{
    if (inSignDomain == QCP::sdBoth) {
        QCPRange range;
        foundRange = span(true, &range);
        return range;
    }
    return withWholePoints([&] { return QCPCurve::getKeyRange(foundRange, inSignDomain); });
}

QCPRange SampledCurve::getValueRange(bool &foundRange, QCP::SignDomain inSignDomain,
                                     const QCPRange &inKeyRange) const
{
    if (inSignDomain == QCP::sdBoth && inKeyRange == QCPRange()) {
        QCPRange range;
        foundRange = span(false, &range);
        return range;
    }
    return withWholePoints([&] { return QCPCurve::getValueRange(foundRange, inSignDomain, inKeyRange); });
}

void SampledCurve::appendRun(QVector<QCPCurveData> &into) const
{
    into.append(m_runFirst);
    const bool lowFirst = m_runLow.t <= m_runHigh.t;
    const QCPCurveData &a = lowFirst ? m_runLow : m_runHigh;
    const QCPCurveData &b = lowFirst ? m_runHigh : m_runLow;
    if (a.t != m_runFirst.t)
        into.append(a);
    if (b.t != m_runFirst.t && b.t != a.t)
        into.append(b);
    if (m_runLast.t != m_runFirst.t && m_runLast.t != a.t && m_runLast.t != b.t)
        into.append(m_runLast);
}

void SampledCurve::closeRun()
{
    if (!m_runOpen)
        return;
    appendRun(m_closedRuns);
    m_runOpen = false;
}

void SampledCurve::closeCell()
{
    if (!m_cellOpen)
        return;
    if (m_cellPoints == 1)
        m_closedDots.append(m_cellPoint);
    m_cellOpen = false;
}

void SampledCurve::thinFrom(int first, double lower, double scale, double dotWidth)
{
    forEachPoint(first, [&](const QCPCurveData &point) {
        const double x = (point.key - lower) * scale;
        if (!std::isfinite(x) || !std::isfinite(point.value)) {
            closeRun();
            closeCell();
            m_closedRuns.append(point); // gaps stay gaps
            return;
        }
        const long long cell = (long long)std::floor(x / dotWidth);
        if (m_cellOpen && cell == m_cell) {
            ++m_cellPoints;
        } else {
            closeCell();
            m_cell = cell;
            m_cellPoint = point;
            m_cellPoints = 1;
            m_cellOpen = true;
        }
        const long long c = x >= 0 ? (long long)x : (long long)std::floor(x);
        if (m_runOpen && c == m_runColumn) {
            if (point.value < m_runLow.value)
                m_runLow = point;
            else if (point.value > m_runHigh.value)
                m_runHigh = point;
            m_runLast = point;
            return;
        }
        closeRun();
        m_runColumn = c;
        m_runFirst = m_runLow = m_runHigh = m_runLast = point;
        m_runOpen = true;
    });
    m_thinned = int(pointCount());
}

void SampledCurve::drawPoints(QCPPainter *painter, const QVector<QCPCurveData> &points, LineStyle line,
                              const QCPScatterStyle &dots)
{
    const LineStyle ownLine = mLineStyle;
    const QCPScatterStyle ownDots = mScatterStyle;
    mLineStyle = line;
    mScatterStyle = dots;
    withStandIn(mDataContainer, containerOf(points), [&] {
        QCPCurve::draw(painter);
        return 0;
    });
    mLineStyle = ownLine;
    mScatterStyle = ownDots;
}

std::optional<SampledCurve::ThinView> SampledCurve::thinView() const
{
    QCPAxis *keyAxis = mKeyAxis.data();
    QCPAxis *valueAxis = mValueAxis.data();
    if (!keyAxis || !valueAxis || keyAxis->orientation() != Qt::Horizontal
        || keyAxis->scaleType() != QCPAxis::stLinear || valueAxis->scaleType() != QCPAxis::stLinear)
        return std::nullopt;
    return ThinView{keyAxis->range().lower, keyAxis->axisRect()->width() / keyAxis->range().size(),
                    std::max(1.0, mScatterStyle.size())};
}

bool SampledCurve::thinsAnew(const ThinView &view) const
{
    return !m_thinValid || view.lower != m_thinLower || view.scale != m_thinScale
           || view.dotWidth != m_thinDotWidth || m_thinned > pointCount();
}

void SampledCurve::thinTo(const ThinView &view)
{
    // Of each run of points on one pixel column: first, lowest, highest, last.
    if (thinsAnew(view)) {
        m_closedRuns.clear();
        m_closedRuns.reserve(8192);
        m_closedDots.clear();
        m_runOpen = false;
        m_cellOpen = false;
        m_thinned = 0;
        m_thinLower = view.lower;
        m_thinScale = view.scale;
        m_thinDotWidth = view.dotWidth;
        m_thinValid = true;
        ++m_thinGeneration;
    }
    thinFrom(m_thinned, view.lower, view.scale, view.dotWidth);
}

QRect SampledCurve::drawnArea(const QVector<QCPCurveData> &points, const QRect &area) const
{
    QPolygonF drawn;
    for (const QCPCurveData &point : points)
        if (std::isfinite(point.key) && std::isfinite(point.value))
            drawn.append(coordsToPixels(point.key, point.value));
    const int margin = int(std::ceil(std::max(1.0, mPen.widthF()))) + 2; // caps and antialiasing
    return drawn.boundingRect().toAlignedRect().adjusted(-margin, -margin, margin, margin) & area;
}

void SampledCurve::drawKeptLineAhead()
{
    // Only where the last drawing kept the picture (on the screen, of a
    // plain line: see drawLineKept), in the look it will be drawn in now,
    // that look taken as the last drawing's but for the view.
    const std::optional<ThinView> view = thinView();
    if (m_kept.isNull() || !view || !realVisibility() || mLineStyle != lsLine || mBrush.style() != Qt::NoBrush
        || selected() || !mParentPlot)
        return;
    const QRect area = clipRect().translated(0, -1);
    const KeptLook look{area,          mParentPlot->bufferDevicePixelRatio(),
                        keyAxis()->range(), valueAxis()->range(),
                        mPen,          m_keptLook.hints,
                        m_thinGeneration + (thinsAnew(*view) ? 1 : 0)};
    if (look == m_keptLook)
        return; // kept: the points appended since are drawn onto it
    finishDrawingAhead();
    m_keptLook = look;
    m_kept = QImage(area.size() * look.ratio, QImage::Format_ARGB32_Premultiplied);
    m_kept.setDevicePixelRatio(look.ratio);
    m_kept.fill(Qt::transparent);
    // The curve is thinned, its line placed as the library places it and
    // drawn on its own picture there, while the plot draws its other parts
    // and the other curves do the same: nothing else reads or changes this
    // curve's points until draw(), or the end of the replot, has waited for it.
    m_ahead = std::make_shared<AheadDrawing>();
    m_ahead->draw = [this, view = *view, area] {
        thinTo(view);
        m_keptRuns = m_closedRuns.size();
        m_keptDrawn = drawnArea(m_closedRuns, area);
        QVector<QPointF> lines;
        withStandIn(mDataContainer, containerOf(m_closedRuns), [&] {
            QList<QCPDataRange> selectedSegments, unselectedSegments;
            getDataSegments(selectedSegments, unselectedSegments);
            for (const QCPDataRange &segment : std::as_const(unselectedSegments)) {
                QVector<QPointF> segmentLines;
                getCurveLines(&segmentLines, segment.adjusted(-1, 1), mPen.widthF());
                lines += segmentLines;
            }
            return 0;
        });
        {
            QCPPainter onKept(&m_kept);
            onKept.setRenderHints(m_keptLook.hints);
            onKept.translate(-area.topLeft());
            onKept.setPen(mPen);
            onKept.setBrush(Qt::NoBrush);
            drawCurveLine(&onKept, lines);
        }
    };
    QThreadPool::globalInstance()->start([drawing = m_ahead] { drawing->run(); });
}

void SampledCurve::draw(QCPPainter *painter)
{
    finishDrawingAhead();
    // Axes the thinning does not know: the library draws every point.
    const std::optional<ThinView> view = thinView();
    if (!view) {
        if (m_source)
            drawPoints(painter, sourcePoints(*m_source), mLineStyle, mScatterStyle);
        else
            QCPCurve::draw(painter);
        return;
    }
    thinTo(*view);

    // Dots only where they can be told apart: a point alone on its dot's
    // width of pixels, so zooming in brings them back. A curve of dots
    // alone keeps a dot on every point drawn.
    const bool dotsApart = !mScatterStyle.isNone() && mLineStyle != lsNone;
    const QCPScatterStyle lineDots = dotsApart ? QCPScatterStyle(QCPScatterStyle::ssNone) : mScatterStyle;
    if (!lineDots.isNone() || !drawLineKept(painter)) {
        QVector<QCPCurveData> drawn = m_closedRuns;
        if (m_runOpen)
            appendRun(drawn); // drawn as it stands; it stays open for later points
        drawPoints(painter, drawn, mLineStyle, lineDots);
    }
    if (!dotsApart)
        return;
    QVector<QCPCurveData> dots = m_closedDots;
    if (m_cellOpen && m_cellPoints == 1)
        dots.append(m_cellPoint);
    if (!dots.isEmpty())
        drawPoints(painter, dots, lsNone, mScatterStyle);
}

bool SampledCurve::drawLineKept(QCPPainter *painter)
{
    // Kept only for the screen's plain line: exports, fills, a selection
    // and transformed painters (beyond the library's half-pixel shift of
    // antialiased drawing) draw as before.
    const QTransform plain = painter->antialiasing() ? QTransform::fromTranslate(0.5, 0.5) : QTransform();
    if (painter->modes() != QCPPainter::pmDefault || painter->transform() != plain || mLineStyle != lsLine
        || mBrush.style() != Qt::NoBrush || selected()) {
        m_kept = QImage();
        return false;
    }
    // The picture covers what the plot's layers let the curve draw on.
    const QRect area = clipRect().translated(0, -1);
    const qreal ratio = painter->device()->devicePixelRatioF();
    const KeptLook look{area, ratio, keyAxis()->range(), valueAxis()->range(), mPen, painter->renderHints(),
                        m_thinGeneration};
    if (!(look == m_keptLook)) {
        // A view that changed is drawn as it is: a picture pays only once
        // the view holds still (a scrolling view would redraw it each time).
        m_keptLook = look;
        m_kept = QImage();
        return false;
    }
    if (m_kept.isNull()) {
        m_kept = QImage(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        m_kept.setDevicePixelRatio(ratio);
        m_kept.fill(Qt::transparent);
        m_keptRuns = 0;
        m_keptDrawn = QRect();
    }
    if (m_keptRuns < m_closedRuns.size()) {
        // The new closed points, joined to the last one already drawn.
        const qsizetype from = std::max<qsizetype>(0, m_keptRuns - 1);
        const QVector<QCPCurveData> added = m_closedRuns.mid(from);
        QCPPainter onKept(&m_kept);
        onKept.setRenderHints(painter->renderHints());
        onKept.translate(-area.topLeft());
        drawPoints(&onKept, added, lsLine, QCPScatterStyle(QCPScatterStyle::ssNone));
        m_keptRuns = m_closedRuns.size();
        // Only the part drawn on is laid over the plot: a flat curve is a
        // thin band of the picture.
        m_keptDrawn |= drawnArea(added, area);
    }
    if (!m_keptDrawn.isEmpty()) {
        painter->save();
        painter->resetTransform();
        const QRect source = m_keptDrawn.translated(-area.topLeft());
        painter->drawImage(m_keptDrawn, m_kept,
                           QRectF(QPointF(source.topLeft()) * ratio, QSizeF(source.size()) * ratio));
        painter->restore();
    }
    if (m_runOpen) {
        QVector<QCPCurveData> open;
        if (!m_closedRuns.isEmpty())
            open.append(m_closedRuns.last());
        appendRun(open);
        drawPoints(painter, open, lsLine, QCPScatterStyle(QCPScatterStyle::ssNone));
    }
    return true;
}
