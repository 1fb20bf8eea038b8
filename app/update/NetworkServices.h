#pragma once
// What the update needs of the network: the TCP transport, the version-list
// fetch and the Ed25519 check, the only code that needs Qt Network or
// libcrypto (see network/QtNetworkServices.h for the program's own). The
// update's window, downloader and signature check are given their services,
// so that tests can hand them others.
#include "app/update/TcpTransport.h"
#include "app/update/VersionListDownload.h"

#include <QByteArray>
#include <memory>

namespace app {

class NetworkServices
{
public:
    virtual ~NetworkServices() = default;

    virtual std::unique_ptr<TcpTransport> createTransport() = 0;
    virtual std::unique_ptr<VersionListDownload> createVersionListDownload() = 0;
    // True only when the key is a well-formed raw Ed25519 key and the
    // signature verifies over exactly these bytes. Safe from any thread.
    virtual bool verifyEd25519(const QByteArray& data, const QByteArray& signature,
                               const QByteArray& publicKey) const = 0;
};

} // namespace app
