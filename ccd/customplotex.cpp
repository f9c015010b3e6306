#include "customplotex.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QRubberBand>

#include <cmath>

namespace {

// The rectangle between two corners, of exactly their distance each way.
QRect spanned(const QPoint &a, const QPoint &b)
{
    return QRect(qMin(a.x(), b.x()), qMin(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
}

} // namespace

CustomPlotEx::CustomPlotEx() : QCustomPlot(new QWidget)
{
    m_holder = parentWidget();
    setInteractions(QCP::iRangeDrag | QCP::iRangeZoom | QCP::iSelectPlottables | QCP::iSelectAxes
                    | QCP::iSelectLegend);
    setPlottingHints(QCP::phFastPolylines | QCP::phImmediateRefresh | QCP::phCacheLabels);
    setNoAntialiasingOnDrag(true);

    m_band = new QRubberBand(QRubberBand::Rectangle, this);
    m_band->resize(0, 0);

    QFont labelFont;
    labelFont.setPointSize(20);
    m_selectAreaLabel = new QLabel(this);
    m_selectAreaLabel->setObjectName(QStringLiteral("selectAreaLabel"));
    m_selectAreaLabel->setStyleSheet(
        QStringLiteral("QLabel#selectAreaLabel{background-color:rgba(255,255,255,0);color:#000000;}"));
    m_selectAreaLabel->setText(tr("宽度：0.000000"));
    m_selectAreaLabel->setFont(labelFont);
    m_selectAreaLabel->hide();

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
    if (event->type() == QEvent::ParentChange && m_holder && parentWidget() != m_holder) {
        m_holder->deleteLater();
        m_holder = nullptr;
    }
    return QCustomPlot::event(event);
}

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
    return qBound(keyAxisLeft(), x, keyAxisRight());
}

bool CustomPlotEx::leftOrRight(Qt::MouseButtons buttons)
{
    return buttons & (Qt::LeftButton | Qt::RightButton);
}

QCPRange CustomPlotEx::bandKeyRange() const
{
    const QRect g = m_band->geometry();
    QCPRange range(xAxis->pixelToCoord(g.x()), xAxis->pixelToCoord(g.x() + g.width()));
    range.normalize();
    return range;
}

void CustomPlotEx::mousePressEvent(QMouseEvent *event)
{
    if (!m_selectAreaMode) {
        QCustomPlot::mousePressEvent(event);
        return;
    }
    if (leftOrRight(event->buttons())) {
        const QPoint pos = event->position().toPoint();
        if (m_bandExists && m_band->geometry().contains(pos)) {
            m_pressPos = pos; // the band is dragged
        } else {
            resetSelectArea();
            m_pressPos = QPoint(clampX(pos.x()), 0);
            m_selectedKeyRange = QCPRange(0, 0);
            m_band->show();
            m_selectAreaLabel->show();
        }
    }
    replot(rpRefreshHint);
}

void CustomPlotEx::mouseMove(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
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
        const int dx = pos.x() - m_pressPos.x();
        m_pressPos = pos;
        const QRect geometry = m_band->geometry();
        const int left = geometry.x() + dx;
        if (left >= keyAxisLeft() && left + geometry.width() <= keyAxisRight()) {
            m_band->move(left, geometry.y());
            m_selectAreaLabel->move(m_selectAreaLabel->x() + dx, m_selectAreaLabel->y());
        }
        m_selectedKeyRange = bandKeyRange();
    } else if (m_selectAreaMode) {
        m_endPos = QPoint(clampX(pos.x()), height());
        m_band->setGeometry(spanned(m_pressPos, m_endPos));
        m_selectedKeyRange = bandKeyRange();
        selectAreaWidth = std::abs(m_selectedKeyRange.upper - m_selectedKeyRange.lower);
        m_selectAreaLabel->setText(tr("宽度：") + QString::number(selectAreaWidth, 'f', 6));
        positionSelectAreaLabel();
    }
}

void CustomPlotEx::mouseRelease(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton)
        return;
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
    resetSelectArea();
}

void CustomPlotEx::resizeEvent(QResizeEvent *event)
{
    QCustomPlot::resizeEvent(event);
    if (!m_band->isVisible())
        return;
    updateLayout(); // the axes' pixels for the new size
    m_pressPos = QPoint(int(std::lround(xAxis->coordToPixel(m_selectedKeyRange.lower))), 0);
    m_endPos = QPoint(int(std::lround(xAxis->coordToPixel(m_selectedKeyRange.upper))), height());
    m_band->setGeometry(spanned(m_pressPos, m_endPos));
    positionSelectAreaLabel();
}

void CustomPlotEx::positionSelectAreaLabel()
{
    m_selectAreaLabel->show();
    const QFontMetrics metrics(m_selectAreaLabel->font());
    const QString text = m_selectAreaLabel->text();
    const int textWidth = metrics.horizontalAdvance(text);
    const int textHeight = metrics.height();
    const int x = m_pressPos.x() + (m_endPos.x() - m_pressPos.x()) / 2 - textWidth / 2;
    const int y = m_pressPos.y() + m_band->height() / 2 - textHeight / 2;
    m_selectAreaLabel->setGeometry(QRect(x, y, textWidth, textHeight).normalized());
}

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
