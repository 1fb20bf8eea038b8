#include "app/update/PrivateFolder.h"

#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

namespace {

bool writeAll(int fd, const QByteArray& bytes)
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

} // namespace

PrivateFolder::PrivateFolder(const QString& path) : m_path(QFileInfo(path).absoluteFilePath())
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

std::optional<QByteArray> PrivateFolder::readFile(const QString& name, qint64 maxBytes) const
{
    const int fd = ::openat(m_fd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<QByteArray> result;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maxBytes) {
        QByteArray bytes;
        char buffer[65536];
        bool ok = true;
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            if (bytes.size() + n > maxBytes) {
                ok = false;
                break;
            }
            bytes.append(buffer, static_cast<int>(n));
        }
        if (ok)
            result = bytes;
    }
    ::close(fd);
    return result;
}

QString PrivateFolder::writeFreshCopy(const QString& name, const QByteArray& bytes) const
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
    const int dir = ::openat(m_fd, folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    const QByteArray fileName = QFile::encodeName(name);
    const int fd = dir < 0 ? -1
                           : ::openat(dir, fileName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                                      0700);
    const bool ok = fd >= 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (dir >= 0)
        ::close(dir);
    const QString copy = m_path + QLatin1Char('/') + QString::fromLatin1(folder) + QLatin1Char('/') + name;
    if (!ok) {
        removeCopy(copy);
        throw platform::RuntimeError::fileAccess();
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
    const int dir = ::openat(m_fd, folderName.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir >= 0) {
        ::unlinkat(dir, QFile::encodeName(info.fileName()).constData(), 0);
        ::close(dir);
    }
    ::unlinkat(m_fd, folderName.constData(), AT_REMOVEDIR);
}

} // namespace app
