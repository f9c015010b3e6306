#include "TypedNumberReading.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

std::optional<double> readIn(const QLocale &locale, const QString &text)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> typedNumberOrNone(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // The C form has no group separators: "2,000" is no number in it.
    QLocale cForm = QLocale::c();
    cForm.setNumberOptions(QLocale::RejectGroupSeparator);
    const std::optional<double> own = readIn(QLocale(), trimmed);
    const std::optional<double> c = readIn(cForm, trimmed);
    if (own && c && *own != *c)
        return std::nullopt;
    return own ? own : c;
}

double typedNumber(const QString &text)
{
    return typedNumberOrNone(text).value_or(0.0);
}

std::optional<int> typedWholeNumberOrNone(const QString &text)
{
    const std::optional<double> value = typedNumberOrNone(text);
    if (!value || std::trunc(*value) != *value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}
