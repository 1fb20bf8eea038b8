/*
 * Serves test HTTP answers from a QTcpServer. accept() wraps each client socket in a heap-held
 * Connection, and readFrom() splits the bytes that arrive into header blocks. answer() logs each
 * request, picks a fault by request index or else by path, builds the whole answer and turns it
 * into a queue of Pieces. sendNext() sends that queue one piece at a time, waiting out delays and
 * closing where a piece asks. stream() feeds the endless body of the streaming faults as the
 * socket drains, and gzipOfZeros() with its BitWriter makes the bomb body.
 */
#include "LoopbackServer.h"

#include <QTimer>
#include <algorithm>

namespace testsupport {

namespace {

// Statuses without their own text get a generic one, e.g. 500 gives "500 Error".
QByteArray statusText(int status)
{
    switch (status) {
    case 200:
        return "200 OK";
    case 206:
        return "206 Partial Content";
    case 404:
        return "404 Not Found";
    case 416:
        return "416 Range Not Satisfiable";
    default:
        return QByteArray::number(status) + " Error";
    }
}

// Content-Length always comes last, right before the blank line: answer() relies on finding
// "\r\nContent-Length:" to slip "Connection: close" in front of it.
QByteArray build(int status, const QList<QByteArray>& headers, const QByteArray& body)
{
    QByteArray text = "HTTP/1.1 " + statusText(status) + "\r\n";
    text += "Content-Type: application/octet-stream\r\n";
    for (const QByteArray& h : headers)
        text += h + "\r\n";
    text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    return text + body;
}

// Deflate's bits go out from the least significant bit of each byte.
class BitWriter
{
public:
    // Used for deflate's header fields and extra bits, which are packed lowest bit first.
    void bits(quint32 value, int count) // the value's low bits, lowest first
    {
        for (int i = 0; i < count; ++i)
            bit((value >> i) & 1);
    }
    // Huffman codes are packed from their top bit down, so 0b10 puts a 1 and then a 0 into the
    // stream.
    void code(quint32 code, int length) // a Huffman code, highest bit first
    {
        for (int i = length - 1; i >= 0; --i)
            bit((code >> i) & 1);
    }
    // A partly filled last byte goes out with its unused high bits left 0.
    QByteArray finish()
    {
        if (m_used > 0)
            m_bytes += char(m_current);
        return m_bytes;
    }

private:
    void bit(quint32 b)
    {
        // m_used counts the bits already in m_current, so each new bit lands just above them.
        m_current |= b << m_used;
        if (++m_used == 8) {
            m_bytes += char(m_current);
            m_current = 0;
            m_used = 0;
        }
    }
    QByteArray m_bytes;
    quint32 m_current = 0;
    int m_used = 0;
};

// A gzip member of `size` zero bytes, as dense as real compressors make
// it: one deflate block with its own codes, in which a copy of 258 bytes at
// distance 1 takes two bits. The trailer's checksum is left 0: a client
// that reads that far has long passed its limit.
QByteArray gzipOfZeros(qint64 size)
{
    BitWriter out;
    // Header bits: BFINAL 1, then BTYPE 2, which means dynamic Huffman codes.
    out.bits(1, 1); // the last block
    out.bits(2, 2); // codes of its own
    // 286 length/literal codes, 2 distance codes, 18 code-length codes.
    out.bits(286 - 257, 5);
    out.bits(2 - 1, 5);
    out.bits(18 - 4, 4);
    // Code lengths of the code-length alphabet, in deflate's order
    // 16 17 18 0 8 7 9 6 10 5 11 4 12 3 13 2 14 1: "18" (a run of zeros)
    // gets 1 bit (code 0), the lengths 1 and 2 get 2 bits (10, 11).
    for (int length : {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2})
        out.bits(quint32(length), 3);
    // Canonical codes from the lengths above: symbol 18 has the only 1-bit code, 0, and of the
    // 2-bit codes symbol 1 gets 10 and symbol 2 gets 11.
    auto codeLength = [&](int length) { out.code(length == 1 ? 0b10 : 0b11, 2); };
    // Symbol 18 with 7 extra bits holding count-11, so 138 is written as 127.
    auto zeros = [&](int count) { // 11..138 zero lengths
        out.code(0, 1);
        out.bits(quint32(count - 11), 7);
    };
    // Literal 0 and end of block: 2 bits (10, 11); length 258 (symbol 285):
    // 1 bit (0); the distance codes 0 and 1: 1 bit each.
    codeLength(2);
    // The 288 lengths run: symbol 0 (2), 1..138 and 139..255 zero, 256 (2), 257..284 zero, 285
    // (1), then distance codes 0 and 1 (1 each): 1+138+117+1+28+1+2 = 288.
    zeros(138);
    zeros(117);
    codeLength(2);
    zeros(28);
    codeLength(1);
    codeLength(1);
    codeLength(1);
    out.code(0b10, 2); // literal 0
    // Worked example, size 1000: one literal, then (999)/258 = 3 copies give 774 bytes, and 999 %
    // 258 = 225 more literals follow, 1000 in all.
    for (qint64 copies = (size - 1) / 258; copies > 0; --copies) {
        out.code(0, 1); // length 258
        out.code(0, 1); // distance 1
    }
    for (qint64 rest = (size - 1) % 258; rest > 0; --rest)
        out.code(0b10, 2);
    out.code(0b11, 2); // end of block
    QByteArray member("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10);
    member += out.finish();
    // The trailer's size field holds the length modulo 2^32, written low byte first after the 4
    // checksum bytes.
    const quint32 isize = quint32(size);
    member += QByteArray(4, '\0');
    for (int i = 0; i < 4; ++i)
        member += char((isize >> (8 * i)) & 0xFF);
    return member;
}

} // namespace

LoopbackServer::LoopbackServer()
{
    connect(&m_server, &QTcpServer::newConnection, this, &LoopbackServer::accept);
    // Port 0 lets the system choose a free port; port() reports it.
    m_server.listen(QHostAddress::LocalHost, 0);
}

LoopbackServer::~LoopbackServer()
{
    m_server.close();
    for (auto& c : m_connections)
        if (c->socket) {
            // Cutting this server's signal connections first keeps the readyRead and bytesWritten
            // lambdas from running on a server being torn down.
            c->socket->disconnect(this);
            c->socket->abort();
        }
}

QString LoopbackServer::host() const { return QStringLiteral("127.0.0.1:%1").arg(port()); }

QStringList LoopbackServer::requestLog() const
{
    QStringList log;
    for (const Request& r : m_requests)
        log << QString::fromLatin1(r.path + ' ' + r.range);
    return log;
}

// Connections are never removed from m_connections, so a socket that has gone shows up as a null
// QPointer or a state other than connected.
int LoopbackServer::openConnections() const
{
    int n = 0;
    for (const auto& c : m_connections)
        if (c->socket && c->socket->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void LoopbackServer::accept()
{
    // Drains every pending connection, since one signal can stand for several clients.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        // Each Connection lives on the heap, so the raw pointer the lambdas capture stays valid
        // when the vector grows.
        auto connection = std::make_unique<Connection>();
        connection->socket = socket;
        Connection* c = connection.get();
        m_connections.push_back(std::move(connection));
        connect(socket, &QTcpSocket::readyRead, this, [this, c] { readFrom(c); });
    }
}

void LoopbackServer::readFrom(Connection* c)
{
    if (!c->socket)
        return;
    c->buffer += c->socket->readAll();
    // Several pipelined requests in one read are answered in order, and any incomplete tail stays
    // in the buffer until more bytes come.
    for (;;) {
        // answer() can disconnect synchronously when a piece with closeAfter has no delay, so the
        // state is checked before each further request.
        if (c->socket->state() != QAbstractSocket::ConnectedState)
            return; // closed by this server: no more answers here
        const int end = c->buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray request = c->buffer.left(end + 4);
        c->buffer.remove(0, end + 4);
        answer(c, request);
    }
}

// Range worked example: size 10, "bytes=2-9999" gives first 2 and last 9999, clamped to 9, so the
// answer is a 206 with "Content-Range: bytes 2-9/10" and 8 bytes.
QByteArray LoopbackServer::answerFor(const QByteArray& path, const QByteArray& range, bool ignoreRange) const
{
    if (!m_files.contains(path))
        return build(404, {}, "Not Found");
    const QByteArray content = m_files.value(path);
    const qint64 size = content.size();
    if (range.isEmpty() || ignoreRange)
        return build(200, {}, content);
    // "bytes=a-b"
    const QByteArray spec = range.mid(6);
    const int dash = spec.indexOf('-');
    const qint64 first = spec.left(dash).toLongLong();
    qint64 last = spec.mid(dash + 1).toLongLong();
    // A start at or past the end, or an end before the start, gets a 416 whose Content-Range names
    // the full size.
    if (!range.startsWith("bytes=") || dash < 0 || first >= size || last < first)
        return build(416, {"Content-Range: bytes */" + QByteArray::number(size)}, "");
    last = std::min(last, size - 1);
    return build(206,
                 {"Content-Range: bytes " + QByteArray::number(first) + '-' + QByteArray::number(last) + '/' +
                  QByteArray::number(size)},
                 content.mid(first, last - first + 1));
}

void LoopbackServer::answer(Connection* c, const QByteArray& requestText)
{
    Request request;
    request.text = requestText;
    const QList<QByteArray> lines = requestText.split('\n');
    // The path is the second token of the request line, e.g. "/setup.bin" in "GET /setup.bin
    // HTTP/1.1".
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.path = first.value(1);
    for (const QByteArray& line : lines) {
        // The header name is matched in any case, and trimmed() removes the trailing "\r" that
        // split('\n') leaves.
        if (line.toLower().startsWith("range:"))
            request.range = line.mid(6).trimmed();
    }
    // The index counts requests over all connections, matching setFault().
    const int index = m_requests.size();
    m_requests << request;

    // A fault set for the index wins over one set for the path; with neither, the default Fault
    // has kind None.
    Fault fault = m_faultByIndex.value(index, m_faultByPath.value(request.path));
    QByteArray whole;
    if (fault.kind == Fault::Status) {
        // Built with build(), so this answer has a Content-Length and the connection stays usable.
        whole = build(fault.status, {}, "Fehlerseite");
    } else if (fault.kind == Fault::GzipBomb) {
        // No length: the body runs until the connection ends.
        static const QByteArray bomb = gzipOfZeros(GzipBombSize);
        whole = "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nConnection: close\r\n\r\n" + bomb;
    } else if (fault.kind == Fault::Encoded) {
        whole = build(200, {"Content-Encoding: " + fault.encoding}, m_files.value(request.path));
    } else {
        whole = answerFor(request.path, request.range, fault.kind == Fault::IgnoreRange);
    }
    if (m_connectionClose)
        whole.replace("\r\nContent-Length:", "\r\nConnection: close\r\nContent-Length:");
    // The whole answer is logged before it is cut up, even for Stall, where nothing is sent.
    m_answers << whole;
    // Short-circuiting means answered is only counted under a keep-alive limit: with limit 2, the
    // first answer makes it 1 and the second makes it 2 and closes.
    const bool lastOnConnection =
        m_connectionClose || (m_keepAliveLimit > 0 && ++c->answered >= m_keepAliveLimit);

    switch (fault.kind) {
    case Fault::Stall:
        // Nothing is queued, so the client waits on an open connection.
        return;
    case Fault::CloseInstead:
        c->queue << Piece{QByteArray(), 0, true};
        break;
    case Fault::Trickle:
        for (int i = 0; i < whole.size(); ++i)
            c->queue << Piece{whole.mid(i, 1), i == 0 ? 0 : fault.delayMs, false};
        break;
    case Fault::HugeLength:
    case Fault::NoLength: {
        QByteArray header = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-3583/100000\r\n";
        if (fault.kind == Fault::HugeLength)
            header += "Content-Length: 1000000000000\r\n";
        c->queue << Piece{header + "\r\n", 0, false};
        // The header goes out first; afterwards each bytesWritten refills the stream. This case
        // returns early, so the keep-alive close does not apply to it.
        sendNext(c);
        c->streaming = true;
        connect(c->socket, &QTcpSocket::bytesWritten, this, [this, c] { stream(c); });
        stream(c);
        return;
    }
    case Fault::CloseMidBody: {
        const int headerEnd = whole.indexOf("\r\n\r\n") + 4;
        const int bodyLength = whole.size() - headerEnd;
        // The header plus half the body, rounded down, then a close: a 10-byte body stops after 5
        // bytes.
        c->queue << Piece{whole.left(headerEnd + bodyLength / 2), 0, true};
        break;
    }
    case Fault::Cut: {
        int from = 0;
        bool firstPiece = true;
        // Offsets that do not move forward or lie at or past the end are skipped: cuts {10, 5, 20}
        // on 30 bytes give pieces 0-9, 10-19 and 20-29.
        for (int cut : fault.cuts) {
            if (cut <= from || cut >= whole.size())
                continue;
            c->queue << Piece{whole.mid(from, cut - from), firstPiece ? 0 : fault.delayMs, false};
            firstPiece = false;
            from = cut;
        }
        c->queue << Piece{whole.mid(from), firstPiece ? 0 : fault.delayMs, false};
        break;
    }
    case Fault::GzipBomb:
        // With no Content-Length, the close is what ends the body.
        c->queue << Piece{whole, 0, true};
        break;
    default:
        c->queue << Piece{whole, 0, false};
        break;
    }
    // Marks the last queued piece so the connection closes once the answer is out.
    if (lastOnConnection && !c->queue.isEmpty())
        c->queue.last().closeAfter = true;
    sendNext(c);
}

void LoopbackServer::stream(Connection* c)
{
    constexpr int Chunk = 64 * 1024;
    if (!c->socket || !c->streaming || c->socket->state() != QAbstractSocket::ConnectedState)
        return;
    // Keeps under four chunks (256 KiB) waiting in the socket. m_streamed is shared by all
    // connections and never reset, so StreamLimit caps the total over the server's life: 1024
    // chunks of 64 KiB.
    while (c->socket->bytesToWrite() < 4 * Chunk && m_streamed < StreamLimit) {
        c->socket->write(QByteArray(Chunk, 'x'));
        m_streamed += Chunk;
    }
    // The streaming stays on until the socket's buffer is empty, and only then is the connection
    // closed.
    if (m_streamed >= StreamLimit && c->socket->bytesToWrite() == 0) {
        c->streaming = false;
        c->socket->disconnectFromHost();
    }
}

void LoopbackServer::sendNext(Connection* c)
{
    // The sending flag keeps one piece in flight, so a delayed piece cannot be overtaken by later
    // ones.
    if (c->sending || c->queue.isEmpty() || !c->socket)
        return;
    const Piece piece = c->queue.takeFirst();
    c->sending = true;
    auto send = [this, c, piece] {
        c->sending = false;
        // The client may have gone during the delay; the QPointer is null then.
        if (!c->socket)
            return;
        if (!piece.bytes.isEmpty())
            c->socket->write(piece.bytes);
        c->socket->flush();
        if (piece.closeAfter) {
            // Pieces still queued after a closing piece are dropped.
            c->queue.clear();
            c->socket->disconnectFromHost();
            return;
        }
        sendNext(c);
    };
    if (piece.delayMs > 0)
        QTimer::singleShot(piece.delayMs, this, send);
    else
        send();
}

} // namespace testsupport
