/*
 * Tests the rounding helpers. roundHalfEven must round to the nearest integer and send exact ties
 * to the even one. toInt16 and toInt32 must round the same way, then fail with error 6 when the
 * rounded value falls outside the type's range. toPixel must round alike but never fail. Each
 * group runs one parameterised check over a table of values.
 */
#include "platform/Rounding.h"
#include "FailsWith.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// A value and the result roundHalfEven must give for it.
struct RoundCase
{
    double value;
    double expected;
};

class RoundHalfEvenTest : public ::testing::TestWithParam<RoundCase>
{
};

TEST_P(RoundHalfEvenTest, RoundsToNearestAndHalvesToEven)
{
    const RoundCase& c = GetParam();
    EXPECT_EQ(platform::roundHalfEven(c.value), c.expected) << "value " << c.value;
}

// Ties go to the even neighbour: 2.5→2, 3.5→4, 14.5→14, 15.5→16. 2.4999 and 2.5001 show that only
// exact halves are treated as ties. -0.5 gives -0.0, which EXPECT_EQ accepts as equal to 0.
INSTANTIATE_TEST_SUITE_P(Values, RoundHalfEvenTest,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-2.5, -2},
                                           RoundCase{-3.5, -4}, RoundCase{14.5, 14}, RoundCase{15.5, 16},
                                           RoundCase{0.5, 0}, RoundCase{1.5, 2}, RoundCase{-0.5, 0},
                                           RoundCase{2.4999, 2}, RoundCase{2.5001, 3}, RoundCase{-2.6, -3},
                                           RoundCase{-2.4, -2}, RoundCase{7.0, 7}, RoundCase{0.0, 0}),
    testsupport::caseNames([](const auto& c) { return "Value" + testsupport::num(c.value); }));

// A range check that fails must fail as overflow (6), and one that passes
// must give the rounded value.
struct RangeCase
{
    double value;
    // Selects the branch of the test. When false, the expected value is not read.
    bool fits;
    // int64_t holds every expected value of both the 16- and 32-bit tables.
    int64_t expected;
};

class ToInt16Test : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ToInt16Test, RoundsAndChecksRange)
{
    const RangeCase& c = GetParam();
    // A fitting value must return its rounded result. Any other value must throw error 6, which
    // failsWith checks.
    if (c.fits)
        EXPECT_EQ(platform::toInt16(c.value), c.expected) << "value " << c.value;
    else
        EXPECT_TRUE(failsWith(6, [&] { platform::toInt16(c.value); })) << "value " << c.value;
}

// The range check applies after rounding. 32767.4 gives 32767 and fits. 32766.5 ties to the even
// 32766. 32767.5 ties to 32768, which is out of range. -32768.5 ties to -32768 and fits, while
// -32768.6 rounds to -32769 and fails. 1e300, NaN and infinity must also fail.
INSTANTIATE_TEST_SUITE_P(
    Values, ToInt16Test,
    ::testing::Values(RangeCase{32767, true, 32767}, RangeCase{32767.4, true, 32767},
                      RangeCase{32766.5, true, 32766}, RangeCase{32767.5, false, 0}, RangeCase{32768, false, 0},
                      RangeCase{-32768, true, -32768}, RangeCase{-32768.5, true, -32768},
                      RangeCase{-32768.6, false, 0}, RangeCase{-32769, false, 0}, RangeCase{2.5, true, 2},
                      RangeCase{1e300, false, 0}, RangeCase{std::numeric_limits<double>::quiet_NaN(), false, 0},
                      RangeCase{std::numeric_limits<double>::infinity(), false, 0}),
    testsupport::caseNames([](const auto& c) { return "Value" + QString::number(c.value, 'g', 12); }));

class ToInt32Test : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(ToInt32Test, RoundsAndChecksRange)
{
    const RangeCase& c = GetParam();
    if (c.fits)
        EXPECT_EQ(platform::toInt32(c.value), c.expected) << "value " << c.value;
    else
        EXPECT_TRUE(failsWith(6, [&] { platform::toInt32(c.value); })) << "value " << c.value;
}

// 2147483646.5 ties to 2147483646. 2147483647.5 ties to the even 2147483648, one past the 32-bit
// maximum, so it fails. -2147483648.5 ties to -2147483648 and fits. 40000.5 → 40000 and -3.5 → -4.
INSTANTIATE_TEST_SUITE_P(
    Values, ToInt32Test,
    ::testing::Values(RangeCase{2147483647.0, true, 2147483647}, RangeCase{2147483646.5, true, 2147483646},
                      RangeCase{2147483647.5, false, 0}, RangeCase{2147483648.0, false, 0},
                      RangeCase{-2147483648.0, true, -2147483648LL},
                      RangeCase{-2147483648.5, true, -2147483648LL}, RangeCase{-2147483649.0, false, 0},
                      RangeCase{40000.5, true, 40000}, RangeCase{-3.5, true, -4},
                      RangeCase{std::numeric_limits<double>::quiet_NaN(), false, 0}),
    testsupport::caseNames([](const auto& c) { return "Value" + QString::number(c.value, 'g', 12); }));

// The same ties-to-even rule applies here. NaN must give 0 instead of failing. The huge inputs are
// only bounded from one side, beyond ±1000000, so the exact value they give is not pinned down.
TEST(ToPixelTest, RoundsHalfEvenAndNeverFails)
{
    EXPECT_EQ(platform::toPixel(0.5), 0);
    EXPECT_EQ(platform::toPixel(1.5), 2);
    EXPECT_EQ(platform::toPixel(-1.5), -2);
    EXPECT_EQ(platform::toPixel(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_GT(platform::toPixel(1e300), 1000000);
    EXPECT_LT(platform::toPixel(-1e300), -1000000);
}

} // namespace
