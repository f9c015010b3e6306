#pragma once

#include <QWebEnginePage>

// A web page that stays on the local files of one folder: a navigation of
// any frame to an address outside the folder is refused, so whatever the
// program offers the page through its web channel is never offered to
// another site. Pop-ups get no window (the page opens none).
class LocalWebPage : public QWebEnginePage
{
    Q_OBJECT

public:
    LocalWebPage(const QString &folder, QWebEngineProfile *profile, QObject *parent = nullptr);

    QString folder() const { return m_folder; }

    // Whether the address is a local file inside the folder (links resolved
    // for what exists).
    static bool isInFolder(const QUrl &url, const QString &folder);

signals:
    void navigationRefused(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QString m_folder;
};
