#include "myintvalidator.h"

#include "dialogslog.h"

MyIntValidator::MyIntValidator(QObject *parent) : QIntValidator(parent) {}

void MyIntValidator::fixup(QString &input) const
{
    qCDebug(lcDialogs) << "MyIntValidator::fixup1" << input;
    input = QString::number(bottom());
    qCDebug(lcDialogs) << "MyIntValidator::fixup2" << input;
}
