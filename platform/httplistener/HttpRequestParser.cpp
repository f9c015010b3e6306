/*
 * Turns the buffered bytes of a connection into one request with a state machine that can stop
 * after any byte and resume. feed() cuts off lines for parseRequestLine() and parseHeaderLine(),
 * then headersDone() settles on Complete, BodyAhead or Failed. In BodyAhead feed() takes nothing
 * until readBody() or skipBody() is called, and it must then be called again even for body bytes
 * already buffered. Complete and Failed last until reset().
 */
#include "HttpRequestParser.h"

#include <QUrl>

namespace {

// RFC 9110 token characters, for methods and header names.
bool isToken(const QByteArray &text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum && !QByteArrayView("!#$%&'*+-.^_`|~").contains(c))
            return false;
    }
    return true;
}

bool hasControlCharacter(const QByteArray &text)
{
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters without the cast.
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            return true;
    }
    return false;
}

} // namespace

HttpRequestParser::HttpRequestParser(qint64 maxRequestSize) : m_maxRequestSize(maxRequestSize) {}

// Assigning a fresh parser clears everything but the size limit, so no header, count or error of
// the last request carries over.
void HttpRequestParser::reset()
{
    *this = HttpRequestParser(m_maxRequestSize);
}

HttpRequestParser::State HttpRequestParser::fail(int status)
{
    m_errorStatus = status;
    m_state = State::Failed;
    return m_state;
}

QByteArray HttpRequestParser::header(const QByteArray &name) const
{
    for (const auto &entry : m_headers) {
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    }
    return {};
}

bool HttpRequestParser::keepAlive() const
{
    const QByteArray connection = header("Connection").toLower();
    // Without a Connection header HTTP/1.0 closes and HTTP/1.1 stays open.
    if (m_version == "HTTP/1.0")
        return connection.contains("keep-alive");
    return !connection.contains("close");
}

bool HttpRequestParser::expectsContinue() const
{
    return m_version == "HTTP/1.1" && header("Expect").compare("100-continue", Qt::CaseInsensitive) == 0;
}

HttpRequestParser::State HttpRequestParser::feed(QByteArray &buffer)
{
    while (m_state == State::RequestLine || m_state == State::Headers) {
        const qsizetype end = buffer.indexOf('\n');
        // With no newline yet, the whole buffer counts as the line so far, so an endless line is
        // refused instead of buffered on: after 65,000 bytes consumed, 537 more without a newline
        // pass the 65,536 limit.
        const qint64 lineBytes = end < 0 ? buffer.size() : end + 1;
        if (m_consumed + lineBytes > kMaxHeaderBytes)
            return fail(m_state == State::RequestLine ? 400 : 431);
        // The unfinished line stays in the buffer uncounted and is looked at again on the next
        // call.
        if (end < 0)
            return m_state;
        QByteArray line = buffer.left(end);
        buffer.remove(0, end + 1);
        m_consumed += lineBytes;
        if (line.endsWith('\r'))
            line.chop(1);
        if (m_state == State::RequestLine) {
            // An empty line before a request is tolerated (RFC 9112, 2.2).
            if (line.isEmpty() && m_method.isEmpty())
                continue;
            if (!parseRequestLine(line))
                return fail(400);
            m_state = State::Headers;
        } else if (line.isEmpty()) {
            // This sets m_state on every path, which ends the loop.
            headersDone();
        } else if (!parseHeaderLine(line)) {
            return fail(400);
        }
    }
    if (m_state == State::Body) {
        // Takes no more than the body still lacks: with length 10, 7 read and 20 buffered, it
        // takes 3 and leaves 17 for the next request.
        const qint64 taken = qMin<qint64>(m_contentLength - m_bodyRead, buffer.size());
        if (!m_skipping)
            m_body.append(buffer.constData(), taken);
        buffer.remove(0, taken);
        m_consumed += taken;
        m_bodyRead += taken;
        if (m_bodyRead == m_contentLength)
            m_state = State::Complete;
    }
    return m_state;
}

void HttpRequestParser::readBody()
{
    if (m_state != State::BodyAhead)
        return;
    // The whole length at once: growing as it comes would copy the body
    // again and again. The pages are filled only as the bytes arrive.
    m_body.reserve(m_contentLength);
    m_state = State::Body;
}

void HttpRequestParser::skipBody()
{
    if (m_state != State::BodyAhead)
        return;
    m_skipping = true;
    m_state = State::Body;
}

bool HttpRequestParser::parseRequestLine(const QByteArray &line)
{
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 3 || !isToken(parts[0]) || hasControlCharacter(line))
        return false;
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
        return false;
    QByteArray target = parts[1];
    // An absolute target is cut down to its path and query, so the code below handles a single
    // form.
    if (target.startsWith("http://") || target.startsWith("https://")) {
        const QUrl url(QString::fromLatin1(target), QUrl::StrictMode);
        if (!url.isValid())
            return false;
        target = url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (url.hasQuery())
            target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    }
    if (!target.startsWith('/'))
        return false;
    m_method = parts[0];
    m_target = target;
    m_version = parts[2];
    const qsizetype question = target.indexOf('?');
    // The split comes before decoding, so an encoded question mark stays in the path: "/a%3Fb?c=1"
    // gives path "/a?b" and query "c=1".
    m_path = QByteArray::fromPercentEncoding(question < 0 ? target : target.left(question));
    m_query = question < 0 ? QByteArray() : target.mid(question + 1);
    return true;
}

bool HttpRequestParser::parseHeaderLine(const QByteArray &line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0 || hasControlCharacter(line))
        return false;
    const QByteArray name = line.left(colon);
    // A blank before the colon or at the start of the line fails here, as it is no token
    // character.
    if (!isToken(name))
        return false;
    m_headers.append({name, line.mid(colon + 1).trimmed()});
    return true;
}

HttpRequestParser::State HttpRequestParser::headersDone()
{
    if (!header("Transfer-Encoding").isEmpty())
        return fail(501);
    QByteArray lengthText;
    for (const auto &entry : m_headers) {
        if (entry.first.compare("Content-Length", Qt::CaseInsensitive) != 0)
            continue;
        // Repeated lengths must match as text: "5" twice passes, "5" and "05" do not.
        if (!lengthText.isNull() && lengthText != entry.second)
            return fail(400);
        lengthText = entry.second;
    }
    m_contentLength = 0;
    if (!lengthText.isNull()) {
        // Eighteen digits always fit a qint64, so neither the conversion nor the sum below can
        // overflow.
        if (lengthText.isEmpty() || lengthText.size() > 18)
            return fail(lengthText.isEmpty() ? 400 : 413);
        for (const char c : lengthText) {
            if (c < '0' || c > '9')
                return fail(400);
        }
        m_contentLength = lengthText.toLongLong();
    }
    // The line and headers count too: under a limit of 1000 with 200 consumed, a length of 800
    // passes and 801 gets 413.
    if (m_consumed + m_contentLength > m_maxRequestSize)
        return fail(413);
    m_state = m_contentLength == 0 ? State::Complete : State::BodyAhead;
    return m_state;
}
