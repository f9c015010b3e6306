/*
 * Draws list rows as a check mark with elided text, and turns a mouse release or the space key
 * into a flip of the row's kCheckedRole value. editorEvent writes the model before it emits
 * checked, so a receiver that reads the rows finds the new state. Painting and the tool tip both
 * rely on shownText, which measures with rowFont inside textRect, so the tip appears just for rows
 * whose text was really shortened.
 */
#include "fds_listitemdelegate.h"

#include "shell/base/sharedtables.h"
#include "shell/base/themecolors.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QToolTip>

namespace {

// The one font for drawing, eliding and row height. If these used different fonts, the text would
// be cut at the wrong place or not fit its row.
QFont rowFont()
{
    return QFont(uiFontFamily, int(uiPointSize(18)));
}

} // namespace

// The button gets no parent, because a delegate is not a widget and cannot be one's parent; the
// destructor therefore deletes it.
FDS_ListItemDelegate::FDS_ListItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent), m_styleButton(new QToolButton)
{
    m_styleButton->setStyleSheet(QStringLiteral("QToolButton {background:transparent;border:none;}"));
}

FDS_ListItemDelegate::~FDS_ListItemDelegate()
{
    delete m_styleButton;
}

void FDS_ListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    // The view uses the same painter for its other rows, so the pen, brush, font and hints set
    // here must be undone at the end.
    painter->save();
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRect r = option.rect;
    const int w = r.width();
    const int h = r.height();
    painter->fillRect(r, index.row() % 2 ? themeColor(24) : themeColor(11));

    const int side = static_cast<int>(h * 0.4);
    // textRect repeats this arithmetic to find the mark's right edge, so a change to the mark's
    // place or side has to be made in both.
    m_checkRect = QRect(r.x() + static_cast<int>(w * 30.0 / 488), r.top() + static_cast<int>(h * 0.3), side, side);
    QStyleOptionButton mark;
    mark.rect = m_checkRect;
    mark.state = QStyle::State_Enabled;
    mark.icon = QIcon(index.data(kCheckedRole).toBool() ? QStringLiteral(":/new/prefix1/checked4")
                                                        : QStringLiteral(":/new/prefix1/uncheck2"));
    mark.iconSize = m_checkRect.size();
    // The mark is drawn as the icon of a push button, with m_styleButton supplying the style.
    m_styleButton->style()->drawControl(QStyle::CE_PushButton, &mark, painter, m_styleButton);

    painter->setPen(themeColor(2));
    painter->setBrush(themeColor(2));
    painter->setFont(rowFont());
    painter->drawText(textRect(r), Qt::AlignLeft | Qt::AlignVCenter, shownText(r, index));
    painter->restore();
}

// For a row of 488 by 60 at x 0 the mark ends at 30 + 24 - 1 = 53, so the text starts at 77 and is
// 400 wide. At a height of 100 it would start at 93 and end at 492, and the intersection cuts it
// to 395.
QRect FDS_ListItemDelegate::textRect(const QRect &row)
{
    const int w = row.width();
    const int h = row.height();
    // After the check mark (its right edge), within the row.
    const int checkRight = row.x() + static_cast<int>(w * 30.0 / 488) + static_cast<int>(h * 0.4) - 1;
    return QRect(checkRight + static_cast<int>(w * 24.0 / 488), row.top(), static_cast<int>(w * 400.0 / 488), h)
        .intersected(row);
}

QString FDS_ListItemDelegate::shownText(const QRect &row, const QModelIndex &index)
{
    return QFontMetrics(rowFont()).elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight,
                                              textRect(row).width());
}

bool FDS_ListItemDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                     const QModelIndex &index)
{
    // A name shortened to its row is shown whole over it.
    const QString text = index.data(Qt::DisplayRole).toString();
    // The two texts differ only if eliding changed something. Passing option.rect makes the tip
    // vanish when the pointer leaves the row.
    if (event && view && event->type() == QEvent::ToolTip && shownText(option.rect, index) != text) {
        QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
        return true;
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

// The width of 0 makes no demand on the view; the height is twice that of the text.
QSize FDS_ListItemDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QRect text = QFontMetrics(rowFont()).boundingRect(index.data(Qt::DisplayRole).toString());
    return QSize(0, text.height() * 2);
}

bool FDS_ListItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                                       const QModelIndex &index)
{
    // Space ticks or unticks the current row, as a click does (the row is
    // checkable to a reader, and Qt's own handling would not tell of it).
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Select)
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        // The new state is derived from the model, not from anything kept here, so changes made by
        // the header bar are taken into account.
        const bool state = !index.data(kCheckedRole).toBool();
        model->setData(index, state, kCheckedRole);
        emit checked(index, state);
        return true;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        break;
    default:
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
    m_pressState = -1;
    m_mousePosition = static_cast<QMouseEvent *>(event)->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        m_pressState = 1;
    } else if (event->type() == QEvent::MouseMove) {
        m_pressState = 0;
    } else if (event->type() == QEvent::MouseButtonRelease) {
        // Only the release flips the state; press, move and double click are merely consumed. A
        // double click brings two releases, so the row ends as it began.
        const bool state = !index.data(kCheckedRole).toBool();
        model->setData(index, state, kCheckedRole);
        emit checked(index, state);
    }
    return true;
}
