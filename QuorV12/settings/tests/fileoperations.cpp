// The stored-file operations of the browser on real folders: copy and move
// clashes, folders into themselves, deleting with the traces of a received
// file, and the recycle record with restoring and its delayed write.
#include "settings/filebroswerwidget.h"
#include "settings/fileviews/filesystemmodel.h"
#include "settings/tests/support/sharingfixture.h"

#include "testing/dialogdriver.h"
#include "testing/kitenvironment.h"
#include "testing/manualclock.h"
#include "testing/qtprinters.h"

#include "shell/base/receiverecords.h"
#include "shell/base/storagefolders.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class FileOperations : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        sharedFolders();
        useLoopbackDiscovery();
    }
    void SetUp() override
    {
        QDir(storageRoot()).removeRecursively();
        ASSERT_TRUE(work.isValid());
        root = work.path();
    }
    QString make(const QString &relative, const QByteArray &content = "x")
    {
        const QString path = root + QLatin1Char('/') + relative;
        IsolatedFolders::writeFile(path, content);
        return path;
    }

    KitEnvironment kit;
    QTemporaryDir work;
    QString root;
};

TEST_F(FileOperations, CopyClashesNumberTheNameAndOverwriteReplacesOnlyACompleteCopy)
{
    fileBroswerWidget browser;
    const QString source = make("from/a.sorv", "new");
    make("to/a.sorv", "old");
    const QString to = root + "/to";
    struct
    {
        QString source;
        QString target;
        bool overwrite;
        bool ok;
        QString created; // the file that holds the copy
    } cases[] = {
        {source, to + "/a.sorv", false, true, "a(1).sorv"},
        {source, to + "/a.sorv", false, true, "a(2).sorv"},
        {make("from/x.tar.gz"), QString(to + "/x.tar.gz").replace('/', '\\'), false, true, ""},
        {make("from/x.tar.gz"), to + "/x.tar.gz", false, true, "x(1).gz"},
        {make("from/README"), to + "/README", false, true, ""},
        {make("from/README"), to + "/README", false, true, "README(1)"},
        {root + "/from/missing.sorv", to + "/missing.sorv", false, false, ""},
        {source, source, true, true, ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(browser.copyFile(c.source, c.target, c.overwrite), c.ok) << c.target.toStdString();
        if (!c.created.isEmpty()) {
            EXPECT_EQ(IsolatedFolders::readFile(to + "/" + c.created), IsolatedFolders::readFile(c.source))
                << c.created.toStdString();
        }
    }
    EXPECT_EQ(IsolatedFolders::readFile(source), "new") << "a copy onto itself changes nothing";
    EXPECT_EQ(IsolatedFolders::readFile(to + "/a.sorv"), "old");
    EXPECT_EQ(namesIn(to), (QStringList{"README", "README(1)", "a(1).sorv", "a(2).sorv", "a.sorv", "x(1).gz", "x.tar.gz"}));

    // An overwrite that cannot read its source keeps the old file and leaves
    // no temporary file behind; one that can replaces it.
    QDir().mkpath(root + "/unreadable");
    EXPECT_FALSE(browser.copyFile(root + "/unreadable", to + "/a.sorv", true));
    EXPECT_EQ(IsolatedFolders::readFile(to + "/a.sorv"), "old");
    EXPECT_EQ(namesIn(to).size(), 7);
    EXPECT_TRUE(browser.copyFile(source, to + "/a.sorv", true));
    EXPECT_EQ(IsolatedFolders::readFile(to + "/a.sorv"), "new");
    EXPECT_EQ(namesIn(to).size(), 7);
}

TEST_F(FileOperations, MoveClashTakesTheLocalTimeAndCreatesOneMissingLevelOnly)
{
    fileBroswerWidget browser;
    const QString source = make("from/a.sorv", "moved");
    make("to/a.sorv", "there");
    const QDateTime before = QDateTime::currentDateTime();
    ASSERT_TRUE(browser.moveFile(source, root + "/to/a.sorv"));
    const QDateTime after = QDateTime::currentDateTime();
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_EQ(IsolatedFolders::readFile(root + "/to/a.sorv"), "there");
    QStringList names = namesIn(root + "/to");
    ASSERT_EQ(names.size(), 2);
    names.removeOne("a.sorv");
    const QRegularExpression stamped(R"(^a(\d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.\d{3})\.sorv$)");
    const auto match = stamped.match(names.value(0));
    ASSERT_TRUE(match.hasMatch()) << names.value(0).toStdString();
    const QDateTime time = QDateTime::fromString(match.captured(1), "yyyy-MM-dd HH-mm-ss.zzz");
    EXPECT_LE(before.addMSecs(-1), time);
    EXPECT_LE(time, after.addMSecs(1));

    const QString other = make("from/b.orv");
    EXPECT_TRUE(browser.moveFile(other, other)) << "onto itself";
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_FALSE(browser.moveFile(other, root + "/one/two/b.orv")) << "two missing levels";
    EXPECT_TRUE(QFile::exists(other));
    EXPECT_FALSE(QFileInfo::exists(root + "/one")) << "a failed move creates nothing";
    EXPECT_TRUE(browser.moveFile(other, root + "/one/b.orv"));
    EXPECT_FALSE(browser.moveFile(other, root + "/one/b2.orv")) << "the source has gone";
}

TEST_F(FileOperations, FolderMoveCarriesHiddenFilesAndRemovesTheSource)
{
    fileBroswerWidget browser;
    make("lesson/.hidden", "h");
    make("lesson/run.orv", "r");
    make("lesson/sub/deep.sorv", "d");
    make("shelf/lesson/run.orv", "kept");
    ASSERT_TRUE(browser.moveDirectory(root + "/lesson", root + "/shelf/lesson"));
    EXPECT_FALSE(QFileInfo::exists(root + "/lesson"));
    const QString moved = root + "/shelf/lesson";
    EXPECT_EQ(IsolatedFolders::readFile(moved + "/.hidden"), "h");
    EXPECT_EQ(IsolatedFolders::readFile(moved + "/sub/deep.sorv"), "d");
    EXPECT_EQ(IsolatedFolders::readFile(moved + "/run.orv"), "kept");
    EXPECT_EQ(namesIn(moved).size(), 4) << "the clashing run.orv took a time-stamped name";

    // A link to a folder elsewhere moves as the link; the folder keeps its files.
    make("outside/keep.txt", "k");
    make("linked/plain.txt");
    ASSERT_TRUE(QFile::link(root + "/outside", root + "/linked/outside"));
    ASSERT_TRUE(browser.moveDirectory(root + "/linked", root + "/shelf/linked"));
    EXPECT_EQ(IsolatedFolders::readFile(root + "/outside/keep.txt"), "k");
    EXPECT_EQ(QFileInfo(root + "/shelf/linked/outside").symLinkTarget(), root + "/outside");
}

TEST_F(FileOperations, FolderIntoItselfIsRefusedAndOntoItselfChangesNothing)
{
    fileBroswerWidget browser;
    make("d/a.sorv", "a");
    make("d/sub/b.sorv", "b");
    const QString d = root + "/d";
    const QStringList before = namesIn(d);
    QString why;
    struct
    {
        const char *what;
        std::function<bool()> run;
        bool ok;
    } cases[] = {
        {"copy into a subfolder", [&] { return browser.copyDirectory(d, d + "/sub/copy", false, &why); }, false},
        {"copy into itself, another spelling",
         [&] { return browser.copyDirectory(d, root + "/./d/copy", true, &why); }, false},
        {"move into a subfolder", [&] { return browser.moveDirectory(d, d + "/sub/moved", &why); }, false},
        {"copy onto itself", [&] { return browser.copyDirectory(d, d, false, &why); }, true},
        {"move onto itself", [&] { return browser.moveDirectory(d, d, &why); }, true},
    };
    for (const auto &c : cases) {
        why.clear();
        EXPECT_EQ(c.run(), c.ok) << c.what;
        EXPECT_EQ(why, c.ok ? QString() : QStringLiteral("不能把文件夹放进它自己里面")) << c.what;
        EXPECT_EQ(namesIn(d), before) << c.what;
        EXPECT_EQ(namesIn(d + "/sub"), QStringList{"b.sorv"}) << c.what;
    }
    // A sibling whose name starts like the folder's is not inside it.
    EXPECT_TRUE(browser.copyDirectory(d, root + "/d2", false));
    EXPECT_EQ(IsolatedFolders::readFile(root + "/d2/sub/b.sorv"), "b");
}

TEST_F(FileOperations, DeletingAReceivedFileTakesItsRecordAndShortcut)
{
    fileBroswerWidget browser;
    const QString received = receivedFilesFolder() + "/desk/2024-05-06/run.orv";
    IsolatedFolders::writeFile(received, "data");
    addRecord(received, "desk(10.0.0.2)", "2024-05-06 10:15");
    const QString send = sentFilesFolder();
    QDir().mkpath(send);
    const QString other = make("elsewhere/run.orv");
    ASSERT_TRUE(QFile::link(other, send + "/a-run.orv.lnk")) << "a shortcut to another file of the name";
    ASSERT_TRUE(QFile::link(received, send + "/run.orv.lnk"));
    EXPECT_EQ(browser.findlnk(received), send + "/run.orv.lnk");
    EXPECT_EQ(browser.findlnk(received.toUpper()), QString()) << "letter case counts";

    browser.deleteItem(browser.model()->index(received));
    EXPECT_FALSE(QFileInfo::exists(received));
    bool found = true;
    receiveRecords(received, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(namesIn(send), QStringList{"a-run.orv.lnk"});

    // Deleting a shortcut deletes only the shortcut; a folder goes whole.
    browser.deleteItem(browser.model()->index(send + "/a-run.orv.lnk"));
    EXPECT_TRUE(namesIn(send).isEmpty());
    EXPECT_TRUE(QFile::exists(other));
    make("tree/a/b.txt");
    browser.deleteItem(browser.model()->index(root + "/tree"));
    EXPECT_FALSE(QFileInfo::exists(root + "/tree"));
}

TEST_F(FileOperations, RestoreMovesBackAndTheRecordFileLosesTheMember500msLater)
{
    const QString recycle = recycledDataFolder() + "/";
    const QString lesson = recycle + "lesson.sorv";
    const QString clash = recycle + "clash.sorv";
    const QString folder = recycle + "unit1";
    const QString stray = recycle + "stray.sorv";
    for (const QString &file : {lesson, clash, stray, folder + "/run.orv"})
        IsolatedFolders::writeFile(file, "r");
    const QString data = root + "/Data";
    make("Data/clash.sorv", "in the way");
    const QJsonObject record{{lesson, data + "/lesson.sorv"},
                             {clash, data + "/clash.sorv"},
                             {folder, data + "/unit1"},
                             {recycle + "gone.sorv", data + "/gone.sorv"}};
    IsolatedFolders::writeFile(recycleRecordFile(), QJsonDocument(record).toJson());

    ManualClock clock;
    fileBroswerWidget browser;
    FileSystemModel *model = browser.model();
    browser.restoreItem(model->index(stray));
    EXPECT_TRUE(QFile::exists(stray)) << "no member: stays";
    EXPECT_EQ(clock.pendingCalls(), 0);
    for (const QString &item : {lesson, clash, folder})
        browser.restoreItem(model->index(item));
    EXPECT_EQ(IsolatedFolders::readFile(data + "/lesson.sorv"), "r");
    EXPECT_EQ(IsolatedFolders::readFile(data + "/unit1/run.orv"), "r");
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(IsolatedFolders::readFile(data + "/clash.sorv"), "in the way");
    EXPECT_EQ(namesIn(data).size(), 4) << "the clashing file took a time-stamped name";
    EXPECT_EQ(browser.recycleRecord().object().keys(), QStringList{recycle + "gone.sorv"});

    clock.advance(499);
    EXPECT_EQ(QJsonDocument::fromJson(IsolatedFolders::readFile(recycleRecordFile())).object(),
              record);
    clock.advance(1);
    EXPECT_EQ(QJsonDocument::fromJson(IsolatedFolders::readFile(recycleRecordFile())).object(),
              browser.recycleRecord().object());
    EXPECT_TRUE(IsolatedFolders::readFile(recycleRecordFile()).contains("\n    \""))
        << "indented";
}

// A restore that cannot move its item says which and why; the item stays in
// the recycle folder, and the record keeps its member.
TEST_F(FileOperations, ARestoreThatCannotMoveSaysWhyAndKeepsTheItemAndItsMember)
{
    const QString deep = recycledDataFolder() + "/deep.sorv";
    IsolatedFolders::writeFile(deep, "r");
    const QJsonObject record{{deep, root + "/one/two/deep.sorv"}};
    IsolatedFolders::writeFile(recycleRecordFile(), QJsonDocument(record).toJson());
    fileBroswerWidget browser;
    const QString said = DialogDriver::messageOf([&] { EXPECT_FALSE(browser.restoreItem(browser.model()->index(deep))); });
    EXPECT_TRUE(said.contains(QStringLiteral("deep.sorv 还原失败：无法创建文件夹 %1|")
                                  .arg(QDir::toNativeSeparators(root + "/one/two"))))
        << said.toStdString();
    EXPECT_EQ(IsolatedFolders::readFile(deep), "r");
    EXPECT_FALSE(QFileInfo::exists(root + "/one"));
    EXPECT_EQ(browser.recycleRecord().object(), record);
}

TEST_F(FileOperations, AMissingRecordIsCreatedEmptyAndABrokenOneIsNeverWritten)
{
    const QString path = recycleRecordFile();
    {
        fileBroswerWidget browser;
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_EQ(QFileInfo(path).size(), 0);
    }
    IsolatedFolders::writeFile(path, "{ not json");
    const QString item = recycledPicturesFolder() + "/shot.png";
    IsolatedFolders::writeFile(item, "p");
    ManualClock clock;
    fileBroswerWidget browser;
    EXPECT_TRUE(browser.recycleRecord().isNull());
    browser.deleteItem(browser.model()->index(item));
    EXPECT_FALSE(QFile::exists(item));
    clock.advance(1000);
    EXPECT_EQ(IsolatedFolders::readFile(path), "{ not json");
}

} // namespace
