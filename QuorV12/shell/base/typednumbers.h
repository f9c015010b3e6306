#pragma once

#include <QString>

#include <optional>

// Numbers typed by the user, read in the locale that shows them (the
// program's locale); a text in the C form ("1.5", "-1.5e3") is read too.
// nullopt for an empty text or one that is no number.
std::optional<double> typedNumberOrNone(const QString &text);
// The same, with 0 for a text that is no number.
double typedNumber(const QString &text);
