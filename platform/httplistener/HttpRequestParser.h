#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

// Reads one HTTP/1.x request at a time from the bytes of a connection. It
// takes what it needs from the front of the buffer it is fed and leaves the
// rest (the start of a pipelined request). Limits: the request line and
// headers together at most kMaxHeaderBytes, and the whole request at most
// maxRequestSize; a request that announces a larger body is refused before
// any of the body is read. A body comes only with Content-Length; any
// Transfer-Encoding is refused. Once the headers of a request with a body
// are in, the parser waits (BodyAhead) until the caller decides to keep the
// body (readBody) or to read and drop it (skipBody).
class HttpRequestParser
{
public:
    enum class State { RequestLine, Headers, BodyAhead, Body, Complete, Failed };

    static constexpr int kMaxHeaderBytes = 64 * 1024;

    explicit HttpRequestParser(qint64 maxRequestSize);

    State feed(QByteArray &buffer);
    State state() const { return m_state; }
    // True once any byte of the current request has been taken.
    bool started() const { return m_consumed > 0; }
    // The status to answer a failed request with (400, 413, 431, 501).
    int errorStatus() const { return m_errorStatus; }

    QByteArray method() const { return m_method; }
    QByteArray target() const { return m_target; }
    // The percent-decoded path of the target and its raw query.
    QByteArray path() const { return m_path; }
    QByteArray query() const { return m_query; }
    QByteArray version() const { return m_version; }
    const QList<QPair<QByteArray, QByteArray>> &headers() const { return m_headers; }
    QByteArray header(const QByteArray &name) const;
    QByteArray takeBody() { return std::move(m_body); }
    // The body's length announced by Content-Length.
    qint64 contentLength() const { return m_contentLength; }
    // In BodyAhead: the body is kept, or read and dropped (the request then
    // completes with an empty body).
    void readBody();
    void skipBody();
    // Whether the connection stays open after the answer.
    bool keepAlive() const;
    // The client waits for "100 Continue" before it sends the body.
    bool expectsContinue() const;

    // Ready for the next request on the same connection.
    void reset();

private:
    State fail(int status);
    bool parseRequestLine(const QByteArray &line);
    bool parseHeaderLine(const QByteArray &line);
    State headersDone();

    qint64 m_maxRequestSize;
    State m_state = State::RequestLine;
    int m_errorStatus = 0;
    qint64 m_consumed = 0;
    qint64 m_contentLength = 0;
    qint64 m_bodyRead = 0;
    bool m_skipping = false;
    QByteArray m_method;
    QByteArray m_target;
    QByteArray m_path;
    QByteArray m_query;
    QByteArray m_version;
    QList<QPair<QByteArray, QByteArray>> m_headers;
    QByteArray m_body;
};
