#include "variableitemdelegate.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

namespace {

QFont pointFont(double points)
{
    QFont font(uiFontFamily);
    font.setPointSizeF(uiPointSize(points));
    return font;
}

} // namespace

void variableItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect r = option.rect;
    const int w = r.width();
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter->fillRect(r, QColor(255, 255, 255, 0));

    const QString badgeText = QLocale().toString(index.data(ChannelTextRole).toString().toInt());
    const QFont badgeFont = pointFont(10);
    const QSize textSize = QFontMetrics(badgeFont).size(Qt::TextSingleLine, badgeText);
    const int d = 2 * std::max(textSize.width(), textSize.height());
    const QRect badge(r.left() + w * 24 / 317, r.top() + (r.height() - d) / 2, d, d);
    painter->setPen(themeColor(11));
    painter->setBrush(index.data(SensorColorRole).value<QColor>());
    painter->drawRoundedRect(badge, d / 4.0, d / 4.0);
    painter->setFont(badgeFont);
    painter->drawText(badge, Qt::AlignCenter, badgeText);

    painter->setPen(themeColor(2));
    painter->setFont(pointFont(12));
    const QRect nameRect(badge.right() + 1 + w * 10 / 317, r.top(), w * 170 / 317, r.height());
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                      index.data(DisplayNameRole).toString());
    const QRect varRect(nameRect.right() + 1 + 2, r.top(), w * 100 / 317, r.height());
    painter->drawText(varRect, Qt::AlignCenter, index.data(VariableNameRole).toString());
    painter->restore();
}

QSize variableItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QRect name = QFontMetrics(pointFont(12)).boundingRect(index.data(DisplayNameRole).toString());
    size.setHeight(4 * name.height());
    return size;
}
