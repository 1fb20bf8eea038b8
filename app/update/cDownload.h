#pragma once
// Downloads one file over HTTP/1.1 in byte ranges on one connection: a
// two-byte probe learns the total size from the answer's Content-Range,
// then the file is fetched in blocks of 3584 bytes, one request after the
// other, each block appended to the target file.
//
// Answers are reassembled from any number of arrivals. A download ends as
// failed on an answer other than 206, a Content-Range other than the range
// asked for, a framing other than Content-Length, a connection error or
// close before the end, or no data for the stall limit. A failed download
// deletes its partial file and raises Finished once, like a complete one;
// Completed() tells them apart.
#include "app/update/HttpResponseReader.h"
#include "app/update/RangePlan.h"

#include <QFile>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <cstdint>

class QTcpSocket;

namespace platform {
class Notices;
}

namespace app {

class cDownload : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultStallLimitMs = 30000;
    static constexpr quint16 DefaultPort = 80;

    explicit cDownload(platform::Notices& notices, QObject* parent = nullptr);
    ~cDownload() override;

    // Binds the socket whose events this downloader handles from now on.
    void SetWSock(QTcpSocket* socket);
    // Starts a download of url ("http://host[:port]/path"; the scheme is
    // optional and matched without regard to case; no path fetches "/")
    // into target, deleting an existing target first. A running download is
    // aborted first. False, after the "Fehler!" box, when it could not start.
    bool DoDownload(const QString& url, const QString& target);
    // Stops a running download (its partial file is deleted, no Finished),
    // closes the connection and releases the socket.
    void AbortDownload();

    // Socket handlers.
    void wSock_Connect();
    void wSock_DataArrival();
    void wSock_Close();
    void wSock_Error();

    // Longest wait for the next bytes (connecting included) before the
    // download fails.
    void setStallLimit(int milliseconds) { m_stallLimitMs = milliseconds; }
    int stallLimit() const { return m_stallLimitMs; }

    // ---- state of the current (or last) download
    const QString& Host() const { return m_host; }              // as in the Host header: "name" or "name:port"
    const QString& RequestPath() const { return m_requestPath; } // from the first "/"
    const QString& TargetFile() const { return m_targetFile; }
    bool IsFinished() const { return m_isFinished; }
    bool SizeKnown() const { return m_sizeKnown; }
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
    void sendRequest(const ByteRange& range);
    void complete();
    void fail(const QString& reason);
    // Ends the transfer: timer, file (deleted unless kept), connection.
    void stopTransfer(bool keepFile);
    void restartStallTimer();

    platform::Notices& m_notices;
    QPointer<QTcpSocket> m_sock;
    QTimer m_stallTimer;
    int m_stallLimitMs = DefaultStallLimitMs;
    HttpResponseReader m_reader;
    QFile m_file;

    QString m_host;
    QString m_hostName;
    quint16 m_port = DefaultPort;
    QString m_requestPath;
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
};

} // namespace app
