/*
 * Serves HTTP/1.1 requests on one socket, one after another, and keeps the shared counts that
 * limit how many connections and body bytes are held at a time. Bytes go from onReadyRead into the
 * parser; a body ahead must first pass admitBody, and a complete request goes through serve to the
 * handler and back out through send. A request that cannot be taken ends in refuse, while
 * time-outs, slow bodies, evictions and disconnects end in finish, which deletes the connection.
 * The table and the budget are shared between connections and guarded by their own mutexes. A
 * connection enters the table when constructed and leaves it when destroyed, giving back its body
 * bytes first.
 */
#include "HttpConnection.h"

#include "HttpRequest.h"
#include "HttpRequestHandler.h"
#include "HttpResponse.h"

#include <QLoggingCategory>
#include <QTcpSocket>
#include <QTimer>
#include <QtNumeric>

#include <chrono>
#include <limits>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <sys/socket.h>
#endif

namespace {

Q_LOGGING_CATEGORY(lcHttpConnection, "platform.http.connection", QtWarningMsg)

// How long a refused request's remaining bytes are read and dropped before
// the connection closes, so that the client reads the refusal.
constexpr int kDiscardMs = 2000;
// Bytes a socket takes from the system at a time.
constexpr qint64 kSocketReadBuffer = 256 * 1024;

// Milliseconds of a clock that never goes back, so that setting the system time cannot upset which
// connection has been idle longest.
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QByteArray reasonPhrase(int status)
{
    struct Reason
    {
        int status;
        const char *text;
    };
    static constexpr Reason reasons[] = {
        {200, "OK"},
        {400, "Bad Request"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {409, "Conflict"},
        {413, "Payload Too Large"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {503, "Service Unavailable"},
    };
    for (const Reason &reason : reasons) {
        if (reason.status == status)
            return reason.text;
    }
    // A status not in the table still gets a phrase, so the status line keeps its three parts.
    return "Status";
}

} // namespace

void HttpConnectionTable::add(HttpConnection *connection)
{
    QMutexLocker lock(&m_mutex);
    m_connections.insert(connection);
}

void HttpConnectionTable::remove(HttpConnection *connection)
{
    QMutexLocker lock(&m_mutex);
    m_connections.remove(connection);
}

int HttpConnectionTable::size() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_connections.size());
}

// The connections living on `thread`. The lock covers only the gathering; the pointers returned do
// not keep the connections alive.
QList<HttpConnection *> HttpConnectionTable::connectionsOn(const QThread *thread) const
{
    QMutexLocker lock(&m_mutex);
    QList<HttpConnection *> found;
    for (HttpConnection *connection : m_connections) {
        if (connection->thread() == thread)
            found.append(connection);
    }
    return found;
}

// Makes sure one more connection fits under `limit`, evicting the one idle longest if need be;
// false when all open ones are busy. With a limit of 3 and three open, one busy and the others
// last active at 500 and 900, the one at 500 goes.
bool HttpConnectionTable::makeRoom(int limit)
{
    QMutexLocker lock(&m_mutex);
    int open = 0;
    HttpConnection *oldest = nullptr;
    for (HttpConnection *connection : std::as_const(m_connections)) {
        // A connection on its way out takes no place, and cannot be chosen a second time.
        if (connection->isClosing())
            continue;
        ++open;
        if (!connection->isBusy() && (!oldest || connection->lastActivity() < oldest->lastActivity()))
            oldest = connection;
    }
    if (open < limit)
        return true;
    if (!oldest)
        return false;
    // Under the lock: the connection cannot be destroyed before the call is
    // posted, and a posted call dies with its receiver.
    oldest->evict();
    return true;
}

// Reserves `bytes` for a body, all or nothing. With a limit of 100 and 70 used, 25 bytes fit the
// total; if the peer has 20 of its 40 already, they exceed its share and nothing is taken.
bool HttpBodyBudget::take(const QString &peer, qint64 bytes)
{
    QMutexLocker lock(&m_mutex);
    const qint64 usedByPeer = m_usedBy.value(peer);
    // Compared with what is left, as adding a huge `bytes` to the amount used could overflow.
    if (bytes > m_limit - m_used || bytes > m_perPeer - usedByPeer)
        return false;
    if (bytes > 0) {
        m_used += bytes;
        m_usedBy.insert(peer, usedByPeer + bytes);
    }
    return true;
}

void HttpBodyBudget::give(const QString &peer, qint64 bytes)
{
    if (bytes == 0)
        return;
    QMutexLocker lock(&m_mutex);
    m_used -= bytes;
    const auto it = m_usedBy.find(peer);
    // A peer with nothing left loses its entry, so the map does not grow with every address ever
    // seen.
    if (it != m_usedBy.end() && (*it -= bytes) <= 0)
        m_usedBy.erase(it);
}

qint64 HttpBodyBudget::used() const
{
    QMutexLocker lock(&m_mutex);
    return m_used;
}

HttpConnection::HttpConnection(HttpRequestHandler *handler, const HttpListenerLimits &limits,
                               HttpConnectionTable *table, HttpBodyBudget *budget)
    : m_handler(handler), m_limits(limits), m_table(table), m_budget(budget), m_parser(limits.maxRequestSize)
{
    m_lastActivity = steadyMs();
    m_table->add(this);
}

HttpConnection::~HttpConnection()
{
    releaseBody();
    m_table->remove(this);
}

void HttpConnection::start(qintptr descriptor)
{
    m_socket = new QTcpSocket(this);
    // What the peer sends waits in the system's buffer until it is taken:
    // bodies being dropped are never gathered here.
    m_socket->setReadBufferSize(kSocketReadBuffer);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    // One timer for all waits; touch sets its length by what the connection is doing.
    connect(m_timer, &QTimer::timeout, this, [this] {
        qCDebug(lcHttpConnection) << (readingBody() ? "body stalled, closing" : "read time-out, closing")
                                  << m_socket->peerAddress().toString();
        finish();
    });
    m_rateTimer = new QTimer(this);
    connect(m_rateTimer, &QTimer::timeout, this, &HttpConnection::checkBodyRate);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::finish);
    // The connection is in the table since its constructor, so evict may have marked it before it
    // got its socket.
    if (!m_socket->setSocketDescriptor(descriptor) || m_closing) {
        finish();
        return;
    }
    // One share of the body budget per peer address, IPv4 also when it
    // comes mapped into IPv6.
    m_peerAddress = m_socket->peerAddress();
    bool isIpv4 = false;
    const quint32 ipv4 = m_peerAddress.toIPv4Address(&isIpv4);
    m_peer = isIpv4 ? QHostAddress(ipv4).toString() : m_peerAddress.toString();
    touch();
    // Bytes already buffered are handled now instead of waiting for the next readyRead.
    if (m_socket->bytesAvailable() > 0)
        onReadyRead();
}

// May be called from another thread: it only sets the flag and posts finish to the connection's
// own thread. The exchange lets just the first caller post, and a connection already closing is
// left alone.
void HttpConnection::evict()
{
    if (m_closing.exchange(true))
        return;
    QMetaObject::invokeMethod(this, &HttpConnection::finish, Qt::QueuedConnection);
}

// True from the admission of a body until its request is served. While the handler runs, the body
// is whole and no longer counts as being read.
bool HttpConnection::readingBody() const
{
    return m_bodyTaken > 0 && !m_busy;
}

// Notes activity and starts the wait anew. With a read time-out of 30000 ms and a stall limit of
// 5000 ms, the wait is 5000 while a body is read, 2000 while discarding and 30000 otherwise; the
// read time-out caps the other two.
void HttpConnection::touch()
{
    m_lastActivity = steadyMs();
    int waitMs = m_limits.readTimeoutMs;
    if (m_discarding)
        waitMs = qMin(kDiscardMs, waitMs);
    else if (readingBody())
        waitMs = qMin(m_limits.bodyStallMs, waitMs);
    m_timer->start(waitMs);
}

// Runs once per stretch of bodyStallMs while a body is read, and catches one that trickles in just
// often enough to keep the stall timer from firing. At 1000 bytes a second and 5000 ms, a stretch
// must bring 1000 * 5000 / 1000 = 5000 bytes.
void HttpConnection::checkBodyRate()
{
    qint64 wanted = 0;
    if (qMulOverflow(m_limits.bodyMinRate, qint64(m_limits.bodyStallMs), &wanted))
        wanted = std::numeric_limits<qint64>::max();
    wanted /= 1000;
    if (m_bytesThisStretch < wanted) {
        qCDebug(lcHttpConnection) << "body slower than" << m_limits.bodyMinRate << "bytes a second, closing"
                                  << m_socket->peerAddress().toString();
        finish();
        return;
    }
    m_bytesThisStretch = 0;
}

void HttpConnection::finish()
{
    // Asked before releaseBody, which clears the count readingBody looks at. So a second call of
    // finish does not report the same body again.
    if (readingBody())
        m_handler->bodyLost(head(), 0);
    releaseBody();
    m_closing = true;
    if (m_timer)
        m_timer->stop();
    if (m_socket) {
        // Without this, abort would emit disconnected and call finish again from within itself.
        m_socket->disconnect(this);
        m_socket->abort();
    }
    deleteLater();
}

void HttpConnection::onReadyRead()
{
    if (!m_socket)
        return;
    // Read everything, also while discarding, so that nothing piles up in
    // the socket's own buffer.
    QByteArray incoming = m_socket->readAll();
    // While discarding, this returns before touch, so a client that keeps sending cannot extend
    // the time given to a refused request.
    if (incoming.isEmpty() || m_discarding || m_closing)
        return;
    if (readingBody())
        m_bytesThisStretch += incoming.size();
    touch();
    if (m_buffer.isEmpty())
        m_buffer = std::move(incoming);
    else
        m_buffer.append(incoming);
    // One read may hold several requests; the loop goes on until the parser needs more bytes or
    // the connection is closing.
    while (!m_closing && !m_discarding) {
        const HttpRequestParser::State state = m_parser.feed(m_buffer);
        if (state == HttpRequestParser::State::Failed) {
            // Only a size refusal comes with the request's headers whole.
            if (m_parser.errorStatus() == 413)
                m_handler->bodyLost(head(), 413);
            refuse(m_parser.errorStatus());
            return;
        }
        if (state == HttpRequestParser::State::BodyAhead) {
            if (!admitBody()) {
                m_handler->bodyLost(head(), 503);
                refuse(503);
                return;
            }
            continue;
        }
        // Sent once per request. A body refused by admitBody has returned above, so a client
        // waiting for this line gets the 503 instead.
        if (state == HttpRequestParser::State::Body && m_parser.expectsContinue() && !m_continueSent) {
            m_socket->write("HTTP/1.1 100 Continue\r\n\r\n");
            m_continueSent = true;
        }
        if (state != HttpRequestParser::State::Complete)
            return;
        m_continueSent = false;
        serve();
    }
}

// The request without its body, for the handler's questions and reports about a body not yet
// there.
HttpRequest HttpConnection::head() const
{
    return HttpRequest(m_parser.method(), m_parser.path(), m_parser.query(), m_parser.headers(), {}, m_peerAddress);
}

// Decides on a body before it is read. One the handler does not want is skipped but its request
// goes on; false only when the budget has no room, and then nothing is reserved.
bool HttpConnection::admitBody()
{
    const qint64 length = m_parser.contentLength();
    const HttpRequest head = this->head();
    if (!m_handler->wantsBody(head, length)) {
        qCDebug(lcHttpConnection) << "body not wanted, dropped:" << head.getPath() << length;
        m_parser.skipBody();
        return true;
    }
    if (!m_budget->take(m_peer, length)) {
        qCDebug(lcHttpConnection) << "body of" << length << "bytes over the budget or the share of" << m_peer
                                  << "with" << m_budget->used() << "bytes being read";
        return false;
    }
    m_bodyTaken = length;
    m_parser.readBody();
    // From here on the body may not stall, nor fall below the lowest rate.
    touch();
    m_bytesThisStretch = 0;
    m_rateTimer->start(m_limits.bodyStallMs);
    return true;
}

void HttpConnection::releaseBody()
{
    m_budget->give(m_peer, m_bodyTaken);
    m_bodyTaken = 0;
    if (m_rateTimer)
        m_rateTimer->stop();
}

void HttpConnection::serve()
{
    // Read before the parser is reset for the next request.
    const bool keepAlive = m_parser.keepAlive();
    HttpResponse response;
    {
        HttpRequest request(m_parser.method(), m_parser.path(), m_parser.query(), m_parser.headers(),
                            m_parser.takeBody(), m_socket->peerAddress());
        m_parser.reset();
        // Keeps makeRoom from evicting this connection while the handler works.
        m_busy = true;
        m_handler->service(request, response);
        m_busy = false;
    }
    // The body is gone with the request.
    releaseBody();
    send(response.getStatusCode(), response.getHeaders(), response.getBody(), keepAlive);
    if (!keepAlive) {
        m_closing = true;
        m_timer->stop();
        // Sends what is still queued before closing; the disconnected signal then leads to finish.
        m_socket->disconnectFromHost();
        return;
    }
    touch();
}

void HttpConnection::refuse(int status)
{
    qCDebug(lcHttpConnection) << "refused with" << status << m_socket->peerAddress().toString();
    send(status, {}, {}, false);
    // shutdown works on the descriptor and knows nothing of Qt's write buffer, so the answer has
    // to be handed to the system first.
    m_socket->flush();
    // Stop sending, then read and drop what the client still sends for a
    // moment, so that the refusal is not lost in a reset.
    ::shutdown(int(m_socket->socketDescriptor()), 1);
    m_buffer.clear();
    m_discarding = true;
    // Takes the connection out of makeRoom's count. m_discarding has to be set before touch, which
    // then picks the short wait.
    m_closing = true;
    touch();
}

void HttpConnection::send(int status, const QList<QPair<QByteArray, QByteArray>> &headers, const QByteArray &body,
                          bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &header : headers) {
        // These two are written below from the real body size and `keepAlive`; a handler's own
        // would stand there twice or contradict them.
        if (header.first.compare("Content-Length", Qt::CaseInsensitive) != 0 &&
            header.first.compare("Connection", Qt::CaseInsensitive) != 0)
            head += header.first + ": " + header.second + "\r\n";
    }
    head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    head += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
    m_socket->write(head);
    if (!body.isEmpty())
        m_socket->write(body);
}
