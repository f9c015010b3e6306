#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QListWidget;
class QListWidgetItem;
class QWidget;

// What a screen reader is told of a widget of our own that Qt's own
// accessibility knows nothing of: the role it plays, its name (and value),
// whether it is chosen, and what pressing it does. Each function may be
// empty.
struct AccessibleLook
{
    QAccessible::Role role = QAccessible::Client;
    std::function<QString()> name;
    std::function<QString()> value;
    std::function<bool()> chosen; // a switch or a row chosen (checked, selected)
    std::function<void()> press;
};

// Gives `widget` that look in the accessibility tree for as long as it
// lives, in place of the plain widget Qt would make of it (a filler without
// a name or an action), also where Qt made that plain one already. Call
// before the widget is first shown.
void setAccessibleLook(QWidget *widget, AccessibleLook look);

// Makes `list` one whose rows are widgets (setRowWidget) in the
// accessibility tree; call as it is made (an interface Qt made of it
// already gives way).
void exposeRowWidgets(QListWidget *list);
// Shows `row` as the widget of `item` of `list` (setItemWidget) and makes it
// the row a screen reader finds there: Qt's list offers its rows but not the
// widgets on them, so a reader could reach neither a drop-down nor a button
// on a row. The list's children in the accessibility tree are then its rows'
// widgets, each a list row named `name`, chosen while the item is selected
// and pressed as a click on it, the widgets on it its children.
void setRowWidget(QListWidget *list, QListWidgetItem *item, QWidget *row, const QString &name);

// A typed field, spin box or drop-down that has no accessible name and no
// label naming it is named by the caption laid out right before it in its
// row (a label with a text, no number, no unit after another field): that
// label becomes its buddy, so a reader gives the caption as its name as it
// does a form's row. Done as each field is shown, from the start of
// the application on (the application's interface and this are installed
// as it starts); calling it again does nothing.
void nameFieldsByTheirCaptions();
