/*
 * Adds three mouse tools to a QCustomPlot: drawing a straight line by hand, moving cursor lines,
 * and selecting a key range with a rubber band. A press is handled in the event override, which
 * tries the tools in that order and hands the event to QCustomPlot only when none is on. Moves and
 * releases go to QCustomPlot first, whose signals lead back to the slots here. The band and the
 * cursor lines are drawn in pixels, while their keys and values are stored beside them so that a
 * resize can place them again.
 */
#include "customplotex.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <cmath>

namespace {

// The labels' font, whatever the program's font size.
constexpr int kLabelPointSize = 20;
const QColor kCursorLineColour(87, 152, 252, 255);

// The rectangle between two corners, of exactly their distance each way.
QRect spanned(const QPoint &a, const QPoint &b)
{
    // Built from a width and height because QRect's two-corner constructor counts both corner
    // pixels. Corners at x 100 and 150 give a width of 50 here, not 51, and bandKeyRange() relies
    // on x + width being the second corner.
    return QRect(qMin(a.x(), b.x()), qMin(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

QFont labelFont()
{
    QFont font;
    font.setPointSize(kLabelPointSize);
    return font;
}

// A label child of the plot, hidden, with a transparent background.
QLabel *plotLabel(QWidget *plot, const QString &name, const QString &style, const QString &text)
{
    auto *label = new QLabel(plot);
    label->setObjectName(name);
    label->setStyleSheet(style);
    label->setText(text);
    label->setFont(labelFont());
    label->hide();
    return label;
}

} // namespace

// The plot starts as the child of an empty widget made here, which is kept in m_holder until the
// plot is given another parent.
CustomPlotEx::CustomPlotEx() : QCustomPlot(new QWidget)
{
    m_holder = parentWidget();
    // Registered under its name so that manualGraphFinish can carry the map through a queued
    // connection.
    qRegisterMetaType<QMap<double, double>>("QMap<double,double>");
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                    | QCP::iSelectLegend);
    setPlottingHints(QCP::phFastPolylines | QCP::phImmediateRefresh | QCP::phCacheLabels);
    setNoAntialiasingOnDrag(true);

    m_band = new QRubberBand(QRubberBand::Rectangle, this);
    m_band->resize(0, 0);

    m_vertical.line = QLine(width() / 2, 0, width() / 2, height());
    m_horizontal.line = m_vertical.line;

    m_selectAreaLabel = plotLabel(
        this, QStringLiteral("selectAreaLabel"),
        QStringLiteral("QLabel#selectAreaLabel{background-color:rgba(255,255,255,0);color:#000000;}"),
        tr("宽度：0.000000"));
    m_lineLabel = plotLabel(this, QStringLiteral("LineLabel"),
                            QStringLiteral("QLabel#LineLabel{background-color:rgba(255,255,255,0);}"),
                            QStringLiteral("X：0.00"));

    // QCustomPlot emits these signals from its own event handlers, so a slot runs only when the
    // matching override below passes the event on.
    connect(this, &QCustomPlot::mousePress, this, &CustomPlotEx::mousePress);
    connect(this, &QCustomPlot::mouseMove, this, &CustomPlotEx::mouseMove);
    connect(this, &QCustomPlot::mouseRelease, this, &CustomPlotEx::mouseRelease);
    connect(this, &QCustomPlot::mouseWheel, this, &CustomPlotEx::mouseWheel);
}

CustomPlotEx::~CustomPlotEx()
{
    // Still in its own holder: the holder goes after the plot has left it.
    if (m_holder)
        m_holder->deleteLater();
}

bool CustomPlotEx::event(QEvent *event)
{
    // Once the plot has another parent the holder is of no more use. Clearing the pointer keeps
    // the destructor and later parent changes from touching it again.
    if (event->type() == QEvent::ParentChange && m_holder && parentWidget() != m_holder) {
        m_holder->deleteLater();
        m_holder = nullptr;
    }
    return QCustomPlot::event(event);
}

// ---- pixel limits ------------------------------------------------------------------------

int CustomPlotEx::keyAxisLeft() const
{
    return int(xAxis->coordToPixel(xAxis->range().lower));
}

int CustomPlotEx::keyAxisRight() const
{
    return int(xAxis->coordToPixel(xAxis->range().upper));
}

int CustomPlotEx::clampX(int x) const
{
    // qBound needs its lower limit first, so this relies on the x axis running from left to right.
    return qBound(keyAxisLeft(), x, keyAxisRight());
}

int CustomPlotEx::clampY(int y) const
{
    // Pixel rows grow downwards, so the upper end of the value range is the smaller pixel and the
    // lower limit.
    const int top = int(yAxis->coordToPixel(yAxis->range().upper));
    const int bottom = int(yAxis->coordToPixel(yAxis->range().lower));
    return qBound(top, y, bottom);
}

bool CustomPlotEx::leftOrRight(Qt::MouseButtons buttons)
{
    // Tests the buttons held down, since a move event names no single button of its own.
    return buttons & (Qt::LeftButton | Qt::RightButton);
}

QCPRange CustomPlotEx::bandKeyRange() const
{
    const QRect g = m_band->geometry();
    // The right end is x + width, the second corner given to spanned(); QRect::right() would be
    // one pixel short.
    QCPRange range(xAxis->pixelToCoord(g.x()), xAxis->pixelToCoord(g.x() + g.width()));
    range.normalize();
    return range;
}

// ---- mouse -------------------------------------------------------------------------------

void CustomPlotEx::mousePressEvent(QMouseEvent *event)
{
    if (m_mouseLocked)
        return;
    const QPoint pos = event->position().toPoint();
    // Manual drawing goes first. The start is kept in axis coordinates, and the old line is
    // emptied so that a click without a move leaves one point, too few for mouseRelease() to
    // report.
    if (manualGraphActive()) {
        m_manualStartKey = xAxis->pixelToCoord(pos.x());
        m_manualStartValue = yAxis->pixelToCoord(pos.y());
        m_manualGraph->data()->clear();
        m_manualGraph->addData(m_manualStartKey, m_manualStartValue);
        m_manualDrawing = true;
        replot(rpRefreshHint);
        return;
    }
    // The lines jump to the press point at once, and the pressed flags make the following moves
    // drag them. The event does not reach QCustomPlot, so no range drag begins.
    if (cursorLinesActive()) {
        moveCursorLines(pos);
        m_vertical.pressed = m_horizontal.pressed = true;
        resetSelectArea();
        update();
        return;
    }
    if (!m_selectAreaMode) {
        QCustomPlot::mousePressEvent(event);
        return;
    }
    if (leftOrRight(event->buttons())) {
        // A press inside a finished band starts dragging it and keeps the selection. A press
        // anywhere else drops the old band and begins a new one.
        if (m_bandExists && m_band->geometry().contains(pos)) {
            m_pressPos = pos; // the band is dragged
        } else {
            resetSelectArea();
            // The top edge here and height() as the end's y in mouseMove() make the band span the
            // full height; only x follows the pointer.
            m_pressPos = QPoint(clampX(pos.x()), 0);
            m_selectedKeyRange = QCPRange(0, 0);
            m_band->show();
            m_selectAreaLabel->show();
        }
    }
    replot(rpRefreshHint);
}

void CustomPlotEx::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_mouseLocked)
        QCustomPlot::mouseReleaseEvent(event);
}

void CustomPlotEx::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_mouseLocked)
        QCustomPlot::mouseDoubleClickEvent(event);
}

void CustomPlotEx::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_mouseLocked)
        QCustomPlot::mouseMoveEvent(event);
}

void CustomPlotEx::wheelEvent(QWheelEvent *event)
{
    if (!m_mouseLocked && wheelZoomEnabled)
        QCustomPlot::wheelEvent(event);
}

// Key presses stay with the plot.
void CustomPlotEx::keyPressEvent(QKeyEvent *) {}

void CustomPlotEx::mousePress(QMouseEvent *) {}

void CustomPlotEx::mouseMove(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (manualGraphActive() && m_manualDrawing) {
        // The line is rebuilt from its start to the pointer on each move, so it always has two
        // points and stays straight.
        m_manualGraph->data()->clear();
        m_manualGraph->addData(m_manualStartKey, m_manualStartValue);
        m_manualGraph->addData(xAxis->pixelToCoord(pos.x()), yAxis->pixelToCoord(pos.y()));
        replot(rpRefreshHint);
        return;
    }
    if (cursorLinesActive()) {
        if (m_vertical.pressed || m_horizontal.pressed) {
            moveCursorLines(pos);
            update();
            return;
        }
        // A line is grabbed when the pointer passes over its exact pixel, with no button needed.
        // The grab lasts until the release that ends a press, or until the line is shown or hidden
        // again, and decides which line moveCursorLines() moves.
        const bool onVertical = m_vertical.visible && pos.x() == m_vertical.line.x1();
        const bool onHorizontal = m_horizontal.visible && pos.y() == m_horizontal.line.y1();
        if (onVertical || onHorizontal) {
            setCursor(Qt::PointingHandCursor);
            m_vertical.grabbed = m_vertical.grabbed || onVertical;
            m_horizontal.grabbed = m_horizontal.grabbed || onHorizontal;
            return;
        }
    }
    // With no button held, the move only picks the pointer's shape, according to the axis beneath
    // it.
    if (!leftOrRight(event->buttons())) {
        const QList<QCPLayerable *> under = layerableListAt(pos, false);
        if (under.contains(xAxis))
            setCursor(Qt::SizeHorCursor);
        else if (under.contains(yAxis))
            setCursor(Qt::SizeVerCursor);
        else
            setCursor(Qt::ArrowCursor);
        return;
    }
    if (m_bandExists) {
        // While a band is dragged, m_pressPos holds the pointer's last position, so dx is the step
        // since the previous event and not since the press.
        const int dx = pos.x() - m_pressPos.x();
        m_pressPos = pos;
        const QRect geometry = m_band->geometry();
        const int left = geometry.x() + dx;
        // A step that would take either edge outside the key axis is refused whole. With the axis
        // ending at pixel 450, a band at 400 of width 40 cannot move by 15, as 415 + 40 is 455.
        if (left >= keyAxisLeft() && left + geometry.width() <= keyAxisRight()) {
            m_band->move(left, geometry.y());
            m_selectAreaLabel->move(m_selectAreaLabel->x() + dx, m_selectAreaLabel->y());
        }
        m_selectedKeyRange = bandKeyRange();
    } else if (m_selectAreaMode) {
        m_endPos = QPoint(clampX(pos.x()), height());
        m_band->setGeometry(spanned(m_pressPos, m_endPos));
        m_selectedKeyRange = bandKeyRange();
        // The width is in axis units, not pixels.
        selectAreaWidth = std::abs(m_selectedKeyRange.upper - m_selectedKeyRange.lower);
        m_selectAreaLabel->setText(tr("宽度：") + QString::number(selectAreaWidth, 'f', 6));
        positionSelectAreaLabel();
    }
}

void CustomPlotEx::mouseRelease(QMouseEvent *event)
{
    m_manualDrawing = false;
    // Two points mean that the pointer moved after the press. The map holds one value per key, so
    // two points with the same key become one entry.
    if (manualGraphActive() && m_manualGraph->dataCount() >= 2) {
        QMap<double, double> points;
        for (const QCPGraphData &point : *m_manualGraph->data())
            points.insert(point.key, point.value);
        emit manualGraphFinish(points);
    }
    for (CursorLine *record : {&m_vertical, &m_horizontal}) {
        if (record->pressed)
            record->pressed = record->grabbed = false;
    }
    // The released button is no longer among buttons(), so button() is asked here.
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
    // Emitted for a new band, for a dragged one and for a plain click alike, and before the click
    // test below, so a directly connected receiver runs before clearBand().
    if (m_selectAreaMode)
        emit selectAreaFinish();
    if (m_bandExists || !m_selectAreaMode)
        return; // a band drag ended
    // A new band's press point lies on the top edge (y 0), so a click is a
    // release at the press point's clamped x.
    if (clampX(event->position().toPoint().x()) == m_pressPos.x())
        clearBand();
    else
        m_bandExists = true;
}

void CustomPlotEx::mouseWheel(QWheelEvent *)
{
    // The band is placed in pixels and zooming changes the keys beneath them, so the selection is
    // dropped. Outside area selection this does nothing.
    resetSelectArea();
}

// ---- painting and resizing ---------------------------------------------------------------

void CustomPlotEx::paintEvent(QPaintEvent *event)
{
    // The plot is painted first so that the cursor lines lie on top of it.
    QCustomPlot::paintEvent(event);
    if (!m_vertical.visible && !m_horizontal.visible)
        return;
    QPainter painter(this);
    painter.setPen(QPen(kCursorLineColour, 2));
    for (const CursorLine *record : {&m_vertical, &m_horizontal}) {
        if (record->visible)
            painter.drawLine(record->line);
    }
    // The label follows the lines' crossing, measured as it is shown.
    const QString text = cursorText();
    m_lineLabel->setText(text);
    const QFontMetrics metrics(labelFont());
    m_lineLabel->setGeometry(QRect(m_vertical.line.x2() + 2, m_horizontal.line.y2() - 2,
                                   metrics.horizontalAdvance(text), metrics.height())
                                 .normalized());
}

void CustomPlotEx::resizeEvent(QResizeEvent *event)
{
    QCustomPlot::resizeEvent(event);
    if (!m_band->isVisible() && !m_cursorLinesShown)
        return;
    // The conversions below use the axis rectangle, which must already fit the new size; with the
    // old layout the band and lines would land on the wrong keys.
    updateLayout(); // the axes' pixels for the new size
    if (m_band->isVisible()) {
        // The band is placed again from its stored keys, as its old pixels belong to the former
        // size. Rounding keeps a key that converts back to 99.9999 on pixel 100, where truncation
        // would give 99.
        m_pressPos = QPoint(int(std::lround(xAxis->coordToPixel(m_selectedKeyRange.lower))), 0);
        m_endPos = QPoint(int(std::lround(xAxis->coordToPixel(m_selectedKeyRange.upper))), height());
        m_band->setGeometry(spanned(m_pressPos, m_endPos));
        positionSelectAreaLabel();
    }
    if (m_cursorLinesShown) {
        // The stored key and value are only read here, so repeated resizing does not make the
        // cursor drift.
        const int x = int(xAxis->coordToPixel(m_cursorKey));
        const int y = int(yAxis->coordToPixel(m_cursorValue));
        m_vertical.line = QLine(x, 0, x, height());
        m_horizontal.line = QLine(0, y, width(), y);
    }
}

void CustomPlotEx::positionSelectAreaLabel()
{
    m_selectAreaLabel->show();
    const QFontMetrics metrics(m_selectAreaLabel->font());
    const QString text = m_selectAreaLabel->text();
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    // Centres the text between the two ends, whichever way the band was drawn. Ends at 100 and 200
    // with a text 60 wide give 100 + 50 - 30 = 120, and from 200 to 100 it is 200 - 50 - 30 = 120
    // as well.
    const int x = m_pressPos.x() + (m_endPos.x() - m_pressPos.x()) / 2 - textWidth / 2;
    const int y = m_pressPos.y() + m_band->height() / 2 - textHeight / 2;
    m_selectAreaLabel->setGeometry(QRect(x, y, textWidth, textHeight).normalized());
}

// ---- area selection ----------------------------------------------------------------------

void CustomPlotEx::clearBand()
{
    m_band->resize(0, 0);
    m_band->hide();
    m_selectAreaLabel->setText(QString());
    m_selectAreaLabel->hide();
    m_bandExists = false;
    selectAreaWidth = 0;
}

void CustomPlotEx::openSelectArea()
{
    m_selectAreaMode = true;
}

void CustomPlotEx::closeSelectArea()
{
    // resetSelectArea() does nothing while the mode is off, so the mode is switched on for the
    // call and off after it.
    m_selectAreaMode = true;
    resetSelectArea();
    m_selectAreaMode = false;
}

void CustomPlotEx::resetSelectArea()
{
    if (!m_selectAreaMode)
        return;
    m_pressPos = m_endPos = QPoint(0, 0);
    m_selectedKeyRange = QCPRange(0, 0);
    clearBand();
}

// ---- manual drawing ----------------------------------------------------------------------

// Manual drawing is on while its graph exists: the owner may have removed
// the plot's graphs.
bool CustomPlotEx::manualGraphActive() const
{
    return m_manualGraphMode && m_manualGraph;
}

void CustomPlotEx::openManualGraph()
{
    // A graph left from an earlier call is used again and only emptied, so repeated calls do not
    // add further graphs.
    if (!m_manualGraph) {
        m_manualGraph = addGraph();
        m_manualGraph->setName(QStringLiteral("manualGraph"));
        m_manualGraph->setPen(QPen(QColor(255, 0, 0, 255), 3));
        m_manualGraph->setLineStyle(QCPGraph::lsLine);
        m_manualGraph->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, 8));
    }
    m_manualGraphMode = true;
    m_manualGraph->data()->clear();
    replot(rpRefreshHint);
}

void CustomPlotEx::closeManualGraph()
{
    if (m_manualGraph)
        removeGraph(m_manualGraph);
    m_manualGraph = nullptr;
    m_manualGraphMode = false;
    m_manualDrawing = false;
    replot(rpRefreshHint);
}

// ---- cursor lines ------------------------------------------------------------------------

bool CustomPlotEx::cursorLinesActive() const
{
    return m_cursorLinesShown && (m_vertical.visible || m_horizontal.visible);
}

void CustomPlotEx::moveVerticalLine(int x)
{
    m_vertical.line = QLine(x, m_vertical.line.y1(), x, m_vertical.line.y2());
    m_cursorKey = xAxis->pixelToCoord(x);
}

void CustomPlotEx::moveHorizontalLine(int y)
{
    m_horizontal.line = QLine(m_horizontal.line.x1(), y, m_horizontal.line.x2(), y);
    m_cursorValue = yAxis->pixelToCoord(y);
}

void CustomPlotEx::moveCursorLines(const QPoint &pos)
{
    // A grabbed line moves alone, and with neither grabbed both follow the pointer. If both are
    // grabbed, at their crossing, only the vertical one moves.
    if (!m_horizontal.grabbed || m_vertical.grabbed)
        moveVerticalLine(clampX(pos.x()));
    if (!m_vertical.grabbed)
        moveHorizontalLine(clampY(pos.y()));
}

QString CustomPlotEx::cursorText() const
{
    // A text given to setShowText() replaces the coordinates until it is set empty again.
    // Otherwise key 12.5 and value 3 read "X:12.5000 Y:3.0000".
    if (!m_showText.isEmpty())
        return m_showText;
    return QStringLiteral("X:%1 Y:%2").arg(QString::number(m_cursorKey, 'f', 4), QString::number(m_cursorValue, 'f', 4));
}

void CustomPlotEx::showCursorLine(CursorLine &record, bool on, bool showLabel)
{
    m_cursorLinesShown = on;
    record.visible = on;
    record.grabbed = false;
    // Showing a line with showLabel false leaves the label as it was, so it does not hide a label
    // already on show.
    if (!on)
        m_lineLabel->hide();
    else if (showLabel)
        m_lineLabel->show();
    update();
}

void CustomPlotEx::showVerticalCursor(bool on, bool showLabel)
{
    if (on) {
        m_vertical.line = QLine(width() / 2, 0, width() / 2, height());
        m_cursorKey = xAxis->pixelToCoord(width() / 2);
    }
    showCursorLine(m_vertical, on, showLabel);
}

void CustomPlotEx::showHorizontalCursor(bool on, bool showLabel)
{
    if (on) {
        m_horizontal.line = QLine(0, height() / 2, width(), height() / 2);
        m_cursorValue = yAxis->pixelToCoord(height() / 2);
    }
    showCursorLine(m_horizontal, on, showLabel);
}

void CustomPlotEx::showVerticalCursorAt(bool on, double key, bool showLabel)
{
    // This puts the line in the middle of the plot first, so the wanted key must be set
    // afterwards. The key is stored as given, free of the rounding to a whole pixel.
    showVerticalCursor(on, showLabel);
    if (on) {
        const int x = int(xAxis->coordToPixel(key));
        m_vertical.line = QLine(x, 0, x, height());
        m_cursorKey = key;
    }
}

void CustomPlotEx::showCursorLines()
{
    showVerticalCursor(true, true);
    showHorizontalCursor(true, true);
}

void CustomPlotEx::hideCursorLines()
{
    m_cursorLinesShown = false;
    m_vertical.visible = m_horizontal.visible = false;
    m_lineLabel->hide();
    update();
}

double CustomPlotEx::cursorKey() const
{
    // Read back from the line's pixel through the axis as it is now, so the result can differ
    // slightly from a key given to showVerticalCursorAt().
    return xAxis->pixelToCoord(m_vertical.line.x1());
}

void CustomPlotEx::setShowText(const QString &text)
{
    m_showText = text;
    update();
}
