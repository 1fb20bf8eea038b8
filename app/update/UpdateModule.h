#pragma once
// What the update dialog needs to know about the running program: the path
// of a loaded library, the version of a loaded library file, and how two
// dotted versions compare.
#include <QString>
#include <cstdint>

namespace app {

// The Vantrel library as the process loads it.
inline const char* const VantrelFileName = "libvantrel.so";
// The local library version when the library is not found.
inline const char* const VersionError = "~Fehler~";

// The operating-system family. Linux has only one way to list the loaded
// objects, so this is a constant.
int32_t GetPlatformId();
// The full path of the first object loaded into this process whose path
// ends with fileName (compared without regard to case); "" when none does.
QString GetLoadedModulePath(const QString& fileName);
// The version of an already loaded library file as four signed 16-bit
// numbers joined by "."; "" when the file is not loaded or reports no
// version.
QString GetFileVersionString(const QString& path);

// 0 equal, 1 the first is older, 2 the first is newer; "~Fehler~" as the
// first gives 0. Parts are 16-bit integers compared as numbers; the second
// must have at least as many parts as the first, and its extra parts are
// ignored. Versions that cannot be compared fail (RuntimeError 13 for a
// part that is no 16-bit integer, 9 for too few parts).
int32_t CompareVersions(const QString& first, const QString& second);
// "=", "<", ">" for 0, 1, 2.
QString CompareSign(int32_t result);
// The sign shown when the local library was not found.
QString NoComparisonSign();

} // namespace app
