#pragma once

#include <QMetaType>
#include <QString>

// One file that another PC announced, from the file-sharing service to the
// file receive window.
struct FileRequestInfo
{
    QString hostName;
    QString ip; // the sender's IPv4 address from the connection, dotted
    QString file_name;
    qint64 file_size = 0;
    QString file_type;
    QString file_AbsPath;
    QString Transmission_ID;
};

Q_DECLARE_METATYPE(FileRequestInfo)
