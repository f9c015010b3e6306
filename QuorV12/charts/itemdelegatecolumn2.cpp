/*
 * Paints a coloured square with the curve's name to its right, shortening the name to the room
 * that is left.
 */
#include "itemdelegatecolumn2.h"

#include "curveeditorcell.h"

#include "shell/base/themecolors.h"

#include <QPainter>

ItemDelegateColumn2::ItemDelegateColumn2(QObject *parent) : QStyledItemDelegate(parent) {}

QRect ItemDelegateColumn2::nameRect(const QRect &cell)
{
    QRect text = cell;
    // Moving the left edge keeps the right one, so the name gets the rest of the cell: with x 10,
    // an inset of 8 and a side of 20 it starts at 38.
    text.setLeft(cell.x() + curveEditorCell::left(cell) + curveEditorCell::side(cell));
    return text;
}

QString ItemDelegateColumn2::shownName(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The leading space keeps the name off the square and counts in the measured width. The font
    // must be the one paint sets, or the cut would not fit.
    const QString name = QStringLiteral(" ") + index.data(Qt::DisplayRole).toString();
    return QFontMetrics(curveEditorCell::font()).elidedText(name, Qt::ElideRight, nameRect(option.rect).width());
}


void ItemDelegateColumn2::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    curveEditorCell::paintBackground(painter, option);
    const QRect &cell = option.rect;
    const int side = curveEditorCell::side(cell);
    const QRect square(cell.x() + curveEditorCell::left(cell), cell.top() + curveEditorCell::top(cell), side, side);
    const QColor color = index.data(curveEditorCell::kColorRole).value<QColor>();
    painter->setPen(color);
    painter->setBrush(color);
    painter->drawRect(square);

    // The pen still has the curve's colour from the square, so the text colour has to be set here.
    painter->setPen(themeColor(2));
    painter->setFont(curveEditorCell::font());
    painter->drawText(nameRect(cell), Qt::AlignLeft | Qt::AlignVCenter, shownName(option, index));
    painter->restore();
}
