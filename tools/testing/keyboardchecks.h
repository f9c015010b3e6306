#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// The keyboard's way through a shown window. Each check returns one line per
// fault; empty when all is well.

// The widgets the Tab key visits in `window`, from its first one on, in
// order: shown, enabled and taking the focus by Tab.
QList<QWidget *> tabChain(QWidget *window);

// The stops of the Tab chain a reader can tell nothing of: no name and no
// text, neither a field nor a view (a bare panel that takes the focus).
QStringList namelessTabStops(QWidget *window);

// The tables and other item views of the Tab chain that Tab does not leave
// (it moves from cell to cell, and the rest of the window is out of reach):
// each is given the focus by Tab on its first cell, and Tab pressed once.
QStringList viewsKeepingTab(QWidget *window);

// A dialog (a window of its own or a panel shown over its window) that Esc
// does not close as its Cancel or close button does: Esc pressed on its
// focused control (on its first Tab stop when none of its own has the
// focus), the dialog is still shown `waitMs` later.
QStringList escapeLeavesShown(QWidget *dialog, int waitMs);

// The stops of the Tab chain that look the same with the focus and without
// it: the window's picture of the widget, grabbed with the focus on it and
// on another stop, does not change. A view shows its focus on its current
// item: there its picture is compared (apart from the view's edge), on the
// whole view only when it holds no item. A stop hidden since the chain was
// read (a panel closing) is left out.
QStringList focusNotShown(QWidget *window);
