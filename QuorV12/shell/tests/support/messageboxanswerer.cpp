/*
 * Answers message boxes while a test is held in a click or close that waits for them. Every 20 ms
 * a timer searches the visible top-level windows for a box with the wanted button, notes its text
 * and clicks. A box without that button stays open.
 */
#include "messageboxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

MessageBoxAnswerer::MessageBoxAnswerer(const QString &buttonText) : m_buttonText(buttonText)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
    m_timer.start(20);
}

void MessageBoxAnswerer::answer()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible())
            continue;
        if (auto *box = qobject_cast<QMessageBox *>(widget)) {
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == m_buttonText) {
                    // Noted before the click, which may close the box; title and text are joined
                    // as title|text.
                    m_texts.append(box->windowTitle() + QLatin1Char('|') + box->text());
                    button->click();
                    // One answer per tick: the click may have destroyed widgets still in the list.
                    return;
                }
            }
            continue;
        }
        // The program's own box answers in a later turn (its buttons are
        // queued): the box it closes is answered once.
        if (widget->objectName() != QLatin1String("MyMessageBox") || widget->property("answered").toBool())
            continue;
        for (QPushButton *button : widget->findChildren<QPushButton *>()) {
            if (button->isVisible() && button->text() == m_buttonText) {
                QStringList texts;
                for (QLabel *label : widget->findChildren<QLabel *>())
                    if (!label->text().isEmpty())
                        texts << label->text();
                m_texts.append(texts.join(QLatin1Char('|')));
                widget->setProperty("answered", true);
                button->click();
                return;
            }
        }
    }
}
