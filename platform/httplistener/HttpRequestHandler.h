#pragma once

#include <QObject>

class HttpRequest;
class HttpResponse;

// Answers the requests of a listener. This base answers every request with
// 404; the program's request mapper derives from it.
class HttpRequestHandler : public QObject
{
    Q_OBJECT

public:
    explicit HttpRequestHandler(QObject *parent = nullptr);

    // Asked once a request's line and headers are in, before any of its
    // body is read (`head` has no body): whether the body is wanted. An
    // unwanted body is read and dropped, and the request is then served
    // without it. On the connection's thread, like service(); this base
    // wants every body.
    virtual bool wantsBody(const HttpRequest &head, qint64 length);
    virtual void service(HttpRequest &request, HttpResponse &response);
    // Called instead of service() for a request whose headers are in but
    // whose body never reaches the handler: refused with `status` for its
    // size (413) or for the bytes the listener reads at once (503), or cut
    // off (status 0) when its connection closes before a wanted body is
    // whole (the peer gone, the body stalled or too slow, the connection
    // taken to make room). `head` has no body. On the connection's thread;
    // not called as the listener closes. This base does nothing.
    virtual void bodyLost(const HttpRequest &head, int status);
};
