/*
 * Replaces QHeaderView's section painting with plain centred text that may wrap, leaving pen and
 * font as the painter brings them.
 */
#include "customwordwrapheaderview.h"

#include <QPainter>

CustomWordWrapHeaderView::CustomWordWrapHeaderView(QWidget *parent) : QHeaderView(Qt::Horizontal, parent) {}

void CustomWordWrapHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The heading is fetched from the model, which a header may lack.
    if (!painter || !model())
        return;
    painter->save();
    const QString text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString();
    painter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text);
    painter->restore();
}
