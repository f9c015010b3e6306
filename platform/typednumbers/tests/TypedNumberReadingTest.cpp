// Typed numbers: what each text reads as under the program's languages, a
// German locale and the C locale, as it stands or not at all. The C column
// is the C locale as the program's own (its group separators read); the C
// form beside every locale reads none.
#include "TypedNumberReading.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

class TypedNumbers : public ::testing::Test
{
protected:
    void TearDown() override { QLocale::setDefault(before); }
    const QLocale before;
};

constexpr double kRefused = NAN;

TEST_F(TypedNumbers, ATextIsReadAsItStandsInTheLocaleOrTheCFormOrRefused)
{
    const QLocale::Language languages[] = {QLocale::Chinese, QLocale::English, QLocale::Russian, QLocale::Ukrainian,
                                           QLocale::German, QLocale::C};
    struct Case
    {
        const char *typed;
        double read[std::size(languages)]; // Chinese, English, Russian, Ukrainian, German, C
    };
    const Case cases[] = {
        {"1.5", {1.5, 1.5, 1.5, 1.5, 1.5, 1.5}},
        {"1,5", {kRefused, kRefused, 1.5, 1.5, 1.5, kRefused}},
        {"-5", {-5, -5, -5, -5, -5, -5}},
        {"+3", {3, 3, 3, 3, 3, 3}},
        {" 2 ", {2, 2, 2, 2, 2, 2}},
        {".5", {0.5, 0.5, 0.5, 0.5, 0.5, 0.5}},
        {"1e308", {1e308, 1e308, 1e308, 1e308, 1e308, 1e308}},
        {"1.5e+01", {15, 15, 15, 15, 15, 15}},
        {"1,000", {1000, 1000, 1, 1, 1, 1000}}, // an English 1000, a German 1
        {"12,345", {12345, 12345, 12.345, 12.345, 12.345, 12345}},
        // A separator after a leading zero groups no thousands: another
        // locale's decimal separator, refused where it would be a group's.
        {"0,250", {kRefused, kRefused, 0.25, 0.25, 0.25, kRefused}},
        {"-0,250", {kRefused, kRefused, -0.25, -0.25, -0.25, kRefused}},
        {"01,000", {kRefused, kRefused, 1, 1, 1, kRefused}},
        {"0,250.5", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"0.250", {0.25, 0.25, 0.25, 0.25, kRefused, 0.25}},
        {"1.000", {1, 1, 1, 1, kRefused, 1}},                           // a German 1000 or a C 1
        {"1,000.5", {1000.5, 1000.5, kRefused, kRefused, kRefused, 1000.5}},
        {"1.000,5", {kRefused, kRefused, kRefused, kRefused, 1000.5, kRefused}},
        {"1e309", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"inf", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"nan", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"1e", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"1a5", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"0x10", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"1,5,5", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"-", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"   ", {kRefused, kRefused, kRefused, kRefused, kRefused, kRefused}},
    };
    for (size_t l = 0; l < std::size(languages); ++l) {
        QLocale::setDefault(QLocale(languages[l]));
        for (const Case &c : cases) {
            SCOPED_TRACE(QLocale().name().toStdString() + " \"" + c.typed + "\"");
            const std::optional<double> read = typedNumberOrNone(QString::fromUtf8(c.typed));
            if (std::isnan(c.read[l])) {
                EXPECT_FALSE(read.has_value()) << *read;
                EXPECT_EQ(typedNumber(QString::fromUtf8(c.typed)), 0.0);
            } else {
                ASSERT_TRUE(read.has_value());
                EXPECT_EQ(*read, c.read[l]);
            }
        }
    }
}

// What a field is given to show is read back as the number it shows, in
// every language: no group separator ("1.000" for 1000 in German) and the
// locale's decimal separator.
TEST_F(TypedNumbers, ANumberGivenToAFieldReadsBackAsShown)
{
    struct Case
    {
        double value;
        char format;
        int precision;
    };
    const Case cases[] = {{1000, 'g', 6},     {1234567.5, 'f', 1}, {0.25, 'g', 6},  {-5, 'f', 2},
                          {12345.678, 'f', 3}, {1234567, 'g', 6},   {1e-7, 'g', 6}, {1e300, 'g', 6},
                          {-1000.5, 'g', 6},  {1, 'f', 3}};
    for (const QLocale::Language language : {QLocale::Chinese, QLocale::English, QLocale::German, QLocale::Russian}) {
        QLocale::setDefault(QLocale(language));
        for (const Case &c : cases) {
            const QString shown = typedNumberText(c.value, c.format, c.precision);
            SCOPED_TRACE(QLocale().name().toStdString() + " " + shown.toStdString());
            EXPECT_EQ(typedNumberOrNone(shown), QLocale::c().toString(c.value, c.format, c.precision).toDouble());
            EXPECT_FALSE(shown.contains(QLocale().groupSeparator()));
        }
    }
}

TEST_F(TypedNumbers, WholeNumbersAreWholeAndFitAnInt)
{
    QLocale::setDefault(QLocale(QLocale::German));
    const std::pair<const char *, std::optional<int>> cases[] = {
        {"280", 280},          {"2.8e2", 280},        {"-5", -5},           {"0", 0},
        {"2147483647", 2147483647}, {"2147483648", std::nullopt}, {"280,5", std::nullopt}, {"1e308", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt},
    };
    for (const auto &[typed, whole] : cases)
        EXPECT_EQ(typedWholeNumberOrNone(QString::fromUtf8(typed)), whole) << typed;
}

} // namespace
