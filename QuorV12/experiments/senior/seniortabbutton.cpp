/*
 * Draws a button in one of two looks by a single flag: the plain push button, or the tab picture
 * scaled over it with black text.
 */
#include "seniortabbutton.h"

#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>

seniorTabButton::seniorTabButton(QWidget *parent) : QPushButton(parent) {}

void seniorTabButton::setSelected(bool on)
{
    if (selected == on)
        return;
    selected = on;
    update();
}

void seniorTabButton::paintEvent(QPaintEvent *event)
{
    // The selected look skips the base painting entirely, so no hover or pressed state shows on
    // it.
    if (!selected) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/new/ProprietaryExp/icon1")));
    painter.setPen(QPen(Qt::black));
    painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
    painter.drawText(event->rect(), Qt::AlignCenter, text());
}
