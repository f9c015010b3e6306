/*
 * Draws the rows of a curve list by hand and turns mouse releases on the two icons of a row into
 * signals. isCurveRow() decides in both paint() and editorEvent() whether a row has icons, so a
 * heading gets text only and ignores the mouse. Positions are worked out from the row's rectangle
 * on each call, as fractions of its width and height, so nothing is stored per row.
 */
#include "lt_curvelistdelegate.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>

namespace {

// Horizontal places are given in 410ths of the row's width, the side in 80ths of its height. With
// fraction 280 a row of 410 x 80 gets a 30 pixel square 280 pixels in; a row of 205 x 40 gets one
// of 15 pixels, 140 pixels in.
QRect iconRect(const QRect &row, int fraction, int top)
{
    const int w = row.width(), h = row.height();
    const int side = h * 30 / 80;
    return QRect(row.x() + w * fraction / 410, top, side, side);
}

} // namespace

lT_curveListDelegate::lT_curveListDelegate(QObject *parent) : lT_curveListDelegate(chartFamily::LineChart, parent) {}

lT_curveListDelegate::lT_curveListDelegate(chartFamily family, QObject *parent)
    : QStyledItemDelegate(parent), flat(family == chartFamily::GraphView), readButton(new QToolButton), deleteButton(new QToolButton)
{
    // These buttons are never shown: paint() only borrows their style to draw the icons.
    for (QToolButton *button : {readButton, deleteButton})
        button->setStyleSheet(QStringLiteral("QToolButton {background-color: transparent;border:none;}"));
}

lT_curveListDelegate::~lT_curveListDelegate()
{
    // The buttons were created without a parent, so nothing else deletes them.
    delete readButton;
    delete deleteButton;
}

QRect lT_curveListDelegate::readRect(const QRect &row)
{
    const int h = row.height();
    return iconRect(row, 280, row.y() + (h - h * 28 / 50) / 2);
}

QRect lT_curveListDelegate::deleteRect(const QRect &row)
{
    const int h = row.height();
    return iconRect(row, 350, row.y() + (h - h * 28 / 50) / 2);
}

bool lT_curveListDelegate::isCurveRow(const QModelIndex &index) const
{
    // A heading is a top-level row and has no valid parent index, which tells it from the curves
    // below it.
    return index.isValid() && (flat || index.parent().isValid());
}

void lT_curveListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect r = option.rect;
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Alpha 0 lets the view's own background show through when the row has no background role; a
    // selection overrides both.
    QColor background(255, 255, 255, 0);
    const QVariant role = index.data(Qt::BackgroundRole);
    if (role.isValid())
        background = role.value<QBrush>().color();
    if (option.state & QStyle::State_Selected)
        background = themeColor(3);
    painter->fillRect(r, background);
    QFont font(uiFontFamily);
    font.setPointSize(int(uiPointSize(10)));
    painter->setFont(font);
    painter->setPen(Qt::white);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!isCurveRow(index)) {
        painter->drawText(QRect(x + w * 79 / 410, y, w - w * 79 / 410, h), Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
        return;
    }
    // Qt::UserRole + 2 is the panel's ColorRole, so the mark follows the colour stored with the
    // row.
    painter->setPen(QPen(index.data(Qt::UserRole + 2).value<QColor>(), 4));
    painter->drawLine(x + w * 31 / 410, y + h / 2, x + w * 63 / 410, y + h / 2);
    painter->setPen(Qt::white);
    // Multiplied before the division: rows narrower than 410 or lower than 80
    // pixels keep their name and icons. A name too long for its room ends
    // in an ellipsis (the row's tool tip has it whole).
    const QRect name(x + w * 79 / 410, y, w * 190 / 410, h);
    // The name's room runs from 79 to 269 of 410, which ends before the read icon at 280.
    painter->drawText(name, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(text, Qt::ElideRight, name.width()));
    const int side = h * 30 / 80;
    const struct
    {
        QToolButton *button;
        const char *icon;
        int fraction;
    } icons[] = {{readButton, ":/new/prefix1/read", 280}, {deleteButton, ":/new/prefix1/delete1", 350}};
    for (const auto &icon : icons) {
        QStyleOptionButton button;
        button.rect = QRect(x + w * icon.fraction / 410, y + h * 25 / 80, side, side);
        button.icon = QIcon(QString::fromLatin1(icon.icon));
        button.iconSize = button.rect.size();
        button.features = QStyleOptionButton::Flat;
        icon.button->style()->drawControl(QStyle::CE_PushButton, &button, painter, icon.button);
    }
    painter->restore();
}

bool lT_curveListDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    if (!isCurveRow(index))
        return false;
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    // The cast holds only because the check above lets through nothing but mouse press, release
    // and move.
    mousePosition = static_cast<QMouseEvent *>(event)->position().toPoint();
    const bool onRead = readRect(option.rect).contains(mousePosition);
    const bool onDelete = deleteRect(option.rect).contains(mousePosition);
    if (type == QEvent::MouseButtonRelease) {
        if (onRead)
            emit readClicked(index);
        else if (onDelete)
            emit deleteClicked(index);
    }
    // Presses and moves over an icon also count as handled, though only the release sends a
    // signal; elsewhere in the row the view is told the event was not used.
    return onRead || onDelete;
}
