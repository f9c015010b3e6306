#include "layoutreaders.h"

#include "layoutshared.h"
#include "readertree.h"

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

// Whether a node offers a reader something to do: press, toggle or open a
// menu (setting the focus is no action of a command).
bool offersAction(const ReaderNode &node)
{
    return node.actions.contains(QAccessibleActionInterface::pressAction())
           || node.actions.contains(QAccessibleActionInterface::toggleAction())
           || node.actions.contains(QAccessibleActionInterface::showMenuAction());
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
// says what it holds by its name or the labels naming it (Qt gives a label
// whose buddy it is as the field's label; on Linux a drop-down's name is
// its current text, so only its labels or an accessible name set on it
// count). The line field of a spin box or an editable drop-down is read as
// theirs.
bool unnamedField(QAccessibleInterface *iface, const ReaderNode &node)
{
    const auto *widget = qobject_cast<const QWidget *>(iface->object());
    if (!widget)
        return false;
    const QAccessible::Role role = iface->role();
    if (role != QAccessible::EditableText && role != QAccessible::SpinBox && role != QAccessible::ComboBox)
        return false;
    // Qt tells a text field that takes no typing as not editable.
    const bool readOnly = node.has(QStringLiteral("read-only"))
                          || (role == QAccessible::EditableText && !node.has(QStringLiteral("editable")));
    if (!node.has(QStringLiteral("focusable")) || readOnly)
        return false;
    if (qobject_cast<const QAbstractSpinBox *>(widget->parentWidget())
        || qobject_cast<const QComboBox *>(widget->parentWidget()))
        return false;
    if (role == QAccessible::ComboBox ? !widget->accessibleName().trimmed().isEmpty() : !node.name.trimmed().isEmpty())
        return false;
    return std::all_of(node.labels.begin(), node.labels.end(),
                       [](const QString &label) { return label.trimmed().isEmpty(); });
}

// A row of a flat list (or a tree without groups) whose check a delegate of
// our own draws from a role of the program's (a true or false kept beside
// the row's text) while the reader is not told it: Qt tells a row's check
// only from its own check role on a checkable row, over AT-SPI as the
// row's checked state (Qt 6.4's bridge tells no row as checkable there),
// which must be the check the row holds. A table's cells, whose roles hold the cell's figures, are
// not read so.
bool checkUnread(QAccessibleInterface *iface, const ReaderNode &node)
{
    QAccessibleTableCellInterface *cell = iface->tableCellInterface();
    if (!cell || (iface->role() != QAccessible::ListItem && iface->role() != QAccessible::TreeItem))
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
    // A row Qt tells as checkable: the reader is told its tick as shown.
    if (const QVariant told = index.data(Qt::CheckStateRole); told.isValid() && (index.flags() & Qt::ItemIsUserCheckable))
        return node.has(QStringLiteral("checked")) != (told.toInt() == Qt::Checked);
    const QAbstractItemDelegate *delegate = view->itemDelegateForIndex(index);
    if (!delegate || typeid(*delegate) == typeid(QStyledItemDelegate) || typeid(*delegate) == typeid(QItemDelegate))
        return false;
    for (int role = Qt::UserRole; role < Qt::UserRole + 32; ++role)
        if (index.data(role).typeId() == QMetaType::Bool)
            return true;
    return false;
}

QString readerFault(QAccessibleInterface *iface, const ReaderNode &node, const QWidget *window, const QString &what)
{
    const auto *widget = qobject_cast<const QWidget *>(iface->object());
    QString where;
    for (QAccessibleInterface *up = iface; up && !widget; up = up->parent())
        widget = qobject_cast<const QWidget *>(up->object());
    where = widget ? pathOf(widget, window) : QStringLiteral("?");
    return QStringLiteral("%1 (%2 \"%3\"): %4")
        .arg(where, roleName(iface->role()), node.name.simplified().left(40), what);
}

} // namespace

namespace {

QAccessible::Id idOf(const QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(const_cast<QObject *>(object));
    return iface ? QAccessible::uniqueId(iface) : 0;
}

// The tree as Qt's own interfaces give it, from `root` down through each
// interface's children that are not invisible (what Qt's bridge serves a
// reader), read as a reader reads it over the bus.
QList<ReaderNode> fromQtsInterfaces(QAccessibleInterface *root)
{
    QList<ReaderNode> nodes;
    QSet<QAccessibleInterface *> seen;
    QList<std::pair<QAccessibleInterface *, int>> pending{{root, 0}};
    while (!pending.isEmpty() && seen.size() < 20000) {
        const auto [iface, depth] = pending.takeLast();
        if (!iface || !iface->isValid() || seen.contains(iface) || iface->state().invisible)
            continue;
        seen.insert(iface);
        ReaderNode node{depth, QAccessible::uniqueId(iface), {}, iface->text(QAccessible::Name), {}, {}, {}};
        const QAccessible::State state = iface->state();
        const std::pair<bool, const char *> states[] = {{bool(state.focusable), "focusable"},
                                                        {bool(state.checkable), "checkable"},
                                                        {bool(state.checked), "checked"},
                                                        {bool(state.editable), "editable"},
                                                        {bool(state.readOnly), "read-only"}};
        for (const auto &[held, name] : states)
            if (held)
                node.states << QLatin1String(name);
        if (const QAccessibleActionInterface *actions = iface->actionInterface())
            node.actions = actions->actionNames();
        for (const auto &label : iface->relations(QAccessible::Label))
            if (label.first)
                node.labels << label.first->text(QAccessible::Name);
        nodes << node;
        for (int n = iface->childCount() - 1; n >= 0; --n)
            pending << std::pair{iface->child(n), depth + 1};
    }
    return nodes;
}

// Whether the application's interface leads to that of `object` through
// Qt's interfaces.
bool reachedFromTheApplication(const QObject *object)
{
    const QAccessible::Id id = idOf(object);
    const QList<ReaderNode> nodes = fromQtsInterfaces(QAccessible::queryAccessibleInterface(qApp));
    return std::any_of(nodes.begin(), nodes.end(), [id](const ReaderNode &node) { return node.id == id; });
}

// What a reader reads of `part` and below, from the application down: over
// the AT-SPI bus when the program's tree is read from outside
// (ReaderTree::outside), else through Qt's own interfaces. Empty when no
// walk from the application reaches it.
QList<ReaderNode> readFromTheApplication(const QObject *part, const QWidget *top)
{
    if (!ReaderTree::outside())
        return reachedFromTheApplication(part) ? fromQtsInterfaces(QAccessible::queryAccessibleInterface(const_cast<QObject *>(part)))
                                               : QList<ReaderNode>{};
    // Only the window read below when the application lists it.
    const std::optional<ReaderTree> tree = ReaderTree::read(top->isWindow() ? idOf(top) : 0);
    return tree ? tree->below(tree->indexOf(idOf(part))) : QList<ReaderNode>{};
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
    QList<ReaderNode> nodes = readFromTheApplication(walkedTo, top);
    if (nodes.isEmpty()) {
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
        if (QAccessibleInterface *own = QAccessible::queryAccessibleInterface(window))
            nodes = fromQtsInterfaces(own);
    }
    if (nodes.isEmpty())
        return {pathOf(window, window) + QStringLiteral(": no accessibility interface")};
    // A drop-down's list is read as the drop-down's items.
    if (top->windowType() == Qt::Popup && !qobject_cast<QMenu *>(top) && !top->inherits("QComboBoxPrivateContainer")) {
        const QAccessible::Id popupId = idOf(top);
        const auto popup = std::find_if(nodes.begin(), nodes.end(), [&](const ReaderNode &node) { return node.id == popupId; });
        const QAccessibleInterface *own = QAccessible::queryAccessibleInterface(top);
        if ((popup != nodes.end() ? popup->name : own ? own->text(QAccessible::Name) : QString()).trimmed().isEmpty())
            faults << QStringLiteral("the popup %1 has no accessible name")
                          .arg(QString::fromLatin1(top->metaObject()->className()));
    }
    QSet<const QObject *> reached;
    for (const ReaderNode &node : std::as_const(nodes)) {
        QAccessibleInterface *iface = QAccessible::accessibleInterface(node.id);
        if (!iface || !iface->isValid())
            continue;
        if (QObject *object = iface->object())
            reached.insert(object);
        const QString name = node.name.trimmed();
        if (namedRole(iface->role()) && name.isEmpty())
            faults << readerFault(iface, node, window, QStringLiteral("has no accessible name"));
        if (checkUnread(iface, node))
            faults << readerFault(iface, node, window, QStringLiteral("a row's check a reader is not told of"));
        if (unnamedField(iface, node))
            faults << readerFault(iface, node, window,
                                  QStringLiteral("a field without a name (an accessible name or a label's buddy)"));
        if (const auto *widget = qobject_cast<const QWidget *>(iface->object());
            widget && takesClicks(widget) && !offersAction(node))
            faults << readerFault(iface, node, window, QStringLiteral("takes clicks, yet offers a reader no action"));
        if (const auto *label = qobject_cast<const QLabel *>(iface->object());
            label && iface->role() == QAccessible::StaticText && bareNumberOnAPicture(label, name))
            faults << readerFault(iface, node, window, QStringLiteral("a bare number on a picture: its name says not what it counts"));
    }
    for (QWidget *widget : shownWidgets(window, true))
        if (isCommand(widget) && !reached.contains(widget) && !inTableCell(widget, window))
            faults << fault(widget, window, QStringLiteral("absent from the accessibility tree"));
    return faults;
}
