#include "dialogkeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

bool answerDialogKey(const QKeyEvent *event, QWidget *dialog, QAbstractButton *accept,
                     const std::function<void()> &cancel)
{
    if (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Escape:
        cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto *focused = qobject_cast<QAbstractButton *>(dialog->focusWidget());
        QAbstractButton *pressed = focused && dialog->isAncestorOf(focused) ? focused : accept;
        if (pressed && pressed->isEnabled() && pressed->isVisible()) {
            pressed->click();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

namespace {

class dialogKeys : public QObject
{
public:
    dialogKeys(QWidget *dialog, QAbstractButton *accept, QAbstractButton *cancel)
        : QObject(dialog), m_dialog(dialog), m_accept(accept), m_cancel(cancel)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_dialog || event->type() != QEvent::KeyPress)
            return false;
        return answerDialogKey(static_cast<QKeyEvent *>(event), m_dialog, m_accept, [this] {
            if (m_cancel && m_cancel->isEnabled())
                m_cancel->click();
        });
    }

private:
    QWidget *m_dialog;
    QPointer<QAbstractButton> m_accept;
    QPointer<QAbstractButton> m_cancel;
};

} // namespace

void answerDialogKeys(QWidget *dialog, QAbstractButton *accept, QAbstractButton *cancel)
{
    new dialogKeys(dialog, accept, cancel);
}
