/*
 * Writes the entries one after another into a new archive with minizip, each opened, filled and
 * closed before the next. A failed call clears `ok`, which skips the later calls, and the archive
 * is closed at the end either way.
 */
#include "ZipFixture.h"

#include <QFile>

#include <zip.h>
#include <zlib.h>

bool writeZipFixture(const QString &path, const QList<ZipFixtureEntry> &entries, const QByteArray &comment)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const ZipFixtureEntry &entry : entries) {
        const unsigned type = entry.kind == ZipFixtureEntry::Folder    ? 0040000
                              : entry.kind == ZipFixtureEntry::SymLink ? 0120000
                                                                       : 0100000;
        zip_fileinfo info{};
        // The Unix mode sits in the upper 16 bits: a folder with 0755 gives 0040755, stored as
        // 0x41ED0000.
        info.external_fa = uLong(type | entry.unixMode) << 16;
        const uLong madeOnUnix = (3u << 8) | 20u;
        const uLong utf8Names = 0x800;
        // minizip works out the CRC itself unless the entry is raw, when the caller passes it at
        // closing; a wrong one therefore needs the data stored as it is.
        const bool raw = entry.wrongCrc;
        ok = ok && zipOpenNewFileInZip4_64(zip, entry.name.constData(), &info, nullptr, 0, nullptr, 0, nullptr,
                                          raw ? 0 : Z_DEFLATED, raw ? 0 : Z_DEFAULT_COMPRESSION, raw ? 1 : 0,
                                          -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, madeOnUnix,
                                          utf8Names, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.data.constData(), unsigned(entry.data.size())) == ZIP_OK;
        if (raw) {
            const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(entry.data.constData()), uInt(entry.data.size()));
            ok = ok && zipCloseFileInZipRaw64(zip, ZPOS64_T(entry.data.size()), crc ^ 0x5a5a5a5au) == ZIP_OK;
        } else {
            ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
        }
    }
    // zipClose stands before `ok` so that it runs after a failure too.
    return zipClose(zip, comment.isEmpty() ? nullptr : comment.constData()) == ZIP_OK && ok;
}
