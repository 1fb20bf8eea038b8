/*
 * Drives clsMsgHook against a real widget and checks which Qt input events it turns into window
 * messages, how it packs their parameters, and how its Before and After signals may cancel or
 * rewrite a message. Each hook logs into a shared vector through record, so the tests can compare
 * the order and content of the signals. Before is raised ahead of delivery to the window and can
 * change or cancel what the window and After get. With several hooks on one window, the newest
 * runs first on the way in and last on the way out. Later tests cover unhooking in either order,
 * rehooking, moving to another window, the window dying first, a hook deleted inside its own
 * Before, and rejected message lists.
 */
#include "controls/clsMsgHook.h"
#include "controls/modMsgHookProc.h"
#include "platform/FailsWith.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace vantrel;
using namespace vantrel::modMsgHookProc;

namespace {

// A window that records what reaches its own handlers.
class RecordingWindow : public QWidget
{
public:
    using QWidget::QWidget;
    // Vertical wheel deltas, modifiers and local press positions as the widget's own handlers saw
    // them, so a test can tell whether a message reached the window and in what form.
    std::vector<int> wheelDeltas;
    std::vector<Qt::KeyboardModifiers> wheelModifiers;
    std::vector<QPoint> presses;

protected:
    void wheelEvent(QWheelEvent* e) override
    {
        wheelDeltas.push_back(e->angleDelta().y());
        wheelModifiers.push_back(e->modifiers());
        // Accepting here lets sendWheel report the event as taken once it reaches this handler.
        e->accept();
    }
    // Only press positions are kept; releases and moves go to the default handlers.
    void mousePressEvent(QMouseEvent* e) override { presses.push_back(e->position().toPoint()); }
};

struct Seen
{
    char when; // 'B' before, 'A' after
    // The id given to record, telling which hook raised the signal.
    int hook;
    // Copied when the logging slot runs, so a Before slot connected after record can still change
    // the message after it was logged.
    WindowMessage message;
};

// Records the events of one hook into a shared log.
void record(clsMsgHook& hook, int id, std::vector<Seen>& log)
{
    // Both slots hold the log by reference, so the vector must outlive the hook's connections.
    // Before's fourth argument, the return value, is not logged.
    QObject::connect(&hook, &clsMsgHook::Before, [&log, id](qint32& m, qint32& w, qint32& l, qint32&) {
        log.push_back({'B', id, {m, w, l}});
    });
    // After has no return value argument, so only the message and its two parameters are logged.
    QObject::connect(&hook, &clsMsgHook::After,
                     [&log, id](qint32& m, qint32& w, qint32& l) { log.push_back({'A', id, {m, w, l}}); });
}

// Builds a wheel event, sends it straight to the widget without the event queue and returns
// whether anything accepted it. With horizontal set, the delta goes on the x axis instead of y.
bool sendWheel(QWidget& w, int delta, QPoint pos = {10, 10}, Qt::MouseButtons buttons = Qt::NoButton,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool horizontal = false)
{
    // The global position comes from mapToGlobal, so lParam can be checked against screen
    // coordinates.
    QWheelEvent e(QPointF(pos), w.mapToGlobal(QPointF(pos)), QPoint(), horizontal ? QPoint(delta, 0) : QPoint(0, delta),
                  buttons, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
    return e.isAccepted();
}

class MsgHookTest : public ::testing::Test
{
protected:
    MsgHookTest()
    {
        // Qt hands pointer moves without a button only to tracking windows.
        window.setMouseTracking(true);
        window.resize(100, 100);
        // Windows have children of their own; the hooks must keep apart from them.
        new QObject(&window);
        window.show();
    }
    // Each test gets its own window and log; the log holds Seen entries in the order the signals
    // were raised.
    RecordingWindow window;
    std::vector<Seen> log;
};

// ---- which events are hooked ------------------------------------------------

enum class Input { VerticalWheel, HorizontalWheel, LeftPress, RightRelease, MouseMove, KeyPress };

// One row of the filter table: the message list given to Hook, the input to send, and the message
// number both signals must carry.
struct FilterCase
{
    const char* name;
    // An empty list hooks every message the hook translates, as the AllMessages rows show.
    QVector<qint32> messages;
    Input input;
    qint32 expectMessage; // 0: no event raised
};

class MsgHookFilterTest : public MsgHookTest, public ::testing::WithParamInterface<FilterCase>
{
};

TEST_P(MsgHookFilterTest, RaisesBeforeAndAfterOnlyForWantedMessages)
{
    const FilterCase& c = GetParam();
    clsMsgHook hook;
    record(hook, 1, log);
    // record is connected before Hook, so the very first event is already logged.
    hook.Hook(&window, c.messages);
    switch (c.input) {
    case Input::VerticalWheel: sendWheel(window, 120); break;
    case Input::HorizontalWheel: sendWheel(window, 120, {10, 10}, Qt::NoButton, Qt::NoModifier, true); break;
    case Input::LeftPress: QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(7, 9)); break;
    // The press goes first so that the release follows a press. Its own signals are then dropped,
    // leaving only those of the release.
    case Input::RightRelease:
        QTest::mousePress(&window, Qt::RightButton, {}, QPoint(7, 9));
        log.clear();
        QTest::mouseRelease(&window, Qt::RightButton, {}, QPoint(7, 9));
        break;
    // The move is built by hand with no button held; the fixture's mouse tracking is what lets
    // such a move through.
    case Input::MouseMove: {
        QMouseEvent me(QEvent::MouseMove, QPointF(3, 4), window.mapToGlobal(QPointF(3, 4)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier, QPointingDevice::primaryPointingDevice());
        QApplication::sendEvent(&window, &me);
        break;
    }
    case Input::KeyPress: QTest::keyClick(&window, Qt::Key_A); break;
    }
    // An expectMessage of 0 means neither signal may fire.
    if (c.expectMessage == 0) {
        EXPECT_TRUE(log.empty());
        return;
    }
    // Exactly one Before and then one After, each carrying the expected message number.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].when, 'B');
    EXPECT_EQ(log[1].when, 'A');
    EXPECT_EQ(log[0].message.uMsg, c.expectMessage);
    EXPECT_EQ(log[1].message.uMsg, c.expectMessage);
}

// The horizontal wheel and key rows use an empty list, which hooks everything, and still expect
// nothing, so those inputs are never translated at all.
INSTANTIATE_TEST_SUITE_P(
    Messages, MsgHookFilterTest,
    ::testing::Values(FilterCase{"WheelForWheel", {WM_MOUSEWHEEL}, Input::VerticalWheel, WM_MOUSEWHEEL},
                      FilterCase{"PressNotForWheel", {WM_MOUSEWHEEL}, Input::LeftPress, 0},
                      // 779 shares the wheel's remainder by 257; it is a different message all the same.
                      FilterCase{"WheelNotFor779", {779}, Input::VerticalWheel, 0},
                      FilterCase{"HorizontalWheelNeverHooked", {}, Input::HorizontalWheel, 0},
                      FilterCase{"KeysNeverHooked", {}, Input::KeyPress, 0},
                      FilterCase{"AllMessagesWheel", {}, Input::VerticalWheel, WM_MOUSEWHEEL},
                      FilterCase{"AllMessagesLeftPress", {}, Input::LeftPress, WM_LBUTTONDOWN},
                      FilterCase{"AllMessagesRightRelease", {}, Input::RightRelease, WM_RBUTTONUP},
                      FilterCase{"AllMessagesMove", {}, Input::MouseMove, WM_MOUSEMOVE}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- parameters ---------------------------------------------------------------

TEST_F(MsgHookTest, WheelCarriesDeltaHighAndKeyStateLowAndScreenPosition)
{
    // Expected packing: the high word of wParam is the signed delta, -240, and its low word holds
    // the MK_ flags of the held button and modifiers. The low and high words of lParam are screen
    // x and y, not window coordinates.
    clsMsgHook hook;
    record(hook, 1, log);
    hook.Hook(&window, {WM_MOUSEWHEEL});
    sendWheel(window, -240, {12, 34}, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    ASSERT_EQ(log.size(), 2u);
    const WindowMessage& m = log[0].message;
    EXPECT_EQ(highWord(m.wParam), -240);
    EXPECT_EQ(lowWord(m.wParam), MK_LBUTTON | MK_SHIFT | MK_CONTROL);
    const QPoint global = window.mapToGlobal(QPoint(12, 34));
    EXPECT_EQ(lowWord(m.lParam), global.x());
    EXPECT_EQ(highWord(m.lParam), global.y());
    // The window still gets the unchanged delta because no slot rewrote it.
    ASSERT_EQ(window.wheelDeltas.size(), 1u);
    EXPECT_EQ(window.wheelDeltas[0], -240);
}

TEST_F(MsgHookTest, MousePressCarriesButtonStateAndWindowPosition)
{
    clsMsgHook hook;
    record(hook, 1, log);
    hook.Hook(&window, {WM_LBUTTONDOWN});
    QTest::mousePress(&window, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 9));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message.wParam, MK_LBUTTON | MK_SHIFT);
    // For a press, lParam holds window coordinates, 7 and 9 joined by makeLong, unlike the wheel's
    // screen position.
    EXPECT_EQ(log[0].message.lParam, makeLong(7, 9));
    ASSERT_EQ(window.presses.size(), 1u);
    EXPECT_EQ(window.presses[0], QPoint(7, 9));
}

// makeLong puts its first argument in the low 16 bits and its second in the high 16 bits, and each
// half reads back sign-extended. For example, -120 as 16 bits is 0xFF88, so makeLong(5, -120)
// gives 0xFF880005.
TEST(MsgHookWords, SplitAndJoinSignedHalves)
{
    EXPECT_EQ(makeLong(5, -120), qint32(0xFF880005));
    EXPECT_EQ(highWord(makeLong(5, -120)), -120);
    EXPECT_EQ(lowWord(makeLong(-3, 7)), -3);
    EXPECT_EQ(highWord(makeLong(-3, 7)), 7);
}

// ---- cancel and change --------------------------------------------------------

TEST_F(MsgHookTest, CancelInBeforeSkipsWindowAndAfterAndGivesRetVal)
{
    clsMsgHook hook;
    record(hook, 1, log);
    // Setting the message to 0 in Before cancels it, and ret becomes the result reported back.
    QObject::connect(&hook, &clsMsgHook::Before, [](qint32& m, qint32&, qint32&, qint32& ret) {
        m = 0;
        ret = 1;
    });
    hook.Hook(&window, {WM_MOUSEWHEEL});

    // Through the window procedure itself, which reports the result.
    QWheelEvent e(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // Ignored first, so the later check proves the hook itself accepts the cancelled event.
    e.ignore();
    qint32 result = -1;
    // HookWindowProc returns true here and also when nothing was cancelled; result carries the ret
    // that Before set.
    EXPECT_TRUE(HookWindowProc(window, e, result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(e.isAccepted()); // taken: it does not travel on to the parent

    // And as a real event.
    EXPECT_TRUE(sendWheel(window, 120));
    EXPECT_TRUE(window.wheelDeltas.empty());
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].when, 'B');
    EXPECT_EQ(log[1].when, 'B');
}

TEST_F(MsgHookTest, NotCancelledGivesResultZero)
{
    clsMsgHook hook;
    hook.Hook(&window, {WM_MOUSEWHEEL});
    QWheelEvent e(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    // result starts at -1, so reading 0 proves it was written.
    qint32 result = -1;
    EXPECT_TRUE(HookWindowProc(window, e, result));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(window.wheelDeltas.size(), 1u);
}

TEST_F(MsgHookTest, ChangedParametersReachWindowAndAfter)
{
    clsMsgHook hook;
    record(hook, 1, log);
    QObject::connect(&hook, &clsMsgHook::Before, [](qint32&, qint32& w, qint32&, qint32&) {
        // Rewrites wParam: the low word becomes MK_SHIFT and the high word the negated delta, so
        // 120 turns into -120 and the window sees Shift as its modifier.
        w = makeLong(MK_SHIFT, -highWord(w));
    });
    hook.Hook(&window, {WM_MOUSEWHEEL});
    sendWheel(window, 120);
    ASSERT_EQ(window.wheelDeltas.size(), 1u);
    EXPECT_EQ(window.wheelDeltas[0], -120);
    EXPECT_EQ(window.wheelModifiers[0], Qt::ShiftModifier);
    ASSERT_EQ(log.size(), 2u);
    // After sees the rewritten wParam, not the one the wheel produced.
    EXPECT_EQ(highWord(log[1].message.wParam), -120);
}

TEST_F(MsgHookTest, MessageChangedToAnotherKindReachesWindowAsThatKind)
{
    clsMsgHook hook;
    QObject::connect(&hook, &clsMsgHook::Before, [](qint32& m, qint32& w, qint32& l, qint32&) {
        // Turning the wheel into WM_LBUTTONDOWN makes the window get a press at window position
        // (4, 6) instead of any wheel event.
        m = WM_LBUTTONDOWN;
        w = MK_LBUTTON;
        l = makeLong(4, 6);
    });
    hook.Hook(&window, {WM_MOUSEWHEEL});
    sendWheel(window, 120);
    EXPECT_TRUE(window.wheelDeltas.empty());
    ASSERT_EQ(window.presses.size(), 1u);
    EXPECT_EQ(window.presses[0], QPoint(4, 6));
}

// ---- several hooks, removal, lifetime ----------------------------------------------

TEST_F(MsgHookTest, NewestHookFirstAndItsChangesReachOlderHooks)
{
    clsMsgHook older, newer;
    record(older, 1, log);
    record(newer, 2, log);
    // The newer hook sets the delta to 360 in its Before.
    QObject::connect(&newer, &clsMsgHook::Before, [](qint32&, qint32& w, qint32&, qint32&) { w = makeLong(0, 360); });
    older.Hook(&window, {WM_MOUSEWHEEL});
    newer.Hook(&window, {WM_MOUSEWHEEL});
    sendWheel(window, 120);
    ASSERT_EQ(log.size(), 4u);
    // The order is newer Before, older Before, older After, newer After. The older hook already
    // sees 360, so a newer hook's change reaches the older one.
    EXPECT_EQ(log[0].hook, 2);
    EXPECT_EQ(log[1].hook, 1);
    EXPECT_EQ(highWord(log[1].message.wParam), 360);
    EXPECT_EQ(log[2].when, 'A');
    EXPECT_EQ(log[2].hook, 1);
    EXPECT_EQ(log[3].hook, 2);
    // The window gets the rewritten delta once.
    EXPECT_EQ(window.wheelDeltas, std::vector<int>{360});
}

struct RemovalCase
{
    const char* name;
    bool olderFirst;
};

class MsgHookRemovalTest : public MsgHookTest, public ::testing::WithParamInterface<RemovalCase>
{
};

TEST_P(MsgHookRemovalTest, HooksComeOffInAnyOrder)
{
    auto older = std::make_unique<clsMsgHook>();
    auto newer = std::make_unique<clsMsgHook>();
    record(*older, 1, log);
    record(*newer, 2, log);
    older->Hook(&window, {WM_MOUSEWHEEL});
    newer->Hook(&window, {WM_MOUSEWHEEL});

    // A reference to whichever pointer comes off first; remaining is the id of the other hook.
    std::unique_ptr<clsMsgHook>& firstOff = GetParam().olderFirst ? older : newer;
    const int remaining = GetParam().olderFirst ? 2 : 1;
    // Only this hook is unhooked while the other stays on the same window.
    firstOff->Unhook();
    sendWheel(window, 120);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].hook, remaining);

    // Releasing the other one unhooks it; the window then works as before any hook.
    log.clear();
    (GetParam().olderFirst ? newer : older).reset();
    firstOff.reset();
    // Both hooks are now destroyed, the still-hooked one included, which takes it off the window.
    // The wheel raises nothing and reaches the window, once for each of the two sends.
    sendWheel(window, 120);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(window.wheelDeltas.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Order, MsgHookRemovalTest,
                         ::testing::Values(RemovalCase{"OlderFirst", true}, RemovalCase{"NewerFirst", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MsgHookTest, UnhookedWindowIsRehookedLater)
{
    clsMsgHook hook;
    record(hook, 1, log);
    hook.Hook(&window, {WM_MOUSEWHEEL});
    hook.Unhook();
    hook.Unhook(); // nothing hooked: nothing happens
    // hookedWindow is null once the hook is off, and a second Unhook changes nothing.
    EXPECT_EQ(hook.hookedWindow(), nullptr);
    hook.Hook(&window, {WM_MOUSEWHEEL});
    sendWheel(window, 120);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(MsgHookTest, HookMovesToAnotherWindow)
{
    RecordingWindow other;
    other.resize(50, 50);
    clsMsgHook hook;
    record(hook, 1, log);
    hook.Hook(&window, {WM_MOUSEWHEEL});
    // Hooking another window moves the hook, so the first window no longer raises anything.
    hook.Hook(&other, {WM_MOUSEWHEEL});
    sendWheel(window, 120);
    EXPECT_TRUE(log.empty());
    sendWheel(other, 120);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(MsgHookTest, WindowDestroyedFirstEndsTheHook)
{
    auto doomed = std::make_unique<RecordingWindow>();
    clsMsgHook hook;
    hook.Hook(doomed.get(), {WM_MOUSEWHEEL});
    // Destroying the window while it is hooked clears hookedWindow, and Unhook afterwards still
    // runs without it.
    doomed.reset();
    EXPECT_EQ(hook.hookedWindow(), nullptr);
    hook.Unhook();
}

TEST_F(MsgHookTest, HookReleasedInItsOwnBeforeLetsTheMessageGoOn)
{
    auto hook = std::make_unique<clsMsgHook>();
    int afters = 0;
    QObject::connect(hook.get(), &clsMsgHook::After, [&afters](qint32&, qint32&, qint32&) { ++afters; });
    // The Before slot deletes the very hook raising it. The message then still reaches the window,
    // and no After follows.
    QObject::connect(hook.get(), &clsMsgHook::Before, [&hook](qint32&, qint32&, qint32&, qint32&) { hook.reset(); });
    hook->Hook(&window, {WM_MOUSEWHEEL});
    sendWheel(window, 120);
    EXPECT_EQ(hook, nullptr);
    EXPECT_EQ(afters, 0);
    EXPECT_EQ(window.wheelDeltas.size(), 1u);
}

TEST_F(MsgHookTest, InvalidMessageListFailsAndKeepsEarlierHook)
{
    clsMsgHook hook;
    record(hook, 1, log);
    hook.Hook(&window, {WM_MOUSEWHEEL});
    // A negative message number and a null window both fail with error 5. A list naming
    // WM_LBUTTONDOWN twice fails with 457.
    EXPECT_TRUE(failsWith(5, [&] { hook.Hook(&window, {WM_LBUTTONDOWN, -1}); }));
    EXPECT_TRUE(failsWith(5, [&] { hook.Hook(nullptr, {WM_MOUSEWHEEL}); }));
    EXPECT_TRUE(failsWith(457, [&] { hook.Hook(&window, {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONDOWN}); }));
    sendWheel(window, 120);
    // None of the failed calls replaced the earlier hook, so the wheel still logs one Before and
    // one After.
    EXPECT_EQ(log.size(), 2u);
}

} // namespace
