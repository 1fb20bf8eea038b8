/*
 * Loads the network library once per object: services() runs load() under a once flag, and
 * failure() and verifySignature() call services() first, so they also trigger the load. standard()
 * builds one shared instance on first use.
 */
#include "app/update/NetworkModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace app {

const char* const NetworkModule::FileName = "libkorvi_network.so";

NetworkModule::NetworkModule(QStringList folders) : m_folders(std::move(folders)) {}

NetworkModule& NetworkModule::standard()
{
    static NetworkModule module([] {
        QStringList folders;
        // The application folder is asked for only when an application object exists.
        if (QCoreApplication::instance())
            folders << QCoreApplication::applicationDirPath();
        folders << QStringLiteral(KORVI_NETWORK_MODULE_DIR);
        return folders;
    }());
    return module;
}

NetworkServices* NetworkModule::services()
{
    std::call_once(m_loaded, [this] { load(); });
    return m_services;
}

QString NetworkModule::failure()
{
    services();
    return m_failure;
}

bool NetworkModule::verifySignature(const QByteArray& data, const QByteArray& signature, const QByteArray& publicKey)
{
    NetworkServices* const network = services();
    return network && network->verifyEd25519(data, signature, publicKey);
}

void NetworkModule::load()
{
    // The first folder that holds the file decides; without any, the
    // message names the file in the first folder.
    QString path;
    for (const QString& folder : m_folders) {
        if (folder.isEmpty())
            continue;
        const QString candidate = QDir(folder).absoluteFilePath(QLatin1String(FileName));
        if (path.isEmpty())
            path = candidate;
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            QLibrary library(candidate);
            if (library.load()) {
                const auto entry =
                    reinterpret_cast<NetworkServices::EntryFunction>(library.resolve(NetworkServices::EntryPoint));
                // A missing entry point or a null result from it counts as failure, and the
                // library is unloaded again.
                m_services = entry ? entry(NetworkServices::InterfaceVersion) : nullptr;
                if (m_services)
                    return;
                library.unload();
            }
            // A file that exists but yields no services ends the search: later folders are not
            // tried, and the message names this path.
            break;
        }
    }
    // With every folder empty, the message names the bare file name.
    if (path.isEmpty())
        path = QLatin1String(FileName);
    m_failure = QString::fromUtf8("Das Netzwerkmodul \u201e%1\u201c konnte nicht geladen werden.")
                    .arg(QDir::toNativeSeparators(path));
}

} // namespace app
