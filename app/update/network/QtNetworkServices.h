#pragma once
// The update's network services over Qt Network and libcrypto.
#include "app/update/NetworkServices.h"

namespace app {

class QtNetworkServices final : public NetworkServices
{
public:
    // The program's services; they live as long as the process.
    static QtNetworkServices& standard();

    std::unique_ptr<TcpTransport> createTransport() override;
    std::unique_ptr<VersionListDownload> createVersionListDownload() override;
    bool verifyEd25519(const QByteArray& data, const QByteArray& signature,
                       const QByteArray& publicKey) const override;
};

} // namespace app
