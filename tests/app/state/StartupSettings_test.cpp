/*
 * Tests readStartupSettings, which fills AppState's BlueJPath, GridStyle and GridColor from a
 * settings store. Missing or wrongly typed values are expected to become the defaults, and reading
 * never writes to the store. The colour keeps all 32 bits, while the style is narrowed to 16 bits
 * and falls to 0 outside that range. The file also tests commandLinePath, which joins the
 * arguments after the program name into one path.
 */
#include "app/state/StartupSettings.h"

#include "app/state/AppState.h"
#include "app/state/SettingsStore.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::AppState;
using app::MemorySettingsStore;

TEST(StartupSettings, WithoutSettingsTheDefaultsAreReadAndNothingIsWritten)
{
    MemorySettingsStore store;
    AppState state;
    state.BlueJPath = QStringLiteral("old");
    state.GridStyle = 2;
    state.GridColor = 255;
    // The defaults overwrite the values already set, so old state cannot survive a start without
    // settings.
    app::readStartupSettings(store, state);
    EXPECT_EQ(state.BlueJPath, QString());
    EXPECT_EQ(state.GridStyle, 0);
    EXPECT_EQ(state.GridColor, 0u);
    EXPECT_TRUE(store.writes.isEmpty());
    // Reading must not add any keys to the store, not even the defaults.
    EXPECT_TRUE(store.values.isEmpty());
}

TEST(StartupSettings, StoredValuesAreRead)
{
    MemorySettingsStore store;
    store.values[QStringLiteral("BlueJPath")] = QStringLiteral("/opt/bluej/bluej");
    store.values[QStringLiteral("GridStyle")] = qint32(1);
    store.values[QStringLiteral("GridColor")] = qint32(0x0000FF);
    AppState state;
    app::readStartupSettings(store, state);
    EXPECT_EQ(state.BlueJPath, QStringLiteral("/opt/bluej/bluej"));
    EXPECT_EQ(state.GridStyle, 1);
    EXPECT_EQ(state.GridColor, 0x0000FFu);
    EXPECT_TRUE(store.writes.isEmpty());
}

TEST(StartupSettings, WrongTypesReadAsTheDefaults)
{
    MemorySettingsStore store;
    store.values[QStringLiteral("BlueJPath")] = qint32(7);
    store.values[QStringLiteral("GridStyle")] = QStringLiteral("2");
    store.values[QStringLiteral("GridColor")] = QStringLiteral("255");
    AppState state;
    app::readStartupSettings(store, state);
    EXPECT_EQ(state.BlueJPath, QString());
    EXPECT_EQ(state.GridStyle, 0);
    EXPECT_EQ(state.GridColor, 0u);
}

TEST(StartupSettings, ColourKeepsAllThirtyTwoBits)
{
    MemorySettingsStore store;
    store.values[QStringLiteral("GridColor")] = qint32(-1);
    AppState state;
    app::readStartupSettings(store, state);
    // The stored qint32 -1 is taken as its 32-bit pattern, so it comes back as 0xFFFFFFFF rather
    // than being clamped.
    EXPECT_EQ(state.GridColor, 0xFFFFFFFFu);
}

struct StyleCase
{
    const char* name;
    qint32 stored;
    int16_t style;
};

class GridStyleNarrowing : public testing::TestWithParam<StyleCase>
{
};

// Values that fit in int16 pass unchanged. Anything outside gives 0 instead of wrapping; for
// example, 32768 gives 0, not -32768.
TEST_P(GridStyleNarrowing, SixteenBitsOrZero)
{
    MemorySettingsStore store;
    store.values[QStringLiteral("GridStyle")] = GetParam().stored;
    AppState state;
    app::readStartupSettings(store, state);
    EXPECT_EQ(state.GridStyle, GetParam().style);
}

INSTANTIATE_TEST_SUITE_P(Cases, GridStyleNarrowing,
                         testing::Values(StyleCase{"Lines", 2, 2}, StyleCase{"OutsideTheStyles", 7, 7},
                                         StyleCase{"Negative", -3, -3}, StyleCase{"Largest", 32767, 32767},
                                         StyleCase{"Smallest", -32768, -32768}, StyleCase{"AboveRange", 32768, 0},
                                         StyleCase{"BelowRange", -32769, 0},
                                         StyleCase{"FarAbove", 2147483647, 0}),
                         [](const testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST(StartupSettings, PathWithAndWithoutTrailingNulReadsAlike)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QStringLiteral("/home/lehrer/BlueJ Programme/bluej");
    // Each pass writes the same file with QSettings directly, once with and once without a
    // trailing NUL, then reads it through the store.
    for (const QString& stored : {path, path + QChar(0)}) {
        const QString file = dir.filePath(QStringLiteral("korvi.ini"));
        {
            QSettings raw(file, QSettings::IniFormat);
            raw.setValue(QStringLiteral("BlueJPath"), stored);
        }
        app::IniSettingsStore store(file);
        AppState state;
        app::readStartupSettings(store, state);
        EXPECT_EQ(state.BlueJPath, path);
    }
}

struct LineCase
{
    const char* name;
    QStringList arguments;   // without the program's name
    QString path;
};

class CommandLine : public testing::TestWithParam<LineCase>
{
};

// The test puts the program name in front, since commandLinePath is expected to skip the first
// entry.
TEST_P(CommandLine, ArgumentsBecomeOnePath)
{
    QStringList all{QStringLiteral("korvi")};
    all += GetParam().arguments;
    EXPECT_EQ(app::commandLinePath(all), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    testing::Values(LineCase{"Plain", {"a.kvi"}, "a.kvi"},
                    // The shell has taken the quotes away already: one argument with a blank.
                    LineCase{"QuotedByTheShell", {"my file.kvi"}, "my file.kvi"},
                    LineCase{"QuotesKept", {"\"my file.kvi\""}, "my file.kvi"},
                    LineCase{"TwoQuotedNames", {"\"a.kvi\"", "\"b.kvi\""}, "a.kvi b.kvi"},
                    LineCase{"QuoteInside", {"a\"b\".kvi"}, "ab.kvi"},
                    LineCase{"BlanksNotTrimmed", {" a.kvi "}, " a.kvi "},
                    LineCase{"EmptyArgumentKept", {"", "a.kvi"}, " a.kvi"},
                    LineCase{"OnlyQuotes", {"\"\""}, ""},
                    LineCase{"None", {}, ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

TEST(CommandLineWithoutProgramName, IsEmpty)
{
    // Without even a program name there is nothing to skip, and the result is empty.
    EXPECT_EQ(app::commandLinePath({}), QString());
}

} // namespace
