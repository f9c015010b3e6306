/*
 * Downloads one URL at a time and saves each body as a file. download() starts a request or queues
 * it, and m_running keeps the save folder under its reply until the manager reports the end.
 * downloadFinished then either reports a failure or lets saveReply check the name and length and
 * write the file. Each accepted request ends in one downloadFinished or downloadFailed signal,
 * after which a timer starts the next in the queue.
 */
#include "qdownload.h"

#include "shell/base/logcategories.h"

#include "WholeFile.h"


#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTimer>

#include <cstdio>

namespace {

bool isRedirect(int status)
{
    // Under the manual policy a redirect ends without a network error, so it has to be told by its
    // status; otherwise its body would be saved as the file.
    switch (status) {
    case 301: case 302: case 303: case 305: case 307: case 308:
        return true;
    default:
        return false;
    }
}

// The body has the length the server announced (when it announced one for
// the body as sent, not compressed).
bool hasAnnouncedLength(const QNetworkReply *reply, qint64 received)
{
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    const QByteArray encoding = reply->rawHeader("Content-Encoding").trimmed().toLower();
    // A missing length cannot be checked and passes. So does a compressed body, as Qt may have
    // unpacked it to another size than the one announced.
    if (!announced.isValid() || !(encoding.isEmpty() || encoding == "identity"))
        return true;
    return announced.toLongLong() == received;
}

} // namespace

QDownload::QDownload(QObject *parent) : QObject(parent)
{
    connect(&m_manager, &QNetworkAccessManager::finished, this,
            qOverload<QNetworkReply *>(&QDownload::downloadFinished));
}

void QDownload::download(const QUrl &url, QString savePath)
{
    // The queue is checked too: between one download's end and the timer nothing is running, and a
    // new request must not overtake those waiting.
    if (!m_running.isEmpty() || !m_queue.isEmpty()) {
        m_queue.append({url, savePath});
        return;
    }
    startRequest(url, savePath);
}

QString QDownload::saveFileName(const QUrl &url)
{
    QString name = url.path(QUrl::FullyDecoded);
    // Only what follows the last separator is a file name: '/', '\\' and the
    // drive separator ':' count on every system, so a name means the same
    // file everywhere.
    const qsizetype separator = name.lastIndexOf(QRegularExpression(QStringLiteral("[/\\\\:]")));
    // Without a separator the index is -1 and the whole name stays. A path ending in "a%2Fb.zip"
    // is decoded first and gives "b.zip".
    name = name.mid(separator + 1);
    // Done before the tests below, so that a name that becomes ".." only without its control
    // characters is refused as well.
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    if (name.isEmpty())
        return QStringLiteral("download");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return name;
}

void QDownload::startRequest(const QUrl &url, const QString &savePath)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);

    QNetworkReply *reply = m_manager.get(request);
    connect(reply, &QNetworkReply::downloadProgress, this,
            qOverload<qint64, qint64>(&QDownload::downloadProgress));
    connect(reply, &QNetworkReply::sslErrors, this, &QDownload::sslErrors);
    m_running.insert(reply, savePath);
}

void QDownload::doDownload()
{
    // A receiver may have called download() before the timer fired and, with the queue empty,
    // started a request already.
    if (m_queue.isEmpty() || !m_running.isEmpty())
        return;
    const auto [url, savePath] = m_queue.takeFirst();
    startRequest(url, savePath);
}

void QDownload::downloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    // The total is -1 when the server gave none, and 0 would divide by zero. 512 of 2048 bytes are
    // reported as 25.
    if (!reply || bytesTotal <= 0)
        return;
    emit downloadProgress(reply->url().toString(), qint64(double(bytesReceived) / double(bytesTotal) * 100.0));
}

void QDownload::sslErrors(const QList<QSslError> &errors)
{
    // Only printed: as the errors are not ignored, the reply fails and downloadFinished reports
    // it.
    for (const QSslError &error : errors)
        std::fprintf(stderr, "SSL error: %s\n", qPrintable(error.errorString()));
}

void QDownload::downloadFinished(QNetworkReply *reply)
{
    const QUrl url = reply->url();
    // Taken out before any signal is emitted, so a receiver asking for another download does not
    // find this one still running.
    const QString savePath = m_running.take(reply);
    reply->deleteLater();

    if (reply->error() != QNetworkReply::NoError) {
        qCWarning(lcQuorUpdate) << "Download of " + url.toString() + " failed:" + reply->errorString();
        fail(url, reply->errorString());
    } else if (isRedirect(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())) {
        std::fputs("Request was redirected.\n", stderr);
        fail(url, QStringLiteral("redirected"));
    } else {
        saveReply(reply, savePath);
    }
    // Saved or not, the queue moves on.
    QTimer::singleShot(0, this, &QDownload::doDownload);
}

void QDownload::fail(const QUrl &url, const QString &reason)
{
    emit downloadFailed(url.toString(), reason);
}

void QDownload::saveReply(QNetworkReply *reply, const QString &savePath)
{
    const QUrl url = reply->url();
    const QString fileName = saveFileName(url);
    if (fileName.isEmpty()) {
        std::fprintf(stderr, "Refusing to save %s: the name leaves the save folder\n",
                     url.toEncoded().constData());
        fail(url, QStringLiteral("refused file name"));
        return;
    }
    const QByteArray body = reply->readAll();
    if (!hasAnnouncedLength(reply, body.size())) {
        std::fprintf(stderr, "Download of %s ended at %lld bytes, not at the announced length\n",
                     url.toEncoded().constData(), static_cast<long long>(body.size()));
        fail(url, QStringLiteral("incomplete body"));
        return;
    }
    // An empty save path means the working folder, looked up now and not when the download was
    // asked for.
    const QString folder = savePath.isEmpty() ? QDir::currentPath() : savePath;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "Could not create %s\n", qPrintable(folder));
        fail(url, QStringLiteral("cannot create ") + folder);
        return;
    }
    const QString fullPath = QDir(folder).filePath(fileName);
    // A file of the name from an earlier download stays until this one is whole.
    QString error;
    if (!replaceFile(fullPath, body, &error)) {
        std::fprintf(stderr, "Could not write %s: %s\n", qPrintable(fullPath), qPrintable(error));
        fail(url, error);
        return;
    }
    std::printf("Download of %s succeeded (saved to %s)\n", url.toEncoded().constData(), qPrintable(fullPath));
    std::fflush(stdout);
    emit downloadFinished(url.toString(), QFileInfo(fullPath).absoluteFilePath());
}
