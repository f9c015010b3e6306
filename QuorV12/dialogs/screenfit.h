#pragma once

class QWidget;

// Shows `window` maximized, never larger than the work area of the screen it
// opens on: that of `opener`, or the window's own when there is none. The
// window has the work area's geometry before it is shown, so it fits also
// where no window manager maximizes it, and its close button stays on the
// screen.
void showMaximizedOnScreen(QWidget *window, const QWidget *opener = nullptr);
