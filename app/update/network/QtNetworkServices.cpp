/*
 * Implements the network services by handing out Qt-based transports and version-list fetches,
 * each a new object owned by the caller. Signature checks are forwarded to the libcrypto Ed25519
 * check.
 */
#include "app/update/network/QtNetworkServices.h"

#include "app/update/network/Ed25519Check.h"
#include "app/update/network/QtTcpTransport.h"
#include "app/update/network/QtVersionListDownload.h"

namespace app {

QtNetworkServices& QtNetworkServices::standard()
{
    // A function-local static is built once on first use and destroyed at process exit.
    static QtNetworkServices services;
    return services;
}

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
