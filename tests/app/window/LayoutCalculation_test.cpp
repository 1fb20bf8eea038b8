/*
 * LayoutCalculation takes the screen width and height and the design's width and height, and gives
 * the rectangles of the main window's children, the two scroll bars' ranges and where the design
 * canvas sits. The parameter cases check the scroll ranges, half-to-even rounding and centring;
 * the plain tests check each child's rectangle, the status panel width, clamping below the minimum
 * and the 16-bit scroll offset.
 */
#include "app/window/LayoutCalculation.h"

#include <gtest/gtest.h>

namespace {

using app::LayoutCalculation;

struct FitCase
{
    const char* name;
    int sw, sh;
    int16_t windowWidth, windowHeight;
    bool hScrolls;
    // Compared only when hScrolls is true; otherwise the value in the case is not read.
    int hMaximum;     // when it scrolls
    bool vScrolls;
    int vMaximum;
    int canvasLeft, canvasTop;
};

class LayoutFit : public testing::TestWithParam<FitCase>
{
};

TEST_P(LayoutFit, ScrollRangesAndCanvasPlace)
{
    const FitCase& c = GetParam();
    const LayoutCalculation l(c.sw, c.sh, c.windowWidth, c.windowHeight);
    EXPECT_EQ(l.horizontal().scrolls, c.hScrolls);
    EXPECT_EQ(l.vertical().scrolls, c.vScrolls);
    // In every case the expected maximum equals (design − visible) / 8 + 1 rounded half to even,
    // e.g. (640 − 475) / 8 + 1 = 21.625 → 22.
    if (c.hScrolls)
        EXPECT_EQ(l.horizontal().maximum, c.hMaximum);
    if (c.vScrolls)
        EXPECT_EQ(l.vertical().maximum, c.vMaximum);
    EXPECT_EQ(l.picContainer().topLeft(), QPoint(c.canvasLeft, c.canvasTop));
    // The canvas keeps the design's size, with a negative design width or height shown as 0.
    EXPECT_EQ(l.picContainer().size(), QSize(std::max<int>(c.windowWidth, 0), std::max<int>(c.windowHeight, 0)));
}

// Visible area = (SW - 390) x (SH - 60).
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutFit,
    testing::Values(
        // 640 - 475 = 165 -> 21.625 -> 22; 480 - 392 = 88 -> 12.
        FitCase{"InitialWindow", 865, 452, 640, 480, true, 22, true, 12, 0, 0},
        // 30 -> 4.75 -> 5; (740 - 480) / 2 = 130.
        FitCase{"Large", 1000, 800, 640, 480, true, 5, false, 0, 0, 130},
        // Excess 12 -> 2.5 -> 2 (half to even); excess 4 -> 1.5 -> 2.
        FitCase{"ExcessTwelveRoundsDown", 1000, 528, 640, 480, true, 5, true, 2, 0, 0},
        FitCase{"ExcessFourRoundsUp", 1000, 536, 640, 480, true, 5, true, 2, 0, 0},
        FitCase{"VisibleHeightEqualsDesign", 1000, 540, 640, 480, true, 5, false, 0, 0, 0},
        FitCase{"VisibleWidthEqualsDesign", 1030, 540, 640, 480, false, 0, false, 0, 0, 0},
        // Centring: (645 - 640) / 2 = 2.5 -> 2, (647 - 640) / 2 = 3.5 -> 4.
        FitCase{"CentredHalfGoesToEvenDown", 1035, 545, 640, 480, false, 0, false, 0, 2, 2},
        FitCase{"CentredHalfGoesToEvenUp", 1037, 547, 640, 480, false, 0, false, 0, 4, 4},
        FitCase{"BelowMinimumWithNegativeDesign", 300, 40, -5, 0, true, 12, true, 4, 0, 0},
        FitCase{"LargestDesign", 865, 452, 32767, 32767, true, 4038, true, 4048, 0, 0}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(LayoutCalculation, PlacesEveryChildOfTheInitialWindow)
{
    // Screen 865 × 452: the design box spans 150 to 645, 495 wide, and 452 − 40 = 412 high.
    const LayoutCalculation l(865, 452, 640, 480);
    EXPECT_EQ(l.picBox(), QRect(150, 20, 495, 412));
    EXPECT_EQ(l.tbComponents(), QRect(0, 20, 150, 412));
    EXPECT_EQ(l.imgHeaderProperties(), QRect(645, 0, 220, 20));
    EXPECT_EQ(l.plProperties(), QRect(645, 20, 220, 412));
    // The vertical bar takes the box's last 20 columns, 495 − 20 = 475, and leaves 412 − 20 = 392
    // rows for the view.
    EXPECT_EQ(l.vScroll(), QRect(475, 0, 20, 392));
    EXPECT_EQ(l.hScroll(), QRect(0, 392, 475, 20));
    EXPECT_EQ(l.picDummy(), QRect(475, 392, 20, 20));
    EXPECT_EQ(l.stbStatus(), QRect(0, 432, 865, 20));
    EXPECT_EQ(l.statusPanel1Width(), 665);
    // Built from two corner points, so its right and bottom are the last pixels inside, 494 and
    // 411.
    EXPECT_EQ(l.viewportOutline(), QRect(QPoint(0, 0), QPoint(494, 411)));
}

TEST(LayoutCalculation, StatusPanelOneTakesAllButTwoHundredPixels)
{
    // Holds even at the narrowest width tested, where 390 − 200 leaves 190.
    for (int sw : {390, 865, 1000, 1920})
        EXPECT_EQ(LayoutCalculation(sw, 452, 640, 480).statusPanel1Width(), sw - 200) << sw;
}

TEST(LayoutCalculation, SizesBelowTheMinimumBecomeZero)
{
    // Screen height 40 lies below the 60 taken by the header and status bar, so the heights that
    // depend on it come out as 0 and not negative.
    const LayoutCalculation l(300, 40, -5, 0);
    EXPECT_EQ(l.picBox().size(), QSize(0, 0));
    EXPECT_EQ(l.tbComponents().height(), 0);
    EXPECT_EQ(l.vScroll().height(), 0);
    EXPECT_EQ(l.hScroll().width(), 0);
    EXPECT_EQ(l.plProperties().height(), 0);
    EXPECT_EQ(l.picContainer().size(), QSize(0, 0));
}

struct OffsetCase
{
    const char* name;
    int value;
    int offset;
};

class ScrolledOffset : public testing::TestWithParam<OffsetCase>
{
};

// −8 times the value, clamped to 16 bits: 4097 gives −32776, clamped to −32768, and −5000 gives
// 40000, clamped to 32767.
TEST_P(ScrolledOffset, IsMinusEightTimesTheValueInSixteenBits)
{
    EXPECT_EQ(LayoutCalculation::scrolledOffset(GetParam().value), GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrolledOffset,
                         testing::Values(OffsetCase{"Zero", 0, 0}, OffsetCase{"Five", 5, -40},
                                         OffsetCase{"LastThatFits", 4096, -32768},
                                         OffsetCase{"BeyondClamps", 4097, -32768},
                                         OffsetCase{"LargestValue", 32767, -32768},
                                         OffsetCase{"NegativeBeyondClamps", -5000, 32767}),
                         [](const testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.name); });

} // namespace
