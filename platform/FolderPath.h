#pragma once
// Makes a folder and its missing parents, as QDir::mkpath does, but tells
// why it could not: the system's error number of the step that failed,
// for platform::failureReason.
#include <QString>

namespace platform {

// 0 when the folder is there afterwards; else the error number (ENOTDIR
// where a file stands in the place of one of the folders).
int makeFolderPath(const QString& folder);

} // namespace platform
