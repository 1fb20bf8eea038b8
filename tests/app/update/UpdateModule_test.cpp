/*
 * Checks version comparison and the lookup of loaded libraries. CompareVersions reads
 * dot-separated numbers and gives 1 when the first is older, 0 when equal and 2 when newer,
 * throwing RuntimeError when the texts cannot be compared. CompareSign turns those codes into
 * signs. GetLoadedModulePath finds the absolute path of a library already loaded in the process,
 * and GetFileVersionString asks that library for its four-part version text.
 */
#include "app/update/UpdateModule.h"
#include "controls/VantrelVersion.h"
#include "platform/RuntimeError.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

struct CompareCase
{
    const char* name;
    const char* first;
    const char* second;
    int expected; // -1: cannot be compared
};

class CompareVersionsTest : public ::testing::TestWithParam<CompareCase>
{
};

TEST_P(CompareVersionsTest, ComparesPartsAsNumbers)
{
    const QString first = QString::fromUtf8(GetParam().first);
    const QString second = QString::fromUtf8(GetParam().second);
    if (GetParam().expected < 0)
        EXPECT_THROW(app::CompareVersions(first, second), platform::RuntimeError);
    else
        EXPECT_EQ(app::CompareVersions(first, second), GetParam().expected);
}

// Parts compare as numbers, so 1.10.0 is newer than 1.9.0. The count of parts comes from the first
// text: extra parts in the second are ignored, while too few parts throw. Parts up to 32767 pass,
// and 40000 throws on either side. Empty parts, non-numbers and empty texts throw. The local text
// ~Fehler~ gives 0 against anything.
INSTANTIATE_TEST_SUITE_P(Cases, CompareVersionsTest,
                         ::testing::Values(CompareCase{"Older", "1.2.0", "1.3.0", 1},
                                           CompareCase{"Same", "1.2.0", "1.2.0", 0},
                                           CompareCase{"Newer", "1.2.0", "1.1.9", 2},
                                           CompareCase{"NumericNotTextual", "1.10.0", "1.9.0", 2},
                                           CompareCase{"FourParts", "1.2.0.6", "1.2.0.10", 1},
                                           CompareCase{"ExtraPartsIgnored", "1.2", "1.2.7", 0},
                                           CompareCase{"Negative", "-1.0", "0.0", 1},
                                           CompareCase{"Largest", "32767.0", "32766.9", 2},
                                           CompareCase{"LibraryNotFound", "~Fehler~", "anything", 0},
                                           CompareCase{"TooFewParts", "1.2.0", "1.3", -1},
                                           CompareCase{"PartTooLarge", "1.2.0", "1.40000.0", -1},
                                           CompareCase{"LocalPartTooLarge", "40000.0", "1.0", -1},
                                           CompareCase{"NoNumber", "1.2.0", "1.x.0", -1},
                                           CompareCase{"EmptyPart", "1.2.0", "1..0", -1},
                                           CompareCase{"EmptyLine", "1.2.0", "", -1},
                                           CompareCase{"EmptyLocal", "", "1.2.0", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompareVersionsTest, Signs)
{
    EXPECT_EQ(app::CompareSign(0), "=");
    EXPECT_EQ(app::CompareSign(1), "<");
    EXPECT_EQ(app::CompareSign(2), ">");
    // When no comparison is possible, the sign is U+00B1, the plus-minus sign.
    EXPECT_EQ(app::NoComparisonSign(), QString(QChar(0xB1)));
}

TEST(ModuleLookupTest, FindsTheLoadedVantrelAndItsVersion)
{
    // Referenced so that the test program surely loads the library.
    int32_t parts[4];
    VantrelFileVersion(&parts[0], &parts[1], &parts[2], &parts[3]);

    const QString path = app::GetLoadedModulePath(QStringLiteral("libvantrel.so"));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isAbsolute());
    EXPECT_TRUE(QFileInfo::exists(path));
    // The name is matched without regard to case, so the upper-case form finds the same path.
    EXPECT_EQ(app::GetLoadedModulePath(QStringLiteral("LIBVANTREL.SO")), path);
    EXPECT_EQ(app::GetFileVersionString(path), QStringLiteral(VANTREL_VERSION_TEXT));
    // The version text equals the one the library was built with and has four parts.
    EXPECT_EQ(app::GetFileVersionString(path).split('.').size(), 4);
}

TEST(ModuleLookupTest, AnUnloadedNameIsNotFound)
{
    EXPECT_EQ(app::GetLoadedModulePath(QStringLiteral("libnothing-such.so")), "");
    EXPECT_EQ(app::GetLoadedModulePath(QString()), "");
}

TEST(ModuleLookupTest, ALibraryWithoutTheVersionFunctionGivesNothing)
{
    // Qt Core is loaded here but has no version function, so its version text is empty.
    const QString qtCore = app::GetLoadedModulePath(QStringLiteral("libQt6Core.so.6"));
    ASSERT_FALSE(qtCore.isEmpty());
    EXPECT_EQ(app::GetFileVersionString(qtCore), "");
}

TEST(ModuleLookupTest, AFileNotLoadedGivesNothing)
{
    // A path that is not loaded gives an empty version, and so does an empty path.
    EXPECT_EQ(app::GetFileVersionString(QStringLiteral("/nonexistent/libvantrel.so")), "");
    EXPECT_EQ(app::GetFileVersionString(QString()), "");
}

} // namespace
