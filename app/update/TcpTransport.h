#pragma once
// One TCP connection as the range downloader uses it: plain calls, and
// callbacks in place of signals (see NetworkServices). The callbacks run on
// the thread that owns the transport, from within the call that caused
// them where the socket reports at once (an abort reports the close before
// it returns).
#include <QByteArray>
#include <QString>
#include <functional>

namespace app {

class TcpTransport
{
public:
    struct Handlers
    {
        std::function<void()> connected;
        std::function<void()> readyRead;
        std::function<void()> disconnected;
        std::function<void()> error;
    };

    virtual ~TcpTransport() = default;

    // Replaces the callbacks; empty ones are not called.
    virtual void setHandlers(Handlers handlers) = 0;
    // Most bytes taken from the connection before they are read.
    virtual void setReadBufferSize(qint64 bytes) = 0;
    virtual void connectToHost(const QString& hostName, quint16 port) = 0;
    virtual qint64 write(const QByteArray& bytes) = 0;
    virtual QByteArray readAll() = 0;
    virtual qint64 bytesAvailable() const = 0;
    // Drops the connection at once; the close is reported.
    virtual void abort() = 0;
    // Drops the connection at once without reporting anything.
    virtual void abortSilently() = 0;
    // Neither connecting, connected nor closing.
    virtual bool isUnconnected() const = 0;
    // The last error was the peer closing the connection.
    virtual bool closedByPeer() const = 0;
    virtual QString errorString() const = 0;
};

} // namespace app
