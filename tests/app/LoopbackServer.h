#pragma once
// An HTTP server on 127.0.0.1 for the update tests: serves files from
// memory with Range support, logs every request, and injects faults on
// request (answers cut into pieces with a delay between them, Range
// ignored, error statuses, a close in the middle of the body, a stall, a
// close instead of an answer, a trickle of one byte at a time, and a 206
// header with a huge or no Content-Length followed by an endless stream,
// a gzip-encoded bomb, a file labelled with an encoding),
// and can close connections as servers with a keep-alive limit do.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>
#include <vector>

namespace testsupport {

class LoopbackServer : public QObject
{
    Q_OBJECT
public:
    struct Fault
    {
        enum Kind {
            None, Cut, IgnoreRange, Status, CloseMidBody, Stall, CloseInstead, Trickle, HugeLength, NoLength, GzipBomb,
            Encoded
        };
        Kind kind = None;
        int status = 0;        // Status: the status sent
        QList<int> cuts;       // Cut: offsets into the answer where a new piece starts
        int delayMs = 3;       // Cut: pause before each further piece
        QByteArray encoding;   // Encoded: the Content-Encoding sent

        static Fault cut(QList<int> offsets, int delay = 3) { return Fault{Cut, 0, std::move(offsets), delay}; }
        static Fault ignoreRange() { return Fault{IgnoreRange}; }
        static Fault withStatus(int status) { return Fault{Status, status}; }
        static Fault closeMidBody() { return Fault{CloseMidBody}; }
        static Fault stall() { return Fault{Stall}; }
        static Fault closeInstead() { return Fault{CloseInstead}; }
        // The answer one byte per `delay` milliseconds.
        static Fault trickle(int delay) { return Fault{Trickle, 0, {}, delay}; }
        // A 206 header announcing 10^12 bytes, or no length, then bytes
        // streamed until the client goes or StreamLimit is reached.
        static Fault hugeLength() { return Fault{HugeLength}; }
        static Fault noLength() { return Fault{NoLength}; }
        // A 200 answer, "Content-Encoding: gzip" and no length, whose body
        // of about 1.7 MB expands to GzipBombSize zero bytes, then the
        // close; whatever was asked.
        static Fault gzipBomb() { return Fault{GzipBomb}; }
        // A 200 answer with the file's bytes as they are, but labelled
        // "Content-Encoding: <encoding>".
        static Fault encoded(QByteArray encoding) { return Fault{Encoded, 0, {}, 0, std::move(encoding)}; }
    };
    struct Request
    {
        QByteArray path;
        QByteArray range; // the Range header's value, "" without one
        QByteArray text;  // the whole request as received
    };

    LoopbackServer();
    ~LoopbackServer() override;

    quint16 port() const { return m_server.serverPort(); }
    // "127.0.0.1:<port>", the form of the update host setting.
    QString host() const;
    QString url(const QString& path) const { return QStringLiteral("http://") + host() + path; }

    void setFile(const QByteArray& path, const QByteArray& content) { m_files[path] = content; }
    void removeFile(const QByteArray& path) { m_files.remove(path); }
    // A fault for the request with this number (from 0, counted over all
    // connections), or for every request of a path.
    void setFault(int requestIndex, const Fault& fault) { m_faultByIndex[requestIndex] = fault; }
    void setPathFault(const QByteArray& path, const Fault& fault) { m_faultByPath[path] = fault; }
    // Closes a connection after this many answers (0: never).
    void setKeepAliveLimit(int answers) { m_keepAliveLimit = answers; }
    // Every answer says "Connection: close", and the connection is closed
    // after it.
    void setConnectionClose(bool on) { m_connectionClose = on; }

    static constexpr qint64 GzipBombSize = 256LL * 1024 * 1024;
    // Most bytes a streaming fault sends.
    static constexpr qint64 StreamLimit = 64LL * 1024 * 1024;
    // Bytes the streaming faults have handed to their sockets.
    qint64 streamedBytes() const { return m_streamed; }
    // Connections accepted so far.
    int connectionCount() const { return static_cast<int>(m_connections.size()); }

    // "path range" per request, e.g. "/setup.bin bytes=0-1".
    QStringList requestLog() const;
    const QList<Request>& requests() const { return m_requests; }
    // The whole answer built for each request (before any cut).
    const QList<QByteArray>& answers() const { return m_answers; }
    // Open connections from clients.
    int openConnections() const;

    // An answer as the server builds it without faults.
    QByteArray answerFor(const QByteArray& path, const QByteArray& range, bool ignoreRange = false) const;

private:
    struct Piece
    {
        QByteArray bytes;
        int delayMs = 0;
        bool closeAfter = false;
    };
    struct Connection
    {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
        QList<Piece> queue;
        bool sending = false;
        int answered = 0;
        bool streaming = false;
    };

    void accept();
    void readFrom(Connection* connection);
    void answer(Connection* connection, const QByteArray& requestText);
    void sendNext(Connection* connection);
    void stream(Connection* connection);

    QTcpServer m_server;
    QMap<QByteArray, QByteArray> m_files;
    QMap<int, Fault> m_faultByIndex;
    QMap<QByteArray, Fault> m_faultByPath;
    QList<Request> m_requests;
    QList<QByteArray> m_answers;
    std::vector<std::unique_ptr<Connection>> m_connections;
    int m_keepAliveLimit = 0;
    bool m_connectionClose = false;
    qint64 m_streamed = 0;
};

} // namespace testsupport
