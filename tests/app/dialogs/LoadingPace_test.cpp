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

// Every load starts at the clock's 0 unless a case restarts it later.
TEST_P(LoadingPaceTest, ShowsAStepPerIntervalAndTheEndOfWhatShowed)
{
    std::int64_t now = 0;
    app::LoadingPace pace([&] { return now; });
    pace.restart();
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
        PaceCase{"ShortLoadShowsNothing",
                 {{0, false, false, false}, {1, false, false, false}, {I - 1, true, false, false}}},
        PaceCase{"LongLoadShowsAStepPerIntervalAndItsEnd",
                 {{1, false, false, false},
                  {I, false, false, true},
                  {2 * I - 1, false, false, false},
                  {2 * I + 5, false, false, true},
                  {3 * I, false, false, false},
                  {3 * I + 1, true, false, true}}},
        // The interval runs from the last shown step, not from the start.
        PaceCase{"IntervalStartsAtTheLastShownStep",
                 {{I + 30, false, false, true}, {2 * I + 29, false, false, false}, {2 * I + 30, false, false, true}}},
        // A new load starts its own interval and has shown nothing yet.
        PaceCase{"ANewLoadStartsAfresh",
                 {{I, false, false, true},
                  {I + 1, false, true, false},
                  {I + 2, true, false, false},
                  {2 * I + 1, false, false, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
