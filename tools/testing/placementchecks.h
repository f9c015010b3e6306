#pragma once

#include <QStringList>

class QScreen;
class QWidget;

// The monitor beside the primary one on a desktop of two; null on one.
QScreen *monitorBesidePrimary();

// Where a shown top-level window lies among the screens. Each returns one
// line per fault; empty when all is well.

// The fault of `dialog`, a shown top-level window, that does not open over
// `window`, the window it belongs to: its frame's centre is more than
// `tolerance` pixels off the window's frame's centre (a dialog the window's
// work area cannot hold centred lies inside that work area instead), or it
// lies on another screen than the window. The tolerance takes in Qt's own
// centring of a dialog over its parent, which guesses a frame of 40 px.
QStringList dialogNotOverItsWindow(QWidget *dialog, QWidget *window, int tolerance = 64);
