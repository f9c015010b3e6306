#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QAbstractButton;
class QWidget;

// What the layout checks of every family share: how a widget is named in a
// fault, which widgets are shown, a button's caption room and a window's
// picture.
namespace layoutkit {

// The path of object names (or classes) from the window down to the widget.
QString pathOf(const QWidget *widget, const QWidget *window);
// The text a label, button or line edit shows (a line edit's placeholder
// while it is empty).
QString shownText(const QWidget *widget);
// A fault's line: the widget's path, its text and `what`.
QString fault(const QWidget *widget, const QWidget *window, const QString &what);
QString sizeText(const QSize &size);

// The visible widgets of the window; those in a scroll area's contents only
// when `scrolledToo` and wholly in sight in its viewport.
QList<QWidget *> shownWidgets(QWidget *window, bool scrolledToo = false);

// The room a button gives its caption: its contents less the icon, as the
// style lays a tool button's label out (the icon and 4 pixels, then the
// text), or the style's contents of a push, radio or check button.
QRect captionRoom(const QAbstractButton *button);
// Whether the button shows its caption (a tool button showing only icons
// shows its text while it has none).
bool showsCaption(const QAbstractButton *button);

QImage pictureOf(QWidget *widget);
// The share of the pixels that differ between two pictures of one size.
double differingShare(const QImage &a, const QImage &b);

} // namespace layoutkit
