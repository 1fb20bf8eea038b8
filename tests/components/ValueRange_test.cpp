/*
 * Drives a ValueRange through sequences of setMin, setMax and setValue calls. After every call it
 * checks that min plus the rule's gap stays at or below max and that value lies between them. At
 * the end it compares the final three numbers with the case's expectation. Each RangeCase holds a
 * rule, a starting triple and a list of Steps applied in order, so the same steps in another order
 * can end elsewhere, as the two NewRange cases show.
 */
#include "components/ValueRange.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <limits>
#include <vector>

using components::ValueRange;

namespace {

// The int32 extremes, for cases where a bound set at the very edge leaves no room for the gap.
constexpr int32_t Lowest = std::numeric_limits<int32_t>::min();
constexpr int32_t Highest = std::numeric_limits<int32_t>::max();

// Picks which of the three setters a Step calls.
enum class Bound
{
    Min,
    Max,
    Value,
};

// One call in a case: which bound to set and the number passed to its setter.
struct Step
{
    Bound bound;
    int32_t to;
};

// Gap 0 lets min equal max; with NearerEnd the cases expect an outside value to move to the closer
// bound, as 50 goes to 10 when max drops to 10.
constexpr ValueRange::Rule MayMeet{0, ValueRange::Follow::NearerEnd};
// Gap 1 keeps max at least one above min; with SamePlace the cases expect an outside value to keep
// its fraction of the span. In ApartNewRangeMaxFirst, 50 sits 45/295 of the way along 5..300,
// which in 200..300 is 15.25 and rounds to 15, so the value becomes 215.
constexpr ValueRange::Rule StaysApart{1, ValueRange::Follow::SamePlace};

struct RangeCase
{
    const char* name;
    ValueRange::Rule rule;
    int32_t min, max, value; // at the start
    std::vector<Step> steps;
    int32_t expectedMin, expectedMax, expectedValue;
};

class ValueRangeSteps : public ::testing::TestWithParam<RangeCase>
{};

TEST_P(ValueRangeSteps, KeepsMinUpToValueUpToMaxAndTheBoundJustSet)
{
    const RangeCase& c = GetParam();
    // Starts from the case's min, max and value under its rule.
    ValueRange range(c.rule, c.min, c.max, c.value);
    for (const Step& step : c.steps) {
        switch (step.bound) {
        case Bound::Min:
            range.setMin(step.to);
            break;
        case Bound::Max:
            range.setMax(step.to);
            break;
        case Bound::Value:
            range.setValue(step.to);
            break;
        }
        // Widened to 64 bits so that min plus the gap cannot overflow when min is Highest.
        EXPECT_LE(int64_t(range.min()) + c.rule.gap, range.max());
        EXPECT_LE(range.min(), range.value());
        EXPECT_LE(range.value(), range.max());
    }
    EXPECT_EQ(range.min(), c.expectedMin);
    EXPECT_EQ(range.max(), c.expectedMax);
    EXPECT_EQ(range.value(), c.expectedValue);
}

// Each case is named after its name field, so the names must be unique and made of letters and
// digits to be valid test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValueRangeSteps,
    ::testing::Values(
        // Min may meet Max; a value left outside goes to the nearer end.
        RangeCase{"MeetMinAboveMaxTakesMaxUp", MayMeet, 1, 100, 50, {{Bound::Min, 200}}, 200, 200, 200},
        RangeCase{"MeetMaxBelowMinTakesMinDown", MayMeet, 1, 100, 50, {{Bound::Max, -3}}, -3, -3, -3},
        RangeCase{"MeetMaxBelowValue", MayMeet, 1, 100, 50, {{Bound::Max, 10}}, 1, 10, 10},
        RangeCase{"MeetEqualBounds", MayMeet, 1, 100, 50, {{Bound::Max, 7}, {Bound::Min, 7}}, 7, 7, 7},
        RangeCase{"MeetLowestMax", MayMeet, 1, 100, 50, {{Bound::Max, Lowest}}, Lowest, Lowest, Lowest},
        RangeCase{"MeetValueOutside", MayMeet, 1, 100, 50, {{Bound::Value, 999}}, 1, 100, 100},
        // Min stays below Max: the bound just set holds, the other moves
        // one beyond it.
        RangeCase{"ApartMinAtMaxTakesMaxUp", StaysApart, 5, 100, 50, {{Bound::Min, 100}}, 100, 101, 100},
        RangeCase{"ApartMinAboveMax", StaysApart, 5, 100, 50, {{Bound::Min, 200}}, 200, 201, 200},
        RangeCase{"ApartMaxBelowMin", StaysApart, 5, 100, 50, {{Bound::Max, 3}}, 2, 3, 2},
        RangeCase{"ApartMaxAtMin", StaysApart, 5, 100, 50, {{Bound::Max, 5}}, 4, 5, 4},
        RangeCase{"ApartNewRangeInTheNaturalOrder", StaysApart, 5, 100, 50, {{Bound::Min, 200}, {Bound::Max, 300}},
                  200, 300, 200},
        RangeCase{"ApartNewRangeMaxFirst", StaysApart, 5, 100, 50, {{Bound::Max, 300}, {Bound::Min, 200}}, 200,
                  300, 215},
        RangeCase{"ApartNewRangeBelow", StaysApart, 5, 100, 50, {{Bound::Max, -100}, {Bound::Min, -200}}, -200,
                  -100, -101},
        // Where the 32-bit range leaves no room, the bound set stops short.
        RangeCase{"ApartLowestMax", StaysApart, 0, 100, 25, {{Bound::Max, Lowest}}, Lowest, Lowest + 1, Lowest},
        RangeCase{"ApartHighestMin", StaysApart, 0, 100, 25, {{Bound::Min, Highest}}, Highest - 1, Highest,
                  Highest - 1},
        // A value that a moved bound leaves outside keeps its place: 12.5
        // rounds to 12, 2.4 to 2.
        RangeCase{"ApartValueKeepsItsPlace", StaysApart, 0, 100, 25, {{Bound::Min, 50}}, 50, 100, 62},
        RangeCase{"ApartValueKeepsItsPlaceTwice", StaysApart, 0, 100, 25, {{Bound::Min, 50}, {Bound::Max, 60}}, 50,
                  60, 52},
        RangeCase{"ApartValueInsideStays", StaysApart, 0, 100, 25, {{Bound::Min, 10}, {Bound::Max, 90}}, 10, 90, 25},
        RangeCase{"ApartValueSetOutsideGoesToTheEnd", StaysApart, 0, 100, 25, {{Bound::Value, 500}}, 0, 100, 100},
        RangeCase{"ApartWholeRange", StaysApart, 0, 100, 25,
                  {{Bound::Max, Highest}, {Bound::Min, Lowest}, {Bound::Value, Highest}, {Bound::Max, 0}}, Lowest, 0,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
