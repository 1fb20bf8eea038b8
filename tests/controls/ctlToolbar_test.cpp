/*
 * Tests a vertical toolbar control that shows items as 40-pixel rows beside an inner vertical
 * scroll bar. A fixture creates the bar by its registry identifier, replaces the scroll bar's
 * repeat timer, fills it with numbered items and records every SelectionChanged index in order.
 * Parameter tables check which rows show for a given count, height and scroll value; how an icon's
 * key colour takes the row background; which row a click picks; how bad indexes fail; how each
 * wheel message steps; and how arrow keys move the selection. Plain tests cover frame and
 * selection drawing, caption contrast, RefreshState, Add and Clear, paging, the wheel hook and
 * registry lookup.
 */
#include "ControlTestSupport.h"
#include "controls/ManualTimer.h"
#include "controls/Registry.h"
#include "controls/clsMsgHook.h"
#include "controls/ctlScrollV.h"
#include "controls/ctlToolbar.h"
#include "platform/Colour.h"
#include "platform/FailsWith.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include <memory>

using namespace vantrel;
using namespace controltest;

namespace {

// The scroll bar takes the rightmost 20 pixels, as ShowsTheRowsThatFit checks, which leaves x
// 0..79 for the rows.
constexpr int Width = 100;           // item area 0..80
// 80: the x at which the item area's right frame line is drawn, one past the last row pixel.
constexpr int ItemWidth = Width - 20;
constexpr int IconX = (Width - 36) / 2; // 32

class ToolbarFixture
{
public:
    // At the default height of 300 there are 7 full rows of 40 pixels plus half of an eighth (300
    // / 40 = 7.5).
    explicit ToolbarFixture(int height = 300)
    {
        bar.reset(Registry::create<ctlToolbar>(QStringLiteral("Vantrel.ctlToolbar")));
        // Installed before the bar is shown; ScrollBarStepRedrawsTheList expects one press and
        // release to move the value exactly one step.
        bar->vScroll()->setRepeatTimer(std::make_unique<ManualTimer>());
        bar->resize(Width, height);
        bar->show();
        // Each index is stored as raised, so repeated selections of the same item appear twice.
        QObject::connect(bar.get(), &ctlToolbar::SelectionChanged, [this](qint16& n) { selections.push_back(n); });
    }
    // Items are numbered from 1, with keys k1..kn and captions T1..Tn; n of 0 adds nothing, and
    // the default icon is a null image.
    void fill(int n, const QImage& icon = QImage())
    {
        for (int i = 1; i <= n; ++i)
            bar->Add(QStringLiteral("k%1").arg(i), QStringLiteral("T%1").arg(i), icon);
    }
    void scrollTo(int value)
    {
        // The value is cut to qint16, matching the bar's value type, and Refresh redraws the rows
        // for the new position.
        bar->vScroll()->setValue(qint16(value));
        bar->Refresh();
    }
    void click(int y, Qt::MouseButton button = Qt::LeftButton)
    {
        // x of 10 keeps every click inside the row area, left of the scroll bar.
        QTest::mouseClick(bar.get(), button, {}, QPoint(10, y));
    }
    // A real wheel event of the given delta over the item area.
    void wheel(int delta)
    {
        const QPointF pos(10, 10);
        // The delta goes into the vertical angle delta with no pixel delta; a negative delta turns
        // the wheel towards the user and steps down the list.
        QWheelEvent e(pos, bar->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar.get(), &e);
    }
    QColor at(int x, int y) const { return colourAt(*bar, x, y); }
    // Scans the whole control, scroll bar strip included, so 0 means nothing at all was drawn.
    int nonWhitePixels() const
    {
        int count = 0;
        for (int y = 0; y < bar->height(); ++y)
            for (int x = 0; x < bar->width(); ++x)
                if (at(x, y) != White)
                    ++count;
        return count;
    }

    std::unique_ptr<ctlToolbar> bar;
    std::vector<qint16> selections;
};

class ToolbarTest : public ::testing::Test, public ToolbarFixture
{
};

// ---- layout and scrolling -------------------------------------------------------

struct LayoutCase
{
    const char* name;
    int items;
    int height;
    int scrollValue; // 0: leave as drawn
    bool expectEnabled;
    int expectMaximum;
    int expectFirst;
    int expectLast;
};

class ToolbarLayoutTest : public ::testing::TestWithParam<LayoutCase>
{
};

// A fixture of the case height is built per case, since TestWithParam alone gives no fixture.
TEST_P(ToolbarLayoutTest, ShowsTheRowsThatFit)
{
    const LayoutCase& c = GetParam();
    ToolbarFixture f(c.height);
    f.fill(c.items);
    if (c.scrollValue)
        f.scrollTo(c.scrollValue);
    ctlScrollV* v = f.bar->vScroll();
    EXPECT_EQ(v->Enabled(), c.expectEnabled);
    // Minimum and maximum are checked only while the bar is enabled; for lists that fit, their
    // values are not part of the contract tested here.
    if (c.expectEnabled) {
        EXPECT_EQ(v->Minimum(), 1);
        EXPECT_EQ(v->Maximum(), c.expectMaximum);
    }
    EXPECT_EQ(f.bar->firstShownItem(), c.expectFirst);
    EXPECT_EQ(f.bar->lastShownItem(), c.expectLast);
    EXPECT_EQ(v->geometry(), QRect(Width - 20, 0, 20, c.height));
}

// With 7 full rows, the maximum is count − 7 + 1: 15 items give 9 and 8 items give 2. At value 1,
// rows 1..7 show fully and row 8 partly, so the last shown is 8; at value 9, rows 9..15 fill
// exactly 7 rows. Seven or fewer items disable the bar, and an empty list shows first 1, last 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToolbarLayoutTest,
    ::testing::Values(LayoutCase{"FifteenAtTop", 15, 300, 0, true, 9, 1, 8},       // 7 rows, one more partly
                      LayoutCase{"FifteenAtEnd", 15, 300, 9, true, 9, 9, 15},
                      LayoutCase{"FifteenMiddle", 15, 300, 4, true, 9, 4, 11},
                      LayoutCase{"FiveFit", 5, 300, 0, false, 0, 1, 5},
                      LayoutCase{"SevenFitExactly", 7, 300, 0, false, 0, 1, 7},
                      LayoutCase{"EightNeedScrolling", 8, 300, 0, true, 2, 1, 8},
                      LayoutCase{"Empty", 0, 300, 0, false, 0, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarTest, NewItemCountScrollsBackToTop)
{
    fill(15);
    scrollTo(6);
    EXPECT_EQ(bar->firstShownItem(), 6);
    // Refresh with an unchanged item count keeps the scroll position.
    bar->Refresh(); // same count: position kept
    EXPECT_EQ(bar->firstShownItem(), 6);
    // Adding a 16th item raises the maximum to 16 − 7 + 1 = 10 and resets the value to 1, so the
    // list shows from the top again.
    bar->Add(QStringLiteral("k16"), QStringLiteral("T16"));
    EXPECT_EQ(bar->vScroll()->Maximum(), 10);
    EXPECT_EQ(bar->vScroll()->Value(), 1);
    EXPECT_EQ(bar->firstShownItem(), 1);
}

TEST_F(ToolbarTest, ScrollBarStepRedrawsTheList)
{
    fill(15);
    // A press on the lower arrow is a user step of the inner bar.
    QTest::mousePress(bar->vScroll(), Qt::LeftButton, {}, QPoint(10, 295));
    QTest::mouseRelease(bar->vScroll(), Qt::LeftButton, {}, QPoint(10, 295));
    // y of 295 lies on the lower arrow of the 300-pixel bar; one press moves the value from 1 to 2
    // and the rows follow.
    EXPECT_EQ(bar->vScroll()->Value(), 2);
    EXPECT_EQ(bar->firstShownItem(), 2);
}

// ---- drawing ---------------------------------------------------------------------

TEST_F(ToolbarTest, DrawsRowsFrameAndSelectedRow)
{
    fill(3);
    // Item 2 occupies y 40..80; rows 1 and 3 stay white at x 3.
    bar->setSelectedIndex(2);
    // Row outlines at 0, 40, 80 and 120 across the item area, and its frame.
    for (int y : {0, 40, 80, 120})
        EXPECT_EQ(at(20, y), Frame) << y;
    // The item area's right frame at x 80 and its bottom edge at y 299 are drawn even below the
    // last row, while x 79 below the rows stays white.
    EXPECT_EQ(at(ItemWidth, 200), Frame);
    EXPECT_EQ(at(20, 299), Frame);
    EXPECT_EQ(at(ItemWidth - 1, 200), White);
    // Item 2 (40..80) filled, with a white inner frame.
    EXPECT_EQ(at(3, 45), Highlight);
    EXPECT_EQ(at(1, 60), White);
    EXPECT_EQ(at(ItemWidth - 1, 60), White);
    EXPECT_EQ(at(3, 5), White);
    EXPECT_EQ(at(3, 85), White);
}

// The contrast ratio of two colours as readers of screen text count it:
// (lighter + 0.05) / (darker + 0.05) of their relative luminances.
double contrastRatio(const QColor& a, const QColor& b)
{
    // Each 0..255 channel is scaled to 0..1; values up to 0.03928 are divided linearly by 12.92,
    // larger ones go through the 2.4 power curve.
    const auto channel = [](int v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor& c) {
        // Weighted sum of the linear channels: black gives 0 and white gives 1.
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    // Using max and min makes the order of the arguments irrelevant; black on white is (1 + 0.05)
    // / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ToolbarContrast, RatioOfKnownColours)
{
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
}

// Every caption, on a plain row and on the selected one, stands out from
// its row by at least 4.5 : 1.
TEST_F(ToolbarTest, CaptionsAreReadableOnEveryRow)
{
    fill(2);
    bar->setSelectedIndex(2);
    // The caption band of a row, below the icon place, inside its frames:
    // the strongest contrast any caption pixel has against the row's fill.
    auto strongestContrast = [this](int top, const QColor& fill) {
        // Starts at 1, the ratio of a colour with itself, so a band drawn entirely in the fill
        // colour fails the 4.5 check.
        double best = 1.0;
        // Rows 16..37 of the row and columns 2..78, inside the 1-pixel white inner frame the
        // selected row has at x 1 and x 79.
        for (int y = top + 22; y < top + 38; ++y)
            for (int x = 2; x < ItemWidth - 1; ++x)
                best = std::max(best, contrastRatio(at(x, y), fill));
        return best;
    };
    EXPECT_GE(strongestContrast(0, White), 4.5);
    EXPECT_GE(strongestContrast(40, Highlight), 4.5);
}

TEST_F(ToolbarTest, RefreshStateFalseLeavesBlankUntilSetTrue)
{
    // Switched off before filling, so the four Add calls draw nothing and leave lastShownItem at
    // 0.
    bar->setRefreshState(false);
    fill(4);
    EXPECT_FALSE(bar->RefreshState());
    EXPECT_EQ(nonWhitePixels(), 0);
    EXPECT_EQ(bar->lastShownItem(), 0);
    // Switching back on draws the rows and shows all four items.
    bar->setRefreshState(true);
    EXPECT_GT(nonWhitePixels(), 0);
    EXPECT_EQ(bar->lastShownItem(), 4);
}

// ---- colour key --------------------------------------------------------------------

struct KeyCase
{
    const char* name;
    bool selected;
    // The key colour passed to Add; icon pixels exactly equal to it are drawn in the row
    // background.
    uint32_t alpha;
    QColor expectKeyed;    // at the magenta pixel
    QColor expectNear;     // at the near-magenta pixel
    QColor expectOther;    // at a blue pixel
};

class ToolbarColourKeyTest : public ::testing::TestWithParam<KeyCase>, public ToolbarFixture
{
};

TEST_P(ToolbarColourKeyTest, KeyColourTakesRowBackground)
{
    const KeyCase& c = GetParam();
    // A magenta icon with one pixel off by one in red at (5, 6) and one blue pixel at (7, 8); the
    // icon is drawn at (IconX, 3) in row 1.
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(QColor(255, 0, 255));
    icon.setPixel(5, 6, QColor(254, 0, 255).rgb());
    icon.setPixel(7, 8, QColor(0, 0, 255).rgb());
    bar->Add(QStringLiteral("k"), QStringLiteral("T"), icon, c.alpha);
    if (c.selected)
        bar->setSelectedIndex(1);
    const int top = 3;
    EXPECT_EQ(at(IconX, top), c.expectKeyed);
    EXPECT_EQ(at(IconX + 15, top + 15), c.expectKeyed);
    // The near-magenta pixel keeps its colour in every case, so only an exact match with the key
    // colour is replaced.
    EXPECT_EQ(at(IconX + 5, top + 6), c.expectNear);
    EXPECT_EQ(at(IconX + 7, top + 8), c.expectOther);
    // Clipped to 16 x 16.
    EXPECT_NE(at(IconX + 16, top + 1), QColor(255, 0, 255));
}

const QColor Magenta(255, 0, 255), NearMagenta(254, 0, 255), Blue(0, 0, 255);

// With the default key, magenta turns into the row background: white on a plain row, Highlight on
// the selected one. With blue as the key, magenta stays and the blue pixel turns white.
INSTANTIATE_TEST_SUITE_P(
    Icons, ToolbarColourKeyTest,
    ::testing::Values(KeyCase{"DefaultKeyPlain", false, clsToolBarItem::DefaultAlpha, White, NearMagenta, Blue},
                      KeyCase{"DefaultKeySelected", true, clsToolBarItem::DefaultAlpha, Highlight, NearMagenta, Blue},
                      KeyCase{"OtherKey", false, platform::RGB(0, 0, 255), Magenta, NearMagenta, White}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarTest, IconLargerThanSixteenIsClipped)
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(QColor(0, 128, 0));
    bar->Add(QStringLiteral("k"), QStringLiteral(""), icon);
    // A 32 x 32 green icon shows only its top-left 16 x 16: green at offset 15, white at offset 16
    // in either direction.
    EXPECT_EQ(at(IconX + 15, 3 + 15), QColor(0, 128, 0));
    EXPECT_EQ(at(IconX + 16, 3 + 15), White);
    EXPECT_EQ(at(IconX + 15, 3 + 16), White);
}

// ---- selection ----------------------------------------------------------------------

struct ClickCase
{
    const char* name;
    int items;
    int scrollValue;
    int y;
    Qt::MouseButton button;
    // Besides the existing note, a non-zero value also means exactly one SelectionChanged with
    // that index.
    int expectSelected; // 0: nothing happens
};

class ToolbarClickTest : public ::testing::TestWithParam<ClickCase>, public ToolbarFixture
{
};

TEST_P(ToolbarClickTest, ClickSelectsRowUnderPointer)
{
    const ClickCase& c = GetParam();
    fill(c.items);
    if (c.scrollValue)
        scrollTo(c.scrollValue);
    click(c.y, c.button);
    EXPECT_EQ(bar->SelectedIndex(), c.expectSelected);
    if (c.expectSelected)
        EXPECT_EQ(selections, std::vector<qint16>{qint16(c.expectSelected)});
    else
        EXPECT_TRUE(selections.empty());
}

// Rows are 40 pixels with the lower boundary in the upper row: y 1..40 picks the first shown item,
// 41..80 the second, and y 0 picks nothing. Scrolled to 3, y 45 picks 3 + 1 = 4. y 250 with 5
// items and y 290 scrolled to 9 fall below the last item and select nothing.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ToolbarClickTest,
    ::testing::Values(ClickCase{"FirstRow", 5, 0, 20, Qt::LeftButton, 1},
                      ClickCase{"BoundaryStillFirstRow", 5, 0, 40, Qt::LeftButton, 1},
                      ClickCase{"NextPixelSecondRow", 5, 0, 41, Qt::LeftButton, 2},
                      ClickCase{"ScrolledByThree", 15, 3, 45, Qt::LeftButton, 4},
                      ClickCase{"RightButtonToo", 5, 0, 100, Qt::RightButton, 3},
                      ClickCase{"BelowLastItem", 5, 0, 250, Qt::LeftButton, 0},
                      ClickCase{"TopPixel", 5, 0, 0, Qt::LeftButton, 0},
                      ClickCase{"PartlyShownRowAtEnd", 15, 9, 290, Qt::LeftButton, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarTest, EveryAssignmentRaisesSelectionChanged)
{
    fill(5);
    // Assigning the already selected index still raises the signal, so the record is 3, 3, 1.
    bar->setSelectedIndex(3);
    bar->setSelectedIndex(3);
    bar->setSelectedIndex(1);
    EXPECT_EQ(selections, (std::vector<qint16>{3, 3, 1}));
    EXPECT_EQ(bar->SelectedIndex(), 1);
    // Choosing item 1 clears the Selected flag of the previously selected item 3.
    EXPECT_FALSE(bar->item(3).Selected());
    EXPECT_TRUE(bar->item(1).Selected());
}

TEST_F(ToolbarTest, SelectionChangedSeesSelectionAlreadyMade)
{
    fill(5);
    qint16 seen = -1;
    // The handler reads SelectedIndex during the signal; a click at y 130 falls in the fourth row,
    // so it must already see 4.
    QObject::connect(bar.get(), &ctlToolbar::SelectionChanged, [&](qint16&) { seen = bar->SelectedIndex(); });
    click(130);
    EXPECT_EQ(seen, 4);
}

struct BadIndexCase
{
    const char* name;
    int index;
    int expectError;
};

class ToolbarBadIndexTest : public ::testing::TestWithParam<BadIndexCase>, public ToolbarFixture
{
};

TEST_P(ToolbarBadIndexTest, FailsAfterClearingSelectionWithoutEvent)
{
    fill(5);
    bar->setSelectedIndex(2);
    selections.clear();
    // The bad index must fail with the case's error number, after which the earlier selection of 2
    // is cleared to 0 without any SelectionChanged.
    EXPECT_TRUE(failsWith(GetParam().expectError, [&] { bar->setSelectedIndex(qint16(GetParam().index)); }));
    EXPECT_EQ(bar->SelectedIndex(), 0);
    EXPECT_TRUE(selections.empty());
}

INSTANTIATE_TEST_SUITE_P(Indexes, ToolbarBadIndexTest,
                         ::testing::Values(BadIndexCase{"Zero", 0, 91}, BadIndexCase{"PastEnd", 6, 9},
                                           BadIndexCase{"Negative", -1, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarTest, AddKeepsValuesAndClearEmptiesQuietly)
{
    QImage icon(16, 16, QImage::Format_RGB32);
    icon.fill(Qt::red);
    // An explicit key colour is stored as given; the second item, added without icon or key, gets
    // a null icon and key RGB(255, 0, 255).
    bar->Add(QStringLiteral("a"), QStringLiteral("Etikett"), icon, platform::RGB(1, 2, 3));
    bar->Add(QStringLiteral("b"), QStringLiteral("Knopf"));
    EXPECT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->item(1).Key(), QStringLiteral("a"));
    EXPECT_EQ(bar->item(1).Caption(), QStringLiteral("Etikett"));
    EXPECT_EQ(bar->item(1).Icon().size(), QSize(16, 16));
    EXPECT_EQ(bar->item(1).Alpha(), platform::RGB(1, 2, 3));
    EXPECT_TRUE(bar->item(2).Icon().isNull());
    EXPECT_EQ(bar->item(2).Alpha(), platform::RGB(255, 0, 255));
    EXPECT_FALSE(bar->item(2).Selected());
    bar->setSelectedIndex(2);
    selections.clear();
    const int drawn = nonWhitePixels();
    // Clear empties the list and resets the selection to 0 without raising SelectionChanged and
    // without redrawing, so the old pixels remain.
    bar->Clear();
    EXPECT_EQ(bar->Count(), 0);
    EXPECT_EQ(bar->SelectedIndex(), 0);
    EXPECT_TRUE(selections.empty());
    EXPECT_EQ(nonWhitePixels(), drawn); // not redrawn
}

// ---- mouse wheel through the hook ------------------------------------------------------

struct WheelCase
{
    const char* name;
    int items;
    int startValue;
    int delta;
    int expectValue;
};

class ToolbarWheelTest : public ::testing::TestWithParam<WheelCase>, public ToolbarFixture
{
};

TEST_P(ToolbarWheelTest, OneStepPerWheelMessage)
{
    const WheelCase& c = GetParam();
    fill(c.items);
    scrollTo(c.startValue);
    wheel(c.delta);
    EXPECT_EQ(bar->vScroll()->Value(), c.expectValue);
    // firstShownItem follows the value only while the scroll bar is enabled.
    if (bar->vScroll()->Enabled())
        EXPECT_EQ(bar->firstShownItem(), c.expectValue);
}

// Every wheel message moves exactly one step whatever its size, so −480 steps like −120; the value
// stays within 1..9 at both ends.
INSTANTIATE_TEST_SUITE_P(
    Wheel, ToolbarWheelTest,
    ::testing::Values(WheelCase{"TowardsUserDown", 15, 1, -120, 2},
                      WheelCase{"AwayFromUserUp", 15, 5, 120, 4},
                      WheelCase{"BigTurnStillOneStep", 15, 1, -480, 2},
                      WheelCase{"AtEndStays", 15, 9, -120, 9},
                      WheelCase{"AtTopStays", 15, 1, 120, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarWheelTest, WheelAtEndRedrawsOverAStaleSurface)
{
    fill(15);
    scrollTo(9);
    // Paints a red block over the whole row area; a wheel step at the end, where the value cannot
    // move, must still redraw the rows over it.
    bar->surface().box(0, 0, Width - 21, 299, Qt::red, true);
    wheel(-120);
    EXPECT_EQ(at(3, 5), White);
    EXPECT_EQ(bar->firstShownItem(), 9);
}

TEST_F(ToolbarTest, WheelOnFittingListChangesOnlyHiddenValue)
{
    fill(5);
    // With 5 items the bar is disabled, and the surface image after the wheel must equal this copy
    // pixel for pixel.
    const QImage before = bar->surface().image();
    wheel(-120);
    EXPECT_FALSE(bar->vScroll()->Enabled());
    EXPECT_EQ(bar->firstShownItem(), 1);
    EXPECT_EQ(bar->surface().image(), before);
}

TEST_F(ToolbarTest, WheelCancelledByAnotherHookDoesNotScroll)
{
    fill(15);
    clsMsgHook guard;
    // A second hook on the same window whose Before handler sets the message to 0, which stops the
    // wheel step.
    QObject::connect(&guard, &clsMsgHook::Before, [](qint32& m, qint32&, qint32&, qint32&) { m = 0; });
    guard.Hook(bar.get(), {modMsgHookProc::WM_MOUSEWHEEL});
    wheel(-120);
    EXPECT_EQ(bar->vScroll()->Value(), 1);
    // After Unhook the wheel reaches the toolbar again and steps from 1 to 2.
    guard.Unhook();
    wheel(-120);
    EXPECT_EQ(bar->vScroll()->Value(), 2);
}

TEST_F(ToolbarTest, ToolbarHooksItsOwnWindowForTheWheelOnly)
{
    // The toolbar's own hook watches the toolbar itself and asks for wheel messages but not
    // left-button presses.
    EXPECT_EQ(bar->msgHook().hookedWindow(), bar.get());
    EXPECT_TRUE(bar->msgHook().wants(modMsgHookProc::WM_MOUSEWHEEL));
    EXPECT_FALSE(bar->msgHook().wants(modMsgHookProc::WM_LBUTTONDOWN));
}

TEST(ToolbarRegistry, CreatedByClassIdentifier)
{
    // The lookup ignores case: "vantrel.CTLTOOLBAR" is found for the class registered as
    // "Vantrel.ctlToolbar".
    EXPECT_TRUE(Registry::contains(QStringLiteral("vantrel.CTLTOOLBAR")));
    std::unique_ptr<QWidget> w(Registry::create(QStringLiteral("Vantrel.ctlToolbar")));
    // The untyped create returns a QWidget; the cast checks that the widget really is a toolbar.
    EXPECT_NE(dynamic_cast<ctlToolbar*>(w.get()), nullptr);
}

} // namespace

// ---- keyboard and paging -----------------------------------------------------

struct ToolKeyCase
{
    const char* name;
    int start;                  // selected before; 0: none
    std::vector<Qt::Key> keys;
    int expectSelected;
    int expectFirst;            // first item shown (300 pixels: 7 rows)
};

class ToolbarKeyTest : public ::testing::TestWithParam<ToolKeyCase>, public ToolbarFixture
{
};

TEST_P(ToolbarKeyTest, ArrowKeysPickAToolAndKeepItInView)
{
    const ToolKeyCase& c = GetParam();
    fill(15);
    if (c.start > 0)
        bar->setSelectedIndex(qint16(c.start));
    selections.clear();
    for (Qt::Key key : c.keys)
        QTest::keyClick(bar.get(), key);
    EXPECT_EQ(bar->SelectedIndex(), c.expectSelected);
    // Each key raises exactly one SelectionChanged, even Up on item 1, where the index does not
    // move.
    EXPECT_EQ(selections.size(), c.keys.size()) << "each key picks as a click would";
    EXPECT_EQ(bar->firstShownItem(), c.expectFirst);
}

// Right and Left act like Down and Up. When the selection leaves the 7 full rows, the list scrolls
// just far enough: Down from 7 selects 8 and shows 2..8, End selects 15 and shows 9..15, and Home
// then Down ends on item 2 with the list at the top.
INSTANTIATE_TEST_SUITE_P(
    Keys, ToolbarKeyTest,
    ::testing::Values(ToolKeyCase{"DownFromNothingPicksTheFirst", 0, {Qt::Key_Down}, 1, 1},
                      ToolKeyCase{"DownAndUp", 3, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, 4, 1},
                      ToolKeyCase{"RightAndLeftToo", 3, {Qt::Key_Right, Qt::Key_Left, Qt::Key_Left}, 2, 1},
                      ToolKeyCase{"DownPastTheShownRowsScrolls", 7, {Qt::Key_Down}, 8, 2},
                      ToolKeyCase{"EndShowsTheLast", 5, {Qt::Key_End}, 15, 9},
                      ToolKeyCase{"UpAtTheTopStays", 1, {Qt::Key_Up}, 1, 1},
                      ToolKeyCase{"UpAboveTheShownRowsScrolls", 15, {Qt::Key_Home, Qt::Key_Down}, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ToolbarTest, TrackPressPagesByTheShownRows)
{
    fill(15);
    // The page size equals the 7 fully shown rows at height 300.
    EXPECT_EQ(bar->vScroll()->LargeChange(), 7);
    // A click on the track below the thumb pages from 1 to 1 + 7 = 8, and the rows follow.
    QTest::mouseClick(bar->vScroll(), Qt::LeftButton, {}, QPoint(9, 250));
    EXPECT_EQ(bar->vScroll()->Value(), 8);
    EXPECT_EQ(bar->firstShownItem(), 8);
}
