/*
 * Draws a list row entirely by itself: the base class fills in the style option from the index,
 * and the rule and text are then painted from it without calling the base paint.
 */
#include "setlistitemdelegate.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QPainter>

void setListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    item.state &= ~QStyle::State_HasFocus;
    // Paired with restore below, so the pen, font and hints do not carry over to the next row.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect r = item.rect;
    painter->fillRect(r, QColor(255, 255, 255, 0));
    // The indent grows with the row: 40 at a width of 317, 80 at 634.
    const int indent = int(r.width() / 317.0 * 40);
    painter->setPen(QPen(themeColor(19), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->drawLine(r.x() + indent, r.y() + r.height(), r.x() + r.width(), r.y() + r.height());
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(20)));
    font.setBold(item.state & QStyle::State_Selected);
    painter->setFont(font);
    const bool enabled = index.flags() & Qt::ItemIsEnabled;
    painter->setPen(enabled ? themeColor(2) : QColor(125, 125, 125));
    painter->drawText(QRect(r.x() + indent, r.y(), r.width() - indent, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      item.text);
    painter->restore();
}
