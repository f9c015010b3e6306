/*
 * Extends the plotting library's widget with a draggable key-range band, two cursor lines, a
 * hand-drawn straight line and marker graphs. The press handler does the work of these modes
 * itself and hands only plain presses to the library; moves, releases and wheel turns reach the
 * slots through signals that the library's handlers emit. Manual drawing goes before the cursor
 * lines, and these before the band. Cursor positions are kept in pixels and in axis units, so a
 * resize can place the lines again.
 */
#include "customplotex.h"

#include "shell/base/logcategories.h"
#include "shell/base/sharedtables.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <cmath>

namespace {

// Positions in cursorLines, filled by setUp in this order. They are not the orientation numbers of
// the records: the record at position 0 is made with orientation 1.
constexpr int verticalLine = 0;
constexpr int horizontalLine = 1;

// The rectangle between two corners, of exactly their distance in each
// direction.
QRect spanned(const QPoint &a, const QPoint &b)
{
    // Built from width and height because a QRect made from two corner points counts both end
    // pixels. Corners at x 300 and 120 give x 120 and width 180, whichever was pressed first;
    // selectAreaKeyRange relies on x + width being the far edge.
    return QRect(qMin(a.x(), b.x()), qMin(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

CursorLine cursorRecord(int orientation, int width, int height)
{
    CursorLine record;
    record.orientation = orientation;
    record.line = QLine(width / 2, 0, width / 2, height);
    return record;
}

} // namespace

CustomPlotEx::CustomPlotEx(QWidget *parent) : QCustomPlot(parent)
{
    setUp();
}

// Without a parent the plot lives in a bare widget of its own, which it must get rid of itself,
// either when it moves to another parent or when it is destroyed.
CustomPlotEx::CustomPlotEx() : QCustomPlot(new QWidget)
{
    holder = parentWidget();
    setUp();
}

// The holder may only be deleted later: it still lists this plot as a child until the base
// destructors have run, so deleting it here would destroy the plot a second time.
CustomPlotEx::~CustomPlotEx()
{
    // Still in its own holder: the holder goes after the plot has left it.
    if (holder)
        holder->deleteLater();
}

bool CustomPlotEx::event(QEvent *event)
{
    // Qt sends ParentChange after the new parent is in place, so a different parentWidget() means
    // that the plot has really moved. Clearing the pointer keeps the destructor from using the
    // holder again.
    if (event->type() == QEvent::ParentChange && holder && parentWidget() != holder) {
        holder->deleteLater();
        holder = nullptr;
    }
    return QCustomPlot::event(event);
}

void CustomPlotEx::setUp()
{
    qRegisterMetaType<QMap<double, double>>("QMap<double,double>");
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                    | QCP::iSelectLegend);
    setPlottingHints(QCP::phFastPolylines | QCP::phImmediateRefresh | QCP::phCacheLabels);
    setNoAntialiasingOnDrag(true);

    // As a child of the plot, the band has its geometry in the plot's own pixels, the same that
    // mouse events and coordToPixel use, so no mapping is needed.
    band = new QRubberBand(QRubberBand::Rectangle, this);
    band->resize(0, 0);
    pressPos = endPos = QPoint(0, 0);

#ifdef QCUSTOMPLOT_USE_OPENGL
    setOpenGl(true, 16);
#endif
    // (The plotting library draws with OpenGL only when it is built so, as
    // its users then are; a build without, such as Debian's, only logs.)
    setNoAntialiasingOnDrag(true);

    cursorLines = {cursorRecord(1, width(), height()), cursorRecord(0, width(), height())};

    QFont labelFont;
    labelFont.setPointSize(int(uiPointSize(20)));

    selectAreaLabel = new QLabel(this);
    selectAreaLabel->setObjectName("selectAreaLabel");
    selectAreaLabel->setStyleSheet(
        "QLabel#selectAreaLabel{background-color:rgba(255,255,255,0);color:#000000;}");
    selectAreaLabel->setText(tr("宽度") + "：0.000000");
    selectAreaLabel->setFont(labelFont);
    selectAreaLabel->hide();

    lineLabel = new QLabel(this);
    lineLabel->setObjectName("LineLabel");
    lineLabel->setStyleSheet("QLabel#LineLabel{background-color:rgba(255,255,255,0);}");
    lineLabel->setText("X：0.00");
    lineLabel->setFont(labelFont);
    lineLabel->hide();

    connect(this, &QCustomPlot::mousePress, this, &CustomPlotEx::mousePress);
    connect(this, &QCustomPlot::mouseMove, this, &CustomPlotEx::mouseMove);
    connect(this, &QCustomPlot::mouseRelease, this, &CustomPlotEx::mouseRelease);
    connect(this, &QCustomPlot::mouseWheel, this, &CustomPlotEx::mouseWheel);

    const QPen axisPen(QColor(0, 0, 0, 255), 2);
    for (QCPAxis *axis : {xAxis, yAxis}) {
        axis->setBasePen(axisPen);
        axis->setTickPen(axisPen);
        axis->setSubTickPen(axisPen);
        axis->setTickLabelFont(QFont(uiFontFamily, 17));
        axis->setLabelFont(QFont(uiFontFamily, 14));
    }
}

// Hides the library's function of the same name so that graphs made here are SmoothGraph objects.
// Missing axes default to the bottom and left ones; axes of another plot give null. The plot owns
// the graph.
SmoothGraph *CustomPlotEx::addGraph(QCPAxis *keyAxis, QCPAxis *valueAxis)
{
    if (!keyAxis)
        keyAxis = xAxis;
    if (!valueAxis)
        valueAxis = yAxis;
    if (!keyAxis || !valueAxis || keyAxis->parentPlot() != this || valueAxis->parentPlot() != this) {
        qCWarning(lcQuorCharts) << Q_FUNC_INFO << "the axes must belong to this plot";
        return nullptr;
    }
    auto *graph = new SmoothGraph(keyAxis, valueAxis);
    // The graph registered itself with the plot while it was constructed, so the count includes it
    // and the first name is "Graph 1".
    graph->setName(QLatin1String("Graph ") + QString::number(graphCount()));
    return graph;
}

// Null for an index without a graph, and also for a graph that is not a SmoothGraph. Functions
// here that must accept either kind use the base class lookup instead.
SmoothGraph *CustomPlotEx::graph(int index) const
{
    return qobject_cast<SmoothGraph *>(QCustomPlot::graph(index));
}

SmoothGraph *CustomPlotEx::graph() const
{
    return qobject_cast<SmoothGraph *>(QCustomPlot::graph());
}

// An index without a graph is ignored. Nothing is redrawn, so a caller can add many points and
// replot once.
void CustomPlotEx::addData(int index, double key, double value)
{
    if (QCPGraph *g = QCustomPlot::graph(index))
        g->addData(key, value);
}

// ---- pixel limits and line moves -------------------------------------------------------

int CustomPlotEx::xLowerLimit() const
{
    return int(xAxis->coordToPixel(xAxis->range().lower));
}

int CustomPlotEx::xUpperLimit() const
{
    return int(xAxis->coordToPixel(xAxis->range().upper));
}

// Keeps a pixel inside the horizontal axis range. The comparison takes the lower end of the range
// to be the left one.
int CustomPlotEx::clampX(int x) const
{
    const int lower = xLowerLimit();
    const int upper = xUpperLimit();
    if (x < lower)
        return lower;
    if (x > upper)
        return upper;
    return x;
}

// Pixels grow downwards, so the lower end of the value range has the larger y and is the upper
// bound of the comparison.
int CustomPlotEx::clampY(int y) const
{
    const int bottom = int(yAxis->coordToPixel(yAxis->range().lower));
    const int top = int(yAxis->coordToPixel(yAxis->range().upper));
    if (y > bottom)
        return bottom;
    if (y < top)
        return top;
    return y;
}

// Callers clamp x beforehand. The key is updated along with the pixels, because the label text and
// the line's place after a resize are taken from the key.
void CustomPlotEx::moveVerticalLine(int x)
{
    CursorLine &v = cursorLines[verticalLine];
    v.line.setP1(QPoint(x, v.line.y1()));
    v.line.setP2(QPoint(x, v.line.y2()));
    v.key = xAxis->pixelToCoord(x);
}

void CustomPlotEx::moveHorizontalLine(int y)
{
    CursorLine &h = cursorLines[horizontalLine];
    h.line.setP1(QPoint(h.line.x1(), y));
    h.line.setP2(QPoint(h.line.x2(), y));
    h.value = yAxis->pixelToCoord(y);
}

// Tests a set of held buttons, as a move event reports no single button that caused it.
bool CustomPlotEx::leftOrRight(Qt::MouseButtons buttons)
{
    return buttons & (Qt::LeftButton | Qt::RightButton);
}

// ---- mouse -------------------------------------------------------------------------------

void CustomPlotEx::mousePressEvent(QMouseEvent *event)
{
    if (mouseLocked)
        return;
    const QPoint pos = event->position().toPoint();
    if (manualGraphMode) {
        // The start is kept in axis units, and each press begins a new line: the previous one is
        // cleared, so the graph never holds more than one stroke.
        manualStartKey = xAxis->pixelToCoord(pos.x());
        manualStartValue = yAxis->pixelToCoord(pos.y());
        if (manualGraph) {
            manualGraph->data()->clear();
            manualGraph->addData(manualStartKey, manualStartValue);
        }
        manualDrawing = true;
        replot(rpRefreshHint);
        return;
    }
    CursorLine &v = cursorLines[verticalLine];
    CursorLine &h = cursorLines[horizontalLine];
    if (cursorLinesShown && (v.visible || h.visible)) {
        const int x = clampX(pos.x());
        const int y = clampY(pos.y());
        // A line that mouseMove marked as grabbed moves alone, the vertical one first if both are.
        // With neither grabbed, both lines jump to the pointer.
        if (v.grabbed) {
            moveVerticalLine(x);
        } else if (h.grabbed) {
            moveHorizontalLine(y);
        } else {
            moveVerticalLine(x);
            moveHorizontalLine(y);
        }
        // Both records are marked whichever line moved: mouseMove takes either flag as a drag in
        // progress, and mouseRelease clears grabbed only on records that are pressed.
        v.pressed = h.pressed = true;
        resetSelectArea();
        update();
        return;
    }
    // Only here does the library see the press. Its range dragging and selecting start from that
    // call, so a drag in the modes handled here does not pan the chart.
    if (!selectAreaMode) {
        QCustomPlot::mousePressEvent(event);
        return;
    }
    if (leftOrRight(event->buttons())) {
        if (bandExists && band->geometry().contains(pos)) {
            pressPos = pos; // a band drag starts
        } else {
            // The reset must come first: it zeroes pressPos and hides the band, which would undo
            // the new press point and the show() below.
            resetSelectArea();
            pressPos = QPoint(clampX(pos.x()), 0);
            selectedKeyRange = QCPRange(0, 0);
            band->show();
            selectAreaLabel->show();
        }
    }
    replot(rpRefreshHint);
}

void CustomPlotEx::mouseReleaseEvent(QMouseEvent *event)
{
    // The lock silences the slot as well, since the library emits mouseRelease from this base
    // handler. The same holds for moves and the wheel.
    if (!mouseLocked)
        QCustomPlot::mouseReleaseEvent(event);
}

void CustomPlotEx::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!mouseLocked)
        QCustomPlot::mouseDoubleClickEvent(event);
}

void CustomPlotEx::mouseMoveEvent(QMouseEvent *event)
{
    if (!mouseLocked)
        QCustomPlot::mouseMoveEvent(event);
}

void CustomPlotEx::wheelEvent(QWheelEvent *event)
{
    // With wheel zoom off no mouseWheel signal is emitted either, so turning the wheel leaves an
    // existing band in place.
    if (!mouseLocked && wheelZoomEnabled)
        QCustomPlot::wheelEvent(event);
}

// The empty body leaves the event accepted, so key presses stop here and do not travel on to the
// parent widget.
void CustomPlotEx::keyPressEvent(QKeyEvent *) {}

void CustomPlotEx::mousePress(QMouseEvent *) {}

void CustomPlotEx::mouseMove(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (manualGraphMode && manualDrawing) {
        if (manualGraph) {
            // Rebuilt from the stored start on each move, so the graph holds just two points, the
            // start and the current pointer position, and not the path between them.
            manualGraph->data()->clear();
            manualGraph->addData(manualStartKey, manualStartValue);
            manualGraph->addData(xAxis->pixelToCoord(pos.x()), yAxis->pixelToCoord(pos.y()));
        }
        replot(rpRefreshHint);
        return;
    }
    CursorLine &v = cursorLines[verticalLine];
    CursorLine &h = cursorLines[horizontalLine];
    if (cursorLinesShown && (v.visible || h.visible)) {
        if (v.pressed || h.pressed) {
            const int x = clampX(pos.x());
            const int y = clampY(pos.y());
            // The same choice as on the press: a grabbed vertical line moves alone, a grabbed
            // horizontal line moves alone, and otherwise both follow the pointer.
            if (v.grabbed) {
                moveVerticalLine(x);
            } else {
                if (!h.grabbed)
                    moveVerticalLine(x);
                moveHorizontalLine(y);
            }
            update();
            return;
        }
        // Grabbing needs the pointer on exactly the line's pixel column or row. An invisible line
        // cannot be grabbed.
        const bool onVertical = v.visible && pos.x() == v.line.x1();
        const bool onHorizontal = h.visible && pos.y() == h.line.y1();
        if (onVertical || onHorizontal) {
            setCursor(Qt::PointingHandCursor);
            v.grabbed = v.grabbed || onVertical;
            h.grabbed = h.grabbed || onHorizontal;
            return;
        }
    }

    // The argument false also returns objects that the user cannot select, so the resize cursors
    // appear over an axis whether or not it is selectable.
    const QList<QCPLayerable *> under = layerableListAt(pos, false);
    if (under.contains(xAxis))
        setCursor(Qt::SizeHorCursor);
    else if (under.contains(yAxis) || (yAxis2 && under.contains(yAxis2)))
        setCursor(Qt::SizeVerCursor);
    else
        setCursor(Qt::ArrowCursor);

    if (bandExists && leftOrRight(event->buttons())) {
        removeMarkers();
        // The band moves by the pointer's step since the last event, hence the update of pressPos.
        // A step that would push an edge past the axis range is dropped whole: with an upper limit
        // of 600, a band at 500 of width 80 takes a step of 15 (right edge 595) but not one of 30
        // (610).
        const int dx = pos.x() - pressPos.x();
        pressPos = pos;
        const QRect geometry = band->geometry();
        const int left = geometry.x() + dx;
        if (left >= xLowerLimit() && left + geometry.width() <= xUpperLimit()) {
            band->move(left, geometry.y());
            selectAreaLabel->move(selectAreaLabel->x() + dx, selectAreaLabel->y());
        }
        selectedKeyRange = selectAreaKeyRange();
    } else if (selectAreaMode && leftOrRight(event->buttons())) {
        endPos = QPoint(clampX(pos.x()), height());
        band->setGeometry(spanned(pressPos, endPos));
        selectedKeyRange = selectAreaKeyRange();
        // The text must be set before the label is placed, because positionSelectAreaLabel
        // measures it.
        selectAreaLabel->setText(
            tr("宽度") + "："
            + QLocale().toString(std::abs(selectedKeyRange.upper - selectedKeyRange.lower), 'f', 6));
        positionSelectAreaLabel();
    }
}

void CustomPlotEx::mouseRelease(QMouseEvent *event)
{
    // Ends this stroke only; the mode stays open and the next press draws another.
    manualDrawing = false;
    // A press without a move leaves one point and is not reported.
    if (manualGraphMode && manualGraph && manualGraph->dataCount() >= 2) {
        QMap<double, double> points;
        // The map keeps one value per key, so a line drawn straight up or down arrives as a single
        // entry. Keys come out ascending even when the line was drawn from right to left.
        for (const QCPGraphData &point : *manualGraph->data())
            points.insert(point.key, point.value);
        emit manualGraphFinish(points);
    }
    for (CursorLine &record : cursorLines) {
        if (record.pressed)
            record.pressed = record.grabbed = false;
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // Emitted before the click test below, so receivers are told of a plain click too, not only of
    // a drawn or moved band.
    if (selectAreaMode)
        emit selectAreaFinish();
    if (bandExists)
        return; // a band drag ended
    // A new band's press point lies on the top edge (y 0), so a click is a
    // release at the press point's clamped x.
    if (clampX(event->position().toPoint().x()) == pressPos.x())
        clearBand();
    else
        bandExists = true;
}

void CustomPlotEx::mouseWheel(QWheelEvent *)
{
    // A zoom changes the axis range under the band, whose pixels would then stand for other keys.
    // Band and markers are therefore dropped, though only in selection mode.
    resetSelectArea();
}

// ---- painting and resizing ---------------------------------------------------------------

void CustomPlotEx::paintEvent(QPaintEvent *event)
{
    // The library first copies its finished buffers to the widget and the cursor lines are painted
    // on top. That is why moving a line needs only update() and no replot.
    QCustomPlot::paintEvent(event);
    QPainter painter(this);
    painter.save();
    painter.setPen(QPen(QColor(87, 152, 252, 255), 2));
    const CursorLine &v = cursorLines[verticalLine];
    const CursorLine &h = cursorLines[horizontalLine];
    for (const CursorLine &record : std::as_const(cursorLines)) {
        if (!record.visible)
            continue;
        painter.drawLine(record.line);
        // A non-empty text from setShowText replaces the coordinates; an empty one brings them
        // back.
        const QVariant fixed = lineLabel->property("ShowText");
        QString text = fixed.isValid() ? fixed.toString() : QString();
        if (text.isEmpty()) {
            const QLocale locale;
            text = QString("X:%1 Y:%2")
                       .arg(locale.toString(v.key, 'f', 4), locale.toString(h.value, 'f', 4));
        }
        lineLabel->setText(text);
        QFont font;
        font.setPointSize(20);
        const QFontMetrics metrics(font);
        lineLabel->setGeometry(QRect(v.line.x2() + 2, h.line.y2() - 2, metrics.horizontalAdvance(text),
                                     metrics.height())
                                   .normalized());
    }
    painter.restore();
}

void CustomPlotEx::resizeEvent(QResizeEvent *event)
{
    // A plot laid out to nothing (a page that is not shown yet) keeps the
    // viewport it had: the library would replot into empty paint buffers,
    // which only warns. The first real size replots it.
    if (event->size().isEmpty()) {
        QWidget::resizeEvent(event);
        return;
    }
    // Must come before the code below: it lays out the axes for the new size, and only then does
    // coordToPixel give the new positions.
    QCustomPlot::resizeEvent(event);
    if (band->isVisible()) {
        pressPos = QPoint(pressPos.x(), 0);
        endPos = QPoint(int(std::lround(xAxis->coordToPixel(selectedKeyRange.upper))), height());
        band->setGeometry(spanned(pressPos, endPos));
        positionSelectAreaLabel();
    }
    if (cursorLinesShown) {
        const int x = int(xAxis->coordToPixel(cursorLines[verticalLine].key));
        const int y = int(yAxis->coordToPixel(cursorLines[horizontalLine].value));
        cursorLines[verticalLine].line = QLine(x, 0, x, height());
        cursorLines[horizontalLine].line = QLine(0, y, width(), y);
    }
}

void CustomPlotEx::positionSelectAreaLabel()
{
    if (selectAreaLabel->isHidden())
        selectAreaLabel->show();
    const QFontMetrics metrics(selectAreaLabel->font());
    const QString text = selectAreaLabel->text();
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    // Centres the text on the band for either drag direction. Press 100, end 300 and text width 80
    // give 100 + 100 − 40 = 160; press 300 and end 100 give 300 − 100 − 40 = 160 as well.
    const int x = pressPos.x() + (endPos.x() - pressPos.x()) / 2 - textWidth / 2;
    const int y = pressPos.y() + band->height() / 2 - textHeight / 2;
    selectAreaLabel->setGeometry(QRect(x, y, textWidth, textHeight).normalized());
}

// ---- selection ---------------------------------------------------------------------------

void CustomPlotEx::clearBand()
{
    band->resize(0, 0);
    band->hide();
    selectAreaLabel->setText(QString());
    selectAreaLabel->hide();
    bandExists = false;
}

void CustomPlotEx::openSelectArea()
{
    selectAreaMode = true;
}

void CustomPlotEx::closeSelectArea()
{
    // Switched on for a moment because resetSelectArea does nothing outside the mode. This way a
    // band placed by setSelectArea without the mode is removed too.
    selectAreaMode = true;
    resetSelectArea();
    selectAreaMode = false;
}

void CustomPlotEx::resetSelectArea()
{
    if (!selectAreaMode)
        return;
    pressPos = endPos = QPoint(0, 0);
    removeMarkers();
    clearBand();
}

void CustomPlotEx::setSelectArea(double keyFrom, double keyTo)
{
    resetSelectArea();
    pressPos = QPoint(int(xAxis->coordToPixel(keyFrom)), 0);
    endPos = QPoint(int(xAxis->coordToPixel(keyTo)), height());
    band->setGeometry(spanned(pressPos, endPos));
    band->show();
    // Read back from the band, whose edges are whole pixels, so the range can differ slightly from
    // the keys passed in.
    selectedKeyRange = selectAreaKeyRange();
}

QCPRange CustomPlotEx::selectAreaKeyRange() const
{
    const QRect g = band->geometry();
    // x + width is the far edge as laid down by spanned; QRect::right() would fall one pixel
    // short.
    QCPRange range(xAxis->pixelToCoord(g.x()), xAxis->pixelToCoord(g.x() + g.width()));
    range.normalize();
    return range;
}

QCPRange CustomPlotEx::selectAreaValueRange() const
{
    const QRect g = band->geometry();
    // The bottom edge comes first because it has the lower value. The band covers the full widget
    // height, margins included, so this range reaches beyond that of the value axis.
    QCPRange range(yAxis->pixelToCoord(g.y() + g.height()), yAxis->pixelToCoord(g.y()));
    range.normalize();
    return range;
}

QMap<double, double> CustomPlotEx::selectAreaData(int index) const
{
    return setSelectedValueRange(QCustomPlot::graph(index));
}

// Changes nothing despite its name: it returns a copy of the graph's points inside the band, and
// an empty map for a null graph.
QMap<double, double> CustomPlotEx::setSelectedValueRange(QCPGraph *graph) const
{
    if (!graph)
        return {};
    return setSelectedValueRange(*graph->data());
}

namespace {

// The points of a graph's or curve's data whose keys lie in `range`.
template<typename Container>
QMap<double, double> pointsInKeys(const Container &data, const QCPRange &range)
{
    QMap<double, double> points;
    // All points are visited, since a curve's data is ordered by its parameter t and its keys may
    // run back and forth. Both range ends count as inside; of several points with one key the last
    // stays.
    for (auto point = data.constBegin(); point != data.constEnd(); ++point) {
        if (point->key >= range.lower && point->key <= range.upper)
            points.insert(point->key, point->value);
    }
    return points;
}

} // namespace

QMap<double, double> CustomPlotEx::setSelectedValueRange(const QCPGraphDataContainer &graph) const
{
    return pointsInKeys(graph, selectAreaKeyRange());
}

QMap<double, double> CustomPlotEx::selectAreaDataList(const QCPCurveDataContainer &curve) const
{
    return pointsInKeys(curve, selectAreaKeyRange());
}

// Computes no average: it splits the key span of the selected points into equal sections and draws
// a vertical marker at each boundary. Keys from 2 to 10 in 4 sections give markers at 2, 4, 6, 8
// and 10. The span runs between the outermost points, not the band's edges.
void CustomPlotEx::averageOfSelection(int index, int sections)
{
    const QMap<double, double> points = selectAreaData(index);
    if (points.size() <= 1 || sections < 1)
        return;
    removeMarkers();
    const double first = points.firstKey();
    const double last = points.lastKey();
    const double low = selectAreaValueRange().lower;
    if (legend->visible())
        legend->setVisible(false);
    markerPoints.clear();
    for (int f = 0; f <= sections; ++f) {
        const double g = first + (last - first) / sections * f;
        double v;
        const auto exact = points.constFind(g);
        if (exact != points.cend()) {
            v = exact.value();
        } else {
            const auto after = points.upperBound(g);
            // Rounding can put the last boundary just past the last key, where no later point is
            // left to interpolate with; that marker is skipped.
            if (after == points.cend() || after == points.cbegin())
                continue;
            const auto before = std::prev(after);
            // Linear between the neighbours: with (4, 10) and (6, 14), g = 5 gives 10 + 1 · (−4) /
            // (−2) = 12.
            v = before.value()
                + (g - before.key()) * (before.value() - after.value()) / (before.key() - after.key());
        }
        SmoothGraph *marker = addGraph();
        marker->setLineStyle(QCPGraph::lsLine);
        marker->addData(g, low);
        marker->addData(g, v);
        markerPoints.append(QPointF(g, v));
        markerGraphs.append(marker);
    }
    replot(rpRefreshHint);
}

void CustomPlotEx::removeMarkers()
{
    // The pointers become null when a graph was deleted elsewhere, so such markers are passed
    // over. markerPoints keeps its values until averageOfSelection fills it anew.
    for (const QPointer<QCPGraph> &marker : std::as_const(markerGraphs)) {
        if (marker) {
            marker->data()->clear();
            removeGraph(marker);
        }
    }
    markerGraphs.clear();
    // This runs on each step of a band drag; the queued refresh lets the event loop merge several
    // repaints into one.
    replot(rpQueuedRefresh);
}

// ---- manual graph ------------------------------------------------------------------------

void CustomPlotEx::openManualGraph()
{
    // Opening again while the mode is on reuses the graph and only empties it.
    if (!manualGraph) {
        SmoothGraph *g = addGraph();
        g->setName("manualGraph");
        g->setPen(QPen(QColor(255, 0, 0, 255), 3));
        g->setLineStyle(QCPGraph::lsLine);
        g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 8));
        manualGraph = g;
    }
    manualGraphMode = true;
    manualGraph->data()->clear();
    replot(rpRefreshHint);
}

void CustomPlotEx::closeManualGraph()
{
    if (manualGraph)
        removeGraph(manualGraph);
    manualGraphMode = false;
    // removeGraph has deleted the graph, so the pointer must not outlive it; openManualGraph also
    // takes null as the sign to create a new one.
    manualGraph = nullptr;
    replot(rpRefreshHint);
}

// ---- cursor lines ------------------------------------------------------------------------

void CustomPlotEx::showVerticalCursor(bool on, bool showLabel)
{
    cursorLinesShown = on;
    CursorLine &v = cursorLines[verticalLine];
    if (on) {
        // Starts in the middle of the widget, with the key read from that same pixel so that line
        // and label agree.
        v.line = QLine(width() / 2, 0, width() / 2, height());
        v.visible = true;
        v.grabbed = false;
        v.key = xAxis->pixelToCoord(width() / 2);
        if (showLabel)
            lineLabel->show();
    } else {
        v.visible = false;
        lineLabel->hide();
    }
    update();
}

void CustomPlotEx::showHorizontalCursor(bool on, bool showLabel)
{
    cursorLinesShown = on;
    CursorLine &h = cursorLines[horizontalLine];
    if (on) {
        h.line = QLine(0, height() / 2, width(), height() / 2);
        h.visible = true;
        h.grabbed = false;
        h.value = yAxis->pixelToCoord(height() / 2);
        if (showLabel)
            lineLabel->show();
    } else {
        h.visible = false;
        lineLabel->hide();
    }
    update();
}

void CustomPlotEx::showVerticalCursorAt(bool on, double key, bool showLabel)
{
    showVerticalCursor(on, showLabel);
    if (on) {
        const int x = int(xAxis->coordToPixel(key));
        CursorLine &v = cursorLines[verticalLine];
        v.line = QLine(x, 0, x, height());
        // Stored as given instead of being read back from the truncated pixel, so the label shows
        // the exact key and resizes add no drift.
        v.key = key;
    }
}

void CustomPlotEx::showCursorLines()
{
    showVerticalCursor(true, true);
    showHorizontalCursor(true, true);
}

void CustomPlotEx::hideCursorLines()
{
    cursorLinesShown = false;
    cursorLines[verticalLine].visible = false;
    update();
    cursorLines[horizontalLine].visible = false;
    lineLabel->hide();
    update();
}

double CustomPlotEx::cursorKey() const
{
    // Taken from the line's whole pixel, so after showVerticalCursorAt it can differ from the key
    // passed in by less than one pixel's worth.
    return xAxis->pixelToCoord(cursorLines[verticalLine].line.x1());
}

bool CustomPlotEx::isVerticalCursorShown() const
{
    return cursorLinesShown && cursorLines[verticalLine].visible;
}

void CustomPlotEx::setShowText(const QString &text)
{
    // Only stored here; paintEvent picks it up the next time the widget is painted.
    lineLabel->setProperty("ShowText", text);
}

void CustomPlotEx::setCursorLabelVisible(bool visible)
{
    cursorLines[verticalLine].labelVisible = visible;
}

// The centre is the first point at or after the cursor. Points before it come nearest first, those
// after it ascending: with keys 1 to 6, the cursor at 3.4, before 2 and after 1, the keys returned
// are 3, 2, 4, 5.
QList<QPointF> CustomPlotEx::pointsAroundCursor(int index, int before, int after) const
{
    QList<QPointF> around;
    const QCPGraph *g = QCustomPlot::graph(index);
    if (!g)
        return around;
    const QCPGraphDataContainer &data = *g->data();
    double k = xAxis->pixelToCoord(cursorLines[verticalLine].line.x1());
    double v = 0;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        if (std::abs(it->key - k) < 1e-8) {
            v = it->value;
            break;
        }
        if (it->key > k) {
            k = it->key;
            v = it->value;
            break;
        }
    }
    int appended = 0;
    for (auto it = data.constEnd(); it != data.constBegin();) {
        --it;
        if (it->key < k) {
            around.append(QPointF(it->key, it->value));
            ++appended;
        }
        if (appended >= before)
            break;
    }
    around.append(QPointF(k, v));
    appended = 0;
    for (auto it = data.constBegin(); it != data.constEnd(); ++it) {
        if (it->key > k) {
            around.append(QPointF(it->key, it->value));
            ++appended;
        }
        if (appended >= after)
            break;
    }
    // All or nothing: too few neighbours on either side, as near the ends of the data, give an
    // empty list.
    if (around.size() < before + after + 1)
        around.clear();
    return around;
}

void CustomPlotEx::fitValueRange(int index, double margin)
{
    const QCPGraph *g = QCustomPlot::graph(index);
    if (!g)
        return;
    bool found = false;
    const QCPRange keys = g->getKeyRange(found, QCP::sdBoth);
    // The margin is a fraction of each bound's own size, not of the span: keys 100 to 200 with
    // margin 0.1 give 90 to 220, and a bound of 0 gets no margin.
    if (found)
        xAxis->setRange(keys.lower - std::abs(keys.lower * margin), keys.upper + std::abs(keys.upper * margin));
    const QCPRange values = g->getValueRange(found, QCP::sdBoth);
    if (found) {
        qCDebug(lcQuorCharts) << "valueRang:" << values.upper - values.lower;
        // A flat curve gets a fixed window of 10 units around its middle, so small noise does not
        // fill the chart: values 20 to 24 give 17 to 27. The margin is not used then.
        if (values.upper - values.lower < 10) {
            const double centre = (values.lower + values.upper) / 2;
            yAxis->setRange(centre - 5, centre + 5);
        } else {
            yAxis->setRange(values.lower - std::abs(values.lower * margin),
                            values.upper + std::abs(values.upper * margin));
        }
    }
    replot(rpRefreshHint);
}
