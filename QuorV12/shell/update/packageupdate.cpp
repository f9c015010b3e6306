/*
 * Carries an update from the version request to the finished unpacking, while subclasses read the
 * stamps, ask the user and deal with the unpacked files. sendVersionRequest posts the request,
 * requestFinished compares the stamps and asks through acceptOffer, and startDownload hands the
 * package to a QDownload. Its signals come back to the download slots, which act only on the URL
 * held in m_pendingUrl. A failure before the user has agreed reaches the log at most; later ones
 * also open a message box.
 */
#include "packageupdate.h"

#include "qdownload.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/sharedtables.h"
#include "updateprocessbar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <QToolTip>

namespace {

// Debug messages are off at this level, so the qCDebug lines below appear only when a logging rule
// turns debug on for the category.
Q_LOGGING_CATEGORY(lcUpdate, "quorv12.update", QtInfoMsg)

constexpr int kBarSize = 100;
constexpr int kBarMoveDelayMs = 1500;

// These are only marked for translation; tr() looks them up when they are shown, so the context
// must stay the name of the class calling it.
const char *const kDownloadFailedText = QT_TRANSLATE_NOOP("PackageUpdate", "更新资源下载失败,请稍后重试!");
const char *const kUnpackFailedText = QT_TRANSLATE_NOOP("PackageUpdate", "更新资源不完整,未安装!");

QMainWindow *lastMainWindow()
{
    QMainWindow *found = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<QMainWindow *>(widget))
            found = window;
    }
    return found;
}

void centre(QWidget *bar)
{
    // Relative to the parent: in one of 800 by 600 the bar goes to (350, 250). A bar without a
    // parent stays where it is.
    if (QWidget *parent = bar->parentWidget())
        bar->move(parent->width() / 2 - kBarSize / 2, parent->height() / 2 - kBarSize / 2);
}

} // namespace

PackageUpdate::PackageUpdate(QObject *parent, const QString &packageKey)
    : QObject(parent),
      m_packageKey(packageKey),
      m_manager(new QNetworkAccessManager(this)),
      m_barParent(qobject_cast<QWidget *>(parent))
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &PackageUpdate::requestFinished);
    bar();
}

QString PackageUpdate::programFolder()
{
    // The working folder is taken as the program folder, so changing it while the program runs
    // moves where packages are saved.
    return QDir::currentPath();
}

void PackageUpdate::tellFailure(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, tr("提示"), text);
    box.setObjectName(QStringLiteral("updateFailedBox"));
    box.addButton(tr("确定"), QMessageBox::AcceptRole);
    box.exec();
}

updateProcessBar *PackageUpdate::bar()
{
    if (!m_bar) {
        m_bar = new updateProcessBar(m_barParent);
        m_bar->raise();
        m_bar->resize(kBarSize, kBarSize);
        centre(m_bar);
        m_bar->hide();
    }
    return m_bar;
}

void PackageUpdate::removeBar()
{
    if (m_bar) {
        m_bar->hide();
        m_bar->deleteLater();
    }
    // Cleared at once although the widget is deleted later, so that the next bar() makes a new one
    // instead of handing out one about to go.
    m_bar = nullptr;
}

bool PackageUpdate::sendVersionRequest()
{
    const QUrl url = updateServiceUrl(QStringLiteral("/api/app/info"));
    if (!url.isValid()) {
        qCDebug(lcUpdate) << "no https update service configured; nothing sent";
        return false;
    }
    QNetworkRequest request(url);
    // The form type that an HTTP client gives a form body by default.
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    // With redirects not followed, the token in the body is sent to the configured service only.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_2OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    const QString token = updateAccessToken(updateAccessKeyTemplate(), QDate::currentDate());
    m_reply = m_manager->post(request, versionRequestBody(token, m_packageKey));
    return true;
}

void PackageUpdate::requestFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply == m_reply)
        m_reply = nullptr;
    // startDownload only appends, so arguments left from an earlier offer would otherwise stand
    // before the new ones.
    m_installerArguments.clear();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QVariant reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute);
    if (status.isValid())
        qCDebug(lcUpdate) << "status code=" << status.toInt();
    if (reason.isValid())
        qCDebug(lcUpdate) << "reason=" << reason.toString();
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcUpdate) << "Failed: " << reply->errorString();
        return;
    }
    const std::optional<UpdateOffer> offer = parseUpdateAnswer(reply->readAll());
    if (!offer)
        return;
    const qint64 installed = installedStamp();
    const std::optional<qint64> offered = offeredStamp(offer->softwareDesc);
    if (!offered) {
        qCDebug(lcUpdate) << "offered release not readable:" << offer->softwareDesc;
        return;
    }
    qCDebug(lcUpdate) << "old:" << installed << " new:" << *offered;
    // An equal stamp is not newer: the release already installed is not offered again.
    if (installed >= *offered) {
        nothingNewer();
        return;
    }
    if (acceptOffer())
        startDownload(*offer, *offered);
}

void PackageUpdate::startDownload(const UpdateOffer &offer, qint64 stamp)
{
    const QString folder = programFolder() + QLatin1Char('/');
    // Encoding keeps the name one path segment: a '#' in it becomes %23 instead of starting a
    // fragment. QDownload decodes the path again before it names the file.
    const QUrl url = updateServiceUrl(QStringLiteral("/upload/file/") +
                                      QString::fromLatin1(QUrl::toPercentEncoding(offer.path)));
    if (!isPlainFileName(offer.path) || packageFolderOf(folder + offer.path).isEmpty() || !url.isValid()) {
        qCDebug(lcUpdate) << "package name refused:" << offer.path;
        tellFailure(tr(kDownloadFailedText));
        return;
    }

    m_installerArguments.append(QString::number(stamp));
    if (QMainWindow *window = lastMainWindow()) {
        QToolTip::setFont(QFont(uiFontFamily, 24));
        QToolTip::showText(QPoint(window->width() / 2, window->height() / 2),
                           tr("更新资源下载") + QStringLiteral(". . ."));
    }
    if (!m_download) {
        m_download = new QDownload(this);
        // Connected once, with the object that later offers reuse; connecting for each download
        // would run the slots several times per signal.
        connect(m_download, qOverload<QString, qint64>(&QDownload::downloadProgress), this,
                &PackageUpdate::downloadProgress);
        connect(m_download, qOverload<QString, QString>(&QDownload::downloadFinished), this,
                &PackageUpdate::downloadFinished);
        connect(m_download, &QDownload::downloadFailed, this, &PackageUpdate::downloadFailed);
    }
    // Noted before the download is asked for, since the slots drop signals for any other URL.
    m_pendingUrl = url.toString();
    m_pendingStamp = stamp;
    m_download->download(url, folder);

    updateProcessBar *progress = bar();
    downloadStarting(url, progress);
    progress->raise();
    centre(progress);
    progress->show();
    const int parentHeight = m_barParent ? m_barParent->height() : 0;
    // The bar is the timer's context object, so the move is dropped if the bar is deleted within
    // the 1.5 seconds.
    QTimer::singleShot(kBarMoveDelayMs, progress, [progress, parentHeight] {
        progress->move(0, parentHeight - kBarSize);
    });
    downloadStarted();
}

void PackageUpdate::downloadProgress(QString downloadURL, qint64 percent)
{
    if (downloadURL != m_pendingUrl)
        return;
    progressReported(percent);
    // Shown 5 behind, so a full 100 reads 95 and stays below the 96 set when the file is saved.
    if (m_bar)
        m_bar->setValue(int(percent - 5));
}

void PackageUpdate::downloadFailed(QString downloadURL, QString reason)
{
    if (downloadURL != m_pendingUrl)
        return;
    m_pendingUrl.clear();
    qCDebug(lcUpdate) << "download failed:" << reason;
    removeBar();
    tellFailure(tr(kDownloadFailedText));
}

void PackageUpdate::downloadFinished(QString downloadURL, QString saveURL)
{
    if (downloadURL != m_pendingUrl)
        return;
    // Cleared first: the message boxes below run an event loop, and a further signal for this URL
    // must not be handled again.
    m_pendingUrl.clear();
    bar()->setValue(96);
    const bool complete = unpack(saveURL);
    bar()->setValue(100);
    QFile::remove(saveURL);
    removeBar();
    if (!complete) {
        qCDebug(lcUpdate) << "package incomplete, nothing installed:" << saveURL;
        tellFailure(tr(kUnpackFailedText));
        return;
    }
    unpacked(m_pendingStamp);
}
