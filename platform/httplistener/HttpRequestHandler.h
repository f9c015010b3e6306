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

    virtual void service(HttpRequest &request, HttpResponse &response);
};
