#include "app/dialogs/LoadingPace.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One step of a load: the clock when it comes, whether it is the last one,
// whether a new load starts just before it, and whether it should show.
struct Step
{
    std::int64_t at;
    bool last;
    bool restart;
    bool shown;
};

struct PaceCase
{
    const char* name;
    std::vector<Step> steps;
};

class LoadingPaceTest : public ::testing::TestWithParam<PaceCase>
{
};

TEST_P(LoadingPaceTest, ShowsFirstLastAndOneStepPerInterval)
{
    std::int64_t now = 0;
    app::LoadingPace pace([&] { return now; });
    const auto& steps = GetParam().steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        now = steps[i].at;
        if (steps[i].restart)
            pace.restart();
        EXPECT_EQ(pace.showStep(steps[i].last), steps[i].shown) << "step " << i;
    }
}

constexpr std::int64_t I = app::LoadingPace::IntervalMs;

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingPaceTest,
    ::testing::Values(
        PaceCase{"ShortLoadShowsFirstAndLast",
                 {{0, false, false, true}, {1, false, false, false}, {2, false, false, false}, {3, true, false, true}}},
        PaceCase{"LongLoadShowsAStepPerInterval",
                 {{0, false, false, true},
                  {I - 1, false, false, false},
                  {I, false, false, true},
                  {2 * I - 1, false, false, false},
                  {2 * I + 5, false, false, true},
                  {3 * I, false, false, false},
                  {3 * I + 5, false, false, true}}},
        // The interval runs from the last shown step, not from the start.
        PaceCase{"IntervalStartsAtTheLastShownStep",
                 {{100, false, false, true}, {100 + I - 1, false, false, false}, {100 + I, false, false, true}}},
        PaceCase{"ANewLoadShowsItsFirstStep",
                 {{0, false, false, true}, {1, true, false, true}, {2, false, true, true}, {3, false, false, false}}},
        PaceCase{"FirstStepOfTheFirstLoadWhateverTheClock", {{-5000, false, false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
