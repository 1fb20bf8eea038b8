/*
 * Checks a BlueJ path: the name must end in "bluej", in any case, and must name an existing file
 * that is not hidden.
 */
#include "app/state/BlueJLauncher.h"

#include <QFileInfo>

namespace app {

namespace {
const QString LauncherName = QStringLiteral("bluej");
}

const QString& BlueJLauncher::browseFilter()
{
    static const QString filter = LauncherName + QLatin1Char('|') + LauncherName;
    return filter;
}

bool BlueJLauncher::hasLauncherName(const QString& path)
{
    // The length test makes a path shorter than five characters fail; "/opt/BlueJ" passes.
    return path.size() >= LauncherName.size() && path.right(LauncherName.size()).toLower() == LauncherName;
}

bool BlueJLauncher::fileExists(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

bool BlueJLauncher::isUsable(const QString& path) { return hasLauncherName(path) && fileExists(path); }

} // namespace app
