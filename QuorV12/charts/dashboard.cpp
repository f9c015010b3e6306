#include "dashboard.h"

#include <QLocale>
#include <QPainter>
#include <QPolygon>

#include <cmath>

Dashboard::Dashboard(QWidget *parent) : QWidget(parent)
{
    m_textFont.setPixelSize(18);
}

void Dashboard::setValue(double value)
{
    m_value = value;
    update();
}

void Dashboard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // A 200-unit square around the dial's centre, y pointing down.
    painter.translate(width() / 2, height() - height() / 3);
    const double scale = qMin(width(), height()) / 200.0;
    painter.scale(scale, scale);

    // Outer ring: the coloured pie, then a white one 5 units smaller.
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_outerCircleColor);
    painter.drawPie(QRect(-100, -100, 200, 200), -3 * 16, 186 * 16);
    painter.setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::white);
    painter.drawPie(QRect(-95, -95, 190, 190), -3 * 16, 186 * 16);

    // Ticks: 21 short arcs, high end on the right.
    for (int i = 0; i <= 20; ++i) {
        const QColor &color = i <= 6 ? m_pieColorEnd : i <= 13 ? m_pieColorMid : m_pieColorStart;
        painter.setPen(QPen(color, 6, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawArc(QRect(-85, -85, 170, 170), (-1 + 9 * i) * 16, 2 * 16);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_centerCircleColor);
    painter.drawEllipse(QRect(-8, -8, 16, 16));

    // Pointer, along the low end at the start angle, turned by the clamped
    // value's share of the sweep.
    const double shown = m_value >= m_maxValue ? m_maxValue : m_value < m_minValue ? m_minValue : m_value;
    const double sweep = 360 - std::abs(m_startAngle - m_endAngle);
    painter.save();
    painter.setOpacity(1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_pointerColor);
    painter.rotate(m_startAngle);
    painter.rotate(sweep / (m_maxValue - m_minValue) * (shown - m_minValue));
    painter.drawConvexPolygon(QPolygon({QPoint(-5, 0), QPoint(5, 0), QPoint(0, 75)}));
    painter.restore();

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(m_textColor);
    painter.setFont(m_textFont);
    const QString text = m_textFromat.arg(QLocale().toString(m_value, 'f', m_precision));
    painter.drawText(QRect(-200, 20, 400, 400), Qt::AlignHCenter | Qt::AlignTop, text);
}
