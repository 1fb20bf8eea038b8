/*
 * Tests the scroll, table and option pictures in the platform bitmap store. A parameterised test
 * checks each picture's size, and two more tests check chosen pixels of the scroll buttons and of
 * the track. Each test registers the sets it reads before its first lookup.
 */
#include "components/ScrollBitmaps.h"
#include "components/OptionBitmaps.h"
#include "components/TableBitmaps.h"

#include "ComponentTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using platform::Bitmaps;

namespace {

struct SizeCase
{
    const char* name;
    int width;
    int height;
};

class PreviewBitmapSizeTest : public ::testing::TestWithParam<SizeCase>
{
protected:
    // All three sets are registered, because the size cases draw from each of them.
    void SetUp() override
    {
        components::registerScrollBitmaps();
        components::registerTableBitmaps();
        components::registerOptionBitmaps();
    }
};

} // namespace

TEST_P(PreviewBitmapSizeTest, HasItsOwnSize)
{
    const QImage& img = Bitmaps::get(GetParam().name);
    EXPECT_EQ(img.size(), QSize(GetParam().width, GetParam().height)) << GetParam().name;
}

// The vertical buttons are 15 wide and 16 tall, and the horizontal ones are the same size turned;
// the track tiles are 5 long and 15 across.
INSTANTIATE_TEST_SUITE_P(Pictures, PreviewBitmapSizeTest,
                         ::testing::Values(SizeCase{"SCROLL_UP", 15, 16}, SizeCase{"SCROLL_DOWN", 15, 16},
                                           SizeCase{"SCROLL_LEFT", 16, 15}, SizeCase{"SCROLL_RIGHT", 16, 15},
                                           SizeCase{"SCROLL_BAR_V", 15, 5}, SizeCase{"SCROLL_BAR_H", 5, 15},
                                           SizeCase{"TABLE_HEADER", 5, 20}, SizeCase{"TABLE_SEPERATOR", 2, 20},
                                           SizeCase{"OPTION_ACTIVE", 16, 16}, SizeCase{"OPTION_INACTIVE", 16, 16}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.name); }));

TEST(ScrollBitmapsTest, ButtonsHaveTheirFrameAndChevron)
{
    components::registerScrollBitmaps();
    const QImage& up = Bitmaps::get("SCROLL_UP");
    const QImage& down = Bitmaps::get("SCROLL_DOWN");
    // Down's outermost columns are white over the first 15 rows; row 15, its last, holds the
    // button line at column 7.
    for (int y = 0; y < 15; ++y) {
        EXPECT_EQ(QColor(down.pixel(0, y)), QColor(Qt::white));
        EXPECT_EQ(QColor(down.pixel(14, y)), QColor(Qt::white));
    }
    EXPECT_EQ(QColor(down.pixel(7, 14)), QColor(Qt::white));
    EXPECT_EQ(QColor(down.pixel(7, 15)), components::ScrollColours::ButtonLine);
    // Down's chevron has its point below its arms, up's above.
    EXPECT_EQ(QColor(down.pixel(4, 5)), components::ScrollColours::Chevron);
    EXPECT_EQ(QColor(down.pixel(7, 9)), components::ScrollColours::Chevron);
    EXPECT_EQ(QColor(up.pixel(7, 4)), components::ScrollColours::Chevron);
    EXPECT_EQ(QColor(up.pixel(4, 8)), components::ScrollColours::Chevron);
    // The horizontal buttons carry their line at the right.
    const QImage& right = Bitmaps::get("SCROLL_RIGHT");
    // Right's line is in its last column, 15, with white next to it and along its top row.
    EXPECT_EQ(QColor(right.pixel(15, 7)), components::ScrollColours::ButtonLine);
    EXPECT_EQ(QColor(right.pixel(14, 7)), QColor(Qt::white));
    EXPECT_EQ(QColor(right.pixel(7, 0)), QColor(Qt::white));
}

TEST(ScrollBitmapsTest, TracksShadeAcrossTheBar)
{
    components::registerScrollBitmaps();
    const QImage& v = Bitmaps::get("SCROLL_BAR_V");
    const QImage& h = Bitmaps::get("SCROLL_BAR_H");
    // The horizontal track is the vertical one transposed: row 3 of one equals column 3 of the
    // other at every i.
    for (int i = 0; i < 15; ++i)
        EXPECT_EQ(v.pixel(i, 3), h.pixel(3, i)) << i;
    // The shade across the track is pinned at its two edges and at one inner point.
    EXPECT_EQ(QColor(v.pixel(0, 0)), QColor(243, 241, 236));
    EXPECT_EQ(QColor(v.pixel(9, 4)), QColor(251, 251, 249));
    EXPECT_EQ(QColor(v.pixel(14, 0)), QColor(254, 254, 251));
}
