#include "components/ComponentLayer.h"

#include "components/dButton.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

using namespace components;

namespace {

// One step on a canvas: make component `index` (at x, y with size w x h,
// hidden), show it, or move it to (x, y).
struct Step
{
    enum Kind { Make, Show, MoveTo, Resize };
    Kind kind;
    int index;
    int x = 0, y = 0, w = 0, h = 0;
};

Step make(int i, int x, int y, int w, int h) { return {Step::Make, i, x, y, w, h}; }
Step show(int i) { return {Step::Show, i}; }
Step moveTo(int i, int x, int y) { return {Step::MoveTo, i, x, y}; }
Step resize(int i, int w, int h) { return {Step::Resize, i, 0, 0, w, h}; }

// A canvas with its components, built step by step.
struct Canvas
{
    explicit Canvas(bool layered)
    {
        widget.resize(2400, 1400);
        if (layered)
            ComponentLayer::enableOn(&widget);
    }
    void run(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Make: {
                auto* b = new dButton(&widget);
                b->Move(s.x, s.y, s.w, s.h);
                b->setProperty("Caption", QStringLiteral("Knopf %1").arg(s.index));
                if (static_cast<int>(parts.size()) <= s.index)
                    parts.resize(s.index + 1);
                parts[s.index] = b;
                break;
            }
            case Step::Show:
                parts[s.index]->setVisible(true);
                break;
            case Step::MoveTo:
                parts[s.index]->setLeft(s.x);
                parts[s.index]->setTop(s.y);
                break;
            case Step::Resize:
                parts[s.index]->setCanvasWidth(s.w);
                parts[s.index]->setCanvasHeight(s.h);
                break;
            }
        }
    }
    QImage picture() { return widget.grab().toImage(); }

    QWidget widget;
    std::vector<DesignComponent*> parts;
};

struct PictureCase
{
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class LayeredCanvas : public ::testing::TestWithParam<PictureCase>
{
};

} // namespace

// Grouping the components into layers changes no pixel: a later component
// lies above an earlier one wherever they overlap, also when they were made
// in different squares, shown in another order or moved onto each other
// (shown in the other order, their layers are made in the other order).
TEST_P(LayeredCanvas, ShowsWhatAPlainCanvasShows)
{
    Canvas plain(false), layered(true);
    plain.run(GetParam().steps);
    layered.run(GetParam().steps);
    for (size_t i = 0; i < layered.parts.size(); ++i) {
        EXPECT_EQ(layered.parts[i]->Left(), plain.parts[i]->Left()) << i;
        EXPECT_EQ(ComponentLayer::canvasPosition(layered.parts[i]), plain.parts[i]->pos()) << i;
    }
    EXPECT_NE(layered.parts.front()->parentWidget(), &layered.widget);
    EXPECT_TRUE(layered.picture() == plain.picture());
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LayeredCanvas,
    ::testing::Values(
        PictureCase{"ApartInSeveralSquares",
                    {make(0, 10, 10, 100, 30), make(1, 1100, 20, 100, 30), make(2, 30, 1100, 100, 30), show(0),
                     show(1), show(2)}},
        PictureCase{"LaterAboveEarlierAcrossASquaresEdge",
                    {make(0, 1000, 10, 100, 40), make(1, 1040, 25, 100, 40), show(0), show(1)}},
        PictureCase{"ShownInTheOtherOrder",
                    {make(0, 1000, 10, 100, 40), make(1, 1040, 25, 100, 40), show(1), show(0)}},
        PictureCase{"LaterMovedOntoEarlier",
                    {make(0, 10, 10, 100, 40), make(1, 1500, 10, 100, 40), show(1), show(0), moveTo(1, 40, 20)}},
        PictureCase{"EarlierMovedOntoLater",
                    {make(0, 10, 10, 100, 40), make(1, 1500, 10, 100, 40), show(1), show(0), moveTo(0, 1530, 20)}},
        PictureCase{"GrownOverANeighbourInAnotherSquare",
                    {make(0, 980, 10, 40, 40), make(1, 1030, 10, 60, 40), make(2, 1200, 10, 60, 40), show(2),
                     show(1), show(0), resize(0, 250, 60)}},
        PictureCase{"MovedPastTheTopLeftCorner",
                    {make(0, 10, 10, 100, 40), make(1, 200, 10, 100, 40), show(0), show(1), moveTo(1, -30, -15)}},
        // Shown later than the component it overlaps but made earlier, a
        // component lies below it only when it finds that component's layer.
        PictureCase{"OverALayerGrownInFromTheNeighbouringSquare",
                    {make(0, 1200, 20, 60, 40), make(1, 900, 10, 400, 40), show(1), show(0)}},
        PictureCase{"OverALayerWiderThanManySquares",
                    {make(0, 1500, 30, 60, 40), make(1, 10, 10, 30000, 50), make(2, 20000, 20, 40, 40),
                     make(3, 40, 900, 40, 9000), show(1), show(3), show(0), show(2), moveTo(2, 60, 2000)}},
        PictureCase{"WiderThanManySquaresOverOthers",
                    {make(0, 300, 20, 60, 40), make(1, 5000, 20, 60, 40), make(2, 10, 10, 30000, 50),
                     make(3, 1500, 30, 60, 40), show(0), show(1), show(2), show(3)}},
        PictureCase{"AtNegativeCanvasCoordinates",
                    {make(0, 10, -20, 100, 40), make(1, -20, 60, 100, 40), make(2, 40, -1040, 100, 1050),
                     make(3, -1040, 40, 1050, 40), show(2), show(3), show(0), show(1)}},
        PictureCase{"InTheSquareOfALayerThatWentAway",
                    {make(0, 1500, 300, 60, 40), make(1, 10, 10, 100, 40), make(2, 1500, 10, 100, 40), show(1),
                     show(2), moveTo(1, 1530, 20), moveTo(1, 1520, 290), show(0), make(3, 1900, 600, 40, 40),
                     show(3), make(4, 1920, 610, 40, 40), show(4)}},
        PictureCase{"WhereLayersMergedWhenOneWasShown",
                    {make(0, 1150, 30, 60, 40), make(1, 940, 10, 100, 40), make(2, 1100, 10, 100, 40),
                     make(3, 1000, 20, 120, 30), show(1), show(2), show(3), show(0)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Wherever components were shown, moved or resized, the shown ones that
// overlap lie in one layer.
TEST_P(LayeredCanvas, OverlappingShownComponentsShareALayer)
{
    Canvas layered(true);
    layered.run(GetParam().steps);
    const std::vector<DesignComponent*>& parts = layered.parts;
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) {
            const QRect a(ComponentLayer::canvasPosition(parts[i]), parts[i]->size());
            const QRect b(ComponentLayer::canvasPosition(parts[j]), parts[j]->size());
            if (!parts[i]->isHidden() && !parts[j]->isHidden() && a.intersects(b))
                EXPECT_EQ(parts[i]->parentWidget(), parts[j]->parentWidget()) << i << " " << j;
        }
}

// The component the user drags holds the focus and the mouse: when it comes
// to overlap a component of another layer, that layer joins its own, and the
// dragged component keeps its parent.
TEST(LayeredCanvas, TheDraggedComponentKeepsItsParentAndFocus)
{
    Canvas canvas(true);
    canvas.run({make(0, 10, 10, 100, 40), make(1, 1500, 10, 100, 40), show(0), show(1)});
    canvas.widget.show();
    QApplication::setActiveWindow(&canvas.widget);
    DesignComponent* dragged = canvas.parts[1];
    dragged->setFocus();
    ASSERT_TRUE(dragged->hasFocus());
    QWidget* parent = dragged->parentWidget();
    ASSERT_NE(canvas.parts[0]->parentWidget(), parent);

    canvas.run({moveTo(1, 40, 20)});

    EXPECT_EQ(dragged->parentWidget(), parent);
    EXPECT_TRUE(dragged->hasFocus());
    EXPECT_EQ(canvas.parts[0]->parentWidget(), parent);
}

namespace {
// The widgets Qt walks to repaint the area of `w`: at each level from the
// canvas down to `w`, every widget beside it.
int widgetsWalked(const QWidget* w, const QWidget* canvas)
{
    int walked = 0;
    for (; w != canvas; w = w->parentWidget())
        for (const QObject* o : w->parentWidget()->children())
            walked += o->isWidgetType() ? 1 : 0;
    return walked;
}

int walkedForOneMove(int count)
{
    Canvas canvas(true);
    std::vector<Step> steps;
    // A grid of 20 columns.
    for (int i = 0; i < count; ++i) {
        steps.push_back(make(i, 10 + (i % 20) * 110, 10 + (i / 20) * 50, 100, 40));
        steps.push_back(show(i));
    }
    canvas.widget.resize(2400, 10 + (count / 20 + 1) * 50);
    canvas.run(steps);
    const int middle = count / 2;
    canvas.run({moveTo(middle, canvas.parts[middle]->Left() + 3, canvas.parts[middle]->Top())});
    return widgetsWalked(canvas.parts[middle], &canvas.widget);
}
} // namespace

// What one move of a component costs Qt does not grow with the design: the
// widgets beside the moved one and beside its layer stay few.
TEST(LayeredCanvas, AMoveWalksAboutAsManyWidgetsInALargeDesignAsInASmallOne)
{
    const int small = walkedForOneMove(1000);
    const int large = walkedForOneMove(4000);
    EXPECT_LE(large, small + small / 2) << small << " " << large;
}

namespace {
struct NearbyCase
{
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const NearbyCase& c, std::ostream* os) { *os << c.name; }

class LayersLookedAt : public ::testing::TestWithParam<NearbyCase>
{
};

// The layers looked at for the steps near the top-left corner of a canvas
// that has `farAway` layers far below it, one component in each.
quint64 layersLookedAt(const std::vector<Step>& nearby, int farAway)
{
    Canvas canvas(true);
    std::vector<Step> far;
    const int side = ComponentLayer::TileSide;
    for (int i = 0; i < farAway; ++i) {
        far.push_back(make(100 + i, (i % 16) * 2 * side + 10, (10 + (i / 16) * 2) * side + 10, 100, 40));
        far.push_back(show(100 + i));
    }
    canvas.run(far);
    const quint64 before = ComponentLayer::layersExamined();
    canvas.run(nearby);
    return ComponentLayer::layersExamined() - before;
}
} // namespace

// Finding the layers a component comes to overlap when it is shown, moved or
// resized looks at the layers near it, not at every layer of the design.
TEST_P(LayersLookedAt, AreThoseNearbyHoweverManyLayersLieFarAway)
{
    const quint64 few = layersLookedAt(GetParam().steps, 20);
    const quint64 many = layersLookedAt(GetParam().steps, 400);
    EXPECT_EQ(many, few);
    EXPECT_LE(many, 4 * GetParam().steps.size()) << many;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, LayersLookedAt,
    ::testing::Values(
        NearbyCase{"Showing", {make(0, 10, 10, 100, 40), make(1, 60, 30, 100, 40), show(0), show(1)}},
        NearbyCase{"MovingOntoAnother",
                   {make(0, 10, 10, 100, 40), make(1, 1500, 10, 100, 40), show(0), show(1), moveTo(1, 40, 20)}},
        NearbyCase{"GrowingOverAnother",
                   {make(0, 980, 10, 40, 40), make(1, 1030, 10, 60, 40), show(0), show(1), resize(0, 250, 60)}}),
    [](const auto& info) { return std::string(info.param.name); });
