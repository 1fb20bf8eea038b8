#pragma once
// The user's private folder of the update, held open. It is opened without
// following a link and refused unless it is a folder that belongs to the
// user and that nobody else can write; a missing one is created with mode
// 0700 (its parents as needed), an accepted one is set to 0700. Files are
// read through the open folder without following links, so the bytes read
// are the bytes of the file that was there, whatever its path names later;
// a verified setup is started from a fresh copy of exactly those bytes, in
// a folder "run-..." of its own. Beside it, "run-....pid" names the process
// that runs from it; a copy is removed once that process has ended. A copy
// without a readable marker (its write failed), or whose folder holds the
// keep-mark ".behalten" (an outdated marker could not be removed), is kept
// for a day, since its setup may still run; after that it is removed.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <atomic>
#include <functional>
#include <optional>

namespace app {

class PrivateFolder
{
public:
    // Removes the entry name in the open folder dir, as unlinkat does (flags
    // 0 or AT_REMOVEDIR): 0, or -1 with errno set.
    using RemoveEntry = std::function<int(int dir, const char* name, int flags)>;
    // Put into a run's folder when its outdated marker cannot be removed.
    static const char* const KeepMarkName; // ".behalten"

    // Fails with RuntimeError 76 when the folder cannot be made or used so.
    // Entries are removed through removeEntry, empty: unlinkat (tests make
    // it fail).
    explicit PrivateFolder(const QString& path, RemoveEntry removeEntry = RemoveEntry());
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const QString& path() const { return m_path; }

    // The whole content of the regular file `name` in this folder after the
    // bytes of head, in one buffer, read from one descriptor opened without
    // following a link and without blocking; none when it cannot be read, is
    // no regular file, is longer than maxBytes, changes its length while it
    // is read, or when *cancelled turns true meanwhile. Safe to call from
    // another thread while this object lives. Fails (std::bad_alloc) when
    // the buffer cannot be had.
    std::optional<QByteArray> readFile(const QString& name, qint64 maxBytes,
                                               const QByteArray& head = QByteArray(),
                                               const std::atomic<bool>* cancelled = nullptr) const;
    // Writes bytes as a new executable file `name` (mode 0700) in a new
    // folder of its own inside this one (mode 0700) and returns its full
    // path. Fails with RuntimeError 75 when it cannot (naming the copy and
    // why, when its write failed).
    QString writeFreshCopy(const QString& name, QByteArrayView bytes) const;
    // Removes a copy made by writeFreshCopy and its folder.
    void removeCopy(const QString& copyPath) const;
    // Records the process started from a copy made by writeFreshCopy (until
    // then the copy counts as this process's). When the record cannot be
    // written, the copy is left unmarked, or keep-marked when the old record
    // cannot be removed either (and so kept for a day from the mark), rather
    // than counted as this process's, which ends soon. Where not even the
    // mark can be made (a read-only file system), it stays counted as this
    // process's; the next start cannot remove it while that lasts.
    void markRun(const QString& copyPath, qint64 processId) const;
    // Removes the copies of earlier runs and their folders, except those
    // whose recorded process still runs and those without a record that
    // are younger than a day.
    void removeEarlierRuns() const;
    // The same in the private folder at path, when there is one; nothing
    // is created or reported.
    static void removeEarlierRunsIn(const QString& path);

private:
    // False when the marker could not be written; an earlier one then
    // stays as it was.
    bool writeMarker(const QByteArray& runFolder, qint64 processId) const;

    // Whether the run's folder holds the keep-mark.
    bool isKeepMarked(const QByteArray& runFolder) const;

    QString m_path;
    int m_fd = -1;
    RemoveEntry m_remove;
};

} // namespace app
