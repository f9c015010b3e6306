#pragma once

#include "SingleInstanceMessage.h"

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;
class QTimer;

// Decides whether this process is the first running copy of a program for the
// current user, and carries short text messages from later copies to the
// first. The first copy holds a lock file and listens on a local socket; a
// lock left behind by a crashed copy is taken over, because the lock file
// names a process that no longer runs.
class SingleInstanceGuard : public QObject
{
    Q_OBJECT

public:
    // Messages longer than this are dropped by the receiving copy.
    static constexpr int maxMessageBytes = SingleInstanceMessage::maxBytes;
    // A later copy that has not sent its whole message this long after it
    // connected is dropped, so it cannot hold the first copy's socket.
    static constexpr int clientTimeoutMs = 2000;

    explicit SingleInstanceGuard(const QString &appId, QObject *parent = nullptr);
    ~SingleInstanceGuard() override;

    QString id() const { return m_appId; }
    // True when another copy holds the lock; this copy then only sends.
    bool isRunning() const { return !m_primary; }
    // Delivers the message to the first copy; waits at most timeoutMs for its
    // acknowledgement. False when this copy is the first or nobody answered.
    bool sendMessage(const QString &message, int timeoutMs);

    QString serverName() const { return m_serverName; }

signals:
    void messageReceived(const QString &message);

private:
    void listen();
    void acceptConnection();
    void readMessage(QLocalSocket *socket, QTimer *timeout);

    QString m_appId;
    QString m_serverName;
    QLockFile m_lock;
    QLocalServer *m_server = nullptr;
    bool m_primary = false;
};
