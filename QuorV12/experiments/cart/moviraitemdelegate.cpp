/*
 * Draws a header-like cell by itself, without the style's own painting.
 */
#include "moviraitemdelegate.h"

#include <QPainter>

moviraItemDelegate::moviraItemDelegate(int paintEnabled, QObject *parent)
    : QStyledItemDelegate(parent), paintEnabled(paintEnabled)
{
}

void moviraItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (paintEnabled == 0)
        return;
    // The view paints its other cells with the same painter, so brush, pen and font must not stay
    // changed.
    painter->save();
    painter->setBrush(QColor(QStringLiteral("#146698")));
    painter->setPen(QColor(255, 255, 255, 255));
    painter->drawRect(option.rect);
    painter->setFont(option.font);
    painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
}
