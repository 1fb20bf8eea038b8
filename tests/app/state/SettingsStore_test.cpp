#include "app/state/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
