#include "app/state/SettingsStore.h"
#include "platform/RuntimeError.h"
#include "support/ResourceLimits.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// What the INI store gives back for a text written straight into the file.
struct IniLongCase
{
    const char* name;
    const char* stored;
    int32_t expected;
};

class IniLongTest : public ::testing::TestWithParam<IniLongCase>
{
};

TEST_P(IniLongTest, ReadsOnlyWhole32BitNumbers)
{
    QTemporaryDir dir;
    app::IniSettingsStore store(dir.filePath("korvi.ini"));
    store.settings().setValue("GridColor", QString::fromUtf8(GetParam().stored));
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
        store.SaveRegistryString("BlueJPath", QString("/opt/bluej/bluej") + QChar(0));
        store.SaveRegistryString("Other", QString::fromUtf8("/home/jürgen/bluej"));
        store.SaveRegistryLong("GridColor", 255);
    }
    app::IniSettingsStore store(file);
    EXPECT_EQ(store.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");
    EXPECT_EQ(store.GetRegistryString("Other"), QString::fromUtf8("/home/jürgen/bluej"));
    EXPECT_EQ(store.GetRegistryLong("GridColor"), 255);
}

// A settings file that cannot be written is reported with its name at the
// write, and the value still holds for the run.
struct UnwritableCase
{
    const char* name;
    bool parentIsAFile; // else the file may not grow beyond a few bytes
};

class UnwritableIniTest : public ::testing::TestWithParam<UnwritableCase>
{
};

TEST_P(UnwritableIniTest, AFailedWriteFailsWithTheFileName)
{
    QTemporaryDir dir;
    QString file = dir.filePath("Korvi.ini");
    if (GetParam().parentIsAFile) {
        QFile blocker(dir.filePath("Korvi"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        file = dir.filePath("Korvi/Korvi.ini");
    }
    app::IniSettingsStore store(file);
    int number = 0;
    QString description;
    {
        std::unique_ptr<testsupport::FileSizeLimit> limit;
        if (!GetParam().parentIsAFile) {
            limit = std::make_unique<testsupport::FileSizeLimit>(4);
            ASSERT_TRUE(limit->active());
        }
        try {
            store.SaveRegistryString("BlueJPath", "/opt/bluej/bluej");
        } catch (const platform::RuntimeError& e) {
            number = e.number();
            description = e.description();
        }
    }
    EXPECT_EQ(number, 75);
    EXPECT_TRUE(description.contains(QDir::toNativeSeparators(file))) << description.toStdString();
    EXPECT_EQ(store.GetRegistryString("BlueJPath"), "/opt/bluej/bluej");
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableIniTest,
                         ::testing::Values(UnwritableCase{"ParentIsAFile", true},
                                           UnwritableCase{"FileCannotGrow", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemorySettingsStoreTest, WrongTypesReadAsDefaultsAndWritesAreRecorded)
{
    app::MemorySettingsStore store;
    store.values["GridStyle"] = QString("2");
    store.values["BlueJPath"] = QVariant::fromValue<qint32>(5);
    EXPECT_EQ(store.GetRegistryLong("GridStyle", 0), 0);
    EXPECT_EQ(store.GetRegistryString("BlueJPath", ""), "");
    store.SaveRegistryLong("GridColor", 1);
    store.SaveRegistryString("BlueJPath", "b");
    EXPECT_EQ(store.writes, QStringList({"GridColor", "BlueJPath"}));
    EXPECT_EQ(store.GetRegistryLong("GridColor"), 1);
}

} // namespace
