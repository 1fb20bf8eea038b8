/*
 * Checks ctlComboBox: a closed header 20 pixels high, a left click opening a list of 20-pixel rows
 * showing at most five items, an inner vertical bar when there are more, picking a row, and
 * closing on a header click, on focus loss or when its window is deactivated. It also checks hover
 * highlights, adding and removing items while the selection stays in range, index errors, and
 * drawing errors in event handlers going to the error sink. ComboFixture builds the box through
 * the Registry, gives the inner bar a ManualTimer and collects every SelectionChanged value in
 * order.
 */
#include "ControlTestSupport.h"
#include "controls/ManualTimer.h"
#include "controls/Registry.h"
#include "controls/ctlComboBox.h"
#include "controls/ctlScrollV.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace vantrel;
using namespace controltest;

namespace {

// Width fixes where the inner bar and the arrow sit, so the geometry and hover checks are written
// against it.
constexpr int Width = 150;

class ComboFixture
{
public:
    ComboFixture()
    {
        combo.reset(Registry::create<ctlComboBox>(QStringLiteral("Vantrel.ctlComboBox")));
        // The bar's repeat timer is swapped for a ManualTimer before the box is shown.
        combo->vScroll()->setRepeatTimer(std::make_unique<ManualTimer>());
        combo->resize(Width, 20);
        combo->show();
        // Every index that SelectionChanged hands out is recorded in order.
        QObject::connect(combo.get(), &ctlComboBox::SelectionChanged, [this](qint16& n) { selections.push_back(n); });
    }
    void fill(int n)
    {
        for (int i = 1; i <= n; ++i)
            combo->AddListItem(QStringLiteral("Eintrag %1").arg(i), QStringLiteral("k%1").arg(i));
    }
    void click(int x, int y) { QTest::mouseClick(combo.get(), Qt::LeftButton, {}, QPoint(x, y)); }
    // Opening is a left click at (10, 10), inside the header.
    void open() { click(10, 10); }

    std::unique_ptr<ctlComboBox> combo;
    std::vector<qint16> selections;
};

class ComboTest : public ::testing::Test, public ComboFixture
{
};

struct OpenCase
{
    const char* name;
    int items;
    int selected;
    int expectHeight;
    int expectFirst;
    bool expectScroll;
    int expectScrollMaximum; // with Minimum 1 and Value = first shown
    // clickY is in box coordinates; expectPicked is the item index the click must select and
    // raise.
    int clickY;
    int expectPicked;
};

class ComboOpenTest : public ::testing::TestWithParam<OpenCase>, public ComboFixture
{
};

} // namespace

TEST_P(ComboOpenTest, OpenShowsTheWindowAroundTheSelectionAndAClickPicks)
{
    const OpenCase& c = GetParam();
    fill(c.items);
    // The selection set before opening decides which item is shown first.
    combo->setSelectedIndex(qint16(c.selected));
    open();
    ASSERT_TRUE(combo->ListOpen());
    EXPECT_EQ(combo->height(), c.expectHeight);
    EXPECT_EQ(combo->surface().height(), c.expectHeight);
    EXPECT_EQ(combo->firstShownItem(), c.expectFirst);
    EXPECT_EQ(combo->vScroll()->isVisible(), c.expectScroll);
    if (c.expectScroll) {
        // The bar sits on the right edge, 20 wide, from y 20 down for 100 pixels, beside the five
        // visible rows.
        EXPECT_EQ(combo->vScroll()->geometry(), QRect(Width - 20, 20, 20, 100));
        EXPECT_EQ(combo->vScroll()->Minimum(), 1);
        EXPECT_EQ(combo->vScroll()->Maximum(), c.expectScrollMaximum);
        // The bar's Value is the first shown item.
        EXPECT_EQ(combo->vScroll()->Value(), c.expectFirst);
        EXPECT_TRUE(combo->vScroll()->Enabled());
    }
    // Both the bottom-left pixel of the open list and the bottom of the header show the frame
    // colour.
    EXPECT_EQ(colourAt(*combo, 0, c.expectHeight - 1), Frame) << "the open list is outlined";
    EXPECT_EQ(colourAt(*combo, 0, 19), Frame) << "so is its header";

    click(10, c.clickY);
    EXPECT_FALSE(combo->ListOpen());
    // Picking a row closes the list back to the 20-pixel header.
    EXPECT_EQ(combo->height(), 20);
    EXPECT_EQ(combo->SelectedIndex(), c.expectPicked);
    EXPECT_EQ(selections, std::vector<qint16>{qint16(c.expectPicked)});
}

// With 8 items and five rows visible, Maximum is 8 - 5 + 1 = 4. The first shown item is the
// selection kept within 1 to 4: a selection of 6 gives 4, 2 gives 2, 8 gives 4 and none (0) gives
// 1. Three items give 20 + 3 × 20 = 80 pixels in height.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComboOpenTest,
    ::testing::Values(OpenCase{"ThreeItems", 3, 1, 80, 1, false, 0, 45, 2},
                      OpenCase{"FiveItems", 5, 5, 120, 1, false, 0, 119, 5},
                      OpenCase{"EightItemsSelectionNearTheEnd", 8, 6, 120, 4, true, 4, 25, 4},
                      OpenCase{"EightItemsSelectionAtTheStart", 8, 2, 120, 2, true, 4, 110, 6},
                      OpenCase{"EightItemsSelectionLast", 8, 8, 120, 4, true, 4, 110, 8},
                      // Opened on a value that matches no item: the items are
                      // listed from the first so that one can still be picked.
                      OpenCase{"ShortListWithoutSelection", 3, 0, 80, 1, false, 0, 25, 1},
                      OpenCase{"LongListWithoutSelection", 8, 0, 120, 1, true, 4, 65, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The first item added becomes selected without raising SelectionChanged.
TEST_F(ComboTest, AddingTheFirstItemSelectsItAndMoreKeepTheSelection)
{
    EXPECT_EQ(combo->SelectedIndex(), 0);
    fill(1);
    EXPECT_EQ(combo->SelectedIndex(), 1);
    combo->setSelectedIndex(1);
    fill(3);
    EXPECT_EQ(combo->SelectedIndex(), 1);
    EXPECT_EQ(combo->ItemCount(), 4);
    // Neither adding items nor setSelectedIndex raises SelectionChanged.
    EXPECT_TRUE(selections.empty());
}

TEST_F(ComboTest, InnerScrollBarMovesTheShownWindowAndNotTheSelection)
{
    fill(8);
    combo->setSelectedIndex(6);
    open();
    ASSERT_EQ(combo->firstShownItem(), 4);
    ctlScrollV* bar = combo->vScroll();
    // Three clicks at (9, 5) on the bar step its value from 4 down to 1.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(9, 5));
    EXPECT_EQ(bar->Value(), 1);
    EXPECT_EQ(combo->firstShownItem(), 1);
    EXPECT_EQ(combo->SelectedIndex(), 6);
    EXPECT_TRUE(combo->ListOpen());
    EXPECT_TRUE(selections.empty());
    // A row click now counts from the shown window.
    click(10, 45);
    EXPECT_EQ(combo->SelectedIndex(), 2);
}

TEST_F(ComboTest, HeaderClickClosesWithoutEvent)
{
    fill(3);
    open();
    // y 19 is still header: the list closes and nothing is raised.
    click(10, 19);
    EXPECT_FALSE(combo->ListOpen());
    EXPECT_EQ(combo->height(), 20);
    EXPECT_TRUE(selections.empty());
}

TEST_F(ComboTest, PressBetweenHeaderAndFirstRowDoesNothing)
{
    fill(3);
    open();
    // y 20 is neither header nor a row, so the press changes nothing.
    QTest::mouseClick(combo.get(), Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_TRUE(combo->ListOpen());
    EXPECT_TRUE(selections.empty());
}

TEST_F(ComboTest, ClickOnTheSelectedRowRaisesAgain)
{
    fill(3);
    open();
    click(10, 25);
    open();
    click(10, 25);
    // Picking the item that is already selected still raises SelectionChanged each time.
    EXPECT_EQ(selections, (std::vector<qint16>{1, 1}));
}

TEST_F(ComboTest, OnlyTheLeftButtonOpens)
{
    fill(3);
    QTest::mouseClick(combo.get(), Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_FALSE(combo->ListOpen());
}

TEST_F(ComboTest, DoubleClickOnTheClosedListIsNotASecondPress)
{
    fill(3);
    QTest::mouseClick(combo.get(), Qt::LeftButton, {}, QPoint(10, 10));
    // The click opens the list; the double click and release after it must not count as a press
    // that closes it again.
    QTest::mouseDClick(combo.get(), Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(combo.get(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(combo->ListOpen());
}

TEST_F(ComboTest, HoverHighlightsTheRowUnderThePointer)
{
    fill(3);
    open();
    hover(combo.get(), QPoint(10, 45));
    // Hovering over row 2 highlights it near the right edge at y 50, while y 40 shows the frame
    // colour and row 1 at y 30 stays white. Hovering never changes the selection.
    EXPECT_EQ(colourAt(*combo, Width - 3, 50), Highlight);
    EXPECT_EQ(colourAt(*combo, Width - 3, 40), Frame);
    EXPECT_EQ(colourAt(*combo, Width - 3, 30), White);
    hover(combo.get(), QPoint(10, 65));
    EXPECT_EQ(colourAt(*combo, Width - 3, 50), White);
    EXPECT_EQ(colourAt(*combo, Width - 3, 70), Highlight);
    EXPECT_EQ(combo->SelectedIndex(), 1);
}

TEST_F(ComboTest, HoverOnALongListStopsAtTheInnerBar)
{
    fill(8);
    open();
    hover(combo.get(), QPoint(10, 45));
    // With the bar present, the highlight ends before it: Width - 21 is lit, and Width - 19,
    // inside the bar's 20 columns, is not.
    EXPECT_EQ(colourAt(*combo, Width - 21, 50), Highlight);
    EXPECT_EQ(colourAt(*combo, Width - 19, 50), White);
}

TEST_F(ComboTest, ClosedArrowShowsItsHoverLook)
{
    fill(1);
    hover(combo.get(), QPoint(Width - 10, 10));
    // Hovering the arrow at the header's right lights (Width - 18, 3). Moving left to Width - 21
    // leaves it white, and the header's bottom stays frame-coloured.
    EXPECT_EQ(colourAt(*combo, Width - 18, 3), Highlight);
    hover(combo.get(), QPoint(Width - 21, 10));
    EXPECT_EQ(colourAt(*combo, Width - 18, 3), White);
    EXPECT_EQ(colourAt(*combo, 0, 19), Frame);
}

TEST_F(ComboTest, LosingTheFocusCloses)
{
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    fill(3);
    combo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(combo.get()));
    open();
    ASSERT_TRUE(combo->hasFocus());
    ASSERT_TRUE(combo->ListOpen());
    // Taking the focus away closes the list and shrinks the box to its header.
    combo->clearFocus();
    EXPECT_FALSE(combo->ListOpen());
    EXPECT_EQ(combo->height(), 20);
}

TEST_F(ComboTest, DeactivatingItsWindowCloses)
{
    fill(3);
    combo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(combo.get()));
    open();
    ASSERT_TRUE(combo->ListOpen());
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Activating another window closes the list without raising a selection.
    EXPECT_FALSE(combo->ListOpen());
    EXPECT_EQ(combo->height(), 20);
    EXPECT_TRUE(selections.empty());
}

TEST_F(ComboTest, OpenEmptyListShowsOnlyItsHeader)
{
    open();
    EXPECT_TRUE(combo->ListOpen());
    EXPECT_EQ(combo->height(), 20);
    // An empty list still opens but stays 20 high, and its first shown item is 0.
    EXPECT_EQ(combo->firstShownItem(), 0);
}

TEST_F(ComboTest, ClearAllItemsLeavesTheSelectionUntilTheNextDrawing)
{
    fill(3);
    combo->setSelectedIndex(2);
    combo->ClearAllItems();
    EXPECT_EQ(combo->ItemCount(), 0);
    // ClearAllItems keeps selection 2 with no items. Adding one item then makes the selection 1,
    // as for a first item added.
    EXPECT_EQ(combo->SelectedIndex(), 2);
    combo->AddListItem(QStringLiteral("Wahr"), QStringLiteral("true"));
    EXPECT_EQ(combo->SelectedIndex(), 1);
    EXPECT_EQ(combo->Key(1), QStringLiteral("true"));
}

struct RemoveCase
{
    const char* name;
    int items;
    int selected;
    int remove;
    int expectSelected;
};

class ComboRemoveTest : public ::testing::TestWithParam<RemoveCase>, public ComboFixture
{
};

TEST_P(ComboRemoveTest, RemovingKeepsTheSelectionInRange)
{
    const RemoveCase& c = GetParam();
    fill(c.items);
    combo->setSelectedIndex(qint16(c.selected));
    combo->RemoveListItem(qint16(c.remove));
    EXPECT_EQ(combo->ItemCount(), c.items - 1);
    EXPECT_EQ(combo->SelectedIndex(), c.expectSelected);
    // Refresh afterwards must not fail, so the selection left behind is one that can be drawn.
    EXPECT_NO_THROW(combo->Refresh());
}

// The index is not shifted when an earlier item goes, only lowered to the new count: 3 of 4 stays
// 3, 3 of 3 becomes 2, and removing the only item leaves 0.
INSTANTIATE_TEST_SUITE_P(Cases, ComboRemoveTest,
                         ::testing::Values(RemoveCase{"SelectedLastOfThree", 3, 3, 3, 2},
                                           RemoveCase{"OnlyItem", 1, 1, 1, 0},
                                           RemoveCase{"BeforeTheSelectedLastItem", 3, 3, 1, 2},
                                           RemoveCase{"BeforeASelectedMiddleItem", 4, 3, 1, 3},
                                           RemoveCase{"AfterTheSelection", 3, 1, 2, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboTest, RemovedItemsMoveTheLaterOnesUp)
{
    fill(3);
    // Removing item 2 moves the caption and key of item 3 into position 2.
    combo->RemoveListItem(2);
    EXPECT_EQ(combo->Caption(2), QStringLiteral("Eintrag 3"));
    EXPECT_EQ(combo->Key(2), QStringLiteral("k3"));
}

struct IndexFailure
{
    const char* name;
    std::function<void(ctlComboBox&)> call;
};

class ComboIndexFailureTest : public ::testing::TestWithParam<IndexFailure>, public ComboFixture
{
};

TEST_P(ComboIndexFailureTest, FailsWithSubscriptOutOfRange)
{
    fill(3);
    try {
        GetParam().call(*combo);
        FAIL() << "no failure";
    } catch (const platform::RuntimeError& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

// Each call fails with 9: Caption(4) with three items, Key(-1), selecting 4, and removing item 0
// or item 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComboIndexFailureTest,
    ::testing::Values(IndexFailure{"CaptionPastTheEnd", [](ctlComboBox& c) { c.Caption(4); }},
                      IndexFailure{"KeyBelowZero", [](ctlComboBox& c) { c.Key(-1); }},
                      IndexFailure{"SelectedIndexPastTheEnd", [](ctlComboBox& c) { c.setSelectedIndex(4); }},
                      IndexFailure{"RemoveNothing", [](ctlComboBox& c) { c.RemoveListItem(0); }},
                      IndexFailure{"RemovePastTheEnd", [](ctlComboBox& c) { c.RemoveListItem(4); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ComboTest, IndexMayBeAnyValueConvertibleToAnInteger)
{
    fill(3);
    // The text "2" and 2.4 both mean item 2, and Caption(0) gives empty text instead of failing as
    // RemoveListItem(0) does.
    EXPECT_EQ(combo->Caption(QStringLiteral("2")), QStringLiteral("Eintrag 2"));
    EXPECT_EQ(combo->Key(2.4), QStringLiteral("k2"));
    EXPECT_EQ(combo->Caption(0), QString());
}

TEST_F(ComboTest, FailingDrawingInAnEventHandlerGoesToTheErrorSink)
{
    RecordingSink sink;
    fill(3);
    try {
        // Whether or not setting 7 throws, the test goes on. Opening then draws with that
        // selection, and the first error the sink receives is 9.
        combo->setSelectedIndex(7);
    } catch (const platform::RuntimeError&) {
    }
    open();
    EXPECT_FALSE(sink.numbers.empty());
    EXPECT_EQ(sink.numbers.front(), 9);
}
