#include "fileiconprovider.h"

#include <QImageReader>

FileIconProvider::FileIconProvider() : m_imageFormats(QImageReader::supportedImageFormats()) {}

QIcon FileIconProvider::icon(const QFileInfo &info) const
{
    if (info.isFile()) {
        if (m_imageFormats.contains(info.suffix().toLatin1()))
            return QIcon(info.absoluteFilePath());
    }
    return QFileIconProvider::icon(info);
}
