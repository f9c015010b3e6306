#pragma once

#include "pagebridges.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QNetworkCookie>
#include <QSet>
#include <QUrl>
#include <QWebEngineView>

class LibraryBridge;
class QLabel;
class QWebEngineLoadingInfo;
class QDownload;
class QNewWebEngineView;
class QProgressBarList;
class QWebExperiment;

// The online experiment library. Its pages log the user in (the cookie
// "userInfo" of the library's host names the user), download experiments
// into the user's folder, open and delete them, through a LibraryBridge.
// Archives come only from the library's site; the view and its pop-up stay
// on it.
class QLoginWebEngineView : public QWebEngineView
{
    Q_OBJECT

public:
    struct PendingDownload
    {
        QString file;
        QString name;
        int id = 0;
    };

    explicit QLoginWebEngineView(const QString &url, QWidget *parent = nullptr);
    ~QLoginWebEngineView() override;

    QString userName() const { return m_userName; }
    // The working folder's "User/", the user name and "/"; "User/" itself
    // before a login.
    QString userFolder() const;
    QObject *bridge() const;
    QNewWebEngineView *popupView() const { return m_popupView; }
    const QMap<int, QWebExperiment *> &openExperiments() const { return m_openExperiments; }
    const QMap<int, int> &downloadBars() const { return m_downloadBars; }
    // The program's own note that the library cannot be reached, shown over
    // the page in place of the browser's error page while its site does not
    // answer.
    QLabel *unreachableNote() const { return m_unreachableNote; }

public slots:
    void downloadExperiment(const QJsonArray &exper);
    void opeExperiment(const QJsonObject &experiment);
    void deleteExperiment(int id);
    void clearCache();
    void updateDownCards();
    void downloadFinished(const QString &downloadURL, const QString &saveURL);
    void downloadProgress(const QString &downloadURL, qint64 percent);
    void downloadFailed(const QString &downloadURL, const QString &reason);
    void widgetDestroyed(QObject *obj);
    void homePageRefresh();

signals:
    void jsSignals(QString function, QString json);

protected:
    QWebEngineView *createWindow(QWebEnginePage::WebWindowType type) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void webLoadFinished(bool ok);
    void slog_cookieAdded(const QNetworkCookie &cookie);
    void jsSlots(const QString &function, const QString &json);

private:
    PendingDownload readExperiment(const QJsonObject &experiment) const;
    const PendingDownload *pendingFor(const QString &downloadURL) const;
    bool fromLibrary(const QString &file) const;
    void startDownload(const PendingDownload &download);
    void openExperiment(int id, const QString &name);
    void sendDownloadedIds(bool evenUnread);
    void showLoading(const QWebEngineLoadingInfo &loading);
    void tellIfIndexDamaged();
    void endBarUnfinished(int bar, const QString &text);

    QUrl m_origin;
    LibraryBridge *m_bridge = nullptr;
    QString m_userName;
    QDownload *m_downloader = nullptr;
    QList<PendingDownload> m_pendingDownloads;
    QProgressBarList *m_progressList = nullptr;
    QMap<int, int> m_downloadBars;
    QMap<int, QWebExperiment *> m_openExperiments;
    QNewWebEngineView *m_popupView = nullptr;
    QLabel *m_unreachableNote = nullptr;
    QSet<QString> m_damagedIndexesTold; // the indexes the user was told could not be read
};

// What the library's pages reach as window.bridge_js (see pagebridges.h).
class LibraryBridge : public PageBridge
{
    Q_OBJECT

public:
    explicit LibraryBridge(QLoginWebEngineView *view); // a child of the view

public slots:
    void downloadExperiment(const QJsonArray &exper);
    void opeExperiment(const QJsonObject &experiment);
    void deleteExperiment(int id);
    void clearCache();
    void updateDownCards();
    void homePageRefresh();

private:
    QLoginWebEngineView *m_view; // the parent
};
