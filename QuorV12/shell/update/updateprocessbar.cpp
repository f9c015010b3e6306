#include "updateprocessbar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

updateProcessBar::updateProcessBar(QWidget *parent) : QWidget(parent)
{
    m_refreshTimer = new QTimer(this);
    connect(m_refreshTimer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    m_refreshTimer->start(80);
}

void updateProcessBar::setValue(int value)
{
    if (value < m_minimum)
        m_value = m_minimum;
    else if (value <= m_maximum)
        m_value = value;
}

void updateProcessBar::paintEvent(QPaintEvent *)
{
    const int w = width();
    const int h = height();
    const int side = std::min(w, h);
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    const double diameter = side - m_borderWidth;
    QPainterPath circle;
    circle.addEllipse(QRectF((w - diameter) / 2.0, (h - diameter) / 2.0, diameter, diameter));
    painter.setClipPath(circle);
    if (m_borderWidth > 0)
        painter.setPen(QPen(m_borderColor, m_borderWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(m_circleColor);
    painter.drawPath(circle);

    const int s = side - 2 * m_borderWidth;
    const int x0 = (w - s) / 2;
    const int y0 = (h - s) / 2;
    QPainterPath clip;
    clip.addEllipse(x0, y0, s, s);
    const int bottom = y0 + s;
    const int half = (x0 + s) / 2;
    m_wavePhase += 0.6;
    if (m_wavePhase > half)
        m_wavePhase = 0;
    const double level = (1.0 - double(m_value) / double(m_maximum - m_minimum)) * bottom;
    const double amplitude = bottom * m_waveHeight;
    const double k = 2.0 * M_PI / (x0 + s);
    QPainterPath front;
    QPainterPath back;
    front.moveTo(x0, bottom);
    back.moveTo(x0, bottom);
    for (int x = x0; x < x0 + s; ++x) {
        front.lineTo(x, amplitude * std::sin(k * x + m_wavePhase) + level);
        back.lineTo(x, amplitude * std::sin(k * half + k * x + m_wavePhase) + level);
    }
    front.lineTo(x0 + s, bottom);
    back.lineTo(x0 + s, bottom);
    QColor wave = m_value <= 30 ? m_lowWaveColor : m_waveColor;
    painter.setPen(Qt::NoPen);
    wave.setAlpha(100);
    painter.setBrush(wave);
    painter.drawPath(front.intersected(clip));
    wave.setAlpha(200);
    painter.setBrush(wave);
    painter.drawPath(back.intersected(clip));

    const int e = side - m_borderWidth;
    QFont font(QStringLiteral("微软雅黑")); // untranslated: a font family
    font.setBold(true);
    font.setPixelSize(std::max(1, e / 4));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect((w - e) / 2, (h - e) / 2, e, e), Qt::AlignCenter, QStringLiteral("%1%").arg(m_value));
}

void updateProcessBar::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = true;
    m_moved = false;
    m_dragOrigin = event->globalPosition().toPoint();
}

void updateProcessBar::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint cursor = event->globalPosition().toPoint();
    QPoint topLeft = pos() + (cursor - m_dragOrigin);
    if (QWidget *parent = parentWidget()) {
        topLeft.setX(std::clamp(topLeft.x(), 0, std::max(0, parent->width() - width())));
        topLeft.setY(std::clamp(topLeft.y(), 0, std::max(0, parent->height() - height())));
    } else {
        topLeft = QPoint(std::max(0, topLeft.x()), std::max(0, topLeft.y()));
    }
    move(topLeft);
    m_moved = true;
    m_dragOrigin = cursor;
}

void updateProcessBar::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    m_moved = false;
}
