#include "typednumbers.h"

#include <QLocale>

#include <cmath>

std::optional<double> typedNumberOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    double value = QLocale().toDouble(trimmed, &ok);
    if (!ok)
        value = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double typedNumber(const QString &text)
{
    return typedNumberOrNone(text).value_or(0.0);
}
