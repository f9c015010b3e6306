#include "itemdelegatecolumn2.h"

#include "curveeditorcell.h"

#include "shell/base/themecolors.h"

#include <QPainter>

ItemDelegateColumn2::ItemDelegateColumn2(QObject *parent) : QStyledItemDelegate(parent) {}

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

    QRect text = cell;
    text.setLeft(square.right() + 1);
    painter->setPen(themeColor(2));
    painter->setFont(curveEditorCell::font());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                      QStringLiteral(" ") + index.data(Qt::DisplayRole).toString());
    painter->restore();
}
