// The stored files lie below the application's data location, and the tree
// that earlier versions kept in the cache location moves there once, without
// replacing anything; also when the two lie on different file systems.
#include "shell/base/receiverecords.h"
#include "shell/base/storagefolders.h"
#include "testing/isolatedfolders.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace {

using Tree = QMap<QString, QByteArray>;

QString cacheRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
}

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

// What lies below `folder`: files with their content, links as "-> target",
// and empty folders as "name/".
Tree snapshot(const QString &folder)
{
    Tree tree;
    for (QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo entry(it.next());
        const QString name = QDir(folder).relativeFilePath(entry.filePath());
        if (entry.isSymLink())
            tree.insert(name, "-> " + entry.symLinkTarget().toUtf8());
        else if (!entry.isDir())
            tree.insert(name, IsolatedFolders::readFile(entry.filePath()));
        else if (QDir(entry.filePath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            tree.insert(name + QLatin1Char('/'), QByteArray());
    }
    return tree;
}

const QDateTime kSaved = QDateTime(QDate(2021, 3, 4), QTime(10, 20, 30));

// Writes `tree` below `root`; the files carry kSaved as their time.
void plant(const QString &root, const Tree &tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (path.endsWith(QLatin1Char('/'))) {
            QDir().mkpath(path);
            continue;
        }
        IsolatedFolders::writeFile(path, it.value());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append) && file.setFileTime(kSaved, QFileDevice::FileModificationTime));
    }
}

// The warnings of quorv12.app while it lives.
class Warnings
{
public:
    Warnings()
    {
        lines().clear();
        m_previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg && qstrcmp(context.category, "quorv12.app") == 0)
                lines().append(text);
        });
    }
    ~Warnings() { qInstallMessageHandler(m_previous); }
    static QStringList &lines()
    {
        static QStringList kept;
        return kept;
    }
    static qsizetype take() { return std::exchange(lines(), {}).size(); }

private:
    QtMessageHandler m_previous;
};

// A temporary home; with `otherFileSystem`, its cache location lies on
// /dev/shm, so nothing can be renamed from there to the data location.
class StorageHome
{
public:
    explicit StorageHome(bool otherFileSystem)
    {
        if (!otherFileSystem)
            return;
        m_elsewhere = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/storagefolders-XXXXXX"));
        const QString cacheParent = QFileInfo(cacheRoot()).path();
        QDir().mkpath(QFileInfo(cacheParent).path());
        m_linked = m_elsewhere->isValid() && QFile::link(m_elsewhere->path(), cacheParent);
    }
    // False when the cache location could not be put on another file system.
    bool ready() const
    {
        return !m_elsewhere ||
               (m_linked && QStorageInfo(m_elsewhere->path()).device() != QStorageInfo(folders.root()).device());
    }

    IsolatedFolders folders;

private:
    std::unique_ptr<QTemporaryDir> m_elsewhere;
    bool m_linked = false;
};

TEST(StorageFolders, LieBelowTheApplicationDataLocationUnderTheirNames)
{
    IsolatedFolders folders;
    const QString root = dataRoot();
    EXPECT_EQ(storageRoot(), root);
    EXPECT_TRUE(root.startsWith(folders.root() + QLatin1Char('/'))) << root.toStdString();
    EXPECT_FALSE(root.startsWith(cacheRoot())) << root.toStdString();

    const struct
    {
        QString (*folder)();
        const char *below;
    } kFolders[] = {
        {pictureResourceFolder, "LocalResource/Pic"},
        {storedPicturesFolder, "LocalResource/Pic/AllDocuments"},
        {storedDataFolder, "LocalResource/Data/AllDocuments"},
        {storedVideosFolder, "LocalResource/Video/AllDocuments"},
        {receiveResourceFolder, "Share/Receive"},
        {receivedFilesFolder, "Share/Receive/AllDocuments"},
        {sentFilesFolder, "Share/Send/AllDocuments"},
        {recycledPicturesFolder, "Recycle/Pic"},
        {recycledDataFolder, "Recycle/Data"},
        {recycledVideosFolder, "Recycle/Video"},
        {recycleRecordFile, "Recycle/Recycle.recy"},
    };
    for (const auto &entry : kFolders)
        EXPECT_EQ(entry.folder(), root + QLatin1Char('/') + QLatin1String(entry.below));
    EXPECT_FALSE(QFileInfo::exists(root)) << "asking makes no folder";
}

struct MoveCase
{
    const char *name;
    Tree oldBefore; // below the cache location
    Tree newBefore; // below the data location
    Tree oldAfter;
    Tree newAfter;
    int clashes; // warnings of each call
};

const QByteArray kOther = "other cache content";

const MoveCase kMoves[] = {
    {"WholeTree",
     {{"LocalResource/Data/AllDocuments/run.sorv", "run"},
      {"LocalResource/Pic/AllDocuments/2024/05/shot.png", "png"},
      {"LocalResource/Video/AllDocuments/", ""},
      {"Share/Receive/AllDocuments/desk/in.sorv", "in"},
      {"Recycle/Recycle.recy", "{}"},
      {"Recycle/Data/old.sorv", "old"},
      {"QtWebEngine/Default/cache", kOther}},
     {},
     {{"QtWebEngine/Default/cache", kOther}},
     {{"LocalResource/Data/AllDocuments/run.sorv", "run"},
      {"LocalResource/Pic/AllDocuments/2024/05/shot.png", "png"},
      {"LocalResource/Video/AllDocuments/", ""},
      {"Share/Receive/AllDocuments/desk/in.sorv", "in"},
      {"Recycle/Recycle.recy", "{}"},
      {"Recycle/Data/old.sorv", "old"}},
     0},
    {"IntoFoldersThatAreThere",
     {{"LocalResource/Data/AllDocuments/a.sorv", "a"},
      {"LocalResource/Data/AllDocuments/class/b.sorv", "b"},
      {"LocalResource/Data/AllDocuments/class/.notes", "hidden"},
      {"Share/Send/AllDocuments/", ""}},
     {{"LocalResource/Data/AllDocuments/mine.sorv", "mine"},
      {"LocalResource/Data/AllDocuments/class/c.sorv", "c"},
      {"Share/Send/AllDocuments/", ""}},
     {},
     {{"LocalResource/Data/AllDocuments/a.sorv", "a"},
      {"LocalResource/Data/AllDocuments/mine.sorv", "mine"},
      {"LocalResource/Data/AllDocuments/class/b.sorv", "b"},
      {"LocalResource/Data/AllDocuments/class/c.sorv", "c"},
      {"LocalResource/Data/AllDocuments/class/.notes", "hidden"},
      {"Share/Send/AllDocuments/", ""}},
     0},
    {"TheNewFileWins",
     {{"LocalResource/Data/AllDocuments/a.sorv", "old a"},
      {"LocalResource/Data/AllDocuments/b.sorv", "b"},
      {"Recycle/Recycle.recy", "old record"}},
     {{"LocalResource/Data/AllDocuments/a.sorv", "new a"}, {"Recycle/Recycle.recy", "new record"}},
     {{"LocalResource/Data/AllDocuments/a.sorv", "old a"}, {"Recycle/Recycle.recy", "old record"}},
     {{"LocalResource/Data/AllDocuments/a.sorv", "new a"},
      {"LocalResource/Data/AllDocuments/b.sorv", "b"},
      {"Recycle/Recycle.recy", "new record"}},
     2},
    {"ANameTakenByAnotherKind",
     {{"LocalResource/Pic/AllDocuments/shots/s.png", "s"}, {"Share/Receive/AllDocuments/desk", "a file"}},
     {{"LocalResource/Pic/AllDocuments/shots", "a file"}, {"Share/Receive/AllDocuments/desk/x.sorv", "x"}},
     {{"LocalResource/Pic/AllDocuments/shots/s.png", "s"}, {"Share/Receive/AllDocuments/desk", "a file"}},
     {{"LocalResource/Pic/AllDocuments/shots", "a file"}, {"Share/Receive/AllDocuments/desk/x.sorv", "x"}},
     2},
    {"NothingToMove",
     {{"QtWebEngine/Default/cache", kOther}},
     {{"LocalResource/Data/AllDocuments/mine.sorv", "mine"}},
     {{"QtWebEngine/Default/cache", kOther}},
     {{"LocalResource/Data/AllDocuments/mine.sorv", "mine"}},
     0},
};

class StoredFilesMove : public ::testing::TestWithParam<std::tuple<MoveCase, bool>>
{
};

TEST_P(StoredFilesMove, MovesWhatIsFreeAndKeepsTheRestInTheOldPlace)
{
    const auto &[row, otherFileSystem] = GetParam();
    StorageHome home(otherFileSystem);
    if (!home.ready())
        GTEST_SKIP() << "/dev/shm is not another file system here";
    plant(cacheRoot(), row.oldBefore);
    plant(dataRoot(), row.newBefore);

    Warnings warnings;
    moveStoredFilesFromCache();
    EXPECT_EQ(snapshot(dataRoot()), row.newAfter);
    EXPECT_EQ(snapshot(cacheRoot()), row.oldAfter);
    EXPECT_EQ(Warnings::take(), row.clashes);
    for (const char *tree : {"LocalResource", "Share", "Recycle"}) {
        const QString prefix = QLatin1String(tree) + QLatin1Char('/');
        const bool kept = std::any_of(row.oldAfter.keyBegin(), row.oldAfter.keyEnd(),
                                      [&](const QString &name) { return name.startsWith(prefix); });
        EXPECT_EQ(QFileInfo::exists(cacheRoot() + QLatin1Char('/') + QLatin1String(tree)), kept) << tree;
    }
    for (auto it = row.oldBefore.cbegin(); it != row.oldBefore.cend(); ++it) {
        const QString name = it.key();
        if (!name.endsWith(QLatin1Char('/')) && !row.newBefore.contains(name) && row.newAfter.contains(name)) {
            EXPECT_EQ(QFileInfo(dataRoot() + QLatin1Char('/') + name).lastModified(), kSaved) << name.toStdString();
        }
    }

    // The next start finds nothing more to move.
    moveStoredFilesFromCache();
    EXPECT_EQ(snapshot(dataRoot()), row.newAfter);
    EXPECT_EQ(snapshot(cacheRoot()), row.oldAfter);
    EXPECT_EQ(Warnings::take(), row.clashes);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredFilesMove, ::testing::Combine(::testing::ValuesIn(kMoves), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_OtherFileSystem" : "_SameFileSystem");
                         });

class StoredLinksMove : public ::testing::TestWithParam<bool>
{
};

// The links of the sent files name the stored file by its full path.
TEST_P(StoredLinksMove, LinksStayLinksAndFollowTheFilesTheyNamed)
{
    StorageHome home(GetParam());
    if (!home.ready())
        GTEST_SKIP() << "/dev/shm is not another file system here";
    const QString run = QStringLiteral("/LocalResource/Data/AllDocuments/run.sorv");
    const QString sent = QStringLiteral("/Share/Send/AllDocuments/run.sorv.lnk");
    const QString gone = QStringLiteral("/Share/Send/AllDocuments/gone.sorv.lnk");
    const QString outside = QStringLiteral("/Share/Send/AllDocuments/usb.sorv.lnk");
    const QString usb = home.folders.root() + QStringLiteral("/usb.sorv");
    IsolatedFolders::writeFile(cacheRoot() + run, "run");
    IsolatedFolders::writeFile(usb, "usb");
    QDir().mkpath(cacheRoot() + QStringLiteral("/Share/Send/AllDocuments"));
    ASSERT_TRUE(QFile::link(cacheRoot() + run, cacheRoot() + sent));
    ASSERT_TRUE(QFile::link(cacheRoot() + QStringLiteral("/LocalResource/Data/AllDocuments/gone.sorv"),
                            cacheRoot() + gone));
    ASSERT_TRUE(QFile::link(usb, cacheRoot() + outside));

    moveStoredFilesFromCache();
    EXPECT_TRUE(QFileInfo(dataRoot() + sent).isSymLink());
    EXPECT_EQ(QFileInfo(dataRoot() + sent).symLinkTarget(), dataRoot() + run);
    EXPECT_EQ(IsolatedFolders::readFile(dataRoot() + sent), "run");
    EXPECT_EQ(QFileInfo(dataRoot() + outside).symLinkTarget(), usb);
    EXPECT_TRUE(QFileInfo(dataRoot() + gone).isSymLink()) << "a link to nothing moves too";
    EXPECT_FALSE(QFileInfo::exists(cacheRoot() + QStringLiteral("/Share")));
    EXPECT_EQ(IsolatedFolders::readFile(usb), "usb");
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredLinksMove, ::testing::Bool(), [](const auto &info) {
    return std::string(info.param ? "OtherFileSystem" : "SameFileSystem");
});

// A received file keeps its sender and time of arrival: its record follows it.
TEST(StoredRecordsMove, AReceivedFilesRecordFollowsTheFile)
{
    StorageHome home(false);
    const QString received = QStringLiteral("/Share/Receive/AllDocuments/run.sorv");
    const QString elsewhere = home.folders.root() + QStringLiteral("/usb.sorv");
    IsolatedFolders::writeFile(cacheRoot() + received, "run");
    IsolatedFolders::writeFile(elsewhere, "usb");
    loadReceiveRecords();
    addRecord(cacheRoot() + received, QStringLiteral("teacher (192.168.1.2)"), QStringLiteral("2021-03-04 10:20"));
    addRecord(elsewhere, QStringLiteral("pupil (192.168.1.3)"), QStringLiteral("2021-03-04 10:21"));

    moveStoredFilesFromCache();
    bool found = false;
    const FileRecordStruct moved = receiveRecords(dataRoot() + received, found);
    ASSERT_TRUE(found);
    EXPECT_EQ(moved.hostName, QStringLiteral("teacher (192.168.1.2)"));
    EXPECT_EQ(moved.toa, QStringLiteral("2021-03-04 10:20"));
    receiveRecords(cacheRoot() + received, found);
    EXPECT_FALSE(found) << "no record is left for the old place";
    EXPECT_EQ(receiveRecords(elsewhere, found).hostName, QStringLiteral("pupil (192.168.1.3)"));
    EXPECT_TRUE(found) << "a record of a file outside the store stays";
}

} // namespace
