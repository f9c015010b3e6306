/*
 * Turns tick timer, receiving socket and HTTP answers into presence signals. A datagram from an
 * address that is not present records its name and asks for a probe; the answered probe creates
 * the address's counter in peerMisses. From then on datagrams reset that counter and ticks raise
 * it until it passes missLimit. An address is thus present exactly while it has a counter, whereas
 * peerNameTable and peerLastHeard also hold addresses that merely announced themselves. These
 * tables and m_tick change only under peerLock, and signals go out after its release. The
 * constructor already listens, but ticks need startHeartBeat.
 */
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

constexpr int kNameCharacters = 64;
constexpr int kMaxPeers = 256;
constexpr qint64 kForgetTicks = 150;
constexpr int kMaxOpenProbes = 16;
const QString kProbePath = QStringLiteral("/OrvUDPHartbeat");

// A name as it is kept: at most kNameCharacters, never half a surrogate pair.
QString keptName(const QByteArray &text)
{
    // A UTF-16 unit needs at most three bytes of UTF-8, so 256 bytes of well-formed text longer
    // than 64 units decode to more than 64. A sequence split by the byte cut therefore lies beyond
    // the part that is kept.
    QString name = QString::fromUtf8(text.left(4 * kNameCharacters));
    if (name.size() > kNameCharacters) {
        name.truncate(kNameCharacters);
        // An emoji on units 64 and 65 loses its second half to the truncation; dropping the first
        // half too leaves 63 units.
        if (name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}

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
    // The constructor copies the options, so a setInstanceOptions call after the first getInstance
    // no longer changes this instance.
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
    // sendSocket may already hold the same port on one of this PC's addresses, so both binds pass
    // the sharing flags.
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
    // Each address is remembered as this PC's own, but only the first one that binds becomes the
    // address the broadcasts leave from; later ones find the socket already bound.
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
    // A first value for selfIp, left empty when no bind succeeded. takeDatagram replaces it with
    // the address this PC's own broadcast comes back from.
    if (sendSocket->state() == QAbstractSocket::BoundState)
        selfIp = sendSocket->localAddress().toString();
}

void heartBeat::startHeartBeat()
{
    // A second call keeps the running timer instead of starting another, which would make the
    // counters rise twice as fast.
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
    // The returned map is a copy taken under the lock, so a caller on another thread can walk it
    // while the tables change.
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
        ++m_tick;
        forgetSilentLocked();
        for (auto it = peerMisses.begin(); it != peerMisses.end();) {
            // The counter is raised before the comparison: with missLimit 5 it is the sixth tick
            // in a row without a datagram that reports the loss, up to 12 seconds at the default
            // tick of 2000 ms.
            if (++it.value() > missLimit) {
                lost.push_back(it.key());
                // Only the counter goes. Name and last-heard tick stay, so hostNameOf still
                // answers for a lost PC until it is forgotten, and its next announcement leads to
                // a new probe.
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
    // pendingDatagramSize is -1 when nothing is pending, hence the floor of zero.
    QByteArray datagram(qMax<qint64>(reciver->pendingDatagramSize(), 0), '\0');
    QHostAddress sender;
    const qint64 size = reciver->readDatagram(datagram.data(), datagram.size(), &sender);
    datagram.resize(qMax<qint64>(size, 0));
    takeDatagram(sender, datagram);
}

void heartBeat::takeDatagram(const QHostAddress &sender, const QByteArray &datagram)
{
    const QString ip = dottedIpv4(sender);
    // The broadcast also reaches this PC itself. It must not become its own peer, but its sender
    // address shows which address is in use on the network.
    if (selfIpList.contains(ip)) {
        selfIp = ip;
        return;
    }
    if (ip.contains(QLatin1String("127.0.0.1")))
        return;
    const QString name = keptName(datagram);
    bool present = false;
    {
        QMutexLocker lock(&peerLock);
        if (!makeRoomLocked(ip)) {
            qCDebug(lcQuorShare) << "discovery: no room for another address, not heard:" << ip;
            return;
        }
        present = peerMisses.contains(ip);
        if (present)
            peerMisses[ip] = 0;
        // The name is replaced at each announcement, so a renamed PC is reported under its new
        // name without a new probe.
        peerNameTable[ip] = name;
        peerLastHeard[ip] = m_tick;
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

// The caller must hold peerLock. A known address always has room; at 256 addresses a new one
// displaces the non-present address with the smallest last-heard tick. When all 256 are present
// there is none to displace and the result is false.
bool heartBeat::makeRoomLocked(const QString &ip)
{
    if (peerNameTable.contains(ip) || peerNameTable.size() < kMaxPeers)
        return true;
    QString oldest;
    for (auto it = peerLastHeard.cbegin(); it != peerLastHeard.cend(); ++it) {
        if (!peerMisses.contains(it.key()) && (oldest.isEmpty() || it.value() < peerLastHeard.value(oldest)))
            oldest = it.key();
    }
    if (oldest.isEmpty())
        return false;
    peerNameTable.remove(oldest);
    peerLastHeard.remove(oldest);
    return true;
}

void heartBeat::forgetSilentLocked()
{
    for (auto it = peerLastHeard.begin(); it != peerLastHeard.end();) {
        // An address last heard on tick 10 survives tick 160, where the difference is exactly 150,
        // and is forgotten on tick 161. Present addresses are left to the miss counter.
        if (!peerMisses.contains(it.key()) && m_tick - it.value() > kForgetTicks) {
            peerNameTable.remove(it.key());
            it = peerLastHeard.erase(it);
        } else {
            ++it;
        }
    }
}

void heartBeat::postHeartBeat(const QString &ip)
{
    // A refused probe is not queued; the address's next announcement asks again.
    if (m_probing.contains(ip) || m_probing.size() >= kMaxOpenProbes)
        return;
    m_probing.insert(ip);
    // serviceUrl adds the slash itself. With the leading one kept, the path would start with two
    // and no longer equal kProbePath when the answer comes in.
    QNetworkRequest request(serviceUrl(ip, kProbePath.mid(1)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // The answer is a name: a longer one is not kept in memory whole.
    networkManager->post(request, QByteArray())->setReadBufferSize(4 * kNameCharacters);
}

void heartBeat::postHeartBeatFinished(QNetworkReply *reply)
{
    reply->deleteLater();
    // Taken from the request, so it is the text postHeartBeat put into m_probing.
    const QString ip = reply->request().url().host(QUrl::FullyDecoded);
    // File-sharing posts finish here too and must not free the slot of a probe still open to the
    // same address. The slot is freed before the error check, or a PC that failed to answer once
    // would never be probed again.
    if (reply->request().url().path() == kProbePath)
        m_probing.remove(ip);
    if (reply->error() != QNetworkReply::NoError)
        return;
    const QString name = keptName(reply->read(4 * kNameCharacters));
    if (name.isEmpty())
        return;
    {
        QMutexLocker lock(&peerLock);
        // The address may have been displaced or forgotten while its probe was under way, so room
        // is asked for again.
        if (!makeRoomLocked(ip))
            return;
        // Creating the counter is what makes the address present.
        peerMisses[ip] = 0;
        peerNameTable[ip] = name;
        peerLastHeard[ip] = m_tick;
    }
    emit heartBeatStatus(1, ip, name);
    QTimer::singleShot(100, this, [this, ip] { postFileSharing(ip); });
}

void heartBeat::postFileSharing(const QString &ip)
{
    // Role 0 is the teacher. The role is read when the delayed call runs, not when the probe was
    // answered.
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
