/*
 * Adapts a QTcpSocket to TcpTransport: each call passes straight to the socket it owns, and the
 * socket's signals reach the handlers set through setHandlers. isUnconnected and closedByPeer read
 * the socket's state and last error.
 */
#pragma once
// The TCP transport over a QTcpSocket (see TcpTransport).
#include "app/update/TcpTransport.h"

#include <QTcpSocket>

namespace app {

class QtTcpTransport : public TcpTransport
{
public:
    QtTcpTransport();
    ~QtTcpTransport() override;

    // Replaces all four handlers at once; an empty handler is skipped when its signal comes.
    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    void setReadBufferSize(qint64 bytes) override { m_socket.setReadBufferSize(bytes); }
    void connectToHost(const QString& hostName, quint16 port) override { m_socket.connectToHost(hostName, port); }
    qint64 write(const QByteArray& bytes) override { return m_socket.write(bytes); }
    QByteArray readAll() override { return m_socket.readAll(); }
    qint64 bytesAvailable() const override { return m_socket.bytesAvailable(); }
    void abort() override { m_socket.abort(); }
    void abortSilently() override;
    bool isUnconnected() const override { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    // Only RemoteHostClosedError counts; any other error, or none, gives false.
    bool closedByPeer() const override { return m_socket.error() == QAbstractSocket::RemoteHostClosedError; }
    QString errorString() const override { return m_socket.errorString(); }

private:
    // Calls a copy of the handler: it may replace the handlers meanwhile.
    static void call(const std::function<void()>& handler);

    QTcpSocket m_socket;
    Handlers m_handlers;
};

} // namespace app
