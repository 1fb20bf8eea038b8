/*
 * Checks the frmLoading progress window: that it opens centred over its owner's window, how it
 * paces visible updates and yields, and that it refuses values outside its range. LoadingYield and
 * LoadingPace are passed in as lambdas. This lets a test count yields and set the clock by hand
 * instead of relying on a real event loop or time. The label and bar change only on steps that
 * yield, and the window appears with the first such step.
 */
#include "app/dialogs/frmLoading.h"

#include "platform/RuntimeError.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One placement case: a name for the test output and the owner window's geometry in screen
// coordinates.
struct PlaceCase
{
    const char* name;
    QRect owner;
};

class frmLoadingPlaceTest : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(frmLoadingPlaceTest, OpensCentredOnItsOwner)
{
    QWidget owner;
    owner.setGeometry(GetParam().owner);
    owner.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
    // The dialog is given a child widget, not the window itself, yet must centre on the window
    // that contains it. The owner deletes the child.
    auto* child = new QWidget(&owner); // the owner may be any widget of the window
    app::frmLoading loading(child);
    loading.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&loading));

    // Both widgets are top-level windows here, so their geometries share screen coordinates and
    // the centres can be subtracted directly.
    const QPoint offset = loading.geometry().center() - owner.geometry().center();
    // Halves of odd sizes round either way.
    EXPECT_LE(std::abs(offset.x()), 2) << offset.x();
    EXPECT_LE(std::abs(offset.y()), 2) << offset.y();
}

// The lambda names each instance after its case so failures show readable names.
INSTANTIATE_TEST_SUITE_P(Cases, frmLoadingPlaceTest,
                         ::testing::Values(PlaceCase{"MainWindowAtItsStartSize", QRect(200, 150, 865, 480)},
                                           PlaceCase{"SmallWindowFarDown", QRect(600, 500, 400, 200)}),
                         [](const auto& info) { return std::string(info.param.name); });

// Eight value steps of one load, the clock moving on by a fixed amount
// before each: what the window shows after each step, and which steps
// showed it and yielded.
struct PaceCase
{
    const char* name;
    // How far the fake clock moves on before each setValue call.
    std::int64_t msPerStep;
    // shown holds the label text expected after each of the eight steps; yielded says whether that
    // step called the yield callback.
    std::vector<const char*> shown;
    std::vector<bool> yielded;
};

class frmLoadingPaceTest : public ::testing::TestWithParam<PaceCase>
{
};

TEST_P(frmLoadingPaceTest, ShowsAndYieldsOnlyForPacedSteps)
{
    std::int64_t now = 0;
    int yields = 0;
    // Counts every yield and returns false each time. The test learns of a yield only through this
    // counter.
    app::frmLoading loading(nullptr, app::LoadingYield([&] {
                                ++yields;
                                return false;
                            }),
                            app::LoadingPace([&] { return now; }));
    loading.setMaximum(8);
    int lastShown = 0;
    for (int value = 1; value <= 8; ++value) {
        now += GetParam().msPerStep;
        const int before = yields;
        loading.setValue(value);
        // A step yielded exactly when the counter grew during its setValue call.
        const bool yielded = yields > before;
        EXPECT_EQ(yielded, GetParam().yielded[value - 1]) << "value " << value;
        EXPECT_EQ(loading.lastYieldPasses() > 0, yielded) << "value " << value;
        EXPECT_EQ(loading.lblStatus()->text(), QString(GetParam().shown[value - 1])) << "value " << value;
        if (yielded)
            lastShown = value;
        // The bar keeps the value of the last yielded step. In the slower case, step 3 still shows
        // 2, because step 3 did not yield.
        EXPECT_EQ(loading.pgStatus()->value(), lastShown) << "value " << value;
        // The window comes on screen with its first shown step.
        EXPECT_EQ(loading.isVisible(), lastShown > 0) << "value " << value;
    }
}

// Advancing the clock by this much before each step makes every step show.
constexpr std::int64_t Interval = app::LoadingPace::IntervalMs;

INSTANTIATE_TEST_SUITE_P(
    Cases, frmLoadingPaceTest,
    ::testing::Values(
        PaceCase{"QuickLoadShowsNothing",
                 0,
                 {"0 %", "0 %", "0 %", "0 %", "0 %", "0 %", "0 %", "0 %"},
                 {false, false, false, false, false, false, false, false}},
        PaceCase{"SlowerLoadShowsEverySecondStepAndTheEnd",
                 Interval / 2 + 1,
                 {"0 %", "25 %", "25 %", "50 %", "50 %", "75 %", "75 %", "100 %"},
                 {false, true, false, true, false, true, false, true}},
        PaceCase{"SlowLoadShowsEveryStep",
                 Interval,
                 {"12 %", "25 %", "38 %", "50 %", "62 %", "75 %", "88 %", "100 %"},
                 {true, true, true, true, true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

// A value that the bar refuses fails whether or not the step would show.
TEST(frmLoadingTest, RefusesAValueOutsideItsRangeBetweenShownSteps)
{
    // The clock stays at 0, so no step is paced to show, and setValue(1) only records the value.
    app::frmLoading loading(nullptr, app::LoadingYield([] { return false; }), app::LoadingPace([] { return 0; }));
    loading.setMaximum(8);
    loading.setValue(1);
    try {
        // 9 lies above the maximum of 8, so platform::RuntimeError with number 380 is expected
        // even though this step would not show.
        loading.setValue(9);
        // Reached only when setValue returned without throwing.
        ADD_FAILURE() << "no failure";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 380);
    }
}

} // namespace
