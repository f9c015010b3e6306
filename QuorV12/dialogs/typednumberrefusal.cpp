/*
 * Shows a modal notice about a typed text that is no number, either on a caller's request or by
 * itself once a watched field finishes editing.
 */
#include "typednumberrefusal.h"

#include "shell/base/typednumbers.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>

void refuseTypedNumber(QWidget *window, const QString &typed)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("typedNumbers", "提示"),
                    typedNumberRefusal(typed), QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("typedNumberRefusal"));
    box.setDefaultButton(box.addButton(QCoreApplication::translate("typedNumbers", "确定"), QMessageBox::AcceptRole));
    box.exec();
}

void refuseNonNumbersWhenFinished(QLineEdit *field)
{
    QObject::connect(field, &QLineEdit::editingFinished, field, [field] {
        // The text is trimmed first, so a field holding only spaces counts as empty and raises no
        // box.
        if (!field->text().trimmed().isEmpty() && !typedNumberOrNone(field->text()))
            refuseTypedNumber(field->window(), field->text());
    });
}
