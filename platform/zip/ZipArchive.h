#pragma once

#include <QFileDevice>
#include <QList>
#include <QString>

class QIODevice;

// Reads a zip archive (minizip). Entry paths use "/" separators; an entry
// whose name is not marked as UTF-8 and does not read as UTF-8 is taken as
// Latin-1, byte for byte.
//
//     ZipArchive zip(path);
//     QByteArray manifest;
//     if (zip.isOpen() && zip.read(QStringLiteral("manifest.json"), &manifest)) ...
class ZipArchive
{
public:
    struct Entry
    {
        QString path;
        bool isDir = false;
        bool isSymLink = false;
        // From the archive when it was made on a Unix system; empty otherwise.
        QFileDevice::Permissions permissions;
        quint64 size = 0;
    };

    explicit ZipArchive(const QString &path);
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    // False when the file is missing or not a readable zip archive.
    bool isOpen() const { return m_zip != nullptr; }
    // In stored order.
    const QList<Entry> &entries() const { return m_entries; }
    int indexOf(const QString &path) const;

    // Inflates entry `index` into `out`. False when it cannot be read, or
    // when its data does not match the CRC stored with it; `out` may then
    // hold part of the data.
    bool extract(int index, QIODevice *out);
    // The whole entry in memory; false as for extract (and for a missing entry).
    bool read(const QString &path, QByteArray *data);

    // Whether a stored path stays below the folder it is unpacked into: not
    // empty, not absolute, no drive letter, no ".." component ("\\" counts as
    // a separator too).
    static bool isContainedPath(const QString &path);

private:
    struct Position
    {
        quint64 directoryOffset = 0;
        quint64 fileNumber = 0;
    };

    void *m_zip = nullptr;
    QList<Entry> m_entries;
    QList<Position> m_positions;
};

// Unpacks every entry of the archive below `destination` (created when
// missing, one level): folders with their parents, files with the
// permissions stored in the archive (never set-id bits), an existing file
// replaced only once its new data has passed its CRC check. Entries that
// would land outside the destination and symbolic links are not written.
// True when the archive was read and every entry written.
bool extractZipArchive(const QString &archive, const QString &destination);
