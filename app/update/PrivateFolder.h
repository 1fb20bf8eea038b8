#pragma once
// The user's private folder of the update, held open. It is opened without
// following a link and refused unless it is a folder that belongs to the
// user and that nobody else can write; a missing one is created with mode
// 0700 (its parents as needed), an accepted one is set to 0700. Files are
// read through the open folder without following links, so the bytes read
// are the bytes of the file that was there, whatever its path names later;
// a verified setup is started from a fresh copy of exactly those bytes.
#include <QByteArray>
#include <QString>
#include <optional>

namespace app {

class PrivateFolder
{
public:
    // Fails with RuntimeError 76 when the folder cannot be made or used so.
    explicit PrivateFolder(const QString& path);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const QString& path() const { return m_path; }

    // The whole content of the regular file `name` in this folder, read
    // from one descriptor opened without following a link; none when it
    // cannot be read, is no regular file, or is longer than maxBytes.
    std::optional<QByteArray> readFile(const QString& name, qint64 maxBytes) const;
    // Writes bytes as a new executable file `name` (mode 0700) in a new
    // folder of its own inside this one (mode 0700) and returns its full
    // path. Fails with RuntimeError 75 when it cannot.
    QString writeFreshCopy(const QString& name, const QByteArray& bytes) const;
    // Removes a copy made by writeFreshCopy and its folder.
    void removeCopy(const QString& copyPath) const;

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace app
