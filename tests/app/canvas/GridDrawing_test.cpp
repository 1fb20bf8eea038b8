/*
 * Checks how the grid picture and the snap rounding behave. DrawGrid clears a surface and draws
 * the design's frame plus a grid every 10 pixels in the given colour: style 0 draws dots, style 1
 * crosses and style 2 lines, and any other style draws the frame alone. The tests count marked
 * pixels, compare against a slow one-line-pair-per-point drawing, and count drawing calls through
 * a target that only tallies them. Further tests check SnapToGrid's rounding, and check that a
 * tile drawn with an origin offset matches the same slice of the whole picture.
 */
#include "app/canvas/GridDrawing.h"

#include "platform/Colour.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using app::DrawGrid;
using app::SnapToGrid;
using platform::Surface;

const QColor White(Qt::white);

// A pixel counts as drawn whenever it is not white, since DrawGrid first clears the surface to
// white.
bool marked(const Surface& s, int x, int y) { return s.pixel(x, y) != White; }

int markedCount(const Surface& s)
{
    int n = 0;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            n += marked(s, x, y);
    return n;
}

// The outline of 640 x 480: two rows of 640 and two columns of 478 more.
constexpr int FramePixels = 2 * 640 + 2 * 478;

Surface drawn(int16_t style, uint32_t colour = 0, int w = 640, int h = 480)
{
    Surface s(w, h);
    DrawGrid(s, w, h, style, colour);
    return s;
}

TEST(DrawGrid, DotsOnEveryGridPointInside)
{
    const Surface s = drawn(0);
    for (int y = 0; y <= 470; y += 10)
        for (int x = 0; x <= 630; x += 10)
            ASSERT_TRUE(marked(s, x, y)) << x << "," << y;
    // Points between grid points, even one pixel off like (11, 10), stay white in the dot style.
    EXPECT_FALSE(marked(s, 5, 5));
    EXPECT_FALSE(marked(s, 11, 10));
    // 64 x 48 dots; those in row 0 and column 0 lie on the frame, and the
    // points at x 640 and y 480 leave no mark.
    EXPECT_EQ(markedCount(s), FramePixels + 63 * 47);
    EXPECT_EQ(s.pixel(10, 10), QColor(Qt::black));
}

TEST(DrawGrid, CrossesReachTwoPixelsEachWay)
{
    const Surface s = drawn(1);
    for (int d = -2; d <= 2; ++d) {
        EXPECT_TRUE(marked(s, 100 + d, 50)) << d;
        EXPECT_TRUE(marked(s, 100, 50 + d)) << d;
    }
    // Each arm stops after 2 pixels, and nothing is drawn on the diagonal.
    EXPECT_FALSE(marked(s, 97, 50));
    EXPECT_FALSE(marked(s, 103, 50));
    EXPECT_FALSE(marked(s, 101, 51));
    // The crosses on the far bound show only the arm that reaches back in.
    EXPECT_TRUE(marked(s, 638, 50));
    EXPECT_FALSE(marked(s, 637, 50));
    EXPECT_TRUE(marked(s, 50, 478));
    EXPECT_FALSE(marked(s, 50, 477));
    // The cross at (0, 0): only its right and lower arms, under the frame.
    EXPECT_TRUE(marked(s, 2, 0));
    EXPECT_TRUE(marked(s, 0, 2));
    EXPECT_FALSE(marked(s, 1, 1));
    EXPECT_FALSE(marked(s, 3, 1));
}

TEST(DrawGrid, LinesThroughEveryColumnAndRow)
{
    const Surface s = drawn(2);
    for (int y = 0; y < 480; ++y) {
        ASSERT_TRUE(marked(s, 0, y));
        ASSERT_TRUE(marked(s, 630, y));
    }
    for (int x = 0; x < 640; ++x) {
        ASSERT_TRUE(marked(s, x, 0));
        ASSERT_TRUE(marked(s, x, 470));
    }
    EXPECT_FALSE(marked(s, 5, 5));
    // Columns 0..630 and rows 0..470, plus the frame's far column and row:
    // 575 columns and 431 rows stay empty.
    EXPECT_EQ(markedCount(s), 640 * 480 - 575 * 431);
}

TEST(DrawGrid, UnknownStyleDrawsTheFrameOnly)
{
    const Surface s = drawn(3);
    EXPECT_EQ(markedCount(s), FramePixels);
    EXPECT_TRUE(marked(s, 0, 0));
    EXPECT_TRUE(marked(s, 639, 479));
    // A negative style is treated as unknown too and leaves just the frame.
    EXPECT_EQ(markedCount(drawn(-1)), FramePixels);
}

TEST(DrawGrid, GridColourPaintsTheFrameToo)
{
    const Surface s = drawn(3, platform::RGB(255, 0, 0));
    EXPECT_EQ(s.pixel(0, 0), QColor(Qt::red));
    EXPECT_EQ(s.pixel(639, 479), QColor(Qt::red));
    EXPECT_EQ(drawn(0, platform::RGB(0, 0, 255)).pixel(10, 10), QColor(Qt::blue));
}

TEST(DrawGrid, ClearsWhatWasDrawnBefore)
{
    Surface s(60, 40);
    // The green fill must be gone afterwards, so DrawGrid cannot rely on the caller to clear the
    // surface.
    s.box(0, 0, 59, 39, Qt::green, true);
    DrawGrid(s, 60, 40, 3, 0);
    EXPECT_FALSE(marked(s, 20, 20));
}

TEST(DrawGrid, EmptyAndNegativeDesignsDrawNothingAndDoNotFail)
{
    Surface s(0, 0);
    // A zero-sized surface with zero or negative design sizes must return without touching
    // anything.
    DrawGrid(s, 0, 0, 2, 0);
    DrawGrid(s, -5, 0, 1, 0);
    DrawGrid(s, -5, -5, 0, 0);
    EXPECT_EQ(s.width(), 0);
}

// The grid as the literal description draws it: every grid point draws its
// full column and its full row.
void literalLines(Surface& s, double w, double h, const QColor& colour)
{
    s.clear();
    // The loop bounds use the rounded size, while the lines themselves use the unrounded w and h.
    // Every point redraws its whole column and row, so the result is the reference picture,
    // however many times each line is drawn.
    const int rows = int(std::lround(h)), columns = int(std::lround(w));
    for (int y = 0; y <= rows; y += 10)
        for (int x = 0; x <= columns; x += 10) {
            s.line(x, 0, x, h, colour);
            s.line(0, y, w, y, colour);
        }
    s.box(0, 0, w - 1, h - 1, colour, false);
}

struct SizeCase
{
    const char* name;
    int w, h;
};

class LinesOnce : public testing::TestWithParam<SizeCase>
{
};

TEST_P(LinesOnce, SamePictureAsOneLinePairPerGridPoint)
{
    const SizeCase& c = GetParam();
    // Sizes are clamped at zero so that a negative case still builds a valid surface.
    Surface once(std::max(c.w, 0), std::max(c.h, 0)), literal(std::max(c.w, 0), std::max(c.h, 0));
    DrawGrid(once, c.w, c.h, 2, platform::RGB(10, 20, 30));
    literalLines(literal, c.w, c.h, QColor(10, 20, 30));
    EXPECT_EQ(once.image(), literal.image());
}

INSTANTIATE_TEST_SUITE_P(Cases, LinesOnce,
                         testing::Values(SizeCase{"Multiple", 60, 40}, SizeCase{"Odd", 95, 73},
                                         SizeCase{"Thin", 3, 57}, SizeCase{"One", 1, 1},
                                         SizeCase{"Default", 640, 480}),
                         [](const testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// Counts the drawing calls instead of drawing.
struct CountingTarget
{
    int w, h;
    int clears = 0, pixels = 0, lines = 0, boxes = 0;
    int verticalLines = 0, horizontalLines = 0;

    int width() const { return w; }
    int height() const { return h; }
    void clear() { ++clears; }
    void setPixel(int, int, const QColor&) { ++pixels; }
    void line(double x1, double y1, double x2, double y2, const QColor&)
    {
        ++lines;
        // A zero-length line is counted as neither vertical nor horizontal.
        verticalLines += (x1 == x2 && y1 != y2);
        horizontalLines += (y1 == y2 && x1 != x2);
    }
    void box(double, double, double, double, const QColor&, bool) { ++boxes; }
};

struct CountCase
{
    const char* name;
    int16_t style;
    double designW, designH;
    int surfaceW, surfaceH;
    int pixels, verticalLines, horizontalLines;
};

class GridCalls : public testing::TestWithParam<CountCase>
{
};

TEST_P(GridCalls, OneLinePerColumnAndRowAndOnlyPointsOnTheSurface)
{
    const CountCase& c = GetParam();
    // The surface size is given apart from the design size, so a design larger than the surface
    // can be tested.
    CountingTarget t{c.surfaceW, c.surfaceH};
    app::drawGridOn(t, c.designW, c.designH, c.style, 0);
    // Whatever the style, the picture is cleared once and framed by one box.
    EXPECT_EQ(t.clears, 1);
    EXPECT_EQ(t.boxes, 1);
    EXPECT_EQ(t.pixels, c.pixels);
    EXPECT_EQ(t.verticalLines, c.verticalLines);
    EXPECT_EQ(t.horizontalLines, c.horizontalLines);
}

// Lines on 640 x 480 means x from 0 to 640 step 10, which is 65 columns, and y from 0 to 480,
// which is 49 rows. On a 4096 surface only points 0 to 4090 are used, which is 410 each way. That
// gives 410 x 410 dots, or one vertical and one horizontal arm per cross. With a height of -5 no
// line is drawn at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridCalls,
    testing::Values(CountCase{"LinesDefault", 2, 640, 480, 640, 480, 0, 65, 49},
                    CountCase{"LinesLarge", 2, 2000, 2000, 2000, 2000, 0, 201, 201},
                    // The surface keeps at most 4096 pixels a side.
                    CountCase{"LinesBeyondTheSurface", 2, 32767, 32767, 4096, 4096, 0, 410, 410},
                    CountCase{"DotsBeyondTheSurface", 0, 32767, 32767, 4096, 4096, 410 * 410, 0, 0},
                    CountCase{"CrossesBeyondTheSurface", 1, 32767, 32767, 4096, 4096, 0, 410 * 410, 410 * 410},
                    CountCase{"LinesWithoutRows", 2, 640, -5, 640, 0, 0, 0, 0},
                    CountCase{"FrameOnly", 7, 640, 480, 640, 480, 0, 0, 0}),
    [](const testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

struct SnapCase
{
    const char* name;
    float v;
    bool snapping;
    float result;
    float vAfter;
};

class Snap : public testing::TestWithParam<SnapCase>
{
};

TEST_P(Snap, RoundsWritesBackAndSnaps)
{
    const SnapCase& c = GetParam();
    float v = c.v;
    // SnapToGrid first rounds v in place, with ties going to the even whole number: 14.5 becomes
    // 14 and 15.5 becomes 16. It then returns the snapped value, or the rounded value when
    // snapping is off.
    EXPECT_EQ(SnapToGrid(v, c.snapping), c.result);
    EXPECT_EQ(v, c.vAfter);
}

// While snapping, positive values go to the nearest ten with 5 going up: 15 becomes 20 and 32767
// becomes 32770. Negative values move toward zero: -7 becomes 0 and -15 becomes -10. Values beyond
// about 32767 in size, such as 40004 or -40007, keep their rounded value unsnapped.
INSTANTIATE_TEST_SUITE_P(
    Cases, Snap,
    testing::Values(SnapCase{"OnFourteen", 14, true, 10, 14}, SnapCase{"OnFifteen", 15, true, 20, 15},
                    SnapCase{"OnFourteenHalf", 14.5f, true, 10, 14}, SnapCase{"OnFifteenHalf", 15.5f, true, 20, 16},
                    SnapCase{"OnFourHalf", 4.5f, true, 0, 4}, SnapCase{"OnFiveHalf", 5.5f, true, 10, 6},
                    SnapCase{"OnMinusThree", -3, true, 0, -3}, SnapCase{"OnMinusSeven", -7, true, 0, -7},
                    SnapCase{"OnMinusThirteen", -13, true, -10, -13},
                    SnapCase{"OnMinusFifteen", -15, true, -10, -15}, SnapCase{"OnTwentyFive", 25, true, 30, 25},
                    SnapCase{"OnMinusTwenty", -20, true, -20, -20},
                    SnapCase{"OffFourteenHalf", 14.5f, false, 14, 14},
                    SnapCase{"OffFifteenHalf", 15.5f, false, 16, 16},
                    SnapCase{"OffMinusTwoHalf", -2.5f, false, -2, -2},
                    SnapCase{"OnLargestValue", 32767, true, 32767 - 7 + 10, 32767},
                    SnapCase{"OnBeyondRangeStaysRounded", 40004.5f, true, 40004, 40004},
                    SnapCase{"OnBelowRangeStaysRounded", -40007, true, -40007, -40007}),
    [](const testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

} // namespace

// A part of the grid drawn on its own shows the same pixels as that part of
// the whole picture: the canvas paints only what is being repainted.
struct PartCase
{
    const char* name;
    int16_t style;
    QRect part;
};

class GridPart : public testing::TestWithParam<PartCase>
{
};

TEST_P(GridPart, EqualsThatPartOfTheWholePicture)
{
    const PartCase& c = GetParam();
    // The odd width and height mean the last grid points and the frame do not fall on a multiple
    // of 10.
    const int w = 307, h = 251;
    Surface whole(w, h);
    DrawGrid(whole, w, h, c.style, platform::RGB(200, 0, 50));
    Surface part(c.part.width(), c.part.height());
    // The tile writes into the small surface, shifted by the part's top-left corner. drawGridOn
    // receives the same left and top, so it draws only what falls inside the part.
    app::GridTile tile(part, c.part.topLeft());
    app::drawGridOn(tile, w, h, c.style, platform::RGB(200, 0, 50), c.part.left(), c.part.top());
    // The part must match pixel for pixel, including crosses cut at its edges and the frame
    // corner.
    EXPECT_EQ(part.image(), whole.image().copy(c.part));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridPart,
    testing::Values(PartCase{"DotsInside", 0, QRect(33, 41, 57, 38)}, PartCase{"CrossesCutAtTheEdges", 1, QRect(8, 12, 25, 19)},
                    PartCase{"LinesInside", 2, QRect(101, 77, 90, 60)}, PartCase{"FrameCorner", 2, QRect(250, 200, 57, 51)},
                    PartCase{"CrossesAtTheFrame", 1, QRect(0, 0, 31, 22)}, PartCase{"NoGridOnlyFrame", 5, QRect(290, 3, 17, 40)}),
    [](const testing::TestParamInfo<PartCase>& info) { return std::string(info.param.name); });
