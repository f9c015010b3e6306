// Reading the main program's settings files, the font magnification, the
// language and its translation files.

#include "language.h"
#include "settings.h"
#include "startup.h"
#include "windowtesting.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

namespace {

// The path is captured by value, so the function handed to the table stays usable after this
// helper has returned.
IniTable tableOf(ProgramFolders &folders, const QByteArray &content, IniTable::AfterLoad afterLoad = {})
{
    const QString path = folders.programFolder() + QStringLiteral("/table.ini");
    ProgramFolders::writeFile(path, content);
    return IniTable([path] { return path; }, QStringLiteral("table:"), std::move(afterLoad));
}

} // namespace

// ZoomFactorIndex stands before the first section here. Both lookups of it must give an empty
// string: under font, which lacks it, and under General, the section name QSettings uses for
// ungrouped keys in ini files. A missing group gives an empty string too.
TEST(IniTable, ReadsGroupedKeysOnceAndNeverTheTopLevel)
{
    ProgramFolders folders;
    IniTable table = tableOf(folders, "ZoomFactorIndex=4\n[font]\nFamily=Noto Sans\n[LanguageConfig]\nLanguage=en\n");
    EXPECT_EQ(table.value("font", "Family"), "Noto Sans");
    EXPECT_EQ(table.value("LanguageConfig", "Language"), "en");
    EXPECT_EQ(table.value("font", "ZoomFactorIndex"), "") << "a key outside any group is not read";
    EXPECT_EQ(table.value("General", "ZoomFactorIndex"), "");
    EXPECT_EQ(table.value("missing", "key"), "");
    // Read once: a later change of the file is not seen.
    ProgramFolders::writeFile(folders.programFolder() + "/table.ini", "[font]\nFamily=Other\n");
    EXPECT_EQ(table.value("font", "Family"), "Noto Sans");
}

// Each key is defaulted on its own: the third row keeps its index 4 and still gets the default
// family, the fourth keeps its family and still gets an index. The default index depends on the
// language, 2 for zh and 1 for the en and ru rows.
TEST(IniTable, FontDefaultsFillOnlyWhatTheStateFileLacks)
{
    struct Case {
        const char *file;
        const char *language;
        const char *index;
        const char *family;
    };
    const Case cases[] = {
        {"", "zh", "2", "Microsoft YaHei"},
        {"", "en", "1", "Microsoft YaHei"},
        {"[font]\nZoomFactorIndex=4\n", "zh", "4", "Microsoft YaHei"},
        {"[font]\nFamily=Noto Sans CJK SC\n", "ru", "1", "Noto Sans CJK SC"},
        {"ZoomFactorIndex=0\n", "en", "1", "Microsoft YaHei"}, // the top-level key does not count
    };
    for (const Case &c : cases) {
        ProgramFolders folders;
        // Capturing c by reference is enough, since the table lives no longer than this pass of
        // the loop.
        IniTable table = tableOf(folders, c.file,
                                 [&c](IniTable::Groups &groups) { addFontDefaults(groups, QString::fromLatin1(c.language)); });
        EXPECT_EQ(table.value("font", "ZoomFactorIndex"), c.index) << c.file;
        EXPECT_EQ(table.value("font", "Family"), c.family) << c.file;
    }
}

// The stored step counts from 0 and the key names from 1, so step 4 gives ZoomFactor5. A step out
// of range, negative, empty or not a whole number falls back to ZoomFactor3, the key of step 2.
TEST(FontMagnification, SizeStepPicksItsFactorAndBadFactorsGiveOne)
{
    const std::pair<const char *, const char *> keys[] = {
        {"0", "ZoomFactor1"}, {"1", "ZoomFactor2"}, {"2", "ZoomFactor3"}, {"3", "ZoomFactor4"}, {"4", "ZoomFactor5"},
        {"7", "ZoomFactor3"}, {"-1", "ZoomFactor3"}, {"big", "ZoomFactor3"}, {"", "ZoomFactor3"}, {"2.5", "ZoomFactor3"}};
    for (const auto &[index, key] : keys)
        EXPECT_EQ(zoomFactorKey(index), key) << index;

    // A factor has to be finite and above zero. Qt's number parsing accepts inf and nan, so a
    // check for unreadable text alone would let them through to the font size.
    const std::pair<const char *, double> factors[] = {{"1.5", 1.5}, {"0.8", 0.8}, {"0", 1.0}, {"-2", 1.0},
                                                       {"wide", 1.0}, {"", 1.0}, {"inf", 1.0}, {"nan", 1.0}};
    for (const auto &[text, factor] : factors)
        EXPECT_DOUBLE_EQ(fontMagnification(text), factor) << text;

    // The base size is 12 points: 12 * 1.5 = 18 and 12 * 1.25 = 15.
    EXPECT_DOUBLE_EQ(applicationFont("Noto Sans", 1.5).pointSizeF(), 18.0);
    EXPECT_DOUBLE_EQ(applicationFont("Noto Sans", 1.25).pointSizeF(), 15.0);
}

// An empty state value passes the choice on to the config value, but Auto in the state does not:
// with ru in the config and en_GB as the system's locale the result is en. When both are empty the
// system decides as well, and its locale is cut at the underscore, zh_CN to zh, while C stays
// whole.
TEST(Language, StateFileThenConfigThenTheSystemsForAuto)
{
    struct Case {
        const char *state, *config, *system, *language;
    };
    const Case cases[] = {
        {"en", "zh", "zh_CN", "en"}, {"", "ru", "zh_CN", "ru"},   {"Auto", "ru", "en_GB", "en"},
        {"", "", "zh_CN", "zh"},     {"", "Auto", "C", "C"},      {"zh", "", "en_GB", "zh"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(resolveLanguage(c.state, c.config, c.system), c.language) << c.state << '/' << c.config << '/' << c.system;
}

TEST(Language, TranslationFilesOfThePlainCodeThatHasThemElseTheEnglishOnes)
{
    ProgramFolders folders;
    // Only the CCD file is written, yet qt_ru.qm is expected in the list below: the CCD file alone
    // decides whether a language counts as present.
    ProgramFolders::writeFile(folders.programFolder() + "/translations/CCD_ru.qm", "x");
    const QStringList english = {"CCD_en.qm", "qt_en.qm"};
    EXPECT_EQ(translationFileListFor("ru"), QStringList({"CCD_ru.qm", "qt_ru.qm"}));
    EXPECT_EQ(translationFileListFor("de"), english) << "no CCD_de.qm";
    // Codes with path parts get the English list, so a value from a settings file cannot lead out
    // of the translations folder.
    EXPECT_EQ(translationFileListFor("../ru"), english);
    EXPECT_EQ(translationFileListFor("ru/../../x"), english);
    EXPECT_EQ(translationFileListFor(""), english);
    for (const char *code : {"zh", "en_GB", "pt-BR"})
        EXPECT_TRUE(isPlainLanguageCode(code)) << code;
    for (const char *code : {"", "a.b", "zh CN", "abcdefghijklmnopq", "..", "é"})
        EXPECT_FALSE(isPlainLanguageCode(QString::fromUtf8(code))) << code;
}

TEST(Translators, OnlyFilesThatHoldTranslationsAreInstalled)
{
    ProgramFolders folders;
    QDir().mkpath(folders.programFolder() + "/translations");
    // QFile::copy does not create folders, hence the mkpath before it.
    QFile::copy(QStringLiteral(CCD_TEST_QM), folders.programFolder() + "/translations/CCD_en.qm");
    ProgramFolders::writeFile(folders.programFolder() + "/translations/qt_en.qm", ""); // empty
    // The result counts the translators installed: the empty qt_en.qm is listed but adds nothing,
    // which leaves 1.
    EXPECT_EQ(installTranslators(*QCoreApplication::instance(), translationFileListFor("en")), 1);
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "CCD光分布"), "CCD light distribution");
    EXPECT_EQ(installTranslators(*QCoreApplication::instance(), {"CCD_xx.qm"}), 0) << "a missing file";
    // Installed translators are children of the application and would go on translating in later
    // tests of the same process. The checks above are EXPECT, not ASSERT, so a failure still
    // reaches this clean-up.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
