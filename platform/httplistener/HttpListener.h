#pragma once

#include <QObject>

#include <memory>

class HttpRequestHandler;
class QSettings;

// The embedded HTTP server. It reads from the settings' current group:
// "host" (empty: every address), "port" (absent: the default port it is
// given; 0 or none: it does not listen; a text that is no whole number 0 to
// 65535 is refused with a warning and the default port used),
// "maxRequestSize" (bytes; a larger request is answered with 413 before its
// body is read), "readTimeout" (ms a connection may stay silent before it
// is closed), "maxConnections" (open connections; at the limit a new one
// replaces the one that has been silent longest), "maxBodyMemory" (bytes of the request bodies read at once over
// all connections, twice maxRequestSize unless set; a body that does not fit
// is answered with 503 before it is read), "maxBodyMemoryPerPeer" (the share
// of them one peer address may hold, maxRequestSize unless set: a body beyond
// it is answered with 503 too), "bodyStallTimeout" (ms a body being read
// may bring no byte before its connection is closed, 10 s unless set) and
// "bodyMinRate" (bytes a second a body being read must bring, counted over
// each stretch of bodyStallTimeout, or its connection is closed; 2048 unless
// set). It listens at construction. Connections are read and served on
// threads of their own, never on the thread that made the listener; each
// complete request goes to the request handler on such a thread, so the
// handler must be safe to call from several threads at once. Without a
// handler every request gets 404. A malformed request is answered with 400.
class HttpListener : public QObject
{
    Q_OBJECT

public:
    HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler, QObject *parent = nullptr,
                 quint16 defaultPort = 0);
    // Stops accepting, closes every connection and waits for requests being
    // served.
    ~HttpListener() override;

    void listen();
    void close();
    bool isListening() const;
    quint16 serverPort() const;
    // Connections open at this moment.
    int openConnections() const;

private:
    class Impl;

    const QSettings *m_settings;
    HttpRequestHandler *m_handler;
    quint16 m_defaultPort;
    std::unique_ptr<Impl> m_impl;
};

// The longest a body being read may bring no byte under these settings
// ("bodyStallTimeout" of their current group; 10 s unless set to a whole
// number above 0), in ms.
int bodyStallTimeoutMs(const QSettings *settings);

// The largest request these settings let in ("maxRequestSize" of their
// current group; 150,000,000 unless set to a whole number above 0), in
// bytes.
qint64 maxRequestSizeBytes(const QSettings *settings);
