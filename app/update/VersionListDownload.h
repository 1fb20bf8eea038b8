#pragma once
// Fetches a URL to a local file, always from the network (never from a
// cache), waiting in a nested event loop that takes no user input, for at
// most the time limit. Used for the update's version list.
#include <QString>

namespace app {

class VersionListDownload
{
public:
    static constexpr int DefaultTimeoutMs = 30000;

    // True when the server answered with success and the whole body was
    // written to target (an existing target is replaced). False on any
    // network or HTTP failure, a time-out, or when the file cannot be
    // written; the target is then absent.
    static bool download(const QString& url, const QString& target, int timeoutMs = DefaultTimeoutMs);
};

} // namespace app
