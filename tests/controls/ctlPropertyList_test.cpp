/*
 * Drives a property grid control through its public API and through simulated mouse, key, wheel
 * and focus events. Results are checked by sampling pixel colours, editor geometry, scroll values,
 * the selection and the values written back to the model. GridTest builds a shown 220 x 441 grid
 * from the registry and offers helpers that add closed categories or one opened property;
 * GridInWindowTest places a grid in an active window beside a line edit, a widget that takes no
 * focus and a Ctrl+N action, for cases that need real input focus. Many tests attach a ChangeLog
 * that records each reported change as key and value, and several connect handlers that clear and
 * rebuild the whole model inside PropertyChanged. Rows are numbered from 1 and 0 means no
 * selection; the editor geometry checks imply 19-pixel rows, so a 441-pixel grid shows 23 whole
 * rows.
 */
#include "PropertyGridTestSupport.h"
#include "controls/CollectionExchange.h"
#include "controls/Registry.h"
#include "platform/CommonDialog.h"
#include "platform/PropertyBag.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMap>
#include <QPointer>
#include <functional>
#include <QApplication>
#include <QWheelEvent>
#include <QFontMetricsF>
#include "controls/PropertyGridGeometry.h"
#include <gtest/gtest.h>
#include <memory>

using namespace vantrel;
using namespace gridtest;
using controltest::colourAt;

namespace {

// Reference colours for colourAt: line grey for the frame and grid lines, selection grey for a
// selected row's caption area, white for empty space and the value column.
const QColor LineGrey(200, 200, 200);
const QColor SelectionGrey(220, 220, 220);
const QColor White(255, 255, 255);

// Each test gets a fresh grid, created through the registry by its class key and sized and shown
// so that presses and pixel reads act on a visible widget.
class GridTest : public ::testing::Test
{
protected:
    GridTest() : grid(Registry::create<ctlPropertyList>(QStringLiteral("Vantrel.ctlPropertyList")))
    {
        // 441 pixels hold 23 rows of 19 pixels with 4 to spare, so 23 closed categories just fit
        // and 30 need scrolling.
        grid->resize(220, 441);
        grid->show();
    }

    // `count` closed categories "c1".."cN".
    void closedCategories(int count)
    {
        // Each category is passed closed, so it adds exactly one row and row number i is category
        // ci.
        for (int i = 1; i <= count; ++i)
            grid->AddCategory(QStringLiteral("c%1").arg(i), QStringLiteral("Kategorie %1").arg(i), false);
    }

    // One opened category "general" holding the given property; row 2.
    clsProperties::Ptr oneProperty(PropertyType type, const QVariant& value, const QString& enumPairs = QString())
    {
        // Without the third argument the category shows opened here, which is why its property is
        // row 2, right under the category row.
        const auto category = grid->AddCategory("general", "Allgemein");
        const auto property = category->AddProperty("Prop", "Eigenschaft", type, value);
        // The pEnum parameter is set for every type, so one helper serves enum and other
        // properties; with the default empty string an enum property lists no items.
        property->SetParameter(pEnum, enumPairs);
        grid->Refresh();
        return property;
    }

    // Sole owner of the grid; a test that reparents it into a window sets the parent back to null
    // so the window does not delete it first.
    std::unique_ptr<ctlPropertyList> grid;
};

} // namespace

TEST_F(GridTest, EmptyModelDrawsOnlyTheFrameAndAnyClickSelectsNothing)
{
    grid->Refresh();
    // The frame is line grey at the opposite corners (0,0) and (219,440), while the middle of the
    // first row slot stays white because there are no rows.
    EXPECT_EQ(colourAt(*grid, 0, 0), LineGrey);
    EXPECT_EQ(colourAt(*grid, 219, 440), LineGrey);
    EXPECT_EQ(colourAt(*grid, 50, 9), White);
    // A press on slot 1 of an empty model hits no row, so the selection stays 0.
    grid->setSelectedIndex(0);
    pressRow(*grid, 1);
    EXPECT_EQ(grid->SelectedIndex(), 0);

    // Without the border the bottom-left corner shows the white background instead of the frame
    // grey.
    grid->setBorder(false);
    EXPECT_EQ(colourAt(*grid, 0, 440), White);
}

TEST_F(GridTest, ThirtyRowsIn441PixelsScrollFromOneToEight)
{
    // 30 closed categories give 30 rows, 7 more than the 23 that fit.
    closedCategories(30);
    grid->Refresh();
    EXPECT_FALSE(grid->vScroll()->Enabled()); // only Refresh(true) sets the range
    grid->Refresh(true);
    ASSERT_TRUE(grid->vScroll()->Enabled());
    EXPECT_EQ(grid->vScroll()->Minimum(), 1);
    // The range is the possible first rows: the last page starts at 30 - 23 + 1 = 8, so that row
    // 30 is the bottom visible row.
    EXPECT_EQ(grid->vScroll()->Maximum(), 8);
    EXPECT_EQ(grid->vScroll()->Value(), 1);

    grid->vScroll()->setValue(8);
    grid->setSelectedIndex(8); // row 8 is now drawn at the top
    EXPECT_EQ(colourAt(*grid, 100, 9), SelectionGrey);
    // y 9 lies in the first row slot (0 to 18) and y 28 in the second (19 to 37), so only the top
    // slot, now showing row 8, is grey.
    EXPECT_EQ(colourAt(*grid, 100, 28), White);
    pressRow(*grid, 23, 100); // the last visible row is row 30
    EXPECT_EQ(grid->SelectedIndex(), 30);
}

TEST_F(GridTest, TwentyThreeRowsInExactly437PixelsDisableTheScrollBar)
{
    // 437 = 23 x 19, so the 23 rows fill the height exactly and no scroll range is set.
    grid->resize(220, 437);
    closedCategories(23);
    grid->Refresh(true);
    EXPECT_FALSE(grid->vScroll()->Enabled());
}

// A press x on a category row and whether it falls on the expander and so toggles the category.
struct ExpanderCase
{
    int x;
    bool toggles;
};

class ExpanderPress : public GridTest, public ::testing::WithParamInterface<ExpanderCase>
{};

// A press on a category row selects it wherever it lands, but opens the closed category only for x
// up to 20.
TEST_P(ExpanderPress, TogglesOnlyUpToX20)
{
    closedCategories(2);
    grid->Category("c2")->AddProperty("p", "P", tString);
    grid->Refresh();
    // Row 2 is c2, the category that holds the one property, so opening it adds a row.
    pressRow(*grid, 2, GetParam().x);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    EXPECT_EQ(grid->Category("c2")->Opened(), GetParam().toggles);
    // RowKeys starts with an empty entry for index 0: {"", "#c1", "#c2"} has 3 entries, and
    // opening c2 appends the property's entry for 4.
    EXPECT_EQ(grid->RowKeys().size(), GetParam().toggles ? 4 : 3);
}

// The cases sit on both sides of the 20/21 border plus one point far inside each region; case
// names come from x, such as X21.
INSTANTIATE_TEST_SUITE_P(Cases, ExpanderPress,
                         ::testing::Values(ExpanderCase{0, true}, ExpanderCase{20, true}, ExpanderCase{21, false},
                                           ExpanderCase{150, false}),
    testsupport::caseNames([](const auto& c) { return "X" + testsupport::num(c.x); }));

TEST_F(GridTest, DoubleClickOnTheExpanderTogglesTwice)
{
    closedCategories(1);
    grid->Refresh();
    // On the expander the double-click toggles twice and the category ends closed; at x 100,
    // beyond the expander, the double-click opens it once.
    doubleClickAt(grid.get(), QPoint(5, rowY(1)));
    EXPECT_FALSE(grid->Category("c1")->Opened());
    doubleClickAt(grid.get(), QPoint(100, rowY(1)));
    EXPECT_TRUE(grid->Category("c1")->Opened());
}

TEST_F(GridTest, OpeningACategoryWhileScrolledScrollsBackToRowOne)
{
    closedCategories(30);
    grid->Refresh(true);
    // With value 5 the top slot shows row 5, so slot 1 at x 10 is the expander of c5.
    grid->vScroll()->setValue(5);
    pressRow(*grid, 1, 10); // row 5, the category c5
    EXPECT_TRUE(grid->Category("c5")->Opened());
    // Opening changes the row count, and the view returns to the top with the scroll bar and
    // firstRow agreeing.
    EXPECT_EQ(grid->vScroll()->Value(), 1);
    EXPECT_EQ(grid->firstRow(), 1);
}

TEST_F(GridTest, AClickBelowTheLastRowClearsTheSelection)
{
    closedCategories(3);
    grid->Refresh();
    pressRow(*grid, 2);
    EXPECT_EQ(grid->SelectedIndex(), 2);
    // Slot 4 is below the three rows; a press there clears the selection rather than keeping row
    // 2.
    pressRow(*grid, 4);
    EXPECT_EQ(grid->SelectedIndex(), 0);
}

TEST_F(GridTest, ModelEventsResetTheSelection)
{
    closedCategories(3);
    grid->setSelectedIndex(3);
    // Even removing a key that is not present resets the selection to 0.
    grid->Categories().Remove("nothing");
    EXPECT_EQ(grid->SelectedIndex(), 0);
}

TEST_F(GridTest, RowsLayOutCaptionSeparatorAndValueColumns)
{
    const auto category = grid->AddCategory("general", "Allgemein");
    category->AddProperty("a", "Name", tString, QStringLiteral("x"));
    grid->Refresh();
    pressRow(*grid, 2);
    // With short captions the separator of a 220-pixel grid lies at 111.5,
    // drawn at 112.
    EXPECT_EQ(colourAt(*grid, 112, rowY(2)), LineGrey);
    // x 21, just past the expander area that ends at 20, is also a line-grey column.
    EXPECT_EQ(colourAt(*grid, 21, rowY(2)), LineGrey);
    // Selection grey only left of the separator, the value column stays white.
    EXPECT_EQ(colourAt(*grid, 110, rowY(2) + 7), SelectionGrey);
    EXPECT_EQ(colourAt(*grid, 113, rowY(2) + 7), White);
    // The value column stays white out to x 199, the point a selected category row colours grey
    // below.
    EXPECT_EQ(colourAt(*grid, 199, rowY(2) + 7), White);

    // A selected category is grey up to the scroll bar.
    pressRow(*grid, 1, 100);
    EXPECT_EQ(colourAt(*grid, 199, rowY(1) + 7), SelectionGrey);
}

// The caption column is as wide as its longest caption, also one in a
// closed category; the editor covers the rest up to the scroll bar.
TEST_F(GridTest, LongestCaptionMovesTheSeparatorAndTheEditor)
{
    // A caption with a non-ASCII letter, placed in a closed category: its row is not shown, yet it
    // still sets the caption column width.
    const QString longCaption = QStringLiteral("Markierung ge\u00e4ndert");
    const auto general = grid->AddCategory("general", "Allgemein");
    general->AddProperty("a", "Name", tString, QStringLiteral("x"));
    grid->AddCategory("events", "Ereignisse", false)->AddProperty("b", longCaption, tBoolean, false);
    grid->Refresh();
    // The needed width is the caption's start offset plus the caption's advance in the surface's
    // font.
    const double needed = PropertyGridGeometry::CaptionTextX +
                          QFontMetricsF(grid->surface().font()).horizontalAdvance(longCaption);
    // Guard: if the font made the caption wider than this, the layout checks below would test a
    // different case.
    ASSERT_LT(needed, 160) << "the caption fits a 220-pixel grid";
    // The separator may lie beyond the needed width but never before it.
    EXPECT_GE(grid->separatorX(), needed);
    const int separator = qRound(grid->separatorX());
    EXPECT_EQ(colourAt(*grid, separator, rowY(2) + 5), LineGrey);
    // 112 is where the separator sits with short captions, so white there shows the line moved.
    EXPECT_EQ(colourAt(*grid, 112, rowY(2) + 5), White) << "no line at the even split";

    pressRow(*grid, 2);
    ASSERT_TRUE(grid->txtText()->isVisible());
    // The text editor starts at the drawn separator pixel and ends at x 200.
    EXPECT_EQ(grid->txtText()->geometry().left(), separator);
    EXPECT_EQ(grid->txtText()->geometry().right(), 200);
}

TEST_F(GridTest, AValueCutByTheScrollBarIsOfferedWhole)
{
    const QString longValue = QStringLiteral("hatPasswortfeld12345");
    const auto category = grid->AddCategory("general", "Allgemein");
    category->AddProperty("name", "Name", tString, longValue);
    category->AddProperty("left", "Links", tNumber, 90);
    // At 150 pixels wide the long text no longer fits its value column, while the number 90 still
    // does.
    grid->resize(150, 200);
    grid->Refresh();
    // cutValueAt gives the full text of a value drawn cut at that y, and an empty string for whole
    // values, category rows and any y below the last row.
    EXPECT_EQ(grid->cutValueAt(rowY(2)), longValue);
    EXPECT_EQ(grid->cutValueAt(rowY(3)), QString()) << "a short value shows whole";
    EXPECT_EQ(grid->cutValueAt(rowY(1)), QString()) << "a category row";
    EXPECT_EQ(grid->cutValueAt(rowY(6)), QString()) << "below the rows";
}

// Wheel cases: scroll value before, the vertical wheel angle in eighths of a degree as Qt reports
// it (120 is one notch), and the expected first row.
struct WheelRowsCase
{
    const char* name;
    int value;          // scroll value before
    int delta;          // wheel angle
    int expectValue;
};

class GridWheel : public GridTest, public ::testing::WithParamInterface<WheelRowsCase>
{
};

// 30 rows in 441 pixels scroll over 1..8; a notch moves three rows.
TEST_P(GridWheel, ScrollsThreeRowsPerNotch)
{
    closedCategories(30);
    grid->Refresh(true);
    grid->vScroll()->setValue(qint16(GetParam().value));
    // Only the vertical angle delta is set; a negative angle scrolls towards higher rows, a
    // positive one back up.
    QWheelEvent e(QPointF(50, 50), grid->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, GetParam().delta),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.get(), &e);
    EXPECT_EQ(grid->vScroll()->Value(), GetParam().expectValue);
    EXPECT_EQ(grid->firstRow(), GetParam().expectValue);
}

// Worked cases: 1 + 3 = 4; 5 - 3 = 2; two notches from 7 give 13, clamped to the maximum 8; one
// notch up from 2 gives -1, clamped to the minimum 1.
INSTANTIATE_TEST_SUITE_P(Cases, GridWheel,
                         ::testing::Values(WheelRowsCase{"TowardsTheUser", 1, -120, 4},
                                           WheelRowsCase{"AwayFromTheUser", 5, 120, 2},
                                           WheelRowsCase{"StopsAtTheLastPage", 7, -240, 8},
                                           WheelRowsCase{"StopsAtTheTop", 2, 120, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridTest, TrackPressPagesByTheShownRows)
{
    closedCategories(60);
    grid->Refresh(true);
    ASSERT_TRUE(grid->vScroll()->Enabled());
    // LargeChange equals the 23 rows that fit, so one page is one screen.
    EXPECT_EQ(grid->vScroll()->LargeChange(), 23);
    // A press low in the bar's track, below the thumb at the top, pages forward once: 1 + 23 = 24.
    QTest::mouseClick(grid->vScroll(), Qt::LeftButton, {}, QPoint(9, 400));
    EXPECT_EQ(grid->vScroll()->Value(), 24);
    EXPECT_EQ(grid->firstRow(), 24);
}

TEST_F(GridTest, ArrowKeysMoveBetweenRowsAndScrollThemIntoView)
{
    closedCategories(30);
    grid->Refresh(true);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    QTest::keyClick(grid.get(), Qt::Key_Up);
    EXPECT_EQ(grid->SelectedIndex(), 1) << "stays on the first row";
    // 23 more steps from row 1 reach row 24, one past the 23 rows shown from row 1, so the view
    // scrolls by exactly one row.
    for (int i = 0; i < 23; ++i)
        QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->SelectedIndex(), 24);
    EXPECT_EQ(grid->firstRow(), 2) << "row 24 is the last one shown";
    // 23 * 19 - 9 = 428 lies in the bottom slot, where row 24 now sits.
    EXPECT_EQ(colourAt(*grid, 100, 23 * RowHeight - 9), SelectionGrey);
    QTest::keyClick(grid.get(), Qt::Key_End);
    EXPECT_EQ(grid->SelectedIndex(), 30);
    // End selects the last row and scrolls until it is the bottom one: first row 30 - 23 + 1 = 8.
    EXPECT_EQ(grid->firstRow(), 8);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    EXPECT_EQ(grid->SelectedIndex(), 30);
    QTest::keyClick(grid.get(), Qt::Key_Home);
    EXPECT_EQ(grid->SelectedIndex(), 1);
    EXPECT_EQ(grid->firstRow(), 1);
}

TEST_F(GridTest, EnterOnACategoryOpensAndClosesIt)
{
    // One closed category holding one property: 2 RowKeys entries while closed, 3 while open.
    grid->AddCategory("general", "Allgemein", false)->AddProperty("a", "A", tString, QStringLiteral("x"));
    grid->Refresh(true);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    // Down from no selection selects row 1, the category; Return then toggles it open.
    QTest::keyClick(grid.get(), Qt::Key_Return);
    EXPECT_EQ(grid->RowKeys().size(), 3) << "opened";
    // Left closes the selected open category, and Right opens it again.
    QTest::keyClick(grid.get(), Qt::Key_Left);
    EXPECT_EQ(grid->RowKeys().size(), 2) << "closed";
    QTest::keyClick(grid.get(), Qt::Key_Right);
    EXPECT_EQ(grid->RowKeys().size(), 3) << "opened again";
}

TEST_F(GridTest, EnterOpensTheTextEditorAndEnterThereCommits)
{
    ChangeLog log(*grid);
    oneProperty(tString, QStringLiteral("alt"));
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Down);
    QTest::keyClick(grid.get(), Qt::Key_Return);
    ASSERT_TRUE(grid->txtText()->isVisible());
    // Row 2 starts one row height down, so the editor's top edge equals RowHeight.
    EXPECT_EQ(grid->txtText()->geometry().top(), RowHeight);
    enterText(*grid, QStringLiteral("neu"));
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].value, QVariant(QStringLiteral("neu")));
}

TEST_F(GridTest, EnterOpensTheListAndTheArrowsChooseFromIt)
{
    ChangeLog log(*grid);
    const auto property = oneProperty(tEnum, QStringLiteral("0"), QStringLiteral("0|Links|1|Mitte|2|Rechts"));
    // setSelectedIndex selects the property row without a press, so no editor is open until
    // Return.
    grid->setSelectedIndex(2);
    QTest::keyClick(grid.get(), Qt::Key_Return);
    ASSERT_TRUE(grid->cmbEnum()->isVisible());
    // The value "0" selects item 1; three Down steps stop on the last item, value 2, so the list
    // does not wrap.
    QTest::keyClick(grid->cmbEnum(), Qt::Key_Down);
    QTest::keyClick(grid->cmbEnum(), Qt::Key_Down);
    QTest::keyClick(grid->cmbEnum(), Qt::Key_Down);
    QTest::keyClick(grid->cmbEnum(), Qt::Key_Return);
    EXPECT_FALSE(grid->cmbEnum()->isVisible());
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(property->Value(), QVariant(QStringLiteral("2")));

    QTest::keyClick(grid.get(), Qt::Key_Return);
    QTest::keyClick(grid->cmbEnum(), Qt::Key_Up);
    QTest::keyClick(grid->cmbEnum(), Qt::Key_Escape);
    EXPECT_FALSE(grid->cmbEnum()->isVisible());
    EXPECT_EQ(log.changes.size(), 1u) << "Escape takes nothing";
}

TEST_F(GridTest, StringEditorCommitsExactlyWhatWasTyped)
{
    ChangeLog log(*grid);
    const auto property = oneProperty(tString, QStringLiteral("alt"));
    pressRow(*grid, 2);
    ASSERT_TRUE(grid->txtText()->isVisible());
    // The editor box sits right of the separator at x 112, at y 19 for row 2, 90 by 20 pixels.
    EXPECT_EQ(grid->txtText()->geometry(), QRect(112, 19, 90, 20));
    EXPECT_EQ(grid->txtText()->Text(), "alt");
    EXPECT_FALSE(grid->txtText()->NumberFormat());

    // The box is emptied first so the typed text replaces the value instead of joining it.
    grid->txtText()->setText(QString());
    // Leading and trailing spaces and a pipe character must survive: the string is stored as
    // typed, neither trimmed nor split at '|'.
    QTest::keyClicks(grid->txtText()->txtText(), " Hallo|Welt ");
    QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Return);
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].key, "Prop");
    EXPECT_EQ(log.changes[0].value, QVariant(QStringLiteral(" Hallo|Welt ")));
    EXPECT_EQ(property->Value(), QVariant(QStringLiteral(" Hallo|Welt ")));
    EXPECT_FALSE(grid->txtText()->isVisible());

    // Committing an empty text still reports a change, with an empty string as value.
    pressRow(*grid, 2);
    enterText(*grid, QString());
    EXPECT_EQ(log.changes.at(1).value, QVariant(QString()));
}

// Locale in force, text typed into a number editor, and the text expected to be committed.
struct NumberCase
{
    QLocale::Language language;
    QString typed;
    QString committed;
};

class NumberEditor : public GridTest, public ::testing::WithParamInterface<NumberCase>
{};

TEST_P(NumberEditor, CommitsThePlainNumberWithAPointWhateverTheLocale)
{
    // The guard puts the case's locale in place while the test runs, so number parsing is tried
    // under both German and English.
    testsupport::LocaleGuard guard{QLocale(GetParam().language)};
    ChangeLog log(*grid);
    const auto property = oneProperty(tNumber, QVariant::fromValue<qint16>(3));
    pressRow(*grid, 2);
    EXPECT_TRUE(grid->txtText()->NumberFormat());
    enterText(*grid, GetParam().typed);
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].value.toString(), GetParam().committed);
    // The number is reported as a string, not as a numeric QVariant, although the property started
    // as a qint16.
    EXPECT_EQ(log.changes[0].value.typeId(), QMetaType::QString);
    EXPECT_EQ(property->Value().toString(), GetParam().committed);
}

// Under German a point still reads as decimal point, so "1.000" commits 1 and not a thousand;
// leading zeros drop, and empty or non-numeric text commits 0; case names join language code and
// typed text.
INSTANTIATE_TEST_SUITE_P(Cases, NumberEditor,
                         ::testing::Values(NumberCase{QLocale::German, "1.5", "1.5"}, NumberCase{QLocale::German, "007", "7"},
                                           NumberCase{QLocale::German, "1.000", "1"}, NumberCase{QLocale::German, "", "0"},
                                           NumberCase{QLocale::German, "abc", "0"}, NumberCase{QLocale::English, "1.5", "1.5"},
                                           NumberCase{QLocale::English, "007", "7"}, NumberCase{QLocale::English, "x", "0"}),
    testsupport::caseNames([](const auto& c) { return QLocale::languageToCode(c.language) + "_" + c.typed; }));

TEST_F(GridTest, NumberEditorTurnsANonNumberIntoZeroInTheBox)
{
    oneProperty(tNumber, QVariant::fromValue<qint16>(3));
    pressRow(*grid, 2);
    QString seen;
    // The handler reads the box while the change is being reported, which shows the box already
    // holds the corrected text by then.
    QObject::connect(grid.get(), &ctlPropertyList::PropertyChanged,
                     [&](QString&, QVariant&) { seen = grid->txtText()->Text(); });
    // Two points make "1.2.3" no number, so it turns into 0.
    enterText(*grid, "1.2.3");
    EXPECT_EQ(seen, "0");
}

TEST_F(GridTest, APressOnAnotherRowStoresTheTypedTextFirst)
{
    ChangeLog log(*grid);
    const auto category = grid->AddCategory("general", "Allgemein");
    category->AddProperty("a", "A", tString, QStringLiteral("eins"));
    category->AddProperty("b", "B", tString, QStringLiteral("zwei"));
    grid->Refresh();
    pressRow(*grid, 2);
    // setText changes the box without key events; this still counts as text to store when the row
    // is left.
    grid->txtText()->setText("neu");
    // The press on row 3 commits row 2 first and then opens row 3's editor with its own value.
    pressRow(*grid, 3);
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].key, "a");
    EXPECT_EQ(category->Properties()->GetProperty("a")->Value().toString(), "neu");
    ASSERT_TRUE(grid->txtText()->isVisible());
    EXPECT_EQ(grid->txtText()->Text(), "zwei");

    // Nothing typed: nothing is stored.
    pressRow(*grid, 2);
    EXPECT_EQ(log.changes.size(), 1u);
}

TEST_F(GridTest, FocusLeavingTheGridStoresTheTypedText)
{
    QWidget window;
    window.resize(400, 500);
    // The grid is moved into a real active window next to a line edit, so the focus can actually
    // leave it.
    grid->setParent(&window);
    auto* other = new QLineEdit(&window);
    other->move(300, 0);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    const auto property = oneProperty(tString, QStringLiteral("alt"));
    pressRow(*grid, 2);
    // SetFocus puts the keyboard into the inner line edit, where the key clicks are delivered.
    grid->txtText()->SetFocus();
    QTest::keyClicks(grid->txtText()->txtText(), "neu");
    EXPECT_TRUE(grid->txtText()->isVisible()); // focus inside the grid keeps it
    // Focus moving to a widget outside the grid commits the text and hides the editor.
    other->setFocus();
    EXPECT_FALSE(grid->txtText()->isVisible());
    EXPECT_EQ(property->Value().toString(), "neu");
    // The window is a local object destroyed before the fixture; unparenting the grid keeps the
    // window from deleting it, leaving the unique_ptr its only owner.
    grid->setParent(nullptr);
}

TEST_F(GridTest, BooleanEditorShowsJaOrNeinAndStoresABoolean)
{
    ChangeLog log(*grid);
    const auto property = oneProperty(tBoolean, true);
    pressRow(*grid, 2);
    ctlComboBox& list = *grid->cmbEnum();
    ASSERT_TRUE(list.isVisible());
    // List items are numbered from 1: item 1 stands for true and is selected, item 2 for false.
    EXPECT_EQ(list.ItemCount(), 2);
    EXPECT_EQ(list.Caption(1), "Ja");
    EXPECT_EQ(list.SelectedIndex(), 1);

    // Choosing item 2 stores the boolean false, a bool QVariant rather than text.
    chooseItem(list, 2);
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].value, QVariant(false));
    EXPECT_EQ(property->Value(), QVariant(false));
    EXPECT_TRUE(list.isVisible()); // no redraw: the list stays in place

    // Reopening the row selects item 2, matching the stored false.
    pressRow(*grid, 2);
    EXPECT_EQ(grid->cmbEnum()->SelectedIndex(), 2);
}

// Enum parameter of value|caption pairs, the property value, the expected list captions, and the
// expected selected item, 1-based with 0 for none.
struct EnumCase
{
    QString pairs;
    QVariant value;
    QStringList captions;
    int selected;
};

class EnumEditor : public GridTest, public ::testing::WithParamInterface<EnumCase>
{};

TEST_P(EnumEditor, ListsThePairsAndSelectsTheMatchingOne)
{
    oneProperty(tEnum, GetParam().value, GetParam().pairs);
    pressRow(*grid, 2);
    ctlComboBox& list = *grid->cmbEnum();
    QStringList captions;
    // Captions are read 1-based, matching the list's own item numbers.
    for (int i = 1; i <= list.ItemCount(); ++i)
        captions << list.Caption(i);
    EXPECT_EQ(captions, GetParam().captions);
    EXPECT_EQ(list.SelectedIndex(), GetParam().selected);
}

// Three pairs with values 0 to 2, shared by several enum tests.
const QString Align = QStringLiteral("0|Links|1|Mitte|2|Rechts");

// A qint16 1 and the string "2" both match a pair by value; 9 and "kein" match none and select 0;
// a trailing value without its caption is dropped, and an empty string lists nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, EnumEditor,
    ::testing::Values(EnumCase{Align, QVariant::fromValue<qint16>(1), {"0 - Links", "1 - Mitte", "2 - Rechts"}, 2},
                      EnumCase{Align, QStringLiteral("2"), {"0 - Links", "1 - Mitte", "2 - Rechts"}, 3},
                      EnumCase{Align, QVariant::fromValue<qint16>(9), {"0 - Links", "1 - Mitte", "2 - Rechts"}, 0},
                      EnumCase{"0|Links|1", QVariant::fromValue<qint16>(1), {"0 - Links"}, 0},
                      EnumCase{"", QVariant::fromValue<qint16>(0), {}, 0},
                      EnumCase{Align, QStringLiteral("kein"), {"0 - Links", "1 - Mitte", "2 - Rechts"}, 0}),
    testsupport::caseNames([](const auto& c) { return "Value" + c.value.toString(); }));

TEST_F(GridTest, EnumChoiceStoresThePairsValueAsText)
{
    ChangeLog log(*grid);
    const auto property = oneProperty(tEnum, QVariant::fromValue<qint16>(1), Align);
    pressRow(*grid, 2);
    chooseItem(*grid->cmbEnum(), 1);
    ASSERT_EQ(log.changes.size(), 1u);
    // Item 1 is the pair with value 0, stored as the string "0" although the property started as
    // qint16 1.
    EXPECT_EQ(log.changes[0].value, QVariant(QStringLiteral("0")));
    EXPECT_EQ(property->Value(), QVariant(QStringLiteral("0")));
}

// The designer rebuilds the whole model inside PropertyChanged; the grid
// must carry on with the new model, and a caller holding the old property
// can still use it.
TEST_F(GridTest, HostMayRebuildTheModelInsidePropertyChanged)
{
    // held is the property of the model the handler is about to replace; it is read again after
    // the rebuild.
    auto held = oneProperty(tString, QStringLiteral("alt"));
    int calls = 0;
    // The handler clears the model, builds a new one and redraws, all while the grid is still
    // inside its own commit.
    QObject::connect(grid.get(), &ctlPropertyList::PropertyChanged, [&](QString& key, QVariant& value) {
        ++calls;
        grid->Categories().Clear();
        const auto c = grid->AddCategory("neu", "Neu");
        c->AddProperty(key, "Wieder", tString, value);
        grid->Refresh();
    });
    pressRow(*grid, 2);
    enterText(*grid, "neu");
    EXPECT_EQ(calls, 1);
    // After the rebuild the rows are the new category and one property, under the same key.
    EXPECT_EQ(grid->RowKeys(), (QStringList{"", "#neu", "*Prop"}));
    // The old property still holds the committed text after the model it belonged to was cleared.
    EXPECT_EQ(held->Value().toString(), "neu");
    EXPECT_FALSE(grid->txtText()->isVisible());

    pressRow(*grid, 2);
    chooseItem(*grid->cmbEnum(), 1); // no list for a text property: nothing to choose
    EXPECT_EQ(calls, 1);
}

TEST_F(GridTest, HostRebuildInsideABooleanChoiceIsSafe)
{
    oneProperty(tBoolean, true);
    QObject::connect(grid.get(), &ctlPropertyList::PropertyChanged, [&](QString&, QVariant& value) {
        grid->Categories().Clear();
        grid->AddCategory("g", "G")->AddProperty("Prop", "P", tBoolean, value);
        grid->Refresh();
    });
    pressRow(*grid, 2);
    chooseItem(*grid->cmbEnum(), 2);
    EXPECT_EQ(grid->Category("g")->Properties()->GetProperty("Prop")->Value(), QVariant(false));
    // After a rebuild inside the choice the list is hidden, unlike a choice without a rebuild,
    // which keeps it shown.
    EXPECT_FALSE(grid->cmbEnum()->isVisible());
}

// A host like the designer's property binding: every PropertyChanged writes
// the value into its own store and rebuilds the whole grid in the handler.
// Typed keys, list clicks and the "..." button all keep working across the
// rebuilds.
TEST_F(GridTest, DesignerLikeHostRebuildsOnEveryKindOfEdit)
{
    // The host's store; values start as strings, the form in which the grid reports numbers and
    // enum choices.
    QMap<QString, QVariant> store{{"Breite", QStringLiteral("10")},
                                  {"Align", QStringLiteral("0")},
                                  {"Items", QString()}};
    // Each rebuild discards every row and recreates Breite as row 2, Align as row 3 and Items as
    // row 4 under one opened category, with Refresh(true) so the scroll range is set again too.
    const auto rebuild = [&] {
        grid->Categories().Clear();
        const auto c = grid->AddCategory("look", "Aussehen");
        c->AddProperty("Breite", "Breite", tNumber, store["Breite"]);
        c->AddProperty("Align", "Ausrichtung", tEnum, store["Align"])->SetParameter(pEnum, "0|Links|1|Mitte|2|Rechts");
        c->AddProperty("Items", "Einträge", tCollection, store["Items"])
            ->SetParameter(pColEntrys, "Eintrag|Text|tString|");
        grid->Refresh(true);
    };
    std::vector<QString> keys;
    QObject::connect(grid.get(), &ctlPropertyList::PropertyChanged, [&](QString& key, QVariant& value) {
        keys.push_back(key);
        store[key] = value;
        rebuild();
    });
    // The collection editor opener is replaced by one that writes a two-entry value, with a NUL
    // between the entries, into the shared collection value.
    grid->setCollectionEditorOpener(
        [](QWidget*, const CollectionCheck&) { CollectionValue() = QStringLiteral("x") + QChar(0) + "y"; });
    rebuild();

    // Row 2 is Breite; End and two Backspaces delete "10" before the new number is typed.
    pressRow(*grid, 2);
    grid->txtText()->SetFocus();
    QTest::keyClick(grid->txtText()->txtText(), Qt::Key_End);
    QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Backspace);
    QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Backspace);
    // A comma is accepted as decimal separator and committed with a point, "1.5".
    QTest::keyClicks(grid->txtText()->txtText(), "1,5");
    QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Return);
    EXPECT_EQ(store["Breite"], QVariant(QStringLiteral("1.5")));

    pressRow(*grid, 3);
    chooseItem(*grid->cmbEnum(), 3);
    EXPECT_EQ(store["Align"], QVariant(QStringLiteral("2")));

    // Row 4 is Items; the browse button runs the opener, and its result is committed.
    pressRow(*grid, 4);
    QTest::mouseClick(grid->cmdBrowse(), Qt::LeftButton);
    EXPECT_EQ(store["Items"], QVariant(QStringLiteral("x") + QChar(0) + "y"));

    EXPECT_EQ(keys, (std::vector<QString>{"Breite", "Align", "Items"}));
    // Each rebuild resets the selection and hides every editor, so the grid ends with nothing
    // selected and nothing open.
    EXPECT_EQ(grid->SelectedIndex(), 0);
    EXPECT_EQ(grid->RowKeys(), (QStringList{"", "#look", "*Breite", "*Align", "*Items"}));
    EXPECT_FALSE(grid->txtText()->isVisible());
    EXPECT_FALSE(grid->cmbEnum()->isVisible());
    EXPECT_FALSE(grid->cmdBrowse()->isVisible());
}

// Installs a recording dialog backend for the fixture's lifetime; requests are logged and answers
// come from a queue, an empty queue acting as cancel.
class FileEditor : public GridTest
{
protected:
    std::shared_ptr<platform::RecordingCommonDialogBackend> dialogs =
        std::make_shared<platform::RecordingCommonDialogBackend>();
    // Declared after dialogs, so the backend exists when the scope installs it.
    platform::ScopedCommonDialogBackend scope{dialogs};
};

TEST_F(FileEditor, OpensInTheValuesFolderAndCancelChangesNothing)
{
    ChangeLog log(*grid);
    const auto property = oneProperty(tFile, QStringLiteral("/home/lea/bilder/bild.png"));
    pressRow(*grid, 2);
    ASSERT_TRUE(grid->cmdBrowse()->isVisible());
    // The browse button sits at the right end of row 2's value, 18 by 20 pixels.
    EXPECT_EQ(grid->cmdBrowse()->geometry(), QRect(183, 19, 18, 20));
    QTest::mouseClick(grid->cmdBrowse(), Qt::LeftButton);

    ASSERT_EQ(dialogs->requests.size(), 1u);
    // The dialog starts in the folder part of the current value, with its trailing slash kept and
    // the file name left empty.
    EXPECT_EQ(dialogs->requests[0].initialFolder, "/home/lea/bilder/");
    // Without a pCDLFilter parameter the default all-files filter is passed.
    EXPECT_EQ(dialogs->requests[0].filter, "Alle Dateien (*.*)|*.*");
    EXPECT_EQ(dialogs->requests[0].filename, "");
    EXPECT_TRUE(log.changes.empty());
    EXPECT_EQ(property->Value().toString(), "/home/lea/bilder/bild.png");
}

TEST_F(FileEditor, TakesTheChosenPathWithTheOwnFilter)
{
    ChangeLog log(*grid);
    const auto property = oneProperty(tFile, QVariant());
    property->SetParameter(pCDLFilter, "Bilder|*.png");
    // Answer returned to the next dialog request.
    dialogs->answers.push_back(platform::CommonDialogAnswer::file("/tmp/neu.png"));
    pressRow(*grid, 2);
    QTest::mouseClick(grid->cmdBrowse(), Qt::LeftButton);
    EXPECT_EQ(dialogs->requests.at(0).filter, "Bilder|*.png");
    // An empty value yields no start folder.
    EXPECT_EQ(dialogs->requests.at(0).initialFolder, "");
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].value, QVariant(QStringLiteral("/tmp/neu.png")));
    // After the chosen path is committed the browse button is hidden.
    EXPECT_FALSE(grid->cmdBrowse()->isVisible());
}

TEST_F(GridTest, CollectionEditorCancelReportsTheOldValue)
{
    ChangeLog log(*grid);
    const QString value = QStringLiteral("a") + QChar(0) + "b";
    const auto property = oneProperty(tCollection, value);
    property->SetParameter(pColEntrys, "Eintrag|Text|tString|");
    QString seenTemplate, seenValue;
    // The opener gets the grid as owner and reads the template and the current value from the
    // shared collection globals filled before it runs.
    grid->setCollectionEditorOpener([&](QWidget* owner, const CollectionCheck&) {
        EXPECT_EQ(owner, grid.get());
        seenTemplate = CollectionTemplate();
        seenValue = CollectionValue();
    });
    pressRow(*grid, 2);
    QTest::mouseClick(grid->cmdBrowse(), Qt::LeftButton);
    EXPECT_EQ(seenTemplate, "Eintrag|Text|tString|");
    EXPECT_EQ(seenValue, value);
    ASSERT_EQ(log.changes.size(), 1u);
    // The opener left the value untouched, and that unchanged value is still reported once.
    EXPECT_EQ(log.changes[0].value, QVariant(value));
    // The shared collection value is emptied after each editor run, so nothing carries over into
    // the next one.
    EXPECT_EQ(CollectionValue(), "");
}

TEST_F(GridTest, CollectionEditorResultBecomesTheValue)
{
    ChangeLog log(*grid);
    const auto property = oneProperty(tCollection, QString());
    grid->setCollectionEditorOpener([](QWidget*, const CollectionCheck&) { CollectionValue() = QStringLiteral("x"); });
    pressRow(*grid, 2);
    QTest::mouseClick(grid->cmdBrowse(), Qt::LeftButton);
    EXPECT_EQ(property->Value(), QVariant(QStringLiteral("x")));
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(CollectionValue(), "");
}

// An empty bag holds no border entry, so loading uses the default true; saving writes the current
// false under the key "border".
TEST(ctlPropertyListSettings, BorderIsPersistedAndDefaultsToTrue)
{
    platform::PropertyBag empty;
    std::unique_ptr<ctlPropertyList> loaded(Registry::load<ctlPropertyList>("Vantrel.ctlPropertyList", empty));
    EXPECT_TRUE(loaded->Border());
    loaded->setBorder(false);
    platform::PropertyBag saved;
    Registry::save(loaded.get(), saved);
    EXPECT_EQ(saved.read("border"), QVariant(false));
}

namespace {

// A grid in an active window next to another input field, for what depends
// on the real input focus.
class GridInWindowTest : public ::testing::Test
{
protected:
    // Builds a 400 x 500 window holding the grid at the usual size, a line edit at x 300, a
    // no-focus widget at (300,100) and a counted Ctrl+N window action; the window must be active
    // before any focus test runs.
    GridInWindowTest()
    {
        window->resize(400, 500);
        // Created directly rather than through the registry, and owned by the window.
        grid = new ctlPropertyList(window.get());
        grid->resize(220, 441);
        other = new QLineEdit(window.get());
        other->move(300, 0);
        noFocus = new QWidget(window.get());
        noFocus->setGeometry(300, 100, 50, 50);
        shortcut = new QAction(window.get());
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
        window->addAction(shortcut);
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcutRuns; });
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // Rows: 1 the category, 2 Text, 3 Sichtbar, 4 Fest, 5 Zahl.
        category = grid->AddCategory("general", "Allgemein");
        category->AddProperty("Text", "Text", tString, QStringLiteral("alt"));
        category->AddProperty("Sichtbar", "Sichtbar", tBoolean, true);
        category->AddProperty("Fest", "Fest", tBoolean, false);
        category->AddProperty("Zahl", "Zahl", tNumber, QVariant::fromValue<qint16>(3));
        grid->Refresh();
    }

    // Opens the text editor of row 2 and types into it, in front of the
    // value (Home ends the selection the editor opens with).
    void typeIntoTheTextRow(const QString& text)
    {
        pressRow(*grid, 2);
        grid->txtText()->SetFocus();
        QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Home);
        QTest::keyClicks(grid->txtText()->txtText(), text);
    }

    // Reads a property's current value by key from the category the fixture, or a rebuilding
    // handler, last stored.
    QVariant value(const QString& key) const { return category->Properties()->GetProperty(key)->Value(); }

    // Another window takes the activation, then this one gets it back.
    void switchWindowsAndBack(const std::function<void()>& whileAway = {})
    {
        // A separate top-level window with strong focus, so activating it takes activation and
        // focus away from the grid's window.
        QWidget elsewhere;
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        elsewhere.resize(100, 100);
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        // whileAway runs while the grid's window is inactive, so checks and actions there see that
        // state.
        if (whileAway)
            whileAway();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Owns the window, and through it grid, other, noFocus and shortcut, which are raw pointers to
    // its children.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    ctlPropertyList* grid;
    QLineEdit* other;
    QWidget* noFocus;          // a part of the window that takes no focus
    QAction* shortcut;         // Ctrl+N of the window
    int shortcutRuns = 0;
    // Replaced by a handler that rebuilds the model, so value() keeps reading the current rows.
    clsCategories::Ptr category;
};

} // namespace

TEST_F(GridInWindowTest, AWindowSwitchKeepsTheEditorAndItsTypedText)
{
    ChangeLog log(*grid);
    typeIntoTheTextRow("neu");
    switchWindowsAndBack([&] { EXPECT_TRUE(grid->txtText()->isVisible()); });
    ASSERT_TRUE(grid->txtText()->isVisible());
    // "neu" typed in front of "alt" gives "neualt", which survives the switch together with the
    // editor and its focus.
    EXPECT_EQ(grid->txtText()->Text(), "neualt");
    EXPECT_TRUE(grid->txtText()->txtText()->hasFocus());
    QTest::keyClicks(grid->txtText()->txtText(), "!");
    QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Return);
    ASSERT_EQ(log.changes.size(), 1u);
    // The "!" goes where the caret was left, between "neu" and "alt".
    EXPECT_EQ(value("Text").toString(), "neu!alt");

    // Leaving for another field of the same window stores it.
    typeIntoTheTextRow("da");
    // This typing starts from the stored "neu!alt", so the result is "daneu!alt".
    other->setFocus();
    EXPECT_FALSE(grid->txtText()->isVisible());
    EXPECT_EQ(value("Text").toString(), "daneu!alt");
}

TEST_F(GridInWindowTest, AWindowSwitchClosesAnOpenDropDownButKeepsItsEditor)
{
    ChangeLog log(*grid);
    pressRow(*grid, 3);
    ctlComboBox& list = *grid->cmbEnum();
    // A press inside the list control opens its drop-down.
    QTest::mouseClick(&list, Qt::LeftButton, {}, QPoint(10, 10));
    ASSERT_TRUE(list.ListOpen());
    switchWindowsAndBack([&] { EXPECT_FALSE(list.ListOpen()); });
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(list.ListOpen());
    // Closed, the list control is back to its single-line height of 20.
    EXPECT_EQ(list.height(), 20);

    // The next Boolean row's editor opens closed, and works.
    pressRow(*grid, 4);
    EXPECT_FALSE(list.ListOpen());
    // Row 4 is Fest (false); item 1 stores true there, while Sichtbar on row 3 stays untouched.
    chooseItem(list, 1);
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(value("Fest"), QVariant(true));
    EXPECT_EQ(value("Sichtbar"), QVariant(true));
}

TEST_F(GridInWindowTest, AnEditorClosedWhileTheWindowIsInactiveLeavesItsFocusOnTheGrid)
{
    typeIntoTheTextRow("neu");
    // A Refresh while the window is inactive closes the editor; on return the focus rests on the
    // grid.
    switchWindowsAndBack([&] { grid->Refresh(); });
    EXPECT_FALSE(grid->txtText()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

// Ways of opening the text editor on row 2: a press, Return on the selected row, or a press
// followed by a click at the field's left end.
enum class Opening { Click, Enter, ClickThenClickAtTheStart };

struct OpenTextCase
{
    const char* name;
    Opening opening;
    const char* stored; // after typing "Hallo" and Enter
};

class OpenedTextEditor : public GridInWindowTest, public ::testing::WithParamInterface<OpenTextCase>
{};

// The editor opens with its whole text selected, so typing replaces the
// value; a second click places the caret.
TEST_P(OpenedTextEditor, TypingReplacesTheValueUntilAClickPlacesTheCaret)
{
    // The inner line edit, which holds the keyboard focus and the selection.
    QLineEdit* field = grid->txtText()->txtText();
    if (GetParam().opening == Opening::Enter) {
        grid->setFocus();
        grid->setSelectedIndex(2);
        QTest::keyClick(grid, Qt::Key_Return);
    } else {
        pressRow(*grid, 2, 150);
    }
    ASSERT_TRUE(grid->txtText()->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), field);
    // A click at x 0 puts the caret before the text and drops the selection, so the typed text
    // goes in front of "alt".
    if (GetParam().opening == Opening::ClickThenClickAtTheStart)
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(0, field->height() / 2));
    else
        EXPECT_EQ(field->selectedText(), "alt");
    QTest::keyClicks(field, "Hallo");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(value("Text").toString(), QString::fromUtf8(GetParam().stored));
}

// Only the extra click keeps the old value, after the typed text.
INSTANTIATE_TEST_SUITE_P(Cases, OpenedTextEditor,
                         ::testing::Values(OpenTextCase{"Click", Opening::Click, "Hallo"},
                                           OpenTextCase{"Enter", Opening::Enter, "Hallo"},
                                           OpenTextCase{"ClickThenClickAtTheStart",
                                                        Opening::ClickThenClickAtTheStart, "Halloalt"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeyboardCase
{
    const char* name;
    int row;
    bool textEditor; // else the drop-down list; row 1 opens none
};

class ClickedRow : public GridInWindowTest, public ::testing::WithParamInterface<KeyboardCase>
{};

TEST_P(ClickedRow, ItsEditorTakesTheKeyboardAndItsCtrlKeys)
{
    pressRow(*grid, GetParam().row, 150);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    // Row 1 is the category and opens no editor; every other row in the cases does.
    const bool editor = GetParam().row != 1;
    EXPECT_EQ(grid->editorShown(), editor);
    if (!editor)
        EXPECT_EQ(focus, grid);
    else if (GetParam().textEditor)
        EXPECT_EQ(focus, grid->txtText()->txtText());
    else
        EXPECT_EQ(focus, grid->cmbEnum());

    // The drop-down list holds the window's Ctrl keys; in the text box they
    // run once the key's event is over.
    QTest::keyClick(focus, Qt::Key_N, Qt::ControlModifier);
    // Right after the key the shortcut has run only when the grid itself had the focus.
    EXPECT_EQ(shortcutRuns, editor ? 0 : 1);
    QCoreApplication::processEvents();
    // Once pending events run the text box case has run it too, while the drop-down list still
    // keeps it.
    EXPECT_EQ(shortcutRuns, editor && !GetParam().textEditor ? 0 : 1);
    if (GetParam().textEditor) {
        // Ctrl+A in the text box selects all, so "neu" replaces the value rather than landing in
        // front of it.
        QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focus, "neu");
        EXPECT_EQ(grid->txtText()->Text(), "neu");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClickedRow,
                         ::testing::Values(KeyboardCase{"TextRow", 2, true}, KeyboardCase{"BooleanRow", 3, false},
                                           KeyboardCase{"CategoryRow", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ways the focus leaves the text editor: Tab to the line edit, a press on the no-focus widget, a
// press on another row, or a popup menu opening.
enum class Leaving { OtherField, PressWithoutFocus, AnotherRow, MenuOpens };

struct LeaveCase
{
    const char* name;
    int row;
    const char* typed; // in front of the value; "" clears the box
    Leaving how;
    const char* key;
    const char* stored;
};

class LeavingTheTextEditor : public GridInWindowTest, public ::testing::WithParamInterface<LeaveCase>
{};

TEST_P(LeavingTheTextEditor, StoresWhatWasTypedAsEnterDoes)
{
    const LeaveCase& c = GetParam();
    ChangeLog log(*grid);
    pressRow(*grid, c.row, 150);
    QLineEdit* field = grid->txtText()->txtText();
    ASSERT_TRUE(field->hasFocus());
    // Home ends the opening selection so the typing goes in front; an empty typed string clears
    // the box instead.
    if (*c.typed) {
        QTest::keyClick(field, Qt::Key_Home); // the editor opens with its text selected
        QTest::keyClicks(field, c.typed);
    } else {
        field->clear();
    }

    // Created up front so it lives to the end of the test, where it is closed.
    QMenu menu(window.get());
    switch (c.how) {
    case Leaving::OtherField:
        other->setFocus(Qt::TabFocusReason);
        break;
    case Leaving::PressWithoutFocus:
        QTest::mouseClick(noFocus, Qt::LeftButton, {}, QPoint(10, 10));
        break;
    case Leaving::AnotherRow:
        pressRow(*grid, 3, 150);
        break;
    case Leaving::MenuOpens:
        menu.addAction(QStringLiteral("Eintrag"));
        menu.popup(window->mapToGlobal(QPoint(300, 200)));
        // Waits up to 30 seconds for the menu to become the active popup before the commit is
        // checked.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 30000));
        break;
    }
    // Each way of leaving commits exactly once, as Return would.
    ASSERT_EQ(log.changes.size(), 1u);
    EXPECT_EQ(log.changes[0].key, c.key);
    EXPECT_EQ(value(c.key).toString(), c.stored);
    EXPECT_FALSE(grid->txtText()->isVisible());
    menu.close();
}

// Row 5 is Zahl, value 3: clearing commits "0", and "1," typed before the 3 gives "1,3", committed
// as "1.3".
INSTANTIATE_TEST_SUITE_P(
    Cases, LeavingTheTextEditor,
    ::testing::Values(LeaveCase{"FocusToAnotherField", 2, "neu", Leaving::OtherField, "Text", "neualt"},
                      LeaveCase{"PressWhereNoFocusGoes", 2, "neu", Leaving::PressWithoutFocus, "Text", "neualt"},
                      LeaveCase{"PressOnAnotherRow", 2, "neu", Leaving::AnotherRow, "Text", "neualt"},
                      LeaveCase{"MenuOpens", 2, "neu", Leaving::MenuOpens, "Text", "neualt"},
                      LeaveCase{"NumberClearedStoresZero", 5, "", Leaving::OtherField, "Zahl", "0"},
                      LeaveCase{"NumberWithAComma", 5, "1,", Leaving::PressWithoutFocus, "Zahl", "1.3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GridInWindowTest, EscapeClosesAnEditorWithoutStoring)
{
    ChangeLog log(*grid);
    typeIntoTheTextRow("neu");
    QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Escape);
    EXPECT_FALSE(grid->txtText()->isVisible());
    // Escape hides the editor and hands the focus back to the grid, so the later focus move finds
    // no editor to commit.
    EXPECT_EQ(QApplication::focusWidget(), grid);
    other->setFocus();
    EXPECT_TRUE(log.changes.empty());
    EXPECT_EQ(value("Text").toString(), "alt");

    // The same holds for a Boolean row's drop-down list.
    pressRow(*grid, 3, 150);
    QTest::keyClick(grid->cmbEnum(), Qt::Key_Escape);
    EXPECT_FALSE(grid->editorShown());
    EXPECT_TRUE(log.changes.empty());
}

// The part that holds the focus when the grid goes: the grid, the text editor, the text editor
// with its context menu open, or the open drop-down list.
enum class FocusedPart { Grid, TextEditor, TextEditorMenu, DropDown };

// How the grid goes: deleted alone, or deleted with its window on close.
enum class Ending { GridDeleted, WindowClosed };

struct DestroyCase
{
    const char* name;
    FocusedPart focused;
    Ending ending;
};

class GridDestroyedWithFocus : public GridInWindowTest, public ::testing::WithParamInterface<DestroyCase>
{};

// Deleting a grid moves the focus away from its children while they go;
// nothing of the grid may run then.
TEST_P(GridDestroyedWithFocus, RunsNoHandlerOfTheGoneGrid)
{
    // Each branch leaves the focus in the named part and asserts it before the destruction.
    switch (GetParam().focused) {
    case FocusedPart::Grid:
        pressRow(*grid, 1, 100);
        ASSERT_TRUE(grid->hasFocus());
        break;
    case FocusedPart::TextEditor:
    case FocusedPart::TextEditorMenu:
        typeIntoTheTextRow("neu");
        ASSERT_TRUE(grid->txtText()->txtText()->hasFocus());
        break;
    case FocusedPart::DropDown:
        pressRow(*grid, 3);
        QTest::mouseClick(grid->cmbEnum(), Qt::LeftButton, {}, QPoint(10, 10));
        ASSERT_TRUE(grid->cmbEnum()->hasFocus());
        ASSERT_TRUE(grid->cmbEnum()->ListOpen());
        break;
    }
    // A synthetic context-menu event opens the line edit's menu, and the test asserts it is the
    // active popup.
    if (GetParam().focused == FocusedPart::TextEditorMenu) {
        QLineEdit* field = grid->txtText()->txtText();
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field, &menuEvent);
        ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    }
    // QPointer turns null once the grid object is destroyed, which shows the deletion ran.
    QPointer<ctlPropertyList> watch(grid);
    switch (GetParam().ending) {
    case Ending::GridDeleted:
        delete grid;
        break;
    case Ending::WindowClosed:
        // With WA_DeleteOnClose the close schedules deletion of the window, and with it the grid.
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->close();
        // Dropping ownership keeps the unique_ptr from deleting the window a second time.
        window.release(); // deleted on close
        // Runs the deferred deletions now, so the window and grid are gone before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        break;
    }
    EXPECT_TRUE(watch.isNull());
    // Only when the window survives: its remaining line edit must still take the focus.
    if (window) {
        other->setFocus();
        EXPECT_TRUE(other->hasFocus());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GridDestroyedWithFocus,
    ::testing::Values(DestroyCase{"GridFocused", FocusedPart::Grid, Ending::GridDeleted},
                      DestroyCase{"TextEditorFocused", FocusedPart::TextEditor, Ending::GridDeleted},
                      DestroyCase{"DropDownOpen", FocusedPart::DropDown, Ending::GridDeleted},
                      DestroyCase{"EditorsMenuOpen", FocusedPart::TextEditorMenu, Ending::GridDeleted},
                      DestroyCase{"WindowClosedWithTheEditorsMenuOpen", FocusedPart::TextEditorMenu,
                                  Ending::WindowClosed}),
    [](const auto& info) { return std::string(info.param.name); });

struct CommitFocusCase
{
    const char* name;
    int row;          // 2: the text row, 3: a Boolean row
    bool hostRebuilds; // the host rebuilds the grid inside PropertyChanged
};

class EditorClosedAfterCommit : public GridInWindowTest, public ::testing::WithParamInterface<CommitFocusCase>
{};

TEST_P(EditorClosedAfterCommit, GivesTheFocusBackToTheGrid)
{
    if (GetParam().hostRebuilds) {
        // The handler rebuilds only Text and the two Boolean rows, taking the changed key's value
        // from the signal and the others from the current rows.
        QObject::connect(grid, &ctlPropertyList::PropertyChanged, [this](QString& key, QVariant& value) {
            // value() reads through the category that the rebuild replaces, so the values are all
            // collected before Clear.
            const QList<QString> keys{"Text", "Sichtbar", "Fest"};
            QList<QVariant> values;
            for (const QString& k : keys)
                values << (k == key ? value : this->value(k));
            grid->Categories().Clear();
            category = grid->AddCategory("general", "Allgemein");
            category->AddProperty("Text", "Text", tString, values[0]);
            category->AddProperty("Sichtbar", "Sichtbar", tBoolean, values[1]);
            category->AddProperty("Fest", "Fest", tBoolean, values[2]);
            grid->Refresh(true);
        });
    }
    if (GetParam().row == 2) {
        typeIntoTheTextRow("neu");
        QTest::keyClick(grid->txtText()->txtText(), Qt::Key_Return);
        EXPECT_EQ(value("Text").toString(), "neualt");
        EXPECT_FALSE(grid->txtText()->isVisible());
    } else {
        pressRow(*grid, GetParam().row);
        chooseItem(*grid->cmbEnum(), 2);
        EXPECT_EQ(value("Sichtbar"), QVariant(false));
        // Without a rebuild the list stays shown after the choice; a rebuild hides it.
        EXPECT_EQ(grid->cmbEnum()->isVisible(), !GetParam().hostRebuilds);
    }
    // In every case the focus ends on the grid instead of being lost with the closed editor.
    EXPECT_EQ(QApplication::focusWidget(), grid);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditorClosedAfterCommit,
    ::testing::Values(CommitFocusCase{"TextCommitted", 2, false}, CommitFocusCase{"TextCommittedHostRebuilds", 2, true},
                      CommitFocusCase{"ChoiceHostRebuilds", 3, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct FramePressCase
{
    const char* name;
    QPoint pos; // on the text box of 90 x 20 pixels, outside its inner field
};

class PressOnTheTextEditorsFrame : public GridInWindowTest, public ::testing::WithParamInterface<FramePressCase>
{};

TEST_P(PressOnTheTextEditorsFrame, BelongsToTheEditorAndKeepsTheTypedText)
{
    typeIntoTheTextRow("neu");
    ctlTextBox* box = grid->txtText();
    // The point hits the box's own frame, not its inner line edit.
    ASSERT_EQ(box->childAt(GetParam().pos), nullptr);
    grid->setFocus(); // still inside the grid: the editor stays
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton, {}, GetParam().pos);
    ASSERT_TRUE(box->isVisible());
    // A press on the frame neither commits nor clears the text, and the inner field gets the
    // focus.
    EXPECT_EQ(box->Text(), "neualt");
    EXPECT_TRUE(box->txtText()->hasFocus());
    // A double-click there does not reset the text or close the editor either.
    doubleClickAt(box, GetParam().pos);
    EXPECT_EQ(box->Text(), "neualt");
    EXPECT_TRUE(box->isVisible());
}

// One point on each edge of the 90 x 20 box: columns 0 and 89 at mid height, rows 1 and 19 at x
// 40.
INSTANTIATE_TEST_SUITE_P(Cases, PressOnTheTextEditorsFrame,
                         ::testing::Values(FramePressCase{"Left", QPoint(0, 10)}, FramePressCase{"Top", QPoint(40, 1)},
                                           FramePressCase{"Right", QPoint(89, 10)},
                                           FramePressCase{"Bottom", QPoint(40, 19)}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rebuild of the categories draws nothing until it ends, then the grid
// shows what the same adds show one redraw at a time; the selection is
// reset as before. It ends by finish() or, left early, by its destructor.
class GridRebuild : public GridTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(GridRebuild, DrawsOnceAtItsEndWhatSingleAddsDraw)
{
    // true ends the rebuild by finish(), false by leaving the block.
    const bool finishCalled = GetParam();
    // A second grid built by single adds gives the reference picture.
    ctlPropertyList single;
    single.resize(220, 441);
    single.show();
    for (int i = 1; i <= 3; ++i)
        single.AddCategory(QStringLiteral("c%1").arg(i), QStringLiteral("Kategorie %1").arg(i), false);

    grid->AddCategory("old", "Alt", false);
    grid->setSelectedIndex(1);
    // Copy of the surface before the rebuild, showing the old category selected.
    const QImage before = grid->surface().image().copy();
    {
        // Drawing is held back from here until finish() or the destructor.
        ctlPropertyList::Rebuild rebuild(*grid);
        grid->Categories().Clear();
        closedCategories(3);
        // Clearing and adding three categories draws nothing yet.
        EXPECT_EQ(grid->surface().image(), before);
        // The selection is reset at once, not at the end.
        EXPECT_EQ(grid->SelectedIndex(), 0);
        if (finishCalled) {
            rebuild.finish();
            EXPECT_EQ(grid->surface().image(), single.surface().image());
        }
    }
    // Either way of ending leaves the same picture as the three single adds.
    EXPECT_EQ(grid->surface().image(), single.surface().image());
    EXPECT_NE(grid->surface().image(), before);
}

// Case names tell how the rebuild ended.
INSTANTIATE_TEST_SUITE_P(Ends, GridRebuild, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("ByFinish") : std::string("ByItsScope");
                         });
