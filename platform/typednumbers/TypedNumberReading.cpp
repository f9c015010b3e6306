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

// Whether the text's first digit is a zero ("0,250", "-0,250", "00,250").
bool beginsWithZero(const QString &text)
{
    for (const QChar c : text) {
        if (c.isDigit())
            return c.digitValue() == 0;
    }
    return false;
}

// Whether the locale reads the text only with a group separator after a
// leading zero ("0,250" in English, "0.250" in German). The locale checks
// that the groups after the first have three digits, but a number of a
// thousand or more never begins with a zero: such a separator is the
// decimal separator of another locale, and the text is refused as
// ambiguous rather than read as 250.
bool groupedAfterLeadingZero(const QLocale &locale, const QString &text)
{
    if (!beginsWithZero(text))
        return false;
    QLocale ungrouped = locale;
    ungrouped.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return !readIn(ungrouped, text);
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
    const QLocale locale;
    const std::optional<double> own = readIn(locale, trimmed);
    const std::optional<double> c = readIn(cForm, trimmed);
    if (own && ((c && *own != *c) || groupedAfterLeadingZero(locale, trimmed)))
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

QLocale typedNumberLocale()
{
    QLocale shown;
    shown.setNumberOptions(shown.numberOptions() | QLocale::OmitGroupSeparator);
    return shown;
}

QString typedNumberText(double value, char format, int precision)
{
    return typedNumberLocale().toString(value, format, precision);
}
