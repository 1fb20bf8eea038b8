#include "app/window/DesktopEntry.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using app::DesktopEntry;

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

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
    EXPECT_EQ(DesktopEntry::install(home.path(), QStringLiteral("/opt/korvi/korvi")), QString());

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
}

TEST(DesktopEntryTest, AFolderThatCannotBeMadeIsNamed)
{
    QTemporaryDir home;
    QFile blocker(home.filePath("icons"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where a folder is needed
    blocker.close();
    const QString message = DesktopEntry::install(home.path(), QStringLiteral("/opt/korvi/korvi"));
    EXPECT_TRUE(message.startsWith(QStringLiteral("Die Datei \""))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("korvi.png"))) << message.toStdString();
}

} // namespace
