#include "app/update/network/QtNetworkServices.h"

#include "app/update/network/Ed25519Check.h"
#include "app/update/network/QtTcpTransport.h"
#include "app/update/network/QtVersionListDownload.h"

namespace app {

std::unique_ptr<TcpTransport> QtNetworkServices::createTransport() { return std::make_unique<QtTcpTransport>(); }

std::unique_ptr<VersionListDownload> QtNetworkServices::createVersionListDownload()
{
    return std::make_unique<QtVersionListDownload>();
}

bool QtNetworkServices::verifyEd25519(const QByteArray& data, const QByteArray& signature,
                                      const QByteArray& publicKey) const
{
    return app::verifyEd25519(data, signature, publicKey);
}

} // namespace app

// The module's only export: its services, when the program was built
// against the same interfaces.
extern "C" Q_DECL_EXPORT app::NetworkServices* korvi_network_services(int interfaceVersion)
{
    if (interfaceVersion != app::NetworkServices::InterfaceVersion)
        return nullptr;
    static app::QtNetworkServices services;
    return &services;
}
