/*
 * Checks which paths BlueJLauncher accepts as the BlueJ launcher, and how its name check and
 * browse filter behave. The parameterised test covers one path per case. Going by the expected
 * results, a path counts only if it names an existing file, or a link to one, whose name ends in
 * "bluej" in any letter case. The empty path, a missing path, a folder, the dot-named file and the
 * ".exe" name are refused. SetUp rebuilds the same layout in a fresh temporary folder for every
 * case.
 */
#include "app/state/BlueJLauncher.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::BlueJLauncher;

// What a path in a folder holding the files "bluej", "BLUEJ", "NotBlueJ",
// ".bluej", "bluej.exe", the folder "dir/bluej" and a link "link/bluej" to
// "bluej" counts as.
struct PathCase
{
    const char* name;
    const char* relative; // "" = the empty path
    bool usable;
};

class BlueJLauncherTest : public ::testing::TestWithParam<PathCase>
{
protected:
    // Creates an empty file at the path. Because the ASSERT sits in a helper, a failure ends only
    // this call and not SetUp.
    static void touch(const QString& path)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QDir root(dir.path());
        for (const char* name : {"bluej", "BLUEJ", "NotBlueJ", ".bluej", "bluej.exe"})
            touch(root.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(root.mkpath(QStringLiteral("dir/bluej")));
        ASSERT_TRUE(root.mkpath(QStringLiteral("link")));
        // The link targets the absolute path of the plain "bluej" file, so the LinkToFile case
        // reaches a regular file through the link.
        ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("bluej")), root.filePath(QStringLiteral("link/bluej"))));
    }

    QTemporaryDir dir;
};

TEST_P(BlueJLauncherTest, ChecksNameEndAndExistingFile)
{
    const QString relative = QString::fromUtf8(GetParam().relative);
    // An empty relative name becomes a null QString instead of being joined to the folder, so the
    // Empty case checks the empty path itself rather than the temporary folder.
    const QString path = relative.isEmpty() ? QString() : QDir(dir.path()).filePath(relative);
    EXPECT_EQ(BlueJLauncher::isUsable(path), GetParam().usable);
}

// Each case's name field becomes the gtest suffix through the lambda, so every name must be a
// distinct identifier.
INSTANTIATE_TEST_SUITE_P(Cases, BlueJLauncherTest,
                         ::testing::Values(PathCase{"Launcher", "bluej", true}, PathCase{"UpperCase", "BLUEJ", true},
                                           PathCase{"OnlyTheEndCounts", "NotBlueJ", true},
                                           PathCase{"Empty", "", false}, PathCase{"Missing", "gone/bluej", false},
                                           PathCase{"Hidden", ".bluej", false},
                                           PathCase{"WindowsName", "bluej.exe", false},
                                           PathCase{"Folder", "dir/bluej", false},
                                           PathCase{"LinkToFile", "link/bluej", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlueJLauncherNameTest, ComparesTheLastFiveCharactersLowerCased)
{
    EXPECT_TRUE(BlueJLauncher::hasLauncherName(QStringLiteral("/opt/BlueJ")));
    // "luej" has fewer than five characters. "/opt/bluej/" ends in "luej/", so the trailing
    // separator alone makes the check fail.
    EXPECT_FALSE(BlueJLauncher::hasLauncherName(QStringLiteral("luej")));
    EXPECT_FALSE(BlueJLauncher::hasLauncherName(QStringLiteral("/opt/bluej/")));
    // The filter is expected to be exactly this text.
    EXPECT_EQ(BlueJLauncher::browseFilter(), QStringLiteral("bluej|bluej"));
}

} // namespace
