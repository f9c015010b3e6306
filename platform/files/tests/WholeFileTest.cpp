// What a whole-file write leaves beside the content: the file's mode, a
// symbolic link and its target, and the folder synced once the file has its
// name, for every kind of path each writer is given.
#include "WholeFile.h"

#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

// Called at every sync of a folder, with the folder's path.
std::function<void(const QString &folder)> folderSynced;

} // namespace

// The system's fsync, watched: the writers call it for the files and the
// folders they put on the disk.
extern "C" int fsync(int handle)
{
    using Fsync = int (*)(int);
    // RTLD_NEXT finds the next definition after this one, which is the system's own; calling fsync
    // by name here would come back to this function without end. The static keeps the address
    // after the first call.
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    struct stat status {};
    // Files pass through unreported; only a handle open on a folder reaches the callback. The link
    // under /proc/self/fd gives the path the handle was opened on. The callback runs before the
    // real sync, so it sees the folder as it stands when the writer asks for the sync.
    if (folderSynced && ::fstat(handle, &status) == 0 && S_ISDIR(status.st_mode))
        folderSynced(QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(handle)).symLinkTarget());
    return real(handle);
}

namespace {

using testfiles::readFile;
using testfiles::writeFile;

const QByteArray kOld = "[General]\nvalue=old-value\n";
const QByteArray kNewValue = "new-value";

// Permission bits of the file at `path`, without the file type. stat follows a symbolic link, so
// for a link this is the mode of its target; 0 when nothing is there.
unsigned modeBits(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The mode a file made with 0666 gets from this process. The umask can only be read by setting
// another, so it is cleared and put back at once. With a umask of 022 the result is 0666 & ~022 =
// 0644.
unsigned newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The kinds of path a writer is given.
enum class Kind { New, Existing0664, Existing0600, LinkBeside, LinkElsewhere, DanglingLink };

// The two paths are the same unless the kind is a link; then `path` names the link and `target`
// the file behind it.
struct Place
{
    QString path; // given to the writer
    QString target; // the file that takes the content
};

// Builds one kind of path under `root`. Both folders are made for each kind, so that a link can
// point out of the folder it lies in.
Place makePlace(const QTemporaryDir &root, Kind kind)
{
    const QString folder = root.filePath(QStringLiteral("program"));
    const QString other = root.filePath(QStringLiteral("elsewhere"));
    QDir().mkpath(folder);
    QDir().mkpath(other);
    const QString path = folder + QStringLiteral("/config.ini");
    const auto existing = [](const QString &file, unsigned mode) {
        // The mode is set after the file is made, since the umask would take bits from a mode
        // given at creation: 0664 under 022 would end as 0644.
        writeFile(file, kOld);
        ::chmod(QFile::encodeName(file).constData(), mode);
    };
    switch (kind) {
    case Kind::New:
        return {path, path};
    case Kind::Existing0664:
        existing(path, 0664);
        return {path, path};
    case Kind::Existing0600:
        existing(path, 0600);
        return {path, path};
    case Kind::LinkBeside:
        existing(folder + QStringLiteral("/shared.ini"), 0664);
        // A relative link, read from the folder of the link itself; the two links into the other
        // folder below are absolute.
        QFile::link(QStringLiteral("shared.ini"), path);
        return {path, folder + QStringLiteral("/shared.ini")};
    case Kind::LinkElsewhere:
        existing(other + QStringLiteral("/shared.ini"), 0664);
        QFile::link(other + QStringLiteral("/shared.ini"), path);
        return {path, other + QStringLiteral("/shared.ini")};
    case Kind::DanglingLink:
        // No file is made at the link's target, so the writer has to create it there and leave the
        // link in place.
        QFile::link(other + QStringLiteral("/shared.ini"), path);
        return {path, other + QStringLiteral("/shared.ini")};
    }
    return {};
}

// Brings both functions under one signature, so that each runs through the same table of cases.
struct Writer
{
    const char *name;
    std::function<bool(const QString &path, QString *error)> write;
};

const Writer kWriters[] = {
    {"replaceFile",
     [](const QString &path, QString *error) {
         // The whole INI text, laid out so that QSettings reads the same key and value as after
         // the change made by the other writer.
         return replaceFile(path, QByteArray("[General]\nvalue=") + kNewValue + '\n', error);
     }},
    {"changeSettingsFile",
     [](const QString &path, QString *error) {
         const auto change = [](QSettings &settings) {
             settings.setValue(QStringLiteral("value"), QString::fromLatin1(kNewValue));
         };
         return changeSettingsFile(path, change, error);
     }},
};

TEST(WholeFile, AFileWrittenKeepsItsModeAndItsLinkAndIsOnTheDiskWithItsName)
{
    struct Case
    {
        const char *name;
        Kind kind;
        unsigned mode; // of the target after the write
        bool link; // the path stays a link to the target
    };
    const Case cases[] = {
        {"a new file", Kind::New, newFileMode(), false},
        {"a file of mode 0664", Kind::Existing0664, 0664, false},
        {"a file of mode 0600", Kind::Existing0600, 0600, false},
        {"a link to a file beside it", Kind::LinkBeside, 0664, true},
        {"a link to a file in another folder", Kind::LinkElsewhere, 0664, true},
        {"a link to no file", Kind::DanglingLink, newFileMode(), true},
    };
    for (const Writer &writer : kWriters) {
        for (const Case &c : cases) {
            const std::string at = std::string(writer.name) + ", " + c.name;
            QTemporaryDir root;
            const Place place = makePlace(root, c.kind);
            // Taken before the write, to compare with where the link points afterwards.
            const QString linkedTo = QFileInfo(place.path).symLinkTarget();
            const QDir targetFolder(QFileInfo(place.target).absolutePath());
            // The folder before the write plus the target, which is missing at first for a new
            // file and a dangling link. Hidden lets a left temporary file with a leading dot show
            // up, and System lists links that point at nothing.
            QStringList expectedFiles = targetFolder.entryList(QDir::Files | QDir::System | QDir::Hidden);
            if (!expectedFiles.contains(QFileInfo(place.target).fileName()))
                expectedFiles.append(QFileInfo(place.target).fileName());
            expectedFiles.sort();
            bool onTheDisk = false;
            // A sync counts only if the target already holds the new value at that moment. A
            // folder synced only before the file took its name would leave `onTheDisk` false.
            folderSynced = [&](const QString &folder) {
                onTheDisk |=
                    folder == QFileInfo(place.target).absolutePath() && readFile(place.target).contains(kNewValue);
            };
            QString error;
            const bool written = writer.write(place.path, &error);
            // Cleared before the assertion, which leaves the test when it fails: the callback
            // holds references to locals of this loop.
            folderSynced = nullptr;
            ASSERT_TRUE(written) << at << ": " << error.toStdString();

            EXPECT_TRUE(readFile(place.target).contains(kNewValue)) << at << ": the target holds the new value";
            // A fresh QSettings on the path given, so for a link the value has to be reachable
            // through it.
            EXPECT_EQ(QSettings(place.path, QSettings::IniFormat).value(QStringLiteral("value")).toString(),
                      QString::fromLatin1(kNewValue))
                << at << ": read through the path given";
            EXPECT_EQ(modeBits(place.target), c.mode) << at << std::oct << ": mode " << modeBits(place.target);
            EXPECT_EQ(QFileInfo(place.path).isSymLink(), c.link) << at;
            if (c.link) {
                EXPECT_EQ(QFileInfo(place.path).symLinkTarget().toStdString(), linkedTo.toStdString())
                    << at << ": the link points where it did";
            }
            EXPECT_TRUE(onTheDisk) << at << ": the folder synced once the file had its name";
            const QStringList files = targetFolder.entryList(QDir::Files | QDir::System | QDir::Hidden);
            EXPECT_EQ(files.join(u' ').toStdString(), expectedFiles.join(u' ').toStdString())
                << at << ": nothing left beside it";
        }
    }
}

// A new file under a free name: a link's name is no free name, and a new
// file gets the mode any new file gets.
TEST(WholeFile, ANewFileTakesAFreeNameWithTheModeOfANewFileAndIsOnTheDisk)
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("received"));
    QDir().mkpath(folder);
    // The first name is a link to a missing file. An existence check that follows links would call
    // that name free, and a write through it would create nowhere.csv.
    QFile::link(root.filePath(QStringLiteral("nowhere.csv")), folder + QStringLiteral("/run.csv"));
    bool onTheDisk = false;
    const QString expected = folder + QStringLiteral("/run(1).csv");
    folderSynced = [&](const QString &synced) { onTheDisk |= synced == folder && readFile(expected) == kNewValue; };
    // 0 gives run.csv, 1 gives run(1).csv; with the first taken by the link, the second is the one
    // expected.
    const auto pathOf = [&](int n) {
        return folder + (n == 0 ? QStringLiteral("/run.csv") : QStringLiteral("/run(%1).csv").arg(n));
    };
    const QString written =
        writeNewFile(pathOf, 5, [](QIODevice &out) { return out.write(kNewValue) == kNewValue.size(); });
    folderSynced = nullptr;
    EXPECT_EQ(written.toStdString(), expected.toStdString());
    EXPECT_FALSE(QFileInfo::exists(root.filePath(QStringLiteral("nowhere.csv")))) << "nothing written through the link";
    EXPECT_EQ(modeBits(expected), newFileMode());
    EXPECT_TRUE(onTheDisk);
}

// A move, within a file system or to another one (a tmpfs), keeps the
// file's mode or the link it moves; both folders are synced, the new name's
// once the file is there, the old one's once it is gone.
TEST(WholeFile, AMovedFileKeepsItsModeOrItsLinkAndBothFoldersAreOnTheDisk)
{
    struct Case
    {
        const char *name;
        Kind kind;
        bool acrossFileSystems;
        unsigned mode;
        bool link;
    };
    const Case cases[] = {
        {"a file of mode 0664", Kind::Existing0664, false, 0664, false},
        {"a file of mode 0600", Kind::Existing0600, false, 0600, false},
        {"a link to a file in another folder", Kind::LinkElsewhere, false, 0664, true},
        {"a file of mode 0600 to another file system", Kind::Existing0600, true, 0600, false},
        {"a link to another file system", Kind::LinkElsewhere, true, 0664, true},
    };
    // Held outside the loop, so one folder on the tmpfs serves all cases that cross over; it is
    // removed with its content at the end of the test.
    QTemporaryDir otherFileSystem(QStringLiteral("/dev/shm/wholefile-XXXXXX"));
    for (const Case &c : cases) {
        // Reported as a failure rather than passed over, while the cases within one file system
        // still run.
        if (c.acrossFileSystems && !otherFileSystem.isValid()) {
            ADD_FAILURE() << c.name << ": no /dev/shm";
            continue;
        }
        QTemporaryDir root;
        const Place place = makePlace(root, c.kind);
        const QString linkedTo = QFileInfo(place.path).symLinkTarget();
        // The case's index in the table keeps the targets apart: the fourth case has index 3 and
        // moves to moved-3/config.ini. moveWholeFile wants no file at the target.
        const QString to = (c.acrossFileSystems ? otherFileSystem.path() : root.path()) +
                           QStringLiteral("/moved-%1/config.ini").arg(&c - cases);
        QDir().mkpath(QFileInfo(to).absolutePath());
        bool newNameSynced = false;
        bool oldNameSynced = false;
        // The old name counts as gone only if it is neither a file nor a link: exists() follows
        // links and is false for a link to nothing, though the name is still taken.
        folderSynced = [&](const QString &folder) {
            newNameSynced |= folder == QFileInfo(to).absolutePath() && QFileInfo(to).exists();
            oldNameSynced |= folder == QFileInfo(place.path).absolutePath() && !QFileInfo(place.path).exists() &&
                             !QFileInfo(place.path).isSymLink();
        };
        QString error;
        const bool moved = moveWholeFile(place.path, to, &error);
        folderSynced = nullptr;
        ASSERT_TRUE(moved) << c.name << ": " << error.toStdString();
        // For a moved link, this and the mode are read through it, from the file it points at.
        EXPECT_EQ(readFile(to), kOld) << c.name;
        EXPECT_EQ(modeBits(to), c.mode) << c.name;
        EXPECT_EQ(QFileInfo(to).isSymLink(), c.link) << c.name;
        if (c.link) {
            // The link made for these cases is absolute, so it means the same file from its new
            // folder.
            EXPECT_EQ(QFileInfo(to).symLinkTarget().toStdString(), linkedTo.toStdString()) << c.name;
        }
        EXPECT_TRUE(newNameSynced) << c.name;
        EXPECT_TRUE(oldNameSynced) << c.name;
    }
}

} // namespace
