// ctlScrollV and ctlScrollH: one set of cases, run for both orientations.
#include "ControlTestSupport.h"
#include "controls/ManualTimer.h"
#include "controls/Registry.h"
#include "controls/ScrollBar.h"
#include "platform/Bitmaps.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <QWheelEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vantrel;
using namespace controltest;

namespace {

// One bar orientation: the class to create, whether it is vertical, and the bitmap names of the
// arrow at the low-value end and the arrow at the high-value end.
struct Orientation
{
    const char* classId;
    bool vertical;
    const char* decreasing; // bitmap names
    const char* increasing;
};

const Orientation Vertical{"Vantrel.ctlScrollV", true, "up", "down"};
const Orientation Horizontal{"Vantrel.ctlScrollH", false, "left", "right"};

// Builds a bar of the parameter's class, 141 long and shown, with a ManualTimer for arrow repeat
// so that tests move time by hand. Every Scroll is recorded together with the timer's time at that
// moment.
class ScrollBarTest : public ::testing::TestWithParam<Orientation>
{
protected:
    void SetUp() override
    {
        bar.reset(Registry::create<ScrollBar>(QString::fromLatin1(GetParam().classId)));
        auto t = std::make_unique<ManualTimer>();
        // The raw pointer is taken before ownership moves to the bar, so tests can drive and read
        // the timer the bar now owns.
        timer = t.get();
        bar->setRepeatTimer(std::move(t));
        setLength(141);
        // Shown so that the bar paints its surface and can be given mouse events.
        bar->show();
        QObject::connect(bar.get(), &ScrollBar::Scroll, [this](qint16& v) {
            scrolls.push_back(v);
            scrollTimes.push_back(timer->now());
        });
    }

    bool vertical() const { return GetParam().vertical; }
    // Thickness is always 20 across; only the length along the bar changes.
    void setLength(int length) { vertical() ? bar->resize(20, length) : bar->resize(length, 20); }
    // A point given along and across the bar.
    QPoint at(int along, int across = 9) const { return vertical() ? QPoint(across, along) : QPoint(along, across); }
    // Colour painted on the bar's surface at a point given along and across, so one check serves
    // both orientations.
    QColor colour(int along, int across) const
    {
        const QPoint p = at(along, across);
        return colourAt(*bar, p.x(), p.y());
    }
    // Enabling comes last. Setters raise no Scroll, so scrolls stays empty after setup.
    void setRange(int minimum, int maximum, int value)
    {
        bar->setMinimum(qint16(minimum));
        bar->setMaximum(qint16(maximum));
        bar->setValue(qint16(value));
        bar->setEnabled(true);
    }
    QImage bitmap(const QString& name) const { return platform::Bitmaps::get(name); }

    std::unique_ptr<ScrollBar> bar;
    ManualTimer* timer = nullptr;
    std::vector<qint16> scrolls;
    std::vector<qint64> scrollTimes;
};

} // namespace

TEST_P(ScrollBarTest, NewBarIsDisabledAndShowsArrowsAndBorderOnly)
{
    EXPECT_FALSE(bar->Enabled());
    // Enabled and isEnabled are two different states: the control can be off while the widget
    // stays on, as the message explains.
    EXPECT_TRUE(bar->isEnabled()) << "the widget itself stays enabled so presses are not passed to the parent";
    EXPECT_EQ(bar->length(), 141);
    // No thumb: the track is background all along.
    const QColor background = vertical() ? White : bar->palette().color(QPalette::Window);
    // Positions 21 to 119 lie between the decreasing arrow and the increasing arrow, which is
    // drawn from 141 - 20 = 121.
    for (int a = 21; a < 120; ++a)
        ASSERT_EQ(colour(a, 1), background) << a;
    // Arrows: the decreasing one at 0, the increasing one at L - 20, border over both.
    EXPECT_EQ(colour(0, 0), Frame);
    const QImage dec = bitmap(GetParam().decreasing), inc = bitmap(GetParam().increasing);
    // Pixels 1 to 18 both ways, inside the one-pixel border, must match the bitmaps. The
    // increasing arrow at 121 + i is compared with its bitmap at the same local offset.
    for (int i = 1; i < 19; ++i)
        for (int j = 1; j < 19; ++j) {
            const QPoint d = at(i, j), e = at(121 + i, j);
            ASSERT_EQ(colourAt(*bar, d.x(), d.y()), QColor(dec.pixel(d.x(), d.y())));
            ASSERT_EQ(colourAt(*bar, e.x(), e.y()), QColor(inc.pixel(d.x(), d.y())));
        }

    // Enabling alone shows the starting range 0 to 1 with value 0, and raises nothing.
    bar->setEnabled(true);
    EXPECT_EQ(bar->Minimum(), 0);
    EXPECT_EQ(bar->Maximum(), 1);
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_TRUE(scrolls.empty());
}

// Range 0..99 on a bar of length 141 gives a step of 1.0: too short a
// thumb to grab, so it is drawn MinimumThumb long and travels 90 / 99 a
// unit, from 20 to 110 (its far end at L - 21).
TEST_P(ScrollBarTest, ThumbOfALength141BarWithRange0To99IsStillGrabbable)
{
    setRange(0, 99, 0);
    EXPECT_DOUBLE_EQ(bar->step(), 1.0);
    EXPECT_DOUBLE_EQ(bar->thumbLength(), 10.0);
    EXPECT_DOUBLE_EQ(bar->travel(), 90.0 / 99);
    EXPECT_FLOAT_EQ(bar->ThumbPos(), 20.0f);
    // On the middle line the frame shows at 20 and 30, and on the outer line at 25, so the 10 long
    // thumb ends at 30 and 31 lies past it.
    EXPECT_EQ(colour(20, 9), Frame);
    EXPECT_EQ(colour(25, 1), Frame);
    EXPECT_EQ(colour(30, 9), Frame);
    EXPECT_NE(colour(31, 1), Frame);
    // Value 99 moves the thumb 99 times 90/99 = 90 pixels, from 20 to 110.
    bar->setValue(99);
    EXPECT_FLOAT_EQ(bar->ThumbPos(), 110.0f);
}

struct SetterCase
{
    const char* name;
    // The three values are set in this order, so a value outside the range is clamped to the range
    // just set.
    int minimum, maximum, value; // set in this order
    int expectMinimum, expectMaximum, expectValue;
};

class ScrollBarSetterTest : public ::testing::TestWithParam<SetterCase>
{
};

// Every case also checks that the setters raise no Scroll, even when they change the value.
TEST_P(ScrollBarSetterTest, SettersKeepTheirRulesAndRaiseNothing)
{
    const SetterCase& c = GetParam();
    std::unique_ptr<ScrollBar> bar(Registry::create<ScrollBar>(QStringLiteral("Vantrel.ctlScrollV")));
    bar->resize(20, 141);
    int raised = 0;
    QObject::connect(bar.get(), &ScrollBar::Scroll, [&](qint16&) { ++raised; });
    bar->setEnabled(true);
    bar->setMinimum(qint16(c.minimum));
    bar->setMaximum(qint16(c.maximum));
    bar->setValue(qint16(c.value));
    EXPECT_EQ(bar->Minimum(), c.expectMinimum);
    EXPECT_EQ(bar->Maximum(), c.expectMaximum);
    EXPECT_EQ(bar->Value(), c.expectValue);
    EXPECT_EQ(raised, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarSetterTest,
                         ::testing::Values(SetterCase{"ValueAboveMaximum", 0, 100, 500, 0, 100, 100},
                                           SetterCase{"ValueBelowMinimum", 0, 100, -5, 0, 100, 0},
                                           SetterCase{"NegativeRange", -10, -2, -4, -10, -2, -4}),
                         [](const auto& info) { return std::string(info.param.name); });

// Lowering the maximum to 3, below the minimum 10, pulls the minimum down with it but leaves the
// value at 10, outside the range. Raising the minimum to 8 above the maximum then lifts the
// maximum to 8.
TEST(ScrollBarSetters, MaximumBelowMinimumPullsMinimumDownAndLeavesValue)
{
    std::unique_ptr<ScrollBar> bar(Registry::create<ScrollBar>(QStringLiteral("Vantrel.ctlScrollV")));
    bar->resize(20, 141);
    bar->setMaximum(20);
    bar->setMinimum(10);
    bar->setValue(10);
    bar->setMaximum(3);
    EXPECT_EQ(bar->Minimum(), 3);
    EXPECT_EQ(bar->Maximum(), 3);
    EXPECT_EQ(bar->Value(), 10);
    bar->setMinimum(8);
    EXPECT_EQ(bar->Maximum(), 8);
}

struct PressCase
{
    const char* name;
    int along, across;
    int expectValue;
    int expectScrolls;
    // Whether the arrow repeat timer runs after the press.
    bool expectRepeat;
    // Whether the press grabs the thumb.
    bool expectDrag;
};

class ScrollBarPressTest : public ::testing::TestWithParam<std::tuple<Orientation, PressCase>>
{
};

// Range 0..9 on a bar of length 141: step 10, the thumb for Value 5 spans
// 70..80 along the bar.
TEST_P(ScrollBarPressTest, PressActsByBand)
{
    // Builds its own bar rather than using the fixture, because the parameter pairs an orientation
    // with a press case.
    const auto& [o, c] = GetParam();
    std::unique_ptr<ScrollBar> bar(Registry::create<ScrollBar>(QString::fromLatin1(o.classId)));
    auto timer = std::make_unique<ManualTimer>();
    ManualTimer* t = timer.get();
    bar->setRepeatTimer(std::move(timer));
    o.vertical ? bar->resize(20, 141) : bar->resize(141, 20);
    bar->show();
    // The minimum stays 0, so 0 to 9 gives ten values over the track.
    bar->setMaximum(9);
    bar->setValue(5);
    bar->setEnabled(true);
    int scrolls = 0;
    QObject::connect(bar.get(), &ScrollBar::Scroll, [&](qint16&) { ++scrolls; });
    const QPoint p = o.vertical ? QPoint(c.across, c.along) : QPoint(c.along, c.across);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, p);
    EXPECT_EQ(bar->Value(), c.expectValue);
    EXPECT_EQ(scrolls, c.expectScrolls);
    EXPECT_EQ(bar->RepeatActive(), c.expectRepeat);
    // The bar's repeat state and the timer's own enabled flag must agree.
    EXPECT_EQ(t->enabled(), c.expectRepeat);
    EXPECT_EQ(bar->Dragging(), c.expectDrag);
    if (c.expectDrag) {
        const QPoint inside = o.vertical ? QPoint(9, 75) : QPoint(75, 9);
        EXPECT_EQ(bar->surface().pixel(inside.x(), inside.y()), Highlight) << "a dragged thumb shows filled";
    }
    // After release, neither a drag nor a repeat remains, whatever the press did.
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, p);
    EXPECT_FALSE(bar->Dragging());
    EXPECT_FALSE(bar->RepeatActive());
}

// Presses act in bands. The decreasing arrow is 0 to 19 and the increasing arrow 122 to 140, so 20
// and 121 already page on the track. The thumb at 70 to 80 is grabbed anywhere from 1 to 18
// across, but a press at 19 across does nothing at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBarPressTest,
    ::testing::Combine(::testing::Values(Vertical, Horizontal),
                       ::testing::Values(PressCase{"DecreasingArrowEdge", 19, 9, 4, 1, true, false},
                                         PressCase{"DecreasingArrowTop", 0, 1, 4, 1, true, false},
                                         PressCase{"TrackBelowArrowPagesBack", 20, 9, 4, 1, false, false},
                                         PressCase{"IncreasingArrowEdge", 122, 9, 6, 1, true, false},
                                         PressCase{"IncreasingArrowEnd", 140, 9, 6, 1, true, false},
                                         PressCase{"TrackAboveArrowPagesOn", 121, 9, 6, 1, false, false},
                                         PressCase{"ThumbLeadingEdge", 70, 1, 5, 0, false, true},
                                         PressCase{"ThumbTrailingEdge", 80, 18, 5, 0, false, true},
                                         PressCase{"BesideThumb", 75, 19, 5, 0, false, false},
                                         PressCase{"TrackPastThumbPagesOn", 81, 9, 6, 1, false, false},
                                         PressCase{"TrackBeforeThumbPagesBack", 69, 9, 4, 1, false, false})),
    [](const auto& info) {
        // V_ or H_ keeps the names of the two orientations apart.
        return std::string(std::get<0>(info.param).vertical ? "V_" : "H_") + std::get<1>(info.param).name;
    });

// At value 0, the decreasing arrow neither steps, raises Scroll nor starts the repeat timer.
TEST_P(ScrollBarTest, ArrowAtTheEndOfTheRangeDoesNothing)
{
    setRange(0, 10, 0);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(5));
    EXPECT_EQ(bar->Value(), 0);
    EXPECT_TRUE(scrolls.empty());
    EXPECT_FALSE(timer->enabled());
    EXPECT_FALSE(bar->RepeatActive());
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(5));
}

// On a bar so short that the arrow bands overlap, a press in both bands at
// the minimum is no decreasing step and goes on to the increasing arrow.
TEST_P(ScrollBarTest, PressAtTheMinimumFallsThroughToTheIncreasingArrow)
{
    // On a 30 long bar the arrow bands overlap, and 15 lies in both.
    setLength(30);
    setRange(0, 1, 0);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(15));
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(scrolls, std::vector<qint16>{1});
    // RepeatDirection reads down for the increasing arrow in both orientations.
    EXPECT_EQ(bar->RepeatDirection(), "down");
    EXPECT_TRUE(timer->enabled());
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(15));
}

TEST_P(ScrollBarTest, OnlyTheLeftButtonPresses)
{
    // The value is mid-range, so either arrow could have stepped had the right button counted.
    setRange(0, 10, 5);
    QTest::mousePress(bar.get(), Qt::RightButton, {}, at(5));
    QTest::mouseRelease(bar.get(), Qt::RightButton, {}, at(5));
    EXPECT_EQ(bar->Value(), 5);
    EXPECT_TRUE(scrolls.empty());
}

// The press steps once at 0. After a 600 ms delay, the repeats come at intervals of 250, 200, 150
// and 100, then every 50. By 1500 that is ten steps, value 10.
TEST_P(ScrollBarTest, HeldArrowFollowsTheRepeatTimeline)
{
    setRange(0, 1000, 0);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(130));
    timer->advanceTo(1500);
    const std::vector<qint64> expected{0, 600, 850, 1050, 1200, 1300, 1350, 1400, 1450, 1500};
    EXPECT_EQ(scrollTimes, expected);
    EXPECT_EQ(bar->Value(), 10);
    EXPECT_EQ(scrolls.back(), 10);
    EXPECT_EQ(bar->RepeatDirection(), QStringLiteral("down"));

    // After the release the next tick stops the timer and resets it.
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(130));
    // The first tick after the release, at 1550, stops the timer, resets its interval to 300 and
    // its tag to 0, and steps nothing.
    timer->advanceTo(1550);
    EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(timer->interval(), 300);
    EXPECT_EQ(timer->tag(), QStringLiteral("0"));
    EXPECT_EQ(bar->Value(), 10);
}

// With maximum 3, the steps at 0, 600 and 850 reach the end. Later ticks raise no Scroll, but the
// interval still shrinks to 50 and the timer keeps running while the button is held.
TEST_P(ScrollBarTest, HeldArrowStopsAtTheEndButKeepsShorteningTheInterval)
{
    setRange(0, 3, 0);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(130));
    timer->advanceTo(2000);
    const std::vector<qint64> expected{0, 600, 850};
    EXPECT_EQ(scrollTimes, expected);
    EXPECT_EQ(bar->Value(), 3);
    EXPECT_EQ(timer->interval(), 50);
    EXPECT_TRUE(timer->enabled());
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(130));
}

// Only the press steps, from 50 to 49. The tick at 300 does nothing. The tick at 600, where the
// first repeat would fall, finds the button up and stops the timer.
TEST_P(ScrollBarTest, ReleaseBeforeTheDelayTickStopsAtTheTickAfterIt)
{
    setRange(0, 100, 50);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(5));
    timer->advanceTo(100);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(5));
    timer->advanceTo(300);
    EXPECT_TRUE(timer->enabled()) << "the tick at 300 is only the delay";
    timer->advanceTo(600);
    EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(bar->Value(), 49);
    EXPECT_EQ(scrolls.size(), 1u);
    EXPECT_EQ(bar->RepeatDirection(), QStringLiteral("up"));
}

TEST_P(ScrollBarTest, DragStepsOncePerThumbLengthAndRepeatsTheEndValue)
{
    // step 10; Value 7 puts the thumb at 90..100.
    setRange(0, 9, 7);
    // The press at 95 grabs the thumb. A move to 104 is 9 pixels, short of one 10 pixel step. A
    // move to 105 is one step and gives 8.
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(95));
    ASSERT_TRUE(bar->Dragging());
    QTest::mouseMove(bar.get(), at(104));
    EXPECT_TRUE(scrolls.empty()) << "less than one step of travel";
    QTest::mouseMove(bar.get(), at(105));
    // 135 is three steps past 105, but each move advances at most one unit. Value 9 is the maximum
    // and is raised again on every further move.
    QTest::mouseMove(bar.get(), at(135)); // three steps of travel, one unit per move
    QTest::mouseMove(bar.get(), at(135));
    QTest::mouseMove(bar.get(), at(135));
    EXPECT_EQ(scrolls, (std::vector<qint16>{8, 9, 9, 9}));
    // The drag origin ends at the last pointer position. A move back 11 pixels to 124 steps down
    // to 8.
    EXPECT_FLOAT_EQ(bar->DragOrigin(), 135.0f);
    QTest::mouseMove(bar.get(), at(124));
    EXPECT_EQ(scrolls.back(), 8);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(124));
    EXPECT_FALSE(bar->Dragging());
    EXPECT_NE(colour(95, 9), Highlight) << "the thumb is no longer filled";
}

TEST_P(ScrollBarTest, DragNeedsExactlyTheLeftButton)
{
    setRange(0, 9, 5);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(75));
    // With the right button also held, the move below steps nothing.
    QTest::mousePress(bar.get(), Qt::RightButton, {}, at(75));
    QTest::mouseMove(bar.get(), at(100));
    EXPECT_TRUE(scrolls.empty());
    QTest::mouseRelease(bar.get(), Qt::RightButton, {}, at(100));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(100));
}

TEST_P(ScrollBarTest, HoverLooksStayUntilThePointerReachesTheTrack)
{
    setRange(0, 9, 5);
    // Centres of the two arrows, 5 across from the edge.
    const QPoint decCentre = at(5, 5), incCentre = at(135, 5);
    hover(bar.get(), decCentre);
    EXPECT_EQ(colour(5, 5), Highlight);
    hover(bar.get(), incCentre);
    EXPECT_EQ(colour(135, 5), Highlight);
    // Hovering one arrow does not clear the other arrow's hover look. Only reaching the track
    // clears both and redraws the border.
    EXPECT_EQ(colour(5, 5), Highlight) << "the other arrow keeps its hover look";
    hover(bar.get(), at(40));
    EXPECT_EQ(colour(5, 5), White);
    EXPECT_EQ(colour(135, 5), White);
    EXPECT_EQ(colour(0, 5), Frame) << "border drawn again";
}

TEST_P(ScrollBarTest, DisabledBarIgnoresPressMoveAndHover)
{
    setRange(0, 9, 5);
    // The control is switched off after the range is set, so value 5 would move if any input got
    // through.
    bar->setEnabled(false);
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(5));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(5));
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(75));
    QTest::mouseMove(bar.get(), at(120));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(120));
    hover(bar.get(), at(5, 5));
    EXPECT_EQ(bar->Value(), 5);
    EXPECT_TRUE(scrolls.empty());
    EXPECT_FALSE(timer->enabled());
    EXPECT_EQ(colour(5, 5), White);
}

TEST_P(ScrollBarTest, DoubleClickCountsAsASecondPress)
{
    setRange(0, 9, 5);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, at(5));
    QTest::mouseDClick(bar.get(), Qt::LeftButton, {}, at(5));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(5));
    // The click steps once and the double click steps again, 5 to 3.
    EXPECT_EQ(bar->Value(), 3);
}

// Clicks 50 ms apart through the window system, which turns every second
// press into a double click: each one must still step.
TEST_P(ScrollBarTest, EveryFastClickOnAnArrowSteps)
{
    setRange(0, 100, 0);
    QWindow* window = bar->windowHandle();
    ASSERT_NE(window, nullptr);
    // Static so that timestamps keep rising across runs in one process. Each burst starts 10000 ms
    // later, well apart from the previous one.
    static ulong timestamp = 100000000;
    auto clicks = [&](int along, int count) {
        timestamp += 10000;
        const QPointF local(at(along));
        const QPointF global(bar->mapToGlobal(at(along)));
        for (int i = 0; i < count; ++i) {
            timestamp += 50;
            QWindowSystemInterface::handleMouseEvent(window, timestamp, local, global, Qt::LeftButton,
                                                     Qt::LeftButton, QEvent::MouseButtonPress);
            QWindowSystemInterface::handleMouseEvent(window, timestamp + 10, local, global, Qt::NoButton,
                                                     Qt::LeftButton, QEvent::MouseButtonRelease);
            // Flushing delivers each queued press and release before the next pair is queued.
            QWindowSystemInterface::flushWindowSystemEvents();
        }
    };
    // 25 clicks on the increasing arrow must give 25 steps, though half of the presses arrive as
    // double clicks.
    clicks(130, 25);
    EXPECT_EQ(bar->Value(), 25);
    EXPECT_EQ(scrolls.size(), 25u);
    clicks(5, 25);
    EXPECT_EQ(bar->Value(), 0);
}

// Value 50 minus a page of 30 gives 20, then 20 - 30 is clamped to 0. At value 0 the thumb spans
// 20 to 30, so 110 is on the track past it and pages on to 30.
TEST_P(ScrollBarTest, TrackPressPagesByLargeChangeWithinTheRange)
{
    setRange(0, 99, 50);
    bar->setLargeChange(30);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, at(25));
    EXPECT_EQ(bar->Value(), 20);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, at(25));
    EXPECT_EQ(bar->Value(), 0);
    QTest::mouseClick(bar.get(), Qt::LeftButton, {}, at(110));
    EXPECT_EQ(bar->Value(), 30);
    EXPECT_EQ(scrolls, (std::vector<qint16>{20, 0, 30}));
    // A page of 0 is stored as 1.
    bar->setLargeChange(0);
    EXPECT_EQ(bar->LargeChange(), 1) << "a page is at least one unit";
}

// A range far larger than the track: the thumb keeps a grabbable length,
// still reaches both ends, and a drag follows the pointer.
TEST_P(ScrollBarTest, ThumbOfAHugeRangeStaysGrabbable)
{
    setRange(0, 1000, 0);
    // A step under one pixel per unit means the thumb would be under one pixel long without the
    // minimum.
    EXPECT_LT(bar->step(), 1.0);
    EXPECT_DOUBLE_EQ(bar->thumbLength(), ScrollBar::MinimumThumb);
    EXPECT_EQ(colour(20 + ScrollBar::MinimumThumb / 2, 1), Frame);
    EXPECT_EQ(colour(20 + ScrollBar::MinimumThumb, 9), Frame);
    EXPECT_NE(colour(21 + ScrollBar::MinimumThumb, 1), Frame);
    bar->setValue(1000);
    // At the maximum, the thumb's far end rests at 141 - 21.
    EXPECT_FLOAT_EQ(bar->ThumbPos(), float(141 - 21 - ScrollBar::MinimumThumb));

    bar->setValue(0);
    const int grab = 20 + ScrollBar::MinimumThumb / 2;
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(grab));
    ASSERT_TRUE(bar->Dragging());
    // With a 10 long thumb the travel is 90 pixels for 1000 units, so 45 pixels of pointer
    // movement give 500. The event carries the left button in its buttons state.
    QMouseEvent move(QEvent::MouseMove, at(grab + 45), bar->mapToGlobal(at(grab + 45)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar.get(), &move);
    EXPECT_EQ(bar->Value(), 500);
    EXPECT_EQ(scrolls, (std::vector<qint16>{500}));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(grab + 45));
}

struct WheelCase
{
    const char* name;
    std::vector<int> deltas;
    // Units added or taken per whole notch of 120.
    int unitsPerNotch;
    int expectValue;
    size_t expectScrolls;
};

class ScrollBarWheelTest : public ::testing::TestWithParam<WheelCase>
{
};

// Calls wheel directly, so no event delivery or widget focus is involved.
TEST_P(ScrollBarWheelTest, WholeNotchesStepWithinTheRange)
{
    const WheelCase& c = GetParam();
    std::unique_ptr<ScrollBar> bar(Registry::create<ScrollBar>(QStringLiteral("Vantrel.ctlScrollV")));
    bar->resize(20, 141);
    bar->setMaximum(20);
    bar->setValue(10);
    bar->setEnabled(true);
    size_t scrolls = 0;
    QObject::connect(bar.get(), &ScrollBar::Scroll, [&](qint16&) { ++scrolls; });
    for (int d : c.deltas)
        bar->wheel(d, c.unitsPerNotch);
    EXPECT_EQ(bar->Value(), c.expectValue);
    EXPECT_EQ(scrolls, c.expectScrolls);
}

// Delta 120 is one notch: a positive delta lowers the value and a negative one raises it. 60 + 30
// + 30 make one notch. A turn back drops the half notch kept so far. -1200 is ten notches of 5 and
// is clamped at 20 with one Scroll, and a second turn past 0 raises nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarWheelTest,
                         ::testing::Values(WheelCase{"AwayFromTheUserGoesBack", {120}, 1, 9, 1},
                                           WheelCase{"TowardsTheUserGoesOn", {-120, -120}, 3, 16, 2},
                                           WheelCase{"HalfNotchesAddUp", {60, 30, 30}, 1, 9, 1},
                                           WheelCase{"TurningBackDropsTheRest", {60, -60, -60}, 1, 11, 1},
                                           WheelCase{"StopsAtTheEnd", {-1200}, 5, 20, 1},
                                           WheelCase{"NothingPastTheEnd", {1200, 1200}, 5, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(ScrollBarTest, WheelOverTheBarScrollsItAndDisabledBarIgnoresIt)
{
    auto sendWheel = [&](QPoint delta) {
        QWheelEvent e(QPointF(at(60)), bar->mapToGlobal(QPointF(at(60))), QPoint(), delta, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar.get(), &e);
        // The event stays unaccepted when the bar ignores it, so it can pass to the widget below.
        return e.isAccepted();
    };
    EXPECT_FALSE(sendWheel(QPoint(0, -120))) << "a disabled bar leaves the wheel to the widget below";
    EXPECT_TRUE(scrolls.empty()) << "disabled";
    setRange(0, 9, 5);
    sendWheel(QPoint(0, -120));
    EXPECT_EQ(bar->Value(), 6);
    // The horizontal bar reads the x delta, 240 there being two notches back, while -120 on y
    // moves both bars.
    sendWheel(vertical() ? QPoint(0, 240) : QPoint(240, 0));
    EXPECT_EQ(bar->Value(), 4);
}

TEST_P(ScrollBarTest, FailingScrollHandlerGoesToTheErrorSink)
{
    RecordingSink sink;
    setRange(0, 9, 5);
    // This handler is connected after the fixture's recorder, and its exception must not escape
    // the mouse event.
    QObject::connect(bar.get(), &ScrollBar::Scroll, [](qint16&) { throw platform::RuntimeError::overflow(); });
    QTest::mousePress(bar.get(), Qt::LeftButton, {}, at(5));
    QTest::mouseRelease(bar.get(), Qt::LeftButton, {}, at(5));
    // The sink records error number 6, and the step from 5 to 4 is kept despite the failing
    // handler.
    EXPECT_EQ(sink.numbers, std::vector<int>{6});
    EXPECT_EQ(bar->Value(), 4);
}

TEST_P(ScrollBarTest, ThicknessIsFixed)
{
    // The thickness asked for, 50, is overridden back to 20.
    vertical() ? bar->resize(50, 141) : bar->resize(141, 50);
    EXPECT_EQ(vertical() ? bar->width() : bar->height(), 20);
}

INSTANTIATE_TEST_SUITE_P(Orientations, ScrollBarTest, ::testing::Values(Vertical, Horizontal),
                         [](const auto& info) { return std::string(info.param.vertical ? "Vertical" : "Horizontal"); });
