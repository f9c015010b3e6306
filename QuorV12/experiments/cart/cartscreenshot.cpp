/*
 * Builds a screenshot's file name from its time and counts up until no file of that name exists in
 * the folder.
 */
#include "cartscreenshot.h"

#include <QFileInfo>

QString screenshotPath(const QString &folder, const QDateTime &time)
{
    const QString stem = folder + QStringLiteral("/experiment") + time.toString("yyyy-MM-dd hh-mm-ss-zzz");
    QString path = stem + QStringLiteral(".png");
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = QStringLiteral("%1(%2).png").arg(stem).arg(n);
    return path;
}
