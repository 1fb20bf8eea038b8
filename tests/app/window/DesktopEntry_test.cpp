#include "app/window/DesktopEntry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <gtest/gtest.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using app::DesktopEntry;

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeText(const QString& path, const QString& text)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

// Every file and folder below `root`, relative to it.
QStringList everythingBelow(const QString& root)
{
    QStringList found;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(root).relativeFilePath(it.next());
    found.sort();
    return found;
}

// The database tools asked to run, instead of running them; each runs
// well, or fails saying its line.
struct RecordedRefresh
{
    DesktopEntry::Refresh function()
    {
        return [this](const QString& tool, const QString& folder) -> std::optional<QString> {
            runs.emplace_back(tool, folder);
            return failures.contains(tool) ? std::optional<QString>(failures.value(tool)) : std::nullopt;
        };
    }
    std::vector<std::pair<QString, QString>> runs;
    QHash<QString, QString> failures; // tool: its line
};

// Environment variables restored to what they were when this ends.
class SavedEnvironment
{
public:
    explicit SavedEnvironment(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            m_saved.emplace_back(name, qgetenv(name));
    }
    ~SavedEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// A scratch home: the environment's data, configuration and home folders
// point into a temporary folder for the test's lifetime.
class ScratchHome
{
public:
    ScratchHome()
    {
        qputenv("HOME", dir.path().toUtf8());
        qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
        qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    }
    SavedEnvironment saved{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    QTemporaryDir dir;
};

struct ExecCase
{
    const char* name;
    const char* program;
    const char* execLine;
};

class DesktopEntryExecTest : public ::testing::TestWithParam<ExecCase>
{
};

// The program path becomes one word of the command line, whatever it holds;
// "%f" hands the opened file over.
TEST_P(DesktopEntryExecTest, StartsTheProgramWithTheFile)
{
    const QStringList lines = DesktopEntry::entryText(QString::fromUtf8(GetParam().program)).split('\n');
    EXPECT_TRUE(lines.contains(QString::fromUtf8(GetParam().execLine))) << lines.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryExecTest,
    ::testing::Values(ExecCase{"PlainPath", "/home/lea/korvi/build-run/app/korvi",
                               "Exec=/home/lea/korvi/build-run/app/korvi %f"},
                      ExecCase{"PathWithABlank", "/home/lea/Mein Korvi/korvi", "Exec=\"/home/lea/Mein Korvi/korvi\" %f"},
                      ExecCase{"ReservedCharacters", "/opt/a$b\"c%d/korvi",
                               "Exec=\"/opt/a\\\\$b\\\\\"c%%d/korvi\" %f"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopEntryTest, InstallsEntryIconAndFileTypeForTheUser)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    RecordedRefresh refresh;
    EXPECT_EQ(DesktopEntry::install({home.path(), home.filePath("config")}, QStringLiteral("/opt/korvi/korvi"),
                                    refresh.function()),
              QString());

    const QStringList entry = readText(home.filePath("applications/korvi.desktop")).split('\n');
    EXPECT_EQ(entry.value(0), QStringLiteral("[Desktop Entry]"));
    for (const char* line : {"Type=Application", "Name=Korvi", "Exec=/opt/korvi/korvi %f", "Icon=korvi",
                             "MimeType=application/x-korvi-project;"})
        EXPECT_TRUE(entry.contains(QString::fromLatin1(line))) << line;

    const QString mime = readText(home.filePath("mime/packages/korvi.xml"));
    EXPECT_TRUE(mime.contains(QStringLiteral("<mime-type type=\"application/x-korvi-project\">")));
    EXPECT_TRUE(mime.contains(QStringLiteral("<glob pattern=\"*.kvi\"/>")));

    for (int size : DesktopEntry::IconSizes) {
        const QImage icon(home.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/korvi.png").arg(size)));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
    }

    EXPECT_EQ(readText(home.filePath("config/mimeapps.list")),
              QStringLiteral("[Default Applications]\napplication/x-korvi-project=korvi.desktop\n"));
    using Run = std::pair<QString, QString>;
    EXPECT_EQ(refresh.runs, (std::vector<Run>{{"update-mime-database", home.filePath("mime")},
                                              {"update-desktop-database", home.filePath("applications")}}));
}

// The entry names one main category (a second one makes desktops list it
// twice).
TEST(DesktopEntryTest, NamesOneMainCategory)
{
    const QStringList lines = DesktopEntry::entryText(QStringLiteral("/opt/korvi/korvi")).split('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("Categories=Development;GUIDesigner;"))) << lines.join('\n').toStdString();
}

// Install, then uninstall, in a home of its own: the folders are as they
// were, and the user's own line in mimeapps.list stays.
TEST(DesktopEntryTest, UninstallTakesOutEverythingTheInstallWrote)
{
    ScratchHome home;
    ASSERT_TRUE(home.dir.isValid());
    const QString own = QStringLiteral("[Default Applications]\ntext/plain=org.example.Editor.desktop\n\n"
                                       "[Added Associations]\nimage/png=org.example.Viewer.desktop;\n");
    writeText(home.dir.filePath("config/mimeapps.list"), own);
    ASSERT_TRUE(QDir().mkpath(home.dir.filePath("data")));
    const QStringList before = everythingBelow(home.dir.path());

    const DesktopEntry::Places places = DesktopEntry::userPlaces();
    EXPECT_EQ(places.dataHome, home.dir.filePath("data"));
    EXPECT_EQ(places.configHome, home.dir.filePath("config"));
    RecordedRefresh refresh;
    ASSERT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function()), QString());
    EXPECT_EQ(readText(home.dir.filePath("config/mimeapps.list")),
              QStringLiteral("[Default Applications]\ntext/plain=org.example.Editor.desktop\n"
                             "application/x-korvi-project=korvi.desktop\n\n"
                             "[Added Associations]\nimage/png=org.example.Viewer.desktop;\n"));
    refresh.runs.clear();

    EXPECT_EQ(DesktopEntry::uninstall(places, refresh.function()), QString());
    EXPECT_EQ(everythingBelow(home.dir.path()), before);
    EXPECT_EQ(readText(home.dir.filePath("config/mimeapps.list")), own);
    EXPECT_TRUE(refresh.runs.empty()) << "the install made both database folders, which went whole";
}

struct MimeappsCase
{
    const char* name;
    const char* installed; // mimeapps.list after an install (or by hand)
    const char* removed;   // after the uninstall
};

class DesktopEntryMimeapps : public ::testing::TestWithParam<MimeappsCase>
{
};

TEST_P(DesktopEntryMimeapps, UninstallTakesOnlyTheProgramOut)
{
    EXPECT_EQ(DesktopEntry::withoutDefault(QString::fromUtf8(GetParam().installed)),
              QString::fromUtf8(GetParam().removed));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryMimeapps,
    ::testing::Values(
        MimeappsCase{"OnlyTheProgramsGroup", "[Default Applications]\napplication/x-korvi-project=korvi.desktop\n", ""},
        MimeappsCase{"GroupAddedAfterTheUsers",
                     "[Added Associations]\na/b=x.desktop;\n\n[Default Applications]\n"
                     "application/x-korvi-project=korvi.desktop\n",
                     "[Added Associations]\na/b=x.desktop;\n"},
        MimeappsCase{"AnotherProgramForTheTypeStays",
                     "[Added Associations]\napplication/x-korvi-project=korvi.desktop;other.desktop;\n",
                     "[Added Associations]\napplication/x-korvi-project=other.desktop;\n"},
        MimeappsCase{"OtherTypesOfTheProgramStay", "[Default Applications]\ntext/x-korvi=korvi.desktop\n",
                     "[Default Applications]\ntext/x-korvi=korvi.desktop\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Install, then uninstall, in a home that already holds things of the user:
// a default of the user's own for project files stays through both, and
// the removal leaves every folder that was there before, empty or not.
struct RoundTripCase
{
    const char* name;
    const char* mimeapps;      // before the install; null: no file
    const char* installed;     // after it
    QStringList folders;       // below the data folder, there before
    int installs;              // run one after the other
};

class DesktopEntryRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(DesktopEntryRoundTrip, LeavesTheUsersThingsAsTheyWere)
{
    const RoundTripCase& c = GetParam();
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    const QString mimeapps = home.filePath("config/mimeapps.list");
    ASSERT_TRUE(QDir().mkpath(places.dataHome));
    ASSERT_TRUE(QDir().mkpath(places.configHome));
    if (c.mimeapps)
        writeText(mimeapps, QString::fromUtf8(c.mimeapps));
    for (const QString& folder : c.folders)
        ASSERT_TRUE(QDir(places.dataHome).mkpath(folder));
    const QStringList before = everythingBelow(home.path());
    RecordedRefresh refresh;

    for (int i = 0; i < c.installs; ++i)
        ASSERT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function()), QString());
    EXPECT_EQ(readText(mimeapps), QString::fromUtf8(c.installed));

    EXPECT_EQ(DesktopEntry::uninstall(places, refresh.function()), QString());
    EXPECT_EQ(everythingBelow(home.path()), before);
    if (c.mimeapps)
        EXPECT_EQ(readText(mimeapps), QString::fromUtf8(c.mimeapps));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryRoundTrip,
    ::testing::Values(
        RoundTripCase{"NothingBefore", nullptr,
                      "[Default Applications]\napplication/x-korvi-project=korvi.desktop\n", {}, 1},
        RoundTripCase{"UsersOwnDefaultStays",
                      "[Default Applications]\napplication/x-korvi-project=org.example.Editor.desktop\n",
                      "[Default Applications]\napplication/x-korvi-project=org.example.Editor.desktop\n", {}, 1},
        RoundTripCase{"UsersOwnDefaultAmongOthersStays",
                      "[Default Applications]\ntext/plain=a.desktop\napplication/x-korvi-project=b.desktop\n"
                      "image/png=c.desktop\n",
                      "[Default Applications]\ntext/plain=a.desktop\napplication/x-korvi-project=b.desktop\n"
                      "image/png=c.desktop\n",
                      {}, 1},
        RoundTripCase{"EmptyIconFoldersOfTheUserStay", nullptr,
                      "[Default Applications]\napplication/x-korvi-project=korvi.desktop\n",
                      {"icons/hicolor", "applications"}, 1},
        RoundTripCase{"AnIconSizeFolderOfTheUserStays", nullptr,
                      "[Default Applications]\napplication/x-korvi-project=korvi.desktop\n",
                      {"icons/hicolor/48x48/apps"}, 1},
        RoundTripCase{"InstalledTwice", nullptr,
                      "[Default Applications]\napplication/x-korvi-project=korvi.desktop\n", {"icons"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A mimeapps.list that is there but cannot be read holds the user's other
// defaults: neither the install nor the removal writes it, and both name
// it. The install then installs nothing; the removal removes the rest.
struct UnreadableCase
{
    const char* name;
    bool install;
    bool folderInPlace; // else a file without read permission
};

class DesktopEntryUnreadableMimeapps : public ::testing::TestWithParam<UnreadableCase>
{
};

TEST_P(DesktopEntryUnreadableMimeapps, IsLeftAsItIsAndNamed)
{
    const UnreadableCase& c = GetParam();
    // Root reads a file whatever its permissions say.
    if (!c.folderInPlace && geteuid() == 0)
        GTEST_SKIP() << "file permissions do not stop root from reading";
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    RecordedRefresh refresh;
    if (!c.install)
        ASSERT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function()), QString());
    const QString mimeapps = home.filePath("config/mimeapps.list");
    const QString own = QStringLiteral("[Default Applications]\ntext/plain=org.example.Editor.desktop\n"
                                       "application/x-korvi-project=korvi.desktop\n");
    if (c.folderInPlace) {
        ASSERT_TRUE(QFile::remove(mimeapps) || !QFileInfo::exists(mimeapps));
        ASSERT_TRUE(QDir().mkpath(mimeapps + "/inside"));
    } else {
        writeText(mimeapps, own);
        ASSERT_TRUE(QFile::setPermissions(mimeapps, QFile::WriteOwner));
    }

    const QString message = c.install ? DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"),
                                                              refresh.function())
                                      : DesktopEntry::uninstall(places, refresh.function());

    EXPECT_EQ(message, QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden.").arg(mimeapps));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("data/applications/korvi.desktop")));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("data/mime/packages/korvi.xml")));
    if (c.folderInPlace) {
        EXPECT_EQ(everythingBelow(mimeapps), QStringList{"inside"});
    } else {
        ASSERT_TRUE(QFile::setPermissions(mimeapps, QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_EQ(readText(mimeapps), own);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopEntryUnreadableMimeapps,
                         ::testing::Values(UnreadableCase{"InstallFolderInPlace", true, true},
                                           UnreadableCase{"InstallNoReadPermission", true, false},
                                           UnreadableCase{"UninstallFolderInPlace", false, true},
                                           UnreadableCase{"UninstallNoReadPermission", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that cannot be removed (a folder in its place) is named; the rest
// is removed all the same.
TEST(DesktopEntryTest, AFileThatCannotBeRemovedIsNamed)
{
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    RecordedRefresh refresh;
    ASSERT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function()), QString());
    const QString entry = home.filePath("data/applications/korvi.desktop");
    ASSERT_TRUE(QFile::remove(entry));
    ASSERT_TRUE(QDir().mkpath(entry + "/inside"));
    const QString message = DesktopEntry::uninstall(places, refresh.function());
    EXPECT_TRUE(message.startsWith(QStringLiteral("Die Datei \""))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("korvi.desktop"))) << message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(home.filePath("data/mime/packages/korvi.xml")));
    EXPECT_FALSE(QFileInfo::exists(home.filePath("config/mimeapps.list")));
}

// A step of the install that cannot write its file (a regular file where
// its folder belongs) is named, and why. What the steps before it wrote stays, is
// recorded in the entry, which comes first, and is known to the desktop's
// databases; the removal then leaves the home as it was before.
struct FailingStepCase
{
    const char* name;
    const char* blocker;   // below the home: a regular file in the way of a folder
    const char* failing;   // below the home: the file the message names
    bool partly;           // the entry was written before the failing step
    QStringList refreshed; // below the home: the folders whose database ran
};

class DesktopEntryFailingStep : public ::testing::TestWithParam<FailingStepCase>
{
};

TEST_P(DesktopEntryFailingStep, IsNamedAndWhatWasWrittenIsRecorded)
{
    const FailingStepCase& c = GetParam();
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    writeText(home.filePath(c.blocker), QString());
    ASSERT_TRUE(QDir().mkpath(places.dataHome));
    const QStringList before = everythingBelow(home.path());
    RecordedRefresh refresh;

    const QString message = DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function());

    const QString failed = QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: \"%1\" kann nicht geschrieben "
                                          "werden. Ein Teil des Pfades ist kein Ordner.")
                               .arg(home.filePath(c.failing));
    EXPECT_EQ(message, c.partly ? failed + QStringLiteral(" Korvi ist nur zum Teil eingetragen.") : failed);
    std::vector<std::pair<QString, QString>> runs;
    for (const QString& folder : c.refreshed)
        runs.emplace_back(folder.endsWith("mime") ? "update-mime-database" : "update-desktop-database",
                          home.filePath(folder));
    EXPECT_EQ(refresh.runs, runs);
    if (!c.partly)
        EXPECT_EQ(everythingBelow(home.path()), before) << "nothing written";

    EXPECT_EQ(DesktopEntry::uninstall(places, refresh.function()), QString());
    EXPECT_EQ(everythingBelow(home.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryFailingStep,
    ::testing::Values(
        FailingStepCase{"Entry", "data/applications", "data/applications/korvi.desktop", false, {}},
        FailingStepCase{"Icon", "data/icons", "data/icons/hicolor/32x32/apps/korvi.png", true, {"data/applications"}},
        FailingStepCase{"FileType", "data/mime", "data/mime/packages/korvi.xml", true, {"data/applications"}},
        FailingStepCase{"Mimeapps", "config", "config/mimeapps.list", true, {"data/mime", "data/applications"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The entry's folder made, the entry itself not written (as on a full
// disk; here its path is longer than the system takes, while the folder's
// is not): the folder goes again, since nothing records it.
TEST(DesktopEntryTest, AnEntryThatCannotBeWrittenTakesItsNewFolderAlong)
{
    QTemporaryDir home;
    // The longest path the system takes; the folder's path stays below it.
    constexpr int longestPath = 4095;
    const int dataLength = longestPath - 5 - int(qstrlen("/applications"));
    QString data = home.path();
    while (data.size() < dataLength) {
        const int rest = dataLength - int(data.size()) - 1;
        data += QLatin1Char('/') + QString(std::min(200, rest == 201 ? 199 : rest), QLatin1Char('d'));
    }
    ASSERT_TRUE(QDir().mkpath(data));
    const QString entry = data + QStringLiteral("/applications/korvi.desktop");
    ASSERT_GT(entry.size(), longestPath);
    const QStringList before = everythingBelow(home.path());
    RecordedRefresh refresh;

    const QString message =
        DesktopEntry::install({data, home.filePath("config")}, QStringLiteral("/opt/korvi/korvi"), refresh.function());
    EXPECT_EQ(message, QStringLiteral("Fehler beim Zugriff auf Pfad/Datei: \"%1\" konnte nicht vollständig "
                                      "geschrieben werden. Der Pfad ist zu lang. Eine frühere Datei dieses Namens "
                                      "ist unverändert.")
                           .arg(entry))
        << message.right(120).toStdString();
    EXPECT_EQ(everythingBelow(home.path()), before);
    EXPECT_TRUE(refresh.runs.empty());
}

// A mimeapps.list that is a link into a folder of the user's (where
// dotfiles are kept together) stays a link: the install and the removal
// write through it, also when nothing is left in it.
struct LinkedMimeappsCase
{
    const char* name;
    const char* own; // the link's target before the install
};

class DesktopEntryLinkedMimeapps : public ::testing::TestWithParam<LinkedMimeappsCase>
{
};

TEST_P(DesktopEntryLinkedMimeapps, StaysALinkAndItsTargetIsWritten)
{
    const LinkedMimeappsCase& c = GetParam();
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    const QString target = home.filePath("dotfiles/mimeapps.list");
    const QString link = home.filePath("config/mimeapps.list");
    writeText(target, QString::fromUtf8(c.own));
    ASSERT_TRUE(QDir().mkpath(places.configHome));
    ASSERT_TRUE(QFile::link(target, link));
    RecordedRefresh refresh;

    ASSERT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function()), QString());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_TRUE(readText(target).contains(QStringLiteral("application/x-korvi-project=korvi.desktop")));

    EXPECT_EQ(DesktopEntry::uninstall(places, refresh.function()), QString());
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_EQ(readText(target), QString::fromUtf8(c.own));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryLinkedMimeapps,
    ::testing::Values(LinkedMimeappsCase{"NothingElseInIt", ""},
                      LinkedMimeappsCase{"TheUsersLinesStay",
                                         "[Default Applications]\ntext/plain=org.example.Editor.desktop\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// A fresh home: HOME points into a temporary folder, and neither
// XDG_DATA_HOME nor XDG_CONFIG_HOME is set, so that the places are
// ~/.local/share and ~/.config; optionally with stand-ins of the database
// tools first on PATH.
class FreshHome
{
public:
    FreshHome()
    {
        qputenv("HOME", dir.filePath("home").toUtf8());
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        QDir().mkpath(dir.filePath("home"));
    }
    QString home() const { return dir.filePath("home"); }

    // A tool of that name first on PATH, running this shell text.
    void standIn(const QString& tool, const QByteArray& script)
    {
        const QString bin = dir.filePath("bin");
        QDir().mkpath(bin);
        QFile file(QDir(bin).filePath(tool));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script);
        file.close();
        ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        if (!qgetenv("PATH").startsWith(bin.toUtf8() + ':'))
            qputenv("PATH", bin.toUtf8() + ':' + qgetenv("PATH"));
    }

    SavedEnvironment saved{"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "PATH"};
    QTemporaryDir dir;
};

// Stand-ins that write what the real tools write: the MIME database's
// files and a folder per media type, the entries' cache.
const QByteArray MimeStandIn = "test -d \"$1/packages\" || { echo \"Directory '$1/packages' does not exist!\"; exit 1; }\n"
                               "for f in globs globs2 magic mime.cache types version; do : > \"$1/$f\"; done\n"
                               "mkdir -p \"$1/application\"\n"
                               "for f in \"$1\"/packages/*.xml; do test -e \"$f\" && : > \"$1/application/${f##*/}\"; done\n"
                               "exit 0\n";
const QByteArray DesktopStandIn = ": > \"$1/mimeinfo.cache\"\n";

struct FreshHomeCase
{
    const char* name;
    bool realTools; // else stand-ins
};

class DesktopEntryFreshHome : public ::testing::TestWithParam<FreshHomeCase>
{
};

// Install, then remove, in a home that had nothing: nothing is left, the
// folders the install made (~/.config, ~/.local, ~/.local/share) and the
// databases its refresh wrote included.
TEST_P(DesktopEntryFreshHome, LeavesNothingBehind)
{
    FreshHome fresh;
    ASSERT_TRUE(fresh.dir.isValid());
    if (GetParam().realTools) {
        if (QStandardPaths::findExecutable("update-mime-database").isEmpty() &&
            QStandardPaths::findExecutable("update-desktop-database").isEmpty())
            GTEST_SKIP() << "neither database tool is installed";
    } else {
        fresh.standIn("update-mime-database", MimeStandIn);
        fresh.standIn("update-desktop-database", DesktopStandIn);
    }
    const DesktopEntry::Places places = DesktopEntry::userPlaces();
    ASSERT_EQ(places.dataHome, fresh.home() + "/.local/share");
    ASSERT_EQ(places.configHome, fresh.home() + "/.config");

    ASSERT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi")), QString());
    ASSERT_TRUE(QFileInfo::exists(places.dataHome + "/applications/korvi.desktop"));
    if (!GetParam().realTools) {
        EXPECT_TRUE(QFileInfo::exists(places.dataHome + "/mime/mime.cache"));
        EXPECT_TRUE(QFileInfo::exists(places.dataHome + "/applications/mimeinfo.cache"));
    }

    EXPECT_EQ(DesktopEntry::uninstall(places), QString());
    EXPECT_EQ(everythingBelow(fresh.home()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, DesktopEntryFreshHome,
                         ::testing::Values(FreshHomeCase{"StandInTools", false},
                                           FreshHomeCase{"RealTools", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A database folder that holds more than the install's and its database's
// (another program's entry, another file type) stays with what is not the
// install's, and is refreshed after the removal; the other database
// folder, which holds only its database, goes.
struct OthersCase
{
    const char* name;
    const char* others;    // below the data folder: another program's file
    const char* refreshed; // the folder that stays and is refreshed
    const char* tool;
};

class DesktopEntryOthers : public ::testing::TestWithParam<OthersCase>
{
};

TEST_P(DesktopEntryOthers, ADatabaseFolderWithOthersFilesStaysAndIsRefreshed)
{
    const OthersCase& c = GetParam();
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    RecordedRefresh refresh;
    ASSERT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function()), QString());
    writeText(home.filePath("data/" + QString::fromUtf8(c.others)), "x\n");
    writeText(home.filePath("data/applications/mimeinfo.cache"), "[MIME Cache]\n");
    writeText(home.filePath("data/mime/mime.cache"), "");
    writeText(home.filePath("data/mime/application/x-korvi-project.xml"), "");
    refresh.runs.clear();

    EXPECT_EQ(DesktopEntry::uninstall(places, refresh.function()), QString());

    const QString refreshed = home.filePath("data/" + QString::fromUtf8(c.refreshed));
    EXPECT_TRUE(QFileInfo::exists(home.filePath("data/" + QString::fromUtf8(c.others))));
    for (const QString& folder : {home.filePath("data/applications"), home.filePath("data/mime")})
        EXPECT_EQ(QFileInfo::exists(folder), folder == refreshed) << folder.toStdString();
    using Run = std::pair<QString, QString>;
    EXPECT_EQ(refresh.runs, (std::vector<Run>{{QString::fromUtf8(c.tool), refreshed}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryOthers,
    ::testing::Values(OthersCase{"AnotherProgramsEntry", "applications/org.example.Editor.desktop", "applications",
                                 "update-desktop-database"},
                      OthersCase{"AnotherFileType", "mime/packages/org.example.xml", "mime", "update-mime-database"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tool that fails is named in German, with its own line as a detail;
// the install or the removal itself is done and says so.
TEST(DesktopEntryTest, ARefreshThatFailsIsToldInGerman)
{
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/mime/packages")));
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/applications")));
    RecordedRefresh refresh;
    refresh.failures["update-mime-database"] = "scan_source_dir: Not a directory";
    refresh.failures["update-desktop-database"] = "";

    const QString mimeFailed = QStringLiteral("Die Datenbank der Dateitypen in \"%1\" konnte nicht aktualisiert "
                                              "werden (update-mime-database: \"scan_source_dir: Not a directory\").")
                                   .arg(home.filePath("data/mime"));
    const QString entriesFailed =
        QStringLiteral("Die Datenbank der Programmeinträge in \"%1\" konnte nicht aktualisiert werden.")
            .arg(home.filePath("data/applications"));
    EXPECT_EQ(DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function()),
              "Korvi ist eingetragen. " + mimeFailed + " " + entriesFailed);
    EXPECT_EQ(DesktopEntry::uninstall(places, refresh.function()),
              "Korvi ist nicht mehr eingetragen. " + mimeFailed + " " + entriesFailed);
}

// The tool's own words come back instead of going to the terminal: its
// first line when it fails, nothing when it runs well or is not installed.
struct ToolCase
{
    const char* name;
    const char* script; // null: no such tool
    std::optional<QString> said;
};

class DesktopEntryTool : public ::testing::TestWithParam<ToolCase>
{
};

TEST_P(DesktopEntryTool, SaysOnlyWhatWentWrong)
{
    FreshHome fresh;
    const QString tool = QStringLiteral("korvi-test-database-tool");
    if (GetParam().script)
        fresh.standIn(tool, GetParam().script);
    EXPECT_EQ(DesktopEntry::runTool(tool, fresh.home()), GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesktopEntryTool,
    ::testing::Values(ToolCase{"Fails", "echo; echo 'scan_source_dir: Not a directory' >&2\n"
                                        "echo 'The databases in [x] could not be updated.'\nexit 1\n",
                               QStringLiteral("scan_source_dir: Not a directory")},
                      ToolCase{"FailsSilently", "exit 2\n", QString()},
                      ToolCase{"RunsWell", "echo 'Note that . is not in the search path'\n", std::nullopt},
                      ToolCase{"NotInstalled", nullptr, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// An entry that cannot be written installs nothing, so no database is
// refreshed, not even those whose folders are there.
TEST(DesktopEntryTest, AnEntryThatCannotBeWrittenRefreshesNoDatabase)
{
    QTemporaryDir home;
    const DesktopEntry::Places places{home.filePath("data"), home.filePath("config")};
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/mime/packages")));
    ASSERT_TRUE(QDir().mkpath(home.filePath("data/applications/korvi.desktop/inside")));
    const QStringList before = everythingBelow(home.path());
    RecordedRefresh refresh;

    const QString message = DesktopEntry::install(places, QStringLiteral("/opt/korvi/korvi"), refresh.function());

    EXPECT_TRUE(message.contains(QStringLiteral("\"%1\" ").arg(home.filePath("data/applications/korvi.desktop"))))
        << message.toStdString();
    EXPECT_TRUE(refresh.runs.empty());
    EXPECT_EQ(everythingBelow(home.path()), before);
}

} // namespace
