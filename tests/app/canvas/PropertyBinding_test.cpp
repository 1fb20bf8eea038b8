/*
 * Checks how the property grid follows the selected design component: which categories, rows and
 * parameters each of the fifteen component types shows, and how a typed value reaches the
 * component and comes back through the rebuilt grid. Each test places and selects components
 * through BindingFixture, edits a row by key, then compares the component's properties, the grid's
 * rows and the reports collected in notices. Accepted edits may be clamped, rounded or composed
 * first. Refused edits must leave both component and grid as they were. Later tests drive the
 * radio group's collection editor through the check the grid hands it, and a few use real focus,
 * clipboard and paint events.
 */
#include "app/canvas/PropertyBinding.h"

#include "BindingFixture.h"
#include "app/state/CanvasState.h"
#include "app/canvas/PropertyRowTable.h"
#include "components/DesignComponent.h"
#include "components/RadioButtonFields.h"
#include "components/cRadioButton.h"
#include "controls/CollectionExchange.h"
#include "controls/WindowInput.h"
#include "controls/ctlButton.h"
#include "controls/clsCategories.h"
#include "controls/ctlPropertyList.h"
#include "controls/ctlTextBox.h"
#include "controls/frmCollection.h"
#include "platform/Collection.h"
#include "platform/Cp1252Text.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using components::DesignComponent;

namespace {

using bindingtest::BindingFixture;

// ---------------------------------------------------------------- rows by type

struct TypeCase
{
    const char* name;
    // Code handed to place(); the suite below uses 1 to 15, one case per component type.
    int typeCode;
    QStringList specificAndEvents; // after "#specific Objektspezifisch"
    // key, parameter type, text
    std::vector<std::tuple<const char*, vantrel::ParameterType, QString>> parameters;
};

// Lets gtest print a failing parameter by its case name rather than as raw bytes.
std::ostream& operator<<(std::ostream& os, const TypeCase& c) { return os << c.name; }

// An enum parameter written as alternating value and caption: 0 Links, 1 Mitte, 2 Rechts; every
// type with an align row expects exactly this text.
const QString Align = QStringLiteral("0|Links|1|Mitte|2|Rechts");
// Grid lines shared by several cases; a line starting with "#" opens a category, the others are a
// row key followed by its caption.
const QString Events = QStringLiteral("#events Ereignisse");
const QString GotFocus = QStringLiteral("gotfocus Fokus erhalten");
const QString LostFocus = QStringLiteral("lostfocus Fokus verloren");
const QString Click = QStringLiteral("click Geklickt");
const QString Changed = QStringLiteral("changed Ge\u00e4ndert");
const QString Validate = QStringLiteral("validate Eingabe best\u00e4tigt");
const QString SelectionChanged = QStringLiteral("selectionchanged Markierung ge\u00e4ndert");

// Each parameter gets a fresh fixture, so no design, grid or report carries over between cases.
class RowsByTypeTest : public ::testing::TestWithParam<TypeCase>, public BindingFixture
{
};

TEST_P(RowsByTypeTest, CategoriesRowsCaptionsAndParameters)
{
    const TypeCase& t = GetParam();
    select(place(t.typeCode));
    // Every type begins with the same general and position rows; only what follows "#specific"
    // differs per case.
    QStringList expected{QStringLiteral("#general Allgemein"),  QStringLiteral("name Name"),
                         QStringLiteral("#position Position"),  QStringLiteral("width Breite"),
                         QStringLiteral("height H\u00f6he"),     QStringLiteral("left Links"),
                         QStringLiteral("top Oben"),             QStringLiteral("#specific Objektspezifisch")};
    expected << t.specificAndEvents;
    EXPECT_EQ(gridLines(), expected);
    // Building the grid must not report anything for any of the types.
    EXPECT_TRUE(notices.reports.empty());

    // Counts every non-empty parameter over all rows, so a parameter on a row the case does not
    // list fails the count even when the listed ones are right.
    int withParameter = 0;
    for (const auto& category : {"general", "position", "specific", "events"}) {
        const auto c = grid.Category(QString::fromLatin1(category));
        // A type without events, such as the label, has no "events" category, and Category then
        // gives nothing to walk.
        if (!c)
            continue;
        // Properties are numbered from 1 up to Count() inclusive.
        for (int j = 1; j <= c->Properties()->Count(); ++j) {
            const auto p = c->Properties()->GetProperty(j);
            // Walks each ParameterType by its integer 0 .. ParameterCount-1, so every kind of
            // parameter a row could carry is looked at.
            for (int pt = 0; pt < vantrel::ParameterCount; ++pt)
                if (!p->Parameter(static_cast<vantrel::ParameterType>(pt)).isEmpty())
                    ++withParameter;
        }
    }
    // Example: the label lists one parameter (align as pEnum), so exactly one non-empty parameter
    // may exist across all its rows.
    EXPECT_EQ(withParameter, static_cast<int>(t.parameters.size()));
    // All listed parameters sit in the "specific" category.
    for (const auto& [key, type, text] : t.parameters) {
        const auto p = row("specific", key);
        ASSERT_TRUE(p) << key;
        EXPECT_EQ(p->Parameter(type), text) << key;
    }
}

// The lambda names each generated test after its case, so a failure reads as e.g.
// FifteenTypes/RowsByTypeTest.CategoriesRowsCaptionsAndParameters/Etikett.
INSTANTIATE_TEST_SUITE_P(
    FifteenTypes, RowsByTypeTest,
    ::testing::Values(
        TypeCase{"Etikett", 1,
                 {"value Beschriftung", "align Ausrichtung", QStringLiteral("fontsize Schriftgr\u00f6\u00dfe")},
                 {{"align", vantrel::pEnum, Align}}},
        TypeCase{"Knopf", 2, {"value Beschriftung", Events, GotFocus, LostFocus, Click}, {}},
        TypeCase{"Textfeld", 3, {"value Inhalt", "align Ausrichtung", Events, GotFocus, LostFocus, Changed, Validate},
                 {{"align", vantrel::pEnum, Align}}},
        TypeCase{"Zeichenbereich", 4, {"value Inhalt", Events, GotFocus, LostFocus, Changed, SelectionChanged}, {}},
        TypeCase{"Zeilenbereich", 5, {"value Inhalt", Events, GotFocus, LostFocus, Changed, SelectionChanged}, {}},
        TypeCase{"Kennwortfeld", 6,
                 {"value Inhalt", "passchar Passwortzeichen", "align Ausrichtung", Events, GotFocus, LostFocus,
                  Changed, Validate},
                 {{"align", vantrel::pEnum, Align}}},
        TypeCase{"Schalter", 7, {"value Inhalt", "checked Angeschaltet", Events, GotFocus, LostFocus, Click}, {}},
        TypeCase{"Radiogruppe", 8, {QStringLiteral("optionbuttons Radiokn\u00f6pfe")},
                 {{"optionbuttons", vantrel::pColEntrys,
                   QStringLiteral("Radioknopf|Name|tString|hatRadioKnopf|Beschriftung|tString||Breite|tNumber|150|"
                                  "H\u00f6he|tNumber|20|Links|tNumber|0|Oben|tNumber|0|Aktiviert|tBoolean|False")}}},
        TypeCase{"Auswahl", 9, {QStringLiteral("combovalues Eintr\u00e4ge"), Events, GotFocus, LostFocus, Changed},
                 {{"combovalues", vantrel::pColEntrys, "Listeneintrag|Beschriftung|tString|"}}},
        TypeCase{"Regler", 10,
                 {"currentvalue Anfangswert", "min Minimum", "max Maximum", Events, GotFocus, LostFocus, Changed},
                 {}},
        TypeCase{"Fortschrittsbalken", 11, {"min Minimum", "max Maximum", "currentvalue Anfangswert"}, {}},
        TypeCase{"Tabelle", 12,
                 {"rows Zeilen", "columns Spalten", Events, GotFocus, LostFocus, Changed, SelectionChanged},
                 {{"columns", vantrel::pColEntrys, "Spalte|Beschriftung|tString|"}}},
        TypeCase{"Bild", 13, {"file Bilddatei"},
                 {{"file", vantrel::pCDLFilter, "Bilder (*.bmp, *.gif, *.jpg)|*.bmp; *.gif; *.jpg"}}},
        TypeCase{"Ton", 14, {"file Sounddatei"}, {{"file", vantrel::pCDLFilter, "Sounddateien (*.wav)|*.wav"}}},
        TypeCase{"Film", 15, {"file Videodatei"},
                 {{"file", vantrel::pCDLFilter, "Videos (*.mov, *.aif, *.mpg)|*.mov; *.aif; *.mpg"}}}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- values and the empty selection

class BindingTest : public ::testing::Test, public BindingFixture
{
};

TEST_F(BindingTest, NothingSelectedShowsOneEmptyCategoryWithoutRefresh)
{
    // A label is put into the grid first, so the test shows that clearing the selection by hand
    // and reloading drops the label's rows.
    select(place(1));
    state.SelectedComponent = nullptr;
    binding.LoadProperties();
    // With no selection the grid holds a single category line and no rows.
    EXPECT_EQ(gridLines(), QStringList{QStringLiteral("#noobject Kein Objekt gew\u00e4hlt")});
}

TEST_F(BindingTest, ValuesAreHandedOverAsTheComponentHoldsThem)
{
    // A progress bar, whose place and value are set before it is selected.
    DesignComponent* c = place(11);
    c->Move(12.5, -3, 150, 20);
    c->setProperty(QStringLiteral("value"), 40);
    select(c);
    EXPECT_EQ(row("general", "name")->Value(), QVariant(QStringLiteral("hatKomponente")));
    // Places come back as float even when whole, e.g. -3 as -3.0f; QVariant equality checks the
    // type as well as the number.
    EXPECT_EQ(row("position", "left")->Value(), QVariant(12.5f));
    EXPECT_EQ(row("position", "top")->Value(), QVariant(-3.0f));
    EXPECT_EQ(row("position", "width")->Value(), QVariant(150.0f));
    // The value set as 40 reaches the row as a 32-bit int under the key "currentvalue"; max is
    // checked only for its int type.
    EXPECT_EQ(row("specific", "currentvalue")->Value(), QVariant(int32_t(40)));
    EXPECT_EQ(row("specific", "max")->Value().typeId(), QMetaType::Int);
}

TEST_F(BindingTest, FreedSelectionReadsAsNone)
{
    DesignComponent* c = place(2);
    select(c);
    // Empties type 2's list; delivering DeferredDelete events runs any pending deleteLater, so
    // queued components are gone before the grid reloads.
    model.list(2).unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    binding.LoadProperties();
    EXPECT_EQ(gridLines(), QStringList{QStringLiteral("#noobject Kein Objekt gew\u00e4hlt")});
    // An edit with nothing selected is dropped without a report.
    edit("name", QStringLiteral("x"));
    EXPECT_TRUE(notices.reports.empty());
}

// ---------------------------------------------------------------- edits

struct EditCase
{
    const char* name;
    int typeCode;
    const char* key;
    // What is typed into the row; a QVariant, so both texts and booleans fit.
    QVariant entered;
    // The component's own property name, read back with getProperty; it can differ from the row
    // key in word and letter case.
    const char* property;
    // Compared as text, so 28 and "28" match.
    QVariant expected;
};

std::ostream& operator<<(std::ostream& os, const EditCase& c) { return os << c.name; }

class EditTest : public ::testing::TestWithParam<EditCase>, public BindingFixture
{
};

TEST_P(EditTest, ComponentRulesDecideWhatTheRebuiltGridShows)
{
    const EditCase& e = GetParam();
    DesignComponent* c = place(e.typeCode);
    select(c);
    // One edit, then the component's stored value and the row rebuilt from it must agree, so a
    // clamped or rounded value shows in the grid too.
    edit(e.key, e.entered);
    EXPECT_TRUE(notices.reports.empty());
    const QVariant held = c->getProperty(QString::fromLatin1(e.property));
    EXPECT_EQ(held.toString(), e.expected.toString());
    // The rebuilt grid shows what the component holds.
    const QString category = app::PropertyRowTable::row(QString::fromLatin1(e.key))->category;
    EXPECT_EQ(row(category.toLatin1().constData(), e.key)->Value().toString(), held.toString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EditTest,
    ::testing::Values(
        EditCase{"FontSizeAbove28", 1, "fontsize", "40", "FontSize", 28},
        EditCase{"FontSizeBelow6", 1, "fontsize", "3", "FontSize", 6},
        EditCase{"RowsZero", 12, "rows", "0", "Rows", 1},
        EditCase{"RowsAbove50", 12, "rows", "80", "Rows", 50},
        EditCase{"PictureWidthSpringsBack", 13, "width", "200", "Width", 64},
        EditCase{"SoundHeightSpringsBack", 14, "height", "10", "Height", 64},
        EditCase{"FilmWidthSpringsBack", 15, "width", "500", "Width", 64},
        EditCase{"ProgressValueClamped", 11, "currentvalue", "500", "value", 100},
        EditCase{"SliderMinAsEntered", 10, "min", "500", "Min", 500},
        EditCase{"SliderMaxAsEntered", 10, "max", "-3", "Max", -3},
        EditCase{"SliderValueToTheNearerEnd", 10, "currentvalue", "999", "value", 100},
        // Left and top are not snapped, but kept as the file stores them.
        EditCase{"LeftUnsnapped", 2, "left", "13", "Left", 13},
        EditCase{"LeftRoundedAsStored", 2, "left", "13.5", "Left", 14},
        EditCase{"TopRoundedAsStored", 2, "top", "3.999999", "Top", 4},
        EditCase{"TopNegative", 2, "top", "-7", "Top", -7},
        // A size as the whole pixels the component takes, which the file and
        // the Java text hold.
        EditCase{"WidthAsTheComponentTakesIt", 2, "width", "120.5", "Width", 120},
        EditCase{"HeightAsTheComponentTakesIt", 2, "height", "40.75", "Height", 41},
        EditCase{"PassCharFirstCharacter", 6, "passchar", "xyz", "PassChar", "x"},
        EditCase{"PassCharEmptyIsBlank", 6, "passchar", "", "PassChar", " "},
        EditCase{"HandlerFlag", 2, "click", false, "EventClick", false},
        EditCase{"AlignChoice", 3, "align", "2", "Align", 2},
        EditCase{"CheckedBoolean", 7, "checked", true, "Checked", true}),
    [](const ::testing::TestParamInfo<EditCase>& info) { return std::string(info.param.name); });

// The three range rows of a slider or a progress bar after edits of them:
// nothing typed is dropped, and the grid shows the range the component
// adjusted at once.
struct RangeEditCase
{
    const char* name;
    int typeCode;
    std::vector<std::pair<const char*, const char*>> edits; // row key, text typed
    // Expected bounds and value, checked both in the grid rows and on the component.
    int min, max, value;
};

std::ostream& operator<<(std::ostream& os, const RangeEditCase& c) { return os << c.name; }

class RangeEditTest : public ::testing::TestWithParam<RangeEditCase>, public BindingFixture
{
};

TEST_P(RangeEditTest, TheGridShowsTheAdjustedRange)
{
    const RangeEditCase& e = GetParam();
    DesignComponent* c = place(e.typeCode);
    select(c);
    // Edits run in order, each on the grid the previous one left, since the bar cases depend on an
    // earlier min of 5.
    for (const auto& [key, entered] : e.edits)
        edit(key, QString::fromLatin1(entered));
    // Out-of-order bounds are adjusted, never reported.
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_EQ(row("specific", "min")->Value().toInt(), e.min);
    EXPECT_EQ(row("specific", "max")->Value().toInt(), e.max);
    EXPECT_EQ(row("specific", "currentvalue")->Value().toInt(), e.value);
    // The component is read through its own names Min, Max and value, which differ from the row
    // keys.
    EXPECT_EQ(c->getProperty(QStringLiteral("Min")).toInt(), e.min);
    EXPECT_EQ(c->getProperty(QStringLiteral("Max")).toInt(), e.max);
    EXPECT_EQ(c->getProperty(QStringLiteral("value")).toInt(), e.value);
}

// Worked cases: a slider at 1..100 set to max 10 pulls its value down to 10; a min of 200 raises
// max and value to 200, and a max of -5 lowers min and value to -5, so a slider may end with min
// equal to max. A bar keeps min strictly below max: after min 5, a min of 200 pushes max to 201
// and a max of 3 pulls min to 2; a later max of 300 is then taken as typed. A value of 500 clamps
// to the bar's max of 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, RangeEditTest,
    ::testing::Values(RangeEditCase{"SliderMaxBelowTheValue", 10, {{"max", "10"}}, 1, 10, 10},
                      RangeEditCase{"SliderValueBelowMin", 10, {{"currentvalue", "0"}}, 1, 100, 1},
                      RangeEditCase{"SliderMinAboveMax", 10, {{"min", "200"}}, 200, 200, 200},
                      RangeEditCase{"SliderMaxBelowMin", 10, {{"max", "-5"}}, -5, -5, -5},
                      // A progress bar at 5..100 keeps Min below Max: the bound typed
                      // holds and takes the other along.
                      RangeEditCase{"BarMinAboveMax", 11, {{"min", "5"}, {"min", "200"}}, 200, 201, 200},
                      RangeEditCase{"BarMaxBelowMin", 11, {{"min", "5"}, {"max", "3"}}, 2, 3, 2},
                      RangeEditCase{"BarMaxAtMin", 11, {{"min", "5"}, {"max", "5"}}, 4, 5, 4},
                      RangeEditCase{"BarNewRangeInTheNaturalOrder", 11, {{"min", "5"}, {"min", "200"}, {"max", "300"}},
                                    200, 300, 200},
                      RangeEditCase{"BarValueAboveMax", 11, {{"min", "5"}, {"currentvalue", "500"}}, 5, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A radio button's place typed with a fraction is kept whole, as the
// preview shows it, so that the Java text places the button there too.
TEST_F(BindingTest, RadioButtonPlacesAreKeptWhole)
{
    DesignComponent* group = place(8);
    select(group);
    // Two entries separated by NUL, each with name, caption, width, height, left, top and flag;
    // the places carry fractions.
    edit("optionbuttons", QStringLiteral("hatRadioKnopf1|Ja|150.5|20|0.5|3.999999|false") + QChar(0) +
                              QStringLiteral("hatRadioKnopf2|Nein|150|20|2.5|-1.5|false"));
    EXPECT_TRUE(notices.reports.empty());
    // Left and top become whole, fitting half to even (0.5 gives 0, 3.999999 gives 4, 2.5 gives 2,
    // -1.5 gives -2), while the width 150.5 keeps its fraction.
    EXPECT_EQ(group->getProperty(QStringLiteral("OptionButtons")).toString(),
              QStringLiteral("hatRadioKnopf1|Ja|150.5|20|0|4|false") + QChar(0) +
                  QStringLiteral("hatRadioKnopf2|Nein|150|20|2|-2|false"));
    // The group stands at (10, 20).
    const QString java = group->CreateInitText(10, 20);
    // Each button's place is added to the group's: (10 + 0, 20 + 4) gives 10, 24, and for the
    // second button (10 + 2, 20 - 2) gives 12, 18.
    EXPECT_TRUE(java.contains(QStringLiteral("new Radioknopf(10, 24, 150.5, 20, \"Ja\");"))) << java.toStdString();
    EXPECT_TRUE(java.contains(QStringLiteral("new Radioknopf(12, 18, 150, 20, \"Nein\");"))) << java.toStdString();
}

TEST_F(BindingTest, AnEditTheComponentCannotTakeIsReportedAndChangesNothing)
{
    DesignComponent* c = place(1);
    // A valid starting size, so the test can see that it is kept.
    c->setProperty(QStringLiteral("FontSize"), 12);
    select(c);
    const QStringList before = gridLines();
    // Unlike 40, which clamps to 28, this value is refused outright with one report under the
    // PropertyChanged tag and number 6.
    edit("fontsize", QStringLiteral("99999"));
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, app::PropertyBinding::PropertyChangedTag);
    EXPECT_EQ(notices.reports[0].number, 6);
    EXPECT_EQ(c->getProperty(QStringLiteral("FontSize")).toInt(), 12);
    // The report goes to notices only; the model's own ErrorFunction stays empty.
    EXPECT_TRUE(model.ErrorFunction.isEmpty());
}

struct RefusedCase
{
    const char* name;
    const char* key;
    // Decimal text typed into a place or size row; every case lies beyond what that field can
    // take.
    const char* entered;
};

class RefusedPlacement : public ::testing::TestWithParam<RefusedCase>, public BindingFixture
{};

// What saving could not store again, or the widget could not take, never
// reaches the component.
TEST_P(RefusedPlacement, IsReportedAndChangesNothing)
{
    DesignComponent* c = place(1);
    // A known place and size that every refused case must leave untouched.
    c->Move(10, 20, 150, 40);
    select(c);
    edit(GetParam().key, QString::fromLatin1(GetParam().entered));
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, app::PropertyBinding::PropertyChangedTag);
    EXPECT_EQ(notices.reports[0].number, 6);
    // The description is compared exactly.
    EXPECT_EQ(notices.reports[0].description, QStringLiteral("\u00dcberlauf"));
    EXPECT_EQ(c->Left(), 10);
    EXPECT_EQ(c->Top(), 20);
    EXPECT_EQ(c->CanvasWidth(), 150);
    EXPECT_EQ(c->CanvasHeight(), 40);
    // The scale size is checked as well, so a refused edit may reach none of the component's size
    // fields.
    EXPECT_EQ(c->ScaleWidth(), 150);
    EXPECT_EQ(c->ScaleHeight(), 40);
}

// 2147483648 is 2^31, one past the largest 32-bit int; 16777216 is 2^24, one past Qt's
// QWIDGETSIZE_MAX; the other values exceed both. "1E+20" shows that a value in exponent form is
// refused like the rest.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedPlacement,
                         ::testing::Values(RefusedCase{"HugeLeft", "left", "99999999999"},
                                           RefusedCase{"LeftPast32Bits", "left", "2147483648"},
                                           RefusedCase{"HugeNegativeTop", "top", "-99999999999"},
                                           RefusedCase{"HugeWidth", "width", "99999999999"},
                                           RefusedCase{"WidthPastAWidget", "width", "16777216"},
                                           RefusedCase{"HugeHeight", "height", "1E+20"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- texts the files cannot hold

struct TextCase
{
    const char* name;
    int typeCode;
    const char* key;
    const char* property;
    // Typed text; for collection rows it can hold entries separated by NUL.
    QString entered;
    QString stored;                  // what the component takes
    std::optional<char32_t> refused; // the character named instead
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) { return os << c.name; }

class TextEditTest : public ::testing::TestWithParam<TextCase>, public BindingFixture
{
};

// The project file and the Java hold only Windows-1252: a text is composed
// first, and one that still holds another character is refused by name
// before it reaches the component.
TEST_P(TextEditTest, IsComposedOrRefusedByName)
{
    const TextCase& t = GetParam();
    DesignComponent* c = place(t.typeCode);
    select(c);
    const QString property = QString::fromLatin1(t.property);
    // Value and changed flag are captured before the edit, so a refusal can be shown to leave both
    // as they were.
    const QVariant before = c->getProperty(property);
    const bool changedBefore = model.isChanged();

    edit(t.key, t.entered);

    // A taken text must arrive composed; e.g. "Cafe" followed by a combining acute is stored as
    // "Café".
    if (!t.refused) {
        EXPECT_TRUE(notices.reports.empty());
        EXPECT_EQ(c->getProperty(property).toString(), t.stored);
        return;
    }
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, app::PropertyBinding::PropertyChangedTag);
    EXPECT_EQ(notices.reports[0].number, 380);
    // The message names the first character outside Windows-1252, built by outsideCp1252Message
    // from the same code point.
    EXPECT_EQ(notices.reports[0].description, platform::outsideCp1252Message(*t.refused));
    EXPECT_EQ(c->getProperty(property), before);
    // A refused text must not mark the model changed.
    EXPECT_EQ(model.isChanged(), changedBefore);
}

// Separator between the entries of a collection value.
const QChar Nul(0);

// Every refused case holds one character outside Windows-1252 and names it; in the radio case the
// arrow inside the second entry is named. The composed cases merge a combining mark with the
// letter before it (A and diaeresis give Ä), and the last case shows that quotes, the euro sign
// and the ellipsis, which are in Windows-1252, are stored unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextEditTest,
    ::testing::Values(
        TextCase{"CaptionCjk", 1, "value", "Caption", QStringLiteral("漢字"), {}, U'\u6F22'},
        TextCase{"CaptionEmoji", 2, "value", "Caption", QStringLiteral("OK \U0001F600"), {}, U'\U0001F600'},
        TextCase{"NameLatinExtended", 3, "name", "ObjectName", QStringLiteral("hatĀ"), {}, U'\u0100'},
        TextCase{"PassCharEmoji", 6, "passchar", "PassChar", QStringLiteral("\U0001F511"), {}, U'\U0001F511'},
        TextCase{"RadioButtons", 8, "optionbuttons", "OptionButtons",
                 QStringLiteral("eins") + Nul + QStringLiteral("zwei \u2192 drei"), {}, U'\u2192'},
        TextCase{"PictureFile", 13, "file", "File", QStringLiteral("/tmp/漢.png"), {}, U'\u6F22'},
        TextCase{"AccentTypedAfterItsLetter", 1, "value", "Caption", QStringLiteral("Cafe\u0301"),
                 QStringLiteral("Café"), {}},
        TextCase{"EntriesComposed", 9, "combovalues", "Entries",
                 QStringLiteral("A\u0308pfel") + Nul + QStringLiteral("Birnen"),
                 QStringLiteral("Äpfel") + Nul + QStringLiteral("Birnen"), {}},
        TextCase{"QuotesAndEuro", 1, "value", "Caption", QStringLiteral("„5 €“ …"), QStringLiteral("„5 €“ …"), {}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- names

// A design around the selected button hatKnopf1: a label, a radio group with
// one button and a menu.
class NameFixture : public BindingFixture
{
public:
    // Every name placed here is one a "schon vergeben" case hits: a label, a radio button and a
    // menu.
    NameFixture()
    {
        button = place(2);
        button->setObjectName(QStringLiteral("hatKnopf1"));
        place(1)->setObjectName(QStringLiteral("hatEtikett1"));
        DesignComponent* group = place(8);
        group->setObjectName(QStringLiteral("hatOptionsgruppe1"));
        // The radio button's name exists only inside the group's OptionButtons text, so the name
        // check must read collection values too.
        group->setProperty(QStringLiteral("OptionButtons"), QStringLiteral("hatRadioKnopf1|Ja|60|20|0|0|false"));
        auto menu = std::make_shared<project::cMenu>();
        menu->setName(QStringLiteral("hatMenueDatei"));
        model.Menus.push_back(menu);
        // The button is selected last, after every other name exists.
        select(button);
    }
    DesignComponent* button;
};

struct NameCase
{
    const char* name;
    QString entered;
    const char* why; // a piece of the refusal's message; nullptr when taken
};

std::ostream& operator<<(std::ostream& os, const NameCase& c) { return os << c.name; }

class NameEditTest : public ::testing::TestWithParam<NameCase>, public NameFixture
{};

// A name that cannot be a variable of the generated class is refused with
// the reason; the component keeps its name.
TEST_P(NameEditTest, TakesOnlyAFreeJavaName)
{
    const NameCase& n = GetParam();
    edit("name", n.entered);
    if (!n.why) {
        EXPECT_TRUE(notices.reports.empty());
        EXPECT_EQ(button->ObjectName(), n.entered);
        return;
    }
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, app::PropertyBinding::PropertyChangedTag);
    EXPECT_EQ(notices.reports[0].number, 380);
    EXPECT_TRUE(notices.reports[0].description.contains(QString::fromUtf8(n.why)))
        << notices.reports[0].description.toStdString();
    // A refused name leaves both the component and its rebuilt row at the old name.
    EXPECT_EQ(button->ObjectName(), QStringLiteral("hatKnopf1"));
    EXPECT_EQ(row("general", "name")->Value().toString(), QStringLiteral("hatKnopf1"));
}

// Refused: an empty name, a blank or a dash inside, a leading digit, keywords and literals
// including "_", names of another component, a radio button or a menu, and names the generated
// Java code uses itself. Taken: umlauts, "_$x1", a name that differs from another component's only
// in letter case, a keyword inside a longer word, and the button's own current name, which is no
// clash with itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameEditTest,
    ::testing::Values(
        NameCase{"Empty", QString(), "darf nicht leer sein"},
        NameCase{"BlankInside", QStringLiteral("mein Knopf"), "ein Leerzeichen darf darin nicht vorkommen"},
        NameCase{"Dash", QStringLiteral("a-b"), "das Zeichen \u201e-\u201c darf darin nicht vorkommen"},
        NameCase{"LeadingDigit", QStringLiteral("1a"), "muss mit einem Buchstaben"},
        NameCase{"Keyword", QStringLiteral("class"), "reserviertes Wort"},
        NameCase{"Literal", QStringLiteral("null"), "reserviertes Wort"},
        NameCase{"Underscore", QStringLiteral("_"), "reserviertes Wort"},
        NameCase{"OtherComponent", QStringLiteral("hatEtikett1"), "schon vergeben"},
        NameCase{"RadioButton", QStringLiteral("hatRadioKnopf1"), "schon vergeben"},
        NameCase{"Menu", QStringLiteral("hatMenueDatei"), "schon vergeben"},
        NameCase{"MenuVariable", QStringLiteral("hatMenueTemp"), "erzeugte Java-Code"},
        NameCase{"DatabaseField", QStringLiteral("hatDatenbank"), "erzeugte Java-Code"},
        NameCase{"ResultField", QStringLiteral("hatErgebnisliste"), "erzeugte Java-Code"},
        NameCase{"Umlauts", QStringLiteral("\u00dcberGr\u00f6\u00dfe"), nullptr},
        NameCase{"UnderscoreDollarDigits", QStringLiteral("_$x1"), nullptr},
        NameCase{"OtherLetterCase", QStringLiteral("HatEtikett1"), nullptr},
        NameCase{"KeywordInside", QStringLiteral("classic"), nullptr},
        NameCase{"Unchanged", QStringLiteral("hatKnopf1"), nullptr}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

// A name the component holds already (a project file may hold any) is
// taken back unchanged.
TEST_F(BindingTest, AHeldNameThatIsNoJavaNameStays)
{
    DesignComponent* c = place(2);
    // Set directly, as a project file could hold it, bypassing the grid's name check.
    c->setObjectName(QStringLiteral("mein Knopf"));
    select(c);
    // Retyping the held name is taken without a report, although typing a new name with a blank is
    // refused.
    edit("name", QStringLiteral("mein Knopf"));
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_EQ(c->ObjectName(), QStringLiteral("mein Knopf"));
}

// The collection editor names every radio button it adds "hatRadioKnopf":
// each takes the first number no other name of the design has.
struct RadioCase
{
    const char* name;
    QStringList others;  // radio buttons of another group
    QStringList before;  // the edited group's buttons before
    QStringList entered; // the names the editor hands back
    QStringList stored;
};

std::ostream& operator<<(std::ostream& os, const RadioCase& c) { return os << c.name; }

// Radio buttons of these names, in the collection value's form.
QString buttons(const QStringList& names)
{
    QStringList entries;
    for (const QString& name : names)
        entries << name + QStringLiteral("|x|150|20|0|0|False");
    // Entries joined with NUL, the form an OptionButtons value holds.
    return entries.join(QChar(0));
}

// The groups hatOptionsgruppe1 with the other buttons and hatOptionsgruppe2
// with its own, selected.
class RadioFixture : public BindingFixture
{
public:
    DesignComponent* selectGroup(const QStringList& others, const QStringList& own)
    {
        // The other group is placed first and never selected; its buttons only take up names.
        DesignComponent* other = place(8);
        other->setObjectName(QStringLiteral("hatOptionsgruppe1"));
        other->setProperty(QStringLiteral("OptionButtons"), buttons(others));
        DesignComponent* group = place(8);
        group->setObjectName(QStringLiteral("hatOptionsgruppe2"));
        group->setProperty(QStringLiteral("OptionButtons"), buttons(own));
        // Selecting the second group makes its OptionButtons the value the edits replace.
        select(group);
        return group;
    }
};

class RadioNameTest : public ::testing::TestWithParam<RadioCase>, public RadioFixture
{};

TEST_P(RadioNameTest, AddedButtonsTakeFreeNumbers)
{
    const RadioCase& r = GetParam();
    DesignComponent* group = selectGroup(r.others, r.before);
    edit("optionbuttons", buttons(r.entered));
    EXPECT_TRUE(notices.reports.empty());
    // Compared as a whole value, so the order and every field must match what buttons() builds.
    EXPECT_EQ(group->getProperty(QStringLiteral("OptionButtons")).toString(), buttons(r.stored));
}

// Each added "hatRadioKnopf" takes the lowest number free in the whole design: with hatRadioKnopf1
// and 2 held by the other group it becomes 3; a gap below a held hatRadioKnopf2 is filled with 1;
// a button dropped from the edited group frees its number again. Names typed by the user, and held
// names that are no Java names such as "a b" twice, are stored as they come.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadioNameTest,
    ::testing::Values(
        RadioCase{"ThreeAdded", {}, {}, {"hatRadioKnopf", "hatRadioKnopf", "hatRadioKnopf"},
                  {"hatRadioKnopf1", "hatRadioKnopf2", "hatRadioKnopf3"}},
        RadioCase{"AnotherGroupHoldsTheFirst", {"hatRadioKnopf1", "hatRadioKnopf2"}, {}, {"hatRadioKnopf"},
                  {"hatRadioKnopf3"}},
        RadioCase{"KeptButtonCounts", {}, {"hatRadioKnopf1"}, {"hatRadioKnopf1", "hatRadioKnopf"},
                  {"hatRadioKnopf1", "hatRadioKnopf2"}},
        RadioCase{"GapIsFilled", {}, {"hatRadioKnopf2"}, {"hatRadioKnopf2", "hatRadioKnopf"},
                  {"hatRadioKnopf2", "hatRadioKnopf1"}},
        RadioCase{"DroppedButtonIsFree", {}, {"hatRadioKnopf1"}, {"hatRadioKnopf"}, {"hatRadioKnopf1"}},
        RadioCase{"NumbersOfBothGroupsCount", {"hatRadioKnopf1"}, {}, {"hatRadioKnopf2", "hatRadioKnopf"},
                  {"hatRadioKnopf2", "hatRadioKnopf3"}},
        RadioCase{"NamedByTheUserStay", {}, {}, {"ja", "nein"}, {"ja", "nein"}},
        RadioCase{"HeldNamesStay", {"a b"}, {"a b", "a b", "x"}, {"x", "a b", "y", "a b"}, {"x", "a b", "y", "a b"}}),
    [](const ::testing::TestParamInfo<RadioCase>& info) { return std::string(info.param.name); });

// Every method of the generated class has no parameters: a name is refused
// when one of the event methods it brings (ticked or not) is a method the
// class has already, its own or inherited; a name that merely equals a
// method is a variable beside it and taken.
struct MethodClashCase
{
    const char* name;
    int otherType; // another component of the design (none when 0)
    const char* otherName;
    const char* otherFlagOff; // a flag of it switched off ("" for none)
    const char* menuName;     // a menu with one item (none when "")
    const char* menuItem;
    // Type code of the component whose row is edited.
    int type; // the selected component
    // Row key; every case uses "name".
    const char* key;
    QString entered;
    const char* why; // a piece of the refusal's message; nullptr when taken
};

std::ostream& operator<<(std::ostream& os, const MethodClashCase& c) { return os << c.name; }

class MethodClashTest : public ::testing::TestWithParam<MethodClashCase>, public BindingFixture
{};

TEST_P(MethodClashTest, NameBringingATakenMethodIsRefused)
{
    const MethodClashCase& c = GetParam();
    // Zero means no other component is placed.
    if (c.otherType) {
        DesignComponent* other = place(c.otherType);
        other->setObjectName(QString::fromLatin1(c.otherName));
        // An empty text switches no flag off; FlagOffCountsToo switches one off to show that an
        // unticked handler still counts against a name.
        if (*c.otherFlagOff)
            other->setProperty(QString::fromLatin1(c.otherFlagOff), false);
    }
    addMenu(c.menuName, c.menuItem);
    DesignComponent* selected = place(c.type);
    // A key starting with 'n' is the name row, read back as ObjectName; any other key is taken to
    // be the radio collection.
    const QString property = QString::fromLatin1(*c.key == 'n' ? "ObjectName" : "OptionButtons");
    const QVariant before = selected->getProperty(property);
    select(selected);
    edit(c.key, c.entered);
    if (!c.why) {
        // gtest builds the streamed message only when the expectation fails, that is when reports
        // holds an entry, so reports[0] is read only then.
        EXPECT_TRUE(notices.reports.empty()) << notices.reports[0].description.toStdString();
        EXPECT_EQ(selected->getProperty(property), c.entered);
        return;
    }
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 380);
    EXPECT_TRUE(notices.reports[0].description.contains(QString::fromUtf8(c.why)))
        << notices.reports[0].description.toStdString();
    // A refusal leaves the property equal to the value captured before the edit.
    EXPECT_EQ(selected->getProperty(property), before);
}

// Event methods join a component's name and an event suffix: a password field's change gives
// "InhaltGeaendert", a drop-down's "Geaendert", a table's selection change "MarkierungGeaendert",
// and a button's focus "FokusErhalten". So a drop-down named "hatTabelle1Markierung" would repeat
// the table's "hatTabelle1MarkierungGeaendert", and a button named "bearbeite" would repeat a
// method the class inherits. A label brings no event method, and a name that only equals a method,
// such as toString, is taken as a variable beside it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MethodClashTest,
    ::testing::Values(
        // hatPasswortfeld1 + InhaltGeaendert and hatPasswortfeld1Inhalt + Geaendert.
        MethodClashCase{"DropDownBesidePasswordField", 6, "hatPasswortfeld1", "", "", "", 9, "name",
                        QStringLiteral("hatPasswortfeld1Inhalt"),
                        "erg\u00e4be die Methode \u201ehatPasswortfeld1InhaltGeaendert\u201c, die es schon gibt."},
        MethodClashCase{"PasswordFieldBesideDropDown", 9, "hatAuswahlInhalt", "", "", "", 6, "name",
                        QStringLiteral("hatAuswahl"), "\u201ehatAuswahlInhaltGeaendert\u201c"},
        MethodClashCase{"DropDownBesideTable", 12, "hatTabelle1", "", "", "", 9, "name",
                        QStringLiteral("hatTabelle1Markierung"), "\u201ehatTabelle1MarkierungGeaendert\u201c"},
        MethodClashCase{"FlagOffCountsToo", 6, "hatPasswortfeld1", "EventChanged", "", "", 9, "name",
                        QStringLiteral("hatPasswortfeld1Inhalt"), "\u201ehatPasswortfeld1InhaltGeaendert\u201c"},
        MethodClashCase{"ButtonBesideMenuItem", 0, "", "", "hatMenueDateineu", "Neu Geklickt", 2, "name",
                        QStringLiteral("hatMenueDateineuNeu"), "\u201ehatMenueDateineuNeuGeklickt\u201c"},
        MethodClashCase{"InheritedFocusMethod", 0, "", "", "", "", 2, "name", QStringLiteral("bearbeite"),
                        "erg\u00e4be die Methode \u201ebearbeiteFokusErhalten\u201c, die die Klasse schon von "
                        "EBAnwendung erbt."},
        MethodClashCase{"LabelBringsNoMethod", 0, "", "", "", "", 1, "name", QStringLiteral("bearbeite"), nullptr},
        MethodClashCase{"VariableBesideInheritedMethod", 0, "", "", "", "", 2, "name", QStringLiteral("toString"),
                        nullptr},
        MethodClashCase{"VariableBesideMenuHandler", 0, "", "", "hatMenueDatei", "Neu", 2, "name",
                        QStringLiteral("hatMenueDateiNeu"), nullptr}),
    [](const ::testing::TestParamInfo<MethodClashCase>& info) { return std::string(info.param.name); });

// A handler flag ticked whose event method the class declares already is
// refused as a name bringing it would be: names that came from a file or
// from Java may stand so that the second of two ticks repeats a method.
struct TickCase
{
    const char* name;
    int otherType; // another component of the design (none when 0)
    const char* otherName;
    bool otherTicked; // the other's flag "EventChanged" (or "EventClick")
    const char* menuName; // a menu with one item (none when "")
    const char* menuItem;
    int type; // the selected component, its flag off
    // Name the selected component holds before its flag is ticked.
    const char* selectedName;
    const char* key;
    const char* why; // a piece of the refusal's message; nullptr when taken
};

std::ostream& operator<<(std::ostream& os, const TickCase& c) { return os << c.name; }

class TickTest : public ::testing::TestWithParam<TickCase>, public BindingFixture
{};

TEST_P(TickTest, TickBringingADeclaredMethodIsRefused)
{
    const TickCase& c = GetParam();
    if (c.otherType) {
        DesignComponent* other = place(c.otherType);
        model.setComponentProperty(other, QStringLiteral("ObjectName"), QString::fromLatin1(c.otherName));
        // For a tick only a declared, ticked method counts: OtherNotTicked is taken, whereas a
        // name edit counts unticked methods too (FlagOffCountsToo).
        model.setComponentProperty(other, QStringLiteral("EventChanged"), c.otherTicked);
    }
    addMenu(c.menuName, c.menuItem);
    DesignComponent* selected = place(c.type);
    // The row table maps the event key to the component's flag property, e.g. "changed" to
    // EventChanged.
    const QString flag = app::PropertyRowTable::row(QString::fromLatin1(c.key))->property;
    model.setComponentProperty(selected, QStringLiteral("ObjectName"), QString::fromLatin1(c.selectedName));
    // The flag starts off, so the edit below is a tick from false to true.
    model.setComponentProperty(selected, flag, false);
    select(selected);
    edit(c.key, true);
    if (!c.why) {
        EXPECT_TRUE(notices.reports.empty()) << notices.reports[0].description.toStdString();
        EXPECT_TRUE(selected->getProperty(flag).toBool());
        return;
    }
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].number, 380);
    EXPECT_TRUE(notices.reports[0].description.contains(QString::fromUtf8(c.why)))
        << notices.reports[0].description.toStdString();
    // A refused tick leaves the flag off, and the rebuilt events row shows false.
    EXPECT_FALSE(selected->getProperty(flag).toBool());
    EXPECT_EQ(row("events", c.key)->Value(), QVariant(false));
}

// Refused: a password field ticked beside a ticked drop-down whose name already gives the same
// change method, and the reverse; a button tick repeating a menu item's click method; a focus tick
// repeating an inherited method. Taken: the same names with the other's flag off, and a button
// whose click method is free.
INSTANTIATE_TEST_SUITE_P(
    Cases, TickTest,
    ::testing::Values(
        // hatPasswortfeld1 + InhaltGeaendert and hatPasswortfeld1Inhalt + Geaendert.
        TickCase{"PasswordFieldBesideTickedDropDown", 9, "hatPasswortfeld1Inhalt", true, "", "", 6,
                 "hatPasswortfeld1", "changed",
                 "Der Name \u201ehatPasswortfeld1\u201c erg\u00e4be die Methode "
                 "\u201ehatPasswortfeld1InhaltGeaendert\u201c, die es schon gibt."},
        TickCase{"DropDownBesideTickedPasswordField", 6, "hatPasswortfeld1", true, "", "", 9,
                 "hatPasswortfeld1Inhalt", "changed", "\u201ehatPasswortfeld1InhaltGeaendert\u201c, die es schon gibt"},
        TickCase{"OtherNotTicked", 9, "hatPasswortfeld1Inhalt", false, "", "", 6, "hatPasswortfeld1", "changed",
                 nullptr},
        TickCase{"MenuHandler", 0, "", false, "hatMenueDateineu", "Neu Geklickt", 2, "hatMenueDateineuNeu", "click",
                 "\u201ehatMenueDateineuNeuGeklickt\u201c, die es schon gibt"},
        TickCase{"InheritedFocusMethod", 0, "", false, "", "", 2, "bearbeite", "gotfocus",
                 "erg\u00e4be die Methode \u201ebearbeiteFokusErhalten\u201c, die die Klasse schon von EBAnwendung "
                 "erbt."},
        TickCase{"FreeMethod", 0, "", false, "", "", 2, "hatKnopf1", "click", nullptr}),
    [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

// Clearing a flag is taken even where its method is declared twice.
TEST_F(BindingTest, ClearingATickIsTakenBesideAnEqualMethod)
{
    DesignComponent* dropDown = place(9);
    // With these two names both components bring hatPasswortfeld1InhaltGeaendert, the clash the
    // tick cases refuse.
    model.setComponentProperty(dropDown, QStringLiteral("ObjectName"), QStringLiteral("hatPasswortfeld1Inhalt"));
    DesignComponent* password = place(6);
    model.setComponentProperty(password, QStringLiteral("ObjectName"), QStringLiteral("hatPasswortfeld1"));
    select(password);
    // Unticking only removes a method, so it is taken without a report.
    edit("changed", false);
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_FALSE(password->getProperty(QStringLiteral("EventChanged")).toBool());
}

// A radio button of the collection editor: its name, and which of the
// group's buttons it was when the editor opened (-1: added since).
struct Button
{
    const char* name;
    int opened;
};

struct FieldCheckCase
{
    const char* name;
    QStringList others;          // radio buttons of the group hatOptionsgruppe1
    QStringList before;          // the selected group's buttons
    std::vector<Button> editing; // the buttons in the editor
    int row;                     // from 0
    int field;                   // from 1
    const char* typed;
    const char* why;             // the start of the refusal; "" when taken
    const char* menuItem = "";   // an item of the menu hatMenueX ("" for no menu)
};

std::ostream& operator<<(std::ostream& os, const FieldCheckCase& c) { return os << c.name; }

class OptionButtonsFieldCheck : public ::testing::TestWithParam<FieldCheckCase>, public RadioFixture
{};

// With a radio group selected, the grid hands the collection editor the
// check of the names typed for its buttons: a button keeps only the name it
// held itself when the editor opened.
TEST_P(OptionButtonsFieldCheck, RefusesANameTheButtonCannotHave)
{
    const FieldCheckCase& c = GetParam();
    // Only the MenuHandler case adds a menu; its item text forms the method the typed name would
    // repeat.
    if (*c.menuItem) {
        auto menu = std::make_shared<project::cMenu>();
        menu->setName(QStringLiteral("hatMenueX"));
        menu->AddEntry(QString::fromUtf8(c.menuItem), project::cMenu::Item, QStringLiteral("-1"));
        model.Menus.push_back(menu);
    }
    selectGroup(c.others, c.before);
    // The check the grid hands the collection editor for the selected group, called here directly
    // without opening the editor.
    const vantrel::CollectionCheck check = checkHandedToTheEditor();
    ASSERT_TRUE(check);
    vantrel::CollectionEntries entries;
    int added = 0;
    for (const Button& b : c.editing)
        entries.append({buttons({QString::fromUtf8(b.name)}), b.opened >= 0 ? b.opened : -1 - added++});
    QString typed = QString::fromUtf8(c.typed);
    // Row and field pick the cell being typed; field 1 is the name, and other fields are not
    // checked as names.
    const QString fault = check(entries, c.row, c.field, typed);
    // Only the start of a refusal is compared, so the rest of the message may vary.
    if (*c.why)
        EXPECT_TRUE(fault.startsWith(QString::fromUtf8(c.why))) << fault.toStdString();
    else
        EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
}

// A name another kept button holds is refused, before or after the edited one, but a name held by
// a button deleted or renamed since the open is free, while a button's own old name is refused
// once another button has taken it. A name held twice before may stay twice. Names of the other
// group's buttons, of either group, reserved words, blanks, an empty name and a menu handler's
// method are refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionButtonsFieldCheck,
    ::testing::Values(
        FieldCheckCase{"FreeName", {}, {"ja"}, {{"ja", 0}, {"hatRadioKnopf", -1}}, 1, 1, "nein", ""},
        FieldCheckCase{"NewButtonsName", {}, {}, {{"ja", -1}, {"x", -1}}, 1, 1, "hatRadioKnopf", ""},
        FieldCheckCase{"HeldNameStays", {}, {"a b"}, {{"a b", 0}}, 0, 1, "a b", ""},
        FieldCheckCase{"OtherFieldsAreNotNames", {}, {}, {{"ja", -1}}, 0, 2, "int", ""},
        FieldCheckCase{"NameOfTheNextButton", {}, {"a", "ja"}, {{"a", 0}, {"ja", 1}}, 0, 1, "ja",
                       "Der Name \u201eja\u201c ist schon"},
        FieldCheckCase{"NameOfTheButtonBefore", {}, {"ja", "a"}, {{"ja", 0}, {"a", 1}}, 1, 1, "ja",
                       "Der Name \u201eja\u201c ist schon"},
        FieldCheckCase{"NameADeletedButtonHeld", {}, {"ja", "a"}, {{"a", 1}}, 0, 1, "ja", ""},
        FieldCheckCase{"NameFreedByARename", {}, {"a", "ja"}, {{"a", 0}, {"x", 1}}, 0, 1, "ja", ""},
        FieldCheckCase{"OwnNameTakenMeanwhile", {}, {"a", "ja"}, {{"c", 0}, {"a", 1}}, 0, 1, "a",
                       "Der Name \u201ea\u201c ist schon"},
        FieldCheckCase{"NameHeldTwiceStaysTwice", {}, {"ja", "ja"}, {{"ja", 0}, {"ja", 1}}, 1, 1, "ja", ""},
        FieldCheckCase{"Blank", {}, {}, {{"hatRadioKnopf", -1}}, 0, 1, "mein Knopf",
                       "Der Name \u201emein Knopf\u201c ist kein"},
        FieldCheckCase{"Emptied", {}, {"ja"}, {{"ja", 0}}, 0, 1, "", "Der Name darf nicht leer"},
        FieldCheckCase{"Keyword", {}, {}, {{"hatRadioKnopf", -1}}, 0, 1, "int", "Der Name \u201eint\u201c ist ein reserviertes"},
        FieldCheckCase{"TwiceInTheGroup", {}, {}, {{"ja", -1}, {"hatRadioKnopf", -1}}, 1, 1, "ja",
                       "Der Name \u201eja\u201c ist schon"},
        FieldCheckCase{"OtherGroupsButton", {"ja"}, {}, {{"hatRadioKnopf", -1}}, 0, 1, "ja",
                       "Der Name \u201eja\u201c ist schon"},
        FieldCheckCase{"OtherGroup", {}, {}, {{"hatRadioKnopf", -1}}, 0, 1, "hatOptionsgruppe1",
                       "Der Name \u201ehatOptionsgruppe1"},
        FieldCheckCase{"OwnGroup", {}, {}, {{"hatRadioKnopf", -1}}, 0, 1, "hatOptionsgruppe2",
                       "Der Name \u201ehatOptionsgruppe2"},
        FieldCheckCase{"MenuHandler", {}, {}, {{"hatRadioKnopf", -1}}, 0, 1, "hatMenueXJa",
                       "Der Name \u201ehatMenueXJa\u201c erg\u00e4be die Methode \u201ehatMenueXJaGeklickt\u201c",
                       "Ja Geklickt"}),
    [](const ::testing::TestParamInfo<FieldCheckCase>& info) { return std::string(info.param.name); });

// A number the group cannot hold is refused when it is typed, with the
// range the field holds; a place with a fraction is kept whole, and the
// editor shows it so.
TEST_F(BindingTest, TheCollectionEditorCheckHoldsTheGroupsNumbers)
{
    DesignComponent* group = place(8);
    select(group);
    const vantrel::CollectionCheck check = checkHandedToTheEditor();
    ASSERT_TRUE(check);
    // One kept button with index 0, fields in the order name, caption, width, height, left, top
    // and flag.
    const vantrel::CollectionEntries entries{{QStringLiteral("hatRadioKnopf1||150|20|0|0|false"), 0}};
    QString typed = QStringLiteral("32768");
    // Field 5 is left: 32768 is refused with the message RadioButtonFields builds for LeftField,
    // while 32743 passes.
    EXPECT_EQ(check(entries, 0, 5, typed),
              components::RadioButtonFields::fault(components::cRadioButton::LeftField, QStringLiteral("32768")));
    typed = QStringLiteral("32743");
    EXPECT_EQ(check(entries, 0, 5, typed), QString());
    typed = QStringLiteral("-32753");
    // -32753 typed into field 4, the height, is refused too; only a non-empty message is checked.
    EXPECT_FALSE(check(entries, 0, 4, typed).isEmpty());
    typed = QStringLiteral("9.5");
    // The check takes the text by reference and may rewrite it: 9.5 in the left field becomes
    // "10", while 150.5 in the width field is kept.
    EXPECT_EQ(check(entries, 0, 5, typed), QString());
    EXPECT_EQ(typed, QStringLiteral("10"));
    typed = QStringLiteral("150.5");
    EXPECT_EQ(check(entries, 0, 3, typed), QString());
    EXPECT_EQ(typed, QStringLiteral("150.5"));
}

// The whole value as the editor hands it back: what the file could not open
// again is refused, and the group keeps its buttons.
TEST_F(BindingTest, RadioButtonsTheFileCouldNotOpenAgainAreRefused)
{
    DesignComponent* group = place(8);
    const QString before = QStringLiteral("hatRadioKnopf1||150|20|0|0|false");
    group->setProperty(QStringLiteral("OptionButtons"), before);
    select(group);
    // All six left values are refused, including 32767 and 65535, when the whole value is handed
    // back.
    for (const char* left : {"32768", "32767", "65535", "-32769", "2147483647", "99999999999"}) {
        // Cleared each round, so every value must produce its own single report.
        notices.reports.clear();
        edit("optionbuttons", QStringLiteral("hatRadioKnopf1||150|20|%1|0|false").arg(QLatin1String(left)));
        ASSERT_EQ(notices.reports.size(), 1u) << left;
        EXPECT_EQ(notices.reports[0].number, 380);
        // The message names the button by its position and the field, as "Radioknopf 1, Links: ".
        EXPECT_TRUE(notices.reports[0].description.contains(QStringLiteral("Radioknopf 1, Links: ")))
            << notices.reports[0].description.toStdString();
        EXPECT_EQ(group->getProperty(QStringLiteral("OptionButtons")).toString(), before) << left;
    }
}

TEST_F(BindingTest, OnlyARadioGroupHasTheCollectionEditorCheckNames)
{
    DesignComponent* table = place(12);
    DesignComponent* group = place(8);
    select(group);
    EXPECT_TRUE(checkHandedToTheEditor());
    select(table);
    EXPECT_FALSE(checkHandedToTheEditor());
    select(group);
    // Deselecting between group and table shows that the check is not left over from the earlier
    // group selection.
    select(nullptr);
    select(table);
    EXPECT_FALSE(checkHandedToTheEditor());
}

struct EditorNameCase
{
    const char* name;
    QStringList held; // the group's buttons
    int row;          // the button that is given the other's name "ja"
};

std::ostream& operator<<(std::ostream& os, const EditorNameCase& c) { return os << c.name; }

class RadioNamesInTheEditor : public ::testing::TestWithParam<EditorNameCase>, public RadioFixture
{};

// In the collection editor, as a user types: the other button's caption is
// changed, then this button is given the name "ja" that the other holds.
// The name is refused at once, whichever of the two comes first, and the
// session goes on: a free name is taken, "Übernehmen" hands back every
// change, and the grid refuses nothing of it.
TEST_P(RadioNamesInTheEditor, AnotherButtonsNameIsRefusedAtOnce)
{
    const EditorNameCase& c = GetParam();
    DesignComponent* group = selectGroup({}, c.held);
    std::vector<platform::RuntimeError> told;
    // Collects errors the editor raises while typing, apart from the binding's notices; the sink
    // is emptied again once the editor has closed.
    platform::setErrorSink([&told](const platform::RuntimeError& e) { told.push_back(e); });
    bool accepted = false;
    // Replaces how the grid opens the collection editor: the callback gets the owner and the
    // group's check and drives a real frmCollection with input events.
    grid.setCollectionEditorOpener([&](QWidget* owner, const vantrel::CollectionCheck& check) {
        vantrel::frmCollection dialog(owner, check);
        dialog.Load();
        dialog.show();
        dialog.activateWindow();
        // Input needs an active window; a failing ASSERT here leaves only the lambda.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        controltest::WindowInput input(dialog);
        const auto enter = [&](int entry, int field, const QString& text) {
            QListWidget& list = *dialog.lstEntries();
            // Selects the entry by clicking the centre of its list item.
            input.click(*list.viewport(), list.visualItemRect(list.item(entry)).center());
            // Opens the field's editor by clicking inside its row; rows are taken as 19 pixels
            // apart with the click 9 pixels in, so field 2 is hit at y 47.
            input.click(*dialog.propList(), QPoint(150, field * 19 + 9));
            ASSERT_TRUE(dialog.propList()->txtText()->isVisible());
            // Ctrl+A then paste replaces the cell's whole text, and Return with "\r" commits it.
            input.keyClick(Qt::Key_A, Qt::ControlModifier);
            input.paste(text);
            input.keyClick(Qt::Key_Return, {}, QStringLiteral("\r"));
        };
        // The other button's caption is changed first, so the name is refused while the session
        // holds an unsaved change.
        enter(1 - c.row, 2, QStringLiteral("Neu"));
        enter(c.row, 1, QStringLiteral("ja"));
        // The duplicate is refused at once through the sink, with number 380 and the exact
        // message.
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].number(), 380);
        EXPECT_EQ(told[0].description(), QStringLiteral("Der Name \u201eja\u201c ist schon vergeben."));
        // A free name then passes, and the accept button closes the dialog.
        enter(c.row, 1, QStringLiteral("x"));
        input.click(*dialog.cmdAccept(), QPoint(5, 5));
        accepted = dialog.result() == QDialog::Accepted;
    });
    ASSERT_TRUE(openTheCollectionEditor());
    platform::setErrorSink({});

    EXPECT_TRUE(accepted);
    // Still the one error from typing: what the editor hands back is taken, so notices stays
    // empty.
    EXPECT_EQ(told.size(), 1u);
    EXPECT_TRUE(notices.reports.empty());
    QStringList stored = platform::splitEntries(buttons(c.held));
    // The edited button becomes "x" with caption "x" from buttons(), the other keeps "ja" with
    // caption "Neu"; the flag is expected in lower case.
    stored[c.row] = QStringLiteral("x|x|150|20|0|0|false");
    stored[1 - c.row] = QStringLiteral("ja|Neu|150|20|0|0|false");
    EXPECT_EQ(group->getProperty(QStringLiteral("OptionButtons")).toString(), platform::joinEntries(stored));
}

// The two cases swap order, so "ja" is taken once from the button after the edited one and once
// from the one before.
INSTANTIATE_TEST_SUITE_P(Cases, RadioNamesInTheEditor,
                         ::testing::Values(EditorNameCase{"TheFirstTakesTheSecondsName", {"a", "ja"}, 0},
                                           EditorNameCase{"TheSecondTakesTheFirstsName", {"ja", "a"}, 1}),
                         [](const ::testing::TestParamInfo<EditorNameCase>& info) { return std::string(info.param.name); });

// Pasted into the grid's editor and committed with Enter, as a user does.
TEST_F(BindingTest, TextPastedIntoTheGridIsRefusedByName)
{
    // Shown, so mouse clicks reach the grid.
    grid.show();
    DesignComponent* c = place(2);
    select(c);
    // Row 2 is "name".
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(150, 19 + 9));
    ASSERT_TRUE(grid.txtText()->isVisible());
    QLineEdit* editor = grid.txtText()->txtText();
    editor->selectAll();
    // Goes through the system clipboard and the line edit's paste shortcut, as a user pastes.
    QApplication::clipboard()->setText(QStringLiteral("hat漢"));
    QTest::keySequence(editor, QKeySequence::Paste);
    // Confirms the line edit itself took the character, so the refusal comes from the binding.
    ASSERT_EQ(editor->text(), QStringLiteral("hat漢"));
    QTest::keyClick(editor, Qt::Key_Return);

    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].description, platform::outsideCp1252Message(U'\u6F22'));
    // The component keeps the name it was placed with.
    EXPECT_EQ(c->ObjectName(), QStringLiteral("hatKomponente"));
}

TEST_F(BindingTest, PlacesAtTheBoundsAreTaken)
{
    DesignComponent* c = place(1);
    select(c);
    // 2147483520 is 2^31 - 128, the largest float below 2^31, so both bounds hold exactly as
    // typed.
    edit("left", QStringLiteral("-2147483520"));
    edit("top", QStringLiteral("2147483520"));
    EXPECT_TRUE(notices.reports.empty());
    EXPECT_EQ(c->Left(), -2147483520.0f);
    EXPECT_EQ(c->Top(), 2147483520.0f);
}

// A label that lacks its own properties: reading its caption fails (438).
class HollowLabel : public DesignComponent
{
public:
    // Only the object name property is added, so reading the caption fails with 438 once the
    // general and position rows are loaded.
    explicit HollowLabel(QWidget* parent) : DesignComponent(parent) { addObjectNameProperty(); }
    int typeCode() const override { return 1; }
    QString className() const override { return QStringLiteral("dEtikett"); }
    QString javaClass() const override { return QStringLiteral("Etikett"); }
    // Text generation returns empty; this test does not use it.
    QString CreateInitText(float, float) const override { return QString(); }
    QString CreateKVIString(int32_t, int32_t) const override { return QString(); }
};

TEST_F(BindingTest, AFailingReadLeavesAPartialGridAndReportsTheLoadTag)
{
    // A local child of the canvas, destroyed at the end of the test.
    HollowLabel hollow(&canvas);
    select(&hollow);
    ASSERT_EQ(notices.reports.size(), 1u);
    EXPECT_EQ(notices.reports[0].errorFunction, app::PropertyBinding::LoadPropertiesTag);
    EXPECT_EQ(notices.reports[0].number, 438);
    // The grid stops after the "#specific" header: rows read before the failure stay.
    EXPECT_EQ(gridLines(), (QStringList{QStringLiteral("#general Allgemein"), QStringLiteral("name Name"),
                                        QStringLiteral("#position Position"), QStringLiteral("width Breite"),
                                        QStringLiteral("height H\u00f6he"), QStringLiteral("left Links"),
                                        QStringLiteral("top Oben"), QStringLiteral("#specific Objektspezifisch")}));
    // Clears the selection so the state holds no pointer to the label once it is destroyed.
    state.SelectedComponent = nullptr;
}

TEST_F(BindingTest, ACollapsedCategoryOpensAgainAfterAnEdit)
{
    select(place(2));
    // Two categories are collapsed by hand before the edit.
    grid.Category(QStringLiteral("position"))->setOpened(false);
    grid.Category(QStringLiteral("events"))->setOpened(false);
    edit("click", false);
    // After the edit rebuilds the grid every category is open, counted 1..Count().
    for (int i = 1; i <= grid.Categories().Count(); ++i)
        EXPECT_TRUE(grid.Categories().GetCategory(i)->Opened()) << i;
}

TEST_F(BindingTest, AnUnknownKeyWritesNothingButRebuilds)
{
    DesignComponent* c = place(1);
    select(c);
    const QVariant caption = c->getProperty(QStringLiteral("Caption"));
    grid.Category(QStringLiteral("general"))->setOpened(false);
    edit("Name", QStringLiteral("x")); // keys compare with their letter case
    EXPECT_EQ(c->ObjectName(), QStringLiteral("hatKomponente"));
    // The rebuild still runs and reopens the collapsed general category, although nothing is
    // written.
    EXPECT_TRUE(grid.Category(QStringLiteral("general"))->Opened());
    EXPECT_TRUE(notices.reports.empty());
}

TEST_F(BindingTest, SwitchingAHandlerFlagRepaintsNothing)
{
    canvas.resize(300, 200);
    // Shown so the button can paint; processEvents then settles pending paints before counting
    // starts.
    canvas.show();
    DesignComponent* c = place(2);
    select(c);
    QCoreApplication::processEvents();
    const QImage before = c->grab().toImage();
    // Counts paints and update requests reaching the button; returning false lets every event
    // through.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest)
                ++paints;
            return false;
        }
    } counter;
    c->installEventFilter(&counter);
    edit("click", false);
    QCoreApplication::processEvents();
    // The flag change must neither paint the button nor schedule an update of it.
    EXPECT_EQ(counter.paints, 0);
    EXPECT_FALSE(c->getProperty(QStringLiteral("EventClick")).toBool());
    EXPECT_EQ(row("events", "click")->Value(), QVariant(false));
    c->removeEventFilter(&counter);
}

TEST_F(BindingTest, LeavingTheGridWritesTheTypedValueIntoTheSelection)
{
    QWidget window;
    window.resize(500, 500);
    // Grid and canvas go into one window so focus can move from the grid's editor to another
    // widget.
    grid.setParent(&window);
    auto* other = new QLineEdit(&window);
    other->move(300, 0);
    canvas.setParent(&window);
    canvas.move(0, 420);
    window.show();
    window.activateWindow();
    // Waits up to 30 seconds for activation; the focus change below needs an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window, 30000));

    DesignComponent* c = place(2);
    select(c);
    QSignalSpy changes(&grid, &vantrel::ctlPropertyList::PropertyChanged);
    // Row 2 is "name": open its editor, type over the name, then leave the
    // grid.
    QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(150, 19 + 9));
    ASSERT_TRUE(grid.txtText()->isVisible());
    grid.txtText()->SetFocus();
    QTest::keyClicks(grid.txtText()->txtText(), "neu");
    // Moving focus away closes the cell editor and commits the typed text exactly once.
    other->setFocus();
    EXPECT_FALSE(grid.txtText()->isVisible());
    EXPECT_EQ(changes.count(), 1);
    // The name becomes exactly "neu", so the typed text replaced the old name rather than being
    // appended.
    EXPECT_EQ(c->ObjectName(), QStringLiteral("neu"));
    EXPECT_EQ(row("general", "name")->Value(), QVariant(QStringLiteral("neu")));
    // Detached again before the window is destroyed, since a QWidget deletes its children and grid
    // and canvas are fixture members.
    grid.setParent(nullptr);
    canvas.setParent(nullptr);
}

} // namespace

namespace {

// Writing every shown row back with the value it shows fails nowhere: each
// key maps to a property its class can take.
TEST_F(BindingTest, EveryShownRowTakesItsOwnValueBack)
{
    // Every type code from 1 to 15 is placed and selected in turn.
    for (int type = 1; type <= 15; ++type) {
        DesignComponent* c = place(type);
        select(c);
        // rowsOf lists the rows shown for a class name; each is found in the grid under its
        // category and written back with the value it shows.
        for (const app::ShownRow& shown : app::PropertyRowTable::rowsOf(c->className())) {
            const auto p = row(shown.row->category.toLatin1().constData(), shown.row->key.toLatin1().constData());
            ASSERT_TRUE(p) << type << " " << shown.row->key.toStdString();
            edit(shown.row->key.toLatin1().constData(), p->Value());
        }
        // Reports are checked and cleared per type, so a failure names the type that caused it.
        EXPECT_TRUE(notices.reports.empty()) << type;
        notices.reports.clear();
    }
}

} // namespace
