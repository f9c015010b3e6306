#include "filesendmanage.h"

#include "heartbeat.h"

#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/storagefolders.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QSettings>
#include <QSysInfo>
#include <QTimer>
#include <QUuid>

#include <climits>
#include <utility>

namespace {

constexpr int kAnswerWaitMs = 1000;
constexpr int kNextTransferMs = 50;

QByteArray errorName(QNetworkReply::NetworkError code)
{
    return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
}

QNetworkRequest jsonRequest(const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    return request;
}

} // namespace

fileSendManage::fileSendManage(QObject *parent)
    : QObject(parent), networkManager(new QNetworkAccessManager(this)), m_answerTimer(new QTimer(this)),
      m_stallTimer(new QTimer(this))
{
    qRegisterMetaType<FileTransferInfo>("FileTransferInfo");
    qRegisterMetaType<FileTransferStatus>("FileTransferStatus");
    qRegisterMetaType<TransferFault>("TransferFault");
    networkManager->setProxy(QNetworkProxy::NoProxy);
    m_answerTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early, cutting short the second the
    // receiver has to answer.
    m_answerTimer->setTimerType(Qt::PreciseTimer);
    connect(m_answerTimer, &QTimer::timeout, this, &fileSendManage::announcementUnanswered);
    m_stallTimer->setSingleShot(true);
    connect(m_stallTimer, &QTimer::timeout, this, &fileSendManage::uploadStalled);
}

int uploadAnswerTimeoutMs(const QSettings *settings)
{
    bool ok = false;
    const qint64 ms = settings ? settings->value(QStringLiteral("uploadAnswerTimeout")).toLongLong(&ok) : 0;
    return ok && ms > 0 ? int(qMin<qint64>(ms, INT_MAX)) : fileSendManage::kDefaultUploadAnswerWaitMs;
}

void fileSendManage::setStallTimeout(int ms)
{
    m_stallMs = qMax(ms, 1);
}

void fileSendManage::setUploadAnswerWait(int ms)
{
    m_uploadAnswerWaitMs = qMax(ms, 1);
}

QUrl fileSendManage::serviceUrl(const QString &ip, const QString &path) const
{
    return QUrl(QStringLiteral("http://%1:%2/%3").arg(ip).arg(heartBeat::getInstance()->servicePort()).arg(path));
}

int fileSendManage::addTransfer(const QString &filePath, const QString &ip, const QString &hostName)
{
    const int id = ++transferCounter;
    m_waitingTransfers.insert(id, FileTransferInfo{id, filePath, ip, hostName});
    emit fileStatus(id, TransferWaiting);
    if (m_waitingTransfers.size() == 1)
        QTimer::singleShot(kNextTransferMs, this, &fileSendManage::fileSend);
    return id;
}

void fileSendManage::fileSend()
{
    if (m_inProgress)
        return;
    currentTransfer = FileTransferInfo();
    if (m_waitingTransfers.isEmpty())
        return;
    currentTransfer = m_waitingTransfers.first();
    m_inProgress = true;
    if (fileSendRequest(currentTransfer.filePath, currentTransfer.ip).isEmpty())
        fail();
}

QString fileSendManage::fileSendRequest(QString filePath, QString ip)
{
    if (ip.isEmpty())
        return {};
    const QFileInfo info(filePath);
    const QString tid = QUuid::createUuid().toString(QUuid::WithBraces);
    QJsonObject body;
    body.insert(QStringLiteral("hostName"), localDeviceName());
    body.insert(QStringLiteral("send_ip"), heartBeat::getInstance()->selfIp);
    body.insert(QStringLiteral("file_name"), info.completeBaseName());
    body.insert(QStringLiteral("file_size"), info.size());
    body.insert(QStringLiteral("file_type"), info.suffix());
    body.insert(QStringLiteral("file_AbsPath"), info.absolutePath() + QLatin1Char('/') + info.fileName());
    body.insert(QStringLiteral("Transmission_ID"), tid);
    const QUrl url = serviceUrl(ip, QStringLiteral("OrvDataReceiveRequest"));
    QNetworkReply *reply = networkManager->post(jsonRequest(url), QJsonDocument(body).toJson(QJsonDocument::Compact));
    qCDebug(lcQuorShare) << "post:" << url;
    if (reply->error() != QNetworkReply::NoError) {
        reply->deleteLater();
        return {};
    }
    m_announceReply = reply;
    m_announcedId = tid;
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        if (reply == m_announceReply && reply->bytesAvailable() > 0)
            announcementAnswered();
    });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    m_answerTimer->start(kAnswerWaitMs);
    return tid;
}

void fileSendManage::announcementAnswered()
{
    m_answerTimer->stop();
    m_announceReply->disconnect(this);
    const int status = m_announceReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    m_announceReply = nullptr;
    if (status < 200 || status > 299) {
        qCWarning(lcQuorShare).noquote() << "sending" << QFileInfo(currentTransfer.filePath).fileName() << "to"
                                         << currentTransfer.ip << "refused at its announcement:" << status;
        fail();
        return;
    }
    upload(m_announcedId);
}

void fileSendManage::announcementUnanswered()
{
    if (m_announceReply) {
        m_announceReply->disconnect(this);
        m_announceReply->abort();
        m_announceReply = nullptr;
    }
    fail();
}

void fileSendManage::upload(const QString &tid)
{
    if (!m_waitingTransfers.contains(currentTransfer.transferID)) {
        // Cancelled while the announcement was awaited: already reported failed.
        endCurrent();
        QTimer::singleShot(kNextTransferMs, this, &fileSendManage::fileSend);
        return;
    }
    QFile file(currentTransfer.filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCDebug(lcQuorShare) << "file open false";
        fail();
        return;
    }
    const QFileInfo info(currentTransfer.filePath);
    const QString name = info.fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    // The content goes in last, in place of a marker, so the file is never
    // held as UTF-16 text.
    const QString marker = QUuid::createUuid().toString(QUuid::Id128);
    QJsonObject fileObject;
    fileObject.insert(QStringLiteral("file_data"), marker);
    fileObject.insert(QStringLiteral("file_name"), dot < 0 ? name : name.left(dot));
    fileObject.insert(QStringLiteral("file_size"), file.size());
    fileObject.insert(QStringLiteral("file_type"), dot < 0 ? QString() : name.mid(dot + 1));
    QJsonObject body;
    body.insert(QStringLiteral("send_fileList"), QJsonArray{fileObject});
    body.insert(QStringLiteral("send_ip"), heartBeat::getInstance()->selfIp);
    body.insert(QStringLiteral("send_platform"), QSysInfo::productType());
    body.insert(QStringLiteral("hostName"), localDeviceName());
    body.insert(QStringLiteral("Transmission_ID"), tid);
    body.insert(QStringLiteral("send_time"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    QByteArray text = QJsonDocument(body).toJson(QJsonDocument::Compact);
    const QByteArray quotedMarker = '"' + marker.toLatin1() + '"';
    const qsizetype at = text.indexOf(quotedMarker);
    text.replace(at + 1, marker.size(), file.readAll().toBase64());
    file.close();

    const QUrl url = serviceUrl(currentTransfer.ip, QStringLiteral("postData"));
    QNetworkReply *reply = networkManager->post(jsonRequest(url), text);
    text.clear();
    qCDebug(lcQuorShare) << "post:" << url;
    if (reply->error() != QNetworkReply::NoError) {
        qCDebug(lcQuorShare) << "fileReply-error:" << errorName(reply->error());
        reply->deleteLater();
        fail();
        return;
    }
    uploadReply = reply;
    m_bytesSent = 0;
    m_stallTimer->start(m_stallMs);
    connect(reply, &QNetworkReply::uploadProgress, this, &fileSendManage::uploadProgress, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::errorOccurred, this, &fileSendManage::errorOccurred, Qt::QueuedConnection);
    connect(reply, &QNetworkReply::finished, this, &fileSendManage::uploadFinished, Qt::QueuedConnection);
    emit fileStatus(currentTransfer.transferID, TransferSending);
}

void fileSendManage::uploadProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (sender() != uploadReply || uploadReply == nullptr)
        return;
    if (bytesSent > m_bytesSent) {
        m_bytesSent = bytesSent;
        m_stallTimer->start(bytesTotal > 0 && bytesSent >= bytesTotal ? m_uploadAnswerWaitMs : m_stallMs);
    }
    if (bytesTotal == 0)
        return;
    emit TransferProgress(currentTransfer.transferID, int(double(bytesSent) / double(bytesTotal) * 100.0));
}

void fileSendManage::errorOccurred(QNetworkReply::NetworkError code)
{
    if (sender() != uploadReply || uploadReply == nullptr)
        return;
    qCDebug(lcQuorShare) << "FileSendWidget-errorOccurred:" << errorName(code);
}

void fileSendManage::uploadFinished()
{
    if (sender() != uploadReply || uploadReply == nullptr)
        return;
    finishUpload();
}

void fileSendManage::finishUpload()
{
    QNetworkReply *reply = uploadReply;
    reply->disconnect(this);
    reply->deleteLater();
    // Sent means the receiver stored the whole file: it answers 200 only
    // then (any other answer says what went wrong).
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcQuorShare).noquote() << "sending" << QFileInfo(currentTransfer.filePath).fileName() << "to"
                                         << currentTransfer.ip << "failed:" << (status ? QString::number(status) : reply->errorString())
                                         << QString::fromUtf8(reply->readAll().left(200));
        fail();
        return;
    }
    const int id = currentTransfer.transferID;
    emit fileStatus(id, TransferSent);
    const QString shortcut = sentFilesFolder() + QLatin1Char('/') + QFileInfo(currentTransfer.filePath).fileName() +
                             QStringLiteral(".lnk");
    if (QFileInfo(shortcut).isSymLink())
        QFile::remove(shortcut);
    QFile::link(currentTransfer.filePath, shortcut);
    m_waitingTransfers.remove(id);
    endCurrent();
    fileSend();
}

// The receiver took no byte of the upload for a stall time, or gave no
// answer within the upload answer wait: it is given up, and the queue goes on. An
// answer that came in time, its signal still on its way, ends the upload.
void fileSendManage::uploadStalled()
{
    if (uploadReply == nullptr)
        return;
    if (uploadReply->isFinished()) {
        finishUpload();
        return;
    }
    qCWarning(lcQuorShare).noquote() << "sending" << QFileInfo(currentTransfer.filePath).fileName() << "to"
                                     << currentTransfer.ip << "failed: the receiver did not answer for" << m_stallMs
                                     << "ms";
    QNetworkReply *reply = std::exchange(uploadReply, nullptr);
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    fail(TransferFault::ReceiverSilent);
}

void fileSendManage::endCurrent()
{
    currentTransfer = FileTransferInfo();
    uploadReply = nullptr;
    m_stallTimer->stop();
    m_inProgress = false;
}

void fileSendManage::fail(TransferFault fault)
{
    const int id = currentTransfer.transferID;
    emit fileStatus(id, TransferFailed, fault);
    m_waitingTransfers.remove(id);
    m_failedTransfers.insert(id, currentTransfer);
    endCurrent();
    QTimer::singleShot(kNextTransferMs, this, &fileSendManage::fileSend);
}

void fileSendManage::cancelWaitingTransfer(int transferID)
{
    if (transferID == currentTransfer.transferID && uploadReply) {
        m_stallTimer->stop(); // it fails as cancelled, not as stalled
        uploadReply->abort();
    }
    if (m_waitingTransfers.contains(transferID))
        m_failedTransfers.insert(transferID, m_waitingTransfers.take(transferID));
    emit fileStatus(transferID, TransferFailed);
}

void fileSendManage::resendTransfer(int transferID)
{
    if (m_waitingTransfers.contains(transferID) || !m_failedTransfers.contains(transferID))
        return;
    m_waitingTransfers.insert(transferID, m_failedTransfers.take(transferID));
    emit fileStatus(transferID, TransferWaiting);
    if (m_waitingTransfers.size() == 1)
        QTimer::singleShot(kNextTransferMs, this, &fileSendManage::fileSend);
}

void fileSendManage::cancelTransfer()
{
    const QList<int> ids = m_waitingTransfers.keys();
    for (const int id : ids) {
        qCDebug(lcQuorShare) << "cancelTransfer0";
        if (m_inProgress && id == currentTransfer.transferID)
            continue;
        qCDebug(lcQuorShare) << "cancelTransfer:" << id;
        m_failedTransfers.insert(id, m_waitingTransfers.value(id));
        qCDebug(lcQuorShare) << "cancelTransfer1";
        m_waitingTransfers.remove(id);
        qCDebug(lcQuorShare) << "cancelTransfer2";
        emit fileStatus(id, TransferFailed);
        qCDebug(lcQuorShare) << "cancelTransfer3";
    }
    qCDebug(lcQuorShare) << "cancelTransfer4";
}
