/*
 * Lists a zip archive's entries once, when it is opened, and unpacks them later by index or path.
 * The constructor walks the directory through WindowedFile and stores each entry beside its
 * directory position, so extract can jump to it without another walk. extractZipArchive checks
 * each path, makes the folders and passes extract's output to replaceFile. A skipped or failed
 * entry does not stop the others but makes the result false. Extraction moves the one current
 * entry of the shared handle, so entries have to be unpacked one at a time.
 */
#include "ZipArchive.h"

#include "WindowedFile.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringDecoder>

#include <unzip.h>

namespace {

Q_LOGGING_CATEGORY(lcZip, "quorv12.web.zip", QtWarningMsg)

constexpr uLong kUtf8NameFlag = 0x800;
constexpr uLong kUnixHost = 3;
constexpr quint32 kFileTypeMask = 0170000;
constexpr quint32 kSymLinkType = 0120000;
constexpr quint32 kDirType = 0040000;
constexpr qint64 kChunk = 64 * 1024;

unzFile zipHandle(void *zip)
{
    return static_cast<unzFile>(zip);
}

// Names without the UTF-8 flag are still tried as UTF-8, since many archives leave the flag out.
// Latin-1 is the fallback because it gives a character to every byte: a lone 0xE9 is invalid UTF-8
// and becomes "é".
QString decodeName(const QByteArray &raw, uLong flags)
{
    if (flags & kUtf8NameFlag)
        return QString::fromUtf8(raw);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(raw);
    return utf8.hasError() ? QString::fromLatin1(raw) : text;
}

// For example 0644 gives read and write for owner and user, and read for group and other. Bits
// above 0777, such as set-user-ID, are dropped.
QFileDevice::Permissions permissionsOf(quint32 mode)
{
    // Unix mode bits rwxrwxrwx against Qt's owner/group/other flags; the
    // owner's flags count for the user too.
    static constexpr std::pair<quint32, QFileDevice::Permission> bits[] = {
        {0400, QFileDevice::ReadOwner},  {0200, QFileDevice::WriteOwner}, {0100, QFileDevice::ExeOwner},
        {0040, QFileDevice::ReadGroup},  {0020, QFileDevice::WriteGroup}, {0010, QFileDevice::ExeGroup},
        {0004, QFileDevice::ReadOther},  {0002, QFileDevice::WriteOther}, {0001, QFileDevice::ExeOther},
    };
    QFileDevice::Permissions permissions;
    for (const auto &[bit, permission] : bits) {
        if (mode & bit)
            permissions |= permission;
    }
    if (mode & 0400)
        permissions |= QFileDevice::ReadUser;
    if (mode & 0200)
        permissions |= QFileDevice::WriteUser;
    if (mode & 0100)
        permissions |= QFileDevice::ExeUser;
    return permissions;
}

} // namespace

ZipArchive::ZipArchive(const QString &path)
{
    zlib_filefunc64_def functions;
    WindowedFile::fillFileFunctions(&functions);
    m_zip = unzOpen2_64(QFile::encodeName(path).constData(), &functions);
    if (!m_zip)
        return;
    // Room for the longest name an entry can have (its length is 16 bits).
    QByteArray nameBuffer(0xffff, Qt::Uninitialized);
    int status = unzGoToFirstFile(zipHandle(m_zip));
    // The status carries the reason the loop ended: only a walk through the whole directory leaves
    // the end-of-list code that is tested below.
    for (; status == UNZ_OK; status = unzGoToNextFile(zipHandle(m_zip))) {
        unz_file_info64 info{};
        unz64_file_pos position{};
        status = unzGetCurrentFileInfo64(zipHandle(m_zip), &info, nameBuffer.data(), uLong(nameBuffer.size()),
                                         nullptr, 0, nullptr, 0);
        if (status == UNZ_OK)
            status = unzGetFilePos64(zipHandle(m_zip), &position);
        if (status != UNZ_OK)
            break;

        Entry entry;
        // Cut by the recorded length, as a name that fills the buffer has no terminating null.
        entry.path = decodeName(nameBuffer.left(qsizetype(info.size_filename)), info.flag);
        entry.size = info.uncompressed_size;
        // The high byte of this field names the system that made the entry. Only for Unix are the
        // upper 16 bits of external_fa read as a mode: 0x81A40000 gives 0100644, a regular file
        // with permissions 0644.
        const bool unixMade = (info.version >> 8) == kUnixHost;
        const quint32 mode = unixMade ? quint32(info.external_fa >> 16) : 0;
        entry.isSymLink = (mode & kFileTypeMask) == kSymLinkType;
        entry.isDir = entry.path.endsWith(QLatin1Char('/')) || (mode & kFileTypeMask) == kDirType ||
                      (info.external_fa & 0x10); // the DOS folder attribute
        // Without mode bits the permissions stay unset, and extractZipArchive then leaves the
        // file's defaults.
        if (mode & 0777)
            entry.permissions = permissionsOf(mode);
        m_entries.append(entry);
        // Appended together with m_entries, so one index is valid in both lists.
        m_positions.append({position.pos_in_zip_directory, position.num_of_file});
    }
    // A directory that breaks off before its last entry counts as no archive:
    // a list of only some of the entries would pass for the whole.
    if (status != UNZ_END_OF_LIST_OF_FILE) {
        unzClose(zipHandle(m_zip));
        // Keeps the destructor from closing the handle again and makes extract refuse.
        m_zip = nullptr;
        m_entries.clear();
        m_positions.clear();
    }
}

ZipArchive::~ZipArchive()
{
    if (m_zip)
        unzClose(zipHandle(m_zip));
}

int ZipArchive::indexOf(const QString &path) const
{
    // Compares exactly, including case; of several entries with the same path the first is found.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).path == path)
            return i;
    }
    return -1;
}

bool ZipArchive::extract(int index, QIODevice *out)
{
    // Also catches the -1 that indexOf gives for an unknown path.
    if (!m_zip || index < 0 || index >= m_positions.size())
        return false;
    unz64_file_pos position{m_positions.at(index).directoryOffset, m_positions.at(index).fileNumber};
    if (unzGoToFilePos64(zipHandle(m_zip), &position) != UNZ_OK || unzOpenCurrentFile(zipHandle(m_zip)) != UNZ_OK)
        return false;
    QByteArray chunk(kChunk, Qt::Uninitialized);
    bool ok = true;
    for (;;) {
        const int count = unzReadCurrentFile(zipHandle(m_zip), chunk.data(), unsigned(chunk.size()));
        if (count < 0) {
            ok = false;
            break;
        }
        if (count == 0)
            break;
        // A short write counts as a failure, since the output would lack bytes.
        if (out->write(chunk.constData(), count) != count) {
            ok = false;
            break;
        }
    }
    // Reports a CRC mismatch once the whole entry was read.
    const int closed = unzCloseCurrentFile(zipHandle(m_zip));
    return ok && closed == UNZ_OK;
}

bool ZipArchive::read(const QString &path, QByteArray *data)
{
    data->clear();
    QBuffer buffer(data);
    buffer.open(QIODevice::WriteOnly);
    // On failure the array may hold the bytes unpacked so far, so use it only when the result is
    // true.
    return extract(indexOf(path), &buffer);
}

// Judges the text alone, without the file system. Backslashes separate parts as slashes do, so
// "a\..\b" is refused, and so is "a/../b" although it would stay inside; "a..b" passes.
bool ZipArchive::isContainedPath(const QString &path)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1Char('\\')))
        return false;
    static const QRegularExpression driveLetter(QStringLiteral("^[A-Za-z]:"));
    if (driveLetter.match(path).hasMatch())
        return false;
    static const QRegularExpression separators(QStringLiteral("[/\\\\]"));
    const QStringList parts = path.split(separators);
    return !parts.contains(QStringLiteral(".."));
}

bool extractZipArchive(const QString &archive, const QString &destination)
{
    qCDebug(lcZip) << "extractZipArchive" << archive << destination;
    ZipArchive zip(archive);
    if (!zip.isOpen()) {
        qCDebug(lcZip) << "not a readable zip archive:" << archive;
        return false;
    }
    QDir target(destination);
    // Makes just the last level, so the destination's parent must exist already.
    if (!target.exists() && !QDir().mkdir(destination))
        return false;

    bool complete = true;
    const QList<ZipArchive::Entry> &entries = zip.entries();
    for (int i = 0; i < entries.size(); ++i) {
        const ZipArchive::Entry &entry = entries.at(i);
        qCDebug(lcZip) << "file:" << entry.path << "---isDir:" << int(entry.isDir) << "isFile:"
                       << int(!entry.isDir && !entry.isSymLink);
        if (!ZipArchive::isContainedPath(entry.path) || entry.isSymLink) {
            qCDebug(lcZip) << "not written:" << entry.path;
            complete = false;
            continue;
        }
        // Removes the closing slash of folder entries and any "." parts: "a/./b/" becomes a/b
        // under the destination.
        const QString path = QDir::cleanPath(target.absoluteFilePath(entry.path));
        if (entry.isDir) {
            // mkpath stands first so that the folder is made even after an earlier entry failed.
            complete = QDir().mkpath(path) && complete;
            continue;
        }
        // An archive may list a file without an entry for its folder.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            qCDebug(lcZip) << "cannot make the folder of" << path;
            complete = false;
            continue;
        }
        // A damaged entry or a failed write leaves the old file, if any.
        QString error;
        if (!replaceFile(path, [&zip, i](QIODevice &out) { return zip.extract(i, &out); }, &error)) {
            qCDebug(lcZip) << "not written:" << entry.path << error;
            complete = false;
            continue;
        }
        // The owner keeps read and write whatever the archive says, so 0444 becomes 0644 and the
        // file can be replaced later. A failure here does not change the result.
        if (entry.permissions)
            QFile::setPermissions(path, entry.permissions | QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return complete;
}
