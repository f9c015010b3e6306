#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QUrlQuery>

// One received request, as the request handler sees it.
class HttpRequest
{
public:
    HttpRequest(QByteArray method, QByteArray path, const QByteArray &query,
                QList<QPair<QByteArray, QByteArray>> headers, QByteArray body, QHostAddress peer);

    QByteArray getMethod() const { return m_method; }
    // The decoded path, "/" and below.
    QByteArray getPath() const { return m_path; }
    // First header of that name (case-insensitive); empty when absent.
    QByteArray getHeader(const QByteArray &name) const;
    QByteArray getParameter(const QByteArray &name) const;
    const QByteArray &getBody() const { return m_body; }
    QHostAddress getPeerAddress() const { return m_peer; }

private:
    QByteArray m_method;
    QByteArray m_path;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QUrlQuery m_query;
    QByteArray m_body;
    QHostAddress m_peer;
};
