#pragma once

#include "experiments/kit/stretchbox.h"

#include <QString>
#include <QWidget>

#include <utility>

class QLayout;
class QLabel;
class QMovie;
class QToolButton;

// The two looks of the senior chemistry and biology calibration dialogs.
enum class dialogLook { chemistry, biology };

// What the pressure and the pH calibration dialog share: a frameless,
// application-modal window that paints only its white card with a soft
// shadow (a square one in the chemistry look, a rounded one in the biology
// look), the confirm and exit buttons, the busy spinner over the confirm
// button, and the pale separator of the chemistry look that grows with the
// dialog (1 px from 624 px height on). The dialogs talk to no logger: their
// owner sends what they hand on and says when it is done.
class calibrationDialogFrame : public QWidget
{
    Q_OBJECT

public:
    QToolButton *confirmToolButton() const { return confirmButton; }
    QToolButton *exitToolButton() const { return exitButton; }
    QLabel *spinner() const { return loadingLabel; }
    QLabel *separatorLabel() const { return separator; }
    dialogLook appearance() const { return look; }

    // Busy (false): the confirm button without text under the running
    // spinner, a square of (button height / 3) × 2 centred on it, and both
    // buttons disabled. Idle (true): the spinner stopped and hidden, the
    // confirm text back and both buttons enabled (confirm only when the
    // dialog has what it hands on).
    void setButtonsEnabled(bool enabled);

public slots:
    // Hides the dialog.
    void cancelClicked();

protected:
    calibrationDialogFrame(dialogLook look, const QString &confirmText, QWidget *parent);

    // Whether the confirm button may be pressed (the dialog's own rule).
    virtual bool readyToConfirm() const { return true; }
    // The confirm button follows readyToConfirm() unless the dialog is busy.
    void updateConfirmButton();
    // The warning of a value that cannot be sent.
    void refuse();
    // A button's style sheet of the dialogs: `rules`, and while the button
    // is disabled its caption grey on a pale ground with a grey border, so
    // that a button the dialog does not take yet looks disabled.
    static QString buttonStyle(const char *rules);
    // The biology look's heading, `leftMargin` in from the left, and the
    // green line under it in `lineStyle`.
    static std::pair<QLabel *, QWidget *> biologyHeading(const QString &text, int leftMargin, const QString &lineStyle);
    // A row of the dialog's layout.
    static QBoxLayout *row(std::initializer_list<boxItem> items);
    // The biology look's column between margins (11 : 140 : 11).
    void wrapBiologyColumn(QLayout *column);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    const dialogLook look;
    QToolButton *confirmButton;
    QToolButton *exitButton;
    QLabel *loadingLabel;
    QMovie *loadingMovie;
    QLabel *separator = nullptr; // the chemistry look's
    QString confirmText;
    bool busy = false;
};
