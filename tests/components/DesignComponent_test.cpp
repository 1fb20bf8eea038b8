// The shared behaviour of every component: grip, mouse surface, focus,
// placement and properties by name.
#include "components/dButton.h"
#include "components/dEtikett.h"
#include "platform/RuntimeError.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <cmath>
#include <memory>

using namespace components;

namespace {

// One step of the grip: a component startW by 40 pixels is gripped with the left button and
// dragged dxTwips across and 150 twips down. The minimum width is 300 twips, which a dEtikett may
// reach and a dButton must exceed.
struct GripCase
{
    const char* name;
    bool button;      // dButton (more than) or dEtikett (at least)
    double startW;    // pixels
    double dxTwips;
    double expectW;   // twips after the step
};

class GripStep : public ::testing::TestWithParam<GripCase>
{
};

// Builds either kind on the canvas, so one table covers both minimum rules.
std::unique_ptr<DesignComponent> make(bool button, QWidget* canvas)
{
    if (button)
        return std::make_unique<dButton>(canvas);
    return std::make_unique<dEtikett>(canvas);
}

} // namespace

TEST_P(GripStep, AppliesOnlySizesThatPassTheMinimum)
{
    const GripCase& c = GetParam();
    QWidget canvas;
    auto comp = make(c.button, &canvas);
    // Move takes pixels, so the start is startW * 15 by 600 twips; 600 plus the 150 twips dragged
    // gives the 750 checked below.
    comp->Move(0, 0, c.startW, 40);
    // Button 1 at the grip point (0, 0) starts the resize; gripMove then takes its offsets in
    // twips.
    comp->gripDown(1, 0, 0);
    comp->gripMove(static_cast<float>(c.dxTwips), 150);
    EXPECT_DOUBLE_EQ(comp->Width(), c.expectW);
    // The height follows the pointer whatever became of the width.
    EXPECT_DOUBLE_EQ(comp->Height(), 40 * 15 + 150);
}

// Traced: LabelTo285Refused starts at 20 pixels, which is 300 twips, and 300 - 15 = 285 falls
// short, so 300 stays. ButtonExactly300Refused starts at 315, and 315 - 15 = 300 only equals the
// minimum, so 315 stays. Button301Applied gives 300 + 1 = 301.
INSTANTIATE_TEST_SUITE_P(
    Minimums, GripStep,
    ::testing::Values(GripCase{"LabelFarBelowMinimumKeepsWidth", false, 20, -150, 300},
                      GripCase{"LabelTo285Refused", false, 20, -15, 300},
                      GripCase{"LabelExactly300Applied", false, 21, -15, 300},
                      GripCase{"LabelGrows", false, 20, 150, 450},
                      GripCase{"ButtonExactly300Refused", true, 21, -15, 315},
                      GripCase{"Button301Applied", true, 20, 1, 301},
                      GripCase{"ButtonGrows", true, 20, 30, 330}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignComponentGrip, LabelWidth285StaysWhileHeightFollows)
{
    QWidget canvas;
    dEtikett label(&canvas);
    label.Move(0, 0, 20, 40); // 300 x 600 twips
    label.gripDown(1, 0, 0);
    // Width and height are checked separately: 285 is refused while 600 - 30 = 570 is taken.
    label.gripMove(-15, -30);
    EXPECT_DOUBLE_EQ(label.Width(), 300);
    EXPECT_DOUBLE_EQ(label.Height(), 570);
}

TEST(DesignComponentGrip, NoEventWhenBothSumsAtOrBelowMinimum)
{
    QWidget canvas;
    dEtikett label(&canvas);
    // 20 by 20 pixels is 300 by 300 twips, both exactly at the minimum.
    label.Move(0, 0, 20, 20);
    QSignalSpy resize(&label, &DesignComponent::ObjectResize);
    label.gripDown(1, 0, 0);
    label.gripMove(0, 0); // sums 300 and 300: applied under >= but no event
    EXPECT_EQ(resize.count(), 0);
    // 300 + 30 = 330 twips passes, and ObjectResize reports the size in pixels: 330 / 15 = 22 by
    // 300 / 15 = 20.
    label.gripMove(30, 0);
    ASSERT_EQ(resize.count(), 1);
    EXPECT_EQ(resize.at(0).at(0).toInt(), 22);
    EXPECT_EQ(resize.at(0).at(1).toInt(), 20);
}

TEST(DesignComponentGrip, RightButtonStartsNoResizeButReleaseReports)
{
    QWidget canvas;
    dButton button(&canvas);
    button.Move(0, 0, 100, 30);
    QSignalSpy resized(&button, &DesignComponent::ObjectResized);
    // Button 2 starts no resize, so the gripMove after it leaves the width at 100 * 15 = 1500
    // twips and IsResizing false; gripUp still emits ObjectResized once.
    button.gripDown(2, 0, 0);
    button.gripMove(300, 300);
    EXPECT_DOUBLE_EQ(button.Width(), 1500);
    EXPECT_FALSE(button.IsResizing());
    button.gripUp();
    EXPECT_EQ(resized.count(), 1);
}

// Shows the component on the canvas at the place (pixels), and the canvas.
namespace {
void showAt(QWidget& canvas, DesignComponent& c, QRect place)
{
    c.Move(place.x(), place.y(), place.width(), place.height());
    c.setVisible(true);
    canvas.show();
}
} // namespace

TEST(DesignComponentGrip, RealMouseDragOnGripResizes)
{
    QWidget canvas;
    canvas.resize(400, 300);
    dEtikett label(&canvas);
    showAt(canvas, label, {10, 10, 100, 40});
    // Nothing has the focus here, so the grip is shown by hand to receive the mouse.
    label.lResizer()->show();
    QSignalSpy resized(&label, &DesignComponent::ObjectResized);
    // Pressed at (5, 5) and moved to (15, 10) in grip coordinates, that is 10 pixels across and 5
    // down: 100 by 40 pixels becomes 110 by 45, or 1650 by 675 twips.
    QTest::mousePress(label.lResizer(), Qt::LeftButton, {}, QPoint(5, 5));
    // Built by hand so the move carries the held left button in its buttons while its own button
    // is NoButton, as during a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(15, 10), label.lResizer()->mapToGlobal(QPointF(15, 10)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label.lResizer(), &move);
    QTest::mouseRelease(label.lResizer(), Qt::LeftButton, {}, QPoint(15, 10));
    EXPECT_DOUBLE_EQ(label.Width(), 110 * 15);
    EXPECT_DOUBLE_EQ(label.Height(), 45 * 15);
    EXPECT_EQ(resized.count(), 1);
    // The grip follows the lower right corner.
    EXPECT_EQ(label.lResizer()->pos(), QPoint(110 - 15, 45 - 15));
}

TEST(DesignComponentMouse, SurfaceForwardsEventsInTwips)
{
    QWidget canvas;
    canvas.resize(300, 200);
    dButton button(&canvas);
    showAt(canvas, button, {0, 0, 100, 30});
    QSignalSpy down(&button, &DesignComponent::MouseDown);
    QSignalSpy up(&button, &DesignComponent::MouseUp);
    // Left button with Shift at (4, 6) pixels: MouseDown carries button 1, shift state 1 and 4 *
    // 15 = 60 by 6 * 15 = 90 twips.
    QTest::mousePress(&button, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 6));
    // The release uses the right button with Control, so MouseUp reports 2 for both; button and
    // shift state come from the release itself, not from the press.
    QTest::mouseRelease(&button, Qt::RightButton, Qt::ControlModifier, QPoint(4, 6));
    ASSERT_EQ(down.count(), 1);
    EXPECT_EQ(down.at(0).at(0).toInt(), 1);
    EXPECT_EQ(down.at(0).at(1).toInt(), 1);
    EXPECT_FLOAT_EQ(down.at(0).at(2).toFloat(), 60);
    EXPECT_FLOAT_EQ(down.at(0).at(3).toFloat(), 90);
    ASSERT_EQ(up.count(), 1);
    EXPECT_EQ(up.at(0).at(0).toInt(), 2);
    EXPECT_EQ(up.at(0).at(1).toInt(), 2);
}

// Mouse events sent to a button of 100 x 30 pixels, and which of them its
// mouse surface forwards (the rest pass on to what lies beneath).
struct MouseStep
{
    // One event sent to the button: its type, its position in the button's own pixels, the button
    // that changed and the buttons held after it.
    QEvent::Type type;
    QPoint at;
    Qt::MouseButton button;
    Qt::MouseButtons buttons;
};
struct Forwarded
{
    const char* signal; // "down", "move" or "up"
    float x, y;         // twips
};
// A named sequence of steps and the exact signals, in order, that it must produce; an empty list
// means nothing may be forwarded.
struct SurfaceCase
{
    const char* name;
    std::vector<MouseStep> steps;
    std::vector<Forwarded> forwarded;
};

class MouseSurfaceSteps : public ::testing::TestWithParam<SurfaceCase>
{
};

TEST_P(MouseSurfaceSteps, ForwardsWhatFallsOnItOrFollowsItsPress)
{
    QWidget canvas;
    canvas.resize(300, 200);
    dButton button(&canvas);
    showAt(canvas, button, {50, 50, 100, 30});
    std::vector<std::string> got;
    // Each connection records the signal name with its coordinates truncated to whole twips, so
    // the whole sequence, order included, is compared in one check.
    const auto record = [&](const char* name) {
        return [&got, name](int16_t, int16_t, float x, float y) {
            got.push_back(std::string(name) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
        };
    };
    QObject::connect(&button, &DesignComponent::MouseDown, record("down"));
    QObject::connect(&button, &DesignComponent::MouseMove, record("move"));
    QObject::connect(&button, &DesignComponent::MouseUp, record("up"));
    for (const MouseStep& step : GetParam().steps) {
        // Positions are relative to the button; the global position is mapped from them so both
        // agree with where the button lies on the canvas.
        QMouseEvent e(step.type, QPointF(step.at), button.mapToGlobal(QPointF(step.at)), step.button, step.buttons,
                      Qt::NoModifier);
        QApplication::sendEvent(&button, &e);
    }
    std::vector<std::string> expected;
    for (const Forwarded& f : GetParam().forwarded)
        expected.push_back(std::string(f.signal) + " " + std::to_string(int(f.x)) + " " + std::to_string(int(f.y)));
    EXPECT_EQ(got, expected);
}

// Short names keep the table below readable.
constexpr auto Press = QEvent::MouseButtonPress;
constexpr auto Moving = QEvent::MouseMove;
constexpr auto Release = QEvent::MouseButtonRelease;

// Traced: (10, 20) pixels gives 150 by 300 twips. (-5, 40) lies left of the 100 by 30 button with
// no button held, so nothing is forwarded. (120, 6) lies right of it, so even a press is not
// taken.
INSTANTIATE_TEST_SUITE_P(
    OnAButton, MouseSurfaceSteps,
    ::testing::Values(
        SurfaceCase{"ClickOnTheSurface",
                    {{Press, {4, 6}, Qt::LeftButton, Qt::LeftButton}, {Release, {4, 6}, Qt::LeftButton, {}}},
                    {{"down", 60, 90}, {"up", 60, 90}}},
        SurfaceCase{"MoveWithoutAButtonOverIt", {{Moving, {10, 20}, Qt::NoButton, {}}}, {{"move", 150, 300}}},
        SurfaceCase{"MoveWithoutAButtonBesideIt", {{Moving, {-5, 40}, Qt::NoButton, {}}}, {}},
        // A drag holds the mouse: its moves and release beside the
        // component are the surface's, measured from its corner.
        SurfaceCase{"DragLeavesTheComponent",
                    {{Press, {4, 6}, Qt::LeftButton, Qt::LeftButton},
                     {Moving, {-20, 50}, Qt::NoButton, Qt::LeftButton},
                     {Release, {-20, 50}, Qt::LeftButton, {}}},
                    {{"down", 60, 90}, {"move", -300, 750}, {"up", -300, 750}}},
        SurfaceCase{"TheHoldEndsWithTheRelease",
                    {{Press, {4, 6}, Qt::LeftButton, Qt::LeftButton},
                     {Release, {4, 6}, Qt::LeftButton, {}},
                     {Moving, {-20, 50}, Qt::NoButton, {}}},
                    {{"down", 60, 90}, {"up", 60, 90}}},
        // A release that another window took: the next move without a
        // button beside the component is not the surface's.
        SurfaceCase{"AHoldWithoutItsReleaseEndsWithTheButtons",
                    {{Press, {4, 6}, Qt::LeftButton, Qt::LeftButton}, {Moving, {-20, 50}, Qt::NoButton, {}}},
                    {{"down", 60, 90}}},
        SurfaceCase{"PressBesideIt", {{Press, {120, 6}, Qt::LeftButton, Qt::LeftButton}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Most components are never selected: the grip widget is made only when
// it is first needed, hidden, at its place in the lower right corner.
TEST(DesignComponentGrip, IsMadeWhenFirstNeeded)
{
    QWidget canvas;
    canvas.resize(300, 200);
    dButton button(&canvas);
    showAt(canvas, button, {0, 0, 100, 30});
    // hasGrip is already true while no child widget exists; the first lResizer call creates the
    // grip.
    EXPECT_TRUE(button.hasGrip());
    EXPECT_TRUE(button.findChildren<QWidget*>().isEmpty());
    QWidget* grip = button.lResizer();
    ASSERT_NE(grip, nullptr);
    EXPECT_EQ(grip->objectName(), QStringLiteral("lResizer"));
    EXPECT_FALSE(grip->isVisibleTo(&button));
    // The grip stands gripRule().offset pixels in from the lower right corner; the dEtikett tests
    // show an offset of 15.
    EXPECT_EQ(grip->pos(), QPoint(100 - button.gripRule().offset, 30 - button.gripRule().offset));
    // A second call returns the same widget and makes no new one.
    EXPECT_EQ(button.lResizer(), grip);
    // Moving to 120 by 40 pixels carries the existing grip along with the corner.
    button.Move(0, 0, 120, 40);
    EXPECT_EQ(grip->pos(), QPoint(120 - button.gripRule().offset, 40 - button.gripRule().offset));
}

TEST(DesignComponentFocus, GripShowsOnlyWithFocus)
{
    QWidget canvas;
    canvas.resize(300, 200);
    dEtikett a(&canvas), b(&canvas);
    a.Move(0, 0, 50, 30);
    b.Move(0, 50, 50, 30);
    a.setVisible(true);
    b.setVisible(true);
    canvas.show();
    QApplication::setActiveWindow(&canvas);
    // The canvas window is made active first, so the focus changes below take effect at once.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas));
    // The canvas takes the focus: nothing is selected.
    canvas.setFocusPolicy(Qt::StrongFocus);
    canvas.setFocus();
    // isVisibleTo(&a) asks whether the grip itself is shown within the component, whether or not
    // the window is on screen.
    EXPECT_FALSE(a.lResizer()->isVisibleTo(&a));
    QSignalSpy gotFocus(&a, &DesignComponent::GotFocus);
    // SetFocus shows a's grip and emits GotFocus; the test asks only for at least one GotFocus.
    a.SetFocus();
    EXPECT_TRUE(a.lResizer()->isVisibleTo(&a));
    EXPECT_GE(gotFocus.count(), 1);
    // Moving the focus to b hides a's grip and shows only b's.
    b.SetFocus();
    EXPECT_FALSE(a.lResizer()->isVisibleTo(&a));
    EXPECT_TRUE(b.lResizer()->isVisibleTo(&b));
}

// A loader sets the focus on every component while another window is
// active; when the canvas's window comes back, only the last one shows its grip.
TEST(DesignComponentFocus, OnlyTheLastFocusedShowsItsGripWhileAnotherWindowIsActive)
{
    QWidget canvas;
    canvas.resize(300, 200);
    dEtikett a(&canvas), b(&canvas);
    dButton c(&canvas);
    a.Move(0, 0, 50, 30);
    b.Move(0, 50, 50, 30);
    c.Move(0, 100, 80, 30);
    for (DesignComponent* d : {static_cast<DesignComponent*>(&a), static_cast<DesignComponent*>(&b),
                               static_cast<DesignComponent*>(&c)})
        d->setVisible(true);
    canvas.show();
    QWidget other;
    other.resize(100, 100);
    other.move(400, 0);
    other.show();
    // The grips are checked before the canvas window ever becomes active, so they must follow the
    // SetFocus calls themselves.
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    // Each call shows its own component's grip and hides the one shown before, so after the three
    // only c's grip is visible.
    a.SetFocus();
    b.SetFocus();
    c.SetFocus();
    EXPECT_FALSE(a.lResizer()->isVisibleTo(&a));
    EXPECT_FALSE(b.lResizer()->isVisibleTo(&b));
    EXPECT_TRUE(c.lResizer()->isVisibleTo(&c));

    // Once the canvas window is active, c holds the focus and the grips are unchanged: a and b do
    // not show theirs again.
    QApplication::setActiveWindow(&canvas);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&canvas));
    EXPECT_TRUE(c.hasFocus());
    EXPECT_FALSE(a.lResizer()->isVisibleTo(&a));
    EXPECT_FALSE(b.lResizer()->isVisibleTo(&b));
    EXPECT_TRUE(c.lResizer()->isVisibleTo(&c));
}

TEST(DesignComponentPlacement, HostViewIsCanvasPixels)
{
    QWidget canvas;
    dEtikett label(&canvas);
    // Position and size are canvas pixels and may be fractional; Left keeps 12.5 while the
    // widget's integer position rounds it to 12.
    label.Move(12.5, 7, 80, 24);
    EXPECT_FLOAT_EQ(label.Left(), 12.5f);
    EXPECT_EQ(label.pos(), QPoint(12, 7)); // half to even
    // The Width property reads back in pixels while Width() returns twips: 80 * 15 = 1200.
    EXPECT_FLOAT_EQ(label.getProperty("Width").toFloat(), 80);
    EXPECT_DOUBLE_EQ(label.Width(), 1200);
    EXPECT_FLOAT_EQ(label.ScaleHeight(), 24);
    // A text value is converted to a number; ScaleHeight gives the height in pixels.
    label.setProperty("Height", QStringLiteral("30"));
    EXPECT_FLOAT_EQ(label.ScaleHeight(), 30);
    // The grip sits at the offset from the lower right corner, even while hidden.
    EXPECT_EQ(label.lResizer()->pos(), QPoint(80 - 15, 30 - 15));
    // imgBorder covers the whole component at its new 80 by 30 pixels.
    EXPECT_EQ(label.imgBorder()->geometry(), QRect(0, 0, 80, 30));
}

TEST(DesignComponentPlacement, PictureIsMadeOnlyAtThePlacedSize)
{
    // A picture at Qt's default size of a new child would be allocated and
    // filled for every component a project file creates, only to be dropped.
    QWidget canvas;
    dEtikett label(&canvas);
    // Before the first Move the surface's image holds no bytes; Move allocates it at exactly the
    // placed size.
    EXPECT_EQ(label.surface().image().sizeInBytes(), 0);
    label.Move(0, 0, 80, 24);
    EXPECT_EQ(label.surface().image().size(), QSize(80, 24));
}

// A property name, a value it must refuse, and the failure number setProperty must throw for it.
struct BadValue
{
    const char* name;
    const char* property;
    QVariant value;
    int error;
};

class PropertyFailure : public ::testing::TestWithParam<BadValue>
{
};

TEST_P(PropertyFailure, FailsWithTheRuntimeErrorOfTheConversion)
{
    QWidget canvas;
    dEtikett label(&canvas);
    // 80 by 24 pixels is 1200 by 360 twips, the values checked after the failure.
    label.Move(10, 20, 80, 24);
    try {
        label.setProperty(GetParam().property, GetParam().value);
        // FAIL returns from the test body, so the checks after the catch run only when setProperty
        // has thrown.
        FAIL() << "no failure";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), GetParam().error);
    }
    // Nothing of the refused value is stored.
    EXPECT_DOUBLE_EQ(label.Width(), 1200);
    EXPECT_DOUBLE_EQ(label.Height(), 360);
    EXPECT_EQ(label.size(), QSize(80, 24));
}

// 40000 exceeds 32767, the largest signed 16-bit value. NaN in either size fails like a negative
// width, while an infinite size fails with the number of the 16-bit case. Colour is not a property
// of dEtikett.
INSTANTIATE_TEST_SUITE_P(
    ByName, PropertyFailure,
    ::testing::Values(BadValue{"TextIntoNumber", "FontSize", QStringLiteral("groß"), 13},
                      BadValue{"Beyond16Bit", "Align", 40000, 6},
                      BadValue{"UnknownProperty", "Colour", 1, 438},
                      BadValue{"NegativeWidth", "Width", -1, 380},
                      BadValue{"WidthNotANumber", "Width", std::nan(""), 380},
                      BadValue{"HeightNotANumber", "Height", std::nanf(""), 380},
                      BadValue{"HeightInfinite", "Height", HUGE_VAL, 6},
                      BadValue{"WidthMinusInfinite", "Width", -HUGE_VAL, 6}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesignComponentProperties, NamesAreCaseInsensitiveAndConverted)
{
    QWidget canvas;
    dEtikett label(&canvas);
    // The lower-case name reaches FontSize, and the text 12 is converted to a number.
    label.setProperty("fontsize", QStringLiteral("12"));
    EXPECT_EQ(label.FontSize(), 12);
    // An integer stored into Caption becomes its text.
    label.setProperty("Caption", 42);
    EXPECT_EQ(label.Caption(), QStringLiteral("42"));
    label.setProperty("ObjectName", QStringLiteral("hatEtikett1"));
    EXPECT_EQ(label.getProperty("objectname").toString(), QStringLiteral("hatEtikett1"));
    // Name is not in the property list, yet it reads back the class name rather than the
    // ObjectName set just before.
    EXPECT_EQ(label.getProperty("Name").toString(), QStringLiteral("dEtikett"));
    EXPECT_EQ(label.propertyNames(),
              QStringList({"Caption", "Align", "FontSize", "ObjectName"}));
}
