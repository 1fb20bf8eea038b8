#pragma once
// What the network module offers the program: the TCP transport, the
// version-list fetch and the Ed25519 check, the only code that needs Qt
// Network or libcrypto. The module exports one C function, named by
// EntryPoint, that takes InterfaceVersion and returns the module's services
// (null when the module was built against other interfaces). The services
// live as long as the process; the module is never unloaded.
#include "app/update/TcpTransport.h"
#include "app/update/VersionListDownload.h"

#include <QByteArray>
#include <memory>

namespace app {

class NetworkServices
{
public:
    // Raised whenever an interface the module implements changes.
    static constexpr int InterfaceVersion = 1;
    static constexpr const char* EntryPoint = "korvi_network_services";
    using EntryFunction = NetworkServices* (*)(int interfaceVersion);

    virtual std::unique_ptr<TcpTransport> createTransport() = 0;
    virtual std::unique_ptr<VersionListDownload> createVersionListDownload() = 0;
    // True only when the key is a well-formed raw Ed25519 key and the
    // signature verifies over exactly these bytes.
    virtual bool verifyEd25519(const QByteArray& data, const QByteArray& signature,
                               const QByteArray& publicKey) const = 0;

protected:
    ~NetworkServices() = default;
};

} // namespace app
