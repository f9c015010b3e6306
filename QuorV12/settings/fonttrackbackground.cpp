/*
 * Keeps no state: each paint event works the bar out from the widget's current size.
 */
#include "fonttrackbackground.h"

#include <QPainter>
#include <QPainterPath>

BackgroundWidget::BackgroundWidget(QWidget *parent) : QWidget(parent) {}

void BackgroundWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor colour(255, 255, 255, 100);
    painter.setPen(colour);
    painter.setBrush(colour);
    // A height of 51 gives int(15.5) = 15, a whole pixel.
    const QRectF bar(0, int((height() - 20) * 0.5), width(), 20);
    QPainterPath rounded;
    rounded.addRoundedRect(bar, 10, 10);
    painter.setClipPath(rounded);
    painter.drawRect(bar);
}
