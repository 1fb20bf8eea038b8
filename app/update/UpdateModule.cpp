/*
 * Answers, for this Linux process, where a loaded library lives, what version it reports and how
 * two dotted versions compare. GetLoadedModulePath walks the process's loaded objects.
 * GetFileVersionString reopens an already loaded file only to call its version function.
 * CompareVersions parses both versions into 16-bit parts and throws a RuntimeError for text it
 * cannot compare, and CompareSign turns its result into the sign that is shown.
 */
#include "app/update/UpdateModule.h"

#include "controls/VantrelVersion.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <QStringList>
#include <dlfcn.h>
#include <link.h>

namespace app {

namespace {

// The only platform family GetPlatformId reports; GetLoadedModulePath returns "" for any other
// value.
constexpr int32_t PlatformLoadedObjects = 2;

struct ModuleSearch
{
    QString fileName;
    QString found;
};

// Callback for dl_iterate_phdr: objects with a null or empty name are skipped, and a nonzero
// return ends the walk, so the first match wins.
int visitLoadedObject(struct dl_phdr_info* info, size_t, void* data)
{
    auto* search = static_cast<ModuleSearch*>(data);
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    const QString path = QString::fromLocal8Bit(info->dlpi_name);
    if (path.endsWith(search->fileName, Qt::CaseInsensitive)) {
        search->found = path;
        return 1; // stop at the first
    }
    return 0;
}

int16_t versionPart(const QString& text)
{
    bool ok = false;
    // Base 10, so "08" is 8 while "0x10" fails, and so does a part outside the short range such as
    // "40000".
    const short value = text.toShort(&ok, 10);
    if (!ok)
        throw platform::RuntimeError::typeMismatch();
    return value;
}

} // namespace

int32_t GetPlatformId() { return PlatformLoadedObjects; }

QString GetLoadedModulePath(const QString& fileName)
{
    if (GetPlatformId() != PlatformLoadedObjects || fileName.isEmpty())
        return QString();
    ModuleSearch search{fileName, QString()};
    dl_iterate_phdr(&visitLoadedObject, &search);
    return search.found;
}

QString GetFileVersionString(const QString& path)
{
    if (path.isEmpty())
        return QString();
    // RTLD_NOLOAD opens only a file that is already loaded and gives null otherwise; the handle
    // adds a reference that the dlclose below gives back.
    void* handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOLOAD | RTLD_LAZY);
    if (!handle)
        return QString();
    QString result;
    using VersionFunction = void (*)(int32_t*, int32_t*, int32_t*, int32_t*);
    if (auto function = reinterpret_cast<VersionFunction>(dlsym(handle, VANTREL_FILE_VERSION_SYMBOL))) {
        int32_t parts[4] = {0, 0, 0, 0};
        function(&parts[0], &parts[1], &parts[2], &parts[3]);
        QStringList words;
        // Only the low 16 bits of each part count, read as signed: 40000 becomes -25536 and 65535
        // becomes -1.
        for (int32_t part : parts)
            words << platform::intText(static_cast<int16_t>(part & 0xFFFF));
        result = words.join(QLatin1Char('.'));
    }
    dlclose(handle);
    return result;
}

int32_t CompareVersions(const QString& first, const QString& second)
{
    // Tested before parsing, since the error marker has no numeric parts.
    if (first == QLatin1String(VersionError))
        return 0;
    const QStringList a = first.split(QLatin1Char('.'));
    const QStringList b = second.split(QLatin1Char('.'));
    // Every part of both strings is parsed, the second's extra parts too, so an empty string or
    // "1.a" on either side throws before anything is compared.
    std::vector<int16_t> left, right;
    for (const QString& part : a)
        left.push_back(versionPart(part));
    for (const QString& part : b)
        right.push_back(versionPart(part));
    if (right.size() < left.size())
        throw platform::RuntimeError::subscriptOutOfRange();
    // Only as many parts as the first has are compared: "1.2" against "1.10.5" finds 2 < 10 and
    // gives 1, and "1.2" against "1.2.9" gives 0.
    for (size_t i = 0; i < left.size(); ++i) {
        if (left[i] < right[i])
            return 1;
        if (left[i] > right[i])
            return 2;
    }
    return 0;
}

QString CompareSign(int32_t result)
{
    switch (result) {
    case 0:
        return QStringLiteral("=");
    case 1:
        return QStringLiteral("<");
    // Any result other than 0 or 1 shows ">".
    default:
        return QStringLiteral(">");
    }
}

QString NoComparisonSign() { return QString(QChar(0x00B1)); }

} // namespace app
