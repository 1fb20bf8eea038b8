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
    EXPECT_EQ(G::rowAt(GetParam().y, GetParam().first), GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Cases, RowHit,
                         ::testing::Values(HitCase{0, 1, 1}, HitCase{18, 1, 1}, HitCase{19, 1, 2}, HitCase{37, 1, 2},
                                           HitCase{38, 1, 3}, HitCase{0, 8, 8}, HitCase{437, 8, 31}),
    testsupport::caseNames([](const auto& c) { return "Y" + testsupport::num(c.y) + "_First" + testsupport::num(c.first); }));
