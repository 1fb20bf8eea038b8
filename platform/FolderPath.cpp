/*
 * Creates a folder path depth first: an existing entry ends the climb, otherwise the parent is
 * made before the folder itself, and the errno of the first failing step is returned.
 */
#include "platform/FolderPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace platform {

int makeFolderPath(const QString& folder)
{
    const QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const QString parent = QFileInfo(path).absolutePath();
    // The root is its own parent, which ends the recursion.
    if (parent != path) {
        if (const int failed = makeFolderPath(parent))
            return failed;
    }
    // EEXIST counts as success only when a folder, not a file, stands there afterwards.
    if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0 || errno == EEXIST)
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    return errno;
}

} // namespace platform
