#pragma once
// Where the update keeps its files: the setups in a private folder of the
// user (mode 0700, see PrivateFolder), never in the program's own folder; the version list in
// the user's cache folder. And the file name a setup URL gives.
#include <QString>

namespace app {

class UpdateFiles
{
public:
    // <per-user application data>/update and <per-user cache>.
    static QString standardUpdateFolder();
    static QString standardCacheFolder();

    // The text after the URL's last "/", or the whole URL without one.
    static QString SetupFileName(const QString& url);
    // Why a setup file name cannot be used ("" when it can): empty, "." or
    // "..", or holding "\", "/", a control character or a NUL.
    static QString refusal(const QString& fileName);
    // folder + "/" + fileName for an acceptable name; "" otherwise.
    static QString targetIn(const QString& folder, const QString& fileName);
};

} // namespace app
