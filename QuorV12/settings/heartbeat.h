#pragma once

#include <QHostAddress>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

class QNetworkAccessManager;
class QNetworkReply;
class QUdpSocket;

// Finds the other PCs of the classroom. Every tick it broadcasts this PC's
// device name; a PC heard for the first time is probed with a request to its
// file-sharing service, and only one that answers is reported present
// (status 1). A present PC that stays silent for more than five ticks is
// reported lost (status 0). A teacher's PC sends each newly answered PC the
// file-sharing switch. Lives on the GUI thread; the peer tables are also
// read from the file-sharing service's threads, under a lock.
//
// What any sender on the network can make it hold is bounded: names are cut
// to 64 characters; at most 256 addresses are known at once (a new sender
// takes the place of the one silent longest that is not present, or is not
// heard at all); an address that is not present is forgotten when it has
// been silent for 150 ticks; at most 16 probes wait for their answers at
// once, one per address, and a sender that finds no room is probed at a
// later announcement.
class heartBeat : public QObject
{
    Q_OBJECT

public:
    // The classroom's ports and timing; tests run several PCs on loopback
    // addresses with ports and a tick of their own.
    struct Options
    {
        quint16 discoveryPort = 56788;
        quint16 servicePort = 56789;
        QHostAddress broadcastAddress = QHostAddress(QHostAddress::Broadcast);
        int tickMs = 2000;
        // This PC's addresses; empty: those of its usable network interfaces.
        QStringList ownAddresses;
    };

    static heartBeat *getInstance();
    // The options of the instance getInstance makes; set before its first call.
    static void setInstanceOptions(const Options &options);

    explicit heartBeat(QObject *parent = nullptr);
    heartBeat(const Options &options, QObject *parent);

    void startHeartBeat();
    quint16 servicePort() const { return m_options.servicePort; }

    // The last name heard from the address; empty when never heard (or forgotten).
    QString hostNameOf(const QString &ip) const;
    // Whether the address announced itself and is not forgotten.
    bool wasHeard(const QString &ip) const;
    QMap<QString, QString> peerNames() const;

    // One announcement as the discovery socket received it.
    void takeDatagram(const QHostAddress &sender, const QByteArray &datagram);

    // This PC's address as dotted text; empty until known. GUI thread.
    QString selfIp;

signals:
    void heartBeatStatus(int status, QString ip, QString hostName = QString());

public slots:
    void onReadyRead();
    void postHeartBeatFinished(QNetworkReply *reply);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void findOwnAddresses();
    void handleDatagram();
    void postHeartBeat(const QString &ip);
    void postFileSharing(const QString &ip);
    bool makeRoomLocked(const QString &ip);
    void forgetSilentLocked();
    QUrl serviceUrl(const QString &ip, const QString &path) const;

    Options m_options;
    QUdpSocket *reciver = nullptr;
    QUdpSocket *sendSocket = nullptr;
    QStringList selfIpList;
    QMap<QString, int> peerMisses;
    QMap<QString, QString> peerNameTable;
    QHash<QString, qint64> peerLastHeard; // the tick each known address was last heard on
    qint64 m_tick = 0;
    QSet<QString> m_probing; // addresses whose probe awaits its answer; GUI thread
    mutable QMutex peerLock;
    int missLimit = 0;
    QNetworkAccessManager *networkManager = nullptr;
    int m_timerId = 0;
};
