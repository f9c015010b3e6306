#include "accessiblewidgets.h"

#include <QAbstractButton>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSet>

namespace {

QHash<const QObject *, AccessibleLook> &looks()
{
    static QHash<const QObject *, AccessibleLook> registered;
    return registered;
}

QSet<const QObject *> &exposedLists()
{
    static QSet<const QObject *> registered;
    return registered;
}

class LookedWidget : public QAccessibleWidget
{
public:
    LookedWidget(QWidget *widget, const AccessibleLook &look) : QAccessibleWidget(widget, look.role), look(look) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() && look.name)
            return look.name();
        if (t == QAccessible::Value && look.value)
            return look.value();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (look.chosen && look.role == QAccessible::ListItem) {
            state.selectable = true;
            state.selected = look.chosen();
        } else if (look.chosen) {
            state.checkable = true;
            state.checked = look.chosen();
        }
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (look.press)
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && look.press)
            look.press();
        else
            QAccessibleWidget::doAction(action);
    }
    QAccessibleInterface *parent() const override
    {
        // A row's widget lies on the list's viewport; the list is its parent.
        for (QWidget *up = widget()->parentWidget(); up; up = up->parentWidget())
            if (exposedLists().contains(up))
                return QAccessible::queryAccessibleInterface(up);
        return QAccessibleWidget::parent();
    }

private:
    AccessibleLook look;
};

// A list whose rows are widgets: the rows in the list's order.
class RowWidgetsList : public QAccessibleWidget
{
public:
    explicit RowWidgetsList(QListWidget *list) : QAccessibleWidget(list, QAccessible::List) {}

    int childCount() const override { return int(rows().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const QList<QWidget *> shown = rows();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(rows().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QList<QWidget *> rows() const
    {
        const auto *list = static_cast<const QListWidget *>(widget());
        QList<QWidget *> found;
        for (int row = 0; row < list->count(); ++row)
            if (QWidget *shown = list->itemWidget(list->item(row)))
                found << shown;
        return found;
    }
};

// The application as a reader walks it from the top: its windows, and the
// popups shown (Qt's own application lists no popup, so a reader walking
// down found nothing of the curve tools). A menu is told to a reader as it
// opens, a drop-down's list is read as the drop-down's items.
class ApplicationWithPopups : public QAccessibleApplication
{
public:
    int childCount() const override { return QAccessibleApplication::childCount() + int(popups().size()); }
    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        const QList<QWidget *> shown = popups();
        return index - windows < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index - windows)) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (const int window = QAccessibleApplication::indexOfChild(child); window >= 0)
            return window;
        const qsizetype popup = child ? popups().indexOf(qobject_cast<QWidget *>(child->object())) : -1;
        return popup < 0 ? -1 : QAccessibleApplication::childCount() + int(popup);
    }

private:
    static QList<QWidget *> popups()
    {
        QList<QWidget *> shown;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->windowType() == Qt::Popup && top->isVisible() && !qobject_cast<QMenu *>(top)
                && !top->inherits("QComboBoxPrivateContainer"))
                shown << top;
        return shown;
    }
};

QAccessibleInterface *lookFactory(const QString &, QObject *object)
{
    if (object == qApp)
        return new ApplicationWithPopups;
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (exposedLists().contains(widget))
        return new RowWidgetsList(static_cast<QListWidget *>(widget));
    const auto found = looks().constFind(widget);
    return found == looks().cend() ? nullptr : new LookedWidget(widget, *found);
}

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(lookFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Before any reader or check asks for the application's interface: Qt keeps
// the first one made.
Q_COREAPP_STARTUP_FUNCTION(installFactoryOnce)

} // namespace

void setAccessibleLook(QWidget *widget, AccessibleLook look)
{
    installFactoryOnce();
    looks().insert(widget, std::move(look));
    QObject::connect(widget, &QObject::destroyed, [widget] { looks().remove(widget); });
}

// The item `shown` is the widget of, if it still is one of the list's.
QListWidgetItem *itemShowing(const QListWidget *list, const QWidget *shown)
{
    for (int row = 0; list && row < list->count(); ++row)
        if (list->itemWidget(list->item(row)) == shown)
            return list->item(row);
    return nullptr;
}

void exposeRowWidgets(QListWidget *list)
{
    installFactoryOnce();
    if (exposedLists().contains(list))
        return;
    exposedLists().insert(list);
    QObject::connect(list, &QObject::destroyed, [list] { exposedLists().remove(list); });
}

void setRowWidget(QListWidget *list, QListWidgetItem *item, QWidget *row, const QString &name)
{
    exposeRowWidgets(list);
    item->setData(Qt::AccessibleTextRole, name);
    list->setItemWidget(item, row);
    if (qobject_cast<QAbstractButton *>(row))
        return; // a check box or button is a row of itself
    const QPointer<QListWidget> owner(list);
    setAccessibleLook(row, {QAccessible::ListItem,
                            [owner, row] {
                                const QListWidgetItem *shown = itemShowing(owner, row);
                                return shown ? shown->data(Qt::AccessibleTextRole).toString() : QString();
                            },
                            {},
                            [owner, row] {
                                const QListWidgetItem *shown = itemShowing(owner, row);
                                return shown && shown->isSelected();
                            },
                            [owner, row] {
                                if (QListWidgetItem *shown = itemShowing(owner, row)) {
                                    owner->setCurrentItem(shown);
                                    emit owner->itemClicked(shown);
                                }
                            }});
}
