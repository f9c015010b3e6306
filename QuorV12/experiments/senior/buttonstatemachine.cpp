/*
 * Swaps a button's icon as the mouse enters, presses and leaves, using a small state machine per
 * button, and shows table cells' texts as tooltips. Installing stores the machine in a property of
 * the button, and the enabling and running functions find it there, so they need nothing but the
 * button itself.
 */
#include "buttonstatemachine.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEventTransition>
#include <QHeaderView>
#include <QState>
#include <QStateMachine>
#include <QTableView>
#include <QTableWidget>
#include <QToolTip>

namespace {

constexpr const char *kMachineProperty = "machine";

QStateMachine *machineOf(QWidget *button)
{
    // Null for a button on which no machine was installed; both callers check for that.
    return button->property(kMachineProperty).value<QStateMachine *>();
}

} // namespace

// The owner is the machine's parent and the machine is the parent of its states, so deleting the
// owner ends the icon changes too.
void installButtonStateMachine(QObject *owner, QAbstractButton *button, QIcon rest, QIcon hover, QIcon pressed)
{
    auto *machine = new QStateMachine(owner);
    auto *restState = new QState(machine);
    auto *hoverState = new QState(machine);
    auto *pressedState = new QState(machine);
    restState->assignProperty(button, "icon", rest);
    hoverState->assignProperty(button, "icon", hover);
    pressedState->assignProperty(button, "icon", pressed);

    // Leave is not watched while pressed: dragging off the button keeps the pressed icon until the
    // release, which leads back to hover.
    const struct
    {
        QState *from;
        QEvent::Type event;
        QState *to;
    } transitions[] = {
        {restState, QEvent::Enter, hoverState},
        {hoverState, QEvent::Leave, restState},
        {hoverState, QEvent::MouseButtonPress, pressedState},
        {pressedState, QEvent::MouseButtonRelease, hoverState},
    };
    for (const auto &t : transitions) {
        auto *transition = new QEventTransition(button, t.event);
        transition->setTargetState(t.to);
        t.from->addTransition(transition);
    }
    machine->setInitialState(restState);
    machine->start();
    button->setProperty(kMachineProperty, QVariant::fromValue(machine));
}

void setMachineButtonEnabled(QWidget *button, bool enabled)
{
    if (button->isEnabled() == enabled)
        return;
    button->setEnabled(enabled);
    if (QStateMachine *machine = machineOf(button)) {
        // Starting again enters the initial state, so a button enabled again begins with its rest
        // icon.
        if (!enabled)
            machine->stop();
        else if (!machine->isRunning())
            machine->start();
    }
}

// Stops or starts only the icon changes; whether the button is enabled stays as it is.
void setMachineButtonRunning(QWidget *button, bool running)
{
    QStateMachine *machine = machineOf(button);
    if (!machine)
        return;
    if (!running)
        machine->stop();
    else if (!machine->isRunning())
        machine->start();
}

void installTableHoverTooltip(QObject *owner, QTableView *table)
{
    // Without mouse tracking, entered() would come only while a mouse button is held down.
    table->setMouseTracking(true);
    table->horizontalHeader()->setMouseTracking(true);
    QObject::connect(table, &QAbstractItemView::entered, owner, [table](const QModelIndex &index) {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        // The tooltip font is shared by the whole application, so the table's font is set just for
        // this call and the previous one put back.
        const QFont previous = QToolTip::font();
        if (auto *widget = qobject_cast<QTableWidget *>(table))
            QToolTip::setFont(widget->font());
        QToolTip::showText(QCursor::pos(), text);
        QToolTip::setFont(previous);
    });
}
