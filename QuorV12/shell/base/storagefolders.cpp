#include "storagefolders.h"

#include "logcategories.h"
#include "receiverecords.h"

#include "WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The folders of the root that hold the stored files.
const char *const kStoredTrees[] = {"LocalResource", "Share", "Recycle"};

constexpr QDir::Filters kEveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QString below(QLatin1String path)
{
    return storageRoot() + QLatin1Char('/') + path;
}

bool isFolder(const QFileInfo &info)
{
    return info.isDir() && !info.isSymLink();
}

// A link whose target is gone takes its name too.
bool isTaken(const QFileInfo &info)
{
    return info.exists() || info.isSymLink();
}

// A link moves as a link: it may point at nothing, and the copy that
// QFile::rename makes across file systems would hold what it points at.
bool moveLink(const QFileInfo &link, const QString &to)
{
    return QFile::link(link.symLinkTarget(), to) && QFile::remove(link.filePath());
}

// Across file systems the file is copied whole and the source removed; the
// copy would otherwise carry the time of the move.
bool moveFile(const QFileInfo &file, const QString &to)
{
    const QDateTime modified = file.lastModified();
    if (!moveWholeFile(file.filePath(), to))
        return false;
    QFile moved(to);
    if (QFileInfo(to).lastModified() != modified && moved.open(QIODevice::Append))
        moved.setFileTime(modified, QFileDevice::FileModificationTime);
    return true;
}

// Moves `from` to `to`. A folder merges into a folder of that name; any other
// entry of that name wins, and `from` stays.
void moveEntry(const QFileInfo &from, const QString &to)
{
    const QFileInfo target(to);
    if (isTaken(target) && !(isFolder(from) && isFolder(target))) {
        qCWarning(lcQuorApp) << "[Storage] Kept in the old place, the new place has" << to << "already:"
                             << from.filePath();
        return;
    }
    if (!isFolder(from)) {
        if (!(from.isSymLink() ? moveLink(from, to) : moveFile(from, to)))
            qCWarning(lcQuorApp) << "[Storage] Could not move" << from.filePath() << "to" << to;
        return;
    }
    if (!isTaken(target) && QDir().rename(from.filePath(), to))
        return;
    // A folder of that name is there, or `to` lies on another file system.
    if (!QDir().mkpath(to)) {
        qCWarning(lcQuorApp) << "[Storage] Could not make" << to << "for" << from.filePath();
        return;
    }
    for (const QFileInfo &entry : QDir(from.filePath()).entryInfoList(kEveryEntry))
        moveEntry(entry, to + QLatin1Char('/') + entry.fileName());
    QDir().rmdir(from.filePath()); // only when nothing stayed
}

// Where `target`, in one of the old stored trees, is now; empty for any other.
QString movedTarget(const QString &target, const QString &oldRoot, const QString &newRoot)
{
    for (const char *tree : kStoredTrees) {
        const QString old = oldRoot + QLatin1Char('/') + QLatin1String(tree);
        if (target == old || target.startsWith(old + QLatin1Char('/')))
            return newRoot + target.mid(oldRoot.size());
    }
    return QString();
}

// The links of the sent files point at stored files by their full path.
void followMovedTargets(const QString &oldRoot, const QString &newRoot)
{
    QStringList links;
    for (const char *tree : kStoredTrees)
        for (QDirIterator it(newRoot + QLatin1Char('/') + QLatin1String(tree), kEveryEntry,
                             QDirIterator::Subdirectories);
             it.hasNext();) {
            const QFileInfo entry(it.next());
            if (entry.isSymLink() && !entry.exists())
                links << entry.filePath();
        }
    for (const QString &link : links) {
        const QString target = movedTarget(QFileInfo(link).symLinkTarget(), oldRoot, newRoot);
        if (target.isEmpty() || !QFileInfo::exists(target))
            continue;
        if (!QFile::remove(link) || !QFile::link(target, link))
            qCWarning(lcQuorApp) << "[Storage] Could not point" << link << "at" << target;
    }
}

// The records of received files are kept by the file's full path.
void followMovedRecords(const QString &oldRoot, const QString &newRoot)
{
    const QMap<QString, FileRecordStruct> records = receiveRecordList();
    for (const FileRecordStruct &record : records) {
        const QString moved = movedTarget(record.filePath, oldRoot, newRoot);
        if (moved.isEmpty() || !QFileInfo::exists(moved))
            continue;
        // Added before the old one goes: a record that cannot be written
        // leaves the old one.
        if (addRecord(moved, record.hostName, record.toa))
            removeRecord(record.filePath);
    }
}

} // namespace

QString storageRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
}

QString pictureResourceFolder()
{
    return below(QLatin1String("LocalResource/Pic"));
}

QString storedPicturesFolder()
{
    return below(QLatin1String("LocalResource/Pic/AllDocuments"));
}

QString storedDataFolder()
{
    return below(QLatin1String("LocalResource/Data/AllDocuments"));
}

QString storedVideosFolder()
{
    return below(QLatin1String("LocalResource/Video/AllDocuments"));
}

QString receiveResourceFolder()
{
    return below(QLatin1String("Share/Receive"));
}

QString receivedFilesFolder()
{
    return below(QLatin1String("Share/Receive/AllDocuments"));
}

QString sentFilesFolder()
{
    return below(QLatin1String("Share/Send/AllDocuments"));
}

QString recycledPicturesFolder()
{
    return below(QLatin1String("Recycle/Pic"));
}

QString recycledDataFolder()
{
    return below(QLatin1String("Recycle/Data"));
}

QString recycledVideosFolder()
{
    return below(QLatin1String("Recycle/Video"));
}

QString recycleRecordFile()
{
    return below(QLatin1String("Recycle/Recycle.recy"));
}

void moveStoredFilesFromCache()
{
    const QString oldRoot = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    const QString newRoot = storageRoot();
    bool found = false;
    for (const char *tree : kStoredTrees) {
        const QFileInfo old(oldRoot + QLatin1Char('/') + QLatin1String(tree));
        if (!isTaken(old))
            continue;
        if (!found)
            qCDebug(lcQuorApp) << "[Storage] Moving the stored files from" << oldRoot << "to" << newRoot;
        found = true;
        QDir().mkpath(newRoot);
        moveEntry(old, newRoot + QLatin1Char('/') + QLatin1String(tree));
    }
    if (found) {
        followMovedTargets(oldRoot, newRoot);
        followMovedRecords(oldRoot, newRoot);
    }
}
