// The settings caches: defaults for missing files and keys, round trips,
// the language resolution and the font defaults of StateStorage.ini.
#include "shell/base/inicache.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/statedefaults.h"
#include "testing/isolatedfolders.h"

#include <QFile>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Each test gets its own folder and gives the cache a function that returns a file path. Writes go
// through the cache or straight to the disk, and the results are read back from the cache, from a
// second cache or from QSettings, which tells apart what is in memory and what is in the file.
class IniCacheTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return folders.root() + QLatin1Char('/') + name; }
    IsolatedFolders folders;
};

TEST_F(IniCacheTest, MissingFileReadsEmptyAndIsNotCreated)
{
    const QString file = path(QStringLiteral("config.ini"));
    // The cache takes a function and not a fixed path. The lambda copies the string, so it does
    // not depend on the local variable.
    IniCache cache([file] { return file; });
    EXPECT_EQ(cache.value(QStringLiteral("font"), QStringLiteral("ZoomFactor1")), QString());
    // Reading must leave no trace: looking up a value does not create an empty settings file.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(IniCacheTest, LooksUpExactGroupAndKey)
{
    const QString file = path(QStringLiteral("config.ini"));
    // The key top stands before any section header. QSettings would show such a key under General,
    // but the cache gives no access to it by that name, as the last check shows.
    IsolatedFolders::writeFile(file, "top=1\n[App]\nis_bid=1\nLabel=x\n[Skin]\ncode=3\n");
    IniCache cache([file] { return file; });
    EXPECT_EQ(cache.value(QStringLiteral("App"), QStringLiteral("is_bid")), QStringLiteral("1"));
    EXPECT_EQ(cache.value(QStringLiteral("Skin"), QStringLiteral("code")), QStringLiteral("3"));
    // A key of another group, other letter case, and the general section read as empty.
    EXPECT_EQ(cache.value(QStringLiteral("Skin"), QStringLiteral("is_bid")), QString());
    // Group and key are matched with their letter case, so a caller that writes "app" for "App"
    // silently gets an empty string.
    EXPECT_EQ(cache.value(QStringLiteral("app"), QStringLiteral("is_bid")), QString());
    EXPECT_EQ(cache.value(QStringLiteral("App"), QStringLiteral("label")), QString());
    EXPECT_EQ(cache.value(QStringLiteral("General"), QStringLiteral("top")), QString());
}

TEST_F(IniCacheTest, ReadsTheFileOnlyOnce)
{
    const QString file = path(QStringLiteral("config.ini"));
    IsolatedFolders::writeFile(file, "[Skin]\ncode=3\n");
    IniCache cache([file] { return file; });
    // Loads on purpose before the file is changed behind the cache. The later lookup still gives 3
    // and not 4, so edits made by other programs do not show up in a cache that is already loaded.
    cache.load();
    IsolatedFolders::writeFile(file, "[Skin]\ncode=4\n");
    EXPECT_EQ(cache.value(QStringLiteral("Skin"), QStringLiteral("code")), QStringLiteral("3"));
}

TEST_F(IniCacheTest, SetValueWritesFileAndCacheAtOnce)
{
    const QString file = path(QStringLiteral("user/QuorV12/StateStorage.ini"));
    IniCache cache([file] { return file; });
    cache.load();
    // An int goes in, but values are kept as text, so the cache returns "1". Callers that need a
    // number convert it themselves.
    cache.setValue(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify"), 1);
    cache.setValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QStringLiteral("班级/一组"));
    EXPECT_EQ(cache.value(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify")),
              QStringLiteral("1"));

    QSettings written(file, QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("softwareUpdate/NeverNotify")).toInt(), 1);
    EXPECT_EQ(written.value(QStringLiteral("PATH/Recevie")).toString(), QStringLiteral("班级/一组"));

    // A fresh cache has nothing in memory, so this proves that the non-ASCII text survives the way
    // through the file.
    IniCache reread([file] { return file; });
    EXPECT_EQ(reread.value(QStringLiteral("PATH"), QStringLiteral("Recevie")),
              QStringLiteral("班级/一组"));
}

// Defaults fill only what the file leaves out, key by key: with Family stored and the index
// missing, the family is kept and the index becomes 2 for zh, or 1 for the other languages tested.
// The file must stay as it was, so a default is never mistaken for a user's choice on the next
// start.
TEST_F(IniCacheTest, FontDefaultsGoToTheCacheOnly)
{
    struct Case
    {
        // An empty content stands for no file at all, not for an empty file; the existence check
        // below depends on this.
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
        // All cases share one path, so the file of the previous case has to go before a case that
        // expects none.
        QFile::remove(file);
        if (*c.content)
            IsolatedFolders::writeFile(file, c.content);
        const QByteArray before = IsolatedFolders::readFile(file);
        const QString language = QString::fromLatin1(c.language);
        // The second argument is applied to the loaded groups, so it can see which keys the file
        // already supplied. It captures the language by value, as the path function does with the
        // path.
        IniCache cache([file] { return file; },
                       [language](IniCache::Groups &groups) { addStateStorageDefaults(groups, language); });
        EXPECT_EQ(cache.value(QStringLiteral("font"), QStringLiteral("ZoomFactorIndex")),
                  QString::fromLatin1(c.zoomIndex));
        EXPECT_EQ(cache.value(QStringLiteral("font"), QStringLiteral("Family")),
                  QString::fromLatin1(c.family));
        EXPECT_EQ(QFile::exists(file), *c.content != 0);
        // Byte for byte the same as before the lookups, which also rules out a rewrite with the
        // same keys in another layout.
        EXPECT_EQ(IsolatedFolders::readFile(file), before);
    }
}

// The three sources are plain arguments, so no settings file is needed. A non-empty state decides
// first, then the config, and the system locale is used for "Auto" or when both are empty. Only
// the system name is shortened: "zh_CN" gives "zh", while "C" has no underscore and stays whole.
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
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.state) + "/" + c.config + "/" + c.system);
        EXPECT_EQ(resolveSavedLanguage(QString::fromLatin1(c.state), QString::fromLatin1(c.config),
                                       QString::fromLatin1(c.system)),
                  QString::fromLatin1(c.expected));
    }
}

// One thread reads without pause while this one writes folder0 to folder199. A reader may see any
// of these values, or an empty string before the first write, but never a torn or foreign text.
TEST_F(IniCacheTest, ReadersOnOtherThreadsSeeEveryWrite)
{
    const QString file = path(QStringLiteral("StateStorage.ini"));
    IniCache cache([file] { return file; });
    constexpr int kWrites = 200;
    std::atomic<bool> done{false};
    // Counted in the reader and checked only after wait(), so the assertion itself stays on the
    // test thread.
    std::atomic<int> badReads{0};
    QThread *reader = QThread::create([&] {
        while (!done) {
            const QString text = cache.value(QStringLiteral("PATH"), QStringLiteral("Recevie"));
            if (!text.isEmpty() && !text.startsWith(QLatin1String("folder")))
                ++badReads;
        }
    });
    reader->start();
    for (int i = 0; i < kWrites; ++i)
        cache.setValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QStringLiteral("folder%1").arg(i));
    // Ends the reader's loop. It must come before wait(), which would otherwise block forever, and
    // the reader must be joined before the cache and the counters go out of scope.
    done = true;
    reader->wait();
    delete reader;
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(cache.value(QStringLiteral("PATH"), QStringLiteral("Recevie")),
              QStringLiteral("folder%1").arg(kWrites - 1));
}

} // namespace
