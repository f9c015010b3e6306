/*
 * Keeps the list of received files in an ini file and in a map, both keyed by the digest of the
 * file path. Reads refill the map from the file before they answer, and changes go to the file
 * first and to the map only once that has succeeded. Each access to the map happens under one
 * mutex, which also covers the file work around it.
 */
#include "receiverecords.h"

#include "logcategories.h"
#include "settingsaccessors.h"

#include "WholeFile.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QSettings>

namespace {

const QString kFilePath = QStringLiteral("filePath");
const QString kHostName = QStringLiteral("hostName");
const QString kToa = QStringLiteral("toa");

// Not recursive: a function that holds it must not call another one here that locks it.
QMutex g_mutex;
QMap<QString, FileRecordStruct> g_records;

// The caller has to hold g_mutex.
void loadLocked()
{
    // Cleared first, so that records gone from the file vanish from the map too.
    g_records.clear();
    QSettings file(receiveRecordFilePath(), QSettings::IniFormat);
    const QStringList groups = file.childGroups();
    for (const QString &group : groups) {
        file.beginGroup(group);
        // A key missing from the group gives an empty text.
        const FileRecordStruct record{file.value(kFilePath).toString(),
                                      file.value(kHostName).toString(),
                                      file.value(kToa).toString()};
        file.endGroup();
        qCDebug(lcQuorConfig) << "m_Record.m_FilePath:" << record.filePath;
        g_records.insert(group, record);
    }
}

} // namespace

QString receiveRecordFilePath()
{
    return userConfigFolder() + QStringLiteral("/FileReceiveRecord.ini");
}

QString receiveRecordDigest(const QString &filePath)
{
    // The digest serves as group name because QSettings would take the slashes of a path as nested
    // groups. Paths are compared as text, so two spellings of one path have two records.
    return QString::fromLatin1(
        QCryptographicHash::hash(filePath.toUtf8(), QCryptographicHash::Md5).toHex());
}

void loadReceiveRecords()
{
    QMutexLocker lock(&g_mutex);
    loadLocked();
}

QMap<QString, FileRecordStruct> receiveRecordList()
{
    QMutexLocker lock(&g_mutex);
    loadLocked();
    // Returns a copy, which the caller can go through without the lock.
    return g_records;
}

FileRecordStruct receiveRecords(const QString &filePath, bool &found)
{
    QMutexLocker lock(&g_mutex);
    loadLocked();
    const auto it = g_records.constFind(receiveRecordDigest(filePath));
    found = it != g_records.constEnd();
    // An unknown path gives an empty record, so `found` is what tells the two cases apart.
    return found ? *it : FileRecordStruct{};
}

bool addRecord(const QString &filePath, const QString &hostName, const QString &toa)
{
    QMutexLocker lock(&g_mutex);
    const QString digest = receiveRecordDigest(filePath);
    qCDebug(lcQuorConfig) << digest;
    QString error;
    const bool written = changeSettingsFile(
        receiveRecordFilePath(),
        [&](QSettings &file) {
            // The same path gives the same group, so receiving a file again replaces its record
            // rather than adding a second.
            file.beginGroup(digest);
            file.setValue(kFilePath, filePath);
            file.setValue(kHostName, hostName);
            file.setValue(kToa, toa);
            file.endGroup();
            qCDebug(lcQuorConfig) << "addRecord:" << file.childGroups();
        },
        &error);
    if (!written) {
        qCWarning(lcQuorConfig) << "received file not recorded:" << filePath << error;
        return false;
    }
    g_records.insert(digest, FileRecordStruct{filePath, hostName, toa});
    return true;
}

bool removeRecord(const QString &filePath)
{
    QMutexLocker lock(&g_mutex);
    const QString digest = receiveRecordDigest(filePath);
    qCDebug(lcQuorConfig) << digest;
    QString error;
    // Removing a group's name removes the keys below it as well. A path without a record is no
    // error.
    if (!changeSettingsFile(receiveRecordFilePath(), [&](QSettings &file) { file.remove(digest); }, &error)) {
        qCWarning(lcQuorConfig) << "record of a received file not removed:" << filePath << error;
        return false;
    }
    g_records.remove(digest);
    return true;
}
