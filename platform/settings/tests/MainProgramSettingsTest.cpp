// The rules by which the main program's settings files are read: the saved
// language, the font defaults of StateStorage.ini, the zoom factor and the
// translation files (only plain language codes reach a file name).
#include "MainProgramSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The pair that translationFilesFor falls back to for QuorV12. The lists are compared whole, so
// the order counts: program file first, Qt file second.
const QStringList kEnglishFiles = {QStringLiteral("QuorV12_en.qm"), QStringLiteral("qt_en.qm")};

void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// A file that cannot be opened reads as empty, so a missing and an empty file look alike here; a
// test that must tell them apart also asks QFile::exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A temporary folder below a root of its own as the working folder.
class WorkingFolder
{
public:
    // Changes the current directory of the whole process, because translationFilesFor looks under
    // a relative path. Using a nested folder leaves the root above it free for a file outside the
    // program's folder.
    WorkingFolder() : m_previous(QDir::currentPath())
    {
        QDir(m_root.path()).mkpath(QStringLiteral("program"));
        QDir::setCurrent(programFolder());
    }
    // A destructor's body runs before its members are destroyed, so the process has left the
    // temporary folder by the time m_root removes it. Some systems refuse to remove a current
    // directory.
    ~WorkingFolder() { QDir::setCurrent(m_previous); }
    QString root() const { return m_root.path(); }
    QString programFolder() const { return m_root.filePath(QStringLiteral("program")); }

private:
    QTemporaryDir m_root;
    QString m_previous;
};

class StateStorageFile : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }
    QTemporaryDir folder;
};

// Checks the order of precedence and the cut of the locale name. With no state, "Auto" in config
// and "ru_RU" as the system, config's "Auto" is chosen first and then resolves to the part before
// the underscore, "ru".
TEST(SavedLanguage, ResolvesStateThenConfigThenSystem)
{
    struct Case
    {
        const char *state;
        const char *config;
        const char *system;
        const char *expected;
    };
    const Case cases[] = {
        {"uk", "en", "zh_CN", "uk"},
        {"", "en", "zh_CN", "en"},
        {"", "", "zh_CN", "zh"},
        {"", "Auto", "ru_RU", "ru"},
        // "Auto" in StateStorage.ini does not fall back to config.ini.
        {"Auto", "en", "zh_CN", "zh"},
        {"Auto", "", "C", "C"},
        {"Auto", "", "en_GB", "en"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.state) + "/" + c.config + "/" + c.system);
        EXPECT_EQ(resolveSavedLanguage(QString::fromLatin1(c.state), QString::fromLatin1(c.config),
                                       QString::fromLatin1(c.system)),
                  QString::fromLatin1(c.expected));
    }
}

// Runs addStateStorageDefaults as the cache's load hook and checks both sides: the cache shows the
// defaults next to the keys already present, while the file keeps its bytes or stays absent.
TEST_F(StateStorageFile, FontDefaultsGoToTheCacheOnly)
{
    struct Case
    {
        const char *content;
        const char *language;
        const char *zoomIndex;
        const char *family;
    };
    const Case cases[] = {
        {"", "zh", "2", "Microsoft YaHei"},
        {"", "en", "1", "Microsoft YaHei"},
        {"", "ru", "1", "Microsoft YaHei"},
        {"[font]\nFamily=Times New Roman\n", "zh", "2", "Times New Roman"},
        {"[font]\nZoomFactorIndex=4\n", "en", "4", "Microsoft YaHei"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.content) + " / " + c.language);
        const QString file = path(QStringLiteral("StateStorage.ini"));
        // The rows share one folder, so the previous row's file has to go first. Empty content
        // then means no file at all rather than an empty one.
        QFile::remove(file);
        if (*c.content)
            writeFile(file, c.content);
        const QByteArray before = readFile(file);
        const QString language = QString::fromLatin1(c.language);
        IniCache cache([file] { return file; },
                       [language](IniCache::Groups &groups) { addStateStorageDefaults(groups, language); });
        // This lookup loads the file and runs the hook; the Family lookup after it is answered
        // from the same loaded groups.
        EXPECT_EQ(cache.value(QStringLiteral("font"), QStringLiteral("ZoomFactorIndex")),
                  QString::fromLatin1(c.zoomIndex));
        EXPECT_EQ(cache.value(QStringLiteral("font"), QStringLiteral("Family")),
                  QString::fromLatin1(c.family));
        // For rows without content this shows that no file was created, which the comparison of
        // bytes alone could not tell.
        EXPECT_EQ(QFile::exists(file), *c.content != 0);
        EXPECT_EQ(readFile(file), before);
    }
}

TEST(ZoomFactor, FollowsTheIndexAndRejectsUnusableFactors)
{
    // ZoomFactor2 and ZoomFactor5 are unusable on purpose, so the indexes 1 and 4 reach the
    // fallback 1.0. ZoomFactor3 is 1.1 rather than 1.0, which tells a replaced index from a
    // replaced factor.
    const QMap<QString, QString> font = {
        {QStringLiteral("ZoomFactor1"), QStringLiteral("0.8")},
        {QStringLiteral("ZoomFactor2"), QStringLiteral("0")},
        {QStringLiteral("ZoomFactor3"), QStringLiteral("1.1")},
        {QStringLiteral("ZoomFactor4"), QStringLiteral("1.25")},
        {QStringLiteral("ZoomFactor5"), QStringLiteral("-1.5")},
    };
    const auto lookup = [&font](const QString &key) { return font.value(key); };
    struct Case
    {
        const char *index;
        double factor;
    };
    const Case cases[] = {
        {"0", 0.8},  {"2", 1.1},   {"3", 1.25}, // 1.25 gives a 15-point application font
        {"7", 1.1},  {"-1", 1.1},  {"abc", 1.1}, {"", 1.1}, // outside 0..4 or no number: ZoomFactor3
        {"1", 1.0},  {"4", 1.0},   // 0 and -1.5 give 1.0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_DOUBLE_EQ(zoomFactorFor(QString::fromLatin1(c.index), lookup), c.factor);
    }
    // 1.25 is exact in binary, so the product is exactly 15 and the cast to int cannot drop it to
    // 14.
    EXPECT_EQ(int(12 * zoomFactorFor(QStringLiteral("3"), lookup)), 15);

    // The empty text and "abc" fail in the conversion, while "nan" and "inf" convert and have to
    // be stopped by the finite test.
    const QStringList unusable = {QString(), QStringLiteral("abc"), QStringLiteral("nan"),
                                  QStringLiteral("inf")};
    for (const QString &text : unusable) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_DOUBLE_EQ(zoomFactorFor(QStringLiteral("1"), [&text](const QString &) { return text; }),
                         1.0);
    }
}

TEST(TranslationFiles, UseTheLanguageWhenItsProgramFileExists)
{
    WorkingFolder folders;
    // translationFilesFor asks only whether the program's file exists, so any content will do. No
    // Qt file is created, yet its name is still expected in the result.
    writeFile(folders.programFolder() + QStringLiteral("/translations/QuorV12_zh.qm"), "qm");
    writeFile(folders.programFolder() + QStringLiteral("/translations/QuorV12_pt-BR.qm"), "qm");
    EXPECT_EQ(translationFilesFor(QStringLiteral("QuorV12"), QStringLiteral("zh")),
              (QStringList{QStringLiteral("QuorV12_zh.qm"), QStringLiteral("qt_zh.qm")}));
    EXPECT_EQ(translationFilesFor(QStringLiteral("QuorV12"), QStringLiteral("pt-BR")),
              (QStringList{QStringLiteral("QuorV12_pt-BR.qm"), QStringLiteral("qt_pt-BR.qm")}));
    EXPECT_EQ(translationFilesFor(QStringLiteral("QuorV12"), QStringLiteral("de")), kEnglishFiles);
    // Another program's files are its own.
    EXPECT_EQ(translationFilesFor(QStringLiteral("CCD"), QStringLiteral("zh")),
              (QStringList{QStringLiteral("CCD_en.qm"), QStringLiteral("qt_en.qm")}));
    // The same question gets a new answer once the file exists, so an earlier fallback must not be
    // remembered.
    writeFile(folders.programFolder() + QStringLiteral("/translations/CCD_zh.qm"), "qm");
    EXPECT_EQ(translationFilesFor(QStringLiteral("CCD"), QStringLiteral("zh")),
              (QStringList{QStringLiteral("CCD_zh.qm"), QStringLiteral("qt_zh.qm")}));
}

TEST(TranslationFiles, LanguageCodesThatAreNoPlainCodeNeverReachAPath)
{
    WorkingFolder folders;
    // A file outside the translations folder that an unchecked code would reach.
    QDir(folders.programFolder()).mkpath(QStringLiteral("translations/QuorV12_"));
    writeFile(folders.root() + QStringLiteral("/evil.qm"), "qm");
    // Shows that the path really resolves: from QuorV12_ the three steps up lead through
    // translations and program to the root, where evil.qm lies. Without this check the fallback
    // below could pass merely because nothing was there to find.
    ASSERT_TRUE(QFile::exists(QStringLiteral("translations/QuorV12_/../../../evil.qm")));

    // Besides separators the list holds a dot, a blank, an empty code and one of 17 letters. The
    // 16 letters accepted at the end of the test mark the longest code allowed.
    const QStringList rejected = {QStringLiteral("/../../../evil"), QStringLiteral("zh/.."),
                                  QStringLiteral("zh.qm"),          QString(),
                                  QStringLiteral("zh CN"),          QStringLiteral("abcdefghijklmnopq"),
                                  QStringLiteral("zh\\en")};
    for (const QString &code : rejected) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_FALSE(isPlainLanguageCode(code));
        EXPECT_EQ(translationFilesFor(QStringLiteral("QuorV12"), code), kEnglishFiles);
    }
    for (const QString &code : {QStringLiteral("zh"), QStringLiteral("zh_CN"), QStringLiteral("pt-BR"),
                                QStringLiteral("abcdefghijklmnop")})
        EXPECT_TRUE(isPlainLanguageCode(code)) << code.toStdString();
}

} // namespace
