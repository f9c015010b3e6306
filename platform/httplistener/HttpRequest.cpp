/*
 * Keeps the parts of one request as they are handed over and answers lookups on them. The method
 * is upper-cased and the query split into items at construction, so both lookups work on prepared
 * data.
 */
#include "HttpRequest.h"

HttpRequest::HttpRequest(QByteArray method, QByteArray path, const QByteArray &query,
                         QList<QPair<QByteArray, QByteArray>> headers, QByteArray body, QHostAddress peer)
    : m_method(std::move(method).toUpper()),
      m_path(std::move(path)),
      m_headers(std::move(headers)),
      m_query(QString::fromLatin1(query)),
      m_body(std::move(body)),
      m_peer(std::move(peer))
{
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
    // Of several items with the same name the first one counts; an absent name gives an empty
    // result.
    return m_query.queryItemValue(QString::fromUtf8(name), QUrl::FullyDecoded).toUtf8();
}
