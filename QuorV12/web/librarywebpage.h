#pragma once

#include <QUrl>
#include <QWebEnginePage>

// A web page that stays on one site, the online experiment library: a
// navigation of any frame to another scheme, host or port is refused, so
// the program's bridge is offered only to the library's own pages.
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

private:
    QUrl m_origin;
};
