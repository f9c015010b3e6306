/*
 * Paints a pendulum on the shared grid panel and repaints it whenever setAngle() receives a
 * different value.
 */
#include "qswingwidget.h"

#include "qangledial.h"

#include <QPainter>

QSwingWidget::QSwingWidget(QWidget *parent) : QWidget(parent) {}

void QSwingWidget::setAngle(double angle)
{
    if (angle == m_angle)
        return;
    m_angle = angle;
    emit angleChanged(angle);
    update();
}

void QSwingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintGridPanel(painter, rect());
    painter.setClipping(false);
    painter.save();
    // The pivot becomes the origin, so rotating swings rod and bob together. At height 300 the rod
    // is 200 long and the bob's radius 37.
    painter.translate(width() / 2, 0);
    painter.rotate(m_angle);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    const double length = height() / 1.5;
    painter.drawLine(QPointF(0, 0), QPointF(0, length));
    painter.drawEllipse(QPointF(0, length), height() / 8, height() / 8);
    painter.restore();
}
