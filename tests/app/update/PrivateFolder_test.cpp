#include "UpdateTestSupport.h"
#include "app/update/PrivateFolder.h"
#include "support/ResourceLimits.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using app::PrivateFolder;

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner;

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QFileDevice::Permissions rights(const QString& path) { return QFileInfo(path).permissions() & 0x7077; }

struct FolderCase
{
    const char* name;
    // Puts something at the folder's path before it is opened ("" nothing).
    std::function<void(const QString& folder, const QString& scratch)> prepare;
    bool accepted;
};

class PrivateFolderOpenTest : public ::testing::TestWithParam<FolderCase>
{
};

TEST_P(PrivateFolderOpenTest, AcceptsOnlyAFolderOfTheUserThatNobodyElseCanWrite)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("data/Korvi/update");
    const QString scratch = dir.filePath("scratch");
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkpath(scratch);
    if (GetParam().prepare)
        GetParam().prepare(folder, scratch);
    const QFileDevice::Permissions before = rights(folder);
    if (GetParam().accepted) {
        PrivateFolder opened(folder);
        EXPECT_TRUE(QFileInfo(folder).isDir());
        EXPECT_FALSE(QFileInfo(folder).isSymLink());
        EXPECT_EQ(rights(folder), OwnerOnly);
    } else {
        EXPECT_THROW(PrivateFolder{folder}, platform::RuntimeError);
        EXPECT_EQ(rights(folder), before); // nothing was changed
    }
}

void makeFolder(const QString& folder, QFileDevice::Permissions permissions)
{
    QDir().mkpath(folder);
    QFile::setPermissions(folder, permissions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrivateFolderOpenTest,
    ::testing::Values(
        FolderCase{"Missing", nullptr, true},
        FolderCase{"ReadableByOthersIsNarrowed",
                   [](const QString& f, const QString&) {
                       makeFolder(f, OwnerOnly | QFileDevice::ReadOther | QFileDevice::ExeOther);
                   },
                   true},
        FolderCase{"WritableByEveryone",
                   [](const QString& f, const QString&) {
                       makeFolder(f, OwnerOnly | QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                         QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                                         QFileDevice::ExeOther);
                   },
                   false},
        FolderCase{"WritableByTheGroup",
                   [](const QString& f, const QString&) {
                       makeFolder(f, OwnerOnly | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
                   },
                   false},
        FolderCase{"LinkToAPrivateFolder",
                   [](const QString& f, const QString& scratch) {
                       QFile::setPermissions(scratch, OwnerOnly);
                       QFile::link(scratch, f);
                   },
                   false},
        FolderCase{"FileInTheWay", [](const QString& f, const QString&) { writeFile(f, "x"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

class PrivateFolderFileTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    PrivateFolder folder{dir.filePath("update")};
};

TEST_F(PrivateFolderFileTest, ReadsRegularFilesOnlyAndWithinTheBound)
{
    ASSERT_TRUE(writeFile(folder.path() + "/setup.bin", "0123456789"));
    ASSERT_TRUE(writeFile(dir.filePath("elsewhere.bin"), "fremd"));
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere.bin"), folder.path() + "/link.bin"));
    EXPECT_EQ(folder.readFile("setup.bin", 10), QByteArray("0123456789"));
    EXPECT_EQ(folder.readFile("setup.bin", 9), std::nullopt);
    EXPECT_EQ(folder.readFile("link.bin", 100), std::nullopt);
    EXPECT_EQ(folder.readFile("missing.bin", 100), std::nullopt);
    // The head comes first, in the same buffer; the bound is the file's.
    EXPECT_EQ(folder.readFile("setup.bin", 10, "head\n"), QByteArray("head\n0123456789"));
    EXPECT_EQ(folder.readFile("setup.bin", 9, "head\n"), std::nullopt);
    const std::atomic<bool> cancelled{true};
    EXPECT_EQ(folder.readFile("setup.bin", 10, QByteArray(), &cancelled), std::nullopt);
}

TEST_F(PrivateFolderFileTest, AFifoIsRefusedWithoutWaitingForAWriter)
{
    const QByteArray fifo = QFile::encodeName(folder.path() + "/setup.bin");
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    testsupport::FifoReleaser releaser(fifo);
    EXPECT_EQ(folder.readFile("setup.bin", 100), std::nullopt);
    EXPECT_FALSE(releaser.finish());
}

TEST_F(PrivateFolderFileTest, TheOpenFolderIsReadEvenWhenItsPathIsSwapped)
{
    ASSERT_TRUE(writeFile(folder.path() + "/setup.bin", "echt"));
    const QString moved = dir.filePath("moved");
    ASSERT_TRUE(QDir().rename(folder.path(), moved));
    ASSERT_TRUE(QDir().mkpath(folder.path()));
    ASSERT_TRUE(writeFile(folder.path() + "/setup.bin", "falsch"));
    EXPECT_EQ(folder.readFile("setup.bin", 100), QByteArray("echt"));
}

TEST_F(PrivateFolderFileTest, FreshCopiesAreNewPrivateFilesWithTheBytes)
{
    const QString first = folder.writeFreshCopy("setup.bin", "abc");
    const QString second = folder.writeFreshCopy("setup.bin", "abc");
    EXPECT_NE(first, second);
    for (const QString& copy : {first, second}) {
        EXPECT_EQ(QFileInfo(copy).fileName(), "setup.bin");
        EXPECT_EQ(QFileInfo(copy).absolutePath().section('/', 0, -2), folder.path());
        EXPECT_EQ(rights(copy), OwnerOnly);
        EXPECT_EQ(rights(QFileInfo(copy).absolutePath()), OwnerOnly);
        QFile f(copy);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "abc");
    }
    folder.removeCopy(first);
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(first).absolutePath()));
    EXPECT_TRUE(QFileInfo::exists(second));
}

// A copy that cannot be written whole (the file-size limit stops it as a
// full disk would) fails naming the copy and why, and leaves nothing.
TEST_F(PrivateFolderFileTest, ACopyThatCannotBeWrittenSaysWhy)
{
    platform::RuntimeError failure(0, QString());
    {
        testsupport::FileSizeLimit noGrowth(0);
        ASSERT_TRUE(noGrowth.active());
        try {
            folder.writeFreshCopy("setup.bin", "abc");
        } catch (const platform::RuntimeError& e) {
            failure = e;
        }
    }
    EXPECT_EQ(failure.number(), 75);
    EXPECT_TRUE(failure.description().contains(folder.path() + "/run-")) << failure.description().toStdString();
    EXPECT_TRUE(failure.description().endsWith(
        QStringLiteral("/setup.bin\" kann nicht geschrieben werden. Die Datei wäre größer, als das System erlaubt.")))
        << failure.description().toStdString();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A process id above any the system gives: no process has it.
constexpr qint64 EndedProcess = 0x7ffffffe;

QString runFolder(const QString& copy) { return QFileInfo(copy).absolutePath(); }

// Dates a run's folder back by this many hours.
void dateBack(const QString& copy, int hoursAgo)
{
    timespec times[2] = {};
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = std::time(nullptr) - 3600 * hoursAgo;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(runFolder(copy)).constData(), times, 0), 0);
}

// Takes a run's marker away and dates its folder back by this many hours.
void unmark(const QString& copy, int hoursAgo)
{
    ASSERT_TRUE(QFile::remove(runFolder(copy) + ".pid"));
    dateBack(copy, hoursAgo);
}

TEST_F(PrivateFolderFileTest, EarlierRunsGoUnlessTheirSetupStillRuns)
{
    const QString ended = folder.writeFreshCopy("setup.bin", "abc");
    folder.markRun(ended, EndedProcess);
    const QString running = folder.writeFreshCopy("setup.bin", "abc");
    folder.markRun(running, ::getpid());
    // Not yet started: the run is this (running) process's.
    const QString starting = folder.writeFreshCopy("setup.bin", "abc");
    // Without a marker a run is given a day.
    const QString unmarked = folder.writeFreshCopy("setup.bin", "abc");
    unmark(unmarked, 25);
    const QString unmarkedRecent = folder.writeFreshCopy("setup.bin", "abc");
    unmark(unmarkedRecent, 23);
    // What a setup left in its folder goes with it.
    const QString left = QFileInfo(ended).absolutePath() + "/entpackt";
    ASSERT_TRUE(QDir().mkpath(left));
    ASSERT_TRUE(writeFile(left + "/daten", "x"));
    ASSERT_TRUE(writeFile(folder.path() + "/setup.bin", "download"));

    PrivateFolder::removeEarlierRunsIn(folder.path());

    EXPECT_FALSE(QFileInfo::exists(QFileInfo(ended).absolutePath()));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(ended).absolutePath() + ".pid"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(unmarked).absolutePath()));
    EXPECT_TRUE(QFileInfo::exists(unmarkedRecent));
    EXPECT_TRUE(QFileInfo::exists(running));
    EXPECT_TRUE(QFileInfo::exists(starting));
    EXPECT_TRUE(QFileInfo::exists(folder.path() + "/setup.bin"));
}

// The marker of a run names the program that made the copy until the setup
// started from it is written in: when that write fails, the program ends
// and the next start must not take the run for ended while its setup runs,
// nor when the old marker cannot be removed either (the same cause, say a
// read-only remount).
struct UnwrittenMarkerCase
{
    const char* name;
    bool removalFails;
};

class PrivateFolderMarkerTest : public ::testing::TestWithParam<UnwrittenMarkerCase>
{
};

// A copy whose setup was started while its marker could not be written,
// and, when removalFails, the old marker not removed either.
QString copyOfAStartedSetup(const QTemporaryDir& dir, bool removalFails)
{
    bool failRemoval = false;
    PrivateFolder folder(dir.filePath("update"), [&](int at, const char* name, int flags) {
        if (failRemoval && QByteArray(name).endsWith(".pid")) {
            errno = EROFS;
            return -1;
        }
        return ::unlinkat(at, name, flags);
    });
    const QString copy = folder.writeFreshCopy("setup.bin", "abc");
    folder.markRun(copy, EndedProcess); // the program that made it has ended
    testsupport::FileSizeLimit noGrowth(0);
    EXPECT_TRUE(noGrowth.active());
    failRemoval = removalFails;
    folder.markRun(copy, ::getppid()); // the setup, still running
    return copy;
}

TEST_P(PrivateFolderMarkerTest, ACopyWhoseMarkerCannotBeWrittenIsKept)
{
    QTemporaryDir dir;
    const QString copy = copyOfAStartedSetup(dir, GetParam().removalFails);
    PrivateFolder::removeEarlierRunsIn(dir.filePath("update"));
    EXPECT_TRUE(QFileInfo::exists(copy));
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivateFolderMarkerTest,
                         ::testing::Values(UnwrittenMarkerCase{"OldMarkerRemoved", false},
                                           UnwrittenMarkerCase{"OldMarkerCannotBeRemoved", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keep-mark keeps a run for a day from the mark, not for good: its
// outdated marker no longer tells whether its setup still runs.
struct KeepMarkCase
{
    const char* name;
    int hoursAgo; // when the mark was made
    bool kept;
};

class PrivateFolderKeepMarkTest : public ::testing::TestWithParam<KeepMarkCase>
{
};

TEST_P(PrivateFolderKeepMarkTest, KeepsTheRunForADay)
{
    QTemporaryDir dir;
    const QString copy = copyOfAStartedSetup(dir, true);
    ASSERT_TRUE(QFileInfo::exists(runFolder(copy) + "/" + PrivateFolder::KeepMarkName));
    dateBack(copy, GetParam().hoursAgo);

    PrivateFolder::removeEarlierRunsIn(dir.filePath("update"));

    EXPECT_EQ(QFileInfo::exists(copy), GetParam().kept);
    EXPECT_EQ(QFileInfo::exists(runFolder(copy)), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrivateFolderKeepMarkTest,
                         ::testing::Values(KeepMarkCase{"WithinTheDay", 23, true},
                                           KeepMarkCase{"AfterTheDay", 25, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrivateFolderFileTest, NoFolderIsMadeToRemoveRunsFrom)
{
    const QString missing = dir.filePath("missing/update");
    PrivateFolder::removeEarlierRunsIn(missing);
    EXPECT_FALSE(QFileInfo::exists(missing));
}

} // namespace
