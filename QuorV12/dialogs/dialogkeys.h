#pragma once

#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Esc and Enter in a dialog, as Qt's own dialogs answer them: Esc does what
// the dialog's Cancel or close button does (`cancel`); Enter and Return
// press the focused button of the dialog or, elsewhere (in a field), its
// `accept` button, when that is shown and enabled. A key with another
// modifier than Shift or the keypad's is left to the widgets. True when the
// key was answered.
bool answerDialogKey(const QKeyEvent *event, QWidget *dialog, QAbstractButton *accept,
                     const std::function<void()> &cancel);

// The same answer for a dialog of its own kind (not a BaseWindow, a panel
// shown over its window too), read from the keys its widgets leave to it:
// Esc presses `cancel`, Enter and Return press the focused button or
// `accept` (none: only a focused button).
void answerDialogKeys(QWidget *dialog, QAbstractButton *accept, QAbstractButton *cancel);
