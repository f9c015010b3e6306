// The downloaded-experiment index, version stamps and folder removal, on
// temporary user folders.
#include "web/store/experimentstore.h"

#include "SaveFaults.h"
#include "TestFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using testfiles::readFile;
using testfiles::writeFile;

class ExperimentStoreTest : public ::testing::Test
{
protected:
    // An experiment folder with one page, as unpacking leaves it.
    QString experiment(const QString &name)
    {
        const QString folder = user + name;
        writeFile(folder + QStringLiteral("/html/index.html"), "<html></html>");
        return folder;
    }
    QString index() const { return user + QStringLiteral("ExperimentPageInfo.orv"); }
    QJsonArray indexEntries() const { return QJsonDocument::fromJson(readFile(index())).array(); }

    QTemporaryDir root;
    QString user = root.path() + QStringLiteral("/User/pupil/");
};

TEST_F(ExperimentStoreTest, ANewerDownloadReplacesTheOlderEntryAndItsFolder)
{
    const QString first = experiment(QStringLiteral("kit-2024-01-02-03-04-05"));
    const QString other = experiment(QStringLiteral("lens-2023-05-06-07-08-09"));
    EXPECT_FALSE(addExperimentEntry(12, first));
    EXPECT_FALSE(addExperimentEntry(7, other));
    const QString second = experiment(QStringLiteral("kit-2024-02-03-04-05-06"));
    EXPECT_TRUE(addExperimentEntry(12, second));

    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_TRUE(QFileInfo::exists(second + QStringLiteral("/html/index.html")));
    EXPECT_TRUE(QFileInfo::exists(other));
    const qint64 secondTime = QDateTime(QDate(2024, 2, 3), QTime(4, 5, 6)).toMSecsSinceEpoch();
    // Compact, member names in writer order, the re-recorded id at the end.
    EXPECT_EQ(readFile(index()),
              QStringLiteral("[{\"URL\":\"%1\",\"id\":7,\"time\":%2},{\"URL\":\"%3\",\"id\":12,\"time\":%4}]")
                  .arg(other)
                  .arg(stampTime(other))
                  .arg(second)
                  .arg(secondTime)
                  .toUtf8());

    bool read = false;
    EXPECT_EQ(downloadedExperimentIds(user, &read), QList<int>({7, 12}));
    EXPECT_TRUE(read);
    EXPECT_EQ(experimentFolder(user, 12), second);
    EXPECT_EQ(experimentTime(user, 12), secondTime);
    EXPECT_EQ(experimentFolder(user, 99), QString());
    EXPECT_EQ(experimentTime(user, 99), 0);
}

TEST_F(ExperimentStoreTest, RecordingTheSameFolderAgainKeepsItsFiles)
{
    const QString folder = experiment(QStringLiteral("kit-2024-01-02-03-04-05"));
    ASSERT_FALSE(addExperimentEntry(12, folder));
    EXPECT_TRUE(addExperimentEntry(12, folder));
    EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/html/index.html")));
    EXPECT_EQ(indexEntries().size(), 1);
}

TEST_F(ExperimentStoreTest, RemovingTheOnlyEntryWritesAnEmptyArrayAndRemovesItsFolder)
{
    const QString folder = experiment(QStringLiteral("kit-2024-01-02-03-04-05"));
    ASSERT_FALSE(addExperimentEntry(12, folder));
    removeExperimentEntry(user, 5); // no entry: nothing goes
    EXPECT_TRUE(QFileInfo::exists(folder));
    removeExperimentEntry(user, 12);
    EXPECT_EQ(readFile(index()), QByteArray("[]"));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(user)); // the user's folder itself stays
}

TEST_F(ExperimentStoreTest, AnIndexThatIsNotJsonIsNeverOverwritten)
{
    const QString folder = experiment(QStringLiteral("kit-2024-01-02-03-04-05"));
    const QByteArray broken = "[{\"id\":12,\"URL\":";
    writeFile(index(), broken);

    EXPECT_FALSE(addExperimentEntry(12, folder));
    removeExperimentEntry(user, 12);
    EXPECT_EQ(readFile(index()), broken);
    EXPECT_TRUE(QFileInfo::exists(folder));
    bool read = true;
    EXPECT_TRUE(downloadedExperimentIds(user, &read).isEmpty());
    EXPECT_FALSE(read);
    EXPECT_EQ(experimentFolder(user, 12), QString());
}

TEST_F(ExperimentStoreTest, AMissingOrNonArrayIndexCountsAsEmpty)
{
    bool read = true;
    EXPECT_TRUE(downloadedExperimentIds(user, &read).isEmpty());
    EXPECT_FALSE(read);
    EXPECT_TRUE(QFileInfo(user).isDir()); // created for the index

    writeFile(index(), "{\"id\":3}");
    EXPECT_FALSE(addExperimentEntry(3, experiment(QStringLiteral("kit-2024-01-02-03-04-05"))));
    ASSERT_EQ(indexEntries().size(), 1);
    EXPECT_EQ(indexEntries().at(0).toObject().value(QLatin1String("id")).toInt(), 3);
}

// An index that cannot be opened or is not JSON is damaged and records
// nothing; one that is missing, empty or no array stands for no experiment
// and records the download.
TEST_F(ExperimentStoreTest, ADamagedIndexIsToldFromOneThatHoldsNoExperimentYet)
{
    struct Case {
        const char *name;
        std::function<void()> make;
        bool damaged;
    };
    const Case cases[] = {
        {"missing", [] {}, false},
        {"0 bytes", [&] { writeFile(index(), {}); }, false},
        {"an object", [&] { writeFile(index(), "{\"id\":3}"); }, false},
        {"an intact array", [&] { writeFile(index(), "[{\"URL\":\"\",\"id\":5,\"time\":0}]"); }, false},
        {"cut short", [&] { writeFile(index(), "[{\"id\":12,\"URL\":"); }, true},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(index())); }, true},
        {"a link to itself", [&] { ASSERT_TRUE(QFile::link(index(), index())); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(user).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(user));
        c.make();
        EXPECT_EQ(experimentIndexDamaged(user), c.damaged);
        bool recorded = c.damaged;
        EXPECT_FALSE(addExperimentEntry(3, experiment(QStringLiteral("kit-2024-01-02-03-04-05")), &recorded));
        EXPECT_EQ(recorded, !c.damaged);
        EXPECT_EQ(experimentFolder(user, 3).isEmpty(), c.damaged);
    }
}

// Entries whose folder is empty or lies outside the user's folder (an empty
// path would name the working folder) delete nothing, but still go from the
// index.
TEST_F(ExperimentStoreTest, RecordedFoldersOutsideTheUserFolderAreNotDeleted)
{
    const QString outside = root.path() + QStringLiteral("/User/other/kit-2024-01-02-03-04-05");
    writeFile(outside + QStringLiteral("/keep.txt"), "x");
    const QString escape = user + QStringLiteral("../other/kit-2024-01-02-03-04-05");
    const QJsonArray entries{
        QJsonObject{{"id", 1}, {"URL", outside}, {"time", 0}},
        QJsonObject{{"id", 2}, {"URL", ""}, {"time", 0}},
        QJsonObject{{"id", 3}, {"URL", escape}, {"time", 0}},
        QJsonObject{{"id", 4}, {"URL", user.chopped(1)}, {"time", 0}},
    };
    writeFile(index(), QJsonDocument(entries).toJson(QJsonDocument::Compact));
    const QString current = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root.path()));

    for (int id : {1, 2, 3})
        removeExperimentEntry(user, id);
    EXPECT_TRUE(addExperimentEntry(4, experiment(QStringLiteral("kit-2024-01-02-03-04-05"))));
    QDir::setCurrent(current);

    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("kit-2024-01-02-03-04-05/html/index.html")));
    EXPECT_EQ(downloadedExperimentIds(user), QList<int>({4}));
}

TEST(StampTime, ReadsTheLastStampOfANameInMilliseconds)
{
    const auto ms = [](int y, int mo, int d, int h, int mi, int s) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi, s)).toMSecsSinceEpoch();
    };
    const struct
    {
        const char *name;
        qint64 expected;
    } cases[] = {
        {"kit-2024-01-02-03-04-05", ms(2024, 1, 2, 3, 4, 5)},
        {"2023-01-01-00-00-00-kit-2024-12-31-23-59-59.zip", ms(2024, 12, 31, 23, 59, 59)},
        {"kit-2024-13-02-03-04-05", 0},  // month 13 is no stamp
        {"kit-2024-02-30-03-04-05", 0},  // matches the pattern, but no such day
        {"kit", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(stampTime(QString::fromLatin1(c.name)), c.expected) << c.name;

    EXPECT_EQ(stampTime(QStringLiteral("a-2024-01-02-03-04-06")) - stampTime(QStringLiteral("a-2024-01-02-03-04-05")),
              1000);
    // Far enough apart for a 32-bit count to wrap; the order holds.
    EXPECT_LT(stampTime(QStringLiteral("a-2024-01-01-00-00-00")), stampTime(QStringLiteral("a-2024-01-31-00-00-00")));
    EXPECT_LT(stampTime(QStringLiteral("a-2024-01-31-00-00-00")), stampTime(QStringLiteral("a-2024-03-01-00-00-00")));
}

TEST(RemoveFolder, EmptiesAndRemovesEmptyParentsUpToTheKeptFolder)
{
    QTemporaryDir root;
    const QString user = root.path() + QStringLiteral("/User/pupil");
    const QString outside = root.path() + QStringLiteral("/outside.txt");
    writeFile(outside, "x");
    const QString deep = user + QStringLiteral("/a/b/kit");
    writeFile(deep + QStringLiteral("/.hidden/page.html"), "x");
    writeFile(deep + QStringLiteral("/.config"), "x");
    ASSERT_TRUE(QFile::link(outside, deep + QStringLiteral("/link")));
    writeFile(user + QStringLiteral("/other.txt"), "x");

    EXPECT_FALSE(removeFolder(user + QStringLiteral("/missing"), true, user));

    EXPECT_TRUE(removeFolder(deep, false, user));
    EXPECT_TRUE(QDir(deep).exists());
    EXPECT_TRUE(QDir(deep).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_TRUE(QFileInfo::exists(outside)); // a link goes, never its target

    EXPECT_TRUE(removeFolder(deep, true, user));
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/a")));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("/other.txt")));

    // The kept folder itself stays, even when it is left empty.
    const QString lone = user + QStringLiteral("/x/kit");
    QDir().mkpath(lone);
    QFile::remove(user + QStringLiteral("/other.txt"));
    EXPECT_TRUE(removeFolder(lone, true, user));
    EXPECT_TRUE(QDir(user).exists());
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("/x")));
}

// An index of many entries, each of its own folder name below the user's folder.
QByteArray manyEntries(const QString &user, int count)
{
    QJsonArray entries;
    for (int id = 0; id < count; ++id)
        entries.append(QJsonObject{{QStringLiteral("URL"), user + QStringLiteral("exp%1-2024-01-02-03-04-05").arg(id)},
                                   {QStringLiteral("id"), id},
                                   {QStringLiteral("time"), qint64(1704164645000)}});
    return QJsonDocument(entries).toJson(QJsonDocument::Compact);
}

// A full disk during the rewrite: the old index stays, and so does the
// folder of the entry that was to be replaced, which it still names.
TEST_F(ExperimentStoreTest, AFullDiskLeavesTheOldIndexAndFolder)
{
    const QString older = experiment(QStringLiteral("exp3-2024-01-02-03-04-05"));
    const QByteArray old = manyEntries(user, 200);
    writeFile(index(), old);
    const QString newer = experiment(QStringLiteral("exp3-2024-06-07-08-09-10"));

    // Neither replaced nor recorded, and the index is not damaged for it.
    const std::optional<bool> added = savefaults::saveOnAFullDisk(rlim_t(old.size() / 2), [&] {
        bool recorded = true;
        return addExperimentEntry(3, newer, &recorded) || recorded;
    });
    ASSERT_TRUE(added.has_value());
    EXPECT_FALSE(*added);
    EXPECT_FALSE(experimentIndexDamaged(user));
    EXPECT_EQ(readFile(index()), old);
    EXPECT_TRUE(QFileInfo::exists(older + QStringLiteral("/html/index.html")));

    savefaults::saveOnAFullDisk(rlim_t(old.size() / 2), [&] { removeExperimentEntry(user, 3); return true; });
    EXPECT_EQ(readFile(index()), old);
    EXPECT_TRUE(QFileInfo::exists(older + QStringLiteral("/html/index.html")));
    EXPECT_EQ(QDir(user).entryList(QDir::Files), QStringList{QStringLiteral("ExperimentPageInfo.orv")})
        << "no temporary file is left";
}

// The program killed while it rewrites the index: the index read afterwards
// is always whole.
TEST_F(ExperimentStoreTest, AKillDuringARewriteLeavesAWholeIndex)
{
    static constexpr int kEntries = 3000;
    writeFile(index(), manyEntries(user, kEntries));
    savefaults::killWhileSaving(
        40, 20000,
        [this](int n) {
            // The entry moves to the end; its folder stays the one it names.
            const int id = n % kEntries;
            addExperimentEntry(id, user + QStringLiteral("exp%1-2024-01-02-03-04-05").arg(id));
        },
        [this](int round) {
            bool read = false;
            EXPECT_EQ(downloadedExperimentIds(user, &read).size(), kEntries) << "after the kill of round " << round;
            EXPECT_TRUE(read) << "after the kill of round " << round;
        });
}

} // namespace
