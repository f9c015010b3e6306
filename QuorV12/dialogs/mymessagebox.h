#pragma once

#include "basewindow.h"

class QLabel;
class QPushButton;

// The program's question and notice box: a title, a text and OK, OK and
// cancel, or save, discard and cancel.
class MyMessageBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit MyMessageBox(QWidget *parent = nullptr);

    // buttons 0: OK only; 1: OK and cancel; 2: save, discard and cancel.
    // Returns 1 for OK, Saving for save, Discarding for discard, 0 for cancel
    // or the title-bar close; with `modal` false the box stays open on its own
    // (deleted when closed) and -1 is returned at once. The box is sized for
    // the screen of `parent`'s window and centred over it; `kind` and `size`
    // are accepted for the callers' sake and not used.
    static int exec(QWidget *parent, const QString &title, const QString &text, int kind = 0, int buttons = 0,
                    QSize size = QSize(600, 300), bool modal = true);

    // The answers of the save, discard and cancel box (buttons 2).
    enum SaveAnswer { Keeping = 0, Discarding = 1, Saving = 2 };

public slots:
    void onOkClicked();
    void onCancelClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The designed size on the screen of `owner` (ownerScreen): a quarter of
    // its width, half as high.
    void sizeFor(const QWidget *owner);
    // A text that needs more lines than the designed size holds makes the box
    // taller, within the work area of `owner`'s screen, so that none of it is
    // cut.
    void growToText(const QWidget *owner);

    int m_result = 0;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_discardButton = nullptr;
    QPushButton *m_okButton = nullptr;
};
