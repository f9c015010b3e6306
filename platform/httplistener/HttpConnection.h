#pragma once

#include "HttpRequestParser.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>

#include <atomic>

class HttpConnection;
class HttpRequest;
class HttpRequestHandler;
class QTcpSocket;
class QThread;
class QTimer;

// The listener's limits, from its settings.
struct HttpListenerLimits
{
    qint64 maxRequestSize = 0;
    int readTimeoutMs = 0;
    int maxConnections = 0;
    qint64 maxBodyMemory = 0;
    qint64 maxBodyMemoryPerPeer = 0;
    int bodyStallMs = 0;
    qint64 bodyMinRate = 0; // bytes a second, over each stall time
};

// The bytes of the request bodies being read at once, over every connection
// of one listener and of each peer address: a body is read only when its
// whole length still fits in both, so that one peer never holds more than
// its share. Safe from any thread.
class HttpBodyBudget
{
public:
    HttpBodyBudget(qint64 limit, qint64 perPeer) : m_limit(limit), m_perPeer(perPeer) {}
    // Takes the bytes for the peer; false (nothing taken) when they do not fit.
    bool take(const QString &peer, qint64 bytes);
    void give(const QString &peer, qint64 bytes);
    qint64 used() const;

private:
    const qint64 m_limit;
    const qint64 m_perPeer;
    mutable QMutex m_mutex;
    qint64 m_used = 0;
    QHash<QString, qint64> m_usedBy;
};

// The open connections of one listener, shared by its accept thread (which
// adds them) and its connection threads (which remove them as they close).
class HttpConnectionTable
{
public:
    void add(HttpConnection *connection);
    void remove(HttpConnection *connection);
    // Makes room for one more connection under `limit`: when the open ones
    // (not already being closed) reach it, the one that has waited longest
    // without sending anything and is not being served is asked to close.
    // False when every open connection is being served.
    bool makeRoom(int limit);
    int size() const;
    QList<HttpConnection *> connectionsOn(const QThread *thread) const;

private:
    mutable QMutex m_mutex;
    QSet<HttpConnection *> m_connections;
};

// One accepted connection on a connection thread: reads requests with the
// parser, hands each complete one to the request handler on this thread and
// writes the answer. Once a request's headers are in, the handler says
// whether it wants the body; an unwanted body is read and dropped, a wanted
// one takes its length from the listener's body budget while it is read and
// served, and is refused with 503 when it does not fit. A refused request is
// answered with its status and the connection closed; a connection that
// sends nothing for the read time-out is closed, one whose body being read
// stalls (no byte for the stall time) or falls below the lowest rate (fewer
// bytes in a stretch of the stall time than the rate brings in it) too,
// giving its bytes back. The handler hears of every request whose body it
// never gets (HttpRequestHandler::bodyLost).
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    HttpConnection(HttpRequestHandler *handler, const HttpListenerLimits &limits, HttpConnectionTable *table,
                   HttpBodyBudget *budget);
    ~HttpConnection() override;

    // Takes over the accepted socket; runs on the connection's thread.
    void start(qintptr descriptor);

    qint64 lastActivity() const { return m_lastActivity; }
    bool isBusy() const { return m_busy; }
    bool isClosing() const { return m_closing; }
    // Asks the connection to close; safe from any thread.
    void evict();

private:
    void onReadyRead();
    bool admitBody();
    // The request being read, without its body.
    HttpRequest head() const;
    void releaseBody();
    // A wanted body is being read (its bytes are taken, it is not served yet).
    bool readingBody() const;
    void serve();
    void refuse(int status);
    void send(int status, const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body,
              bool keepAlive);
    void touch();
    // At the end of each stall time while a body is read.
    void checkBodyRate();
    void finish();

    HttpRequestHandler *m_handler;
    HttpListenerLimits m_limits;
    HttpConnectionTable *m_table;
    HttpBodyBudget *m_budget;
    QHostAddress m_peerAddress; // kept: a closed socket forgets it
    QString m_peer; // the budget's key of the peer address
    qint64 m_bodyTaken = 0; // of the budget, for the body being read or served
    QTcpSocket *m_socket = nullptr;
    QTimer *m_timer = nullptr;
    QTimer *m_rateTimer = nullptr;
    qint64 m_bytesThisStretch = 0; // of the body being read, since the rate was last checked
    HttpRequestParser m_parser;
    QByteArray m_buffer;
    bool m_discarding = false;
    bool m_continueSent = false;
    std::atomic<qint64> m_lastActivity{0};
    std::atomic<bool> m_busy{false};
    std::atomic<bool> m_closing{false};
};
