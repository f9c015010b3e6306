#include "layoutreaders.h"

#include "layoutshared.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>

#include <typeinfo>

using namespace layoutkit;

QStringList unnamedIconButtons(QWidget *window)
{
    QStringList faults;
    for (QWidget *widget : shownWidgets(window, true)) {
        const auto *button = qobject_cast<const QAbstractButton *>(widget);
        if (button && !showsCaption(button) && !button->icon().isNull() && button->accessibleName().isEmpty())
            faults << fault(button, window, QStringLiteral("has no accessible name"));
    }
    return faults;
}

namespace {

// The roles of what a reader offers as a command or a row to choose: each
// must have a name to be told apart.
bool namedRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonDropDown:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropGrid:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ListItem:
    case QAccessible::TreeItem:
    case QAccessible::Link:
        return true;
    default:
        return false;
    }
}

QString roleName(QAccessible::Role role)
{
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Whether the interface offers a reader something to do: press, toggle or
// open a menu (setting the focus is no action of a command).
bool offersAction(QAccessibleInterface *iface)
{
    const QAccessibleActionInterface *actions = iface->actionInterface();
    if (!actions)
        return false;
    const QStringList names = actions->actionNames();
    return names.contains(QAccessibleActionInterface::pressAction())
           || names.contains(QAccessibleActionInterface::toggleAction())
           || names.contains(QAccessibleActionInterface::showMenuAction());
}

// A widget of a class of our own that takes clicks as a button does: it
// tells of them with a signal of a button's.
bool takesClicks(const QWidget *widget)
{
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QAbstractItemView *>(widget)
        || qobject_cast<const QGroupBox *>(widget))
        return false;
    const QMetaObject *meta = widget->metaObject();
    for (const char *signal : {"clicked()", "clicked(bool)", "pressed()", "released()", "toggled(bool)"})
        if (meta->indexOfSignal(signal) >= 0)
            return true;
    return false;
}

// What a pupil commands with: buttons, drop-downs, typed fields, spin
// boxes, sliders (a scroll bar is no command) and widgets taking clicks.
// A table's corner button is the view's own.
bool isCommand(const QWidget *widget)
{
    if (widget->inherits("QTableCornerButton"))
        return false;
    if (qobject_cast<const QAbstractSlider *>(widget))
        return !qobject_cast<const QScrollBar *>(widget);
    // The field of a spin box or an editable drop-down is read as theirs.
    if (qobject_cast<const QLineEdit *>(widget)
        && (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())
            || qobject_cast<const QComboBox *>(widget->parentWidget())))
        return false;
    // A list or table with rows to choose from is reached too (a header is
    // read as its table's cells, a drop-down's list as the drop-down's items).
    // A view laid over another of the same rows (a table's frozen column) is
    // read as the view under it.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        if (const auto *under = qobject_cast<const QAbstractItemView *>(widget->parentWidget());
            under && under->model() == view->model())
            return false;
        return view->model() && view->model()->rowCount(view->rootIndex()) > 0 && !qobject_cast<const QHeaderView *>(view)
               && !widget->window()->inherits("QComboBoxPrivateContainer");
    }
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || takesClicks(widget);
}

// A label showing a bare number on a picture (a badge: the number of
// loggers on the link's icon, a channel on its flag), which a reader reads
// as the number alone: a picture in a label it holds, lies on or overlaps.
bool bareNumberOnAPicture(const QLabel *label, const QString &name)
{
    static const QRegularExpression number(QStringLiteral("^[-+]?[\\d.,\\s]+$"));
    if (!number.match(name).hasMatch())
        return false;
    const auto picture = [](const QLabel *other) { return !other->pixmap().isNull(); };
    for (const QLabel *child : label->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly))
        if (child->isVisibleTo(label) && picture(child))
            return true;
    if (!label->parentWidget())
        return false;
    if (const auto *under = qobject_cast<const QLabel *>(label->parentWidget()); under && picture(under))
        return true;
    for (const QLabel *sibling : label->parentWidget()->findChildren<const QLabel *>(Qt::FindDirectChildrenOnly))
        if (sibling != label && sibling->isVisible() && picture(sibling) && sibling->geometry().intersects(label->geometry()))
            return true;
    return false;
}

// Whether the widget lies in a cell of a table (set there with
// setIndexWidget or setCellWidget): Qt's table offers a reader its cells,
// never a widget in one, and its interface cannot be extended; a field
// there is reached where the keyboard focus takes a reader.
bool inTableCell(const QWidget *widget, const QWidget *window)
{
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget())
        if (const auto *table = qobject_cast<const QTableView *>(w->parentWidget()); table && table->viewport() == w)
            return true;
    return false;
}

// A field a pupil types in or chooses from (a line or text field that is
// not read-only, a spin box, a drop-down) that takes the focus: a reader
// says what it holds by its name, which is the accessible name or the text
// of a label whose buddy it is (Qt gives that label as the field's label
// relation; on Linux a drop-down's own name is its current text, so the
// relation is read, never the name). The line field of a spin box or an
// editable drop-down is read as theirs.
bool unnamedField(QAccessibleInterface *iface)
{
    const auto *widget = qobject_cast<const QWidget *>(iface->object());
    if (!widget)
        return false;
    const QAccessible::Role role = iface->role();
    if (role != QAccessible::EditableText && role != QAccessible::SpinBox && role != QAccessible::ComboBox)
        return false;
    const QAccessible::State state = iface->state();
    if (!state.focusable || state.readOnly)
        return false;
    if (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())
        || qobject_cast<const QComboBox *>(widget->parentWidget()))
        return false;
    if (!widget->accessibleName().trimmed().isEmpty())
        return false;
    for (const auto &label : iface->relations(QAccessible::Label))
        if (label.first && !label.first->text(QAccessible::Name).trimmed().isEmpty())
            return false;
    return true;
}

// A row of a flat list (or a tree without groups) whose check a delegate of
// our own draws from a role of the program's (a true or false kept beside
// the row's text) while the reader is told of no check: Qt tells a row's
// check only from its own check role on a checkable row. A table's cells,
// whose roles hold the cell's figures, are not read so.
bool checkUnread(QAccessibleInterface *iface)
{
    QAccessibleTableCellInterface *cell = iface->tableCellInterface();
    if (!cell || iface->state().checkable
        || (iface->role() != QAccessible::ListItem && iface->role() != QAccessible::TreeItem))
        return false;
    QAccessibleInterface *table = cell->table();
    const auto *view = table ? qobject_cast<const QAbstractItemView *>(table->object()) : nullptr;
    if (!view || !view->model() || cell->rowIndex() < 0 || cell->columnIndex() < 0)
        return false;
    // Rows to tick lie flat; a tree of groups (loggers and their sensors) is
    // left out, its roles tell of the groups.
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        if (model->hasChildren(model->index(row, 0, view->rootIndex())))
            return false;
    const QModelIndex index = model->index(cell->rowIndex(), cell->columnIndex(), view->rootIndex());
    if (!index.isValid())
        return false;
    const QAbstractItemDelegate *delegate = view->itemDelegateForIndex(index);
    if (!delegate || typeid(*delegate) == typeid(QStyledItemDelegate) || typeid(*delegate) == typeid(QItemDelegate))
        return false;
    for (int role = Qt::UserRole; role < Qt::UserRole + 32; ++role)
        if (index.data(role).typeId() == QMetaType::Bool)
            return true;
    return false;
}

QString readerFault(QAccessibleInterface *iface, const QWidget *window, const QString &what)
{
    const auto *widget = qobject_cast<const QWidget *>(iface->object());
    QString where;
    for (QAccessibleInterface *up = iface; up && !widget; up = up->parent())
        widget = qobject_cast<const QWidget *>(up->object());
    where = widget ? pathOf(widget, window) : QStringLiteral("?");
    return QStringLiteral("%1 (%2 \"%3\"): %4")
        .arg(where, roleName(iface->role()), iface->text(QAccessible::Name).simplified().left(40), what);
}

} // namespace

namespace {

// The interface of `object` as a reader reaches it: from the application's
// interface down through each interface's children (what Qt's bridge to
// the platform's accessibility serves); null when no walk from the
// application leads to it.
QAccessibleInterface *reachedFromTheApplication(const QObject *object)
{
    QSet<QAccessibleInterface *> seen;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(qApp)};
    while (!pending.isEmpty() && seen.size() < 20000) {
        QAccessibleInterface *iface = pending.takeFirst();
        if (!iface || !iface->isValid() || seen.contains(iface))
            continue;
        if (iface->object() == object)
            return iface;
        seen.insert(iface);
        if (iface->state().invisible)
            continue;
        for (int n = 0; n < iface->childCount(); ++n)
            pending << iface->child(n);
    }
    return nullptr;
}

} // namespace

QStringList namelessToReaders(QWidget *window)
{
    QStringList faults;
    QWidget *top = window->window();
    // A drop-down's list is reached as the drop-down's child, its view.
    QWidget *walkedTo = window;
    if (top->inherits("QComboBoxPrivateContainer"))
        if (auto *view = top->findChild<QAbstractItemView *>())
            walkedTo = view;
    QAccessibleInterface *root = reachedFromTheApplication(walkedTo) ? QAccessible::queryAccessibleInterface(window) : nullptr;
    if (!root) {
        // A part, popup or window no walk from the application reaches: a
        // reader finds it only if it is told of it as it opens (as Qt tells
        // of a menu). What lies in it is read from its own interface on.
        // Qt's web view offers a reader its page, never a widget laid over
        // it (the download list), and its interface cannot be extended.
        const auto overAPage = [window] {
            for (const QWidget *up = window->parentWidget(); up; up = up->parentWidget())
                if (up->inherits("QWebEngineView"))
                    return true;
            return false;
        };
        if (!(top->windowType() == Qt::Popup && qobject_cast<QMenu *>(top)) && !overAPage())
            faults << QStringLiteral("%1 %2 is not reached from the application's accessibility tree")
                          .arg(window != top ? pathOf(window, top) + QStringLiteral(" in")
                               : top->windowType() == Qt::Popup ? QStringLiteral("the popup")
                                                                : QStringLiteral("the window"),
                               QString::fromLatin1(top->metaObject()->className()));
        root = QAccessible::queryAccessibleInterface(window);
    }
    if (!root)
        return {pathOf(window, window) + QStringLiteral(": no accessibility interface")};
    // A drop-down's list is read as the drop-down's items.
    if (top->windowType() == Qt::Popup && !qobject_cast<QMenu *>(top) && !top->inherits("QComboBoxPrivateContainer")) {
        QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(top);
        if (popup && popup->text(QAccessible::Name).trimmed().isEmpty())
            faults << QStringLiteral("the popup %1 has no accessible name")
                          .arg(QString::fromLatin1(top->metaObject()->className()));
    }
    QSet<const QObject *> reached;
    QSet<QAccessibleInterface *> seen;
    QList<QAccessibleInterface *> pending{root};
    while (!pending.isEmpty() && seen.size() < 20000) {
        QAccessibleInterface *iface = pending.takeLast();
        if (!iface || !iface->isValid() || seen.contains(iface) || iface->state().invisible)
            continue;
        seen.insert(iface);
        if (QObject *object = iface->object())
            reached.insert(object);
        const QString name = iface->text(QAccessible::Name).trimmed();
        if (namedRole(iface->role()) && name.isEmpty())
            faults << readerFault(iface, window, QStringLiteral("has no accessible name"));
        if (checkUnread(iface))
            faults << readerFault(iface, window, QStringLiteral("a row's check a reader is not told of"));
        if (unnamedField(iface))
            faults << readerFault(iface, window,
                                  QStringLiteral("a field without a name (an accessible name or a label's buddy)"));
        if (const auto *widget = qobject_cast<const QWidget *>(iface->object());
            widget && takesClicks(widget) && !offersAction(iface))
            faults << readerFault(iface, window, QStringLiteral("takes clicks, yet offers a reader no action"));
        if (const auto *label = qobject_cast<const QLabel *>(iface->object());
            label && iface->role() == QAccessible::StaticText && bareNumberOnAPicture(label, name))
            faults << readerFault(iface, window, QStringLiteral("a bare number on a picture: its name says not what it counts"));
        for (int n = iface->childCount() - 1; n >= 0; --n)
            pending << iface->child(n);
    }
    for (QWidget *widget : shownWidgets(window, true))
        if (isCommand(widget) && !reached.contains(widget) && !inTableCell(widget, window))
            faults << fault(widget, window, QStringLiteral("absent from the accessibility tree"));
    return faults;
}
