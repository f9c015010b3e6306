#include "requestmapper.h"

#include "filereceivewidget.h"
#include "filesendwidget.h"
#include "heartbeat.h"
#include "settings/fileviews/sharebodies.h"
#include "settings/fileviews/sharenames.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"
#include "shell/base/receiverecords.h"
#include "shell/base/settingsaccessors.h"
#include "shell/base/storagefolders.h"

#include "HttpListener.h"
#include "HttpRequest.h"
#include "HttpResponse.h"
#include "WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

namespace {

// Transfers remembered at once; the oldest are forgotten first.
constexpr int kRememberedTransfers = 4096;
// Rows the receive window shows for one PC and in all; announcements beyond
// them are answered and shown nowhere (nor is their upload taken).
constexpr int kRowsPerPeer = 200;
constexpr int kRowsInAll = 2000;
// The bodies of the requests other than uploads are a few hundred bytes.
constexpr qint64 kSmallBody = 64 * 1024;
// UTF-8 bytes kept of each name part, so that name(n).type fits a file name.
constexpr int kNameBytes = 150;
constexpr int kTypeBytes = 40;
constexpr int kPeerBytes = 60;
// Free names tried before a file is given up.
constexpr int kMaxSuffix = 9999;
// Bytes of an upload besides its file's Base64 text: its other fields.
constexpr qint64 kUploadFields = 4096;

// The answers to a request that is not taken.
void refuse(HttpResponse &response, int status)
{
    struct Refusal
    {
        int status;
        const char *text;
    };
    static constexpr Refusal refusals[] = {
        {400, "not understood"},
        {403, "not taken from this PC"},
        {409, "transfer already announced"},
        {404, "no such service"},
        {413, "file too large"},
        {500, "file not stored"},
    };
    for (const Refusal &refusal : refusals) {
        if (refusal.status == status) {
            response.setStatus(status);
            response.write(refusal.text);
        }
    }
}

QString dotted(quint32 ip)
{
    return QHostAddress(ip).toString();
}

QString joinedName(const QString &name, const QString &suffix, const QString &type)
{
    return name + suffix + (type.isEmpty() ? QString() : QLatin1Char('.') + type);
}

bool isInside(const QString &path, const QString &root)
{
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    return !canonicalRoot.isEmpty() &&
           (canonicalFolder == canonicalRoot || canonicalFolder.startsWith(canonicalRoot + QLatin1Char('/')));
}

} // namespace

RequestMapper::RequestMapper(QObject *parent) : RequestMapper(heartBeat::getInstance(), parent) {}

RequestMapper::RequestMapper(heartBeat *discovery, QObject *parent)
    : HttpRequestHandler(parent), m_discovery(discovery), m_uploadWaitTimer(new QTimer(this))
{
    m_clock.start();
    setMaxRequestSize(maxRequestSizeBytes(nullptr));
    m_uploadWaitTimer->setSingleShot(true);
    connect(m_uploadWaitTimer, &QTimer::timeout, this, &RequestMapper::endUnsentTransfers);
    qCDebug(lcQuorShare) << "RequestMapper: created";
    qRegisterMetaType<FileRequestInfo>("FileRequestInfo");
    FileSendWidget::getInstance();
    m_receiveWindow = FileReceiveWidget::getInstance();
    connect(this, &RequestMapper::fileSendRequest, m_receiveWindow, &FileReceiveWidget::fileSendRequest,
            Qt::QueuedConnection);
    connect(this, &RequestMapper::fileReviceComplete, m_receiveWindow, &FileReceiveWidget::fileReviceComplete,
            Qt::QueuedConnection);
}

RequestMapper::~RequestMapper()
{
    qCDebug(lcQuorShare) << "RequestMapper: deleted";
}

void RequestMapper::setUploadWait(int ms)
{
    m_uploadWaitMs = qMax(ms, 1);
}

void RequestMapper::setMaxRequestSize(qint64 bytes)
{
    // The largest file whose upload, its content as Base64, fits.
    m_largestFile = qMax<qint64>(bytes - kUploadFields, 0) / 4 * 3;
}

QString RequestMapper::receiveRoot()
{
    QString sub = stateStorageValue(QStringLiteral("PATH"), QStringLiteral("Recevie"));
    if (sub.split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral(".."))) {
        qCDebug(lcQuorShare) << "receive sub-path ignored:" << sub;
        sub.clear();
    }
    return receivedFilesFolder() + sub;
}

bool RequestMapper::wantsBody(const HttpRequest &head, qint64 length)
{
    if (!head.getPath().startsWith("/postData"))
        return length <= kSmallBody;
    // An upload is read only when its sender has a transfer announced and
    // not yet used: no memory is spent on anything else.
    bool isIpv4 = false;
    const quint32 ip = head.getPeerAddress().toIPv4Address(&isIpv4);
    QMutexLocker lock(&m_lock);
    const bool wanted = isIpv4 && std::any_of(m_transfers.cbegin(), m_transfers.cend(), [ip](const Transfer &transfer) {
        return transfer.ip == ip && !transfer.used;
    });
    if (wanted)
        ++m_uploadsRead[ip]; // until it is served or lost
    return wanted;
}

void RequestMapper::uploadReadOrLost(quint32 ip)
{
    QMutexLocker lock(&m_lock);
    const auto it = m_uploadsRead.find(ip);
    if (it != m_uploadsRead.end() && --*it <= 0)
        m_uploadsRead.erase(it);
}

void RequestMapper::service(HttpRequest &request, HttpResponse &response)
{
    const QString path = QString::fromUtf8(request.getPath());
    const QByteArray &body = request.getBody();
    qCDebug(lcQuorShare) << "service path:" << path;
    bool isIpv4 = false;
    const quint32 ip = request.getPeerAddress().toIPv4Address(&isIpv4);
    const QString ipText = isIpv4 ? dotted(ip) : request.getPeerAddress().toString();

    int status = 200;
    if (path.startsWith(QLatin1String("/postData"))) {
        // Status 200 only when every file of the upload is stored whole: the
        // sender counts a transfer as sent from that answer alone.
        if (!postData(ip, body))
            status = 500;
    } else if (path.startsWith(QLatin1String("/OrvUDPHartbeat"))) {
        {
            QMutexLocker lock(&m_lock);
            if (m_probers.size() < kRememberedTransfers)
                m_probers.insert(ipText);
        }
        response.write(localDeviceName().toUtf8());
    } else if (path.startsWith(QLatin1String("/OrvDataReceiveRequest"))) {
        status = dataReceiveRequest(ipText, body);
        if (status == 200)
            response.write("success");
    } else if (path.startsWith(QLatin1String("/OrvDataReceiveReply"))) {
        status = dataReceiveReply(body);
    } else if (path.startsWith(QLatin1String("/fileSharing"))) {
        status = fileSharing(ipText, body);
    } else {
        status = 404;
    }
    refuse(response, status);
}

int RequestMapper::fileSharing(const QString &ip, const QByteArray &body)
{
    bool known = m_discovery && m_discovery->wasHeard(ip);
    if (!known) {
        QMutexLocker lock(&m_lock);
        known = m_probers.contains(ip);
    }
    if (!known) {
        qCDebug(lcQuorShare) << "fileSharing from a PC never heard, ignored:" << ip;
        return 403;
    }
    const std::optional<bool> on = readFileSharingSwitch(body);
    if (!on)
        return 400;
    globalControl::instance()->setFileSharing(*on);
    return 200;
}

RequestMapper::Taken RequestMapper::takeTransfer(const QString &tID, const QString &ip, quint32 address)
{
    {
        QMutexLocker lock(&m_lock);
        if (m_transfers.contains(tID))
            return Taken::Known;
        if (m_rowsInAll >= kRowsInAll || m_rowsOf.value(ip) >= kRowsPerPeer)
            return Taken::NoRow;
        ++m_rowsOf[ip];
        ++m_rowsInAll;
        m_transfers.insert(tID, Transfer{address, false, m_clock.elapsed()});
        m_transferOrder.append(tID);
        while (m_transferOrder.size() > kRememberedTransfers)
            m_transfers.remove(m_transferOrder.takeFirst());
    }
    armUploadWait();
    return Taken::Row;
}

void RequestMapper::armUploadWait()
{
    {
        QMutexLocker lock(&m_lock);
        // Transfers are announced in time order, all with one wait: the timer
        // set for an earlier one comes first and sets it for the next.
        if (std::exchange(m_uploadWaitArmed, true))
            return;
    }
    QMetaObject::invokeMethod(this, &RequestMapper::endUnsentTransfers, Qt::QueuedConnection);
}

void RequestMapper::endUnsentTransfers()
{
    std::vector<std::pair<quint32, QString>> unsent;
    qint64 next = -1;
    qint64 now = 0;
    {
        QMutexLocker lock(&m_lock);
        now = m_clock.elapsed();
        for (auto it = m_transfers.begin(); it != m_transfers.end(); ++it) {
            if (it->used)
                continue;
            // While an upload of its PC is being read, that may be its own.
            const qint64 due = m_uploadsRead.contains(it->ip) ? now + m_uploadWaitMs : it->announcedMs + m_uploadWaitMs;
            if (due <= now) {
                it->used = true;
                unsent.emplace_back(it->ip, it.key());
            } else if (next < 0 || due < next) {
                next = due;
            }
        }
        m_uploadWaitArmed = next >= 0;
    }
    for (const auto &[ip, tID] : unsent) {
        qCDebug(lcQuorShare) << "no upload within" << m_uploadWaitMs << "ms of its announcement:" << dotted(ip) << tID;
        // A transfer the receiving user cancelled leaves the window closed.
        emit fileReviceComplete(ip, tID, false,
                                m_receiveWindow->isTransferCancelled(tID) ? ShareUploadFault::Cancelled
                                                                          : ShareUploadFault::NoFile);
    }
    if (next >= 0)
        m_uploadWaitTimer->start(int(qMin<qint64>(next - now, INT_MAX)));
}

bool RequestMapper::takeAnnounced(const QString &tID, quint32 ip)
{
    QMutexLocker lock(&m_lock);
    const auto it = m_transfers.find(tID);
    if (it == m_transfers.end() || it->ip != ip || it->used)
        return false;
    it->used = true;
    return true;
}

int RequestMapper::dataReceiveRequest(const QString &ip, const QByteArray &body)
{
    const std::optional<ShareAnnouncement> announced = readShareAnnouncement(body);
    if (!announced) {
        qCDebug(lcQuorShare) << "no announcement, refused:" << ip << body.left(200);
        return 400;
    }
    if (announced->fileSize > m_largestFile) {
        qCDebug(lcQuorShare) << "announcement of" << announced->fileSize << "bytes, over the largest upload, refused:"
                             << ip;
        return 413;
    }
    // Uploads are taken from the classroom's IPv4 addresses only.
    bool isIpv4 = false;
    const quint32 address = QHostAddress(ip).toIPv4Address(&isIpv4);
    if (!isIpv4) {
        qCDebug(lcQuorShare) << "announcement from an address that is no IPv4 one, refused:" << ip;
        return 403;
    }
    switch (takeTransfer(announced->transferId, ip, address)) {
    case Taken::Known:
        qCDebug(lcQuorShare) << "announcement of a transfer already announced, refused:" << ip;
        return 409;
    case Taken::NoRow:
        qCDebug(lcQuorShare) << "announcement beyond the rows of the receive window, not shown:" << ip;
        return 200;
    case Taken::Row:
        break;
    }
    FileRequestInfo info;
    info.hostName = announced->hostName;
    info.ip = ip;
    info.file_name = announced->fileName;
    info.file_size = announced->fileSize;
    info.file_type = announced->fileType;
    info.file_AbsPath = announced->absolutePath;
    info.Transmission_ID = announced->transferId;

    const QString root = receiveRoot();
    QDir().mkpath(root);
    const QString shownName = cleanSharedName(info.file_name, kNameBytes);
    const QString shownType = cleanSharedName(info.file_type, kTypeBytes);
    if (QFileInfo(root + QLatin1Char('/') + joinedName(shownName, {}, shownType)).isFile()) {
        for (int n = 1; n <= kMaxSuffix; ++n) {
            const QString suffix = QStringLiteral("(%1)").arg(n);
            if (!QFileInfo(root + QLatin1Char('/') + joinedName(shownName, suffix, shownType)).isFile()) {
                info.file_name += suffix;
                break;
            }
        }
    }
    emit fileSendRequest(info);
    return 200;
}

void RequestMapper::failLoneTransfer(quint32 ip, ShareUploadFault fault)
{
    QString tID;
    {
        QMutexLocker lock(&m_lock);
        if (m_uploadsRead.contains(ip))
            return; // another upload of the PC may carry it
        for (auto it = m_transfers.begin(); it != m_transfers.end(); ++it) {
            if (it->ip != ip || it->used)
                continue;
            if (!tID.isEmpty())
                return; // two waiting: which one is not known
            tID = it.key();
        }
        if (tID.isEmpty())
            return;
        m_transfers[tID].used = true;
    }
    qCDebug(lcQuorShare) << "upload not read, taken for the transfer waiting alone:" << dotted(ip) << tID;
    emit fileReviceComplete(ip, tID, false, fault);
}

void RequestMapper::bodyLost(const HttpRequest &head, int status)
{
    if (!head.getPath().startsWith("/postData"))
        return;
    bool isIpv4 = false;
    const quint32 ip = head.getPeerAddress().toIPv4Address(&isIpv4);
    if (!isIpv4)
        return;
    struct Lost
    {
        int status;
        ShareUploadFault fault;
        bool wanted; // the body was asked for (wantsBody)
    };
    static constexpr Lost losses[] = {
        {0, ShareUploadFault::Incomplete, true}, // cut off
        {413, ShareUploadFault::TooLarge, false},
        {503, ShareUploadFault::Busy, true},
    };
    for (const Lost &lost : losses) {
        if (lost.status != status)
            continue;
        if (lost.wanted)
            uploadReadOrLost(ip);
        failLoneTransfer(ip, lost.fault);
    }
}

bool RequestMapper::postData(quint32 ip, const QByteArray &body)
{
    // Only a wanted body is read: an empty one was dropped (or was none).
    const bool wasRead = !body.isEmpty();
    // The files' contents stay in the body until each is decoded into its file.
    const std::optional<ShareUpload> upload = ShareUpload::read(body);
    if (!upload) {
        if (wasRead)
            uploadReadOrLost(ip);
        failLoneTransfer(ip, ShareUploadFault::Incomplete);
        return false;
    }
    // "send_ip", "send_platform" and "send_time" carry nothing the receiver uses.
    const QString &tID = upload->transferId;
    // Taken before the body read stops counting: until then its transfer
    // waits for it and does not end unsent.
    const bool announced = takeAnnounced(tID, ip);
    if (wasRead)
        uploadReadOrLost(ip);
    if (!announced) {
        qCDebug(lcQuorShare) << "upload without a matching announcement dropped:" << dotted(ip) << tID;
        return false;
    }
    if (m_receiveWindow->isTransferCancelled(tID)) {
        qCDebug(lcQuorShare) << "isReceiveCancel";
        emit fileReviceComplete(ip, tID, false, ShareUploadFault::Cancelled);
        return false;
    }
    if (upload->files.empty()) {
        qCDebug(lcQuorShare) << "upload without a file refused:" << dotted(ip) << tID;
        emit fileReviceComplete(ip, tID, false, ShareUploadFault::NoFile);
        return false;
    }
    for (const ShareUpload::File &file : upload->files) {
        const ShareUploadFault fault = saveReceivedFile(ip, tID, file);
        if (fault != ShareUploadFault::None) {
            emit fileReviceComplete(ip, tID, false, fault);
            return false;
        }
    }
    return true;
}

ShareUploadFault RequestMapper::saveReceivedFile(quint32 ip, const QString &tID, const ShareUpload::File &file)
{
    const QString ipText = dotted(ip);
    const QString peerName = cleanSharedName(m_discovery ? m_discovery->hostNameOf(ipText) : QString(), kPeerBytes);
    const QString name = cleanSharedName(file.name, kNameBytes);
    const QString type = cleanSharedName(file.type, kTypeBytes);
    qCDebug(lcQuorShare) << "fileSave=file_name:" << name;
    if ((name.isEmpty() && type.isEmpty()) || isReservedDeviceName(name)) {
        qCDebug(lcQuorShare) << "file name refused:" << file.name.left(kNameBytes) << file.type.left(kTypeBytes);
        return ShareUploadFault::BadName;
    }

    const QString root = receiveRoot();
    const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QString folder = peerName.isEmpty() ? root + QLatin1Char('/') + date
                                              : root + QLatin1Char('/') + peerName + QLatin1Char('/') + date;
    if (!QDir().mkpath(folder)) {
        qCDebug(lcQuorShare) << "receive folder not made:" << folder;
        return ShareUploadFault::NotWritten;
    }

    const auto pathOf = [&](int n) {
        return folder + QLatin1Char('/') + joinedName(name, n == 0 ? QString() : QStringLiteral("(%1)").arg(n), type);
    };
    // The names differ only inside the file name.
    if (!isInside(pathOf(0), root)) {
        qCDebug(lcQuorShare) << "file outside the receive folder refused:" << pathOf(0);
        return ShareUploadFault::BadName;
    }
    // Only the whole file is kept: Base64 without a fault and, when the
    // sender gave the size, exactly that many bytes. No file of its name is
    // there before it is whole, not even when the program is killed meanwhile.
    QString error;
    ShareUploadFault fault = ShareUploadFault::NotWritten; // where no file could be made
    const QString path = writeNewFile(
        pathOf, kMaxSuffix, [&file, &fault](QIODevice &out) { return writeSharedFileData(file, out, &fault); },
        &error);
    if (path.isEmpty()) {
        qCDebug(lcQuorShare) << "file open error:" << name << error;
        return fault;
    }

    // A file whose record cannot be written is not kept: the disk is full.
    const QString sender = peerName.isEmpty() ? QStringLiteral("(%1)").arg(ipText)
                                              : QStringLiteral("%1/(%2)").arg(peerName, ipText);
    if (!addRecord(path, sender, QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")))) {
        QFile::remove(path);
        return ShareUploadFault::NotWritten;
    }
    emit fileReviceComplete(ip, tID, true);
    return ShareUploadFault::None;
}

int RequestMapper::dataReceiveReply(const QByteArray &body)
{
    const std::optional<ShareReply> reply = readShareReply(body);
    if (!reply)
        return 400;
    qCDebug(lcQuorShare) << "OrvDataReceiveReply";
    emit fileSendReply(reply->reply, reply->receiveIp, reply->absolutePath);
    return 200;
}
