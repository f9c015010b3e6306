/*
 * Paints one picture over the widget's current area, rescaling it at each paint so that it follows
 * resizing.
 */
#include "customwidget.h"

#include <QPainter>
#include <QPixmap>

customWidget::customWidget(QWidget *parent) : QWidget(parent) {}

void customWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPixmap background(QStringLiteral(":/new/movira/pointBg"));
    painter.drawPixmap(0, 0, background.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}
