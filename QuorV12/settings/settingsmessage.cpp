/*
 * Runs a stack-allocated message box in its own event loop until it closes.
 */
#include "settingsmessage.h"

#include <QMessageBox>

void showSettingsMessage(const QString &objectName, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    box.setObjectName(objectName);
    box.exec();
}
