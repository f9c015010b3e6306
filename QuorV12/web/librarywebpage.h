#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A web page that stays on one site, the online experiment library: a
// navigation of any frame to another scheme, host or port is refused, so
// the program's bridge is offered only to the library's own pages. What the
// library's pages (and the browser's error page when the library cannot be
// reached) write to their console is the library's: a debug line of
// quorv12.web, not a warning of the program.
class LibraryWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    LibraryWebPage(const QUrl &origin, QWebEngineProfile *profile, QObject *parent = nullptr);

    static bool isSameOrigin(const QUrl &url, const QUrl &origin);

signals:
    void navigationRefused(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;

private:
    QUrl m_origin;
};
