#pragma once
// The network module's services over Qt Network and libcrypto, handed to
// the program by the module's entry function.
#include "app/update/NetworkServices.h"

namespace app {

class QtNetworkServices final : public NetworkServices
{
public:
    std::unique_ptr<TcpTransport> createTransport() override;
    std::unique_ptr<VersionListDownload> createVersionListDownload() override;
    bool verifyEd25519(const QByteArray& data, const QByteArray& signature,
                       const QByteArray& publicKey) const override;
};

} // namespace app
