#include "fileiconprovider.h"

#include <QImageReader>
#include <QMimeDatabase>
#include <QMutexLocker>

FileIconProvider::FileIconProvider() : m_imageFormats(QImageReader::supportedImageFormats()) {}

QIcon FileIconProvider::icon(const QFileInfo &info) const
{
    if (info.isFile()) {
        if (m_imageFormats.contains(info.suffix().toLatin1()))
            return QIcon(info.absoluteFilePath());
    }
    return QFileIconProvider::icon(info);
}

QString FileIconProvider::type(const QFileInfo &info) const
{
    // The model asks every file it lists: a look by content reads the start
    // of each (a class's folder of documents holds thousands).
    const QString suffix = info.suffix();
    if (!info.isFile() || suffix.isEmpty())
        return QFileIconProvider::type(info);
    const QMutexLocker lock(&m_typesLock);
    auto known = m_types.constFind(suffix);
    if (known == m_types.constEnd()) {
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
        known = m_types.insert(suffix, mime.comment().isEmpty() ? mime.name() : mime.comment());
    }
    return *known;
}
