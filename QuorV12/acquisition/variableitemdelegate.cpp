/*
 * Paints a list row from four model roles: a badge with the channel number at the left, the
 * variable's name at the right, and the sensor's name wrapped in between. Horizontal places scale
 * with the row's width, while the badge and the row height follow the font size. The variable's
 * name gets its room first and the sensor's name takes the rest.
 */
#include "variableitemdelegate.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>

#include <algorithm>

namespace {

// Painting and measuring both take their fonts from here, so sizes worked out in sizeHint fit what
// paint draws.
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

    // A channel text that is not a number becomes 0; the digits are written in the locale's form.
    const QString badgeText = QLocale().toString(index.data(ChannelTextRole).toString().toInt());
    const QFont badgeFont = pointFont(10);
    const QSize textSize = QFontMetrics(badgeFont).size(Qt::TextSingleLine, badgeText);
    // Twice the larger side of the text makes a square with room around the number: a text of 7x16
    // gives 32, with corners of radius 8.
    const int d = 2 * std::max(textSize.width(), textSize.height());
    const QRect badge(r.left() + w * 24 / 317, r.top() + (r.height() - d) / 2, d, d);
    // The channel's number in the colour that reads on the sensor's.
    const QColor sensorColour = index.data(SensorColorRole).value<QColor>();
    painter->setPen(themeColor(11));
    painter->setBrush(sensorColour);
    painter->drawRoundedRect(badge, d / 4.0, d / 4.0);
    painter->setFont(badgeFont);
    painter->setPen(readableTextOn(sensorColour));
    painter->drawText(badge, Qt::AlignCenter, badgeText);

    painter->setPen(themeColor(2));
    const QFont font = pointFont(12);
    painter->setFont(font);
    // The variable's name whole at the row's right end, the sensor's name
    // wrapped in what is left between it and the badge.
    const QString variable = index.data(VariableNameRole).toString();
    const int nameLeft = badge.right() + 1 + w * 10 / 317;
    // At least 100/317 of the row, more for a long name, but never past the badge. In a row 317
    // wide with a badge of 32, nameLeft is 24 + 32 + 10 = 66, which leaves 251: a text of 60 gets
    // 100, one of 200 gets 206, one of 300 gets 251.
    const int varWidth =
        std::min(r.right() + 1 - nameLeft, std::max(w * 100 / 317, QFontMetrics(font).horizontalAdvance(variable) + 6));
    const QRect varRect(r.right() + 1 - varWidth, r.top(), varWidth, r.height());
    // Here a variable width of 100 leaves 217 - 2 - 66 = 149 for the sensor's name. With 251 the
    // sum is -2, which is raised to 0.
    const QRect nameRect(nameLeft, r.top(), std::max(0, varRect.left() - 2 - nameLeft), r.height());
    // A word wider than its room (at a large font step) breaks inside it.
    const QString name = index.data(DisplayNameRole).toString();
    int wrap = Qt::TextWordWrap;
    if (QFontMetrics(font).boundingRect(nameRect, Qt::AlignLeft | wrap, name).width() > nameRect.width())
        wrap = Qt::TextWrapAnywhere;
    painter->drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter | wrap, name);
    painter->drawText(varRect, Qt::AlignCenter, variable);
    painter->restore();
}

QSize variableItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QRect name = QFontMetrics(pointFont(12)).boundingRect(index.data(DisplayNameRole).toString());
    // Four times the height of the name on a single line, so a name 18 high gives a row of 72,
    // leaving room for wrapped lines and the badge.
    size.setHeight(4 * name.height());
    return size;
}
