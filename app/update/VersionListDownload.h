#pragma once
// Fetches the update's version list without blocking: always from the
// network (never from a cache), uncompressed, bounded in size and in time.
// The reply is read as it arrives; an encoded answer, or an announced or
// received length above the limit, ends it at once, and the time limit
// covers the whole load. Only a whole, successful list is written to the
// target file; on any failure the target is absent.
//
// Made by the network services (see NetworkServices); the finished handler
// takes the place of a signal and runs on the owner's thread.
#include <QByteArray>
#include <QString>
#include <functional>

namespace app {

class VersionListDownload
{
public:
    static constexpr int DefaultTimeoutMs = 30000;
    static constexpr qint64 MaxListBytes = 32 * 1024;

    virtual ~VersionListDownload() = default;

    // Called once per load that ends on its own, with whether it succeeded.
    virtual void setFinishedHandler(std::function<void(bool ok)> handler) = 0;
    // Starts loading url into target (an existing target is deleted first);
    // a load still running is aborted without finishing.
    virtual void start(const QString& url, const QString& target, int timeoutMs = DefaultTimeoutMs) = 0;
    // Ends a running load at once, without finishing; the target is absent.
    virtual void abort() = 0;
    // The list's bytes after a successful load.
    virtual const QByteArray& content() const = 0;
};

} // namespace app
