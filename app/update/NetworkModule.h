#pragma once
// Loads the network module (the TCP transport, the version-list fetch and
// the Ed25519 check) when the update first needs it, so that the program
// starts without mapping Qt Network and libcrypto. The module is taken
// only by its absolute path: from the first of the folders that holds its
// file, never through the library search path. A module that cannot be
// loaded leaves services() null and failure() saying so; it is tried once.
#include "app/update/NetworkServices.h"

#include <QString>
#include <QStringList>
#include <mutex>

namespace app {

class NetworkModule
{
public:
    // The module's file name.
    static const char* const FileName; // "libkorvi_network.so"

    explicit NetworkModule(QStringList folders);
    NetworkModule(const NetworkModule&) = delete;
    NetworkModule& operator=(const NetworkModule&) = delete;

    // The program's module: from the program's own folder, else from the
    // folder the build put it in.
    static NetworkModule& standard();

    // Loads the module on the first call (from any thread); null when it
    // cannot be loaded.
    NetworkServices* services();
    // Why the module is not loaded, in German ("" once it is).
    QString failure();
    // The Ed25519 check of the module; false (not verified) without it.
    bool verifySignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey);

private:
    void load();

    QStringList m_folders;
    std::once_flag m_loaded;
    NetworkServices* m_services = nullptr;
    QString m_failure;
};

} // namespace app
