/*
 * Checks placeBand, which turns an anchor and a pointer position into the band's left, top, width
 * and height, with one parameterised test whose cases put the pointer in each quadrant around the
 * anchor. Each case names itself, so a failure reads by quadrant, and the last three show that a
 * pointer on the anchor's row or column hands back the previous geometry unchanged.
 */
#include "app/canvas/BandGeometry.h"

#include <gtest/gtest.h>

using app::BandGeometry;

namespace {

struct BandCase
{
    const char* name;
    float startX, startY, x, y;
    BandGeometry expected;
};

std::ostream& operator<<(std::ostream& os, const BandCase& c) { return os << c.name; }

class PlaceBandTest : public ::testing::TestWithParam<BandCase>
{
};

// No case computes these values, so getting exactly them back proves the previous band was kept.
const BandGeometry Previous{33, 44, 5, 6};

TEST_P(PlaceBandTest, BandSpansFromAnchorToPointer)
{
    const BandCase& c = GetParam();
    EXPECT_EQ(app::placeBand(Previous, c.startX, c.startY, c.x, c.y), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Quadrants, PlaceBandTest,
    ::testing::Values(BandCase{"RightDown", 10, 10, 50, 30, {10, 10, 40, 20}},
                      BandCase{"RightUp", 10, 50, 40, 20, {10, 20, 30, 30}},
                      BandCase{"LeftDown", 50, 10, 20, 40, {20, 10, 30, 30}},
                      BandCase{"LeftUp", 200, 150, 120, 100, {120, 100, 80, 50}},
                      BandCase{"Fractions", 10.5f, 10, 11, 9.25f, {10.5f, 9.25f, 0.5f, 0.75f}},
                      BandCase{"BeyondTheCanvas", 20, 20, -15, -5, {-15, -5, 35, 25}},
                      BandCase{"AnchorRowKeepsPrevious", 10, 10, 90, 10, Previous},
                      BandCase{"AnchorColumnKeepsPrevious", 10, 10, 10, 90, Previous},
                      BandCase{"AnchorItselfKeepsPrevious", 10, 10, 10, 10, Previous}),
    [](const ::testing::TestParamInfo<BandCase>& info) { return std::string(info.param.name); });

} // namespace
