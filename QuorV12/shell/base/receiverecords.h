#pragma once

#include <QMap>
#include <QString>

// Files received from other PCs of the classroom, kept in
// FileReceiveRecord.ini of the user configuration folder: one group per file,
// named by the MD5 digest of the file path. The file-sharing receiver adds
// records from the HTTP server's threads; all functions take one lock.

struct FileRecordStruct
{
    QString filePath;
    QString hostName; // the sender's name followed by its address in parentheses
    QString toa;      // local time of arrival, "yyyy-MM-dd hh:mm"
};

QString receiveRecordFilePath();
// Lower-case hexadecimal MD5 of the path's UTF-8 bytes.
QString receiveRecordDigest(const QString &filePath);

void loadReceiveRecords();
// Both reads reload the records from the file first.
QMap<QString, FileRecordStruct> receiveRecordList();
FileRecordStruct receiveRecords(const QString &filePath, bool &found);
// False (the file and the records as they were) when the file could not be
// written.
bool addRecord(const QString &filePath, const QString &hostName, const QString &toa);
bool removeRecord(const QString &filePath);
