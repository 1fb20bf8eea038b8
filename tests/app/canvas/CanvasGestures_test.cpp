/*
 * Drives CanvasGestures through the fixture's press, move and release calls, whose first argument
 * is a button mask (1 left, 2 right, 3 both, as one case notes). Each test checks what follows:
 * whether the band is shown and where, the position and size texts in status panels 2 and 3, which
 * list of the design model gains a component and which component the shared state holds as
 * selected. Parameterised tables cover band sizes, the fifteen tools and the numbering of names.
 * The last tests empty the project and check that no selection or pending work on it is left
 * behind.
 */
#include "app/canvas/CanvasGestures.h"

#include "CanvasTestSupport.h"
#include "platform/Cp1252.h"
#include "project/HashFunction.h"
#include "project/JavaImport.h"
#include "project/KVIReader.h"

#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using app::BandGeometry;
using components::DesignComponent;

namespace {

// The last element of a type's list, nullptr when it holds none.
DesignComponent* lastOf(project::DesignModel& model, int typeCode)
{
    // Element 0 of a list is never returned, so a count of 1 means nothing has been placed; the
    // tests compare counts against 1 for the same reason.
    auto& list = model.list(typeCode);
    return list.count() > 1 ? list.at(list.count() - 1) : nullptr;
}

class CanvasGesturesTest : public ::testing::Test, public canvastest::CanvasFixture
{
protected:
    DesignComponent* last(int typeCode) { return lastOf(model, typeCode); }
};

// Before any press the band sits hidden at its starting geometry, and mouse events pass through it
// to the widget beneath.
TEST_F(CanvasGesturesTest, BandStartsHiddenAt8x8With17)
{
    EXPECT_TRUE(band->isHidden());
    EXPECT_EQ(band->geometryPx(), (BandGeometry{8, 8, 17, 17}));
    EXPECT_TRUE(band->testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Traced: the press at (200, 150) sets a hidden 1 x 1 band on the anchor; the move to (120, 100)
// makes the anchor the lower right corner, so left and top are 120 and 100 and the size is 200 -
// 120 = 80 by 150 - 100 = 50.
TEST_F(CanvasGesturesTest, DragUpAndLeftPlacesALabelOnTheBand)
{
    gestures.picContainer_MouseDown(1, 0, 200, 150);
    EXPECT_TRUE(band->isHidden());
    EXPECT_EQ(band->geometryPx(), (BandGeometry{200, 150, 1, 1}));
    gestures.picContainer_MouseMove(1, 0, 120, 100);
    EXPECT_FALSE(band->isHidden());
    EXPECT_EQ(band->geometryPx(), (BandGeometry{120, 100, 80, 50}));
    // Panel 2 carries the pointer position, panel 3 the band's width and height.
    EXPECT_EQ(panels[2], QStringLiteral("120 / 100"));
    EXPECT_EQ(panels[3], QStringLiteral("B = 80 / H = 50"));

    // The release places a component in list 1 with the band's geometry and makes it the
    // selection.
    gestures.picContainer_MouseUp(1, 0, 120, 100);
    EXPECT_TRUE(band->isHidden());
    EXPECT_TRUE(panels[3].isEmpty());
    DesignComponent* label = last(1);
    ASSERT_TRUE(label);
    EXPECT_TRUE(label->Visible());
    EXPECT_EQ(label->Left(), 120);
    EXPECT_EQ(label->Top(), 100);
    EXPECT_EQ(label->CanvasWidth(), 80);
    EXPECT_EQ(label->CanvasHeight(), 50);
    // The band is back to 1 x 1 where it was.
    EXPECT_EQ(band->geometryPx(), (BandGeometry{120, 100, 1, 1}));
    // The new component is the selection through its focus.
    EXPECT_EQ(state.SelectedComponent, label);
    // Allgemein as the grid's first category shows that the new label's properties were loaded
    // into it.
    EXPECT_EQ(gridCategories().value(0), QStringLiteral("Allgemein"));
}

// A move along the anchor's row gives placeBand a height of zero, so the band keeps the 1 x 1 set
// by the press, though it is now shown and panel 3 reports that size.
TEST_F(CanvasGesturesTest, PointerOnTheAnchorRowKeepsTheBandButShowsIt)
{
    gestures.picContainer_MouseDown(1, 0, 50, 50);
    gestures.picContainer_MouseMove(1, 0, 90, 50);
    EXPECT_FALSE(band->isHidden());
    EXPECT_EQ(band->geometryPx(), (BandGeometry{50, 50, 1, 1}));
    EXPECT_EQ(panels[3], QStringLiteral("B = 1 / H = 1"));
}

TEST_F(CanvasGesturesTest, PointerPositionShownWithoutAButton)
{
    // A mask of 0 only updates panel 2, and the fraction appears there with a decimal comma.
    gestures.picContainer_MouseMove(0, 0, 12.5f, 7);
    EXPECT_EQ(panels[2], QStringLiteral("12,5 / 7"));
    EXPECT_TRUE(band->isHidden());
    EXPECT_TRUE(panels[3].isEmpty());
}

TEST_F(CanvasGesturesTest, RightButtonStartsNoBandAndItsReleaseHidesIt)
{
    drawBand(10, 10, 100, 100); // places a label, band now 1 x 1
    const int labels = model.list(1).count();
    // Filled beforehand so the check after the right release shows that the release cleared it.
    panels[3] = QStringLiteral("alt");
    gestures.picContainer_MouseDown(2, 0, 300, 300);
    EXPECT_FALSE(state.IsDrawing);
    gestures.picContainer_MouseMove(2, 0, 400, 400);
    EXPECT_TRUE(band->isHidden());
    gestures.picContainer_MouseUp(2, 0, 400, 400);
    EXPECT_TRUE(band->isHidden());
    EXPECT_TRUE(panels[3].isEmpty());
    EXPECT_EQ(model.list(1).count(), labels);
}

// The left release went elsewhere: the canvas hears only moves without the
// button, and then perhaps a release of another button.
struct LostReleaseCase
{
    const char* name;
    int16_t moveButtons; // held during the move after the drag
    int16_t release;     // the button released afterwards; 0 for none
};

class LostRelease : public ::testing::TestWithParam<LostReleaseCase>, public canvastest::CanvasFixture
{};

// After a real drag, any move whose mask lacks the left bit ends the drawing: the band hides and
// panel 3 empties, while panel 2 still follows the pointer. A later release of any button, the
// left one included, places nothing.
TEST_P(LostRelease, EndsTheBandWithoutPlacing)
{
    gestures.picContainer_MouseDown(1, 0, 10, 10);
    gestures.picContainer_MouseMove(1, 0, 200, 150);
    ASSERT_FALSE(band->isHidden());
    gestures.picContainer_MouseMove(GetParam().moveButtons, 0, 300, 250);
    EXPECT_FALSE(state.IsDrawing);
    EXPECT_TRUE(band->isHidden());
    EXPECT_TRUE(panels[3].isEmpty());
    EXPECT_EQ(panels[2], QStringLiteral("300 / 250"));
    // A case with release 0 sends no release at all.
    if (GetParam().release)
        gestures.picContainer_MouseUp(GetParam().release, 0, 300, 250);
    gestures.picContainer_MouseMove(0, 0, 320, 260);
    EXPECT_TRUE(band->isHidden());
    EXPECT_EQ(model.list(1).count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, LostRelease,
                         ::testing::Values(LostReleaseCase{"NoButton", 0, 0},
                                           LostReleaseCase{"NoButtonThenRightClick", 0, 2},
                                           LostReleaseCase{"RightHeldThenReleased", 2, 2},
                                           LostReleaseCase{"NoButtonThenLeftRelease", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// With both buttons held, releasing the right one already ends the drawing, so the left release
// that follows has no band to place; a fresh left drag then places normally.
TEST_F(CanvasGesturesTest, OnlyALeftReleasePlaces)
{
    gestures.picContainer_MouseDown(1, 0, 10, 10);
    gestures.picContainer_MouseMove(3, 0, 200, 150); // left and right held
    gestures.picContainer_MouseUp(2, 0, 200, 150);
    EXPECT_FALSE(state.IsDrawing);
    EXPECT_TRUE(band->isHidden());
    gestures.picContainer_MouseUp(1, 0, 200, 150);
    EXPECT_EQ(model.list(1).count(), 1);

    drawBand(10, 10, 200, 150);
    EXPECT_EQ(model.list(1).count(), 2);
}

// A release with no press before it neither places a component nor moves the band from its
// starting geometry.
TEST_F(CanvasGesturesTest, ReleaseWithoutADrawnBandAtStartCreatesNothing)
{
    gestures.picContainer_MouseUp(1, 0, 100, 100);
    EXPECT_EQ(model.list(1).count(), 1);
    EXPECT_EQ(band->geometryPx(), (BandGeometry{8, 8, 17, 17}));
}

struct SizeCase
{
    const char* name;
    bool snapping;
    BandGeometry drawn;   // left, top, width, height of the drag
    bool creates;
    BandGeometry placed;  // the label's place and size
};

std::ostream& operator<<(std::ostream& os, const SizeCase& c) { return os << c.name; }

class BandSizeTest : public ::testing::TestWithParam<SizeCase>, public canvastest::CanvasFixture
{
};

// The size check runs on the band as drawn, before snapping: a width or height of 25 is refused,
// while 26 passes and only then snaps to 30. A refused band keeps the geometry drawn, unlike the
// reset to 1 x 1 at the anchor after a placement.
TEST_P(BandSizeTest, SizeTestOnTheRawBandThenSnapped)
{
    const SizeCase& c = GetParam();
    snapping = c.snapping;
    drawBand(c.drawn.Left, c.drawn.Top, c.drawn.Left + c.drawn.Width, c.drawn.Top + c.drawn.Height);
    if (!c.creates) {
        EXPECT_EQ(model.list(1).count(), 1);
        // A too small band keeps its hidden geometry.
        EXPECT_EQ(band->geometryPx(), c.drawn);
        return;
    }
    ASSERT_EQ(model.list(1).count(), 2);
    DesignComponent* label = model.list(1).at(1);
    EXPECT_EQ((BandGeometry{label->Left(), label->Top(), label->CanvasWidth(), label->CanvasHeight()}), c.placed);
}

// With snapping, each value snaps on its own: 13, 27, 44 and 66 become 10, 30, 40 and 70. Past the
// top left edge, -17 becomes -10 and -8 becomes 0. With the grid off, 13.5 is placed at 14 and the
// width 44.5 ends as 44.
INSTANTIATE_TEST_SUITE_P(
    Cases, BandSizeTest,
    ::testing::Values(SizeCase{"Width25CreatesNothing", true, {10, 10, 25, 60}, false, {}},
                      SizeCase{"Height25CreatesNothing", true, {10, 10, 60, 25}, false, {}},
                      SizeCase{"Size26SnapsTo30", true, {10, 10, 26, 26}, true, {10, 10, 30, 30}},
                      SizeCase{"SnappedEachOnItsOwn", true, {13, 27, 44, 66}, true, {10, 30, 40, 70}},
                      SizeCase{"GridOffRoundsOnly", false, {13.5f, 27, 44.5f, 66}, true, {14, 27, 44, 66}},
                      SizeCase{"BeyondTheTopLeftEdge", true, {-17, -8, 60, 60}, true, {-10, 0, 60, 60}}),
    [](const ::testing::TestParamInfo<SizeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- creation table

struct ToolCase
{
    const char* name;
    int tool;
    const char* className;
    const char* objectName;
    const char* property; // "" for none
    QVariant value;
    float width, height;
};

std::ostream& operator<<(std::ostream& os, const ToolCase& c) { return os << c.name; }

class CreationTest : public ::testing::TestWithParam<ToolCase>, public canvastest::CanvasFixture
{
};

// Each tool code is also the index of the list its component joins. The band from (20, 30) to
// (220, 130) is 200 by 100, which most types take, while Auswahl gets a height of 20 and the three
// media types a fixed 64 by 64. No notice may be reported.
TEST_P(CreationTest, ToolPlacesItsClassNamedAndCaptioned)
{
    const ToolCase& t = GetParam();
    appState.SelectedTool = t.tool;
    drawBand(20, 30, 220, 130);
    ASSERT_EQ(model.list(t.tool).count(), 2);
    DesignComponent* c = model.list(t.tool).at(1);
    EXPECT_EQ(c->className(), QString::fromLatin1(t.className));
    EXPECT_EQ(c->ObjectName(), QString::fromLatin1(t.objectName));
    // An empty property name skips the value check for types listed without one.
    if (*t.property)
        EXPECT_EQ(c->getProperty(QString::fromLatin1(t.property)), t.value);
    EXPECT_EQ(c->Left(), 20);
    EXPECT_EQ(c->Top(), 30);
    EXPECT_EQ(c->CanvasWidth(), t.width);
    EXPECT_EQ(c->CanvasHeight(), t.height);
    EXPECT_TRUE(c->Visible());
    EXPECT_EQ(state.SelectedComponent, c);
    EXPECT_TRUE(notices.reports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FifteenTools, CreationTest,
    ::testing::Values(
        ToolCase{"Etikett", 1, "dEtikett", "hatEtikett1", "Caption", QStringLiteral("Etikett 1"), 200, 100},
        ToolCase{"Knopf", 2, "dButton", "hatKnopf1", "Caption", QStringLiteral("1"), 200, 100},
        ToolCase{"Textfeld", 3, "dText", "hatTextfeld1", "Caption", QStringLiteral("Textfeld 1"), 200, 100},
        ToolCase{"Zeichenbereich", 4, "dZeichenbereich", "hatZeichenbereich1", "Caption", QString(""), 200, 100},
        ToolCase{"Zeilenbereich", 5, "dZeilenbereich", "hatZeilenbereich1", "Caption", QString(""), 200, 100},
        ToolCase{"Kennwortfeld", 6, "dPassword", "hatPasswortfeld1", "Caption", QString(""), 200, 100},
        ToolCase{"Schalter", 7, "dSchalter", "hatSchalter1", "Caption", QStringLiteral("Schalter 1"), 200, 100},
        ToolCase{"Radiogruppe", 8, "dOptionsgruppe", "hatOptionsgruppe1", "", {}, 200, 100},
        ToolCase{"Auswahl", 9, "dAuswahl", "hatAuswahl1", "Entries", QString(""), 200, 20},
        ToolCase{"Regler", 10, "dRegler", "hatRegler1", "", {}, 200, 100},
        ToolCase{"Fortschrittsbalken", 11, "dFortschritt", "hatFortschrittsbalken1", "", {}, 200, 100},
        ToolCase{"Tabelle", 12, "dTabelle", "hatTabelle1", "", {}, 200, 100},
        ToolCase{"Bild", 13, "dBild", "hatBild1", "", {}, 64, 64},
        ToolCase{"Ton", 14, "dMusik", "hatTon1", "", {}, 64, 64},
        ToolCase{"Film", 15, "dVideo", "hatFilm1", "", {}, 64, 64}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// A height of 26 passes the size check on the raw band; the corner (13, 27) snaps to (10, 30),
// while the size is the fixed 64 x 64 and not the 300 x 26 drawn.
TEST_F(CanvasGesturesTest, MediaToolsTakeTheSnappedCornerAt64)
{
    appState.SelectedTool = 14;
    drawBand(13, 27, 13 + 300, 27 + 26);
    DesignComponent* c = last(14);
    ASSERT_TRUE(c);
    EXPECT_EQ((BandGeometry{c->Left(), c->Top(), c->CanvasWidth(), c->CanvasHeight()}),
              (BandGeometry{10, 30, 64, 64}));
}

// Tool 16 has no row in the table, so none of the lists 1 to 15 grows, yet the band still ends as
// 1 x 1 at its anchor.
TEST_F(CanvasGesturesTest, ToolOutsideTheTableCreatesNothingButResetsTheBand)
{
    appState.SelectedTool = 16;
    drawBand(10, 10, 100, 100);
    for (int t = 1; t <= 15; ++t)
        EXPECT_EQ(model.list(t).count(), 1) << t;
    EXPECT_EQ(band->geometryPx(), (BandGeometry{10, 10, 1, 1}));
}

// The loop below skips invisible elements, since deleting hides an element without shrinking the
// list. That is why the third button is numbered 3 while the deleted second still counts. Only
// when every visible button is deleted and the list is back to one element does numbering start at
// 1 again.
TEST_F(CanvasGesturesTest, NumberingCountsDeletedElementsUntilTheListIsEmptied)
{
    appState.SelectedTool = 2;
    drawBand(10, 10, 100, 60);
    drawBand(10, 100, 100, 160);
    ASSERT_EQ(last(2)->ObjectName(), QStringLiteral("hatKnopf2"));
    deleteCommand.Form_KeyDown(Qt::Key_Delete, 0); // the second, which is selected
    drawBand(10, 200, 100, 260);
    EXPECT_EQ(last(2)->ObjectName(), QStringLiteral("hatKnopf3"));
    EXPECT_EQ(last(2)->getProperty(QStringLiteral("Caption")), QVariant(QStringLiteral("3")));

    for (int i = 1; i < model.list(2).count(); ++i) {
        DesignComponent* c = model.list(2).at(i);
        if (!c->Visible())
            continue;
        // Focus makes the component the selection, which is what the Delete key acts on.
        c->SetFocus();
        deleteCommand.Form_KeyDown(Qt::Key_Delete, 0);
    }
    ASSERT_EQ(model.list(2).count(), 1);
    drawBand(10, 10, 100, 60);
    EXPECT_EQ(last(2)->ObjectName(), QStringLiteral("hatKnopf1"));
}

// A name already given out in the design: the new component takes the next
// number that is free, for its name and its caption alike.
struct TakenNameCase
{
    const char* name;
    // The design before placing: components of a type with their names
    // ("" hides the element, as deleting does), a radio button and a menu.
    std::vector<std::pair<int, const char*>> components;
    const char* radioButton;
    const char* menu;
    int tool;
    const char* expectedName;
    QString expectedCaption;
    // An item of the menu, whose handler is a method of the class.
    const char* menuItem = "";
};

std::ostream& operator<<(std::ostream& os, const TakenNameCase& c) { return os << c.name; }

class TakenNameTest : public ::testing::TestWithParam<TakenNameCase>, public canvastest::CanvasFixture
{};

// Each component is named after it is placed, and an empty name also hides it. A radio button's
// name is the first field of the group's OptionButtons text; a menu adds its name and, with an
// item, the handler that item gives.
TEST_P(TakenNameTest, NewComponentTakesTheFirstFreeNumber)
{
    const TakenNameCase& c = GetParam();
    for (const auto& [type, name] : c.components) {
        DesignComponent* placed = place(type, 300, 300, 60, 30);
        placed->setObjectName(QString::fromLatin1(name));
        placed->setVisible(*name != 0);
    }
    if (*c.radioButton) {
        DesignComponent* group = place(8, 300, 400, 100, 50);
        group->setProperty(QStringLiteral("OptionButtons"),
                           QString::fromLatin1(c.radioButton) + QStringLiteral("|Ja|60|20|0|0|false"));
    }
    if (*c.menu) {
        auto menu = std::make_shared<project::cMenu>();
        menu->setName(QString::fromLatin1(c.menu));
        if (*c.menuItem)
            menu->AddEntry(QString::fromLatin1(c.menuItem), project::cMenu::Item, QStringLiteral("-1"));
        model.Menus.push_back(menu);
    }
    appState.SelectedTool = c.tool;
    drawBand(10, 10, 100, 60);
    DesignComponent* placed = lastOf(model, c.tool);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->ObjectName(), QString::fromLatin1(c.expectedName));
    // A null expected caption marks a type whose caption is not checked.
    if (!c.expectedCaption.isNull())
        EXPECT_EQ(placed->getProperty(QStringLiteral("Caption")).toString(), c.expectedCaption);
}

// By the expected names, the first try is one more than the components of that type placed so far,
// hidden ones included, and each name already in use anywhere moves it on by one. In
// SeveralTakenInARow two switches make the first try 3, which a switch holds, then 4, which a
// Regler holds, so the result is 5; in FreeNumberStays one button gives 2, which is free.
INSTANTIATE_TEST_SUITE_P(
    Cases, TakenNameTest,
    ::testing::Values(
        TakenNameCase{"GapLeftBeforeSaving", {{1, "hatEtikett1"}, {1, "hatEtikett3"}}, "", "", 1, "hatEtikett4",
                      QStringLiteral("Etikett 4")},
        TakenNameCase{"RenamedToTheNextNumber", {{1, "hatEtikett2"}}, "", "", 1, "hatEtikett3",
                      QStringLiteral("Etikett 3")},
        TakenNameCase{"TakenByAnotherType", {{1, "hatEtikett1"}, {2, "hatEtikett2"}}, "", "", 1, "hatEtikett3",
                      QStringLiteral("Etikett 3")},
        TakenNameCase{"TakenByARadioButton", {}, "hatKnopf1", "", 2, "hatKnopf2", QStringLiteral("2")},
        TakenNameCase{"TakenByAMenu", {}, "", "hatTextfeld1", 3, "hatTextfeld2", QStringLiteral("Textfeld 2")},
        TakenNameCase{"SeveralTakenInARow", {{7, "hatSchalter2"}, {7, "hatSchalter3"}, {10, "hatSchalter4"}}, "", "",
                      7, "hatSchalter5", QStringLiteral("Schalter 5")},
        TakenNameCase{"DeletedNameIsFree", {{1, "hatEtikett1"}, {1, "hatEtikett3"}, {1, ""}}, "", "", 1, "hatEtikett4",
                      QStringLiteral("Etikett 4")},
        // The menu's handler hatKnopf1Geklickt would be the new button's click method.
        TakenNameCase{"TakenByAMenuHandler", {}, "", "hatKnopf", 2, "hatKnopf2", QStringLiteral("2"), "1 Geklickt"},
        TakenNameCase{"MenuHandlerOfAnotherEnding", {}, "", "hatKnopf", 2, "hatKnopf1", QStringLiteral("1"), "1 Geaendert"},
        TakenNameCase{"FreeNumberStays", {{2, "hatKnopf1"}}, "", "", 2, "hatKnopf2", QStringLiteral("2")},
        TakenNameCase{"NoCaptionType", {{12, "hatTabelle1"}, {12, "hatTabelle2"}, {1, "hatTabelle3"}}, "", "", 12,
                      "hatTabelle4", QString()}),
    [](const auto& info) { return std::string(info.param.name); });

// An imported Java text names its components as it likes; placing after it
// still gives a name of its own.
TEST_F(CanvasGesturesTest, NameAfterAnImportIsFree)
{
    const QString java = QStringLiteral(
        "public class SuMAnwendung extends EBAnwendung\r\n{\r\n    public SuMAnwendung()\r\n    {\r\n"
        "        super(640, 480);\r\n"
        "        hatKnopf2 = new Knopf(10, 10, 80, 25, \"A\");\r\n"
        "        hatKnopf3 = new Knopf(10, 50, 80, 25, \"B\");\r\n    }\r\n}");
    ASSERT_TRUE(project::AnalyseCode(model, java));
    ASSERT_EQ(model.list(2).visibleCount(), 2);
    appState.SelectedTool = 2;
    // The import left two visible buttons named 2 and 3, so the first try, 3, is taken and the new
    // button gets 4.
    drawBand(100, 100, 200, 160);
    EXPECT_EQ(last(2)->ObjectName(), QStringLiteral("hatKnopf4"));
}

TEST_F(CanvasGesturesTest, FocusOnTheCanvasSelectsNothing)
{
    drawBand(10, 10, 100, 60);
    ASSERT_TRUE(state.SelectedComponent);
    // A focus on the canvas clears the selection, and the grid falls back to its single category
    // for no object.
    gestures.picContainer_GotFocus();
    EXPECT_FALSE(state.SelectedComponent);
    EXPECT_EQ(gridCategories(), QStringList{QStringLiteral("Kein Objekt gew\u00e4hlt")});
}

// ---------------------------------------------------------------- selection lifetime

class SelectionLifetimeTest : public ::testing::TestWithParam<bool>, public canvastest::CanvasFixture
{
};

// Select one of two components, then empty the project: by New, or by
// opening a project file without components in place of the design.
TEST_P(SelectionLifetimeTest, EmptiedProjectLeavesNothingSelected)
{
    // The window must be active before the label's focus can arrive and select it.
    activate();
    DesignComponent* label = place(1, 10, 10, 100, 20);
    DesignComponent* button = place(2, 10, 40, 80, 25);
    QPointer<DesignComponent> watched = button;
    label->SetFocus();
    ASSERT_TRUE(QTest::qWaitFor([label] { return label->hasFocus(); }, 30000));
    ASSERT_EQ(state.SelectedComponent, label);
    // A press through the component handlers on the selected label, so the IsMoving check below
    // follows a press on the selection.
    handlers.MouseDown(label, 1, 0, 0, 0);

    QTemporaryDir dir;
    if (GetParam()) {
        model.newProject();
    } else {
        const QString path = dir.filePath(QStringLiteral("leer.kvi"));
        const QString empty = QStringLiteral("#Begin.Korvi.Window\r\n640\r\n480\r\n\r\n#Begin.Korvi.Components\r\n"
                                             "#Begin.Korvi.Menu\r\n#Begin.Korvi.SQL\r\n\r\n\r\n\r\n\r\n\r\n0;0;0\r\n"
                                             "#Begin.Korvi.Hash\r\n");
        // The file is its text followed by the SHA-1 of that text, and ReadKVIFile has to accept
        // it without showing a message box.
        platform::writeTextFile(path, empty + project::ComputeSha1(empty));
        ASSERT_TRUE(project::ReadKVIFile(model, path));
        ASSERT_TRUE(notices.boxes.empty());
    }
    EXPECT_FALSE(state.SelectedComponent);
    EXPECT_FALSE(state.IsMoving);
    EXPECT_EQ(gridCategories(), QStringList{QStringLiteral("Kein Objekt gew\u00e4hlt")});
    // Deferred deletions are run first, so that a button removed through deleteLater is gone
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());

    // With nothing selected, a Delete key, a grid edit and a resize must neither reload the grid,
    // which loads counts, nor report anything.
    const int before = loads;
    deleteCommand.Form_KeyDown(Qt::Key_Delete, 0);
    QString key = QStringLiteral("name");
    QVariant value = QStringLiteral("x");
    emit grid->PropertyChanged(key, value);
    handlers.ObjectResized();
    EXPECT_EQ(loads, before);
    EXPECT_TRUE(notices.reports.empty());
}

// true empties the project by New, false by reading a project file without components.
INSTANTIATE_TEST_SUITE_P(Paths, SelectionLifetimeTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("New") : std::string("OpenedEmptyProject");
                         });

} // namespace
