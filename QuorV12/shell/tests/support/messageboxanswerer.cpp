#include "messageboxanswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

MessageBoxAnswerer::MessageBoxAnswerer(const QString &buttonText) : m_buttonText(buttonText)
{
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxAnswerer::answer);
    m_timer.start(20);
}

void MessageBoxAnswerer::answer()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == m_buttonText) {
                m_texts.append(box->windowTitle() + QLatin1Char('|') + box->text());
                button->click();
                return;
            }
        }
    }
}
