/*
 * Checks typed whole numbers against the range without refusing a keystroke, since validate
 * returns Intermediate, not Invalid, for whatever it does not accept.
 */
#include "myintvalidator.h"

#include "dialogslog.h"

#include "shell/base/typednumbers.h"

MyIntValidator::MyIntValidator(QObject *parent) : QIntValidator(parent) {}

QValidator::State MyIntValidator::validate(QString &input, int &) const
{
    const std::optional<int> value = typedWholeNumberOrNone(input);
    return value && *value >= bottom() && *value <= top() ? Acceptable : Intermediate;
}

void MyIntValidator::fixup(QString &input) const
{
    qCDebug(lcDialogs) << "MyIntValidator::fixup1" << input;
    // With a range of 5 to 20, both 3 and 40 become 5.
    input = QString::number(bottom());
    qCDebug(lcDialogs) << "MyIntValidator::fixup2" << input;
}
