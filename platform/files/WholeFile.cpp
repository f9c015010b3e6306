#include "WholeFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLockFile>
#include <QMutex>
#include <QSaveFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryFile>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The names being written, not yet on the disk.
QMutex claimsLock;
QSet<QString> claims;

bool failed(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

// What was written to the open file, put on the disk by the system.
bool onTheDisk(QFileDevice &file, QString *error)
{
#ifdef Q_OS_UNIX
    // A file system that has nothing to put on a disk says EINVAL.
    if (::fsync(file.handle()) != 0 && errno != EINVAL)
        return failed(error, qt_error_string(errno));
#else
    Q_UNUSED(file)
    Q_UNUSED(error)
#endif
    return true;
}

// The entries of the folder `path` lies in put on the disk by the system: a
// name given by a rename or a link, or taken away, is kept over a power cut
// only once its folder is synced.
bool folderOnTheDisk(const QString &path, QString *error)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int handle = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return failed(error, qt_error_string(errno));
    const bool synced = ::fsync(handle) == 0 || errno == EINVAL;
    const int why = errno;
    ::close(handle);
    return synced || failed(error, qt_error_string(why));
#else
    // NTFS keeps its folders' entries in its journal.
    Q_UNUSED(path)
    Q_UNUSED(error)
    return true;
#endif
}

// The file written in the place of `path`: the end of its symbolic links,
// followed as QSaveFile follows them, so that a link stays a link and its
// target takes the content; `path` itself where it is no link.
QString linkTarget(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 128; depth > 0 && file.isSymLink(); --depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

// The writer's bytes on their way to the save file: gathered here and
// written on in large pieces, each to its last byte or to the system's error.
// QFileDevice's own buffer would keep the last piece until commit, which
// drops a failure there; and a write the system cuts short comes back from
// Qt without a reason.
class WholeWrites : public QIODevice
{
public:
    explicit WholeWrites(QFileDevice &file) : m_file(file) { open(QIODevice::WriteOnly); }

    // Writes what is gathered; false (errorString() says why) when the file
    // did not take all of it.
    bool flushAll()
    {
        const bool flushed = m_fault.isEmpty() && writeOn(m_pending.constData(), m_pending.size());
        m_pending.clear();
        return flushed;
    }
    QString fault() const { return m_fault; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (!m_fault.isEmpty())
            return -1;
        if (m_pending.size() + size >= kPiece) {
            // A large piece goes on as it is, without a copy.
            if (!flushAll() || (size >= kPiece && !writeOn(data, size)))
                return -1;
            if (size >= kPiece)
                return size;
        }
        m_pending.append(data, size);
        return size;
    }

private:
    static constexpr qsizetype kPiece = 1 << 20;

    bool writeOn(const char *bytes, qint64 size)
    {
        for (qint64 done = 0; done < size;) {
            // A write cut short is followed by one that fails with the reason.
            const qint64 written = m_file.write(bytes + done, size - done);
            if (written <= 0) {
                m_fault = m_file.error() != QFileDevice::NoError ? m_file.errorString()
                                                                  : QStringLiteral("nothing written");
                setErrorString(m_fault);
                return false;
            }
            done += written;
        }
        return true;
    }

    QFileDevice &m_file;
    QByteArray m_pending;
    QString m_fault;
};

// Fills the save file, gives it its name once all of it is on the disk and
// puts the name there too; otherwise the save file's destructor removes what
// was written. QSaveFile keeps the mode of a file it replaces (a new one gets
// 0666 under the umask) and writes through a link to its target.
bool writeWhole(QSaveFile &file, const FileContent &write, QString *error)
{
    const QString written = linkTarget(file.fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(error, file.errorString());
    WholeWrites out(file);
    const bool given = write(out);
    if (!out.flushAll() || !given)
        return failed(error, !out.fault().isEmpty() ? out.fault() : QStringLiteral("incomplete content"));
    if (!onTheDisk(file, error))
        return false;
    if (!file.commit())
        return failed(error, file.errorString());
    return folderOnTheDisk(written, error);
}

bool renamed(const QString &from, const QString &to, QString *error)
{
    std::error_code fault;
    std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(), QFileInfo(to).filesystemAbsoluteFilePath(),
                            fault);
    return !fault || failed(error, QString::fromStdString(fault.message()));
}

// What QSettings reads back from its file is what it was given; a number or
// a truth value comes back as its text.
bool readsBackAs(const QVariant &given, const QVariant &read)
{
    return given == read || (read.typeId() == QMetaType::QString && given.toString() == read.toString());
}

} // namespace

QString writeNewFile(const std::function<QString(int n)> &pathOf, int last, const FileContent &write, QString *error)
{
    QString path;
    {
        QMutexLocker lock(&claimsLock);
        for (int n = 0; path.isEmpty(); ++n) {
            const QString candidate = pathOf(n);
            const QFileInfo taken(candidate);
            if (!claims.contains(candidate) && !taken.exists() && !taken.isSymLink())
                path = candidate;
            else if (n == last)
                break;
        }
        if (!path.isEmpty())
            claims.insert(path);
    }
    if (path.isEmpty()) {
        failed(error, QStringLiteral("no free name for %1").arg(pathOf(0)));
        return {};
    }

    bool written = false;
    {
        QSaveFile file(path);
        written = writeWhole(file, write, error);
    }
    {
        QMutexLocker lock(&claimsLock);
        claims.remove(path);
    }
    return written ? path : QString();
}

bool replaceFile(const QString &path, const FileContent &write, QString *error)
{
    QSaveFile file(path);
    return writeWhole(file, write, error);
}

bool replaceFile(const QString &path, const QByteArray &content, QString *error)
{
    return replaceFile(path, [&content](QIODevice &out) { return out.write(content) == content.size(); }, error);
}

bool moveWholeFile(const QString &from, const QString &to, QString *error)
{
    const QFileInfo target(to);
    if (target.exists() || target.isSymLink())
        return failed(error, QStringLiteral("%1 exists").arg(to));
    std::error_code fault;
    std::filesystem::rename(QFileInfo(from).filesystemAbsoluteFilePath(), target.filesystemAbsoluteFilePath(), fault);
    // The new name's folder first: after a power cut the file is in one
    // place at least.
    if (!fault)
        return folderOnTheDisk(to, error) &&
               (QFileInfo(from).absolutePath() == target.absolutePath() || folderOnTheDisk(from, error));
    if (fault != std::errc::cross_device_link)
        return failed(error, QString::fromStdString(fault.message()));
    QFile source(from);
    QString why;
    if (const QFileInfo moved(from); moved.isSymLink()) {
        // A link goes as a link to what it points at, not as a copy of it.
        QFile pointedAt(moved.symLinkTarget());
        if (!pointedAt.link(to))
            return failed(error, pointedAt.errorString());
    } else {
        // QFile::copy gives the copy its name (and the source's mode) only
        // once it is whole.
        if (!source.copy(to))
            return failed(error, source.errorString());
        QFile copy(to);
        if (!copy.open(QIODevice::ReadOnly) || !onTheDisk(copy, &why)) {
            why = why.isEmpty() ? copy.errorString() : why;
            copy.close();
            QFile::remove(to);
            return failed(error, why);
        }
    }
    if (!folderOnTheDisk(to, &why)) {
        QFile::remove(to);
        return failed(error, why);
    }
    if (!source.remove()) {
        const QString why = source.errorString();
        QFile::remove(to);
        return failed(error, why);
    }
    return folderOnTheDisk(from, error);
}

bool changeSettingsFile(const QString &path, const std::function<void(QSettings &settings)> &change, QString *error)
{
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        return failed(error, QStringLiteral("cannot create %1").arg(target.absolutePath()));
    // The lock QSettings takes for a change of the file.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.lock())
        return failed(error, QStringLiteral("cannot lock %1").arg(path));
    QByteArray old;
    if (target.exists()) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return failed(error, in.errorString());
        old = in.readAll();
    }

    // QSettings changes a copy beside the file: QSettings writes through a
    // QSaveFile, and so keeps a file cut at its end and says NoError. The
    // copy, checked whole, then replaces the file as any other, keeping its
    // mode and its link.
    QTemporaryFile work(linkTarget(path) + QStringLiteral(".XXXXXX"));
    if (!work.open())
        return failed(error, work.errorString());
    if (!replaceFile(work.fileName(), old, error))
        return false;
    work.close();
    QMap<QString, QVariant> given;
    {
        QSettings settings(work.fileName(), QSettings::IniFormat);
        change(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return failed(error, settings.status() == QSettings::FormatError ? QStringLiteral("%1 is damaged").arg(path)
                                                                              : QStringLiteral("not written"));
        for (const QString &key : settings.allKeys())
            given.insert(key, settings.value(key));
    }

    // Read back under a name of its own: a QSettings of the copy's name
    // would give what it wrote, not what the disk holds.
    const QString check = work.fileName() + QStringLiteral(".read");
    if (!renamed(work.fileName(), check, error))
        return false;
    const std::shared_ptr<void> removeCheck(nullptr, [&check](void *) { QFile::remove(check); });
    {
        QSettings reread(check, QSettings::IniFormat);
        const QStringList keys = reread.allKeys();
        if (reread.status() != QSettings::NoError || keys.size() != given.size())
            return failed(error, QStringLiteral("written cut short"));
        for (const QString &key : keys) {
            if (!given.contains(key) || !readsBackAs(given.value(key), reread.value(key)))
                return failed(error, QStringLiteral("written cut short"));
        }
    }
    QFile written(check);
    if (!written.open(QIODevice::ReadOnly))
        return failed(error, written.errorString());
    const QByteArray content = written.readAll();
    if (content.size() != written.size())
        return failed(error, written.errorString());
    return replaceFile(path, content, error);
}

bool replacePictureFile(const QString &path, const QImage &picture, const char *format, int quality, QString *error)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    if (!writer.write(picture))
        return failed(error, writer.errorString());
    return replaceFile(path, encoded, error);
}
