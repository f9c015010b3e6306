#include "experimentstore.h"

#include "WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcStore, "quorv12.web.store", QtWarningMsg)

const QString kIndexName = QStringLiteral("ExperimentPageInfo.orv");

void reportOpenFailure(const QFileDevice &file)
{
    std::fprintf(stderr, "Could not open %s for writing: %s\n", qPrintable(file.fileName()),
                 qPrintable(file.errorString()));
}

// The index read for reading only: its elements, or none when it cannot be
// opened or is not valid JSON.
QJsonArray readIndexForLookup(const QString &indexPath)
{
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(indexPath), qPrintable(file.errorString()));
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    qCDebug(lcStore) << "index parse result" << error.error;
    return document.array();
}

// The elements of an index's content: none for an empty one or a document
// that is not an array, nothing when it is not valid JSON.
std::optional<QJsonArray> entriesOf(const QByteArray &content)
{
    if (content.isEmpty())
        return QJsonArray();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (error.error != QJsonParseError::NoError)
        return std::nullopt;
    return document.array();
}

// The index opened for a change: its array (empty for an empty file or a
// document that is not an array), or nothing when it cannot be opened or is
// not valid JSON, so that it is never overwritten.
std::optional<QJsonArray> readIndexForChange(const QString &indexPath)
{
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadWrite)) {
        reportOpenFailure(file);
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    file.close();
    std::optional<QJsonArray> entries = entriesOf(content);
    if (!entries)
        qCDebug(lcStore) << "index is not valid JSON, left as it is:" << indexPath;
    return entries;
}

// The new index replaces the old one only when it was written whole: a full
// disk or a program killed meanwhile leaves the old index.
bool writeIndex(const QString &indexPath, const QJsonArray &entries)
{
    QString error;
    if (!replaceFile(indexPath, QJsonDocument(entries).toJson(QJsonDocument::Compact), &error)) {
        std::fprintf(stderr, "Could not write %s: %s\n", qPrintable(indexPath), qPrintable(error));
        return false;
    }
    return true;
}

// The first element of the id, or -1.
qsizetype entryOf(const QJsonArray &entries, int id)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).toObject().value(QLatin1String("id")).toInt() == id)
            return i;
    }
    return -1;
}

// The last element whose id equals `id` as a JSON number.
QJsonObject lookUp(const QString &userFolder, int id)
{
    const QDir folder(userFolder);
    if (!folder.exists())
        return {};
    QJsonObject found;
    for (const QJsonValue &value : readIndexForLookup(folder.absoluteFilePath(kIndexName))) {
        const QJsonValue entryId = value.toObject().value(QLatin1String("id"));
        if (entryId.isDouble() && entryId.toDouble() == double(id))
            found = value.toObject();
    }
    return found;
}

QString canonicalOrClean(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Whether `path` names a folder strictly below `folder`; an empty path never does.
bool liesBelow(const QString &path, const QString &folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString base = canonicalOrClean(folder);
    return canonicalOrClean(path).startsWith(base + QLatin1Char('/'));
}

// Removes the folder an index entry names, only when it lies in the user's folder.
void removeRecordedFolder(const QString &url, const QString &userFolder)
{
    if (!liesBelow(url, userFolder)) {
        qCDebug(lcStore) << "recorded folder outside the user's folder, not removed:" << url;
        return;
    }
    removeFolder(url, true, userFolder);
}

// Deletes what the program may read and write below `dir`, deepest first;
// true when the folder is empty afterwards.
bool emptyFolder(const QString &dir)
{
    bool empty = true;
    const QFileInfoList items = QDir(dir).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &item : items) {
        const QString path = item.absoluteFilePath();
        if (item.isSymLink()) {
            empty = QFile::remove(path) && empty; // the link, never what it points at
        } else if (item.isDir()) {
            const bool cleared = item.isReadable() && item.isWritable() && emptyFolder(path);
            empty = cleared && QDir().rmdir(path) && empty;
        } else if (item.isReadable() && item.isWritable()) {
            empty = QFile::remove(path) && empty;
        } else {
            empty = false;
        }
    }
    return empty;
}

} // namespace

QList<int> downloadedExperimentIds(const QString &userFolder, bool *read)
{
    if (read)
        *read = false;
    QDir().mkpath(userFolder);
    const QString indexPath = experimentIndexPath(userFolder);
    QFile file(indexPath);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(indexPath), qPrintable(file.errorString()));
        return {};
    }
    const QByteArray content = file.readAll();
    file.close();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(content, &error);
    if (content.isEmpty() || error.error != QJsonParseError::NoError)
        return {};
    QList<int> ids;
    for (const QJsonValue &value : document.array())
        ids.append(value.toObject().value(QLatin1String("id")).toInt());
    if (read)
        *read = true;
    return ids;
}

QString experimentFolder(const QString &userFolder, int id)
{
    return lookUp(userFolder, id).value(QLatin1String("URL")).toString();
}

qint64 experimentTime(const QString &userFolder, int id)
{
    return lookUp(userFolder, id).value(QLatin1String("time")).toInteger();
}

QString experimentIndexPath(const QString &userFolder)
{
    return userFolder + kIndexName;
}

bool experimentIndexDamaged(const QString &userFolder)
{
    const QString indexPath = experimentIndexPath(userFolder);
    const QFileInfo info(indexPath);
    if (!info.exists() && !info.isSymLink())
        return false;
    QFile file(indexPath);
    return !file.open(QIODevice::ReadOnly) || !entriesOf(file.readAll());
}

bool addExperimentEntry(int id, const QString &folder, bool *recorded)
{
    if (recorded)
        *recorded = false;
    const QFileInfo folderInfo(folder);
    const QString userFolder = folderInfo.absolutePath();
    const QString indexPath = experimentIndexPath(userFolder + QLatin1Char('/'));
    std::optional<QJsonArray> entries = readIndexForChange(indexPath);
    if (!entries)
        return false;

    QJsonObject entry;
    entry.insert(QLatin1String("id"), id);
    entry.insert(QLatin1String("URL"), folder);
    entry.insert(QLatin1String("time"), stampTime(folderInfo.fileName()));

    // A folder the index no longer names goes once the new index is written.
    QString olderFolder;
    const qsizetype older = entryOf(*entries, id);
    if (older >= 0) {
        olderFolder = entries->at(older).toObject().value(QLatin1String("URL")).toString();
        entries->removeAt(older);
    }
    entries->append(entry);
    qCDebug(lcStore).noquote() << QJsonDocument(*entries).toJson(QJsonDocument::Indented);
    if (!writeIndex(indexPath, *entries))
        return false;
    if (recorded)
        *recorded = true;
    if (older >= 0 && canonicalOrClean(olderFolder) != canonicalOrClean(folder))
        removeRecordedFolder(olderFolder, userFolder);
    return older >= 0;
}

void removeExperimentEntry(const QString &userFolder, int id)
{
    QDir().mkpath(userFolder);
    const QString indexPath = experimentIndexPath(userFolder);
    std::optional<QJsonArray> entries = readIndexForChange(indexPath);
    if (!entries)
        return;
    const qsizetype entry = entryOf(*entries, id);
    const QString recorded = entry >= 0 ? entries->at(entry).toObject().value(QLatin1String("URL")).toString() : QString();
    if (entry >= 0)
        entries->removeAt(entry);
    if (writeIndex(indexPath, *entries) && entry >= 0)
        removeRecordedFolder(recorded, userFolder);
}

qint64 stampTime(const QString &name)
{
    static const QRegularExpression stamp(QStringLiteral(
        "([1-2]{1}\\d{3})\\-(([0]{1}[1-9]{1})|([1]{1}[0-2]{1}))\\-(([0]{1}[1-9]{1})|([1-2]{1}\\d{1})|([3]{1}[0-1]{1}))"
        "\\-(([0-1]{1}\\d{1})|([2]{1}[0-3]))\\-([0-5]{1}\\d{1})\\-([0-5]{1}\\d{1})"));
    QString last;
    for (QRegularExpressionMatchIterator it = stamp.globalMatch(name); it.hasNext();)
        last = it.next().captured(0);
    const QDateTime time = QDateTime::fromString(last, QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    return time.isValid() ? time.toMSecsSinceEpoch() : 0;
}

bool removeFolder(const QString &path, bool removeSelf, const QString &keepFolder)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return false;
    const bool empty = emptyFolder(info.absoluteFilePath());
    if (!removeSelf || !empty)
        return true;
    QDir parent = info.absoluteDir();
    if (!QDir().rmdir(info.absoluteFilePath()))
        return true;
    while (liesBelow(parent.absolutePath(), keepFolder) && parent.isEmpty(QDir::AllEntries | QDir::Hidden |
                                                                         QDir::System | QDir::NoDotAndDotDot)) {
        const QString folder = parent.absolutePath();
        if (!parent.cdUp() || !QDir().rmdir(folder))
            break;
    }
    return true;
}
