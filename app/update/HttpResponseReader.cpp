/*
 * Parses HTTP answers across calls: feed() appends bytes to a buffer and loops, first finding the
 * blank line that ends a header and handing it to parseHeader(), then waiting for Content-Length
 * bytes of body. finish() completes a body that ends with the connection. The buffer, the header
 * flag, the current answer and the expected length carry state between calls. fail() keeps the
 * first error and drops the buffer, after which feed() and finish() return nothing until reset().
 */
#include "app/update/HttpResponseReader.h"

namespace app {

namespace {

bool isDigits(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

} // namespace

std::optional<QByteArray> HttpResponse::headerValue(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return std::nullopt;
}

std::optional<qint64> HttpResponse::contentLength() const
{
    const auto value = headerValue("Content-Length");
    // The 18-digit cap keeps the number below the qint64 maximum, so toLongLong cannot overflow; a
    // signed, blank or longer value gives none.
    if (!value || !isDigits(*value) || value->size() > 18)
        return std::nullopt;
    return value->toLongLong();
}

bool HttpResponse::closesConnection() const
{
    const QByteArray connection = headerValue("Connection").value_or(QByteArray()).toLower();
    bool close = false;
    bool keepAlive = false;
    // Tokens are lower-cased and trimmed before comparing, so "Keep-Alive, Upgrade" counts as
    // keep-alive.
    for (const QByteArray& token : connection.split(',')) {
        close = close || token.trimmed() == "close";
        keepAlive = keepAlive || token.trimmed() == "keep-alive";
    }
    return close || (statusLine.startsWith("HTTP/1.0") && !keepAlive);
}

void HttpResponseReader::reset()
{
    m_buffer.clear();
    m_error.clear();
    m_haveHeader = false;
    m_current = HttpResponse();
    m_contentLength.reset();
}

void HttpResponseReader::fail(const QString& why)
{
    // Clearing the buffer makes pendingLength() zero once the reader has failed.
    if (m_error.isEmpty())
        m_error = why;
    m_buffer.clear();
}

bool HttpResponseReader::parseHeader(int headerEnd)
{
    m_current = HttpResponse();
    // headerEnd is the index of CRLF CRLF, so adding 4 includes it: headerEnd 10 keeps 14 bytes.
    m_current.header = m_buffer.left(headerEnd + 4);
    const QList<QByteArray> lines = m_buffer.left(headerEnd).split('\n');
    QList<QByteArray> clean;
    for (QByteArray line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
        clean << line;
    }
    // Status line: "HTTP/1.x NNN reason".
    const QByteArray& statusLine = clean.first();
    m_current.statusLine = statusLine;
    const QList<QByteArray> parts = statusLine.split(' ');
    // "HTTP/1.1 200" passes; "HTTP/1.1 20" and "HTTP/2 200" fail.
    if (!statusLine.startsWith("HTTP/1.") || parts.size() < 2 || parts[1].size() != 3 || !isDigits(parts[1])) {
        fail(QStringLiteral("Ungültige Statuszeile"));
        return false;
    }
    m_current.status = parts[1].toInt();
    for (int i = 1; i < clean.size(); ++i) {
        const QByteArray& line = clean[i];
        const int colon = line.indexOf(':');
        if (colon <= 0) {
            fail(QStringLiteral("Ungültige Kopfzeile"));
            return false;
        }
        m_current.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    }
    m_contentLength.reset();
    if (auto encoding = m_current.headerValue("Transfer-Encoding")) {
        if (encoding->compare("identity", Qt::CaseInsensitive) != 0) {
            fail(QStringLiteral("Nicht unterstützte Übertragungskodierung"));
            return false;
        }
    }
    if (auto length = m_current.headerValue("Content-Length")) {
        bool ok = false;
        const qint64 n = length->toLongLong(&ok);
        // The ok flag catches digit strings too large for qint64, which isDigits alone would
        // accept.
        if (!isDigits(*length) || !ok) {
            fail(QStringLiteral("Ungültige Content-Length"));
            return false;
        }
        if (m_bodyLimit && n > *m_bodyLimit) {
            fail(QStringLiteral("Antwort zu lang"));
            return false;
        }
        m_contentLength = n;
    } else if (m_current.status / 100 == 1 || m_current.status == 204 || m_current.status == 304) {
        m_contentLength = 0; // these never carry a body
    }
    m_buffer.remove(0, headerEnd + 4);
    m_haveHeader = true;
    return true;
}

QList<HttpResponse> HttpResponseReader::feed(const QByteArray& bytes)
{
    QList<HttpResponse> done;
    if (failed())
        return done;
    m_buffer.append(bytes);
    for (;;) {
        if (!m_haveHeader) {
            const int headerEnd = m_buffer.indexOf("\r\n\r\n");
            if (headerEnd < 0) {
                // Capping the unterminated buffer keeps a header that never ends from growing
                // without bound.
                if (m_buffer.size() > MaxHeaderLength)
                    fail(QStringLiteral("Kopf zu lang"));
                return done;
            }
            // headerEnd + 4 is the whole header with its terminator, so a header of exactly 16384
            // bytes still passes.
            if (headerEnd + 4 > MaxHeaderLength) {
                fail(QStringLiteral("Kopf zu lang"));
                return done;
            }
            if (!parseHeader(headerEnd))
                return done;
        }
        // Such a body is only completed by finish(); here only the body limit is checked.
        if (!m_contentLength) {
            // Body until the connection ends.
            if (m_bodyLimit && m_buffer.size() > *m_bodyLimit)
                fail(QStringLiteral("Antwort zu lang"));
            return done;
        }
        if (m_buffer.size() < *m_contentLength)
            return done;
        m_current.body = m_buffer.left(*m_contentLength);
        // Bytes after this body stay in the buffer and the loop runs again, so a second answer in
        // the same arrival is returned as well.
        m_buffer.remove(0, *m_contentLength);
        done.append(m_current);
        m_current = HttpResponse();
        m_haveHeader = false;
    }
}

QList<HttpResponse> HttpResponseReader::finish()
{
    QList<HttpResponse> done;
    if (failed())
        return done;
    // Leftover bytes without a complete header, or a length-framed body cut short, fail the
    // reader.
    if (m_haveHeader && !m_contentLength) {
        m_current.body = m_buffer;
        m_buffer.clear();
        m_haveHeader = false;
        done.append(m_current);
        m_current = HttpResponse();
    } else if (m_haveHeader || !m_buffer.isEmpty()) {
        fail(QStringLiteral("Antwort unvollständig"));
    }
    return done;
}

} // namespace app
