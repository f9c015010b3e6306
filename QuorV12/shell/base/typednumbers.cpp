/*
 * Builds the translated refusal around the typed text, trimmed of outer whitespace.
 */
#include "typednumbers.h"

#include <QCoreApplication>

QString typedNumberRefusal(const QString &text)
{
    return QCoreApplication::translate("typedNumbers", "“%1”不是可以使用的数值，请重新输入。").arg(text.trimmed());
}
