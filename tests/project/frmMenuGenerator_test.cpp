/*
 * Drives the menu generator dialog through a gtest fixture that owns a canvas widget, a notice
 * recorder, a design model built on both, and a dialog bound to that model and shown at
 * construction. Helpers act as the user: they click kind options, fill the caption and name boxes,
 * call the button handlers directly and select list rows. They then read back the flat list rows,
 * the highlighted row, model.Menus and the recorded message boxes. model.Menus has size 1 before
 * any menu is added, so the checks skip index 0 and menu indices start at 1. Parametrised suites
 * cover default names, refusals, typed names and Windows-1252 characters; plain tests cover
 * insertion, depth, moving, deleting, closing and reopening.
 */
#include "project/frmMenuGenerator.h"

#include "components/DesignComponent.h"
#include "platform/Cp1252Text.h"
#include "platform/Notices.h"
#include "project/DesignModel.h"
#include "MenuEditorMessages.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

using project::cMenu;
using project::frmMenuGenerator;

namespace {

using namespace menueditor;

class MenuGeneratorTest : public ::testing::Test
{
protected:
    // The members are declared in the order canvas, notices, model, dialog, so the widget and the
    // recorder exist before the model takes their addresses, and the model exists before the
    // dialog binds to it. Showing the dialog here lets the visibility and focus checks work from
    // the start.
    MenuGeneratorTest() : model(&canvas, &notices), dialog(model) { dialog.show(); }

    // Chooses the kind by clicking its option, types the caption (and the
    // name, if given) and presses "Hinzufügen".
    void add(int kind, const QString& caption, const QString* name = nullptr)
    {
        // click() goes through the option's signals as a user's click would, so the dialog enables
        // or disables the text boxes for that kind.
        dialog.optType[kind]->click();
        // The caption is set after the kind because, with Menu chosen, a caption change rewrites
        // txtName with the offered default; setting the name afterwards (below) is what lets a
        // typed name win.
        dialog.txtCaption->setText(caption);
        if (name)
            dialog.txtName->setText(*name);
        // The handler is called directly rather than clicking the button, so each add is
        // synchronous and needs no event loop.
        dialog.cmdAdd_Click();
    }
    // With no name given, a menu keeps whatever name the caption offered.
    void addMenu(const QString& caption) { add(cMenu::Menu, caption); }
    void addItem(const QString& caption) { add(cMenu::Item, caption); }

    // The user selects the row whose text (without the indent) is caption.
    void select(const QString& caption)
    {
        // Each entry is a top-level row of the tree, with nesting shown only as leading blanks, so
        // a flat scan over the rows is enough.
        for (int i = 0; i < dialog.lstEntries->topLevelItemCount(); ++i) {
            // Trimming removes the indent: a row "    B" matches caption "B". The first match
            // wins, so equal captions resolve to the topmost row.
            if (dialog.lstEntries->topLevelItem(i)->text(0).trimmed() == caption) {
                dialog.lstEntries->setCurrentItem(dialog.lstEntries->topLevelItem(i));
                // Setting the current item from code does not change the depth (see
                // RowSelectedFromCodeLeavesTheDepthAlone), so the click handler is called with the
                // row index, as a user's click would call it.
                dialog.lstEntries_ItemClick(i);
                return;
            }
        }
        // ADD_FAILURE is non-fatal: the test goes on and usually fails again at its next
        // expectation.
        ADD_FAILURE() << "no row " << caption.toStdString();
    }

    // Returns the raw row texts, including the indent. Four blanks per level, e.g. "Datei", "
    // Export", "        Als PDF".
    QStringList rows() const
    {
        QStringList texts;
        for (int i = 0; i < dialog.lstEntries->topLevelItemCount(); ++i)
            texts << dialog.lstEntries->topLevelItem(i)->text(0);
        return texts;
    }
    // Returns the trimmed text of the current row, or an empty QString when no row is current.
    QString highlighted() const
    {
        const QTreeWidgetItem* item = dialog.lstEntries->currentItem();
        return item ? item->text(0).trimmed() : QString();
    }
    // Collects the captions of the top-level menus from index 1 on, skipping the leading entry
    // model.Menus holds even when empty.
    QStringList menuNames() const
    {
        QStringList names;
        for (std::size_t i = 1; i < model.Menus.size(); ++i)
            names << model.Menus[i]->Caption();
        return names;
    }
    // Returns the texts of every recorded message box in the order they were shown.
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& box : notices.boxes)
            texts << box.text;
        return texts;
    }

    // The file menu "Datei" with the items A, B, C, chosen by the user
    // afterwards so that new entries go into it.
    void buildDatei()
    {
        addMenu(QStringLiteral("Datei"));
        addItem(QStringLiteral("A"));
        addItem(QStringLiteral("B"));
        addItem(QStringLiteral("C"));
    }
    // Three empty menus Eins, Zwei, Drei on the menu bar.
    void buildThreeMenus()
    {
        // cmdLevelUp_Click after each menu returns to depth 0 and rechecks Menu. Without it, the
        // second addMenu would be refused with msgMenuLevel, as in DepthOneMessages.
        for (const char* caption : {"Eins", "Zwei", "Drei"}) {
            addMenu(QString::fromLatin1(caption));
            dialog.cmdLevelUp_Click();
        }
    }

    QWidget canvas;
    platform::RecordingNotices notices;
    project::DesignModel model;
    frmMenuGenerator dialog;
};

// --- Opening and the controls

TEST_F(MenuGeneratorTest, OpensEmptyAtDepthZeroWithMenuChosen)
{
    // Pins the dialog's look on first show: its title, fixed size, list geometry, tooltip and the
    // Add button as the default button.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Korvi - Men\u00fcgenerator"));
    EXPECT_EQ(dialog.size(), QSize(360, 393));
    EXPECT_EQ(dialog.lstEntries->geometry(), QRect(8, 216, 345, 145));
    EXPECT_EQ(dialog.cmdLevelUp->toolTip(), QStringLiteral("Eine Ebene h\u00f6her"));
    EXPECT_TRUE(dialog.cmdAdd->isDefault());
    EXPECT_EQ(dialog.lstEntries->topLevelItemCount(), 0);
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Aktuelle Men\u00fctiefe: 0"));
    EXPECT_EQ(dialog.chosenType(), cMenu::Menu);
    // With Menu chosen and an empty caption, the offered name is the bare prefix, matching the
    // last DefaultMenuNameTest case.
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("hatMenue"));
    EXPECT_TRUE(dialog.txtName->isEnabled());
    EXPECT_TRUE(dialog.txtCaption->text().isEmpty());
}

TEST_F(MenuGeneratorTest, KindEnablesTheTextBoxes)
{
    // Only Menu enables the name box, and Separator disables the caption box as well, since its
    // caption is fixed.
    const struct { int kind; bool caption; bool name; } cases[] = {
        {cMenu::Menu, true, true}, {cMenu::Submenu, true, false}, {cMenu::Item, true, false}, {cMenu::Separator, false, false}};
    for (const auto& c : cases) {
        dialog.optType[c.kind]->click();
        EXPECT_EQ(dialog.txtCaption->isEnabled(), c.caption) << c.kind;
        EXPECT_EQ(dialog.txtName->isEnabled(), c.name) << c.kind;
    }
}

struct NameCase
{
    // UTF-16 literals keep umlauts, ß and the ellipsis exact; they are read back with
    // QString::fromUtf16.
    const char16_t* caption;
    const char16_t* name;
};

class DefaultMenuNameTest : public MenuGeneratorTest, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(DefaultMenuNameTest, TypedCaptionGivesTheName)
{
    // Menu is the default kind, so typing alone regenerates the name. E.g. "Größe ändern" drops
    // the blank, ö becomes oe, ß becomes ss and ä becomes ae with its lower case kept, giving
    // hatMenueGroesseaendern.
    dialog.txtCaption->setText(QString::fromUtf16(GetParam().caption));
    EXPECT_EQ(dialog.txtName->text(), QString::fromUtf16(GetParam().name));
}

// Blanks go, umlauts and sharp s are spelled out as in the handler names,
// and what a Java name cannot hold is dropped.
INSTANTIATE_TEST_SUITE_P(Captions, DefaultMenuNameTest,
                         ::testing::Values(NameCase{u"B\u00fccher", u"hatMenueBuecher"},
                                           NameCase{u"\u00d6ffnen Datei", u"hatMenueOeffnenDatei"},
                                           NameCase{u"Gr\u00f6\u00dfe \u00e4ndern", u"hatMenueGroesseaendern"},
                                           NameCase{u"\u00c4rger \u00dcbel", u"hatMenueAergerUebel"},
                                           NameCase{u"  Ab-c.#  ", u"hatMenueAbc"},
                                           NameCase{u"Datei (neu)", u"hatMenueDateineu"},
                                           NameCase{u"Info & Hilfe?", u"hatMenueInfoHilfe"},
                                           NameCase{u"\"Zitat\" \u2026", u"hatMenueZitat"},
                                           NameCase{u"", u"hatMenue"}),
    testsupport::caseNames([](const auto& c) { return QString::fromUtf16(c.caption); }));

TEST_F(MenuGeneratorTest, CaptionLeavesTheNameAloneUnlessMenuIsChosen)
{
    // With Item chosen, the caption change must not touch txtName: the typed "eigener" survives
    // typing "Bücher".
    dialog.optType[cMenu::Item]->click();
    dialog.txtName->setText(QStringLiteral("eigener"));
    dialog.txtCaption->setText(QStringLiteral("B\u00fccher"));
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("eigener"));
}

// --- Adding and its messages

struct RefusedCase
{
    int kind;
    const char* caption;
    const char* name;
    // A pointer, so each case can name one of the message constants and compare against its
    // current text.
    const QString* message;
};

class DepthZeroRefusalTest : public MenuGeneratorTest, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(DepthZeroRefusalTest, ShowsTheMessageAndChangesNothing)
{
    const RefusedCase& c = GetParam();
    dialog.optType[c.kind]->click();
    // For Separator the caption box is disabled, so no text is typed; that case carries an empty
    // caption anyway.
    if (dialog.txtCaption->isEnabled())
        dialog.txtCaption->setText(QString::fromLatin1(c.caption));
    // The name is set after the caption, so the offer made from the caption cannot overwrite it.
    dialog.txtName->setText(QString::fromLatin1(c.name));
    dialog.cmdAdd_Click();

    // Exactly one box: the refusal reports once and then stops, without trying other checks.
    ASSERT_EQ(notices.boxes.size(), 1u);
    EXPECT_EQ(notices.boxes[0].text, *c.message);
    EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(notices.boxes[0].icon, platform::Notices::Icon::Information);
    EXPECT_EQ(notices.boxes[0].buttons, platform::Notices::Buttons::Ok);
    EXPECT_EQ(model.Menus.size(), 1u);
    EXPECT_EQ(dialog.MenuDepth(), 0);
    // The chosen kind and the name box survive the refusal, so the user can correct the input
    // rather than start over.
    EXPECT_EQ(dialog.chosenType(), c.kind);
    EXPECT_EQ(dialog.txtName->text(), QString::fromLatin1(c.name));
}

// At depth 0 every non-Menu kind gets msgOnlyMenus. A Menu with an empty caption gets msgCaption
// even though it has a name, and a Menu with an empty name gets msgName. Case names join the kind
// number and the caption, which keeps all five distinct.
INSTANTIATE_TEST_SUITE_P(Cases, DepthZeroRefusalTest,
                         ::testing::Values(RefusedCase{cMenu::Item, "Datei", "x", &msgOnlyMenus},
                                           RefusedCase{cMenu::Submenu, "Datei", "x", &msgOnlyMenus},
                                           RefusedCase{cMenu::Separator, "", "x", &msgOnlyMenus},
                                           RefusedCase{cMenu::Menu, "", "hatMenueX", &msgCaption},
                                           RefusedCase{cMenu::Menu, "Datei", "", &msgName}),
    testsupport::caseNames([](const auto& c) { return "Kind" + testsupport::num(c.kind) + "_" + QString::fromUtf8(c.caption); }));

// --- Names the Java text cannot take

struct TypedNameCase
{
    const char* name;
    QString typed;
    const char* why; // a piece of the message
};

// Lets gtest print a failing case by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const TypedNameCase& c) { return os << c.name; }

class TypedMenuNameTest : public MenuGeneratorTest, public ::testing::WithParamInterface<TypedNameCase>
{
};

// A typed menu name must be a free Java variable name: otherwise the
// message says why, and nothing is added.
TEST_P(TypedMenuNameTest, IsRefusedWithTheReason)
{
    // Gives component list 2 an entry named hatKnopf1 and makes it visible, so the Component case
    // has an existing component name to collide with.
    components::ComponentList& buttons = model.list(2);
    components::DesignComponent* button = buttons.load(buttons.count());
    button->setObjectName(QStringLiteral("hatKnopf1"));
    button->setVisible(true);
    // The menu Datei takes the name hatMenueDatei for the OtherMenu case. Going up a level lets a
    // second Menu be added at all.
    addMenu(QStringLiteral("Datei"));
    dialog.cmdLevelUp_Click();
    ASSERT_EQ(model.Menus.size(), 2u);

    const QString name = GetParam().typed;
    add(cMenu::Menu, QStringLiteral("Hilfe"), &name);

    ASSERT_EQ(messages().size(), 1);
    // Only a fragment of the reason is checked, so the full wording of the message can change
    // without breaking the suite.
    EXPECT_TRUE(messages()[0].contains(QString::fromUtf8(GetParam().why))) << messages()[0].toStdString();
    EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_EQ(model.Menus.size(), 2u);
    // After the refusal the dialog stays at depth 0 and both boxes keep their text for the user to
    // edit.
    EXPECT_EQ(dialog.MenuDepth(), 0);
    EXPECT_EQ(dialog.txtName->text(), name);
    EXPECT_EQ(dialog.txtCaption->text(), QStringLiteral("Hilfe"));
}

// The refused names are: a blank inside, a parenthesis, a leading digit, the Java keyword new, a
// name held by another menu, a name held by a component, and hatMenueTemp, which the expected
// message ties to the generated Java code.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedMenuNameTest,
    ::testing::Values(TypedNameCase{"BlankInside", QStringLiteral("mein Men\u00fc"), "ein Leerzeichen"},
                      TypedNameCase{"Parenthesis", QStringLiteral("hatMenueDatei(neu)"), "\u201e(\u201c"},
                      TypedNameCase{"LeadingDigit", QStringLiteral("1Menue"), "muss mit einem Buchstaben"},
                      TypedNameCase{"Keyword", QStringLiteral("new"), "reserviertes Wort"},
                      TypedNameCase{"OtherMenu", QStringLiteral("hatMenueDatei"), "schon vergeben"},
                      TypedNameCase{"Component", QStringLiteral("hatKnopf1"), "schon vergeben"},
                      TypedNameCase{"SubmenuVariable", QStringLiteral("hatMenueTemp"), "erzeugte Java-Code"}),
    [](const auto& info) { return std::string(info.param.name); });

// The name offered for a caption is numbered when another variable has it:
// a second menu "Datei" is added as hatMenueDatei2, a third as
// hatMenueDatei3, and a component's name counts as well.
TEST_F(MenuGeneratorTest, OfferedNameTakenAlreadyIsNumbered)
{
    // The component takes hatMenueHilfe, so the later menu Hilfe has to step past a component
    // name, not only past menu names.
    components::ComponentList& buttons = model.list(2);
    components::DesignComponent* button = buttons.load(buttons.count());
    button->setObjectName(QStringLiteral("hatMenueHilfe"));
    button->setVisible(true);
    // Three menus with the same caption, each followed by a level up so the next Menu is allowed
    // at depth 0.
    for (int i = 0; i < 3; ++i) {
        addMenu(QStringLiteral("Datei"));
        dialog.cmdLevelUp_Click();
    }
    addMenu(QStringLiteral("Hilfe"));
    // Numbering avoids every clash, so no box appears; an unexpected box prints its text in the
    // failure.
    EXPECT_TRUE(messages().isEmpty()) << messages().join(QLatin1Char('\n')).toStdString();
    QStringList names;
    for (std::size_t i = 1; i < model.Menus.size(); ++i)
        names << model.Menus[i]->Name();
    // The first Datei keeps the plain name, the next get 2 and 3, and Hilfe gets hatMenueHilfe2
    // because the component already holds hatMenueHilfe.
    EXPECT_EQ(names, (QStringList{"hatMenueDatei", "hatMenueDatei2", "hatMenueDatei3", "hatMenueHilfe2"}));
}

// A name typed over the offer is not numbered: taken, it is refused.
TEST_F(MenuGeneratorTest, TypedNameTakenAlreadyIsRefused)
{
    addMenu(QStringLiteral("Datei"));
    dialog.cmdLevelUp_Click();
    const QString typed = QStringLiteral("hatMenueDatei");
    // The caption offers hatMenueDatei again, but the typed name replaces the offer, so no
    // numbering is applied and the clash is reported.
    add(cMenu::Menu, QStringLiteral("Datei"), &typed);
    EXPECT_EQ(menuNames(), QStringList{QStringLiteral("Datei")});
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("schon vergeben")));
}

// --- Characters the files cannot hold

struct CharCase
{
    const char* name;
    // When true, Datei is added first and the dialog is at depth 1, so the entry goes into Datei.
    bool inMenu;    // added into the menu "Datei" (else onto the menu bar)
    int kind;
    QString caption;
    // Left empty for kinds other than Menu, so the offered or disabled name box is not touched.
    QString menuName; // typed over the default name of a menu
    bool pasted;    // the caption comes from the clipboard
    // The expected stored texts after composition; they are only checked when refused is empty.
    QString storedCaption;
    QString storedName;
    // The code point the refusal message must name; nullopt means the entry is expected to be
    // accepted.
    std::optional<char32_t> refused;
};

std::ostream& operator<<(std::ostream& os, const CharCase& c) { return os << c.name; }

class MenuCharacterTest : public MenuGeneratorTest, public ::testing::WithParamInterface<CharCase>
{
};

// The menu's captions and names are saved in Windows-1252: they are composed
// first, and a text that still holds another character is refused by name,
// with the tree and the text boxes as they were.
TEST_P(MenuCharacterTest, IsComposedOrRefusedByName)
{
    const CharCase& c = GetParam();
    if (c.inMenu)
        addMenu(QStringLiteral("Datei"));
    // Counts Datei's children or the top-level menus, whichever the entry goes into, so a new
    // entry shows up as growth and its absence as none.
    const std::size_t entriesBefore = c.inMenu ? model.Menus[1]->Children().size() : model.Menus.size();

    dialog.optType[c.kind]->click();
    if (c.pasted) {
        // The clipboard path feeds the box through paste(); the assertion proves the text arrived
        // unchanged, so any later difference comes from the add itself.
        QApplication::clipboard()->setText(c.caption);
        dialog.txtCaption->clear();
        dialog.txtCaption->paste();
        ASSERT_EQ(dialog.txtCaption->text(), c.caption);
    } else {
        dialog.txtCaption->setText(c.caption);
    }
    if (!c.menuName.isEmpty())
        dialog.txtName->setText(c.menuName);
    dialog.cmdAdd_Click();

    // The new entry is appended, so it is the last child of Datei or the last top-level menu, and
    // only if the count grew.
    const cMenu* added = nullptr;
    if (c.inMenu && model.Menus[1]->Children().size() > entriesBefore)
        added = model.Menus[1]->Children().back().get();
    else if (!c.inMenu && model.Menus.size() > entriesBefore)
        added = model.Menus.back().get();

    // Accepted case: no box, and the stored caption and name are the composed forms.
    if (!c.refused) {
        EXPECT_TRUE(messages().isEmpty());
        ASSERT_TRUE(added);
        EXPECT_EQ(added->Caption(), c.storedCaption);
        EXPECT_EQ(added->Name(), c.storedName);
        return;
    }
    // One message, built by the same helper from the first character that has no Windows-1252
    // form.
    ASSERT_EQ(messages(), QStringList{platform::outsideCp1252Message(*c.refused)});
    EXPECT_EQ(notices.boxes[0].title, QStringLiteral("Fehler"));
    EXPECT_FALSE(added);
    // The caption box keeps the text as typed, not a composed form, so the user sees what they
    // entered.
    EXPECT_EQ(dialog.txtCaption->text(), c.caption);
    if (!c.menuName.isEmpty())
        EXPECT_EQ(dialog.txtName->text(), c.menuName);
    // The refusal leaves the depth where it was: 1 inside Datei, 0 on the menu bar.
    EXPECT_EQ(dialog.MenuDepth(), c.inMenu ? 1 : 0);
}

// The emoji case checks that a character above U+FFFF is named by its full code point. In
// MenuNameLatinExtended the caption passes and the name fails. "q" with a combining acute has no
// precomposed form, so U+0301 stays and is refused. "Bu" plus U+0308 composes to ü in both caption
// and name, and the ellipsis is kept, as the stored caption shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuCharacterTest,
    ::testing::Values(
        CharCase{"MenuCaptionCjk", false, cMenu::Menu, QStringLiteral("漢字"), QStringLiteral("hatMenueX"), false, {}, {},
                 U'\u6F22'},
        CharCase{"MenuCaptionPasted", false, cMenu::Menu, QStringLiteral("Datei \U0001F4C1"), QStringLiteral("hatMenueX"),
                 true, {}, {}, U'\U0001F4C1'},
        CharCase{"MenuNameLatinExtended", false, cMenu::Menu, QStringLiteral("Datei"), QStringLiteral("hatMenueĀ"),
                 false, {}, {}, U'\u0100'},
        CharCase{"ItemCaption", true, cMenu::Item, QStringLiteral("Ω"), {}, false, {}, {}, U'\u03A9'},
        CharCase{"ItemCaptionPasted", true, cMenu::Item, QStringLiteral("q\u0301"), {}, true, {}, {}, U'\u0301'},
        CharCase{"SubmenuCaption", true, cMenu::Submenu, QStringLiteral("a \u2192 b"), {}, false, {}, {}, U'\u2192'},
        CharCase{"MenuComposed", false, cMenu::Menu, QStringLiteral("Bu\u0308cher"), QStringLiteral("hatMenueBu\u0308cher"),
                 false, QStringLiteral("Bücher"), QStringLiteral("hatMenueBücher"), {}},
        CharCase{"ItemComposedWhenPasted", true, cMenu::Item, QStringLiteral("O\u0308ffnen …"), {}, true,
                 QStringLiteral("Öffnen …"), {}, {}},
        // The separator's caption is its dashes, whatever the box holds.
        CharCase{"SeparatorIgnoresTheBox", true, cMenu::Separator, QStringLiteral("漢"), {}, false,
                 QStringLiteral("--------------"), {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuGeneratorTest, AddingAMenuMovesToDepthOneWithEntryChosen)
{
    // The typed name replaces the offered hatMenueDatei, so the stored name proves the name box is
    // read at add time.
    const QString name = QStringLiteral("hatMenueMeins");
    add(cMenu::Menu, QStringLiteral("Datei"), &name);

    ASSERT_EQ(model.Menus.size(), 2u);
    EXPECT_EQ(model.Menus[1]->Caption(), QStringLiteral("Datei"));
    EXPECT_EQ(model.Menus[1]->Name(), name);
    EXPECT_EQ(model.Menus[1]->EntryType(), cMenu::Menu);
    // Adding a menu moves into it: depth 1, Item chosen, both boxes cleared, the name box
    // disabled, and the new menu both current and selected.
    EXPECT_EQ(dialog.MenuDepth(), 1);
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Aktuelle Men\u00fctiefe: 1"));
    EXPECT_EQ(dialog.chosenType(), cMenu::Item);
    EXPECT_TRUE(dialog.txtCaption->text().isEmpty());
    EXPECT_TRUE(dialog.txtName->text().isEmpty());
    EXPECT_FALSE(dialog.txtName->isEnabled());
    EXPECT_EQ(dialog.CurrentMenu(), model.Menus[1].get());
    EXPECT_EQ(dialog.SelectedMenu(), model.Menus[1].get());
    EXPECT_EQ(highlighted(), QStringLiteral("Datei"));
}

TEST_F(MenuGeneratorTest, EnterInTheCaptionBoxPressesAdd)
{
    dialog.txtCaption->setText(QStringLiteral("Datei"));
    // Return reaches cmdAdd because it is the dialog's default button, as the first test checks.
    QTest::keyClick(dialog.txtCaption, Qt::Key_Return);
    EXPECT_EQ(menuNames(), QStringList{QStringLiteral("Datei")});
}

TEST_F(MenuGeneratorTest, DepthOneMessages)
{
    addMenu(QStringLiteral("Datei"));
    // At depth 1 another Menu gets msgMenuLevel, and an empty caption for Item or Submenu gets
    // msgCaption.
    add(cMenu::Menu, QStringLiteral("Noch eins"));
    add(cMenu::Item, QString());
    add(cMenu::Submenu, QString());
    EXPECT_EQ(messages(), (QStringList{msgMenuLevel, msgCaption, msgCaption}));
    // A menu added through the dialog already holds one child before any entry; that child gets no
    // row, so the first visible entry is Children()[1].
    EXPECT_EQ(model.Menus[1]->Children().size(), 1u);
    EXPECT_EQ(menuNames().size(), 1);
}

TEST_F(MenuGeneratorTest, BlankCaptionCountsAsText)
{
    addMenu(QStringLiteral("Datei"));
    addItem(QStringLiteral(" "));
    EXPECT_TRUE(notices.boxes.empty());
    // A lone blank is accepted as a caption; its row is the four-blank indent plus that blank.
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("Datei"), QStringLiteral("     ")}));
}

TEST_F(MenuGeneratorTest, SeparatorTakesFourteenDashesWhateverTheCaptionBoxHolds)
{
    addMenu(QStringLiteral("Datei"));
    dialog.txtCaption->setText(QStringLiteral("ignoriert"));
    dialog.optType[cMenu::Separator]->click();
    dialog.cmdAdd_Click();
    ASSERT_EQ(model.Menus[1]->Children().size(), 2u);
    // The separator's caption is fourteen dashes, whatever the caption box held when it was added.
    EXPECT_EQ(model.Menus[1]->Children()[1]->Caption(), QStringLiteral("--------------"));
    EXPECT_EQ(rows().last(), QStringLiteral("    --------------"));
}

TEST_F(MenuGeneratorTest, ItemGoesRightAfterTheSelectedMiddleItem)
{
    buildDatei();
    // Selecting B keeps the depth at 1 and makes B the insertion point, so X is placed directly
    // after it.
    select(QStringLiteral("B"));
    EXPECT_EQ(dialog.MenuDepth(), 1);
    addItem(QStringLiteral("X"));
    EXPECT_EQ(rows(), (QStringList{"Datei", "    A", "    B", "    X", "    C"}));
    // The selection stays where the user put it.
    EXPECT_EQ(highlighted(), QStringLiteral("B"));
    EXPECT_EQ(dialog.MenuDepth(), 1);
}

TEST_F(MenuGeneratorTest, EntryGoesToTheEndOfTheSelectedMenu)
{
    buildDatei();
    dialog.cmdLevelUp_Click();
    addMenu(QStringLiteral("Bearbeiten"));
    // Selecting a menu row makes the entry go to that menu's end: D lands after C and before
    // Bearbeiten.
    select(QStringLiteral("Datei"));
    addItem(QStringLiteral("D"));
    EXPECT_EQ(rows(), (QStringList{"Datei", "    A", "    B", "    C", "    D", "Bearbeiten"}));
}

TEST_F(MenuGeneratorTest, NewMenuAlwaysGoesToTheEndOfTheMenuBar)
{
    buildThreeMenus();
    select(QStringLiteral("Eins"));
    // Selecting Eins sets depth 1, so a level up is needed before a menu can be added.
    dialog.cmdLevelUp_Click();
    addMenu(QStringLiteral("Vier"));
    EXPECT_EQ(menuNames(), (QStringList{"Eins", "Zwei", "Drei", "Vier"}));
    // The new menu goes last whatever row is selected; index 4 because of the leading entry.
    EXPECT_EQ(dialog.CurrentMenu(), model.Menus[4].get());
}

TEST_F(MenuGeneratorTest, SubmenuAndItsEntriesAreListedAtTheirLevels)
{
    addMenu(QStringLiteral("Datei"));
    add(cMenu::Submenu, QStringLiteral("Export"));
    // A submenu raises the depth to 2, but the next items go into it only once it is selected.
    EXPECT_EQ(dialog.MenuDepth(), 2);
    select(QStringLiteral("Export"));
    addItem(QStringLiteral("Als PDF"));
    addItem(QStringLiteral("Als Text"));
    select(QStringLiteral("Datei"));
    addItem(QStringLiteral("Beenden"));

    // Export ends up with three children: its hidden first child and the two visible items.
    EXPECT_EQ(rows(), (QStringList{"Datei", "    Export", "        Als PDF", "        Als Text", "    Beenden"}));
    const cMenu& file = *model.Menus[1];
    EXPECT_EQ(file.Children()[1]->Children().size(), 3u);
    // Each node carries its row number.
    EXPECT_EQ(file.Tag(), QStringLiteral("1"));
    EXPECT_EQ(file.Children()[1]->Children()[2]->Tag(), QStringLiteral("4"));
    EXPECT_EQ(file.Children()[2]->Tag(), QStringLiteral("5"));

    // Styles: menus bold, submenus bold and grey, entries of a menu dark grey.
    auto* list = dialog.lstEntries;
    // Rows 0 and 1 are the menu and the submenu, shown bold; the submenu is also grey 100.
    EXPECT_TRUE(list->topLevelItem(0)->font(0).bold());
    EXPECT_TRUE(list->topLevelItem(1)->font(0).bold());
    EXPECT_EQ(list->topLevelItem(1)->foreground(0).color(), QColor(100, 100, 100));
    EXPECT_FALSE(list->topLevelItem(2)->font(0).bold());
    // Items inside a submenu keep the default brush, while items directly in a menu are dark grey
    // 50.
    EXPECT_EQ(list->topLevelItem(2)->foreground(0).style(), Qt::NoBrush);
    EXPECT_FALSE(list->topLevelItem(4)->font(0).bold());
    EXPECT_EQ(list->topLevelItem(4)->foreground(0).color(), QColor(50, 50, 50));
}

TEST_F(MenuGeneratorTest, SubmenuAtDepthTwoIsRefused)
{
    addMenu(QStringLiteral("Datei"));
    add(cMenu::Submenu, QStringLiteral("Export"));
    add(cMenu::Submenu, QStringLiteral("Tiefer"));
    // At depth 2 another Submenu gets msgMaxDepth and the depth stays at 2.
    EXPECT_EQ(messages(), QStringList{msgMaxDepth});
    EXPECT_EQ(dialog.MenuDepth(), 2);
}

TEST_F(MenuGeneratorTest, SubmenuInsideASelectedSubmenuIsRefusedAfterGoingUp)
{
    addMenu(QStringLiteral("Datei"));
    add(cMenu::Submenu, QStringLiteral("Export"));
    // Export stays selected while the level up drops the depth to 1. The refusal therefore follows
    // the selected submenu, not the depth alone, and Export keeps only its hidden child.
    select(QStringLiteral("Export"));
    dialog.cmdLevelUp_Click();
    ASSERT_EQ(dialog.MenuDepth(), 1);
    add(cMenu::Submenu, QStringLiteral("Tiefer"));
    EXPECT_EQ(messages(), QStringList{msgMaxDepth});
    EXPECT_EQ(model.Menus[1]->Children()[1]->Children().size(), 1u);
}

TEST_F(MenuGeneratorTest, RowSelectedFromCodeLeavesTheDepthAlone)
{
    // After the submenu is added the list highlights the still selected
    // menu; the depth of the new submenu stays.
    addMenu(QStringLiteral("Datei"));
    add(cMenu::Submenu, QStringLiteral("Export"));
    // The dialog highlights Datei from code after adding Export; since that does not call the
    // click handler, the depth of 2 stays.
    EXPECT_EQ(highlighted(), QStringLiteral("Datei"));
    EXPECT_EQ(dialog.MenuDepth(), 2);
    EXPECT_EQ(dialog.SelectedMenu(), model.Menus[1].get());
}

TEST_F(MenuGeneratorTest, UserRowSelectionSetsTheDepth)
{
    addMenu(QStringLiteral("Datei"));
    add(cMenu::Submenu, QStringLiteral("Export"));
    select(QStringLiteral("Export"));
    addItem(QStringLiteral("Als PDF"));
    select(QStringLiteral("Datei"));
    addItem(QStringLiteral("Beenden"));

    // A row's depth is its menu level: the submenu and its items give 2, entries directly in Datei
    // give 1.
    const struct { const char* row; int depth; } cases[] = {
        {"Datei", 1}, {"Export", 2}, {"Als PDF", 2}, {"Beenden", 1}};
    for (const auto& c : cases) {
        select(QString::fromLatin1(c.row));
        EXPECT_EQ(dialog.MenuDepth(), c.depth) << c.row;
        EXPECT_EQ(dialog.SelectedMenu()->Caption(), QString::fromLatin1(c.row));
    }
    // The status line follows the last selection, Beenden, at depth 1.
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Aktuelle Men\u00fctiefe: 1"));
}

TEST_F(MenuGeneratorTest, MouseClickOnARowSelectsIt)
{
    buildDatei();
    QTreeWidgetItem* row = dialog.lstEntries->topLevelItem(2);
    // A real click at the centre of row 2 (Datei, A, B) must reach the same handler that select()
    // calls.
    QTest::mouseClick(dialog.lstEntries->viewport(), Qt::LeftButton, {},
                      dialog.lstEntries->visualItemRect(row).center());
    EXPECT_EQ(dialog.SelectedMenu()->Caption(), QStringLiteral("B"));
}

// --- One level up

TEST_F(MenuGeneratorTest, LevelUpWalksBackToTheMenuBar)
{
    // At depth 0 a level up changes nothing.
    dialog.cmdLevelUp_Click();
    EXPECT_EQ(dialog.MenuDepth(), 0);

    addMenu(QStringLiteral("Datei"));
    add(cMenu::Submenu, QStringLiteral("Export"));
    dialog.optType[cMenu::Menu]->click();
    dialog.cmdLevelUp_Click();
    EXPECT_EQ(dialog.MenuDepth(), 1);
    EXPECT_EQ(dialog.CurrentMenu(), model.Menus[1].get());
    // Going up from 2 to 1 unchecks the chosen kind and leaves none chosen.
    EXPECT_EQ(dialog.chosenType(), -1);   // "Menü" switched off, nothing chosen

    // Going up to 0 forgets the current menu and rechecks Menu, which enables the name box again.
    dialog.cmdLevelUp_Click();
    EXPECT_EQ(dialog.MenuDepth(), 0);
    EXPECT_EQ(dialog.CurrentMenu(), nullptr);
    EXPECT_EQ(dialog.chosenType(), cMenu::Menu);
    EXPECT_TRUE(dialog.txtName->isEnabled());
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Aktuelle Men\u00fctiefe: 0"));
}

TEST_F(MenuGeneratorTest, NoKindChosenAddsNothingButEmptiesTheBoxes)
{
    addMenu(QStringLiteral("Datei"));
    add(cMenu::Submenu, QStringLiteral("Export"));
    // The same steps as above leave no kind chosen before the add.
    dialog.optType[cMenu::Menu]->click();
    dialog.cmdLevelUp_Click();
    dialog.txtCaption->setText(QStringLiteral("nichts"));
    // With no kind, the add shows no box and adds nothing. It then chooses Item and empties the
    // caption box; rows stays at Datei and Export.
    dialog.cmdAdd_Click();
    EXPECT_TRUE(notices.boxes.empty());
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(dialog.chosenType(), cMenu::Item);
    EXPECT_TRUE(dialog.txtCaption->text().isEmpty());
}

// --- Moving

TEST_F(MenuGeneratorTest, MenusMoveOnePlaceAndStopAtTheEnds)
{
    buildThreeMenus();
    select(QStringLiteral("Eins"));
    // Eins is already first, so moving it up changes nothing.
    dialog.cmdMoveUp_Click();
    EXPECT_EQ(menuNames(), (QStringList{"Eins", "Zwei", "Drei"}));
    // Moving down swaps Eins with its neighbour; the moved menu stays selected at its new index 2
    // and its row stays highlighted.
    dialog.cmdMoveDown_Click();
    EXPECT_EQ(menuNames(), (QStringList{"Zwei", "Eins", "Drei"}));
    // The moved menu stays selected and is shown selected.
    EXPECT_EQ(dialog.SelectedMenu(), model.Menus[2].get());
    EXPECT_EQ(highlighted(), QStringLiteral("Eins"));
    // The first move takes Eins to the end; the second finds nothing below it and stops.
    dialog.cmdMoveDown_Click();
    dialog.cmdMoveDown_Click();
    EXPECT_EQ(menuNames(), (QStringList{"Zwei", "Drei", "Eins"}));
}

TEST_F(MenuGeneratorTest, ItemsMoveWithinTheirMenu)
{
    buildDatei();
    select(QStringLiteral("C"));
    // Three moves up: C passes B, then A, and the third stops at the top of Datei rather than
    // leaving the menu.
    dialog.cmdMoveUp_Click();
    dialog.cmdMoveUp_Click();
    dialog.cmdMoveUp_Click();
    EXPECT_EQ(rows(), (QStringList{"Datei", "    C", "    A", "    B"}));
    dialog.cmdMoveDown_Click();
    EXPECT_EQ(rows(), (QStringList{"Datei", "    A", "    C", "    B"}));
}

TEST_F(MenuGeneratorTest, MenusWithTheSameNameAreToldApart)
{
    // Menus read from a project file may share a name, even the empty one.
    for (const char* caption : {"Eins", "Zwei"}) {
        // Built directly with AddEntry, these menus have only their two visible items and no name,
        // so both menus share the empty name.
        auto menu = std::make_shared<cMenu>();
        menu->setCaption(QString::fromLatin1(caption));
        menu->AddEntry(QStringLiteral("a"), cMenu::Item, QStringLiteral("-1"));
        menu->AddEntry(QStringLiteral("b"), cMenu::Item, QStringLiteral("-1"));
        model.Menus.push_back(menu);
    }
    // Rebuilds the rows from the model, since the menus were pushed in behind the dialog.
    dialog.RefreshList();

    // Rows are Eins, a, b, Zwei, a, b, so index 5 is the b of Zwei.
    dialog.lstEntries_ItemClick(5);   // item "b" of Zwei
    // Moves b above a inside Zwei; the menu order stays the same, and the delete then removes that
    // b while Eins keeps both items.
    dialog.cmdMoveUp_Click();
    EXPECT_EQ(menuNames(), (QStringList{"Eins", "Zwei"}));
    dialog.cmdDel_Click();
    EXPECT_EQ(rows(), (QStringList{"Eins", "    a", "    b", "Zwei", "    a"}));

    select(QStringLiteral("Zwei"));
    // Zwei moves before Eins and is then deleted with its remaining item.
    dialog.cmdMoveUp_Click();
    EXPECT_EQ(menuNames(), (QStringList{"Zwei", "Eins"}));
    dialog.cmdDel_Click();
    EXPECT_EQ(rows(), (QStringList{"Eins", "    a", "    b"}));
}

// --- Deleting

TEST_F(MenuGeneratorTest, DeletingTheMiddleMenuKeepsTheOthersInOrder)
{
    buildThreeMenus();
    select(QStringLiteral("Zwei"));
    // Deleting clears the selection in both the dialog and the list.
    dialog.cmdDel_Click();
    EXPECT_EQ(menuNames(), (QStringList{"Eins", "Drei"}));
    EXPECT_EQ(dialog.SelectedMenu(), nullptr);
    EXPECT_EQ(dialog.lstEntries->currentItem(), nullptr);

    // Nothing selected: the buttons do nothing.
    dialog.cmdDel_Click();
    dialog.cmdMoveUp_Click();
    dialog.cmdMoveDown_Click();
    EXPECT_EQ(menuNames(), (QStringList{"Eins", "Drei"}));
}

TEST_F(MenuGeneratorTest, DeletingAMenuRemovesItsEntriesAndForgetsThem)
{
    buildDatei();
    // Export is added into Datei and becomes the current menu, so deleting Datei has to clear a
    // current menu that lived inside it.
    add(cMenu::Submenu, QStringLiteral("Export"));
    ASSERT_EQ(dialog.CurrentMenu()->Caption(), QStringLiteral("Export"));
    select(QStringLiteral("Datei"));
    dialog.cmdDel_Click();
    EXPECT_EQ(model.Menus.size(), 1u);
    EXPECT_TRUE(rows().isEmpty());
    EXPECT_EQ(dialog.CurrentMenu(), nullptr);

    // With nothing current an item has nowhere to go; the text stays.
    addItem(QStringLiteral("verloren"));
    EXPECT_EQ(model.Menus.size(), 1u);
    EXPECT_EQ(dialog.txtCaption->text(), QStringLiteral("verloren"));
}

TEST_F(MenuGeneratorTest, DeletingAnItemKeepsTheCurrentMenu)
{
    buildDatei();
    select(QStringLiteral("B"));
    // Deleting an item leaves Datei current, so D still goes to its end.
    dialog.cmdDel_Click();
    EXPECT_EQ(rows(), (QStringList{"Datei", "    A", "    C"}));
    addItem(QStringLiteral("D"));
    EXPECT_EQ(rows(), (QStringList{"Datei", "    A", "    C", "    D"}));
}

// --- Closing and opening again

TEST_F(MenuGeneratorTest, CancelOkAndEscapeCloseAndKeepEveryChange)
{
    addMenu(QStringLiteral("Datei"));
    // Edits go straight into the model, so Cancel only closes the dialog and the added menu stays.
    dialog.cmdCancel_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(menuNames(), QStringList{QStringLiteral("Datei")});

    dialog.show();
    select(QStringLiteral("Datei"));
    addItem(QStringLiteral("Neu"));
    // Escape in the caption box closes the dialog as well; the item added before stays.
    QTest::keyClick(dialog.txtCaption, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(model.Menus[1]->Children().size(), 2u);

    dialog.show();
    // OK closes the dialog the same way, without changing the model.
    dialog.cmdOK_Click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(model.Menus[1]->Children().size(), 2u);
}

TEST_F(MenuGeneratorTest, ReopeningResetsDepthAndControlsButKeepsTheSelection)
{
    buildDatei();
    select(QStringLiteral("B"));
    dialog.txtCaption->setText(QStringLiteral("halb"));
    // Closing and showing again resets depth, kind and boxes. The selected row B is kept and
    // highlighted.
    dialog.close();
    dialog.show();

    EXPECT_EQ(dialog.MenuDepth(), 0);
    EXPECT_EQ(dialog.statusText(), QStringLiteral("Aktuelle Men\u00fctiefe: 0"));
    EXPECT_EQ(dialog.chosenType(), cMenu::Menu);
    EXPECT_TRUE(dialog.txtCaption->text().isEmpty());
    // The name box shows the bare prefix again, since Menu is rechecked with an empty caption.
    EXPECT_EQ(dialog.txtName->text(), QStringLiteral("hatMenue"));
    EXPECT_EQ(dialog.SelectedMenu()->Caption(), QStringLiteral("B"));
    EXPECT_EQ(highlighted(), QStringLiteral("B"));
}

// Wherever the keyboard was when the dialog closed, it opens again with the
// focus in "Beschriftung".
class ReopenFocusTest : public MenuGeneratorTest, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(ReopenFocusTest, StartsInTheCaptionBox)
{
    dialog.activateWindow();
    // Focus checks need the window to be active; the wait allows up to thirty seconds for the
    // window system.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 30000));
    EXPECT_EQ(dialog.focusWidget(), dialog.txtCaption);
    buildDatei();
    const std::string last = GetParam();
    // Each parameter moves focus away from the caption box a different way: a click on the list,
    // the Separator option, the OK button, or a click on the move-down arrow.
    if (last == "List")
        QTest::mouseClick(dialog.lstEntries->viewport(), Qt::LeftButton, {},
                          dialog.lstEntries->visualItemRect(dialog.lstEntries->topLevelItem(1)).center());
    else if (last == "Separator")
        dialog.optType[cMenu::Separator]->click();
    else if (last == "OkButton")
        dialog.cmdOK->setFocus();
    else if (last == "Arrow")
        QTest::mouseClick(dialog.cmdMoveDown, Qt::LeftButton);
    // Makes sure focus actually left the caption box, so the check after reopening is meaningful.
    ASSERT_NE(dialog.focusWidget(), dialog.txtCaption);
    dialog.close();

    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, 30000));
    EXPECT_EQ(dialog.focusWidget(), dialog.txtCaption);
    EXPECT_EQ(QApplication::focusWidget(), dialog.txtCaption);
    // Typing into whatever widget has the focus must fill the caption box.
    QTest::keyClicks(QApplication::focusWidget(), "Hilfe");
    EXPECT_EQ(dialog.txtCaption->text(), QStringLiteral("Hilfe"));
}

INSTANTIATE_TEST_SUITE_P(LastFocus, ReopenFocusTest, ::testing::Values("List", "Separator", "OkButton", "Arrow"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MenuGeneratorTest, ReplacedProjectLeavesNoStaleSelection)
{
    buildDatei();
    select(QStringLiteral("B"));
    dialog.close();

    // newProject replaces the model's content while the dialog is closed; the new menu comes
    // without a hidden child.
    model.newProject();
    auto menu = std::make_shared<cMenu>();
    menu->setCaption(QStringLiteral("Anders"));
    menu->AddEntry(QStringLiteral("x"), cMenu::Item, QStringLiteral("-1"));
    menu->AddEntry(QStringLiteral("y"), cMenu::Item, QStringLiteral("-1"));
    model.Menus.push_back(menu);
    dialog.show();

    // On show, the selection and current menu from the old project are cleared, so nothing points
    // at deleted entries.
    EXPECT_EQ(dialog.SelectedMenu(), nullptr);
    EXPECT_EQ(dialog.CurrentMenu(), nullptr);
    EXPECT_EQ(dialog.lstEntries->currentItem(), nullptr);
    // With nothing selected, delete and move down leave the new menu and its rows as they are.
    dialog.cmdDel_Click();
    dialog.cmdMoveDown_Click();
    EXPECT_EQ(rows(), (QStringList{"Anders", "    x", "    y"}));
}

} // namespace
