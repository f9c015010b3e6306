#pragma once

class QApplication;
class QRect;
class QScreen;
class QSize;
class QWidget;

// The screen a dialog or a window that belongs to `owner` opens on, and so
// takes its size from: the one `owner`'s window lies on (the screen under
// its centre); without an owner, or while its window is hidden, the active
// window's (the one the pupil works in); else the primary screen. A window on
// a projector beside the laptop is sized for the projector.
QScreen *ownerScreen(const QWidget *owner = nullptr);
// The work area of that screen (null without a screen).
QRect ownerWorkArea(const QWidget *owner = nullptr);

// Shows `window` maximized, never larger than the work area of the screen it
// opens on: that of `opener` (a shown window), or else the window's own
// once it was shown or placed, else that of the active window, else the
// primary screen. The
// window has the work area's geometry before it is shown, so it fits also
// where no window manager maximizes it, and its close button stays on the
// screen. Once the window manager has framed it, its minimum and maximum
// sizes leave room for the frame, so the frame with its title bar lies in
// the work area too; and while it is shown, a frame the manager leaves
// beyond the work area (a window whose minimum size is that of the whole
// work area cannot be maximized: its title bar was put above a 1280 x 720
// screen) is placed inside it, also when the window is shown again.
void showMaximizedOnScreen(QWidget *window, const QWidget *opener = nullptr);

// Shows `window` (a framed window that is not maximized) at `size`, or
// smaller on a work area too small for it with its frame: once the window
// manager has framed it, its size leaves room for the frame and the frame
// lies in the work area of the screen it opens on (as showMaximizedOnScreen
// chooses it), centred.
void showWithinWorkArea(QWidget *window, const QSize &size, const QWidget *opener = nullptr);

// Qt's own dialogs opened without a parent (a message box, an input or file
// dialog) open over the window the pupil works in, the active one, as the
// program's own dialogs do (placeOverWindow), and so on its monitor: Qt
// centres them on the monitor under the mouse. A dialog its caller placed
// keeps its place. Installed once on the application; later calls do
// nothing.
void placeParentlessDialogs(QApplication *application);

// Places `dialog`, a top-level window, with its centre on that of `window`,
// the window it opens over (the work area's centre of the primary screen
// without one), and inside the work area of the screen that window lies on.
// Before the dialog is shown its size is that of its client (the size the
// show gives it, when none was set): placed so before it is shown, the
// window manager finds its place on the first map (moved once mapped, a
// manager may have put it at the screen's corner already).
void placeOverWindow(QWidget *dialog, const QWidget *window);
