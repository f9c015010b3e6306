/*
 * Claims a free name under the lock, writes the file without it, and gives the claim up under it
 * again, so a slow write does not hold up other writers.
 */
#include "newfile.h"

#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QSet>

namespace {

// The names being written, not yet on the disk.
QMutex claimsLock;
QSet<QString> claims;

} // namespace

QString writeNewFile(const std::function<QString(int n)> &pathOf, int last,
                     const std::function<bool(QIODevice &out)> &write, QString *error)
{
    QString path;
    {
        QMutexLocker lock(&claimsLock);
        // pathOf has to return non-empty texts, as an empty path means that no name was found yet.
        for (int n = 0; path.isEmpty(); ++n) {
            const QString candidate = pathOf(n);
            const QFileInfo taken(candidate);
            // exists() follows links and is false for a link whose target is gone, so links are
            // tested separately.
            if (!claims.contains(candidate) && !taken.exists() && !taken.isSymLink())
                path = candidate;
            else if (n == last)
                break;
        }
        if (!path.isEmpty())
            claims.insert(path);
    }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no free name for %1").arg(pathOf(0));
        return {};
    }

    QSaveFile file(path);
    const bool opened = file.open(QIODevice::WriteOnly);
    const bool filled = opened && write(file);
    const bool written = filled && file.commit();
    // When `write` gives up without a device error, errorString() would have nothing useful to
    // say.
    if (!written && error)
        *error = opened && !filled && file.error() == QFileDevice::NoError ? QStringLiteral("incomplete content")
                                                                            : file.errorString();
    {
        QMutexLocker lock(&claimsLock);
        // After a successful commit the file itself keeps the name taken; after a failure the name
        // is free again.
        claims.remove(path);
    }
    return written ? path : QString();
}
