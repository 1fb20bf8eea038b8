/*
 * Checks how a downloaded setup gets its local name. The name is the text after the last slash of
 * its URL. targetIn joins it to the update folder only when refusal finds nothing wrong, so the
 * target stays in that folder.
 */
#include "app/update/UpdateFiles.h"
#include "platform/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::UpdateFiles;

struct NameCase
{
    const char* name;
    QString url;
    QString fileName; // "" when refused
};

class SetupFileNameTest : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(SetupFileNameTest, NameAndTargetStayInsideTheFolder)
{
    const QString name = UpdateFiles::SetupFileName(GetParam().url);
    const QString target = UpdateFiles::targetIn(QStringLiteral("/private/update"), name);
    // An empty expected name marks a refused case: refusal gives a reason and targetIn an empty
    // path.
    if (GetParam().fileName.isEmpty()) {
        EXPECT_FALSE(UpdateFiles::refusal(name).isEmpty()) << name.toStdString();
        EXPECT_EQ(target, "");
    } else {
        EXPECT_EQ(name, GetParam().fileName);
        EXPECT_EQ(UpdateFiles::refusal(name), "");
        EXPECT_EQ(target, "/private/update/" + GetParam().fileName);
        // Cleaning the joined path and taking its folder shows that the name does not climb out of
        // /private/update.
        EXPECT_EQ(QFileInfo(QDir::cleanPath(target)).absolutePath(), "/private/update");
    }
}

// Only the last segment counts, so ../x gives x and a URL with no slash is its own name. An empty
// segment, . , .., a backslash, a tab or NUL is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, SetupFileNameTest,
    ::testing::Values(NameCase{"Plain", "http://host/korvi_setup.bin", "korvi_setup.bin"},
                      NameCase{"InFolders", "http://host/downloads/2026/setup_both.run", "setup_both.run"},
                      NameCase{"DotDotPath", "http://host/../x", "x"},
                      NameCase{"NoSlash", "setup.run", "setup.run"},
                      NameCase{"Empty", "http://host/downloads/", ""},
                      NameCase{"Dot", "http://host/.", ""},
                      NameCase{"DotDot", "http://host/..", ""},
                      NameCase{"Backslash", "http://host/..\\..\\x", ""},
                      NameCase{"ControlCharacter", QString("http://host/a") + QChar(9) + "b", ""},
                      NameCase{"Nul", QString("http://host/a") + QChar(0) + "b", ""},
                      NameCase{"NoUrl", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
