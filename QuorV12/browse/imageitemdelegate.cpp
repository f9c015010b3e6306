/*
 * Paints a list cell by hand from the item's icon, text and mark, without calling the base class.
 * Whether the mark is drawn depends on a property of the delegate's parent, so the parent must be
 * the widget that carries "editState".
 */
#include "imageitemdelegate.h"

#include "mysavewidget.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>

imageItemDelegate::imageItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_checkStyle(new QToolButton)
{
    m_checkStyle->setStyleSheet(QStringLiteral("QToolButton {background-color: transparent;}"));
}

imageItemDelegate::~imageItemDelegate()
{
    // The button was made without a parent, so nothing else deletes it.
    delete m_checkStyle;
}

void imageItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect r = option.rect;
    const QSize pictureSize(r.width() - 20, r.height() - 30);
    // A cell narrower than 20 or lower than 30 pixels gives a negative size; then only the name is
    // drawn.
    if (pictureSize.isValid()) {
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        painter->drawPixmap(QRect(QPoint(r.x() + 10, r.y()), pictureSize), icon.pixmap(pictureSize));
    }
    painter->setPen(themeColor(11));
    QFont font(uiFontFamily);
    font.setPointSize(12);
    painter->setFont(font);
    QRect textRect = r;
    textRect.setTop(r.bottom() - 30);
    painter->drawText(textRect, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());

    if (parent() && parent()->property("editState").toBool()) {
        // The check box grows with the cell: 28 pixels at a width of 311, 13 at 155 (13.95 cut
        // down).
        const int d = int(r.width() / 311.0 * 28);
        QStyleOptionButton check;
        check.rect = QRect(r.left() + 10, r.top(), d, d);
        check.state = QStyle::State_Enabled;
        check.icon = QIcon(index.data(mySaveWidget::checkedRole).toBool() ? QStringLiteral(":/new/prefix1/checked1")
                                                                          : QStringLiteral(":/new/prefix1/uncheck1"));
        check.iconSize = check.rect.size();
        m_checkStyle->style()->drawControl(QStyle::CE_PushButton, &check, painter, m_checkStyle);
    }
    // Undoes the pen, font and render hints, since the view uses the same painter for the other
    // items.
    painter->restore();
}
