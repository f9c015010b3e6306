/*
 * Paints two check buttons with their labels in one cell, and turns a mouse release on either into
 * a flipped model role and that button's signal. The four areas form a chain from left to right,
 * each placed from the one before, and both painting and hit testing use it, so a change to one
 * moves everything after it in both.
 */
#include "itemdelegatecolumn5.h"

#include "curveeditorcell.h"

#include "shell/base/themecolors.h"

#include <QEvent>
#include <QPainter>
#include <QToolButton>

namespace {

// Scales with the cell: a width of 347 gives 78, a width of 500 gives 112, the fraction being cut
// off.
int labelWidth(const QRect &cell)
{
    return static_cast<int>(cell.width() / 347.0 * 78);
}

QRect pointLabel(const QRect &cell)
{
    const QRect square = ItemDelegateColumn5::pointButtonRect(cell);
    // QRect::right() is the last pixel inside, so adding 2 leaves a gap of one pixel. A square
    // from 10 to 29 puts the label at 31.
    return QRect(square.right() + 2, cell.top(), labelWidth(cell), cell.height());
}

QRect lineLabel(const QRect &cell)
{
    const QRect square = ItemDelegateColumn5::lineButtonRect(cell);
    return QRect(square.right() + 2, cell.top(), labelWidth(cell), cell.height());
}

// Makes a hidden button without a parent, so the caller owns it; the delegate's destructor deletes
// both.
QToolButton *styleButton()
{
    auto *button = new QToolButton;
    button->setStyleSheet(QStringLiteral("QToolButton{background:transparent;border:none}"));
    button->hide();
    return button;
}

} // namespace

ItemDelegateColumn5::ItemDelegateColumn5(QObject *parent)
    : QStyledItemDelegate(parent), m_pointButton(styleButton()), m_lineButton(styleButton())
{
}

ItemDelegateColumn5::~ItemDelegateColumn5()
{
    delete m_pointButton;
    delete m_lineButton;
}

QRect ItemDelegateColumn5::pointButtonRect(const QRect &cell)
{
    const int side = curveEditorCell::side(cell);
    return QRect(cell.x() + curveEditorCell::left(cell), cell.top() + curveEditorCell::top(cell), side, side);
}

QRect ItemDelegateColumn5::lineButtonRect(const QRect &cell)
{
    const int side = curveEditorCell::side(cell);
    // Starts after the first label: in a cell 347 wide at x 0, with an inset of 10 and a side of
    // 20, that label covers 31 to 108 and this square starts at 110.
    return QRect(pointLabel(cell).right() + 2, cell.top() + curveEditorCell::top(cell), side, side);
}

void ItemDelegateColumn5::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    curveEditorCell::paintBackground(painter, option);
    const QRect &cell = option.rect;
    m_pointOption.rect = pointButtonRect(cell);
    m_lineOption.rect = lineButtonRect(cell);
    curveEditorCell::paintButton(painter, m_pointOption.rect, index.data(curveEditorCell::kPointsRole).toBool(),
                                 ":/new/prefix1/checked4", m_pointButton);
    curveEditorCell::paintButton(painter, m_lineOption.rect, index.data(curveEditorCell::kLineRole).toBool(),
                                 ":/new/prefix1/checked4", m_lineButton);
    painter->setPen(themeColor(2));
    painter->setFont(curveEditorCell::font());
    painter->drawText(pointLabel(cell), Qt::AlignLeft | Qt::AlignVCenter, tr("描点"));
    painter->drawText(lineLabel(cell), Qt::AlignLeft | Qt::AlignVCenter, tr("描线"));
    painter->restore();
}

bool ItemDelegateColumn5::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                      const QModelIndex &index)
{
    const std::optional<QPoint> position = curveEditorCell::mousePosition(event);
    if (!position)
        return false;
    m_mousePosition = *position;
    // Ties each square to its role and signal, so both buttons share the code below. The squares
    // cannot overlap, as the first label lies between them.
    const struct
    {
        QRect square;
        int role;
        void (ItemDelegateColumn5::*signal)(QModelIndex, bool);
    } buttons[] = {
        {pointButtonRect(option.rect), curveEditorCell::kPointsRole, &ItemDelegateColumn5::checked1},
        {lineButtonRect(option.rect), curveEditorCell::kLineRole, &ItemDelegateColumn5::checked2},
    };
    for (const auto &button : buttons) {
        if (!button.square.contains(m_mousePosition))
            continue;
        // Only the release flips, yet other mouse events on a square are also reported as handled
        // by the return below. A click on a label matches no square and changes nothing.
        if (event->type() == QEvent::MouseButtonRelease)
            emit(this->*button.signal)(index, curveEditorCell::flip(model, index, button.role));
        return true;
    }
    return false;
}
