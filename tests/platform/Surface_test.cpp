/*
 * Tests platform::Surface, a pixel picture with a background colour, by checking the exact set of
 * pixels its drawing calls change. painted collects every non-background pixel, and boxPixels
 * builds the expected set for a clipped box. Positions are doubles rounded half to even. Lines
 * include the start point but not the end point, boxes include both corners, and anything off the
 * surface is dropped. The later groups cover pictures drawn at their own or a stretched size, text
 * placement, resizing with its 4096-pixel cap, and identical pictures sharing one buffer until one
 * is drawn on.
 */
#include "platform/Surface.h"

#include "FailsWith.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <QtGui/private/qimage_p.h>
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>

using platform::Surface;

namespace {

using Pixel = std::pair<int, int>;
using Pixels = std::set<Pixel>;

// Every pixel that differs from the surface's background.
Pixels painted(const Surface& s)
{
    // A pixel drawn in the background colour counts as unpainted, so tests draw in colours other
    // than the background.
    Pixels result;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.pixel(x, y) != s.background())
                result.insert({x, y});
    return result;
}

// The pixels of a box from (l, t) to (r, b), both corners included, that
// lie on a w x h surface.
Pixels boxPixels(int l, int t, int r, int b, bool filled, int w, int h)
{
    Pixels result;
    // Pixels off the surface are left out. For (-2, -2, 3, 3) as an outline on 10 x 10, that
    // leaves only the right column x = 3 and the bottom row y = 3, each from 0 to 3.
    for (int y = t; y <= b; ++y)
        for (int x = l; x <= r; ++x)
            if ((filled || x == l || x == r || y == t || y == b) && x >= 0 && y >= 0 && x < w && y < h)
                result.insert({x, y});
    return result;
}

std::string describe(const Pixels& pixels)
{
    // Used only in failure messages. The set's order lists pixels by x, then y.
    std::string s;
    for (const Pixel& p : pixels)
        s += "(" + std::to_string(p.first) + "," + std::to_string(p.second) + ") ";
    return s;
}

// ---------------------------------------------------------------- lines

struct LineCase
{
    const char* name;
    double x1, y1, x2, y2;
    Pixels expected;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& os, const LineCase& c) { return os << c.name; }

class SurfaceLineTest : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(SurfaceLineTest, PaintsStartPointButNotEndPoint)
{
    const LineCase& c = GetParam();
    Surface s(10, 10);
    s.line(c.x1, c.y1, c.x2, c.y2, Qt::black);
    EXPECT_EQ(painted(s), c.expected) << "painted " << describe(painted(s));
}

// "halvesToEven" rounds 0.5→0, 1.5→2 and 3.5→4, so it paints row 2 from x = 0 to 3.
// "zeroAfterRounding" has both ends at (2, 2) and paints nothing. "clippedAtEdge" covers x = -2 to
// 1, of which only 0 and 1 lie on the surface. "endOutside" covers x = 8 to 11 and keeps 8 and 9.
INSTANTIATE_TEST_SUITE_P(
    Lines, SurfaceLineTest,
    ::testing::Values(LineCase{"horizontal", 1, 1, 4, 1, {{1, 1}, {2, 1}, {3, 1}}},
                      LineCase{"horizontalBackwards", 4, 1, 1, 1, {{4, 1}, {3, 1}, {2, 1}}},
                      LineCase{"vertical", 2, 1, 2, 4, {{2, 1}, {2, 2}, {2, 3}}},
                      LineCase{"verticalUp", 2, 4, 2, 1, {{2, 4}, {2, 3}, {2, 2}}},
                      LineCase{"diagonal", 0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
                      LineCase{"antiDiagonal", 3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
                      LineCase{"onePixel", 5, 5, 6, 5, {{5, 5}}},
                      LineCase{"zeroLength", 3, 3, 3, 3, {}},
                      LineCase{"zeroAfterRounding", 2.5, 2.5, 1.5, 1.5, {}},
                      LineCase{"halvesToEven", 0.5, 1.5, 3.5, 1.5, {{0, 2}, {1, 2}, {2, 2}, {3, 2}}},
                      LineCase{"clippedAtEdge", -2, 0, 2, 0, {{0, 0}, {1, 0}}},
                      LineCase{"endOutside", 8, 9, 12, 9, {{8, 9}, {9, 9}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceLine, SteepLineHasOnePixelPerRow)
{
    Surface s(10, 10);
    // dx = 2 and dy = 8, so the line steps once per row: rows 0 to 7 give 8 pixels, and the end
    // (3, 8) is left out.
    s.line(1, 0, 3, 8, Qt::black);
    Pixels p = painted(s);
    EXPECT_EQ(p.size(), 8u);
    EXPECT_TRUE(p.count({1, 0}));
    for (int y = 0; y < 8; ++y) {
        int inRow = 0;
        for (const Pixel& px : p)
            inRow += px.second == y;
        EXPECT_EQ(inRow, 1) << "row " << y;
    }
    EXPECT_FALSE(p.count({3, 8}));
}

// ---------------------------------------------------------------- boxes

struct BoxCase
{
    const char* name;
    double x1, y1, x2, y2;
    bool filled;
    // Expected corners, already normalised (left ≤ right, top ≤ bottom) and rounded, and passed
    // straight to boxPixels.
    int l, t, r, b;  // expected corners after rounding
};

std::ostream& operator<<(std::ostream& os, const BoxCase& c) { return os << c.name; }

class SurfaceBoxTest : public ::testing::TestWithParam<BoxCase>
{
};

TEST_P(SurfaceBoxTest, PaintsBothCorners)
{
    const BoxCase& c = GetParam();
    Surface s(10, 10);
    s.box(c.x1, c.y1, c.x2, c.y2, Qt::black, c.filled);
    EXPECT_EQ(painted(s), boxPixels(c.l, c.t, c.r, c.b, c.filled, 10, 10)) << "painted " << describe(painted(s));
}

// Corners in either order give the same box. "atOneAndAHalf" rounds 1.5→2, 4.5→4 and 5.5→6.
// "outlinedAroundSurface" puts all four edges off a 10 x 10 surface, so the expected set is empty.
INSTANTIATE_TEST_SUITE_P(
    Boxes, SurfaceBoxTest,
    ::testing::Values(BoxCase{"outlined", 1, 2, 5, 6, false, 1, 2, 5, 6},
                      BoxCase{"filled", 1, 2, 5, 6, true, 1, 2, 5, 6},
                      BoxCase{"outlinedSwapped", 5, 6, 1, 2, false, 1, 2, 5, 6},
                      BoxCase{"filledSwapped", 5, 6, 1, 2, true, 1, 2, 5, 6},
                      BoxCase{"swappedOneAxis", 5, 2, 1, 6, false, 1, 2, 5, 6},
                      BoxCase{"onePixel", 3, 3, 3, 3, false, 3, 3, 3, 3},
                      BoxCase{"flat", 1, 4, 6, 4, false, 1, 4, 6, 4},
                      BoxCase{"atHalf", 0.5, 0.5, 3, 3, false, 0, 0, 3, 3},
                      BoxCase{"atOneAndAHalf", 1.5, 1.5, 4.5, 5.5, true, 2, 2, 4, 6},
                      BoxCase{"outlinedPartlyOutside", -2, -2, 3, 3, false, -2, -2, 3, 3},
                      BoxCase{"filledPartlyOutside", 7, 7, 14, 14, true, 7, 7, 14, 14},
                      BoxCase{"outlinedAroundSurface", -1, -1, 10, 10, false, -1, -1, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SurfaceBox, UsesTheGivenColour)
{
    Surface s(5, 5);
    s.box(0, 0, 4, 4, Qt::red, true);
    EXPECT_EQ(s.pixel(2, 2), QColor(Qt::red));
    s.box(1, 1, 3, 3, Qt::blue, false);
    // An outline changes only the edge, so the inside keeps the red of the earlier filled box.
    EXPECT_EQ(s.pixel(1, 1), QColor(Qt::blue));
    EXPECT_EQ(s.pixel(2, 2), QColor(Qt::red));
}

// ---------------------------------------------------------------- pictures

// A 2 x 2 picture with four different colours.
QImage quad()
{
    // RGB32 has no alpha, so the colours land on the surface unchanged.
    QImage img(2, 2, QImage::Format_RGB32);
    img.setPixelColor(0, 0, Qt::red);
    img.setPixelColor(1, 0, Qt::green);
    img.setPixelColor(0, 1, Qt::blue);
    img.setPixelColor(1, 1, Qt::yellow);
    return img;
}

TEST(SurfaceImage, OwnSizeAtPosition)
{
    Surface s(6, 6);
    // With no size given, the picture keeps its own 2 x 2 size, and its top-left lands at (2, 3).
    s.drawImage(quad(), 2, 3);
    EXPECT_EQ(painted(s), boxPixels(2, 3, 3, 4, true, 6, 6));
    EXPECT_EQ(s.pixel(2, 3), QColor(Qt::red));
    EXPECT_EQ(s.pixel(3, 3), QColor(Qt::green));
    EXPECT_EQ(s.pixel(2, 4), QColor(Qt::blue));
    EXPECT_EQ(s.pixel(3, 4), QColor(Qt::yellow));
}

TEST(SurfaceImage, StretchedToGivenSize)
{
    Surface s(8, 8);
    // Stretching 2 x 2 to 4 x 4 turns each source pixel into a 2 x 2 block.
    s.drawImage(quad(), 1, 1, 4, 4);
    EXPECT_EQ(painted(s), boxPixels(1, 1, 4, 4, true, 8, 8));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(s.pixel(1 + x, 1 + y), QColor(Qt::red));
            EXPECT_EQ(s.pixel(3 + x, 1 + y), QColor(Qt::green));
            EXPECT_EQ(s.pixel(1 + x, 3 + y), QColor(Qt::blue));
            EXPECT_EQ(s.pixel(3 + x, 3 + y), QColor(Qt::yellow));
        }
}

TEST(SurfaceImage, SqueezedToGivenSize)
{
    QImage big(8, 6, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    Surface s(10, 10);
    // The 8 x 6 picture is squeezed into 3 x 2, covering x 1 to 3 and y 2 to 3.
    s.drawImage(big, 1, 2, 3, 2);
    EXPECT_EQ(painted(s), boxPixels(1, 2, 3, 3, true, 10, 10));
}

TEST(SurfaceImage, OnlyOneExtentGivenKeepsTheOther)
{
    Surface s(10, 10);
    // A height of -1 keeps the picture's own height of 2, so the painted area is 5 x 2.
    s.drawImage(quad(), 0, 0, 5, -1);
    EXPECT_EQ(painted(s), boxPixels(0, 0, 4, 1, true, 10, 10));
}

TEST(SurfaceImage, RealPositionRoundsHalfToEven)
{
    Surface a(6, 6), b(6, 6);
    // 0.5→0 and 1.5, 2.5→2, 2, so a lands at (0, 0) and b at (2, 2).
    a.drawImage(quad(), 0.5, 0.5);
    b.drawImage(quad(), 1.5, 2.5);
    EXPECT_EQ(painted(a), boxPixels(0, 0, 1, 1, true, 6, 6));
    EXPECT_EQ(painted(b), boxPixels(2, 2, 3, 3, true, 6, 6));
}

struct ExtentCase
{
    double width, height;
};

class SurfaceZeroExtentTest : public ::testing::TestWithParam<ExtentCase>
{
};

TEST_P(SurfaceZeroExtentTest, DrawsNothing)
{
    Surface s(6, 6);
    s.drawImage(quad(), 1, 1, GetParam().width, GetParam().height);
    EXPECT_TRUE(painted(s).empty());
}

// Width 0.4 rounds to 0. A zero extent draws nothing even when the other extent is -1, that is,
// the picture's own size.
INSTANTIATE_TEST_SUITE_P(Extents, SurfaceZeroExtentTest,
                         ::testing::Values(ExtentCase{0, 0}, ExtentCase{0, 4}, ExtentCase{4, 0},
                                           ExtentCase{0, -1}, ExtentCase{0.4, 4}),
    testsupport::caseNames([](const auto& c) { return testsupport::num(c.width) + "x" + testsupport::num(c.height); }));

TEST(SurfaceImage, UnknownBitmapFails326)
{
    Surface s(6, 6);
    // A bitmap name that is not found must fail with 326, the number
    // RuntimeError::resourceNotFound carries.
    EXPECT_TRUE(failsWith(326, [&] { s.drawBitmap(QStringLiteral("Test_Surface_Fehlt"), 0, 0); }));
}

// ---------------------------------------------------------------- text

struct PrintCase
{
    double x, y;
    int px, py;  // the rounded position
};

class SurfacePrintTest : public ::testing::TestWithParam<PrintCase>
{
};

TEST_P(SurfacePrintTest, TextCellStartsAtTopLeft)
{
    const PrintCase& c = GetParam();
    Surface s(200, 80);
    // The text mixes an umlaut above cap height, descenders and a bar, so its glyphs reach both
    // the top and the bottom of the text cell.
    s.print(c.x, c.y, QStringLiteral("ÄHgjq|"));
    const Pixels p = painted(s);
    ASSERT_FALSE(p.empty());
    // One pixel of slack on the right and bottom, and one column to the left, allow for glyphs
    // that overhang their advance.
    const int right = c.px + static_cast<int>(s.textWidth(QStringLiteral("ÄHgjq|"))) + 1;
    const int bottom = c.py + static_cast<int>(s.textHeight(QStringLiteral("ÄHgjq|"))) + 1;
    for (const Pixel& px : p) {
        EXPECT_GE(px.second, c.py) << "text above y at " << px.first << "," << px.second;
        EXPECT_GE(px.first, c.px - 1) << "text left of x at " << px.first << "," << px.second;
        EXPECT_LE(px.first, right);
        EXPECT_LE(px.second, bottom);
    }
    // The cap of "Ä" comes close to the top of the cell.
    int top = 1000;
    for (const Pixel& px : p)
        top = std::min(top, px.second);
    // The top painted row must lie within a third of a line below y. Text drawn with its baseline
    // at y would put the caps above y instead.
    EXPECT_LE(top, c.py + s.textHeight(QStringLiteral("H")) / 3);
}

// 10.5, 12.5 round to 10, 12 and 11.5, 13.5 round to 12, 14.
INSTANTIATE_TEST_SUITE_P(Positions, SurfacePrintTest,
                         ::testing::Values(PrintCase{0, 0, 0, 0}, PrintCase{20, 15, 20, 15},
                                           PrintCase{10.5, 12.5, 10, 12}, PrintCase{11.5, 13.5, 12, 14}),
    testsupport::caseNames([](const auto& c) { return testsupport::num(c.x) + "_" + testsupport::num(c.y); }));

TEST(SurfacePrint, UsesForegroundOrGivenColour)
{
    Surface s(100, 40);
    s.setForeground(Qt::blue);
    s.print(0, 0, QStringLiteral("H"));
    s.print(50, 0, QStringLiteral("H"), Qt::red);
    // Splitting at x = 50 assumes the first "H" is narrower than 50 pixels.
    for (const Pixel& px : painted(s))
        EXPECT_EQ(s.pixel(px.first, px.second), px.first < 50 ? QColor(Qt::blue) : QColor(Qt::red));
}

// A large design has a picture per component: printing on one must not
// leave a paint engine attached to it for the picture's whole life.
TEST(SurfacePrint, LeavesNoPaintEngineOnThePicture)
{
    Surface s(80, 20);
    s.print(1, 1, QStringLiteral("Etikett"));
    ASSERT_FALSE(painted(s).empty());
    QImage picture = s.image();
    // paintEngine is read through Qt's private qimage_p.h header. A non-null value means a paint
    // engine is still attached to the image data.
    EXPECT_EQ(picture.data_ptr()->paintEngine, nullptr);
}

TEST(SurfacePrint, EmptyTextPaintsNothing)
{
    Surface s(50, 20);
    s.print(1, 1, QString());
    EXPECT_TRUE(painted(s).empty());
}

// ---------------------------------------------------------------- size

TEST(SurfaceSize, GrowingKeepsContentAndFillsNewAreaWithBackground)
{
    // The third argument fills the new surface with white. setBackground does not repaint existing
    // pixels, so (0, 0) stays white. Only the area added by resize takes the new yellow.
    Surface s(4, 4, Qt::white);
    s.setPixel(1, 2, Qt::red);
    s.setPixel(3, 3, Qt::green);
    s.setBackground(Qt::yellow);
    s.resize(8, 6);
    EXPECT_EQ(s.width(), 8);
    EXPECT_EQ(s.height(), 6);
    EXPECT_EQ(s.pixel(1, 2), QColor(Qt::red));
    EXPECT_EQ(s.pixel(3, 3), QColor(Qt::green));
    EXPECT_EQ(s.pixel(0, 0), QColor(Qt::white));
    EXPECT_EQ(s.pixel(7, 5), QColor(Qt::yellow));
    EXPECT_EQ(s.pixel(5, 1), QColor(Qt::yellow));
}

TEST(SurfaceSize, ShrinkingKeepsTopLeftContent)
{
    Surface s(6, 6);
    s.setPixel(1, 1, Qt::red);
    // (1, 1) lies inside 3 x 2 and survives. Growing again must keep it.
    s.resize(3, 2);
    EXPECT_EQ(s.pixel(1, 1), QColor(Qt::red));
    s.resize(6, 6);
    EXPECT_EQ(s.pixel(1, 1), QColor(Qt::red));
}

TEST(SurfaceSize, ZeroSizeAndBackAgain)
{
    // On a 0 x 0 surface each drawing call must do nothing and not fail, and the grown 3 x 3
    // surface shows only background.
    Surface s(0, 0);
    s.line(0, 0, 5, 5, Qt::black);
    s.box(0, 0, 5, 5, Qt::black, true);
    s.drawImage(quad(), 0, 0);
    s.print(0, 0, QStringLiteral("x"));
    s.resize(3, 3);
    EXPECT_TRUE(painted(s).empty());
}

TEST(SurfaceSize, ClearFillsWithBackground)
{
    Surface s(5, 5);
    s.box(0, 0, 4, 4, Qt::black, true);
    s.setBackground(Qt::cyan);
    // clear uses the current background, cyan, not the one the surface started with.
    s.clear();
    EXPECT_TRUE(painted(s).empty());
    EXPECT_EQ(s.pixel(4, 4), QColor(Qt::cyan));
}

// A widget of absurd size (from a damaged file) must not take gigabytes:
// its picture stops at 4096 pixels a side, and a picture stretched to the
// full size is drawn only where it is seen.
TEST(SurfaceSize, AbsurdSizeKeepsAPictureOfAtMost4096PixelsASide)
{
    Surface s(10, 10);
    // Width 100 is kept, and height 16777215 is cut to 4096. The constructor caps 5000 the same
    // way.
    s.resize(100, 16777215);
    EXPECT_EQ(s.width(), 100);
    EXPECT_EQ(s.height(), 4096);
    QImage stripe(1, 2, QImage::Format_RGB32);
    stripe.fill(Qt::red);
    // A 1 x 2 stripe is stretched 10 wide starting at x = 5, so x 5 to 14 are red down to the last
    // row, 4095, and x = 15 stays background.
    s.drawImage(stripe, 5, 0, 10, 16777215);
    EXPECT_EQ(s.pixel(5, 0), QColor(Qt::red));
    EXPECT_EQ(s.pixel(14, 4095), QColor(Qt::red));
    EXPECT_EQ(s.pixel(15, 4095), s.background());
    EXPECT_EQ(Surface(5000, 3).width(), 4096);
}

} // namespace

namespace {

// ---------------------------------------------------------------- stretching where it lands

// Qt's own stretch of the whole picture, placed on a surface-sized image.
QImage scaledReference(const QImage& picture, int surfaceWidth, int surfaceHeight, int x, int y, int w, int h)
{
    // White must match the default background of Surface(60, 40) for the whole-image comparison to
    // hold.
    QImage reference(surfaceWidth, surfaceHeight, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter p(&reference);
    // Source mode replaces pixels instead of blending them, which matches the surface's opaque
    // RGB32 result.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The whole picture is scaled before placing, so the surface must choose the same source
    // pixels even when it works out only the part in view.
    p.drawImage(x, y, picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                          .convertToFormat(QImage::Format_RGB32));
    return reference;
}

QImage gradient(int w, int h)
{
    QImage picture(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return picture;
}

struct StretchCase
{
    const char* name;
    int sourceWidth, sourceHeight;
    int x, y, w, h;
};

class SurfaceStretchTest : public ::testing::TestWithParam<StretchCase>
{
};

TEST_P(SurfaceStretchTest, PixelsAreThoseOfTheWholeStretchedPicture)
{
    const StretchCase& c = GetParam();
    const QImage picture = gradient(c.sourceWidth, c.sourceHeight);
    Surface s(60, 40);
    s.drawImage(picture, c.x, c.y, c.w, c.h);
    // QImage's operator== compares size, format and every pixel.
    EXPECT_TRUE(s.image() == scaledReference(picture, 60, 40, c.x, c.y, c.w, c.h));
}

// The cases include negative positions and sizes far beyond 60 x 40, where most of the stretched
// picture is off the surface.
INSTANTIATE_TEST_SUITE_P(
    Stretches, SurfaceStretchTest,
    ::testing::Values(StretchCase{"widerInside", 3, 2, 5, 5, 37, 9}, StretchCase{"squeezed", 40, 30, 2, 3, 13, 7},
                      StretchCase{"stretchedAndSqueezed", 7, 50, 0, 0, 55, 11},
                      StretchCase{"hangingOverTheLeftAndTop", 9, 5, -23, -7, 70, 31},
                      StretchCase{"hangingOverTheRightAndBottom", 5, 9, 41, 29, 97, 53},
                      StretchCase{"largerThanTheSurfaceAllRound", 13, 17, -300, -200, 1013, 977},
                      StretchCase{"farBeyondTheLeftEdge", 4, 4, -5000, 0, 5050, 20}),
    [](const ::testing::TestParamInfo<StretchCase>& info) { return std::string(info.param.name); });

TEST(SurfaceImage, StretchFarLongerThanAnyPictureChangesSourceRowsHalfWay)
{
    // Two source rows stretched to 200000 pixels: the upper half shows the
    // first row, the lower half the second; only the rows in view are worked
    // out.
    QImage rows(1, 2, QImage::Format_RGB32);
    rows.setPixel(0, 0, qRgb(255, 0, 0));
    rows.setPixel(0, 1, qRgb(0, 0, 255));
    Surface s(4, 10);
    // Source row 0 covers y = -99995 to 4 and row 1 covers y = 5 onward, so the change falls
    // between surface rows 4 and 5.
    s.drawImage(rows, 0, -99995, 4, 200000);
    EXPECT_EQ(s.pixel(0, 4), QColor(Qt::red));
    EXPECT_EQ(s.pixel(3, 5), QColor(Qt::blue));
    EXPECT_EQ(s.pixel(3, 9), QColor(Qt::blue));
}

// ---------------------------------------------------------------- shared pictures

TEST(SurfaceSharing, LikePicturesShareOneBufferUntilOneIsDrawnOn)
{
    Surface a(30, 20), b(30, 20), other(30, 20);
    for (Surface* s : {&a, &b})
        s->box(2, 2, 10, 10, Qt::blue, true);
    // Shifted by one pixel, so other's picture differs from a's and b's and must not join their
    // buffer.
    other.box(3, 2, 10, 10, Qt::blue, true);
    a.shareIdentical();
    b.shareIdentical();
    other.shareIdentical();
    // Reading through const references selects the const image(), so the buffer addresses can be
    // compared.
    const Surface& ca = a;
    const Surface& cb = b;
    const Surface& co = other;
    EXPECT_EQ(ca.image().constBits(), cb.image().constBits());
    EXPECT_NE(ca.image().constBits(), co.image().constBits());

    // Drawing on b must give b its own buffer, leaving a's pixels as they were.
    b.setPixel(20, 15, Qt::red);
    EXPECT_NE(ca.image().constBits(), cb.image().constBits());
    EXPECT_EQ(a.pixel(20, 15), a.background());
    EXPECT_EQ(b.pixel(20, 15), QColor(Qt::red));
    EXPECT_EQ(a.pixel(5, 5), QColor(Qt::blue));
    EXPECT_FALSE(b.isShared());
}

TEST(SurfaceSharing, ASurfaceGoingLeavesTheSharedPictureToTheOthers)
{
    // Paints the same filled box and offers the result for sharing, so every surface passed in
    // ends up with an identical picture.
    auto drawn = [](Surface& s) {
        s.box(1, 1, 6, 4, Qt::darkCyan, true);
        s.shareIdentical();
    };
    Surface b(16, 12);
    drawn(b);
    {
        Surface a(16, 12);
        drawn(a);
        // std::as_const selects the const image() for the address comparison.
        ASSERT_EQ(std::as_const(a).image().constBits(), std::as_const(b).image().constBits());
    }
    // b must still count as shared after a is destroyed, and its pixels must be unchanged.
    EXPECT_TRUE(b.isShared());
    EXPECT_EQ(b.pixel(3, 3), QColor(Qt::darkCyan));
    EXPECT_EQ(b.pixel(10, 10), b.background());
    // The picture is still pooled for the next like surface.
    Surface c(16, 12);
    drawn(c);
    EXPECT_EQ(std::as_const(c).image().constBits(), std::as_const(b).image().constBits());
}

TEST(SurfaceSize, GrowingAfterSharingKeepsTheSharedPartner)
{
    Surface a(8, 8), b(8, 8);
    a.box(0, 0, 3, 3, Qt::green, true);
    b.box(0, 0, 3, 3, Qt::green, true);
    a.shareIdentical();
    b.shareIdentical();
    // Growing a must not change b's size or content.
    a.resize(12, 12);
    EXPECT_EQ(a.pixel(1, 1), QColor(Qt::green));
    EXPECT_EQ(a.pixel(11, 11), a.background());
    EXPECT_EQ(b.width(), 8);
    EXPECT_EQ(b.pixel(1, 1), QColor(Qt::green));
}

} // namespace
