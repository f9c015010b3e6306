#include "displaydots.h"

#include <qcustomplot.h>

#include <QImage>
#include <QPaintEngine>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kPlaces = 8; // places a pixel, across and down

// The shapes whose pictures, an eighth of a pixel off at most, still lie
// within a pixel of the shape drawn in place: antialiased, all but those of
// thin slanting strokes (crosses, stars); unantialiased, whose edges snap to
// pixels by the exact place, the filled disc and the dot. Pixmap and custom
// shapes are drawn one by one.
bool drawnFromPictures(QCPScatterStyle::ScatterShape shape, bool antialiased)
{
    switch (shape) {
    case QCPScatterStyle::ssDot:
    case QCPScatterStyle::ssDisc:
        return true;
    case QCPScatterStyle::ssPlus:
    case QCPScatterStyle::ssCircle:
    case QCPScatterStyle::ssSquare:
    case QCPScatterStyle::ssDiamond:
    case QCPScatterStyle::ssTriangle:
    case QCPScatterStyle::ssTriangleInverted:
    case QCPScatterStyle::ssPlusSquare:
    case QCPScatterStyle::ssPlusCircle:
        return antialiased;
    default:
        return false;
    }
}

} // namespace

bool drawDotsAtDisplayResolution(QCPPainter *painter, const QVector<QPointF> &centres, const QCPScatterStyle &style,
                                 const QPen &defaultPen, const QRect &area)
{
    if (painter->modes().testFlag(QCPPainter::pmVectorized) || !painter->paintEngine()
        || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QTransform world = painter->transform();
    if (world.type() > QTransform::TxTranslate || !drawnFromPictures(style.shape(), painter->antialiasing()))
        return false;
    if (centres.isEmpty() || style.isNone())
        return true;
    const qreal ratio = painter->device()->devicePixelRatioF();

    // A picture of the dot: a square of whole device pixels that holds its
    // pen and its antialiasing, the dot's centre an eighth of a pixel step
    // from the square's middle corner for each place.
    const QPen pen = style.isPenDefined() ? style.pen() : defaultPen;
    const qreal extent = style.size() + std::max(qreal(1), pen.widthF()) + 2;
    const int half = int(std::ceil(extent * ratio / 2)) + 1;
    std::array<QImage, kPlaces * kPlaces> pictures;
    const auto picture = [&](int across, int down) -> const QImage & {
        QImage &dot = pictures[size_t(down * kPlaces + across)];
        if (dot.isNull()) {
            dot = QImage(2 * half, 2 * half, QImage::Format_ARGB32_Premultiplied);
            dot.setDevicePixelRatio(ratio);
            dot.fill(Qt::transparent);
            // Painted as the plot's painter paints: its hints, modes and
            // antialiasing, whose half-pixel shift `centres` hold already.
            QCPPainter onDot(&dot);
            onDot.setRenderHints(painter->renderHints());
            onDot.setModes(painter->modes());
            onDot.setAntialiasing(painter->antialiasing());
            const qreal shift = onDot.transform().dx();
            style.applyTo(&onDot, defaultPen);
            style.drawShape(&onDot, (half + qreal(across) / kPlaces) / ratio - shift,
                            (half + qreal(down) / kPlaces) / ratio - shift);
        }
        return dot;
    };

    // Device pixels where a dot can be seen.
    const QRectF seen = QRectF(world.mapRect(QRectF(area)).topLeft() * ratio, QSizeF(area.size()) * ratio)
                            .adjusted(-2 * half, -2 * half, 2 * half, 2 * half);
    painter->save();
    painter->resetTransform();
    for (const QPointF &centre : centres) {
        const QPointF at = world.map(centre) * ratio;
        if (!seen.contains(at))
            continue; // not seen (a gap's NaN among them)
        const qreal x = std::round(at.x() * kPlaces) / kPlaces;
        const qreal y = std::round(at.y() * kPlaces) / kPlaces;
        const qreal left = std::floor(x);
        const qreal top = std::floor(y);
        painter->drawImage(QPointF((left - half) / ratio, (top - half) / ratio),
                           picture(int((x - left) * kPlaces), int((y - top) * kPlaces)));
    }
    painter->restore();
    return true;
}
