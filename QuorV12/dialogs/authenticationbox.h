#pragma once

#include "basewindow.h"

class QLabel;
class QLineEdit;

// Confirms a switch of the user role: a random six-digit number is shown as
// a QR code and the switch goes ahead once the user types it back. This is
// a deliberate confirmation step, not access control: the number is on the
// screen for anyone in front of it.
class AuthenticationBox : public BaseWindow
{
    Q_OBJECT

public:
    explicit AuthenticationBox(QWidget *parent = nullptr);

    // Runs the confirmation and deletes it; true when the number was typed,
    // false when the box was closed. `parent` is accepted for the callers'
    // sake: the box is a window of its own, so that no page's style sheet
    // reaches it.
    static bool exec(QWidget *parent);

private:
    void checkEntry(const QString &text);

    bool m_result = false;
    qint64 m_code = -111111111;
    QLabel *m_qrLabel = nullptr;
    QLineEdit *m_entry = nullptr;
};
