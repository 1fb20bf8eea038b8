#pragma once
// The check of a BlueJ program path. On Linux the BlueJ launcher is the
// file "bluej"; only the end of the name is compared, so "NotBlueJ" passes.
#include <QString>

namespace app {

class BlueJLauncher
{
public:
    // The file name and filter entry of the browse dialog.
    static const QString& browseFilter();

    // Whether the last five characters, lower-cased, are "bluej".
    static bool hasLauncherName(const QString& path);
    // Whether an ordinary file of that name exists: no folder and no hidden
    // file; a symbolic link to a file counts.
    static bool fileExists(const QString& path);
    // Both checks: the path a BlueJ export can start.
    static bool isUsable(const QString& path);
};

} // namespace app
