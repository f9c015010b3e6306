#include "customslider.h"

#include "dialogslog.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

CustomSlider::CustomSlider(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(100, 50);
    setMouseTracking(true);
    m_track.load(QStringLiteral(":/new/movira/sliderBackground"));
    m_handle.load(QStringLiteral(":/new/movira/sliderHandle"));
    placeHandle();
    update();
}

int CustomSlider::positionOf(int value) const
{
    const double ratio = std::clamp(double(value - m_minimum) / double(m_maximum - m_minimum), 0.0, 1.0);
    return m_margin + int(ratio * (width() - 2 * m_margin));
}

int CustomSlider::valueAt(int x) const
{
    const int usable = width() - 2 * m_margin;
    if (usable <= 0)
        return m_minimum;
    const double ratio = std::clamp(double(x - m_margin) / double(usable), 0.0, 1.0);
    return m_minimum + int(ratio * (m_maximum - m_minimum));
}

void CustomSlider::placeHandle()
{
    const int h = height();
    if (!m_handle.isNull()) {
        const int side = h / 3;
        m_margin = side / 2;
        m_handleRect = QRect(positionOf(m_value) - m_margin, h - side, side, side);
    } else {
        const int w = h / 2;
        m_handleRect = QRect(positionOf(m_value) - w / 2, 0, w, h);
    }
}

void CustomSlider::setValue(int value, bool notify)
{
    value = std::min(std::max(value, m_minimum), m_maximum);
    if (value == m_value)
        return;
    m_value = value;
    placeHandle();
    update();
    if (notify) {
        emit valueChanged(value);
        qCDebug(lcDialogs) << "valueChanged:" << value;
    }
}

void CustomSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        const QPoint point = event->position().toPoint();
        if (!m_handleRect.contains(point))
            setValue(valueAt(point.x()), true);
        m_pressed = true;
        emit sliderPressed();
    }
    QWidget::mousePressEvent(event);
}

void CustomSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed)
        setValue(valueAt(event->position().toPoint().x()), true);
    QWidget::mouseMoveEvent(event);
}

void CustomSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && m_pressed) {
        m_pressed = false;
        emit sliderReleased();
    }
    QWidget::mouseReleaseEvent(event);
}

void CustomSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_track.isNull())
        painter.fillRect(rect(), Qt::gray);
    else
        painter.drawPixmap(QRect(m_margin, 0, width() - 2 * m_margin, height() - m_handleRect.height() / 3), m_track);
    if (!m_handleRect.isValid())
        return;
    if (m_handle.isNull()) {
        painter.setBrush(Qt::blue);
        painter.drawRect(m_handleRect);
    } else {
        painter.drawPixmap(m_handleRect, m_handle);
    }
}

void CustomSlider::resizeEvent(QResizeEvent *event)
{
    placeHandle();
    QWidget::resizeEvent(event);
}
