/*
 * Tests the ImageFiles cache. A second read of an unchanged file returns the very same picture. A
 * file changed in content, or changed to the same length with a newer modification time, is
 * decoded anew. A file without a picture gives a null image, and the format is taken from the
 * contents when the suffix names another format or none. Every test clears the cache first, so
 * entries left by earlier tests cannot answer.
 */
#include "platform/ImageFiles.h"

#include "FilledImage.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ImageFiles;

namespace {

// What happens to the file between two reads.
enum class Change { None, OtherPicture, SamePictureSizeNewerTime };

struct RereadCase
{
    const char* name;
    Change change;
    QColor expected;
};

class ImageFilesReread : public ::testing::TestWithParam<RereadCase>
{};

TEST_P(ImageFilesReread, ReadsAFileAgainOnlyWhenItChanged)
{
    const RereadCase c = GetParam();
    ImageFiles::clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("bild.bmp"));
    // The first picture is 8 by 6 and red. Its pixel colour and cache key are what the second read
    // is measured against.
    ASSERT_TRUE(filled(8, 6, Qt::red).save(path, "BMP"));
    const QImage first = ImageFiles::read(QFileInfo(path));
    ASSERT_EQ(first.size(), QSize(8, 6));

    switch (c.change) {
    case Change::None:
        break;
    case Change::OtherPicture:
        // A different size also changes the file's length.
        ASSERT_TRUE(filled(5, 4, Qt::blue).save(path, "BMP"));
        break;
    case Change::SamePictureSizeNewerTime: {
        // A BMP of the same size has the same length: only the time tells.
        const QDateTime before = QFileInfo(path).lastModified();
        ASSERT_TRUE(filled(8, 6, Qt::blue).save(path, "BMP"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Moving the time five seconds past the first save ensures it reads as newer, even if both
        // saves fall within the same second.
        ASSERT_TRUE(file.setFileTime(before.addSecs(5), QFileDevice::FileModificationTime));
        break;
    }
    }
    const QImage second = ImageFiles::read(QFileInfo(path));
    // Only the unchanged case keeps red. Both changed cases must show the blue of the new file.
    EXPECT_EQ(second.pixelColor(0, 0), c.expected);
    // An unchanged file is not decoded again: both reads share one picture.
    EXPECT_EQ(second.cacheKey() == first.cacheKey(), c.change == Change::None);
}

INSTANTIATE_TEST_SUITE_P(Table, ImageFilesReread,
    ::testing::Values(RereadCase{"Unchanged", Change::None, Qt::red},
                      RereadCase{"OtherPicture", Change::OtherPicture, Qt::blue},
                      RereadCase{"SameLengthNewerTime", Change::SamePictureSizeNewerTime, Qt::blue}),
    testsupport::caseNames([](const RereadCase& c) { return QString::fromLatin1(c.name); }));

TEST(ImageFiles, AFileWithoutAPictureGivesANullPicture)
{
    ImageFiles::clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("kein.png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Bild");
    file.close();
    // Text in a file named .png must give a null picture.
    EXPECT_TRUE(ImageFiles::read(QFileInfo(path)).isNull());
}

// A picture is read whatever its name says: in the format its suffix
// names, or, when the suffix names another format or none, in the format
// its contents show.
struct NameCase
{
    const char* name;
    const char* format;
    const char* fileName;
};

class ImageFilesName : public ::testing::TestWithParam<NameCase>
{};

TEST_P(ImageFilesName, ReadsThePictureWhateverItsName)
{
    const NameCase c = GetParam();
    ImageFiles::clear();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromLatin1(c.fileName));
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Qt writes in the given format whatever the suffix says, so in the "Named" and
    // "WithoutSuffix" cases the name and the content disagree.
    ASSERT_TRUE(picture.save(path, c.format));
    const QImage read = ImageFiles::read(QFileInfo(path));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.size(), QSize(3, 2));
    // The bottom-right pixel shows that the whole 3 by 2 picture was decoded, not just its size.
    EXPECT_EQ(read.pixelColor(2, 1), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Table, ImageFilesName,
    ::testing::Values(NameCase{"PngAsPng", "PNG", "bild.png"},
                      NameCase{"BmpAsBmp", "BMP", "bild.bmp"},
                      NameCase{"PngNamedGif", "PNG", "bild.gif"},
                      NameCase{"BmpNamedPng", "BMP", "bild.png"},
                      NameCase{"PngWithoutSuffix", "PNG", "bild"}),
    testsupport::caseNames([](const NameCase& c) { return QString::fromLatin1(c.name); }));

} // namespace
