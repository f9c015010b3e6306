/*
 * Draws a row from its model roles and turns a mouse release on the check square into a new
 * CheckedRole and a checked signal. Painting and hit testing share checkSquare(), so the drawn
 * button and the clickable area agree. Positions scale from a design row of 358 x 70. Fitted fonts
 * are stored in the row itself, so painting also writes to the model.
 */
#include "listitemdelegate.h"

#include "dropdownroles.h"

#include "dialogs/textroom.h"
#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QFontMetrics>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>

#include <functional>

namespace CustomDropDown {

namespace {

// Scales a measure of the design row to the real one, cut to whole pixels: a width of 179 against
// the design's 358 turns 60 into 30.
int part(int length, double design, double share)
{
    return static_cast<int>(length / design * share);
}

// The largest size from `largest` points down to the smallest body size at
// which the text fits; a text that does not fit even then is elided.
QFont fittedFont(const QString &text, int largest, const std::function<bool(const QRect &)> &fits)
{
    return shrunkToFit(QFont(uiFontFamily, largest),
                       [&](const QFont &font) { return fits(QFontMetrics(font).boundingRect(text)); });
}

// A font fitted once and kept in the row until the pop-up is resized.
QFont cachedFont(const QModelIndex &index, int role, const QString &text, int largest,
                 const std::function<bool(const QRect &)> &fits)
{
    const QVariant cached = index.data(role);
    if (cached.isValid())
        return cached.value<QFont>();
    const QFont font = fittedFont(text, largest, fits);
    // index.model() is const, hence the cast to store the font. The write makes the model report a
    // change, but the next paint finds the font and writes nothing.
    const_cast<QAbstractItemModel *>(index.model())->setData(index, font, role);
    return font;
}

} // namespace

listItemDelegate::listItemDelegate(QListView *view)
    : QStyledItemDelegate(view), m_button(std::make_unique<QToolButton>())
{
    m_button->setStyleSheet(QStringLiteral("QToolButton {background: %1;}").arg(themeColorRgba(11)));
}

// Defined here, where QToolButton is a complete type, as the unique_ptr must be able to delete it.
listItemDelegate::~listItemDelegate() = default;

QRect listItemDelegate::checkSquare(const QRect &r)
{
    // The side follows the height alone, which keeps it square at any width; the offsets from the
    // right follow the width. A 358 x 70 row at 0,0 gives x = 357 - 60 - 28 = 269, y = 23 and a
    // side of 28.
    const int side = part(r.height(), 70, 28);
    return QRect(r.right() - part(r.width(), 358, 60) - part(r.width(), 358, 28), r.y() + part(r.height(), 70, 23),
                 side, side);
}

void listItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect r = option.rect;
    const int w = r.width();
    const int h = r.height();
    const QColor ink = themeColor(11);

    // In a row 70 high the badge is 35 square and starts 17 below the top.
    const int c = h / 2;
    const QRect badge(r.x() + part(w, 358, 19), r.y() + h / 4, c, c);
    painter->setPen(QPen(ink, 1));
    painter->setBrush(index.data(BadgeColorRole).value<QColor>());
    painter->drawRoundedRect(badge, c / 3.0, c / 3.0);

    const QString rowNumber = QLocale().toString(index.row() + 1);
    painter->setFont(cachedFont(index, BadgeFontRole, rowNumber, 20, [&](const QRect &text) {
        return text.width() < badge.width() && text.height() < badge.height();
    }));
    painter->setPen(ink);
    painter->setBrush(ink);
    painter->drawText(badge, Qt::AlignCenter, QLocale().toString(index.data(BadgeNumberRole).toInt()));

    const QString name = index.data(Qt::DisplayRole).toString();
    // At the design width the name runs from 58 to at most 258, clear of the check square at 269.
    const int maxWidth = part(w, 358, 200);
    const int maxHeight = part(h, 70, 32);
    painter->setFont(cachedFont(index, NameFontRole, name, 24, [&](const QRect &text) {
        return text.width() < maxWidth && text.height() <= maxHeight;
    }));
    const int nameLeft = r.x() + part(w, 358, 58);
    // A name too long for its room at the body size ends in "…", whole in
    // the row's tool tip.
    const QString shown = painter->fontMetrics().elidedText(name, Qt::ElideRight, maxWidth);
    const QString tip = shown == name ? QString() : name;
    // Written just when it differs, so that a repaint doesn't change the model each time.
    if (index.data(Qt::ToolTipRole).toString() != tip)
        const_cast<QAbstractItemModel *>(index.model())->setData(index, tip, Qt::ToolTipRole);
    painter->drawText(QRect(nameLeft, r.y(), r.right() - nameLeft + 1, h), Qt::AlignLeft | Qt::AlignVCenter, shown);

    QStyleOptionButton button;
    button.rect = checkSquare(r);
    button.state = QStyle::State_Enabled;
    button.icon = QIcon(index.data(CheckedRole).toBool() ? QStringLiteral(":/new/prefix1/checked1")
                                                         : QStringLiteral(":/new/prefix1/uncheck1"));
    button.iconSize = button.rect.size();
    m_button->style()->drawControl(QStyle::CE_PushButton, &button, painter, m_button.get());
    painter->restore();
}

QSize listItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // RowHeightRole overrides the height of the row's own size hint; a row without the role gets
    // 0.
    size.setHeight(index.data(RowHeightRole).toInt());
    return size;
}

bool listItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                   const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    if (!checkSquare(option.rect).contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        return false;
    // Press and move on the square count as handled but change nothing. The model is written
    // before the signal, so a receiver reads the new state.
    if (type == QEvent::MouseButtonRelease) {
        const bool state = !index.data(CheckedRole).toBool();
        model->setData(index, state, CheckedRole);
        emit checked(index, state);
    }
    return true;
}

} // namespace CustomDropDown
