/*
 * Tests the German reason sentence given for a failed file operation, how that reason is joined to
 * a message, and makeFolderPath. Reasons come from a table pairing Qt's kind of failure with the
 * system's error number. makeFolderPath returns 0 on success or an errno value, and reports
 * ENOTDIR when a file stands where a folder belongs.
 */
#include "platform/FailureReason.h"
#include "platform/FolderPath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>

namespace {

struct ReasonCase
{
    const char* name;
    QFileDevice::FileError error;
    int errorNumber;
    const char* reason;
};

class FailureReasonTest : public ::testing::TestWithParam<ReasonCase>
{
};

// The system's error number says why; where it set none, Qt's kind of
// failure does; where neither says anything, nothing is added.
TEST_P(FailureReasonTest, SaysWhyInGerman)
{
    EXPECT_EQ(platform::failureReason(GetParam().error, GetParam().errorNumber), QString::fromUtf8(GetParam().reason));
}

// The error number wins over Qt's kind. EXDEV has no sentence of its own, so the expected text
// carries its numeric value. With number 0, RenameError alone picks the sentence, and NoError with
// 0 gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailureReasonTest,
    ::testing::Values(
        ReasonCase{"NoSpaceLeft", QFileDevice::WriteError, ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
        ReasonCase{"Quota", QFileDevice::WriteError, EDQUOT, "Der erlaubte Speicherplatz (Quota) ist aufgebraucht."},
        ReasonCase{"NoPermission", QFileDevice::OpenError, EACCES, "Die Berechtigung zum Schreiben fehlt."},
        ReasonCase{"ReadOnlyFileSystem", QFileDevice::OpenError, EROFS, "Das Dateisystem ist schreibgeschützt."},
        ReasonCase{"FileInPlaceOfAFolder", QFileDevice::OpenError, ENOTDIR, "Ein Teil des Pfades ist kein Ordner."},
        ReasonCase{"TooLarge", QFileDevice::WriteError, EFBIG, "Die Datei wäre größer, als das System erlaubt."},
        ReasonCase{"UnnamedNumber", QFileDevice::WriteError, EXDEV, "Das System meldet den Fehler 18."},
        ReasonCase{"OnlyQtsKind", QFileDevice::RenameError, 0,
                   "Die fertige Datei lässt sich nicht an ihren Platz bringen."},
        ReasonCase{"NothingKnown", QFileDevice::NoError, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailureReasonTest, TheReasonFollowsTheSentence)
{
    EXPECT_EQ(platform::withReason("Geht nicht.", "Kein Platz."), "Geht nicht. Kein Platz.");
    // A null reason adds nothing, not even the joining space.
    EXPECT_EQ(platform::withReason("Geht nicht.", QString()), "Geht nicht.");
}

// Folders are made with their parents; a file where a folder belongs is
// told as such, not as a name that exists.
TEST(FolderPathTest, MakesTheFoldersOrSaysWhyNot)
{
    QTemporaryDir dir;
    // Parents a and b are made along with c. Asking again for a path that already exists still
    // returns 0.
    EXPECT_EQ(platform::makeFolderPath(dir.filePath("a/b/c")), 0);
    EXPECT_TRUE(QDir(dir.filePath("a/b/c")).exists());
    EXPECT_EQ(platform::makeFolderPath(dir.filePath("a/b/c")), 0);
    QFile file(dir.filePath("datei"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(platform::makeFolderPath(dir.filePath("datei")), ENOTDIR);
    // A file partway along the path also gives ENOTDIR, and nothing is created below it.
    EXPECT_EQ(platform::makeFolderPath(dir.filePath("datei/x/y")), ENOTDIR);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("datei/x")));
}

} // namespace
