#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// Numbers typed by the user, read in the locale that shows them (the
// program's locale, its group separators too) and in the C form ("1.5",
// "-1.5e3", no group separators). A text is read as it stands or not at all:
// nullopt for an empty text, one that is no number in either, one too large
// for a double, and one that the two read as different numbers ("1.000" is
// one thousand in German and one in the C form). The locale's group
// separators are read where they group thousands ("1,000" and "12,345.5" in
// English): groups of three digits after a first group that does not begin
// with a zero. A separator after a leading zero is another locale's decimal
// separator, and the text is refused ("0,250" in English, not 250). A field
// that refuses its text says so in a message of its program; nothing is
// dropped from or rewritten in what was typed.
std::optional<double> typedNumberOrNone(const QString &text);
// The same, with 0 for a text that is no number.
double typedNumber(const QString &text);
// A typed whole number ("280", "2.8e2") that an int holds; nullopt for any
// other text.
std::optional<int> typedWholeNumberOrNone(const QString &text);

// The text a number field is given for `value` (QLocale::toString's format
// and precision): the program's locale without group separators, which
// typedNumberOrNone reads back as the number shown ("1000" and "0,25" in
// German, never "1.000"). Every number put into a field or a table cell the
// user edits is written with it, or with the locale it is written in.
QString typedNumberText(double value, char format = 'g', int precision = 6);
QLocale typedNumberLocale();
