#pragma once

#include <QRect>
#include <QStringList>

#include <functional>

class QWidget;

// Checks of a shown window's geometry, read from its own widgets. Each
// returns one line per fault: the widget (its path of object names or
// classes, and its text) and what is wrong; empty when all is well.

// The visible widgets of `window` that do not lie wholly inside `area` (the
// screen's work area, in screen co-ordinates) or inside the widget they sit
// in. Widgets scrolled inside a scroll area's viewport are left out.
QStringList widgetsOutside(QWidget *window, const QRect &area);

// The visible widgets of `window` that a layout places over another one it
// places beside them (a fixed size wider than its cell, say): each pair of
// overlapping siblings of one layout, the layout's own rows and columns
// included. Widgets placed by hand over others (a busy spinner, a marker)
// are no layout's and are left out.
QStringList overlappingWidgets(QWidget *window);

// The visible plots of `window` whose neighbouring tick labels overlap on an
// axis, or whose legend lies under one of the labels the plot holds.
QStringList crowdedPlots(QWidget *window);

// Waits until the window manager has framed `window` (a popup or a
// frameless window, which it does not frame, until it is exposed) and the
// frame holds still: nothing of it changes while the events of ten passes
// run. False when that takes
// longer than `timeoutMs`. With `laidOut`, the passes count only while it
// holds (a window's own deferred layout steps have run).
bool framedAndStill(QWidget *window, int timeoutMs, const std::function<bool()> &laidOut = {});

// The fault of a shown top-level window whose client, or the title bar the
// window manager put above it, leaves `area` (the screen's work area): a
// maximized frame may keep its outer border beyond the screen's edge. Empty
// when it lies inside.
QStringList frameOutside(QWidget *window, const QRect &area);
