/*
 * Exercises the settings stores. IniSettingsStore reads and writes an INI file through Qt, and
 * MemorySettingsStore keeps values in a map and records the keys written. The tests first check
 * how stored text becomes a 32-bit number or a string, and that values survive reopening the file.
 * They then force writes to fail, either with a plain file where the parent folder should be or
 * with a file-size limit. A failed write is expected to throw platform::RuntimeError numbered 75,
 * naming the file and the reason. The value written still has to read back for the rest of the run
 * and reach the file on the next successful write. Further tests cover the system-wide fallback
 * file and a file that Qt reads with a format error.
 */
#include "app/state/SettingsStore.h"
#include "platform/RuntimeError.h"
#include "support/ResourceLimits.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <cstring>
#include <memory>

namespace {

// What the INI store gives back for a text written straight into the file.
struct IniLongCase
{
    const char* name;
    // The raw text placed after "GridColor=" in the file.
    const char* stored;
    // The value GetRegistryLong is expected to return when reading it with -7 as the default.
    int32_t expected;
};

class IniLongTest : public ::testing::TestWithParam<IniLongCase>
{
};

TEST_P(IniLongTest, ReadsOnlyWhole32BitNumbers)
{
    QTemporaryDir dir;
    {
        QFile file(dir.filePath("korvi.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is written and closed inside its own scope before the store opens it, so the
        // store reads the complete text.
        file.write(QByteArray("[General]\nGridColor=") + GetParam().stored + "\n");
    }
    app::IniSettingsStore store(dir.filePath("korvi.ini"));
    EXPECT_EQ(store.GetRegistryLong("GridColor", -7), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, IniLongTest,
                         ::testing::Values(IniLongCase{"Zero", "0", 0}, IniLongCase{"Red", "255", 255},
                                           IniLongCase{"Negative", "-12", -12},
                                           IniLongCase{"Largest", "2147483647", 2147483647},
                                           IniLongCase{"TooLarge", "2147483648", -7},
                                           IniLongCase{"Fraction", "1.5", -7}, IniLongCase{"Word", "rot", -7},
                                           IniLongCase{"Empty", "", -7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(IniSettingsStoreTest, MissingValuesGiveTheDefaults)
{
    QTemporaryDir dir;
    app::IniSettingsStore store(dir.filePath("korvi.ini"));
    EXPECT_EQ(store.GetRegistryString("BlueJPath", "x"), "x");
    EXPECT_EQ(store.GetRegistryLong("GridStyle", 3), 3);
}

TEST(IniSettingsStoreTest, StringsReadUpToTheirFirstNulAndSurviveAReopen)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("korvi.ini");
    {
        app::IniSettingsStore store(file);
        // The trailing NUL is stored with the value but is expected to be cut on reading, leaving
        // the path without it.
        store.SaveRegistryString("BlueJPath", QString("/opt/bluej/bluej") + QChar(0));
        // Non-ASCII text must come back unchanged after the file is closed and reopened.
        store.SaveRegistryString("Other", QString::fromUtf8("/home/jürgen/bluej"));
        store.SaveRegistryLong("GridColor", 255);
    }
    app::IniSettingsStore store(file);
    EXPECT_EQ(store.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");
    EXPECT_EQ(store.GetRegistryString("Other"), QString::fromUtf8("/home/jürgen/bluej"));
    EXPECT_EQ(store.GetRegistryLong("GridColor"), 255);
}

// A settings file that cannot be written is reported with its name and
// why at the write, text and number alike, and the value still holds for the run. Once
// the file can be written again, the next write succeeds and stores both.
struct UnwritableCase
{
    const char* name;
    // When true, a plain file named "Korvi" stands where the folder of the settings file belongs,
    // so the file cannot be created.
    bool parentIsAFile; // else the file may not grow beyond a few bytes
    bool number;        // a number setting, else a text setting
    const char* reason; // the end of the description
};

// Expected ends of the failure description: one for a path part that is not a folder, one for a
// file that would exceed the allowed size.
const char* const NotAFolder = "Ein Teil des Pfades ist kein Ordner.";
const char* const TooLarge = "Die Datei wäre größer, als das System erlaubt.";

class UnwritableIniTest : public ::testing::TestWithParam<UnwritableCase>
{
};

TEST_P(UnwritableIniTest, AFailedWriteFailsWithTheFileNameAndTheNextOneIsItsOwn)
{
    QTemporaryDir dir;
    QString file = dir.filePath("Korvi.ini");
    if (GetParam().parentIsAFile) {
        QFile blocker(dir.filePath("Korvi"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        file = dir.filePath("Korvi/Korvi.ini");
    }
    // The store is built before the fault is set up with a size limit, so only the write is
    // affected.
    app::IniSettingsStore store(file);
    const auto save = [&] {
        if (GetParam().number)
            store.SaveRegistryLong("GridColor", 255);
        else
            store.SaveRegistryString("BlueJPath", "/opt/bluej/bluej");
    };
    int number = 0;
    QString description;
    {
        // The limit of 4 bytes lasts only until this block ends, so the later writes and the
        // reopen run without it.
        std::unique_ptr<testsupport::FileSizeLimit> limit;
        if (!GetParam().parentIsAFile) {
            limit = std::make_unique<testsupport::FileSizeLimit>(4);
            ASSERT_TRUE(limit->active());
        }
        try {
            save();
        } catch (const platform::RuntimeError& e) {
            number = e.number();
            description = e.description();
        }
    }
    // The number stays 0 and the description empty if no exception was thrown, so these checks
    // also catch a write that silently succeeded.
    EXPECT_EQ(number, 75);
    // The file name is compared in native separator form, as the description is expected to carry
    // it.
    EXPECT_TRUE(description.contains(QDir::toNativeSeparators(file))) << description.toStdString();
    EXPECT_TRUE(description.endsWith(QStringLiteral("kann nicht geschrieben werden. ") +
                                     QString::fromUtf8(GetParam().reason)))
        << description.toStdString();
    // Even though the write failed, the value must read back from the same store.
    if (GetParam().number)
        EXPECT_EQ(store.GetRegistryLong("GridColor"), 255);
    else
        EXPECT_EQ(store.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");

    // Replaces the blocking file with a real folder so that the next write can create the settings
    // file.
    if (GetParam().parentIsAFile) {
        ASSERT_TRUE(QFile::remove(dir.filePath("Korvi")));
        ASSERT_TRUE(QDir(dir.path()).mkdir("Korvi"));
    }
    // These later writes must succeed, and the reopen below must also find the value whose write
    // failed earlier.
    EXPECT_NO_THROW(store.SaveRegistryLong("GridStyle", 2));
    EXPECT_NO_THROW(store.SaveRegistryString("Other", "x"));
    app::IniSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetRegistryLong("GridStyle"), 2);
    if (GetParam().number)
        EXPECT_EQ(reopened.GetRegistryLong("GridColor"), 255);
    else
        EXPECT_EQ(reopened.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableIniTest,
                         ::testing::Values(UnwritableCase{"ParentIsAFile", true, false, NotAFolder},
                                           UnwritableCase{"FileCannotGrow", false, false, TooLarge},
                                           UnwritableCase{"NumberParentIsAFile", true, true, NotAFolder},
                                           UnwritableCase{"NumberFileCannotGrow", false, true, TooLarge}),
                         [](const auto& info) { return std::string(info.param.name); });

// Points the program's own settings (user and system-wide) at folders of a
// test while it lives.
class ScopedSettingsFolders
{
public:
    // Saves the current user and system INI folders before redirecting them, so the destructor can
    // put them back.
    ScopedSettingsFolders(const QString& user, const QString& system)
        : m_user(folderOf(QSettings::UserScope)), m_system(folderOf(QSettings::SystemScope))
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, user);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, system);
    }
    ~ScopedSettingsFolders()
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_user);
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_system);
    }

private:
    // Asks Qt for the file path of a sample organisation and application in that scope, then
    // removes the sample part. For example, "/x/Pfad/Probe.ini" gives "/x".
    static QString folderOf(QSettings::Scope scope)
    {
        const QString file = QSettings(QSettings::IniFormat, scope, "Pfad", "Probe").fileName();
        return file.left(file.size() - int(strlen("/Pfad/Probe.ini")));
    }

    QString m_user;
    QString m_system;
};

// The program's store reads a value it lacks from the system-wide file. A
// write that fails loses no value of either: each reads back as before,
// and the next write that succeeds writes every value of the run.
TEST(IniSettingsStoreTest, FailedWritesLoseNoValue)
{
    QTemporaryDir dir;
    ScopedSettingsFolders folders(dir.filePath("user"), dir.filePath("system"));
    // The system-wide file is placed under the "Korvi" subfolder, where the store's default
    // constructor is expected to look for it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("system/Korvi")));
    {
        QFile system(dir.filePath("system/Korvi/Korvi.ini"));
        ASSERT_TRUE(system.open(QIODevice::WriteOnly));
        system.write("[General]\nUpdateHost=schule.example\n");
    }
    // Built without a file name, the store uses the redirected user folder, the same file reopened
    // at the end, and falls back to the system file for missing keys.
    app::IniSettingsStore store;
    ASSERT_EQ(store.GetRegistryString("UpdateHost"), "schule.example");
    store.SaveRegistryString("BlueJPath", "/opt/bluej/bluej");
    // Each failing write gets its own zero-byte limit that lifts when the lambda returns, so the
    // reads that follow run unrestricted.
    const auto failing = [&](const std::function<void()>& save) {
        testsupport::FileSizeLimit limit(0);
        ASSERT_TRUE(limit.active());
        EXPECT_THROW(save(), platform::RuntimeError);
    };
    failing([&] { store.SaveRegistryLong("GridColor", 255); });
    failing([&] { store.SaveRegistryLong("GridStyle", 1); });
    EXPECT_EQ(store.GetRegistryString("UpdateHost"), "schule.example");
    EXPECT_EQ(store.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");
    EXPECT_EQ(store.GetRegistryLong("GridColor"), 255);
    EXPECT_EQ(store.GetRegistryLong("GridStyle"), 1);

    // The first write that succeeds must also carry GridColor and GridStyle, whose own writes
    // failed, into the user file.
    EXPECT_NO_THROW(store.SaveRegistryString("UpdateKey", "c2NobMO8c3NlbA=="));
    // Writing a user value must not hide the value read from the system file.
    EXPECT_EQ(store.GetRegistryString("UpdateHost"), "schule.example");
    app::IniSettingsStore reopened(dir.filePath("user/Korvi/Korvi.ini"));
    EXPECT_EQ(reopened.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");
    EXPECT_EQ(reopened.GetRegistryLong("GridColor"), 255);
    EXPECT_EQ(reopened.GetRegistryLong("GridStyle"), 1);
    EXPECT_EQ(reopened.GetRegistryString("UpdateKey"), "c2NobMO8c3NlbA==");
}

// A file read with a format error is still written: the writes succeed, and
// the file reads back with the values written.
TEST(IniSettingsStoreTest, AFileWithAFormatErrorIsWrittenWithoutAFailure)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("Korvi.ini");
    {
        QFile damaged(file);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write("[General\nGridStyle=1\n"); // the group's bracket is not closed
    }
    // Qt reads the same text as a format error (a copy, so that the store
    // reads the file afresh).
    ASSERT_TRUE(QFile::copy(file, dir.filePath("copy.ini")));
    // QSettings reads the copy and not the original, so the store below still reads the damaged
    // file itself.
    ASSERT_EQ(QSettings(dir.filePath("copy.ini"), QSettings::IniFormat).status(), QSettings::FormatError);
    app::IniSettingsStore store(file);
    EXPECT_NO_THROW(store.SaveRegistryLong("GridStyle", 2));
    EXPECT_NO_THROW(store.SaveRegistryString("BlueJPath", "/opt/bluej/bluej"));
    app::IniSettingsStore reopened(file);
    EXPECT_EQ(reopened.GetRegistryLong("GridStyle"), 2);
    EXPECT_EQ(reopened.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");
}

TEST(MemorySettingsStoreTest, WrongTypesReadAsDefaultsAndWritesAreRecorded)
{
    app::MemorySettingsStore store;
    // Each value is stored with the type the other getter expects, so both reads must fall back to
    // their defaults rather than convert.
    store.values["GridStyle"] = QString("2");
    store.values["BlueJPath"] = QVariant::fromValue<qint32>(5);
    EXPECT_EQ(store.GetRegistryLong("GridStyle", 0), 0);
    EXPECT_EQ(store.GetRegistryString("BlueJPath", ""), "");
    store.SaveRegistryLong("GridColor", 1);
    store.SaveRegistryString("BlueJPath", "b");
    // writes lists the keys in the order they were saved.
    EXPECT_EQ(store.writes, QStringList({"GridColor", "BlueJPath"}));
    EXPECT_EQ(store.GetRegistryLong("GridColor"), 1);
}

} // namespace
