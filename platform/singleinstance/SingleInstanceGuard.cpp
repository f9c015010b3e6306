/*
 * Lets one process per user and application id hold a lock file in the temporary folder and listen
 * on a local socket for messages from later copies. The constructor tries the lock once and
 * listens only if it got it. In another copy, sendMessage connects, writes one frame and waits for
 * the acknowledgement byte. The owner lets a frame gather until it is complete, then acknowledges
 * it, closes the connection and emits messageReceived.
 */
#include "SingleInstanceGuard.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QRegularExpression>
#else
#include <unistd.h>
#endif

namespace {

// platform.singleinstance: failures of the first copy's socket.
Q_LOGGING_CATEGORY(lcSingleInstance, "platform.singleinstance", QtInfoMsg)

constexpr char kAck = '\x06';

// Socket and lock names are per user, so two users of one PC each get their
// own first copy and never block each other.
QString userSuffix()
{
#ifdef Q_OS_WIN
    QString user = qEnvironmentVariable("USERNAME");
    // The text becomes part of a file name, so only these characters stay: "Lab PC 1" gives
    // "LabPC1".
    user.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")));
    return user;
#else
    return QString::number(::getuid());
#endif
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &appId, QObject *parent)
    : QObject(parent),
      m_appId(appId),
      m_serverName(appId + QLatin1Char('-') + userSuffix()),
      m_lock(QDir(QDir::tempPath()).filePath(m_serverName + QStringLiteral(".lock")))
{
    // Only a dead owner makes the lock stale, never its age.
    m_lock.setStaleLockTime(0);
    m_primary = m_lock.tryLock(0);
    if (m_primary)
        listen();
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_server)
        m_server->close();
}

void SingleInstanceGuard::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, a socket of that name can only be a crashed copy's.
    QLocalServer::removeServer(m_serverName);
    // On failure the lock stays held and m_primary stays true: this copy runs on as the first,
    // only without receiving messages.
    if (!m_server->listen(m_serverName)) {
        qCWarning(lcSingleInstance, "Single instance: cannot listen on %s: %s", qPrintable(m_serverName),
                 qPrintable(m_server->errorString()));
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnection);
}

void SingleInstanceGuard::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // As the socket's child the timer is deleted with it. A client that connects but never
        // completes a frame is cut off after clientTimeoutMs.
        auto *timeout = new QTimer(socket);
        timeout->setSingleShot(true);
        connect(timeout, &QTimer::timeout, socket, &QLocalSocket::abort);
        timeout->start(clientTimeoutMs);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, timeout] { readMessage(socket, timeout); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Bytes may have arrived before readyRead was connected, and no further signal need come
        // for them.
        readMessage(socket, timeout);
    }
}

void SingleInstanceGuard::readMessage(QLocalSocket *socket, QTimer *timeout)
{
    using SingleInstanceMessage::Received;
    // peek leaves the bytes in the buffer, so a frame that arrives in pieces is judged again from
    // its start at each readyRead.
    const Received received = SingleInstanceMessage::read(socket->peek(socket->bytesAvailable()));
    if (received.state == Received::Refused) {
        socket->abort();
        return;
    }
    if (received.state == Received::Incomplete)
        return;
    timeout->stop();
    socket->readAll();
    const QString message = received.text;
    // The acknowledgement goes out before the signal, so the sender does not wait for the slots
    // that handle the message.
    socket->write(&kAck, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(message);
}

bool SingleInstanceGuard::sendMessage(const QString &message, int timeoutMs)
{
    if (m_primary)
        return false;
    const QByteArray bytes = SingleInstanceMessage::frame(message);
    if (bytes.size() > SingleInstanceMessage::headerBytes + maxMessageBytes)
        return false;
    // One deadline covers all the steps: of 5000 ms, 1200 spent on connecting leave 3800 for
    // writing and the answer.
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The first copy may hold the lock but not listen yet.
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        // A refused connection can fail at once, so the pause keeps the retries from spinning.
        QThread::msleep(50);
    }
    socket.write(bytes);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return false;
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return socket.read(1) == QByteArray(1, kAck);
}
