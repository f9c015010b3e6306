/*
 * Resolves the folder and each requested address to clean paths, compares them, and refuses and
 * reports a navigation that does not lead inside.
 */
#include "localwebpage.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString resolvedPath(const QString &path)
{
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    // The canonical path is empty for a file that does not exist; the cleaned path then stands in,
    // with its links unresolved.
    const QString canonical = QFileInfo(clean).canonicalFilePath();
    return canonical.isEmpty() ? clean : canonical;
}

} // namespace

// Made absolute here, so a later change of the working folder does not move it.
LocalWebPage::LocalWebPage(const QString &folder, QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent), m_folder(resolvedPath(QFileInfo(folder).absoluteFilePath()))
{
}

bool LocalWebPage::isInFolder(const QUrl &url, const QString &folder)
{
    if (!url.isLocalFile() || folder.isEmpty())
        return false;
    const QString root = resolvedPath(QFileInfo(folder).absoluteFilePath());
    const QString path = resolvedPath(url.toLocalFile());
    // The closing slash keeps a sibling out: /a/web2/x starts with /a/web but not with /a/web/.
    // The folder itself does not match either.
    return path.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

bool LocalWebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    if (isInFolder(url, m_folder))
        return true;
    emit navigationRefused(url);
    return false;
}
