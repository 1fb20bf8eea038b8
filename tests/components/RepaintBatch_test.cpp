/*
 * Tests RepaintBatch, a scope object during whose life repaints are put off. A component changed
 * several times inside a batch is painted once, when the outermost batch ends, and gets the same
 * picture as without a batch. Counting wraps a component to count the Refresh calls made while no
 * batch is open, and addMembers grows an option group one entry at a time. Further tests cover
 * grips and shared pictures after a batch, and how a huge component's picture is cut to what the
 * canvas shows.
 */
#include "components/RepaintBatch.h"

#include "ComponentTestSupport.h"
#include "components/dButton.h"
#include "components/dOptionsgruppe.h"
#include "components/dTabelle.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <utility>

using namespace components;
using componenttest::failureOf;

namespace {

// Counts the repaints that reach the painting itself.
template <class Base>
class Counting : public Base
{
public:
    using Base::Base;
    // Counts a Refresh only while no batch is open, so refreshes made inside a batch add nothing;
    // what it counts are the repaints done outside any batch.
    void Refresh() override
    {
        Base::Refresh();
        if (!RepaintBatch::isOpen())
            ++repaints;
    }
    int repaints = 0;
};

const QChar Nul(0);

// Entry i of an option group. Name and caption are numbered by i, the width is 90 or the
// non-number 'breit', and the top is 2 + 20 * i, so member 3 sits at 62.
QString member(int i, bool readable = true)
{
    return QStringLiteral("hatRadioknopf%1|Wahl %1|%2|20|4|%3|false")
        .arg(i)
        .arg(readable ? QStringLiteral("90") : QStringLiteral("breit"))
        .arg(2 + 20 * i);
}

// Sets OptionButtons member by member, as the Java import does.
int addMembers(dOptionsgruppe& group, int count, int unreadable = -1)
{
    // Reads the stored value back on each pass and appends the next entry after a NUL, so the
    // group is set count times with a growing value; the first entry gets no separator. The loop
    // stops at the first failure and returns its code, or 0 when every entry is taken.
    for (int i = 0; i < count; ++i) {
        QString value = group.OptionButtons();
        if (!value.isEmpty())
            value += Nul;
        const int failure = failureOf([&] { group.setProperty("OptionButtons", value + member(i, i != unreadable)); });
        if (failure)
            return failure;
    }
    return 0;
}

} // namespace

TEST(RepaintBatch, ARecordIsPaintedOnceWithItsFinalStateAndSize)
{
    QWidget canvas;
    Counting<dTabelle> batched(&canvas), direct(&canvas);
    {
        RepaintBatch batch;
        batched.Move(10, 10, 300, 150);
        batched.setProperty("Rows", 4);
        batched.setProperty("Columns", QStringLiteral("Name") + Nul + QStringLiteral("Vorname"));
        // No repaint reaches the painting inside the batch, although size, rows and columns all
        // change.
        EXPECT_EQ(batched.repaints, 0);
        // The picture keeps its old size until the batch ends.
        EXPECT_NE(batched.surface().width(), 300);
    }
    // Exactly one repaint, made when the batch ends.
    EXPECT_EQ(batched.repaints, 1);
    direct.Move(10, 10, 300, 150);
    direct.setProperty("Rows", 4);
    direct.setProperty("Columns", QStringLiteral("Name") + Nul + QStringLiteral("Vorname"));
    // Without a batch each change paints, so there are several repaints; the final pictures must
    // still match pixel for pixel.
    EXPECT_GT(direct.repaints, 1);
    EXPECT_TRUE(batched.surface().image() == direct.surface().image());
}

TEST(RepaintBatch, BatchesNestAndTheOutermostPaints)
{
    QWidget canvas;
    Counting<dButton> button(&canvas);
    {
        RepaintBatch outer;
        {
            // The inner batch's end does not paint; only the outer one does, and it also covers
            // the caption set after the inner batch.
            RepaintBatch inner;
            button.Move(0, 0, 80, 25);
        }
        button.setProperty("Caption", QStringLiteral("OK"));
        EXPECT_EQ(button.repaints, 0);
    }
    EXPECT_EQ(button.repaints, 1);
}

// A loader gives each component the selection in turn: the grips wait for
// the end of the batch, and only the last component's shows.
TEST(RepaintBatch, OnlyTheLastSelectedShowsItsGripWhenTheBatchEnds)
{
    QWidget canvas;
    dButton a(&canvas), b(&canvas), c(&canvas);
    {
        RepaintBatch batch;
        // Each button in turn is shown and takes the focus; inside the batch, none of the grips is
        // visible yet.
        for (dButton* d : {&a, &b, &c}) {
            d->Move(0, 0, 80, 25);
            d->setVisible(true);
            d->SetFocus();
        }
        for (dButton* d : {&a, &b, &c})
            EXPECT_FALSE(d->lResizer()->isVisibleTo(d));
    }
    // After the batch only c, the last to take the focus, shows its grip.
    EXPECT_FALSE(a.lResizer()->isVisibleTo(&a));
    EXPECT_FALSE(b.lResizer()->isVisibleTo(&b));
    EXPECT_TRUE(c.lResizer()->isVisibleTo(&c));
}

TEST(RepaintBatch, LikeComponentsShareTheirPicture)
{
    QWidget canvas;
    dButton a(&canvas), b(&canvas), c(&canvas);
    {
        RepaintBatch batch;
        for (dButton* button : {&a, &b, &c})
            button->Move(0, 0, 80, 25);
        a.setProperty("Caption", QStringLiteral("OK"));
        b.setProperty("Caption", QStringLiteral("OK"));
        c.setProperty("Caption", QStringLiteral("Abbrechen"));
    }
    // Compares the addresses of the image data: equal addresses mean the two buttons share one
    // picture. a and b, alike in size and caption, share it; c, with another caption, does not.
    const auto bits = [](const dButton& button) { return button.surface().image().constBits(); };
    EXPECT_EQ(bits(a), bits(b));
    EXPECT_NE(bits(a), bits(c));
    // A later change paints the component's own copy only.
    b.setProperty("Caption", QStringLiteral("Ja"));
    // Changing b's caption gives b data of its own. a keeps the shared picture, which must equal
    // one painted from scratch with the same state.
    EXPECT_NE(bits(a), bits(b));
    dButton fresh(&canvas);
    fresh.Move(0, 0, 80, 25);
    fresh.setProperty("Caption", QStringLiteral("OK"));
    EXPECT_TRUE(std::as_const(a).surface().image() == std::as_const(fresh).surface().image());
}

TEST(RepaintBatch, AGroupGrowingMemberByMemberIsPaintedOnceWhenComplete)
{
    QWidget canvas;
    Counting<dOptionsgruppe> batched(&canvas), direct(&canvas);
    {
        RepaintBatch batch;
        batched.Move(0, 0, 120, 400);
        // 300 members set one by one inside the batch still end in a single repaint and 300
        // buttons.
        EXPECT_EQ(addMembers(batched, 300), 0);
    }
    EXPECT_EQ(batched.repaints, 1);
    EXPECT_EQ(batched.RadioButtons().size(), 300u);

    direct.Move(0, 0, 120, 400);
    // The same growth without a batch must store the same value and paint the same picture.
    addMembers(direct, 300);
    EXPECT_EQ(direct.OptionButtons(), batched.OptionButtons());
    EXPECT_TRUE(batched.surface().image() == direct.surface().image());
}

TEST(RepaintBatch, AnUnreadableMemberFailsWhereItIsSetAsWithoutABatch)
{
    QWidget canvas;
    Counting<dOptionsgruppe> batched(&canvas), direct(&canvas);
    int batchedFailure = 0;
    {
        RepaintBatch batch;
        batched.Move(0, 0, 120, 200);
        // Member 5 carries the width 'breit', so the sixth set fails and the later members are not
        // tried. The direct run gives code 13, and the batched run must give the same code.
        batchedFailure = addMembers(batched, 8, 5);
    }
    direct.Move(0, 0, 120, 200);
    const int directFailure = addMembers(direct, 8, 5);
    EXPECT_EQ(directFailure, 13);
    EXPECT_EQ(batchedFailure, directFailure);
    // The value is stored with the failing member; the picture shows the
    // members before it.
    EXPECT_EQ(batched.OptionButtons(), direct.OptionButtons());
    // Five buttons, from the members before the failing one, even though the stored value includes
    // the failing entry.
    EXPECT_EQ(batched.RadioButtons().size(), 5u);
    EXPECT_EQ(direct.RadioButtons().size(), 5u);
    EXPECT_TRUE(batched.surface().image() == direct.surface().image());

    // Once the value holds an unreadable entry, every later member fails too.
    {
        RepaintBatch batch;
        // A later member appended to a value that holds the unreadable entry fails with the same
        // code, even inside a fresh batch.
        EXPECT_EQ(failureOf([&] { batched.setProperty("OptionButtons", batched.OptionButtons() + Nul + member(9)); }),
                  13);
    }
}

// ---------------------------------------------------------------- pictures of huge components

namespace {

// The place and size in pixels handed to Move, and the picture size expected on a 640 x 480
// canvas.
struct HugeCase
{
    const char* name;
    double left, top, width, height;
    QSize picture;
};

class HugePictureTest : public ::testing::TestWithParam<HugeCase>
{
};

} // namespace

TEST_P(HugePictureTest, PictureCoversOnlyWhatTheCanvasShows)
{
    const HugeCase& c = GetParam();
    QWidget canvas;
    canvas.resize(640, 480);
    dButton button(&canvas);
    button.Move(c.left, c.top, c.width, c.height);
    // The stored size stays exact.
    EXPECT_EQ(button.Width(), c.width * 15);
    EXPECT_EQ(button.Height(), c.height * 15);
    // The picture covers only the part of the button inside the canvas. A button at top 20 and
    // 1600000 tall gets 480 - 20 = 460 rows, and one at (600, 400) gets 40 x 80. One starting at x
    // 700 gets nothing, and a button wholly inside keeps its full size.
    EXPECT_EQ(QSize(button.surface().width(), button.surface().height()), c.picture);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HugePictureTest,
    ::testing::Values(HugeCase{"tallButton", 10, 20, 100, 1600000, QSize(100, 460)},
                      HugeCase{"wideButton", 0, 0, 1000000, 40, QSize(640, 40)},
                      HugeCase{"squareBeyondTheCanvasCorner", 600, 400, 5000, 5000, QSize(40, 80)},
                      HugeCase{"startingOutsideTheCanvas", 700, 0, 5000, 5000, QSize(0, 0)},
                      HugeCase{"smallComponentKeepsItsWholePicture", 600, 400, 300, 200, QSize(300, 200)}),
    [](const ::testing::TestParamInfo<HugeCase>& info) { return std::string(info.param.name); });

TEST(HugePicture, GrowsAndIsPaintedWhenTheCanvasShowsMore)
{
    QWidget canvas;
    canvas.resize(640, 480);
    dButton button(&canvas);
    button.Move(0, 0, 2000, 1000);
    button.setProperty("Caption", QStringLiteral("OK"));
    button.setVisible(true);
    // At first the 2000-pixel-wide button's picture is cut to the canvas width of 640.
    ASSERT_EQ(button.surface().width(), 640);
    canvas.resize(1500, 900);
    // After the canvas grows, painting enlarges the picture to the new visible part, 1500 x 900.
    button.grab(); // paints
    EXPECT_EQ(QSize(button.surface().width(), button.surface().height()), QSize(1500, 900));
    // The newly shown part is painted: the button's face, not the background.
    EXPECT_EQ(button.surface().pixel(1200, 500), dButton::FaceColour);
}
