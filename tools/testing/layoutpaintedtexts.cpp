#include "layoutpaintedtexts.h"

#include "layoutshared.h"

#include <qcustomplot.h>

#include <QAbstractScrollArea>
#include <QHeaderView>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>

using namespace layoutkit;

namespace {

// Records the text runs painted on it and draws nothing else.
class TextRunRecorder : public QPaintEngine
{
public:
    TextRunRecorder() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawTextItem(const QPointF &at, const QTextItem &item) override
    {
        const QString text = item.text();
        if (text.trimmed().isEmpty())
            return;
        const QTransform toDevice = painter()->deviceTransform();
        const QRectF ink = toDevice.mapRect(QFontMetricsF(item.font()).tightBoundingRect(text).translated(at));
        QColor colour = painter()->pen().color();
        colour.setAlphaF(colour.alphaF() * painter()->opacity());
        if (!painter()->hasClipping()) {
            runs.append({text, ink, bounds, item.font(), true, colour});
            return;
        }
        // A clip that the widget does not wholly show is a part scrolled out
        // of sight (an item view's row half shown): its place is the scroll
        // position's business.
        const QRectF clip = toDevice.mapRect(painter()->clipBoundingRect());
        runs.append({text, ink, clip, item.font(), bounds.adjusted(-1, -1, 1, 1).contains(clip), colour});
    }

    QRectF bounds;
    QList<paintedRun> runs;
};

class TextRunDevice : public QPaintDevice
{
public:
    explicit TextRunDevice(const QWidget *widget) : widget(widget) { engine.bounds = QRectF(widget->rect()); }

    QPaintEngine *paintEngine() const override { return &engine; }
    const QList<paintedRun> &runs() const { return engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return widget->width();
        case PdmHeight:
            return widget->height();
        case PdmWidthMM:
            return widget->widthMM();
        case PdmHeightMM:
            return widget->heightMM();
        case PdmNumColors:
            return widget->colorCount();
        case PdmDepth:
            return widget->depth();
        case PdmDpiX:
            return widget->logicalDpiX();
        case PdmDpiY:
            return widget->logicalDpiY();
        case PdmPhysicalDpiX:
            return widget->physicalDpiX();
        case PdmPhysicalDpiY:
            return widget->physicalDpiY();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QWidget *widget;
    mutable TextRunRecorder engine;
};

// Whether the widget shows a part of contents that scroll (the viewport of
// a scroll area, or a header, that has more than it shows) across, along.
std::pair<bool, bool> scrollsAcrossAndAlong(const QWidget *widget)
{
    if (const auto *header = qobject_cast<const QHeaderView *>(widget->parentWidget());
        header && header->viewport() == widget) {
        const bool more = header->length() > (header->orientation() == Qt::Horizontal ? widget->width() : widget->height());
        return {header->orientation() == Qt::Horizontal && more, header->orientation() == Qt::Vertical && more};
    }
    if (const auto *area = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
        area && area->viewport() == widget)
        return {area->horizontalScrollBar()->maximum() > 0, area->verticalScrollBar()->maximum() > 0};
    return {false, false};
}

} // namespace

namespace layoutkit {

QList<paintedRun> paintedRuns(QWidget *widget)
{
    TextRunDevice device(widget);
    if (auto *plot = qobject_cast<QCustomPlot *>(widget)) {
        QCPPainter painter(&device);
        plot->toPainter(&painter, plot->width(), plot->height());
    } else {
        widget->render(&device, QPoint(), QRegion(), {});
    }
    return device.runs();
}

} // namespace layoutkit

QStringList cutPaintedTexts(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        const auto [across, along] = scrollsAcrossAndAlong(widget);
        for (const paintedRun &run : paintedRuns(widget)) {
            if (!run.inSight)
                continue;
            // A pixel of tolerance: the edge of an antialiased glyph.
            QRectF room = run.room.adjusted(-1, -1, 1, 1);
            // Drawn without a clip, or in one that ends where the viewport
            // ends (a text edit clips each line to the part in sight), a
            // text that the viewport's edge cuts where its contents scroll
            // is a part scrolled out of sight.
            const QRectF shown(widget->rect());
            if (run.room == shown || (along && (run.room.top() <= shown.top() || run.room.bottom() >= shown.bottom()))
                || (across && (run.room.left() <= shown.left() || run.room.right() >= shown.right()))) {
                if (across)
                    room = room.united(QRectF(run.ink.left(), room.top(), run.ink.width(), room.height()));
                if (along)
                    room = room.united(QRectF(room.left(), run.ink.top(), room.width(), run.ink.height()));
            }
            if (room.contains(run.ink))
                continue;
            faults << QStringLiteral("%1 paints \"%2\": ink %3,%4 %5x%6 cut to %7,%8 %9x%10")
                          .arg(pathOf(widget, window), run.text.simplified())
                          .arg(run.ink.x(), 0, 'f', 0)
                          .arg(run.ink.y(), 0, 'f', 0)
                          .arg(run.ink.width(), 0, 'f', 0)
                          .arg(run.ink.height(), 0, 'f', 0)
                          .arg(run.room.x(), 0, 'f', 0)
                          .arg(run.room.y(), 0, 'f', 0)
                          .arg(run.room.width(), 0, 'f', 0)
                          .arg(run.room.height(), 0, 'f', 0);
        }
    }
    return faults;
}
