/*
 * Downloads one file over a raw TCP connection with hand-written HTTP/1.1 range requests. The 206
 * answer to a probe range gives the total size; blocks chosen by RangePlan from the written length
 * are then asked for one at a time, and each answer is checked before it is appended. When the
 * server closes the connection, a bounded reconnect resumes from the file's length. A stall timer
 * restarted on every arrival and a deadline timer bound the wait. Every end passes through
 * complete() or fail(), which emit Finished, and m_generation lets callbacks notice a stop or
 * restart under them.
 */
#include "app/update/cDownload.h"

#include "app/update/UpdateAddress.h"
#include "platform/FailureReason.h"
#include "platform/Notices.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QFileInfo>
#include <QTimer>
#include <cerrno>
#include <limits>

namespace app {

namespace {

// Splits "name[:port]". A port that is no number in 1..65535 fails.
void splitHost(const QString& host, QString* name, quint16* port)
{
    // The last colon splits, so "host:8080" gives port 8080 and "host" keeps DefaultPort; "host:",
    // "host:0" and an empty name such as ":80" throw RuntimeError 5.
    const int colon = host.lastIndexOf(QLatin1Char(':'));
    *name = colon < 0 ? host : host.left(colon);
    *port = cDownload::DefaultPort;
    if (colon >= 0) {
        bool ok = false;
        const uint p = host.mid(colon + 1).toUInt(&ok);
        if (!ok || p < 1 || p > 65535)
            throw platform::RuntimeError(5, QStringLiteral("Ungültiger Port im Servernamen: ") + host);
        *port = static_cast<quint16>(p);
    }
    if (name->isEmpty())
        throw platform::RuntimeError(5, QStringLiteral("Kein Servername in der Adresse"));
}

// Progress carries qint32, so lengths past 2147483647 bytes are reported as that maximum.
qint32 clampToInt32(qint64 value)
{
    return value > std::numeric_limits<qint32>::max() ? std::numeric_limits<qint32>::max()
                                                       : static_cast<qint32>(value);
}

} // namespace

// Both timers are single-shot and end the transfer through fail(), which does nothing once the
// transfer has stopped, so a timeout after stopping has no effect.
cDownload::cDownload(platform::Notices& notices, QObject* parent) : QObject(parent), m_notices(notices)
{
    m_stallTimer.setSingleShot(true);
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        platform::guarded([&] { fail(QStringLiteral("Zeitüberschreitung: der Server antwortet nicht")); });
    });
    m_deadlineTimer.setSingleShot(true);
    connect(&m_deadlineTimer, &QTimer::timeout, this, [this] {
        platform::guarded([&] { fail(QStringLiteral("Zeitüberschreitung: die Antwort kam nicht rechtzeitig")); });
    });
}

cDownload::~cDownload() { stopTransfer(false); }

// The old socket's handlers are cleared, so it cannot call into this object once replaced; with a
// null socket DoDownload fails.
void cDownload::SetWSock(std::unique_ptr<TcpTransport> socket)
{
    stopTransfer(false);
    if (m_sock)
        m_sock->setHandlers({});
    m_sock = std::move(socket);
    if (!m_sock)
        return;
    // Taken out at every arrival; the bound keeps one arrival small.
    m_sock->setReadBufferSize(HttpResponseReader::MaxHeaderLength + RangePlan::BlockSize);
    TcpTransport::Handlers handlers;
    handlers.connected = [this] { platform::guarded([&] { wSock_Connect(); }); };
    handlers.readyRead = [this] { platform::guarded([&] { wSock_DataArrival(); }); };
    handlers.disconnected = [this] { platform::guarded([&] { wSock_Close(); }); };
    handlers.error = [this] { platform::guarded([&] { wSock_Error(); }); };
    m_sock->setHandlers(std::move(handlers));
}

// True only means the connection was started, and the outcome arrives later through Finished.
// Address or file errors are shown in a message box and give false without starting anything.
bool cDownload::DoDownload(const QString& url, const QString& target)
{
    try {
        if (m_running)
            stopTransfer(false);
        if (!m_sock)
            throw platform::RuntimeError::objectNotSet();
        const QString refused = UpdateAddress::refusal(url);
        if (!refused.isEmpty())
            throw platform::RuntimeError(5, refused);
        QString rest = url;
        if (rest.left(7).toLower() == QLatin1String("http://"))
            rest = rest.mid(7);
        if (!rest.contains(QLatin1Char('/')))
            rest += QLatin1Char('/');
        const int slash = rest.indexOf(QLatin1Char('/'));
        QString hostName;
        quint16 port = DefaultPort;
        splitHost(rest.left(slash), &hostName, &port);
        m_host = rest.left(slash);
        m_hostName = hostName;
        m_port = port;
        m_requestPath = rest.mid(slash);
        m_requestTarget = UpdateAddress::requestTarget(m_requestPath);
        m_targetFile = target;
        // QFileInfo::exists follows links, so a dangling link needs isSymLink to be removed too; a
        // target that cannot be removed fails with a file access error.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            if (!QFile::remove(target))
                throw platform::RuntimeError::fileAccess();
        }
        m_isFinished = false;
        m_sizeKnown = false;
        m_bytesReceived = 0;
        m_totalSize = 0;
        m_completed = false;
        m_failureReason.clear();
        m_reader.reset();
        m_reconnects = 0;
        m_answersOnConnection = 0;
        m_reconnecting = false;
        // Raising the generation makes reconnects queued by an earlier transfer return without
        // acting.
        ++m_generation;
        m_sock->abort();
        m_running = true;
        restartStallTimer();
        m_deadlineTimer.start(m_probeDeadlineMs);
        m_sock->connectToHost(m_hostName, m_port);
        return true;
    } catch (const platform::RuntimeError& e) {
        m_notices.messageBox(QStringLiteral("Fehler!\r\nError: ") + platform::intText(e.number()) +
                                 QStringLiteral("\r\n") + e.description(),
                             platform::Notices::Icon::Critical, QString(), platform::Notices::Buttons::Ok);
        return false;
    }
}

void cDownload::AbortDownload() { stopTransfer(false); }

void cDownload::restartStallTimer() { m_stallTimer.start(m_stallLimitMs); }

// acceptHeader and handleResponse check the answer against m_asked. The per-block deadline starts
// only once the size is known; the probe runs under the deadline set in DoDownload.
void cDownload::sendRequest(const ByteRange& range)
{
    m_asked = range;
    m_reader.setBodyLimit(range.length());
    if (m_sizeKnown)
        m_deadlineTimer.start(m_blockDeadlineMs);
    const QByteArray request = "GET " + m_requestTarget + " HTTP/1.1\r\n" + "Host: " + m_host.toLatin1() + "\r\n" +
                               "Range: " + range.requestValue() + "\r\n" + "Accept: */*\r\n" + "\r\n";
    m_sock->write(request);
}

void cDownload::wSock_Connect()
{
    if (!m_running)
        return;
    restartStallTimer();
    m_answersOnConnection = 0;
    if (m_sizeKnown) {
        // Connected again: on from the bytes already written.
        if (const auto range = RangePlan::next(m_file.size(), m_totalSize))
            sendRequest(*range);
        return;
    }
    sendRequest(RangePlan::probe());
    emit Start();
}

// The transfer ends instead when the connection closed before any answer on it, or when there have
// been as many reconnects as the file has blocks, so a server that closes every connection is not
// retried forever.
void cDownload::reconnect()
{
    if (m_answersOnConnection == 0 || m_reconnects >= RangePlan::blockCount(m_totalSize)) {
        fail(QStringLiteral("Der Server hat die Verbindung vorzeitig geschlossen"));
        return;
    }
    ++m_reconnects;
    m_reader.reset();
    m_reconnecting = true;
    restartStallTimer();
    m_deadlineTimer.start(m_blockDeadlineMs);
    // The socket may still be inside its own close handling: connect from
    // the event loop, with the old connection's events kept away.
    const quint64 generation = m_generation;
    // The captured generation lets a connect that was queued before a stop or a new DoDownload
    // return without touching the socket.
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation || !m_running || !m_sock)
            return;
        m_sock->abortSilently();
        m_reconnecting = false;
        m_sock->connectToHost(m_hostName, m_port);
    });
}

// Only a 206 whose Content-Length equals the asked range's length is taken, so a 200 carrying the
// whole file fails.
bool cDownload::acceptHeader(const HttpResponse& header)
{
    if (header.status != 206) {
        fail(QStringLiteral("Der Server antwortete mit ") + QString::fromLatin1(header.statusLine));
        return false;
    }
    const auto length = header.contentLength();
    if (!length || *length != m_asked.length()) {
        fail(QStringLiteral("Der Server kündigte eine andere Länge an als angefordert"));
        return false;
    }
    return true;
}

void cDownload::wSock_DataArrival()
{
    if (!m_sock)
        return;
    const QByteArray bytes = m_sock->readAll();
    if (!m_running || m_reconnecting)
        return;
    restartStallTimer();
    const quint64 generation = m_generation;
    const QList<HttpResponse> answers = m_reader.feed(bytes);
    for (const HttpResponse& answer : answers) {
        handleResponse(answer);
        // A handled answer may have completed, failed, restarted or begun a reconnect; in any of
        // those cases the rest of this arrival is dropped.
        if (generation != m_generation || !m_running || m_reconnecting)
            return;
    }
    if (m_reader.failed()) {
        fail(m_reader.error());
        return;
    }
    // A header whose body is still arriving is checked now, so a wrong status or length fails
    // before the body is in.
    if (const HttpResponse* header = m_reader.headerInProgress())
        acceptHeader(*header);
}

void cDownload::handleResponse(const HttpResponse& answer)
{
    if (!acceptHeader(answer))
        return;
    ++m_answersOnConnection;
    const auto contentRange = answer.headerValue("Content-Range");
    if (!m_sizeKnown) {
        // The probe's answer: the total size, then the first block.
        const auto total = RangePlan::totalFromProbeHeader(answer.header);
        // The probe's total must be positive and its Content-Range must name the probe range and
        // that total; a total above m_maxSize ends the transfer before the file is created.
        if (!total || *total <= 0 || !contentRange ||
            !RangePlan::contentRangeMatches(*contentRange, RangePlan::probe(), *total)) {
            fail(QStringLiteral("Die Größe der Datei ist unbekannt"));
            return;
        }
        if (*total > m_maxSize) {
            fail(QStringLiteral("Die Datei ist größer als erlaubt"));
            return;
        }
        m_totalSize = *total;
        m_sizeKnown = true;
        m_file.setFileName(m_targetFile);
        errno = 0;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            failToWrite(errno);
            return;
        }
        // The probe's body is not written: the file starts empty and the first block is asked for
        // from offset 0.
        if (answer.closesConnection())
            reconnect();
        else
            sendRequest(*RangePlan::next(0, m_totalSize));
        return;
    }
    // A block must match the asked range in its Content-Range and deliver exactly that range's
    // length of body.
    if (!contentRange || !RangePlan::contentRangeMatches(*contentRange, m_asked, m_totalSize) ||
        answer.body.size() != m_asked.length()) {
        fail(QStringLiteral("Der Server lieferte einen anderen Bereich als angefordert"));
        return;
    }
    const qint64 before = m_file.size();
    errno = 0;
    if (m_file.write(answer.body) != answer.body.size() || !m_file.flush()) {
        failToWrite(errno);
        return;
    }
    // The count runs ahead of the file by the header: the file length
    // before this answer plus the whole answer.
    m_bytesReceived = clampToInt32(before + answer.wholeLength());
    const quint64 generation = m_generation;
    emit Progress(m_bytesReceived, m_totalSize);
    if (generation != m_generation || !m_running)
        return;
    // After the signal the count drops back to the file's length, from which the next range is
    // chosen; no further range means the file is whole.
    const qint64 length = m_file.size();
    m_bytesReceived = clampToInt32(length);
    if (const auto range = RangePlan::next(length, m_totalSize)) {
        if (answer.closesConnection())
            reconnect();
        else
            sendRequest(*range);
    } else {
        complete();
    }
}

void cDownload::wSock_Close()
{
    if (!m_running || m_reconnecting)
        return;
    if (m_sock && m_sock->bytesAvailable() > 0)
        wSock_DataArrival();
    if (!m_running)
        return;
    if (m_sizeKnown && m_reader.betweenAnswers()) {
        // A keep-alive limit: the last answer was whole.
        reconnect();
        return;
    }
    // Otherwise the answers that finish() still yields are handled. If none of them ends or
    // redirects the transfer, the close counts as premature.
    const quint64 generation = m_generation;
    for (const HttpResponse& answer : m_reader.finish()) {
        handleResponse(answer);
        if (generation != m_generation || !m_running || m_reconnecting)
            return;
    }
    fail(QStringLiteral("Der Server hat die Verbindung vorzeitig geschlossen"));
}

void cDownload::wSock_Error()
{
    if (!m_running || m_reconnecting || !m_sock)
        return;
    // The close itself arrives as Close.
    if (m_sock->closedByPeer())
        return;
    fail(QStringLiteral("Verbindungsfehler: ") + m_sock->errorString());
}

// m_running is cleared before the file is removed and the socket aborted, so handlers reached
// meanwhile see a stopped transfer. Only a transfer that was running loses its target, and
// keepFile keeps it for complete().
void cDownload::stopTransfer(bool keepFile)
{
    m_stallTimer.stop();
    m_deadlineTimer.stop();
    const bool wasRunning = m_running;
    m_running = false;
    m_reconnecting = false;
    ++m_generation;
    if (m_file.isOpen())
        m_file.close();
    if (wasRunning && !keepFile && !m_targetFile.isEmpty())
        QFile::remove(m_targetFile);
    if (m_sock && wasRunning)
        m_sock->abort();
}

void cDownload::complete()
{
    stopTransfer(true);
    m_isFinished = true;
    m_completed = true;
    emit Finished();
}

void cDownload::failToWrite(int errorNumber)
{
    fail(platform::withReason(QStringLiteral("Die Zieldatei kann nicht geschrieben werden."),
                              platform::failureReason(m_file.error(), errorNumber)));
}

// Only the first failure of a transfer is recorded and signalled; later ones find m_running false.
void cDownload::fail(const QString& reason)
{
    if (!m_running)
        return;
    m_failureReason = reason;
    stopTransfer(false);
    m_isFinished = true;
    m_completed = false;
    emit Finished();
}

} // namespace app
