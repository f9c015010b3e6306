/*
 * Paints the header sections entirely by itself, as a flat fill with the model's header text, so
 * nothing of the base class's section drawing appears.
 */
#include "headerviewex.h"

#include <QPainter>

namespace TableWidgetEx {

headerViewEx::headerViewEx(Qt::Orientation orientation, QWidget *parent) : QHeaderView(orientation, parent)
{
    setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
}

void headerViewEx::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->fillRect(rect, QColor(0x3F, 0x4D, 0x9B));
    painter->setPen(QColor(0xff, 0xff, 0xff));
    painter->setFont(font());
    // Without a model the section is filled but carries no text.
    const QString text = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    painter->drawText(rect, int(defaultAlignment()), text);
    painter->restore();
}

} // namespace TableWidgetEx
