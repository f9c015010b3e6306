#include "heartbeat.h"

#include "shell/base/globalcontrol.h"
#include "shell/base/localehelpers.h"
#include "shell/base/logcategories.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>
#include <QTimerEvent>
#include <QUdpSocket>

#include <utility>
#include <vector>

namespace {

heartBeat::Options &instanceOptions()
{
    static heartBeat::Options options;
    return options;
}

QString dottedIpv4(const QHostAddress &address)
{
    bool ok = false;
    const quint32 ipv4 = address.toIPv4Address(&ok);
    return ok ? QHostAddress(ipv4).toString() : address.toString();
}

bool isSkippedAdapter(const QString &name)
{
    for (const char *word : {"VMware", "Loopback", "VirtualBox", "vEthernet"}) {
        if (name.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

heartBeat *heartBeat::getInstance()
{
    static heartBeat *instance = new heartBeat(instanceOptions(), nullptr);
    return instance;
}

void heartBeat::setInstanceOptions(const Options &options)
{
    instanceOptions() = options;
}

heartBeat::heartBeat(QObject *parent) : heartBeat(Options(), parent) {}

heartBeat::heartBeat(const Options &options, QObject *parent) : QObject(parent), m_options(options)
{
    reciver = new QUdpSocket(this);
    sendSocket = new QUdpSocket(this);
    findOwnAddresses();
    const bool bound = reciver->bind(QHostAddress(QHostAddress::AnyIPv4), m_options.discoveryPort,
                                     QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    qCDebug(lcQuorShare) << "reciver->bind:" << bound;
    qCDebug(lcQuorShare) << "reciver->bind:" << reciver->errorString();
    qCDebug(lcQuorShare) << "reciver->bind:" << reciver->error();
    connect(reciver, &QUdpSocket::readyRead, this, &heartBeat::onReadyRead);

    networkManager = new QNetworkAccessManager(this);
    // Classroom peers are on the local network: never through a proxy.
    networkManager->setProxy(QNetworkProxy::NoProxy);
    // A probe of a PC whose service does not answer gives up after two ticks;
    // the PC is probed again at its next announcement.
    networkManager->setTransferTimeout(2 * m_options.tickMs);
    connect(networkManager, &QNetworkAccessManager::finished, this, &heartBeat::postHeartBeatFinished);
}

void heartBeat::findOwnAddresses()
{
    const auto take = [this](const QString &text) {
        selfIpList.append(text);
        if (sendSocket->state() != QAbstractSocket::BoundState)
            sendSocket->bind(QHostAddress(text), m_options.discoveryPort,
                             QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint);
    };
    if (!m_options.ownAddresses.isEmpty()) {
        for (const QString &address : std::as_const(m_options.ownAddresses))
            take(address);
    } else {
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &interface : interfaces) {
            if (isSkippedAdapter(interface.humanReadableName()))
                continue;
            if (!interface.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning))
                continue;
            for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
                const QHostAddress address = entry.ip();
                if (address.isLoopback() || address.protocol() != QAbstractSocket::IPv4Protocol ||
                    address.toString().contains(QLatin1String("127.0.0.1")))
                    continue;
                take(address.toString());
            }
        }
    }
    if (sendSocket->state() == QAbstractSocket::BoundState)
        selfIp = sendSocket->localAddress().toString();
}

void heartBeat::startHeartBeat()
{
    if (m_timerId == 0)
        m_timerId = startTimer(m_options.tickMs, Qt::CoarseTimer);
    missLimit = 5;
}

QString heartBeat::hostNameOf(const QString &ip) const
{
    QMutexLocker lock(&peerLock);
    return peerNameTable.value(ip);
}

bool heartBeat::wasHeard(const QString &ip) const
{
    QMutexLocker lock(&peerLock);
    return peerNameTable.contains(ip);
}

QMap<QString, QString> heartBeat::peerNames() const
{
    QMutexLocker lock(&peerLock);
    return peerNameTable;
}

void heartBeat::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId) {
        QObject::timerEvent(event);
        return;
    }
    sendSocket->writeDatagram(localDeviceName().toUtf8(), m_options.broadcastAddress, m_options.discoveryPort);
    std::vector<QString> lost;
    {
        QMutexLocker lock(&peerLock);
        for (auto it = peerMisses.begin(); it != peerMisses.end();) {
            if (++it.value() > missLimit) {
                lost.push_back(it.key());
                it = peerMisses.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Signals go out after the lock is released: a receiver may ask the tables.
    for (const QString &ip : lost)
        emit heartBeatStatus(0, ip, QString());
}

void heartBeat::onReadyRead()
{
    // Every pending datagram: the socket notifies again only once all are read.
    while (reciver->hasPendingDatagrams())
        handleDatagram();
}

void heartBeat::handleDatagram()
{
    QByteArray datagram(qMax<qint64>(reciver->pendingDatagramSize(), 0), '\0');
    QHostAddress sender;
    const qint64 size = reciver->readDatagram(datagram.data(), datagram.size(), &sender);
    datagram.resize(qMax<qint64>(size, 0));
    const QString ip = dottedIpv4(sender);
    if (selfIpList.contains(ip)) {
        selfIp = ip;
        return;
    }
    if (ip.contains(QLatin1String("127.0.0.1")))
        return;
    const QString name = QString::fromUtf8(datagram);
    bool present = false;
    {
        QMutexLocker lock(&peerLock);
        present = peerMisses.contains(ip);
        if (present)
            peerMisses[ip] = 0;
        peerNameTable[ip] = name;
    }
    if (present)
        emit heartBeatStatus(1, ip, name);
    else
        postHeartBeat(ip);
}

QUrl heartBeat::serviceUrl(const QString &ip, const QString &path) const
{
    return QUrl(QStringLiteral("http://%1:%2/%3").arg(ip).arg(m_options.servicePort).arg(path));
}

void heartBeat::postHeartBeat(const QString &ip)
{
    QNetworkRequest request(serviceUrl(ip, QStringLiteral("OrvUDPHartbeat")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    networkManager->post(request, QByteArray());
}

void heartBeat::postHeartBeatFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QString ip = reply->request().url().host(QUrl::FullyDecoded);
    const QString name = QString::fromUtf8(reply->readAll());
    if (name.isEmpty())
        return;
    {
        QMutexLocker lock(&peerLock);
        peerMisses[ip] = 0;
        peerNameTable[ip] = name;
    }
    emit heartBeatStatus(1, ip, name);
    QTimer::singleShot(100, this, [this, ip] { postFileSharing(ip); });
}

void heartBeat::postFileSharing(const QString &ip)
{
    if (globalControl::instance()->role() != 0)
        return;
    QJsonObject body;
    body.insert(QStringLiteral("fileSharing"), globalControl::instance()->fileSharing());
    const QUrl url = serviceUrl(ip, QStringLiteral("fileSharing"));
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = networkManager->post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    qCDebug(lcQuorShare) << "url:" << url;
    qCDebug(lcQuorShare) << "reply->error():" << reply->error();
}
