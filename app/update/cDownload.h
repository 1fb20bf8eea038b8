#pragma once
// Downloads one file over HTTP/1.1 in byte ranges on one connection: a
// two-byte probe learns the total size from the answer's Content-Range,
// then the file is fetched in blocks of 3584 bytes, one request after the
// other, each block appended to the target file.
//
// Answers are reassembled from any number of arrivals. A download ends as
// failed on an answer other than 206, a Content-Length or Content-Range
// other than the range asked for (checked as soon as the header is in, so
// nothing beyond the asked length plus the header limit is ever held), a
// connection error, a close in the middle of an answer, no data for the
// stall limit, a probe or block not complete by its deadline, or a total
// size above the maximum (refused before anything is written). When the
// server closes between complete answers, or an answer says
// "Connection: close", the downloader connects again and goes on from the
// bytes already written; each new connection must bring at least one
// answer, and there are at most as many reconnects as blocks.
// A failed download deletes its partial file and raises Finished once,
// like a complete one; Completed() tells them apart.
#include "app/update/HttpResponseReader.h"
#include "app/update/RangePlan.h"
#include "app/update/TcpTransport.h"

#include <QFile>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

namespace platform {
class Notices;
}

namespace app {

class cDownload : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultStallLimitMs = 30000;
    static constexpr int DefaultProbeDeadlineMs = 60000;
    static constexpr int DefaultBlockDeadlineMs = 60000;
    static constexpr qint64 DefaultMaxSize = 256LL * 1024 * 1024;
    static constexpr quint16 DefaultPort = 80;

    explicit cDownload(platform::Notices& notices, QObject* parent = nullptr);
    ~cDownload() override;

    // Binds the connection whose events this downloader handles from now
    // on (null: none) and keeps it: the downloader owns its connection. A
    // connection bound before is dropped, with a download running on it.
    void SetWSock(std::unique_ptr<TcpTransport> socket);
    // The bound connection (null: none).
    TcpTransport* WSock() const { return m_sock.get(); }
    // Starts a download of url ("http://host[:port]/path"; the scheme is
    // optional and matched without regard to case; no path fetches "/")
    // into target, deleting an existing target first. A running download is
    // aborted first. False, after the "Fehler!" box, when it could not start.
    bool DoDownload(const QString& url, const QString& target);
    // Stops a running download (its partial file is deleted, no Finished)
    // and closes the connection; the connection stays bound for the next
    // download.
    void AbortDownload();

    // Socket handlers.
    void wSock_Connect();
    void wSock_DataArrival();
    void wSock_Close();
    void wSock_Error();

    // Longest wait for the next bytes (connecting included) before the
    // download fails.
    void setStallLimit(int milliseconds) { m_stallLimitMs = milliseconds; }
    // Longest time from the start (connecting included) to the probe's
    // answer, and from a block's request to its whole answer.
    void setProbeDeadline(int milliseconds) { m_probeDeadlineMs = milliseconds; }
    void setBlockDeadline(int milliseconds) { m_blockDeadlineMs = milliseconds; }
    // Largest total size accepted.
    void setMaxSize(qint64 bytes) { m_maxSize = bytes; }
    // Connections made again after the server closed one (this download).
    int reconnects() const { return m_reconnects; }

    // ---- state of the current (or last) download
    const QString& Host() const { return m_host; }              // as in the Host header: "name" or "name:port"
    const QString& RequestPath() const { return m_requestPath; } // from the first "/"
    bool IsFinished() const { return m_isFinished; }
    qint32 BytesReceived() const { return m_bytesReceived; }
    qint32 TotalSize() const { return m_totalSize; }
    bool isRunning() const { return m_running; }
    // Finished with the whole file in place.
    bool Completed() const { return m_completed; }
    // Why the last download failed ("" when it did not).
    const QString& failureReason() const { return m_failureReason; }

signals:
    void Start();
    void Progress(qint32 received, qint32 total);
    void Finished();

private:
    void handleResponse(const HttpResponse& response);
    // Whether the header of an answer to the asked range is acceptable;
    // fails the download when not.
    bool acceptHeader(const HttpResponse& header);
    void sendRequest(const ByteRange& range);
    // Connects again and asks for the rest; fails when no reconnect is
    // left or the last connection brought no answer.
    void reconnect();
    void complete();
    void fail(const QString& reason);
    // The target file refused the bytes; errorNumber is errno of the call.
    void failToWrite(int errorNumber);
    // Ends the transfer: timer, file (deleted unless kept), connection.
    void stopTransfer(bool keepFile);
    void restartStallTimer();

    platform::Notices& m_notices;
    QTimer m_stallTimer;
    QTimer m_deadlineTimer;
    int m_stallLimitMs = DefaultStallLimitMs;
    int m_probeDeadlineMs = DefaultProbeDeadlineMs;
    int m_blockDeadlineMs = DefaultBlockDeadlineMs;
    qint64 m_maxSize = DefaultMaxSize;
    int m_reconnects = 0;
    int m_answersOnConnection = 0;
    bool m_reconnecting = false; // the old connection is being replaced
    HttpResponseReader m_reader;
    QFile m_file;

    QString m_host;
    QString m_hostName;
    quint16 m_port = DefaultPort;
    QString m_requestPath;
    QByteArray m_requestTarget; // the path as sent
    QString m_targetFile;
    bool m_isFinished = true;
    bool m_sizeKnown = false;
    qint32 m_bytesReceived = 0;
    qint32 m_totalSize = 0;
    bool m_running = false;
    bool m_completed = false;
    QString m_failureReason;
    ByteRange m_asked;
    // Counts downloads and ends, so that a handler notices when an event it
    // raised started or stopped a download.
    quint64 m_generation = 0;
    // Last, so that it goes first: nothing it reports can reach a member
    // already destroyed.
    std::unique_ptr<TcpTransport> m_sock;
};

} // namespace app
