/*
 * Supplies the defaults a derived handler overrides: every body is wanted, a lost one is ignored,
 * and the answer is 404.
 */
#include "HttpRequestHandler.h"

#include "HttpResponse.h"

HttpRequestHandler::HttpRequestHandler(QObject *parent) : QObject(parent) {}

bool HttpRequestHandler::wantsBody(const HttpRequest &, qint64)
{
    return true;
}

void HttpRequestHandler::bodyLost(const HttpRequest &, int) {}

void HttpRequestHandler::service(HttpRequest &, HttpResponse &response)
{
    response.setStatus(404, "Not Found");
    response.write("404 Not Found", true);
}
