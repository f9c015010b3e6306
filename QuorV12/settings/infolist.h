#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// One release of the release notes: its heading and its changes in file
// order. Travels between the software-information pages and is kept as the
// data of a release row.
struct infoList
{
    QString name;
    QStringList detail;
};
Q_DECLARE_METATYPE(infoList)
