#pragma once

#include <QObject>

class HttpRequestHandler;
class QSettings;

// The embedded HTTP server. It reads "host" (empty: every address) and "port"
// from the settings' current group, listens at construction and hands each
// request to the request handler; without a handler every request gets 404.
class HttpListener : public QObject
{
    Q_OBJECT

public:
    HttpListener(const QSettings *settings, HttpRequestHandler *requestHandler,
                 QObject *parent = nullptr);
    ~HttpListener() override;

    void listen();
    void close();
    bool isListening() const;
    quint16 serverPort() const;

private:
    class Server;

    const QSettings *m_settings;
    Server *m_server = nullptr;
    HttpRequestHandler *m_handler;
};
