#pragma once

#include <QStringList>

class QWidget;

// Checks of what a screen reader gets of a shown window; one line per
// fault, empty when all is well.

// The visible icon-only buttons of `window` without an accessible name, also
// those in a scroll area's contents that are wholly in sight.
QStringList unnamedIconButtons(QWidget *window);

// What a screen reader cannot name or reach in `window`, read from the
// accessibility tree as a reader gets it, from the application's interface
// down through each interface's children (what Qt's bridge to the
// platform's accessibility serves): a window or popup no walk from the
// application reaches (a menu aside: Qt tells a reader of it as it opens;
// and a widget laid over a web view's page, which Qt's web view does not
// offer);
// a button, check or radio button, tab, menu item, or a row of a list or
// tree without a name; a typed field, spin box or drop-down taking the
// focus whose name is neither its accessible name nor a label's whose
// buddy it is; a widget that takes clicks as a button does (it has
// a button's clicked, pressed or toggled signal) whose interface offers no
// action to press or toggle; a command shown (a button, drop-down, typed
// field, spin box, slider, a list or table with rows, or a widget taking
// clicks) that the tree does not hold (a widget set in an item view's row:
// the reader finds the row, not
// the widget; a widget in a table's cell is left out: Qt's table offers its
// cells only, and a reader meets such a field where the keyboard focus
// takes it); a number alone on a picture (a badge) whose name says not what
// it counts; a row of a flat list whose tick a delegate of our own draws
// while the reader is told of no check; and a popup without a name.
QStringList namelessToReaders(QWidget *window);
