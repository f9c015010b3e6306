/*
 * Draws a data cell by hand from the item's background, foreground and text roles, with selection
 * taking precedence over the background.
 */
#include "moviraitemdelegatex.h"

#include <QPainter>

moviraItemDelegateX::moviraItemDelegateX(int paintEnabled, QObject *parent)
    : QStyledItemDelegate(parent), paintEnabled(paintEnabled)
{
}

void moviraItemDelegateX::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    if (paintEnabled != 0) {
        // A selected cell is filled here and later just outlined; otherwise the brush set here
        // makes drawRect fill and outline at once.
        if (option.state & QStyle::State_Selected)
            painter->fillRect(option.rect, QColor(117, 182, 224, 255));
        else if (const QVariant background = index.data(Qt::BackgroundRole); background.isValid())
            painter->setBrush(background.value<QBrush>());
        // An item without a foreground gives a default brush, whose colour is black.
        const QBrush foreground = index.data(Qt::ForegroundRole).value<QBrush>();
        painter->setPen(Qt::white);
        painter->drawRect(option.rect);
        painter->setPen(foreground.color());
        painter->setFont(option.font);
        painter->drawText(option.rect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}
