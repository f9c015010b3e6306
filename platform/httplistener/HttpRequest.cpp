#include "HttpRequest.h"

#include <QHttpServerRequest>
#include <QMetaEnum>

HttpRequest::HttpRequest(const QHttpServerRequest &request)
    : m_method(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()))),
      m_path(request.url().path().toUtf8()),
      m_headers(request.headers()),
      m_query(request.query()),
      m_body(request.body()),
      m_peer(request.remoteAddress())
{
    m_method = m_method.toUpper();
}

QByteArray HttpRequest::getHeader(const QByteArray &name) const
{
    for (const auto &header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return header.second;
    }
    return {};
}

QByteArray HttpRequest::getParameter(const QByteArray &name) const
{
    return m_query.queryItemValue(QString::fromUtf8(name), QUrl::FullyDecoded).toUtf8();
}
