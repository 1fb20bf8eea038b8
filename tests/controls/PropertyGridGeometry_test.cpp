/*
 * Checks the property grid's geometry functions on plain numbers. They give the x of the separator
 * between the caption and value columns, where value text starts, the width of an in-place editor,
 * the scroll maximum for a row count and visible height, and the row under a y coordinate. Passing
 * the longest caption width moves the separator, and every case pins an exact expected value.
 */
#include "controls/PropertyGridGeometry.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using G = vantrel::PropertyGridGeometry;

TEST(PropertyGridGeometry, ColumnsOfA220PixelGrid)
{
    EXPECT_DOUBLE_EQ(G::separatorX(220), 111.5);
    EXPECT_DOUBLE_EQ(G::valueTextX(220), 114.5); // drawn at 114, halves to even
    EXPECT_EQ(G::editorWidth(220), 90);          // 89.5 -> 90
    EXPECT_EQ(G::editorWidth(222), 90);          // 90.5 -> 90
}

struct CaptionColumnCase
{
    const char* name;
    double width, longest;
    double separator;
    int editorWidth;
};

class CaptionColumn : public ::testing::TestWithParam<CaptionColumnCase>
{};

// The caption column grows to its longest caption, but never shrinks below
// the even split and always leaves the value column 40 pixels.
TEST_P(CaptionColumn, SeparatorLeavesRoomForTheLongestCaption)
{
    const auto& c = GetParam();
    EXPECT_DOUBLE_EQ(G::separatorX(c.width, c.longest), c.separator);
    EXPECT_DOUBLE_EQ(G::valueTextX(c.width, c.longest), c.separator + 3);
    EXPECT_EQ(G::editorWidth(c.width, c.longest), c.editorWidth);
}

// Short captions keep 111.5. A 110.2 caption moves the separator to 139, leaving a 62 pixel
// editor. A 300 caption stops it at 160. On a 400 pixel grid, 110 is below the even split, so
// 201.5 stays.
INSTANTIATE_TEST_SUITE_P(Cases, CaptionColumn,
                         ::testing::Values(CaptionColumnCase{"ShortCaptionsKeepTheEvenSplit", 220, 40, 111.5, 90},
                                           CaptionColumnCase{"LongCaptionMovesTheSeparator", 220, 110.2, 139, 62},
                                           CaptionColumnCase{"ValueColumnKeepsItsLeast", 220, 300, 160, 41},
                                           CaptionColumnCase{"WideGridHasRoomAnyway", 400, 110, 201.5, 180}),
                         testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.name); }));

struct RangeCase
{
    int rows;
    double height;
    int maximum; // 0: all rows fit
};

class ScrollRange : public ::testing::TestWithParam<RangeCase>
{};

TEST_P(ScrollRange, MaximumOrAllFit)
{
    // No value means every row fits. With 437 pixels, 23 rows of 19 fill it exactly and fit, while
    // 24 rows need a maximum of 2.
    const auto max = G::scrollMaximum(GetParam().rows, GetParam().height);
    if (GetParam().maximum == 0)
        EXPECT_FALSE(max.has_value());
    else
        EXPECT_EQ(max.value_or(-1), GetParam().maximum);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollRange,
                         ::testing::Values(RangeCase{30, 441, 8}, RangeCase{23, 437, 0}, RangeCase{24, 437, 2},
                                           RangeCase{0, 0, 0}, RangeCase{5, 18.5, 6}),
    testsupport::caseNames([](const auto& c) { return "Rows" + testsupport::num(c.rows) + "_Height" + testsupport::num(c.height); }));

struct HitCase
{
    double y;
    int first;
    int row;
};

class RowHit : public ::testing::TestWithParam<HitCase>
{};

TEST_P(RowHit, RowUnderThePointer)
{
    // Rows are 19 pixels high: y 0 to 18 hit the first shown row and y 19 the next. With row 8
    // first, y 437 is 23 rows further down, row 31.
    EXPECT_EQ(G::rowAt(GetParam().y, GetParam().first), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowHit,
                         ::testing::Values(HitCase{0, 1, 1}, HitCase{18, 1, 1}, HitCase{19, 1, 2}, HitCase{37, 1, 2},
                                           HitCase{38, 1, 3}, HitCase{0, 8, 8}, HitCase{437, 8, 31}),
    testsupport::caseNames([](const auto& c) { return "Y" + testsupport::num(c.y) + "_First" + testsupport::num(c.first); }));
