// A settings file held in memory: missing files and keys, exact groups and
// keys, one reading, round trips and readers on other threads.
#include "IniCache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Creates the parent folders and replaces earlier content. A failed ASSERT_TRUE ends only this
// helper, not the calling test, and needs a function that returns void.
void writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// GoogleTest builds a new fixture for each test, so every test has a temporary folder of its own,
// removed when the fixture is destroyed.
class IniCacheTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }
    QTemporaryDir folder;
};

TEST_F(IniCacheTest, MissingFileReadsEmptyAndIsNotCreated)
{
    const QString file = path(QStringLiteral("config.ini"));
    IniCache cache([file] { return file; });
    EXPECT_EQ(cache.value(QStringLiteral("font"), QStringLiteral("ZoomFactor1")), QString());
    // Reading through QSettings must not leave a file behind.
    EXPECT_FALSE(QFile::exists(file));
}

TEST_F(IniCacheTest, LooksUpExactGroupAndKey)
{
    const QString file = path(QStringLiteral("config.ini"));
    writeFile(file, "top=1\n[App]\nis_bid=1\nLabel=x\n[Skin]\ncode=3\n");
    IniCache cache([file] { return file; });
    EXPECT_EQ(cache.value(QStringLiteral("App"), QStringLiteral("is_bid")), QStringLiteral("1"));
    EXPECT_EQ(cache.value(QStringLiteral("Skin"), QStringLiteral("code")), QStringLiteral("3"));
    // A key of another group, other letter case, and the general section read as empty.
    EXPECT_EQ(cache.value(QStringLiteral("Skin"), QStringLiteral("is_bid")), QString());
    EXPECT_EQ(cache.value(QStringLiteral("app"), QStringLiteral("is_bid")), QString());
    EXPECT_EQ(cache.value(QStringLiteral("App"), QStringLiteral("label")), QString());
    // QSettings keeps a key that stands before any section at its top level, while the cache walks
    // childGroups only, so "top" is held under no group.
    EXPECT_EQ(cache.value(QStringLiteral("General"), QStringLiteral("top")), QString());
}

TEST_F(IniCacheTest, ReadsTheFileOnlyOnce)
{
    const QString file = path(QStringLiteral("config.ini"));
    writeFile(file, "[Skin]\ncode=3\n");
    IniCache cache([file] { return file; });
    cache.load();
    // The file changes behind the cache after loading. The answer stays 3, so such an edit goes
    // unseen by a cache already loaded.
    writeFile(file, "[Skin]\ncode=4\n");
    EXPECT_EQ(cache.value(QStringLiteral("Skin"), QStringLiteral("code")), QStringLiteral("3"));
}

TEST_F(IniCacheTest, SetValueWritesFileAndCacheAtOnce)
{
    // Neither user nor QuorV12 exists yet, so the first setValue has to create both folders.
    const QString file = path(QStringLiteral("user/QuorV12/StateStorage.ini"));
    IniCache cache([file] { return file; });
    cache.load();
    // The integer 1 is cached as the text "1", the form that reading the file would give.
    cache.setValue(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify"), 1);
    cache.setValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QStringLiteral("班级/一组"));
    EXPECT_EQ(cache.value(QStringLiteral("softwareUpdate"), QStringLiteral("NeverNotify")),
              QStringLiteral("1"));

    // A separate QSettings and a second cache look at the file itself, so a value that reached
    // only the first cache's memory would fail here. The Chinese text also has to survive the INI
    // encoding.
    QSettings written(file, QSettings::IniFormat);
    EXPECT_EQ(written.value(QStringLiteral("softwareUpdate/NeverNotify")).toInt(), 1);
    EXPECT_EQ(written.value(QStringLiteral("PATH/Recevie")).toString(), QStringLiteral("班级/一组"));

    IniCache reread([file] { return file; });
    EXPECT_EQ(reread.value(QStringLiteral("PATH"), QStringLiteral("Recevie")),
              QStringLiteral("班级/一组"));
}

TEST_F(IniCacheTest, ReadersOnOtherThreadsSeeEveryWrite)
{
    const QString file = path(QStringLiteral("StateStorage.ini"));
    IniCache cache([file] { return file; });
    constexpr int kWrites = 200;
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};
    QThread *reader = QThread::create([&] {
        while (!done) {
            const QString text = cache.value(QStringLiteral("PATH"), QStringLiteral("Recevie"));
            // Empty text is accepted because the reader may run before the first write. Mismatches
            // are only counted here and are checked once the thread has ended.
            if (!text.isEmpty() && !text.startsWith(QLatin1String("folder")))
                ++badReads;
        }
    });
    reader->start();
    for (int i = 0; i < kWrites; ++i)
        cache.setValue(QStringLiteral("PATH"), QStringLiteral("Recevie"), QStringLiteral("folder%1").arg(i));
    // Must come before wait, which would otherwise block forever on the reader's loop. The thread
    // uses these locals by reference, so it has to end before they go out of scope.
    done = true;
    reader->wait();
    delete reader;
    EXPECT_EQ(badReads, 0);
    EXPECT_EQ(cache.value(QStringLiteral("PATH"), QStringLiteral("Recevie")),
              QStringLiteral("folder%1").arg(kWrites - 1));
}

} // namespace
