/*
 * Tests dBild, a picture component, against real files written into a temporary directory. Without
 * a file it is 64 by 64 pixels. Setting File to a readable picture loads it and forces the
 * component, its picture child and its border child to the picture's size, with the placeholder
 * icon centred beneath. Later tests cover paths that change nothing, files that are not pictures,
 * special files that must be refused, and how a backslash in a path appears in the Java text and
 * in the record.
 */
#include "components/dBild.h"

#include "platform/Rounding.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

using components::dBild;

namespace {

struct PictureFixture : ::testing::Test
{
    QTemporaryDir dir;
    QWidget canvas;
    dBild* picture = nullptr;

    // Every test needs the temporary directory, so setup stops at once if it could not be created.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        picture = new dBild(&canvas);
        picture->setObjectName(QStringLiteral("hatBild1"));
    }

    // Writes a picture of the given size and format, red with a blue
    // top-left pixel.
    QString writePicture(const QString& name, int w, int h, const char* format)
    {
        // The blue top-left pixel lets a test tell which picture is still loaded after later
        // setFile calls.
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::red);
        img.setPixelColor(0, 0, Qt::blue);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }

    // Writes plain text under a picture-like name, so the extension alone says nothing about the
    // content.
    QString writeText(const QString& name)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("kein Bild");
        return path;
    }

    // Width and Height are in twips, 15 to a pixel, while size() gives the widget's pixels.
    void expectPixels(int w, int h)
    {
        EXPECT_DOUBLE_EQ(picture->Width(), w * 15.0);
        EXPECT_DOUBLE_EQ(picture->Height(), h * 15.0);
        EXPECT_EQ(picture->size(), QSize(w, h));
    }
};

TEST_F(PictureFixture, WithoutAFileItIs64By64AndQuotesAnEmptyPath)
{
    expectPixels(64, 64);
    EXPECT_EQ(picture->CreateInitText(10, 20), QStringLiteral("        hatBild1 = new Bild(10, 20, 64, 64, \"\");\r\n"));
    EXPECT_TRUE(picture->picture().isNull());
}

// File name, the format it is saved in, and the pixel size of the picture.
struct FormatCase
{
    const char* name;
    const char* format;
    int w, h;
};

class PictureFormats : public PictureFixture, public ::testing::WithParamInterface<FormatCase>
{};

TEST_P(PictureFormats, LoadsThePictureAndTakesItsSize)
{
    const FormatCase c = GetParam();
    // The third case has no extension, yet it is still expected to load.
    const QString path = writePicture(QString::fromLatin1(c.name), c.w, c.h, c.format);
    picture->setProperty(QStringLiteral("File"), path);
    EXPECT_EQ(picture->File(), path);
    ASSERT_FALSE(picture->picture().isNull());
    EXPECT_EQ(picture->picture().size(), QSize(c.w, c.h));
    expectPixels(c.w, c.h);
    EXPECT_EQ(picture->imgBild()->geometry(), QRect(0, 0, c.w, c.h));
    EXPECT_EQ(picture->imgBorder()->geometry(), QRect(0, 0, c.w, c.h));
    // The icon stays centred beneath the picture; neither takes the mouse
    // from the mouse surface.
    EXPECT_EQ(picture->imgDummy()->pos(),
              QPoint(platform::toPixel((c.w - 64) / 2.0), platform::toPixel((c.h - 64) / 2.0)));
    EXPECT_EQ(picture->childAt(1, 1), nullptr);
    EXPECT_EQ(picture->CreateInitText(10, 20),
              QStringLiteral("        hatBild1 = new Bild(10, 20, %1, %2, \"%3\");\r\n").arg(c.w).arg(c.h).arg(path));
    // A size set from outside goes back to the picture's.
    picture->Move(0, 0, 300, 300);
    expectPixels(c.w, c.h);
}

INSTANTIATE_TEST_SUITE_P(Files, PictureFormats,
                         ::testing::Values(FormatCase{"bild.bmp", "BMP", 100, 50}, FormatCase{"foto.jpg", "JPEG", 40, 90},
                                           FormatCase{"ohne_endung", "BMP", 7, 3}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.name); }));

// The icon is 64 pixels wide: (100 - 64) / 2 gives 18 and (50 - 64) / 2 gives -7, so it reaches
// above the picture's top edge.
TEST_F(PictureFixture, The100By50PictureMovesTheIconTo18AndMinus7)
{
    picture->setFile(writePicture(QStringLiteral("b.bmp"), 100, 50, "BMP"));
    EXPECT_EQ(picture->imgDummy()->pos(), QPoint(18, -7));
}

TEST_F(PictureFixture, AMissingPathChangesNothing)
{
    const QString path = writePicture(QStringLiteral("b.bmp"), 100, 50, "BMP");
    picture->setFile(path);
    // A path that does not exist, an empty path and a wildcard are all ignored: File, size and the
    // blue pixel still belong to the first picture.
    picture->setFile(dir.filePath(QStringLiteral("weg.bmp")));
    picture->setFile(QString());
    picture->setFile(dir.filePath(QStringLiteral("*.bmp")));
    EXPECT_EQ(picture->File(), path);
    expectPixels(100, 50);
    EXPECT_EQ(picture->picture().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(PictureFixture, AFileThatIsNoPictureIsStoredAndTheOldPictureStays)
{
    picture->setFile(writePicture(QStringLiteral("b.bmp"), 100, 50, "BMP"));
    const QString text = writeText(QStringLiteral("notiz.jpg"));
    // Unlike a missing path, an existing file that is no picture replaces File, yet the size and
    // the picture stay from before.
    picture->setFile(text);
    EXPECT_EQ(picture->File(), text);
    expectPixels(100, 50);
    ASSERT_FALSE(picture->picture().isNull());
}

TEST_F(PictureFixture, WithoutAPreviousPictureAFileThatIsNoPictureKeepsTheIcon)
{
    const QString text = writeText(QStringLiteral("notiz.bmp"));
    picture->setFile(text);
    EXPECT_EQ(picture->File(), text);
    expectPixels(64, 64);
    EXPECT_TRUE(picture->picture().isNull());
}

TEST_F(PictureFixture, PipesDevicesAndFoldersAreRefusedWithoutBlocking)
{
    const QString fifo = dir.filePath(QStringLiteral("rohr.bmp"));
    // A FIFO with no writer blocks a plain open for reading, so the test hangs if setFile reads it
    // before refusing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {fifo, QStringLiteral("/dev/null"), QStringLiteral("/dev/zero"), dir.path()}) {
        picture->setFile(path);
        // Each of these leaves File empty, and the size stays at the default 64 by 64.
        EXPECT_TRUE(picture->File().isEmpty()) << path.toStdString();
    }
    expectPixels(64, 64);
}

TEST_F(PictureFixture, BackslashesAreDoubledInTheJavaTextOnly)
{
    // On this system a backslash can be part of a file name.
    const QString path = writePicture(QStringLiteral("a\\b.bmp"), 2, 2, "BMP");
    picture->setFile(path);
    ASSERT_EQ(picture->File(), path);
    QString doubled = path;
    doubled.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    EXPECT_TRUE(picture->CreateInitText(0, 0).contains(QLatin1Char('"') + doubled + QLatin1Char('"')));
    // The record's last field is the path as stored, followed by CRLF.
    EXPECT_EQ(picture->CreateKVIString(0, 0).split(QChar(0)).last(), path + "\r\n");
}

} // namespace
