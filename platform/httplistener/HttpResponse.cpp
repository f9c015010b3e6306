/*
 * Builds the answer in memory: a later status replaces an earlier one, while body pieces add up.
 */
#include "HttpResponse.h"

void HttpResponse::setStatus(int statusCode, const QByteArray &description)
{
    m_status = statusCode;
    m_description = description;
}

void HttpResponse::setHeader(const QByteArray &name, const QByteArray &value)
{
    // Names match whatever their case: "content-type" after "Content-Type" changes the value and
    // keeps the first spelling.
    for (auto &header : m_headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            header.second = value;
            return;
        }
    }
    m_headers.append({name, value});
}

void HttpResponse::write(const QByteArray &data, bool)
{
    m_body.append(data);
}
