/*
 * Tests the slider pictures that registerSliderBitmaps adds to the platform bitmap store. A
 * parameterised test reads single pixels of the track tiles and of the thumb, both horizontal and
 * vertical, and a plain test checks every tile's size. Each vertical tile has the width and height
 * of its horizontal counterpart swapped. Matching pixels of the two thumbs are checked at swapped
 * coordinates, such as (5, 20) and (20, 5).
 */
#include "components/SliderBitmaps.h"

#include "platform/Bitmaps.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

struct PixelCase
{
    const char* bitmap;
    int x, y;
    // One probe: the bitmap's name, a pixel place and the colour expected there.
    QColor colour;
};

class SliderTiles : public ::testing::TestWithParam<PixelCase>
{
protected:
    // Registers the tiles before each case reads them.
    void SetUp() override { components::registerSliderBitmaps(); }
};

TEST_P(SliderTiles, HoldTheirColours)
{
    const PixelCase c = GetParam();
    // Looks up the tile by its Latin-1 name and compares the colour of one pixel.
    EXPECT_EQ(platform::Bitmaps::get(QString::fromLatin1(c.bitmap)).pixelColor(c.x, c.y), c.colour);
}

// Colours that recur across several tiles below; the other colours are given inline.
const QColor G1(157, 156, 153), G2(242, 241, 233), G3(240, 237, 224), White(255, 255, 255);

// Each case is named by bitmap and coordinates, such as SLIDER_H_5_20, so that several probes of
// one bitmap get distinct names.
INSTANTIATE_TEST_SUITE_P(
    Pixels, SliderTiles,
    ::testing::Values(PixelCase{"SLIDER_H_LEFT", 0, 8, QColor(221, 220, 213)},
                      PixelCase{"SLIDER_H_LEFT", 1, 11, QColor(195, 194, 189)},
                      PixelCase{"SLIDER_H_LEFT", 0, 12, White}, PixelCase{"SLIDER_H_RIGHT", 0, 10, G3},
                      PixelCase{"SLIDER_H_RIGHT", 1, 8, White}, PixelCase{"SLIDER_H_RIGHT", 1, 9, QColor(247, 246, 241)},
                      PixelCase{"SLIDER_H_BAR", 4, 9, G2}, PixelCase{"SLIDER_H_BAR", 4, 11, White},
                      PixelCase{"SLIDER_V_TOP", 9, 0, QColor(247, 246, 241)}, PixelCase{"SLIDER_V_TOP", 8, 0, White},
                      PixelCase{"SLIDER_V_TOP", 8, 1, G1}, PixelCase{"SLIDER_V_TOP", 10, 1, G3},
                      PixelCase{"SLIDER_V_BOTTOM", 8, 0, QColor(192, 192, 188)},
                      PixelCase{"SLIDER_V_BOTTOM", 11, 0, QColor(195, 194, 189)},
                      PixelCase{"SLIDER_V_BOTTOM", 8, 1, QColor(221, 220, 213)},
                      PixelCase{"SLIDER_V_BOTTOM", 11, 1, QColor(212, 211, 207)},
                      PixelCase{"SLIDER_V_BAR", 8, 4, G1}, PixelCase{"SLIDER_V_BAR", 10, 0, G3},
                      // thumb: outline on top, green cap, point at column 5 of row 20, white corners
                      PixelCase{"SLIDER_H", 5, 0, QColor(181, 196, 205)}, PixelCase{"SLIDER_H", 0, 0, White},
                      PixelCase{"SLIDER_H", 5, 1, QColor(111, 209, 110)}, PixelCase{"SLIDER_H", 5, 3, QColor(33, 184, 31)},
                      PixelCase{"SLIDER_H", 10, 8, QColor(119, 136, 146)}, PixelCase{"SLIDER_H", 1, 8, QColor(247, 247, 244)},
                      PixelCase{"SLIDER_H", 9, 13, QColor(195, 195, 192)}, PixelCase{"SLIDER_H", 0, 20, White},
                      PixelCase{"SLIDER_H", 5, 20, QColor(33, 184, 31)},
                      // turned anticlockwise, the point is on the right
                      PixelCase{"SLIDER_V", 20, 5, QColor(33, 184, 31)}, PixelCase{"SLIDER_V", 0, 5, QColor(181, 196, 205)},
                      PixelCase{"SLIDER_V", 8, 0, QColor(119, 136, 146)}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.bitmap) + "_" + testsupport::num(c.x) + "_" + testsupport::num(c.y); }));

TEST(SliderTileSizes, HorizontalAndTurned)
{
    components::registerSliderBitmaps();
    using platform::Bitmaps;
    // All horizontal tiles are 21 tall: the ends are 2 wide, the repeating bar 5 and the thumb 11.
    // The vertical set has each of these sizes turned.
    EXPECT_EQ(Bitmaps::get("SLIDER_H_LEFT").size(), QSize(2, 21));
    EXPECT_EQ(Bitmaps::get("SLIDER_H_RIGHT").size(), QSize(2, 21));
    EXPECT_EQ(Bitmaps::get("SLIDER_H_BAR").size(), QSize(5, 21));
    EXPECT_EQ(Bitmaps::get("SLIDER_H").size(), QSize(11, 21));
    EXPECT_EQ(Bitmaps::get("SLIDER_V_TOP").size(), QSize(21, 2));
    EXPECT_EQ(Bitmaps::get("SLIDER_V_BOTTOM").size(), QSize(21, 2));
    EXPECT_EQ(Bitmaps::get("SLIDER_V_BAR").size(), QSize(21, 5));
    EXPECT_EQ(Bitmaps::get("SLIDER_V").size(), QSize(21, 11));
}

} // namespace
