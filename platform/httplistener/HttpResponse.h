#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// The answer a request handler builds; the listener sends it when the handler
// returns. Status 200 unless set.
class HttpResponse
{
public:
    void setStatus(int statusCode, const QByteArray &description = {});
    void setHeader(const QByteArray &name, const QByteArray &value);
    // Appends to the body; lastPart is accepted for the handler's convenience,
    // the whole answer goes out at once.
    void write(const QByteArray &data, bool lastPart = false);

    int getStatusCode() const { return m_status; }
    QByteArray getStatusDescription() const { return m_description; }
    const QList<QPair<QByteArray, QByteArray>> &getHeaders() const { return m_headers; }
    QByteArray getBody() const { return m_body; }

private:
    int m_status = 200;
    QByteArray m_description;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
};
