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
};
