#pragma once

// Picture buttons of the senior windows: each has a rest, a hover and a
// pressed image, swapped by a small state machine on the button's enter,
// leave, press and release events (a button pressed and dragged off keeps
// its pressed image until the release). The machine's pointer is the
// button's dynamic property "machine"; a button without it is only enabled
// or disabled. And table cells that show their text as a tool tip.

#include <QIcon>

class QAbstractButton;
class QObject;
class QTableView;
class QWidget;

// Builds and starts the button's machine, owned by `owner` (the window), in
// the rest state.
void installButtonStateMachine(QObject *owner, QAbstractButton *button, QIcon rest, QIcon hover, QIcon pressed);
// Enables or disables the button with its machine: nothing when the button
// is already so; disabling stops the machine (the icon stays as it was),
// enabling starts it again in the rest state.
void setMachineButtonEnabled(QWidget *button, bool enabled);
// Starts (in the rest state, unless it runs already) or stops the button's
// machine without touching its enabled state, for a phase in which the
// window shows an icon of its own on the button.
void setMachineButtonRunning(QWidget *button, bool running);
// Hovering a cell with text shows the text as a tool tip at the cursor,
// in the table's font when the table is a QTableWidget; `owner` is the
// context of the connection.
void installTableHoverTooltip(QObject *owner, QTableView *table);
