/*
 * Paints each row of the list by hand and handles clicks on the add button, which is drawn and is
 * no real widget. The model's selectable flag decides the look: a selectable row gets a hover
 * colour, another row is greyed and carries the button. paint and editorEvent both take the
 * button's place from addButtonRect, so the drawn and the clickable area stay the same.
 */
#include "comboboxitemdelegate.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

// This button is never shown; paint only hands it to the style as the widget being drawn.
comboBoxItemDelegate::comboBoxItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_button(std::make_unique<QPushButton>())
{
    m_button->setStyleSheet(QStringLiteral("QPushButton {background: #ffffff;}"));
}

// Defined here because the unique_ptr needs the complete QPushButton type to delete it.
comboBoxItemDelegate::~comboBoxItemDelegate() = default;

QRect comboBoxItemDelegate::addButtonRect(const QRect &row)
{
    // Scales with the row: one at the origin, 433 wide and 48 high, gives a 28 pixel square at x
    // 379, y 10.
    const int side = int(row.height() / 48.0 * 28);
    return QRect(row.right() - side - int(row.width() / 433.0 * 25), row.y() + int(row.height() / 48.0 * 10), side,
                 side);
}

void comboBoxItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    item.state &= ~QStyle::State_HasFocus;
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const bool selectable = index.flags() & Qt::ItemIsSelectable;
    const QRect r = item.rect;
    painter->fillRect(r, (selectable && (item.state & QStyle::State_MouseOver)) ? themeColor(24) : themeColor(11));
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(20)));
    painter->setFont(font);
    painter->setPen(selectable ? themeColor(2) : QColor(172, 172, 172));
    const int indent = int(r.width() / 431.0 * 40);
    painter->drawText(QRect(r.x() + indent, r.y(), r.width() - indent, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                      item.text);
    if (!selectable) {
        QStyleOptionButton button;
        button.rect = addButtonRect(r);
        button.state = QStyle::State_Enabled;
        button.icon = QIcon(QStringLiteral(":/new/prefix1/add1"));
        button.iconSize = button.rect.size();
        QApplication::style()->drawControl(QStyle::CE_PushButton, &button, painter, m_button.get());
    }
    painter->restore();
}

bool comboBoxItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (addButtonRect(option.rect).contains(mouse->position().toPoint())) {
            // Press and double click are consumed without a signal, so the view does not act on
            // them; the release reports the row.
            if (type == QEvent::MouseButtonRelease)
                emit pushButtonClick(index);
            return true;
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}
