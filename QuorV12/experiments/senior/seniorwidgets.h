#pragma once

#include <QSizePolicy>

class CustomPlotEx;
class QCPAxis;
class QFont;
class QString;
class QToolButton;
class QWidget;

// Pieces the senior experiment windows share.

// The recording windows keep every point they draw in sight with a fixed
// margin: a key below the x axis's lower bound moves that bound to the key
// minus `keyMargin`, a key above its upper bound moves that one to the key
// plus `keyMargin`, and the value likewise on the y axis with `valueMargin`.
// The ranges only ever widen; both are set again only when one of them
// changed. Returns whether one did.
bool keepPointInSight(QCPAxis *xAxis, QCPAxis *yAxis, double key, double value, double keyMargin,
                      double valueMargin);

// Both axes' labels and tick labels, selected or not, in `font`.
void setAxisFonts(CustomPlotEx *plot, const QFont &font);

// A command button that shows its text alone, in `font`, sized by its row.
void setUpTextButton(QToolButton *button, const QString &text, const QFont &font,
                     QSizePolicy::Policy policy = QSizePolicy::Expanding);

// The end of a window that leaves the loggers in its own state (a run at its
// interval, or a chain cut short after its stop): every logger back to the
// preview interval and collecting, as between experiments.
void handLoggersBack(bool leftInOwnState);

// `text` as tool tip at the centre of the window.
void tipAtCentre(QWidget *window, const QString &text);
