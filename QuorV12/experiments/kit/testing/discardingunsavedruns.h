#pragma once

// For a test whose window runs again or clears over points it never saved,
// and for which those points may go: while it lives, every question about an
// unsaved run (the one a Start, a clear or a close asks) is answered 不保存
// as soon as it shows. A test that checks the question itself answers it with
// its own DialogDriver instead.
//
//     const DiscardingUnsavedRuns pointsMayGo;
//     click(window->startButton());   // the second run

#include "dialogs/unsavedrun.h"

#include "testing/dialogdriver.h"

#include <QTimer>

class DiscardingUnsavedRuns
{
public:
    DiscardingUnsavedRuns()
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answer(); });
        m_poll.start();
    }

    // How many questions were answered.
    int answered() const { return m_answered; }

private:
    void answer()
    {
        QWidget *box = DialogDriver::findVisible(QStringLiteral("MyMessageBox"));
        if (box && DialogDriver::labelTexts(box).contains(UnsavedRun::questionText())
            && DialogDriver::pressButton(box, QStringLiteral("不保存")))
            ++m_answered;
    }

    QTimer m_poll;
    int m_answered = 0;
};
