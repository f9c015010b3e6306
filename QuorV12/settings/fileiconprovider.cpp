#include "fileiconprovider.h"

#include <QImageReader>

QIcon FileIconProvider::icon(const QFileInfo &info) const
{
    if (info.isFile()) {
        static const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        if (formats.contains(info.suffix().toLatin1()))
            return QIcon(info.absoluteFilePath());
    }
    return QFileIconProvider::icon(info);
}
