/*
 * Checks that LoadingYield::run calls its handler pass after pass until a pass finds nothing to
 * handle or a bound is reached, and that it returns the number of passes.
 */
#include "app/dialogs/LoadingYield.h"

#include <gtest/gtest.h>

namespace {

struct YieldCase
{
    const char* name;
    int busyPasses;   // passes that find something to handle
    int expectedRuns;
};

class LoadingYieldTest : public ::testing::TestWithParam<YieldCase>
{
};

TEST_P(LoadingYieldTest, StopsAtTheFirstIdlePassOrAtTheBound)
{
    int calls = 0;
    const int busy = GetParam().busyPasses;
    // The handler is busy for the first busyPasses calls: with 3 it gives true, true, true, false,
    // which makes four runs; with 5000 the run must stop at 1000.
    app::LoadingYield yield([&] { return ++calls <= busy; });
    EXPECT_EQ(yield.run(), GetParam().expectedRuns);
    EXPECT_EQ(calls, GetParam().expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Cases, LoadingYieldTest,
                         ::testing::Values(YieldCase{"NothingPending", 0, 1}, YieldCase{"ThreeBusy", 3, 4},
                                           YieldCase{"AlwaysBusy", 5000, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
