/*
 * Checks ManualTimer, whose ticks come only when the test advances its clock, and the system timer
 * from ControlTimer::createSystemTimer, which ticks on the Qt event loop.
 */
#include "controls/ControlTimer.h"
#include "controls/ManualTimer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

using namespace vantrel;

// A new interval set in the handler counts from that tick. 200, then +100, +50 and +25 give ticks
// at 200, 300, 350 and 375. At the last tick the interval drops to 12, under 25, and the handler
// disables the timer.
TEST(ManualTimer, IntervalChangedInTheHandlerSetsTheDistanceToTheNextTick)
{
    ManualTimer t;
    std::vector<qint64> at;
    t.onTick([&] {
        at.push_back(t.now());
        t.setInterval(t.interval() / 2);
        if (t.interval() < 25)
            t.setEnabled(false);
    });
    t.setInterval(200);
    t.setEnabled(true);
    t.advance(1000);
    EXPECT_EQ(at, (std::vector<qint64>{200, 300, 350, 375}));
    EXPECT_FALSE(t.enabled());
}

TEST(ManualTimer, EnablingARunningTimerKeepsItsCount)
{
    ManualTimer t;
    int ticks = 0;
    t.onTick([&] { ++ticks; });
    t.setInterval(100);
    t.setEnabled(true);
    t.advance(60);
    // Enabling at 60 while already running does not restart the count, so the tick still falls at
    // 100.
    t.setEnabled(true);
    t.advance(40);
    EXPECT_EQ(ticks, 1);
}

TEST(SystemTimer, TicksOnTheEventLoopUntilDisabled)
{
    auto t = ControlTimer::createSystemTimer();
    int ticks = 0;
    t->onTick([&] {
        if (++ticks == 3)
            t->setEnabled(false);
    });
    t->setInterval(5);
    t->setEnabled(true);
    EXPECT_TRUE(t->enabled());
    // qWaitFor runs the event loop for up to 2000 ms until the handler disables the timer on its
    // third tick.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !t->enabled(); }, 2000));
    EXPECT_EQ(ticks, 3);
}
