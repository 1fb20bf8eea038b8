/*
 * Builds the window caption from the project path and the changed flag, keeping only the path's
 * file name.
 */
#include "app/window/MainWindowTitle.h"

#include <QFileInfo>

namespace app {

QString mainWindowTitle(const QString& projectFile, bool changed)
{
    if (projectFile.isEmpty() && !changed)
        return QStringLiteral("Korvi");
    const QString name = projectFile.isEmpty() ? QStringLiteral("Unbenannt") : QFileInfo(projectFile).fileName();
    return QStringLiteral("Korvi - ") + name + (changed ? QStringLiteral("*") : QString());
}

} // namespace app
