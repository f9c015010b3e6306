/*
 * Draws a variable's row as badge, check icon, name and unit, and turns clicks and keys on it into
 * model changes and signals. Painting records where the two buttons lie, and the event handler
 * tests against those rectangles, so input has no effect until a row has been painted. The
 * rectangles are shared by all rows and hold the position of the row painted last. The tick itself
 * is kept in the model, not here.
 */
#include "listitemdelegate.h"

#include "dialogs/dialogstyle.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>

#include <algorithm>

// The tool buttons have no parent, so the destructor must delete them.
ListItemDelegate::ListItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_checkStyle(new QToolButton), m_setStyle(new QToolButton)
{
    for (QToolButton *style : {m_checkStyle, m_setStyle})
        style->setStyleSheet(QStringLiteral("QToolButton {background: transparent;border:none;}"));
}

ListItemDelegate::~ListItemDelegate()
{
    delete m_checkStyle;
    delete m_setStyle;
}

void ListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect cell = option.rect;
    const int w = cell.width();
    const int h = cell.height();
    painter->save();
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(cell, background.isValid() ? background.value<QColor>() : QColor(53, 77, 159));

    // The badge's number at the body size of the font step, the badge grown
    // round it where the row's share is too small.
    const int t = int(0.4 * h);
    const QString number = QString::number(index.data(VariableBadgeRole).toInt());
    const QFont badgeFont = dialogStyle::uiFont(10);
    const QSize numberSize = QFontMetrics(badgeFont).size(Qt::TextSingleLine, number);
    // In a row 40 high t is 16; a number 20 wide and 15 high needs 24, so the badge becomes 24
    // square and starts 8 below the row's top.
    const int side = std::max({t, numberSize.width() + 4, numberSize.height()});
    // Horizontal distances scale with the cell: 16 at a width of 300, 8 at 150. Multiplying before
    // dividing matters, as 16 / 300 alone would be 0 in integers.
    const QRect badge(cell.x() + 16 * w / 300, cell.y() + (h - side) / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(themeColor(11), 1));
    const QColor badgeColour = index.data(VariableColorRole).value<QColor>();
    painter->setBrush(badgeColour);
    painter->drawRoundedRect(badge, side / 3.0, side / 3.0);
    painter->setFont(badgeFont);
    painter->setPen(readableTextOn(badgeColour)); // the number in the colour that reads on the badge's
    painter->drawText(badge, Qt::AlignCenter, number);

    // Starts from the badge's right edge, so a wider badge pushes the icon and the name along.
    m_checkArea = QRect(badge.right() + 16 * w / 300, cell.top() + int(0.3 * h), t, t);
    QStyleOptionButton check;
    check.rect = m_checkArea;
    check.icon = QIcon(index.data(VariableCheckedRole).toBool() ? QStringLiteral(":/new/prefix1/checked1")
                                                                 : QStringLiteral(":/new/prefix1/uncheck1"));
    check.iconSize = m_checkArea.size();
    check.state = QStyle::State_Enabled;
    // Draws only the label part, here the icon, without a button frame. Passing m_checkStyle lets
    // its transparent style sheet apply.
    m_checkStyle->style()->drawControl(QStyle::CE_PushButtonLabel, &check, painter, m_checkStyle);

    const QFont textFont = dialogStyle::uiFont(12);
    painter->setFont(textFont);
    painter->setPen(themeColor(11));
    const QRect name(m_checkArea.right() + 5 * w / 300, cell.top(), 120 * w / 300, h);
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, index.data().toString());
    // The unit gets what the name leaves over; the max keeps the width from going negative in a
    // narrow cell.
    const QRect unit(name.right() + 5, cell.top(), std::max(0, cell.right() - name.right() - 5), h);
    painter->drawText(unit, Qt::AlignCenter, index.data(VariableUnitRole).toString());
    // The second button lies beyond the cell's right edge and is never seen.
    m_setArea = QRect(unit.right(), cell.top() + int(0.3 * h), t, t);
    painter->restore();
}

QSize ListItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Room for a name wrapped on two lines at the font step.
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only ever raises the height: a line spacing of 20 asks for at least 48.
    size.setHeight(std::max(size.height(), 2 * QFontMetrics(dialogStyle::uiFont(12)).lineSpacing() + 8));
    return size;
}

bool ListItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    // From the keyboard, on the list's current row: Space ticks or unticks
    // it, Enter opens its settings, as the two clicks do.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Select) && m_checkArea.isValid()) {
            // The new state is the opposite of what the model holds, and it is stored before the
            // signal, so a receiver that reads the model finds the new value.
            const bool state = !index.data(VariableCheckedRole).toBool();
            model->setData(index, state, VariableCheckedRole);
            emit checked(index, state);
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_setArea.isValid()) {
            emit setClicked(index);
            return true;
        }
        // Returning false leaves other keys, such as the arrows, to the view.
        return false;
    }
    const auto *mouse = dynamic_cast<QMouseEvent *>(event);
    if (!mouse)
        return false;
    const QPoint at = mouse->position().toPoint();
    // Only x is compared with the recorded area, because its y belongs to the row painted last.
    // The y is tested against this row's own rectangle; the point takes the rectangle's x so that
    // only the height decides.
    const auto column = [&](const QRect &area) {
        return at.x() >= area.left() && at.x() <= area.right() && option.rect.contains(QPoint(option.rect.x(), at.y()));
    };
    const bool overCheck = m_checkArea.isValid() && column(m_checkArea);
    const bool overSet = m_setArea.isValid() && column(m_setArea);
    if (!overCheck && !overSet)
        return false;
    // Only the release acts. Press, move and double-click over a button are consumed without
    // effect, so one click toggles once.
    if (event->type() == QEvent::MouseButtonRelease) {
        // The check button wins if the point falls in both columns.
        if (overCheck) {
            const bool state = !index.data(VariableCheckedRole).toBool();
            model->setData(index, state, VariableCheckedRole);
            emit checked(index, state);
        } else {
            emit setClicked(index);
        }
    }
    return true;
}
