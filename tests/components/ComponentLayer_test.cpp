#include "components/ComponentLayer.h"

#include "components/dButton.h"

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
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
                    {make(0, 10, 10, 100, 40), make(1, 200, 10, 100, 40), show(0), show(1), moveTo(1, -30, -15)}}),
    [](const auto& info) { return std::string(info.param.name); });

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
