#pragma once

#include <QHostAddress>
#include <QMap>
#include <QMutex>
#include <QObject>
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

    // The last name heard from the address; empty when never heard.
    QString hostNameOf(const QString &ip) const;
    // Whether the address ever announced itself.
    bool wasHeard(const QString &ip) const;
    QMap<QString, QString> peerNames() const;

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
    QUrl serviceUrl(const QString &ip, const QString &path) const;

    Options m_options;
    QUdpSocket *reciver = nullptr;
    QUdpSocket *sendSocket = nullptr;
    QStringList selfIpList;
    QMap<QString, int> peerMisses;
    QMap<QString, QString> peerNameTable;
    mutable QMutex peerLock;
    int missLimit = 0;
    QNetworkAccessManager *networkManager = nullptr;
    int m_timerId = 0;
};
