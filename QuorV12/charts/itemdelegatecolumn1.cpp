/*
 * Paints a check button in a table cell and turns a mouse release on it into a flipped model role
 * and a signal. Painting and hit testing both take the square from buttonRect, so the clickable
 * area matches the drawn one.
 */
#include "itemdelegatecolumn1.h"

#include "curveeditorcell.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>

// The button is never shown as a widget; it is only handed to paintButton. It has no parent, so
// the destructor must delete it.
ItemDelegateColumn1::ItemDelegateColumn1(QObject *parent) : QStyledItemDelegate(parent), m_styleButton(new QToolButton)
{
    m_styleButton->setStyleSheet(QStringLiteral("QToolButton {background:transparent;border:none}"));
    m_styleButton->hide();
}

ItemDelegateColumn1::~ItemDelegateColumn1()
{
    delete m_styleButton;
}

QRect ItemDelegateColumn1::buttonRect(const QRect &cell)
{
    const int side = curveEditorCell::side(cell);
    // Centred across the cell: a width of 100 and a side of 20 leave 40 on the left.
    return QRect(cell.x() + (cell.width() - side) / 2, cell.top() + curveEditorCell::top(cell), side, side);
}

void ItemDelegateColumn1::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    curveEditorCell::paintBackground(painter, option);
    m_buttonRect = buttonRect(option.rect);
    curveEditorCell::paintButton(painter, m_buttonRect, index.data(curveEditorCell::kVisibleRole).toBool(),
                                 ":/new/prefix1/checked3", m_styleButton);
    painter->restore();
}

bool ItemDelegateColumn1::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    const std::optional<QPoint> position = curveEditorCell::mousePosition(event);
    if (!position)
        return false;
    m_mousePosition = *position;
    // The square is computed from this event's cell, as m_buttonRect holds that of whichever cell
    // was painted last.
    if (event->type() == QEvent::MouseButtonRelease && buttonRect(option.rect).contains(m_mousePosition))
        emit checked(index, curveEditorCell::flip(model, index, curveEditorCell::kVisibleRole));
    return false;
}
