#pragma once
// Reassembles HTTP/1.1 answers from the bytes of a connection, however the
// network cuts them: bytes go in as they arrive, complete answers come out,
// several from one arrival when the server sent them together. The body is
// framed by Content-Length; an answer without one runs until the connection
// ends (finish()). Any other framing (chunked and the like) and a malformed
// header put the reader into its failed state, which it never leaves.
//
// A body limit bounds what the reader ever holds: an announced length above
// it fails at once, as does a body without a length that grows beyond it.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace app {

struct HttpResponse
{
    QByteArray statusLine;                        // without its CRLF
    int status = 0;                               // 206, 404, ...
    QList<QPair<QByteArray, QByteArray>> headers; // name and value as sent, trimmed
    QByteArray header;                            // everything up to and including CRLF CRLF
    QByteArray body;

    // The first header of that name (names compared without regard to case).
    std::optional<QByteArray> headerValue(const QByteArray& name) const;
    // The whole answer's length: header plus body.
    qint64 wholeLength() const { return header.size() + body.size(); }
    // The announced Content-Length (none when absent).
    std::optional<qint64> contentLength() const;
    // The server ends the connection after this answer: "Connection: close",
    // or an HTTP/1.0 answer without "Connection: keep-alive".
    bool closesConnection() const;
};

class HttpResponseReader
{
public:
    // Largest header accepted; a longer one fails the reader.
    static constexpr int MaxHeaderLength = 16384;

    // Longest body accepted from now on (for the next answers); none: no
    // limit.
    void setBodyLimit(std::optional<qint64> limit) { m_bodyLimit = limit; }

    // Takes the bytes of one arrival; returns the answers completed by them.
    QList<HttpResponse> feed(const QByteArray& bytes);
    // The connection has ended: an answer whose body runs until the end is
    // complete now. Returns it (or nothing). An answer cut short by the end
    // fails the reader.
    QList<HttpResponse> finish();

    bool failed() const { return !m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    // Bytes received but not yet part of a complete answer.
    qint64 pendingLength() const { return m_buffer.size(); }
    // The header of the answer whose body is still arriving (null when no
    // header is pending).
    const HttpResponse* headerInProgress() const { return m_haveHeader ? &m_current : nullptr; }
    // Nothing of an unfinished answer has arrived.
    bool betweenAnswers() const { return !m_haveHeader && m_buffer.isEmpty() && !failed(); }
    void reset();

private:
    bool parseHeader(int headerEnd);
    void fail(const QString& why);

    QByteArray m_buffer;
    QString m_error;
    bool m_haveHeader = false;
    HttpResponse m_current;
    std::optional<qint64> m_contentLength; // empty: until the connection ends
    std::optional<qint64> m_bodyLimit;
};

} // namespace app
