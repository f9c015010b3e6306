#include "accessiblewidgets.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>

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

// A field a pupil types in or chooses from; the line field of a spin box
// or a drop-down is read as theirs.
bool isField(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (qobject_cast<const QLineEdit *>(widget))
        return !qobject_cast<const QAbstractSpinBox *>(parent) && !qobject_cast<const QComboBox *>(parent);
    return qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QPlainTextEdit *>(widget) || qobject_cast<const QTextEdit *>(widget);
}

// The widget laid out right before `widget` in `layout` (or in a row laid
// out inside it): left of it in a row, or in the cell left of it in a grid.
// Null when its row is no row (a column, a form, placed by hand), and, if
// `adjoining`, when a stretch or a spacing lies between them.
QWidget *widgetBefore(QLayout *layout, const QWidget *widget, bool adjoining)
{
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        if (const int index = grid->indexOf(widget); index >= 0) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            for (int left = column - 1; left >= 0; --left)
                if (QLayoutItem *item = grid->itemAtPosition(row, left))
                    return item->widget() != widget ? item->widget() : nullptr;
            return nullptr;
        }
    }
    const auto *box = qobject_cast<QBoxLayout *>(layout);
    for (int n = 0; n < layout->count(); ++n) {
        QLayoutItem *item = layout->itemAt(n);
        if (item->widget() == widget) {
            if (!box || box->direction() != QBoxLayout::LeftToRight)
                return nullptr;
            for (int before = n - 1; before >= 0; --before) {
                QLayoutItem *left = layout->itemAt(before);
                if (left->widget() || adjoining)
                    return left->widget();
            }
            return nullptr;
        }
        if (item->layout())
            if (QWidget *found = widgetBefore(item->layout(), widget, adjoining);
                found || item->layout()->indexOf(widget) >= 0)
                return found;
    }
    return nullptr;
}

// A field without an accessible name or a label naming it takes the label
// of its caption as its buddy (so Qt gives the caption as its name and its
// label, as a form's row does): the label with a text, not a number, laid
// out right before it in its row, itself no unit right after another field
// and no other field's buddy.
void nameByItsCaption(QWidget *field)
{
    if (!field->accessibleName().isEmpty())
        return;
    QLayout *layout = field->parentWidget()->layout(); // a widget laid out lies in its layout's widget
    if (!layout)
        return;
    auto *caption = qobject_cast<QLabel *>(widgetBefore(layout, field, false));
    static const QRegularExpression number(QStringLiteral("^[-+]?[\\d.,\\s]*$"));
    if (!caption || caption->buddy() || caption->text().trimmed().isEmpty() || caption->textFormat() == Qt::RichText
        || number.match(caption->text().trimmed()).hasMatch())
        return;
    if (const QWidget *before = widgetBefore(layout, caption, true); before && isField(before))
        return;
    const QList<QLabel *> siblings = field->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (const QLabel *label : siblings)
        if (label->buddy() == field)
            return;
    caption->setBuddy(field);
}

class FieldCaptions : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // As it is shown its row is laid out (it may be polished before).
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (isField(widget) && widget->parentWidget())
                nameByItsCaption(widget);
        }
        return false;
    }
};

void installFactoryOnce()
{
    static const bool installed = [] {
        QAccessible::installFactory(lookFactory);
        // Only a widget application shows fields (a program without one, as
        // a parser's fuzz target, has a core application).
        if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance()))
            application->installEventFilter(new FieldCaptions(application));
        return true;
    }();
    Q_UNUSED(installed);
}

// Before any reader or check asks for the application's interface: Qt keeps
// the first one made.
Q_COREAPP_STARTUP_FUNCTION(installFactoryOnce)

// The interface of `widget` made by this factory once its look is known.
// With a reader on the bus, Qt makes a widget's interface as the widget is
// built (it tells the reader of each change), before the look is given; Qt
// keeps that plain one, so a reader walking the tree met a nameless filler
// or a list of bare rows: it goes, and this factory's takes its place.
void renewInterface(QWidget *widget)
{
    // Qt's widgets install a factory of their own as the application is
    // made, after this one, and the factory installed last is asked first:
    // a plain widget or list given a look got Qt's interface. This one is
    // put last again.
    QAccessible::removeFactory(lookFactory);
    QAccessible::installFactory(lookFactory);
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<LookedWidget *>(made) && !dynamic_cast<RowWidgetsList *>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::queryAccessibleInterface(widget);
    }
}

} // namespace

void nameFieldsByTheirCaptions()
{
    installFactoryOnce();
}

void setAccessibleLook(QWidget *widget, AccessibleLook look)
{
    installFactoryOnce();
    looks().insert(widget, std::move(look));
    QObject::connect(widget, &QObject::destroyed, [widget] { looks().remove(widget); });
    renewInterface(widget);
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
    renewInterface(list);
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
