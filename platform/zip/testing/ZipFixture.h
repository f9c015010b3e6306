#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// Writes zip archives for tests, bad ones included: any stored name, links,
// Unix modes and a wrong CRC.
struct ZipFixtureEntry
{
    enum Kind { File, Folder, SymLink };

    QByteArray name;
    QByteArray data; // a link's target for SymLink
    Kind kind = File;
    unsigned unixMode = 0644;
    bool wrongCrc = false;
};

// `comment` is the archive's comment, after its directory.
bool writeZipFixture(const QString &path, const QList<ZipFixtureEntry> &entries, const QByteArray &comment = {});
