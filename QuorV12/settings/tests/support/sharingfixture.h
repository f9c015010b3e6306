#pragma once

#include "settings/heartbeat.h"
#include "testing/isolatedfolders.h"

#include "HttpListener.h"
#include "HttpRequest.h"
#include "HttpRequestHandler.h"
#include "HttpResponse.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QMutex>
#include <QHostAddress>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

// Free ports on loopback: TCP for a listener, UDP for a discovery.
quint16 freeTcpPort(const QHostAddress &address = QHostAddress::LocalHost);
quint16 freeUdpPort();

// One isolated home for the whole test program (the settings caches keep the
// first paths they see), and the discovery options of the program's own
// instance: loopback only, ports of its own (returned).
IsolatedFolders &sharedFolders();
heartBeat::Options useLoopbackDiscovery();

// The folders the data browser gives the file browser, in its order: the
// category numbers.
QStringList browserCategoryFolders();

// A listener on host:port with the given request handler and limits.
std::unique_ptr<HttpListener> startListener(QSettings &settings, const QString &host, quint16 port,
                                            HttpRequestHandler *handler, qint64 maxRequestSize = 150000000);

struct CurlAnswer
{
    int status = 0;
    QByteArray body;
};

// POSTs body with curl from source address `from` (it must be a loopback
// address) and returns the status and body.
CurlAnswer curlPost(const QString &url, const QByteArray &body, const QString &from = QStringLiteral("127.0.0.1"));

// Runs the event loop until done() or timeoutMs.
bool waitFor(const std::function<bool()> &done, int timeoutMs = 5000);

// Sends one discovery datagram with `name` from `from` to the discovery port.
void announceFrom(const QString &from, quint16 discoveryPort, const QByteArray &name);

// The service of a peer: answers probes with its name, records every request.
class PeerService : public HttpRequestHandler
{
public:
    explicit PeerService(QByteArray name) : m_name(std::move(name)) { clock.start(); }
    void service(HttpRequest &request, HttpResponse &response) override
    {
        QMutexLocker lock(&mutex);
        requests.push_back({clock.elapsed(), request.getPath(), request.getBody()});
        if (request.getPath() == "/OrvUDPHartbeat")
            response.write(m_name);
    }
    struct Seen
    {
        qint64 atMs;
        QByteArray path;
        QByteArray body;
    };
    std::vector<Seen> seen()
    {
        QMutexLocker lock(&mutex);
        return requests;
    }
    QElapsedTimer clock;

private:
    QByteArray m_name;
    QMutex mutex;
    std::vector<Seen> requests;
};
