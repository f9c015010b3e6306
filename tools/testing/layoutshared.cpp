/*
 * Gives the layout checks one way to choose widgets, word their results and compare pictures. A
 * check takes its widgets from shownWidgets, measures them, and passes a widget with its finding
 * to fault, which joins pathOf and shownText into one line. Nothing is kept between calls.
 */
#include "layoutshared.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace layoutkit {

QString pathOf(const QWidget *widget, const QWidget *window)
{
    QStringList names;
    // The window itself is left out: a label named title in an unnamed QFrame gives QFrame/title,
    // and the window's own path is empty.
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        names.prepend(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
    return names.join(QLatin1Char('/'));
}

QString shownText(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    // displayText follows the echo mode, so a password field gives its mask characters, not what
    // was typed.
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text().isEmpty() ? edit->placeholderText() : edit->displayText();
    return {};
}

QString fault(const QWidget *widget, const QWidget *window, const QString &what)
{
    QString text = shownText(widget).simplified();
    if (text.size() > 40)
        text = text.left(40) + QStringLiteral("...");
    // The three-argument arg fills all places in one pass, so a %1 within the widget's text stays
    // as it is.
    return QStringLiteral("%1 \"%2\": %3").arg(pathOf(widget, window), text, what);
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

namespace {

// Whether the widget lies in the scrolled contents of a scroll area below
// the window (its place there is the scroll position's business).
bool scrolled(const QWidget *widget, const QWidget *window)
{
    // Starts at the parent, so a scroll area's own viewport and scroll bars do not count as its
    // scrolled contents.
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        if (const auto *area = qobject_cast<const QAbstractScrollArea *>(w->parentWidget()); area && area->viewport() == w)
            return true;
    return false;
}

} // namespace

QList<QWidget *> shownWidgets(QWidget *window, bool scrolledToo)
{
    QList<QWidget *> shown;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // findChildren also returns dialogs and menus parented here; isWindow drops them.
        if (!widget->isVisibleTo(window) || widget->isWindow() || widget->width() <= 0 || widget->height() <= 0)
            continue;
        // One hidden pixel is enough to leave out a scrolled widget, so callers never measure a
        // partly visible one.
        if (scrolled(widget, window) && (!scrolledToo || widget->visibleRegion() != QRegion(widget->rect())))
            continue;
        shown << widget;
    }
    return shown;
}

QRect captionRoom(const QAbstractButton *button)
{
    QRect room = button->contentsRect();
    if (const auto *push = qobject_cast<const QPushButton *>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        // Must follow initFrom, which sets the rectangle to the whole widget.
        option.rect = room;
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    } else if (qobject_cast<const QRadioButton *>(button) || qobject_cast<const QCheckBox *>(button)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = room;
        const bool radio = qobject_cast<const QRadioButton *>(button) != nullptr;
        room = button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                               &option, button);
    }
    if (button->icon().isNull())
        return room;
    // The icon may be drawn smaller than iconSize, so its actual size is taken off. With a 16
    // pixel wide icon beside the text, a room 100 wide keeps 100 - 16 - 4 = 80.
    const QSize icon = button->icon().actualSize(button->iconSize());
    const auto *tool = qobject_cast<const QToolButton *>(button);
    const Qt::ToolButtonStyle style = tool ? tool->toolButtonStyle() : Qt::ToolButtonTextBesideIcon;
    if (style == Qt::ToolButtonTextUnderIcon)
        room.setTop(room.top() + icon.height() + 3);
    else if (style == Qt::ToolButtonTextBesideIcon)
        room.setLeft(room.left() + icon.width() + 4);
    return room;
}

bool showsCaption(const QAbstractButton *button)
{
    if (button->text().isEmpty())
        return false;
    const auto *tool = qobject_cast<const QToolButton *>(button);
    return !tool || tool->toolButtonStyle() != Qt::ToolButtonIconOnly || button->icon().isNull();
}

QImage pictureOf(QWidget *widget)
{
    // Dropping the alpha channel lets pixels be compared by colour alone.
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The share of the pixels that differ between two pictures of one size.
double differingShare(const QImage &a, const QImage &b)
{
    // Counts as wholly different; this also keeps pixel reads in range and the division below from
    // a zero area.
    if (a.size() != b.size() || a.isNull())
        return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    // The area is multiplied in 64 bits so that it cannot overflow an int. 5 differing pixels in a
    // 10x10 picture give 0.05.
    return double(differing) / (qint64(a.width()) * a.height());
}

} // namespace layoutkit
