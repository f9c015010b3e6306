#pragma once

// Texts a pupil types into a number field, each with the number every field
// takes it as under the programs' languages (Chinese, English, German,
// Russian), or none where the field refuses it. A number field's test types
// each text under each language and holds what the field applied against
// this table: nothing typed turns into another number.

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

namespace typedTexts {

inline const QLocale::Language languages[] = {QLocale::Chinese, QLocale::English, QLocale::German, QLocale::Russian};

struct Text
{
    const char *typed;
    std::optional<double> read[std::size(languages)]; // Chinese, English, German, Russian
};

inline constexpr std::nullopt_t refused = std::nullopt;

inline const Text texts[] = {
    {"1.5", {1.5, 1.5, 1.5, 1.5}},
    {"1,5", {refused, refused, 1.5, 1.5}},
    {"1e308", {1e308, 1e308, 1e308, 1e308}},
    {"-5", {-5, -5, -5, -5}},
    {"1.000", {1, 1, refused, 1}}, // a German thousand or a C one
    {"1,000", {1000, 1000, 1, 1}}, // an English thousand, a German one
    {"0,250", {refused, refused, 0.25, 0.25}}, // no English thousands begin with 0
    {"5a", {refused, refused, refused, refused}},
};

// Calls check(typed, read) for every text under every language, with the
// language's locale the default meanwhile; the one before is put back.
template <class Check>
void forEachTypedText(Check check)
{
    const QLocale before;
    for (size_t l = 0; l < std::size(languages); ++l) {
        QLocale::setDefault(QLocale(languages[l]));
        for (const Text &text : texts) {
            SCOPED_TRACE(QLocale().name().toStdString() + " \"" + text.typed + "\"");
            check(QString::fromUtf8(text.typed), text.read[l]);
        }
    }
    QLocale::setDefault(before);
}

} // namespace typedTexts
