/*
 * Derives the update's folders from the standard per-user locations and turns a setup URL into a
 * file name that cannot lead out of the update folder.
 */
#include "app/update/UpdateFiles.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

namespace app {

QString UpdateFiles::standardUpdateFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/update");
}

QString UpdateFiles::standardCacheFolder() { return QStandardPaths::writableLocation(QStandardPaths::CacheLocation); }

QString UpdateFiles::SetupFileName(const QString& url)
{
    const int slash = url.lastIndexOf(QLatin1Char('/'));
    // An address ending in "/" gives an empty name, which refusal then rejects.
    return slash < 0 ? url : url.mid(slash + 1);
}

QString UpdateFiles::refusal(const QString& fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("Die Adresse des Updates nennt keinen Dateinamen.");
    if (fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QStringLiteral("Der Dateiname des Updates ist ungültig.");
    for (QChar c : fileName) {
        // Forbidding both slash kinds, as well as "." and "..", keeps targetIn inside the folder.
        // NUL falls under the check for below 32.
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c.unicode() < 32 || c.unicode() == 127)
            return QStringLiteral("Der Dateiname des Updates ist ungültig.");
    }
    return QString();
}

QString UpdateFiles::targetIn(const QString& folder, const QString& fileName)
{
    // Checking here again means no caller can build a path from an unchecked name.
    if (!refusal(fileName).isEmpty())
        return QString();
    return folder + QLatin1Char('/') + fileName;
}

} // namespace app
