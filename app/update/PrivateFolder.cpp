#include "app/update/PrivateFolder.h"

#include "platform/FailureReason.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <cstring>
#include <ctime>
#include <limits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

bool writeAll(int fd, QByteArrayView bytes)
{
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The names in the open folder dir, without "." and ".."; none when it
// cannot be listed. The folder's own descriptor is left as it is.
std::optional<QList<QByteArray>> namesIn(int dir)
{
    const int listFd = ::dup(dir);
    DIR* list = listFd < 0 ? nullptr : ::fdopendir(listFd);
    if (!list) {
        if (listFd >= 0)
            ::close(listFd);
        return std::nullopt;
    }
    QList<QByteArray> names;
    while (const dirent* entry = ::readdir(list)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    ::closedir(list);
    return names;
}

// Opens the folder of that name inside the open folder dir, never through a
// link; -1 when there is none.
int openFolderAt(int dir, const char* name)
{
    return ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// Removes everything inside the open folder dir (links are removed, never
// followed), down to a few levels; false when something stays.
bool removeContents(int dir, int depth, const PrivateFolder::RemoveEntry& remove)
{
    const std::optional<QList<QByteArray>> names = namesIn(dir);
    if (!names)
        return false;
    bool all = true;
    for (const QByteArray& name : *names) {
        if (remove(dir, name.constData(), 0) == 0)
            continue;
        const int sub = depth > 0 ? openFolderAt(dir, name.constData()) : -1;
        const bool emptied = sub >= 0 && removeContents(sub, depth - 1, remove);
        if (sub >= 0)
            ::close(sub);
        all = emptied && remove(dir, name.constData(), AT_REMOVEDIR) == 0 && all;
    }
    return all;
}

bool processRuns(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() &&
           (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

QByteArray markerName(const QByteArray& runFolder) { return runFolder + ".pid"; }

// Whether the entry name in the open folder dir was changed within a day of
// now (false when it cannot be asked); a run without a marker is given that
// long. A time far ahead, after the clock was set back, counts as old.
bool isRecent(int dir, const QByteArray& name)
{
    struct stat st {};
    if (::fstatat(dir, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return false;
    constexpr time_t Day = 24 * 60 * 60;
    const time_t age = std::time(nullptr) - st.st_mtime;
    return age > -Day && age < Day;
}

} // namespace

const char* const PrivateFolder::KeepMarkName = ".behalten";

PrivateFolder::PrivateFolder(const QString& path, RemoveEntry removeEntry)
    : m_path(QFileInfo(path).absoluteFilePath()),
      m_remove(removeEntry ? std::move(removeEntry) : RemoveEntry(::unlinkat))
{
    const QByteArray native = QFile::encodeName(m_path);
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        throw platform::RuntimeError::pathNotFound();
    m_fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    const bool usable = m_fd >= 0 && ::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
                        (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 && ::fchmod(m_fd, 0700) == 0;
    if (!usable) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        throw platform::RuntimeError::pathNotFound();
    }
}

PrivateFolder::~PrivateFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::optional<QByteArray> PrivateFolder::readFile(const QString& name, qint64 maxBytes, const QByteArray& head,
                                                  const std::atomic<bool>* cancelled) const
{
    // Opened without blocking: a FIFO put at the name would otherwise hold
    // the open until someone writes to it. Anything but a regular file is
    // refused on the descriptor itself.
    const int fd =
        ::openat(m_fd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes &&
        st.st_size <= std::numeric_limits<qsizetype>::max() - head.size()) {
        // One buffer of the head and exactly the size the file has now: a
        // file that shrinks or grows meanwhile is refused.
        QByteArray bytes(head.size() + qsizetype(st.st_size), Qt::Uninitialized);
        std::memcpy(bytes.data(), head.constData(), size_t(head.size()));
        qint64 done = 0;
        bool ok = true;
        while (ok && done < st.st_size) {
            if (cancelled && cancelled->load()) {
                ok = false;
                break;
            }
            const size_t chunk = size_t(std::min<qint64>(st.st_size - done, 1 << 20));
            const ssize_t n = ::read(fd, bytes.data() + head.size() + done, chunk);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                ok = false;
            else
                done += n;
        }
        char extra = 0;
        ssize_t n = 0;
        while (ok && (n = ::read(fd, &extra, 1)) < 0 && errno == EINTR) {
        }
        if (ok && n == 0)
            result = std::move(bytes);
    }
    ::close(fd);
    return result;
}

QString PrivateFolder::writeFreshCopy(const QString& name, QByteArrayView bytes) const
{
    QByteArray folder;
    for (int attempt = 0; attempt < 16 && folder.isEmpty(); ++attempt) {
        const QByteArray candidate = "run-" + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        if (::mkdirat(m_fd, candidate.constData(), 0700) == 0)
            folder = candidate;
        else if (errno != EEXIST)
            break;
    }
    if (folder.isEmpty())
        throw platform::RuntimeError::fileAccess();
    // Until the setup runs, the run is this process's.
    writeMarker(folder, ::getpid());
    const int dir = openFolderAt(m_fd, folder.constData());
    const QByteArray fileName = QFile::encodeName(name);
    errno = 0;
    const int fd = dir < 0 ? -1
                           : ::openat(dir, fileName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                      0700);
    const bool ok = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (dir >= 0)
        ::close(dir);
    const QString copy = m_path + QLatin1Char('/') + QString::fromLatin1(folder) + QLatin1Char('/') + name;
    if (!ok) {
        removeCopy(copy);
        throw platform::RuntimeError::fileAccess(
            copy, platform::withReason(QStringLiteral("kann nicht geschrieben werden."),
                                       platform::failureReason(error)));
    }
    return copy;
}

void PrivateFolder::removeCopy(const QString& copyPath) const
{
    const QFileInfo info(copyPath);
    const QString folder = info.dir().dirName();
    if (!folder.startsWith(QLatin1String("run-")))
        return;
    const QByteArray folderName = QFile::encodeName(folder);
    const int dir = openFolderAt(m_fd, folderName.constData());
    if (dir >= 0) {
        m_remove(dir, QFile::encodeName(info.fileName()).constData(), 0);
        ::close(dir);
    }
    m_remove(m_fd, folderName.constData(), AT_REMOVEDIR);
    m_remove(m_fd, markerName(folderName).constData(), 0);
}

void PrivateFolder::markRun(const QString& copyPath, qint64 processId) const
{
    const QString folder = QFileInfo(copyPath).dir().dirName();
    if (!folder.startsWith(QLatin1String("run-")) || processId <= 0)
        return;
    const QByteArray runFolder = QFile::encodeName(folder);
    // The marker still names this process, which ends once the setup runs:
    // the next start would take the run for ended. Taken away, it leaves the
    // run unmarked, kept for a day.
    if (writeMarker(runFolder, processId) || m_remove(m_fd, markerName(runFolder).constData(), 0) == 0 ||
        errno == ENOENT)
        return;
    // The private folder takes no change of its entries (its write
    // permission taken away, an immutable flag, an I/O error), while the
    // run's own folder may still take an empty file: the keep-mark, which
    // has the run kept for a day from now. A file system that takes no
    // change at all (a read-only remount) takes no mark either; the run then
    // still counts as this process's, and while that lasts the next start
    // cannot remove it either.
    const int dir = openFolderAt(m_fd, runFolder.constData());
    if (dir < 0)
        return;
    // A new file, so that its folder's time, from which the day counts, is
    // the mark's; a name that is taken already (by whatever: nothing is
    // opened that could block) counts as the mark. Any other failure leaves
    // the outdated marker in charge, as said above.
    const int keep = ::openat(dir, KeepMarkName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (keep >= 0)
        ::close(keep);
    ::close(dir);
}

bool PrivateFolder::isKeepMarked(const QByteArray& runFolder) const
{
    const int dir = openFolderAt(m_fd, runFolder.constData());
    if (dir < 0)
        return false;
    struct stat st {};
    const bool marked = ::fstatat(dir, KeepMarkName, &st, AT_SYMLINK_NOFOLLOW) == 0;
    ::close(dir);
    return marked;
}

bool PrivateFolder::writeMarker(const QByteArray& runFolder, qint64 processId) const
{
    // Written beside and then renamed over the marker: a reader sees the old
    // id or the new one.
    const QByteArray marker = markerName(runFolder);
    const QByteArray fresh = marker + ".neu";
    m_remove(m_fd, fresh.constData(), 0);
    const int fd = ::openat(m_fd, fresh.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, QByteArray::number(processId));
    const bool closed = ::close(fd) == 0;
    if (written && closed && ::renameat(m_fd, fresh.constData(), m_fd, marker.constData()) == 0)
        return true;
    m_remove(m_fd, fresh.constData(), 0);
    return false;
}

void PrivateFolder::removeEarlierRuns() const
{
    const std::optional<QList<QByteArray>> names = namesIn(m_fd);
    if (!names)
        return;
    QList<QByteArray> runs;
    for (const QByteArray& name : *names) {
        if (name.startsWith("run-") && !name.contains('.'))
            runs << name;
        else if (name.startsWith("run-") && name.endsWith(".pid.neu"))
            m_remove(m_fd, name.constData(), 0);
    }
    for (const QByteArray& run : runs) {
        const auto marker = PrivateFolder::readFile(QString::fromLatin1(markerName(run)), 32);
        bool numbered = false;
        const qint64 processId = marker ? marker->trimmed().toLongLong(&numbered) : 0;
        // A keep-marked run's marker is outdated: it is taken as unmarked.
        if (numbered && !isKeepMarked(run) ? processRuns(processId) : isRecent(m_fd, run))
            continue; // its setup may still run from it
        const int dir = openFolderAt(m_fd, run.constData());
        if (dir < 0) {
            m_remove(m_fd, run.constData(), 0); // no folder: whatever else stands there goes
            m_remove(m_fd, markerName(run).constData(), 0);
            continue;
        }
        const bool emptied = removeContents(dir, 8, m_remove);
        ::close(dir);
        if (emptied && m_remove(m_fd, run.constData(), AT_REMOVEDIR) == 0)
            m_remove(m_fd, markerName(run).constData(), 0);
    }
}

void PrivateFolder::removeEarlierRunsIn(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isDir() || info.isSymLink())
        return;
    try {
        PrivateFolder(path).removeEarlierRuns();
    } catch (const platform::RuntimeError&) {
        // A folder that is not private stays as it is: it is refused at the
        // next update.
    }
}

} // namespace app
