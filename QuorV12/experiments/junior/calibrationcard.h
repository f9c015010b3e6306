#pragma once

class QAbstractButton;
class QLabel;
class QMovie;
class QString;
class QWidget;

// The look of the chemistry windows' calibration dialogs: a white card inset
// 10 px, framed by a soft black shadow; painted from the dialog's paintEvent.
void paintCalibrationCard(QWidget *dialog);
// `text` as a tool tip in the 28-point interface font, centred over the
// dialog (the end of a calibration).
void showCentredTip(QWidget *dialog, const QString &text);
// A calibration waiting for its logger: the confirm button blank and off
// with the spinner turning over it, the cancel button off; `idleText` back on
// the confirm button when it is done.
void showCalibrationBusy(QAbstractButton *confirm, QAbstractButton *cancel, QLabel *spinner, QMovie *movie, bool busy,
                         const QString &idleText);
