#include "HttpListener.h"

#include "HttpRequest.h"
#include "HttpRequestHandler.h"
#include "HttpResponse.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QLoggingCategory>
#include <QSettings>
#include <QTcpServer>

namespace {

// platform.http: the listener's start and failures.
Q_LOGGING_CATEGORY(lcHttp, "platform.http", QtInfoMsg)

} // namespace

class HttpListener::Server : public QAbstractHttpServer
{
public:
    Server(HttpRequestHandler *handler, QObject *parent) : QAbstractHttpServer(parent), m_handler(handler) {}

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        HttpRequest wrapped(request);
        HttpResponse response;
        if (m_handler)
            m_handler->service(wrapped, response);
        else
            m_fallback.service(wrapped, response);

        QHttpServerResponder responder = makeResponder(request, socket);
        responder.writeStatusLine(QHttpServerResponder::StatusCode(response.getStatusCode()));
        for (const auto &header : response.getHeaders()) {
            if (header.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
                responder.writeHeader(header.first, header.second);
        }
        responder.writeHeader("Content-Length", QByteArray::number(response.getBody().size()));
        responder.writeBody(response.getBody());
        return true;
    }

    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override
    {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

private:
    HttpRequestHandler *m_handler;
    HttpRequestHandler m_fallback;
};

HttpListener::HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent)
    : QObject(parent), m_settings(settings), m_handler(requestHandler)
{
    listen();
}

HttpListener::~HttpListener()
{
    close();
}

void HttpListener::listen()
{
    if (m_server)
        return;
    const QString host = m_settings ? m_settings->value(QStringLiteral("host")).toString() : QString();
    const quint16 port = m_settings ? quint16(m_settings->value(QStringLiteral("port")).toUInt()) : 0;
    if (port == 0) {
        qCWarning(lcHttp, "HttpListener: port not configured");
        return;
    }
    auto *server = new Server(m_handler, this);
    const QHostAddress address = host.isEmpty() ? QHostAddress(QHostAddress::Any) : QHostAddress(host);
    if (server->listen(address, port) == 0) {
        qCWarning(lcHttp, "HttpListener: cannot bind on %s port %u", qPrintable(address.toString()), unsigned(port));
        delete server;
        return;
    }
    qCInfo(lcHttp, "HttpListener: listening on %s port %u", qPrintable(address.toString()), unsigned(port));
    m_server = server;
}

void HttpListener::close()
{
    delete m_server;
    m_server = nullptr;
}

bool HttpListener::isListening() const
{
    return m_server != nullptr;
}

quint16 HttpListener::serverPort() const
{
    return m_server && !m_server->servers().isEmpty() ? m_server->servers().constFirst()->serverPort() : 0;
}
