#include "HttpListener.h"

#include "HttpConnection.h"
#include "HttpRequestHandler.h"

#include <QLoggingCategory>
#include <QSettings>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <vector>

namespace {

// platform.http: the listener's start and failures.
Q_LOGGING_CATEGORY(lcHttp, "platform.http", QtInfoMsg)

constexpr qint64 kDefaultMaxRequestSize = 150000000;
constexpr int kDefaultReadTimeoutMs = 60000;
constexpr int kDefaultMaxConnections = 200;
// A body that brings no byte for this long is dropped: a sender on the
// classroom network does not pause that long.
constexpr int kDefaultBodyStallMs = 10000;
// Nor does it send fewer bytes a second than this, counted over each stall
// time (16 kbit/s: a crowded classroom Wi-Fi still carries many times that
// for each PC, while a peer trickling a byte now and then falls far short).
constexpr qint64 kDefaultBodyMinRate = 2048;
constexpr int kListenBacklog = 4096; // the system caps it at its own limit

int connectionThreadCount()
{
    return qBound(2, QThread::idealThreadCount(), 8);
}

qint64 settingOr(const QSettings *settings, const char *key, qint64 fallback)
{
    bool ok = false;
    const qint64 value = settings->value(QLatin1String(key)).toLongLong(&ok);
    return ok && value > 0 ? value : fallback;
}

// The port of the settings: absent, the default; a whole number 0 to 65535
// as it is (0, or an empty value: none); anything else is no port, said in
// a warning, and the default is used.
quint16 configuredPort(const QSettings *settings, quint16 defaultPort)
{
    if (!settings || !settings->contains(QStringLiteral("port")))
        return defaultPort;
    const QString text = settings->value(QStringLiteral("port")).toString().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const uint port = text.toUInt(&ok);
    if (ok && port <= 0xFFFF)
        return quint16(port);
    qCWarning(lcHttp, "HttpListener: port %s is no port (0 to 65535): the default port %u is used", qPrintable(text),
              unsigned(defaultPort));
    return defaultPort;
}

// Accepts on its own thread and hands each connection to a connection
// thread in turn.
class AcceptServer : public QTcpServer
{
public:
    AcceptServer(HttpRequestHandler *handler, const HttpListenerLimits &limits, HttpConnectionTable *table,
                 HttpBodyBudget *budget, const std::vector<QThread *> &threads)
        : m_handler(handler), m_limits(limits), m_table(table), m_budget(budget), m_threads(threads)
    {
        // A burst of connections (a peer opening hundreds at once) must not
        // fill the system's queue of connections not yet accepted: a client
        // whose connection is dropped there tries again only a second later.
        setListenBacklogSize(kListenBacklog);
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (!m_table->makeRoom(m_limits.maxConnections)) {
            qCDebug(lcHttp, "HttpListener: every connection is being served, one more refused");
            QTcpSocket refused;
            refused.setSocketDescriptor(descriptor);
            refused.abort();
            return;
        }
        auto *connection = new HttpConnection(m_handler, m_limits, m_table, m_budget);
        QThread *thread = m_threads[m_next++ % m_threads.size()];
        connection->moveToThread(thread);
        QMetaObject::invokeMethod(connection, [connection, descriptor] { connection->start(descriptor); },
                                  Qt::QueuedConnection);
    }

private:
    HttpRequestHandler *m_handler;
    HttpListenerLimits m_limits;
    HttpConnectionTable *m_table;
    HttpBodyBudget *m_budget;
    std::vector<QThread *> m_threads;
    size_t m_next = 0;
};

} // namespace

class HttpListener::Impl
{
public:
    Impl(HttpRequestHandler *handler, const HttpListenerLimits &limits)
        : budget(limits.maxBodyMemory, limits.maxBodyMemoryPerPeer)
    {
        for (int i = 0; i < connectionThreadCount(); ++i) {
            auto *thread = new QThread;
            thread->setObjectName(QStringLiteral("http-connection-%1").arg(i));
            auto *context = new QObject;
            context->moveToThread(thread);
            thread->start();
            threads.push_back(thread);
            contexts.push_back(context);
        }
        acceptThread.setObjectName(QStringLiteral("http-accept"));
        server = new AcceptServer(handler ? handler : &fallback, limits, &table, &budget, threads);
        server->moveToThread(&acceptThread);
        acceptThread.start();
    }

    ~Impl()
    {
        QMetaObject::invokeMethod(server, [this] { delete server; }, Qt::BlockingQueuedConnection);
        acceptThread.quit();
        acceptThread.wait();
        // The connections' start calls were posted before this one, so every
        // connection of a thread exists by now and goes with it.
        for (size_t i = 0; i < threads.size(); ++i) {
            QThread *thread = threads[i];
            QMetaObject::invokeMethod(
                contexts[i], [this, thread] { qDeleteAll(table.connectionsOn(thread)); },
                Qt::BlockingQueuedConnection);
            thread->quit();
            thread->wait();
            delete contexts[i];
            delete thread;
        }
    }

    HttpRequestHandler fallback;
    HttpConnectionTable table;
    HttpBodyBudget budget;
    std::vector<QThread *> threads;
    std::vector<QObject *> contexts;
    QThread acceptThread;
    AcceptServer *server = nullptr;
};

int bodyStallTimeoutMs(const QSettings *settings)
{
    if (!settings)
        return kDefaultBodyStallMs;
    return int(qMin<qint64>(settingOr(settings, "bodyStallTimeout", kDefaultBodyStallMs), INT_MAX));
}

qint64 maxRequestSizeBytes(const QSettings *settings)
{
    return settings ? settingOr(settings, "maxRequestSize", kDefaultMaxRequestSize) : kDefaultMaxRequestSize;
}

HttpListener::HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent,
                           quint16 defaultPort)
    : QObject(parent), m_settings(settings), m_handler(requestHandler), m_defaultPort(defaultPort)
{
    listen();
}

HttpListener::~HttpListener()
{
    close();
}

void HttpListener::listen()
{
    if (m_impl)
        return;
    const QString host = m_settings ? m_settings->value(QStringLiteral("host")).toString() : QString();
    const quint16 port = configuredPort(m_settings, m_defaultPort);
    if (port == 0) {
        qCWarning(lcHttp, "HttpListener: port not configured");
        return;
    }
    HttpListenerLimits limits;
    limits.maxRequestSize = maxRequestSizeBytes(m_settings);
    limits.readTimeoutMs = int(qMin<qint64>(settingOr(m_settings, "readTimeout", kDefaultReadTimeoutMs), INT_MAX));
    limits.maxConnections = int(qMin<qint64>(settingOr(m_settings, "maxConnections", kDefaultMaxConnections), INT_MAX));
    limits.maxBodyMemory = settingOr(m_settings, "maxBodyMemory", 2 * limits.maxRequestSize);
    limits.maxBodyMemoryPerPeer =
        settingOr(m_settings, "maxBodyMemoryPerPeer", qMin(limits.maxRequestSize, limits.maxBodyMemory));
    limits.bodyStallMs = bodyStallTimeoutMs(m_settings);
    limits.bodyMinRate = settingOr(m_settings, "bodyMinRate", kDefaultBodyMinRate);

    auto impl = std::make_unique<Impl>(m_handler, limits);
    const QHostAddress address = host.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(host);
    bool listening = false;
    QMetaObject::invokeMethod(
        impl->server, [&] { return impl->server->listen(address, port); }, Qt::BlockingQueuedConnection, &listening);
    if (!listening) {
        qCWarning(lcHttp, "HttpListener: cannot bind on %s port %u", qPrintable(address.toString()), unsigned(port));
        return;
    }
    qCInfo(lcHttp, "HttpListener: listening on %s port %u", qPrintable(address.toString()), unsigned(port));
    m_impl = std::move(impl);
}

void HttpListener::close()
{
    m_impl.reset();
}

bool HttpListener::isListening() const
{
    return m_impl != nullptr;
}

quint16 HttpListener::serverPort() const
{
    return m_impl ? m_impl->server->serverPort() : 0;
}

int HttpListener::openConnections() const
{
    return m_impl ? m_impl->table.size() : 0;
}
