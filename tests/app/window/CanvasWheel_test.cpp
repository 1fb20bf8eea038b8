// The wheel over the canvas scrolls it as its scroll bars would.
#include "MainWindowFixture.h"

#include "app/canvas/DesignCanvas.h"
#include "app/window/CanvasWheel.h"
#include "controls/ctlScrollH.h"
#include "controls/ctlScrollV.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace {

using apptest::MainWindowFixture;

struct WheelCase
{
    const char* name;
    QPoint angle;
    Qt::KeyboardModifiers modifiers;
    int notches;          // events sent
    QPoint expectCanvas;  // the canvas's place afterwards
};

class CanvasWheelTest : public MainWindowFixture, public ::testing::WithParamInterface<WheelCase>
{
};

// The default design in the window as created: vertical range 0..12,
// horizontal 0..22, 8 pixels a step, six steps a notch.
TEST_P(CanvasWheelTest, ScrollsTheCanvas)
{
    app::frmMain& w = buildAndShow();
    const WheelCase& c = GetParam();
    // Through the window system, as a real wheel arrives: over the canvas,
    // which passes it on to its viewport.
    const QPoint global = w.picContainer()->mapToGlobal(QPoint(30, 30));
    for (int i = 0; i < c.notches; ++i) {
        QWindowSystemInterface::handleWheelEvent(w.windowHandle(), w.windowHandle()->mapFromGlobal(global), global,
                                                 QPoint(), c.angle, c.modifiers);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    EXPECT_EQ(w.picContainer()->pos(), c.expectCanvas);
    EXPECT_EQ(w.vScroll()->Value(), -c.expectCanvas.y() / 8);
    EXPECT_EQ(w.hScroll()->Value(), -c.expectCanvas.x() / 8);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasWheelTest,
    ::testing::Values(WheelCase{"DownOneNotch", {0, -120}, Qt::NoModifier, 1, {0, -48}},
                      WheelCase{"DownToTheEnd", {0, -120}, Qt::NoModifier, 5, {0, -96}},
                      WheelCase{"UpAtTheTopStays", {0, 120}, Qt::NoModifier, 1, {0, 0}},
                      WheelCase{"ShiftScrollsSideways", {0, -120}, Qt::ShiftModifier, 2, {-96, 0}},
                      WheelCase{"SidewaysWheel", {-120, 0}, Qt::NoModifier, 1, {-48, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

using CanvasPages = MainWindowFixture;

TEST_F(CanvasPages, TrackPressPagesTheCanvasByItsVisibleSize)
{
    app::frmMain& w = buildAndShow();
    // The visible part is 475 x 392 pixels: pages of 59 and 49 steps.
    EXPECT_EQ(w.hScroll()->LargeChange(), 59);
    EXPECT_EQ(w.vScroll()->LargeChange(), 49);
    setInnerSize(600, 300);
    EXPECT_EQ(w.hScroll()->LargeChange(), (600 - 370 - 20) / 8);
    EXPECT_EQ(w.vScroll()->LargeChange(), (300 - 40 - 20) / 8);
    QTest::mouseClick(w.vScroll(), Qt::LeftButton, {}, QPoint(9, w.vScroll()->height() - 30));
    ASSERT_EQ(w.vScroll()->Maximum(), 31);
    EXPECT_EQ(w.vScroll()->Value(), 30);
    EXPECT_EQ(w.picContainer()->y(), -8 * w.vScroll()->Value());
}

} // namespace
