/*
 * Supplies the geometry, painting, event and model helpers for cells of the curve editor. The
 * measures scale with the cell from a reference of 347 by 70, so a painted square and the area
 * tested for clicks can be computed from the same rectangle. Nothing is stored between calls.
 */
#include "curveeditorcell.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QAbstractItemModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <QToolButton>

namespace curveEditorCell {

int side(const QRect &cell)
{
    // A cell 70 high gives 28, one 35 high gives 14. With the 21 from top(), the square sits
    // centred, as 21 + 28 + 21 = 70.
    return static_cast<int>(cell.height() / 70.0 * 28);
}

int top(const QRect &cell)
{
    return static_cast<int>(cell.height() / 70.0 * 21);
}

int left(const QRect &cell)
{
    return static_cast<int>(cell.width() / 347.0 * 61);
}

void paintBackground(QPainter *painter, const QStyleOptionViewItem &option)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const QColor fill = option.state & QStyle::State_Selected ? themeColor(14) : themeColor(11);
    // The pen shares the fill colour, so no outline of another colour shows around the cell.
    painter->setPen(fill);
    painter->setBrush(fill);
    painter->drawRect(option.rect);
}

void paintButton(QPainter *painter, const QRect &square, bool on, const char *onIcon, QToolButton *styleSource)
{
    QStyleOptionButton button;
    button.rect = square;
    button.state = QStyle::State_Enabled;
    button.icon = QIcon(on ? QString::fromLatin1(onIcon) : QStringLiteral(":/new/prefix1/uncheck2"));
    button.iconSize = square.size();
    // styleSource is not painted itself; it lends its style and is passed as the widget being
    // drawn for, so it must not be null.
    styleSource->style()->drawControl(QStyle::CE_PushButton, &button, painter, styleSource);
}

std::optional<QPoint> mousePosition(const QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::MouseButtonDblClick:
        // The cast holds only because these four event types are delivered as QMouseEvent.
        return static_cast<const QMouseEvent *>(event)->position().toPoint();
    default:
        return std::nullopt;
    }
}

bool flip(QAbstractItemModel *model, const QModelIndex &index, int role)
{
    // A role that was never set reads as false, so its first flip writes true.
    const bool state = !index.data(role).toBool();
    model->setData(index, state, role);
    return state;
}

QFont font()
{
    QFont font(uiFontFamily);
    font.setPointSizeF(uiPointSize(16));
    return font;
}

} // namespace curveEditorCell
