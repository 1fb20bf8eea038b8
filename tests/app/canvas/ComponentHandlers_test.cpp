/*
 * Tests how the canvas's component handlers select, drag, snap and resize design components. Some
 * tests call the handlers directly with positions in twips, and others send real Qt mouse events
 * with positions in pixels. Each test places components through the shared canvas fixture. It then
 * checks the component's position, the selection and drag flags in state, the status panels, and
 * the rebuild counter loads. A last test saves the design, reads it back, and checks that the
 * loaded components still take the mouse.
 */
#include "app/canvas/ComponentHandlers.h"

#include "CanvasTestSupport.h"
#include "platform/Cp1252.h"
#include "project/KVIReader.h"
#include "project/KVIWriter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using components::DesignComponent;

namespace {

// Joins gtest's fixture to the canvas fixture, so each test gets a fresh canvas, handlers and
// state; at() reads a component's top-left corner as a point for direct comparison.
class ComponentHandlersTest : public ::testing::Test, public canvastest::CanvasFixture
{
protected:
    QPointF at(const DesignComponent* c) const { return {c->Left(), c->Top()}; }
};

TEST_F(ComponentHandlersTest, EventValuesInTwipsMoveByOneFifteenth)
{
    DesignComponent* c = place(2, 100, 100, 80, 25);
    // Direct handler calls take twips: the 30-twip move from 10 to 40 divided by 15 gives 2
    // pixels, so Left goes from 100 to 102.
    handlers.MouseDown(c, 1, 0, 10, 5);
    handlers.MouseMove(c, 1, 0, 40, 5);
    EXPECT_EQ(at(c), QPointF(102, 100));
    // A move alone triggers no rebuild; the drop tests show that only the release does, with loads
    // reaching 1.
    EXPECT_EQ(loads, 0); // no rebuild while moving
}

TEST_F(ComponentHandlersTest, RealDragFollowsThePointer)
{
    activate();
    DesignComponent* c = place(2, 100, 100, 80, 25);
    QWidget* face = c; // its mouse surface covers it
    // Real events arrive in pixels, so the 30-pixel move from 10 to 40 shifts Left by a full 30,
    // to 130.
    QTest::mousePress(face, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(state.SelectedComponent, c);
    QTest::mouseMove(face, QPoint(40, 5));
    EXPECT_EQ(at(c), QPointF(130, 100));
    // The pointer stands at the grab point again.
    QTest::mouseRelease(face, Qt::LeftButton, {}, QPoint(10, 5));
    // The release comes at the grab point because the component has followed the pointer; if it
    // came at 40 instead, the component would move on again.
    EXPECT_EQ(at(c), QPointF(130, 100));
    EXPECT_FALSE(state.IsMoving);
}

struct DropCase
{
    const char* name;
    bool snapping;
    QPointF standing;
    QPointF dropped;
};

std::ostream& operator<<(std::ostream& os, const DropCase& c) { return os << c.name; }

class DropTest : public ::testing::TestWithParam<DropCase>, public canvastest::CanvasFixture
{
};

// A press and a release at the same point with no move between them still snaps the position and
// rebuilds exactly once.
TEST_P(DropTest, ReleaseSnapsThePosition)
{
    const DropCase& d = GetParam();
    snapping = d.snapping;
    DesignComponent* c = place(1, d.standing.x(), d.standing.y(), 100, 20);
    handlers.MouseDown(c, 1, 0, 0, 0);
    handlers.MouseUp(c, 1, 0, 0, 0);
    EXPECT_EQ(QPointF(c->Left(), c->Top()), d.dropped);
    EXPECT_EQ(loads, 1);
}

// With the grid on, positive values go to the nearest multiple of 10 (23.4 to 20, 47 to 50, 13 to
// 10). Negative values go to the grid line towards zero (-13 to -10, -7 to 0). With the grid off,
// 23.4 only loses its fraction.
INSTANTIATE_TEST_SUITE_P(Cases, DropTest,
                         ::testing::Values(DropCase{"GridOn", true, {23.4, 47}, {20, 50}},
                                           DropCase{"GridOff", false, {23.4, 47}, {23, 47}},
                                           DropCase{"ClickWithoutMove", true, {13, 13}, {10, 10}},
                                           DropCase{"NegativeTowardsZero", true, {-13, -7}, {-10, 0}}),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

TEST_F(ComponentHandlersTest, ClickSelectsAndSnaps)
{
    activate();
    DesignComponent* c = place(1, 13, 13, 100, 20);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(state.SelectedComponent, c);
    EXPECT_EQ(at(c), QPointF(10, 10));
    EXPECT_EQ(gridCategories().value(0), QStringLiteral("Allgemein"));
}

TEST_F(ComponentHandlersTest, RightButtonSelectsWithoutMovingAndItsReleaseSnaps)
{
    activate();
    DesignComponent* c = place(1, 13, 13, 100, 20);
    QWidget* face = c; // its mouse surface covers it
    // A right press selects the component but starts no drag, so the following move leaves it at
    // 13,13.
    QTest::mousePress(face, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(state.SelectedComponent, c);
    EXPECT_FALSE(state.IsMoving);
    QTest::mouseMove(face, QPoint(50, 30));
    EXPECT_EQ(at(c), QPointF(13, 13));
    QTest::mouseRelease(face, Qt::RightButton, {}, QPoint(50, 30));
    // Releasing the right button still snaps the position, here 13,13 to 10,10.
    EXPECT_EQ(at(c), QPointF(10, 10));
}

TEST_F(ComponentHandlersTest, APressWhileMovingKeepsTheGrabPoint)
{
    DesignComponent* c = place(1, 100, 100, 100, 20);
    handlers.MouseDown(c, 1, 0, 30, 30);
    // A second press while a drag runs keeps the first grab point, so the 30-twip move from 30 to
    // 60 gives 2 pixels, landing at 102.
    handlers.MouseDown(c, 1, 0, 300, 300);
    EXPECT_EQ(state.StartX, 30);
    handlers.MouseMove(c, 1, 0, 60, 30);
    EXPECT_EQ(at(c), QPointF(102, 100));
}

TEST_F(ComponentHandlersTest, AMoveWithoutAButtonEndsALostDrag)
{
    DesignComponent* dragged = place(1, 100, 100, 100, 20);
    DesignComponent* passed = place(1, 300, 100, 100, 20);
    handlers.MouseDown(dragged, 1, 0, 0, 0);
    // The release never came; the pointer passes over another component.
    handlers.MouseMove(passed, 0, 0, 150, 150);
    EXPECT_FALSE(state.IsMoving);
    EXPECT_EQ(at(passed), QPointF(300, 100));
    // Because IsMoving is now false, even a later move with the button down leaves the first
    // component where it was.
    handlers.MouseMove(dragged, 1, 0, 150, 150);
    EXPECT_EQ(at(dragged), QPointF(100, 100));
}

struct GripCase
{
    const char* name;
    int typeCode;
    bool snapping;
    QSizeF released;
    QSizeF expected;
};

std::ostream& operator<<(std::ostream& os, const GripCase& c) { return os << c.name; }

class GripReleaseTest : public ::testing::TestWithParam<GripCase>, public canvastest::CanvasFixture
{
};

TEST_P(GripReleaseTest, SnapsTheSelectionsSize)
{
    const GripCase& g = GetParam();
    snapping = g.snapping;
    DesignComponent* c = place(g.typeCode, 10, 10, 60, 20);
    c->SetFocus();
    c->setCanvasWidth(g.released.width());
    c->setCanvasHeight(g.released.height());
    panels[3] = QStringLiteral("B = 123 / H = 47");
    const int before = loads;
    // gripUp snaps the size to the grid, clears panel 3 and rebuilds once; type 9 keeps its height
    // of 20 and snaps only the width, 123 to 120.
    c->gripUp();
    EXPECT_EQ(QSizeF(c->CanvasWidth(), c->CanvasHeight()), g.expected);
    EXPECT_TRUE(panels[3].isEmpty());
    EXPECT_EQ(loads, before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GripReleaseTest,
    ::testing::Values(GripCase{"GridOn", 1, true, {123, 47}, {120, 50}},
                      GripCase{"GridOff", 1, false, {123, 47}, {123, 47}},
                      GripCase{"ComboKeepsItsHeight", 9, true, {123, 47}, {120, 20}}),
    [](const ::testing::TestParamInfo<GripCase>& info) { return std::string(info.param.name); });

TEST_F(ComponentHandlersTest, ResizeShowsTheSizeInPanelThree)
{
    DesignComponent* c = place(1, 10, 10, 60, 20);
    c->SetFocus();
    emit c->ObjectResize(150, 20);
    EXPECT_EQ(panels[3], QStringLiteral("B = 150 / H = 20"));
    emit c->ObjectResized();
    EXPECT_TRUE(panels[3].isEmpty());
}

TEST_F(ComponentHandlersTest, MediaComponentsHaveNoResizeHandlers)
{
    // Types 13, 14 and 15 get no resize handler, so the resize signal writes nothing to panel 3.
    for (int type : {13, 14, 15}) {
        DesignComponent* c = place(type, 10, 10, 64, 64);
        c->SetFocus();
        emit c->ObjectResize(150, 20);
        EXPECT_TRUE(panels[3].isEmpty()) << type;
    }
}

TEST_F(ComponentHandlersTest, GripReleaseWithNothingSelectedDoesNothing)
{
    DesignComponent* c = place(1, 10, 10, 63, 27);
    c->SetFocus();
    // Giving the canvas focus clears the selection, so the grip release finds nothing to snap and
    // the odd size 63 by 27 stays.
    gestures.picContainer_GotFocus();
    const int before = loads;
    handlers.ObjectResized();
    EXPECT_EQ(QSizeF(c->CanvasWidth(), c->CanvasHeight()), QSizeF(63, 27));
    EXPECT_EQ(loads, before);
}

TEST_F(ComponentHandlersTest, ComponentsOfAnOpenedFileCanBeSelectedAndMoved)
{
    activate();
    place(1, 10, 10, 100, 20);
    place(2, 10, 50, 80, 25);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("projekt.kvi"));
    // The design is written as KVI text, encoded in CP1252, and read back, which replaces the
    // placed components with loaded ones.
    platform::writeFileBytes(path, platform::encodeCp1252(project::GenerateKVICode(model)));

    project::ReadKVIFile(model, path);
    // Flushing deferred deletes destroys the replaced components before the test uses the new
    // ones.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(notices.reports.empty());
    DesignComponent* button = model.list(2).at(1);
    EXPECT_EQ(state.SelectedComponent, button); // the last one loaded

    DesignComponent* label = model.list(1).at(1);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(state.SelectedComponent, label);
    QTest::mouseMove(label, QPoint(25, 15));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
    // The 20-by-10 pixel drag from 5,5 to 25,15 moves the loaded label from 10,10 to 30,20, which
    // is already on the grid.
    EXPECT_EQ(at(label), QPointF(30, 20));
}

} // namespace
