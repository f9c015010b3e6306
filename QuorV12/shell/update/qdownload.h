#pragma once

#include <QList>
#include <QMap>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPair>
#include <QSslError>
#include <QUrl>

class QNetworkReply;

// Fetches URLs over HTTP or HTTPS into files, one at a time; later requests
// wait in a queue. Certificates are verified (TLS 1.2 or later) and redirects
// are not followed. A file is saved under the last segment of the URL's path,
// reduced to a plain file name inside the save folder ("download" when the
// path ends with "/"); a name that would leave the folder is refused. A body
// shorter or longer than the length the server announced counts as failed.
// After each download, saved or failed, the next queued one starts.
class QDownload : public QObject
{
    Q_OBJECT

public:
    explicit QDownload(QObject *parent = nullptr);

    // savePath is a folder; it is created when missing. Empty: the working folder.
    void download(const QUrl &url, QString savePath);

    // The name a URL is saved under; empty when the URL names "." or "..".
    static QString saveFileName(const QUrl &url);

signals:
    void downloadFinished(QString downloadURL, QString saveURL);
    // Nothing was saved: a network or TLS error, an HTTP error status, a
    // redirect, a refused name, a cut body or a file that cannot be written.
    void downloadFailed(QString downloadURL, QString reason);
    // Only while the server announced the size.
    void downloadProgress(QString url, qint64 percent);

private slots:
    void downloadFinished(QNetworkReply *reply);
    void sslErrors(const QList<QSslError> &errors);
    void downloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void doDownload();

private:
    void startRequest(const QUrl &url, const QString &savePath);
    // Writes the body and emits downloadFinished; reports why not otherwise.
    void saveReply(QNetworkReply *reply, const QString &savePath);
    void fail(const QUrl &url, const QString &reason);

    QNetworkAccessManager m_manager;
    QMap<QNetworkReply *, QString> m_running;
    QList<QPair<QUrl, QString>> m_queue;
};
