#include "app/update/network/QtTcpTransport.h"

#include <QSignalBlocker>

namespace app {

QtTcpTransport::QtTcpTransport()
{
    QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this] { call(m_handlers.connected); });
    QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { call(m_handlers.readyRead); });
    QObject::connect(&m_socket, &QTcpSocket::disconnected, &m_socket, [this] { call(m_handlers.disconnected); });
    QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &m_socket, [this] { call(m_handlers.error); });
}

QtTcpTransport::~QtTcpTransport()
{
    // The socket reports its own close while it is destroyed, after the
    // handlers are gone: nothing may hear it.
    m_socket.disconnect();
}

void QtTcpTransport::abortSilently()
{
    const QSignalBlocker quiet(&m_socket);
    m_socket.abort();
}

void QtTcpTransport::call(const std::function<void()>& handler)
{
    if (const std::function<void()> copy = handler)
        copy();
}

} // namespace app
