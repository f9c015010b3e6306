/*
 * Keeps a page on one site: acceptNavigationRequest() compares each requested address with the
 * origin given at construction and reports a refused one by signal.
 */
#include "librarywebpage.h"

#include "shell/base/logcategories.h"

LibraryWebPage::LibraryWebPage(const QUrl &origin, QWebEngineProfile *profile, QObject *parent)
    : QWebEnginePage(profile, parent), m_origin(origin)
{
}

bool LibraryWebPage::isSameOrigin(const QUrl &url, const QUrl &origin)
{
    return url.isValid() && !origin.host().isEmpty() && url.scheme() == origin.scheme() &&
           url.host().compare(origin.host(), Qt::CaseInsensitive) == 0 &&
           url.port(url.scheme() == QLatin1String("https") ? 443 : 80) ==
               origin.port(origin.scheme() == QLatin1String("https") ? 443 : 80);
}

bool LibraryWebPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool)
{
    if (isSameOrigin(url, m_origin))
        return true;
    emit navigationRefused(url);
    return false;
}

void LibraryWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                              int lineNumber, const QString &sourceID)
{
    qCDebug(lcQuorWeb).noquote() << "library page console" << int(level) << sourceID << lineNumber << message;
}
