/*
 * Drives MenuEditorTree through scripted steps, as its dialog would, and checks where entries
 * land, how nodes move and delete, and what each refusal says. Every table case starts from the
 * same menu bar built by the fixture. It runs its steps through run(), which lists the rows again
 * after each step. It then compares the rendered bar, the editor's depth, its selected and current
 * nodes, and the last step's answer. Two standalone tests cover forgetting nodes when the menu
 * list is replaced and the numbering of listed rows.
 */
#include "project/MenuEditorTree.h"

#include "platform/Cp1252Text.h"
#include "MenuEditorMessages.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using project::cMenu;
using project::MenuEditorTree;

namespace {

using namespace menueditor;

// The fixture's name check returns this for a taken name; the MenuNameTaken case expects add to
// pass it through unchanged as the refusal.
const QString NameTaken = QStringLiteral("vergeben");

// One action per editor call that run() makes; Select and Open have no editor answer, so run()
// always reports true for them.
enum class Op
{
    Open,
    Select, // the row of the node with this caption
    Add,
    LevelUp,
    Delete,
    MoveUp,
    MoveDown,
};

struct Step
{
    Op op;
    // Caption matched by Select, or given to Add.
    const char* caption = "";
    // -1 means no kind chosen, which makes add report Done without adding anything.
    int kind = -1;
    // Only menu additions need one here; an empty name for a menu is refused with msgName.
    const char* name = "";
};

// Short builders so each case reads as a list of steps; remove() stands for Delete.
Step open() { return {Op::Open}; }
Step select(const char* caption) { return {Op::Select, caption}; }
Step add(int kind, const char* caption, const char* name = "") { return {Op::Add, caption, kind, name}; }
Step levelUp() { return {Op::LevelUp}; }
Step remove() { return {Op::Delete}; }
Step up() { return {Op::MoveUp}; }
Step down() { return {Op::MoveDown}; }

struct TreeCase
{
    const char* name;
    std::vector<Step> steps;
    // The menu bar afterwards: each node's caption ("-" for a separator),
    // a menu's or submenu's entries in brackets.
    const char* tree;
    // Expected editor.depth(): 0 on the menu bar, 1 inside a menu, 2 inside a submenu.
    int depth;
    const char* selected; // "" for none
    const char* current;  // "" for none
    // The answer of the last step: "Done", "Ignored", the message of a
    // refusal, or "true"/"false" for the other steps.
    QString answer;
};

// Lets gtest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const TreeCase& c) { return os << c.name; }

// Renders a node recursively: a separator always as "-", and a menu or submenu with its entries in
// brackets, so an empty one shows as "Neu[]". Children are read from index 1, so the element at
// index 0 of Children() never shows.
QString text(const cMenu& node)
{
    QString t = node.EntryType() == cMenu::Separator ? QStringLiteral("-") : node.Caption();
    if (node.EntryType() == cMenu::Menu || node.EntryType() == cMenu::Submenu) {
        QStringList children;
        for (std::size_t i = 1; i < node.Children().size(); ++i)
            children << text(*node.Children()[i]);
        t += QLatin1Char('[') + children.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    return t;
}

// Expected refusal for a caption CP1252 cannot hold: whatever composeForCp1252 reports for that
// text, or an empty string if it reports nothing.
QString cp1252Refusal(QString text) { return platform::composeForCp1252({text}).value_or(QString()); }

// A missing node compares as an empty caption, which the table writes as "".
QString caption(const cMenu* node) { return node ? node->Caption() : QString(); }

class MenuEditorTreeTable : public ::testing::TestWithParam<TreeCase>
{
protected:
    // The menu bar Datei[A,Export[PDF],B] Hilfe[Info].
    MenuEditorTreeTable()
    {
        cMenu& datei = addMenu(QStringLiteral("Datei"));
        datei.AddEntry(QStringLiteral("A"), cMenu::Item, QStringLiteral("-1"));
        // AddEntry returns the new node, so PDF is added through the returned Export submenu.
        datei.AddEntry(QStringLiteral("Export"), cMenu::Submenu, QStringLiteral("-1"))
            ->AddEntry(QStringLiteral("PDF"), cMenu::Item, QStringLiteral("-1"));
        datei.AddEntry(QStringLiteral("B"), cMenu::Item, QStringLiteral("-1"));
        addMenu(QStringLiteral("Hilfe")).AddEntry(QStringLiteral("Info"), cMenu::Item, QStringLiteral("-1"));
    }

    // Names each menu "hatMenue" plus its caption, so "hatMenueDatei" is already taken on the
    // starting bar.
    cMenu& addMenu(const QString& caption)
    {
        auto menu = std::make_shared<cMenu>();
        menu->setCaption(caption);
        menu->setEntryType(cMenu::Menu);
        menu->setName(QStringLiteral("hatMenue") + caption);
        menus.push_back(menu);
        return *menu;
    }

    QString tree() const
    {
        QStringList texts;
        // Starts at index 1, like text(), and separates top-level menus by spaces as Start does.
        for (std::size_t i = 1; i < menus.size(); ++i)
            texts << text(*menus[i]);
        return texts.join(QLatin1Char(' '));
    }

    // A name is taken when a menu of the bar has it.
    QString nameFault(const QString& name) const
    {
        // Only top-level menus are compared; entry names are never checked here.
        for (std::size_t i = 1; i < menus.size(); ++i)
            if (menus[i]->Name() == name)
                return NameTaken;
        return QString();
    }

    // Runs one step as the dialog does, which lists the rows again after
    // each change (their numbers are the tags the tree finds nodes by).
    QString run(const Step& step)
    {
        // Turns a step's bool result into the "true"/"false" answer.
        auto answer = [](bool acted) { return acted ? QStringLiteral("true") : QStringLiteral("false"); };
        QString result;
        switch (step.op) {
        case Op::Open:
            editor.open();
            result = answer(true);
            break;
        case Op::Select: {
            // Every row whose caption matches is selected in turn, so with duplicates the last
            // match stays selected; with no match this step selects nothing.
            const auto rows = editor.listRows();
            for (const auto& row : rows)
                if (row.node->Caption() == QLatin1String(step.caption))
                    editor.select(row.node);
            result = answer(true);
            break;
        }
        case Op::Add: {
            // The lambda is the name check the editor consults, and it reads this fixture's menus
            // at call time.
            const auto added = editor.add({step.kind, QString::fromUtf8(step.caption), QString::fromUtf8(step.name)},
                                          [this](const QString& name) { return nameFault(name); });
            // Done and Ignored map to fixed words; any other outcome is a refusal whose message
            // becomes the answer.
            result = added.outcome == MenuEditorTree::Addition::Done      ? QStringLiteral("Done")
                     : added.outcome == MenuEditorTree::Addition::Ignored ? QStringLiteral("Ignored")
                                                                          : added.message;
            break;
        }
        case Op::LevelUp:
            result = answer(editor.levelUp());
            break;
        case Op::Delete:
            result = answer(editor.removeSelected());
            break;
        case Op::MoveUp:
            result = answer(editor.moveSelected(true));
            break;
        case Op::MoveDown:
            result = answer(editor.moveSelected(false));
            break;
        }
        editor.listRows();
        return result;
    }

    // Declared before editor, so the list exists when the editor is built from it; tree() then
    // reads the same list the editor changes.
    project::MenuList menus = project::newMenuList();
    MenuEditorTree editor{menus};
};

TEST_P(MenuEditorTreeTable, DecidesWhereEntriesGoAndHowNodesMove)
{
    const TreeCase& c = GetParam();
    QString answer;
    // Only the last step's answer is kept; earlier steps matter only for the state they leave.
    for (const Step& step : c.steps)
        answer = run(step);
    EXPECT_EQ(tree(), QString::fromUtf8(c.tree));
    EXPECT_EQ(editor.depth(), c.depth);
    EXPECT_EQ(caption(editor.selected()), QString::fromUtf8(c.selected));
    EXPECT_EQ(caption(editor.current()), QString::fromUtf8(c.current));
    EXPECT_EQ(answer, c.answer);
}

// The fixture's starting bar as tree() renders it; refused or no-op cases expect it back
// unchanged.
constexpr const char* Start = "Datei[A,Export[PDF],B] Hilfe[Info]";

// Selecting a menu or submenu sets depth to the level inside it, while selecting an item sets it
// to its holder's level, so Datei and A give 1 and Export and PDF give 2. Select leaves current
// empty. A successful add makes current the node that received the entry, or the new menu or
// submenu itself: selecting PDF and adding N puts N after PDF with Export current. Moving and
// deleting leave current empty here.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuEditorTreeTable,
    ::testing::Values(
        // The menu bar, depth 0: only menus, always at its end.
        TreeCase{"MenuGoesToTheEndAndBecomesCurrentAndSelected",
                 {open(), add(cMenu::Menu, "Neu", "hatMenueNeu")},
                 "Datei[A,Export[PDF],B] Hilfe[Info] Neu[]", 1, "Neu", "Neu", "Done"},
        TreeCase{"MenuGoesToTheEndWhateverIsSelected",
                 {select("A"), open(), add(cMenu::Menu, "Neu", "hatMenueNeu")},
                 "Datei[A,Export[PDF],B] Hilfe[Info] Neu[]", 1, "A", "Neu", "Done"},
        TreeCase{"OnlyMenusOnTheMenuBar", {open(), add(cMenu::Item, "x")}, Start, 0, "", "", msgOnlyMenus},
        TreeCase{"MenuWithoutCaption", {open(), add(cMenu::Menu, "", "hatMenueX")}, Start, 0, "", "", msgCaption},
        TreeCase{"MenuWithoutName", {open(), add(cMenu::Menu, "X", "")}, Start, 0, "", "", msgName},
        TreeCase{"MenuNameTaken", {open(), add(cMenu::Menu, "X", "hatMenueDatei")}, Start, 0, "", "", NameTaken},
        TreeCase{"MenuCaptionOutsideTheCodePage",
                 {open(), add(cMenu::Menu, "\u03a9", "hatMenueX")},
                 Start, 0, "", "", cp1252Refusal(QStringLiteral("\u03a9"))},
        // Inside a menu: the selection decides the place.
        TreeCase{"ItemRightAfterTheSelectedItem", {select("A"), add(cMenu::Item, "N")},
                 "Datei[A,N,Export[PDF],B] Hilfe[Info]", 1, "A", "Datei", "Done"},
        TreeCase{"ItemAtTheEndOfTheSelectedMenu", {select("Hilfe"), add(cMenu::Item, "N")},
                 "Datei[A,Export[PDF],B] Hilfe[Info,N]", 1, "Hilfe", "Hilfe", "Done"},
        TreeCase{"ItemAtTheEndOfTheSelectedSubmenu", {select("Export"), add(cMenu::Item, "N")},
                 "Datei[A,Export[PDF,N],B] Hilfe[Info]", 2, "Export", "Export", "Done"},
        TreeCase{"ItemAfterAnItemOfASubmenu", {select("PDF"), add(cMenu::Item, "N")},
                 "Datei[A,Export[PDF,N],B] Hilfe[Info]", 2, "PDF", "Export", "Done"},
        TreeCase{"SeparatorTakesItsDashes", {select("B"), add(cMenu::Separator, "egal")},
                 "Datei[A,Export[PDF],B,-] Hilfe[Info]", 1, "B", "Datei", "Done"},
        TreeCase{"ItemWithoutCaption", {select("A"), add(cMenu::Item, "")}, Start, 1, "A", "", msgCaption},
        TreeCase{"MenuInsideAMenu", {select("A"), add(cMenu::Menu, "X", "hatMenueX")}, Start, 1, "A", "", msgMenuLevel},
        TreeCase{"NoKindChosenAddsNothingButTheSelectionDecides", {select("A"), add(-1, "x")}, Start, 1, "A",
                 "Datei", "Done"},
        // Submenus: one level deep.
        TreeCase{"SubmenuGoesOneLevelDeeper", {select("Hilfe"), add(cMenu::Submenu, "S")},
                 "Datei[A,Export[PDF],B] Hilfe[Info,S[]]", 2, "Hilfe", "S", "Done"},
        TreeCase{"TheSelectionStillDecidesAfterASubmenu",
                 {select("Hilfe"), add(cMenu::Submenu, "S"), add(cMenu::Item, "T")},
                 "Datei[A,Export[PDF],B] Hilfe[Info,S[],T]", 2, "Hilfe", "Hilfe", "Done"},
        TreeCase{"NoSubmenuAtDepthTwo", {select("PDF"), add(cMenu::Submenu, "S")}, Start, 2, "PDF", "", msgMaxDepth},
        TreeCase{"NoSubmenuInsideASelectedSubmenu", {select("Export"), levelUp(), add(cMenu::Submenu, "S")}, Start,
                 1, "Export", "", msgMaxDepth},
        // Without a selection the current node takes the entry.
        TreeCase{"ItemIntoTheCurrentMenu",
                 {open(), add(cMenu::Menu, "Neu", "hatMenueNeu"), add(cMenu::Item, "X"), add(cMenu::Item, "Y")},
                 "Datei[A,Export[PDF],B] Hilfe[Info] Neu[X,Y]", 1, "Neu", "Neu", "Done"},
        TreeCase{"NothingToAddToWithoutACurrentNode", {select("A"), remove(), add(cMenu::Item, "X")},
                 "Datei[Export[PDF],B] Hilfe[Info]", 1, "", "", "Ignored"},
        // One level up.
        TreeCase{"LevelUpFromASubmenu", {select("Hilfe"), add(cMenu::Submenu, "S"), levelUp()},
                 "Datei[A,Export[PDF],B] Hilfe[Info,S[]]", 1, "Hilfe", "Hilfe", "true"},
        TreeCase{"LevelUpToTheMenuBar", {select("Hilfe"), add(cMenu::Submenu, "S"), levelUp(), levelUp()},
                 "Datei[A,Export[PDF],B] Hilfe[Info,S[]]", 0, "Hilfe", "", "true"},
        TreeCase{"NoLevelAboveTheMenuBar", {open(), levelUp()}, Start, 0, "", "", "false"},
        // Moving: a menu along the menu bar, an entry within its holder.
        TreeCase{"MenuDown", {select("Datei"), down()}, "Hilfe[Info] Datei[A,Export[PDF],B]", 1, "Datei", "",
                 "true"},
        TreeCase{"FirstMenuUpStays", {select("Datei"), up()}, Start, 1, "Datei", "", "true"},
        TreeCase{"LastMenuDownStays", {select("Hilfe"), down()}, Start, 1, "Hilfe", "", "true"},
        TreeCase{"ItemUp", {select("B"), up()}, "Datei[A,B,Export[PDF]] Hilfe[Info]", 1, "B", "", "true"},
        TreeCase{"ItemDownTwice", {select("A"), down(), down()}, "Datei[Export[PDF],B,A] Hilfe[Info]", 1, "A", "",
                 "true"},
        TreeCase{"LastItemDownStays", {select("B"), down()}, Start, 1, "B", "", "true"},
        TreeCase{"OnlyEntryOfASubmenuStays", {select("PDF"), up()}, Start, 2, "PDF", "", "true"},
        TreeCase{"NoMoveWithoutASelection", {open(), down()}, Start, 0, "", "", "false"},
        // Deleting: with its subtree; the selection goes.
        TreeCase{"DeleteAMenu", {select("Datei"), remove()}, "Hilfe[Info]", 1, "", "", "true"},
        TreeCase{"DeleteASubmenu", {select("Export"), remove()}, "Datei[A,B] Hilfe[Info]", 2, "", "", "true"},
        TreeCase{"DeleteAnEntryOfASubmenu", {select("PDF"), remove()}, "Datei[A,Export[],B] Hilfe[Info]", 2, "", "",
                 "true"},
        TreeCase{"DeletingTheCurrentNodeLetsItGo",
                 {open(), add(cMenu::Menu, "Neu", "hatMenueNeu"), select("Neu"), remove()}, Start, 1, "", "",
                 "true"},
        TreeCase{"NoDeleteWithoutASelection", {open(), remove()}, Start, 0, "", "", "false"}),
    [](const auto& info) { return std::string(info.param.name); });

// A node remembered from an earlier opening counts only while it is part
// of the tree: a replaced menu bar lets it go.
TEST(MenuEditorTree, RemembersNodesOnlyWhileTheyArePartOfTheTree)
{
    project::MenuList menus = project::newMenuList();
    MenuEditorTree editor(menus);
    // This name check accepts every name.
    const auto added = editor.add({cMenu::Menu, QStringLiteral("Datei"), QStringLiteral("hatMenueDatei")},
                                  [](const QString&) { return QString(); });
    ASSERT_EQ(added.outcome, MenuEditorTree::Addition::Done);
    ASSERT_NE(editor.current(), nullptr);
    ASSERT_NE(editor.selected(), nullptr);
    // Replaces the list through the same variable the editor was built on; open() must then find
    // the remembered nodes gone.
    menus = project::newMenuList();
    editor.open();
    EXPECT_EQ(editor.current(), nullptr);
    EXPECT_EQ(editor.selected(), nullptr);
    // With no selection left, moving and deleting both refuse.
    EXPECT_FALSE(editor.moveSelected(true));
    EXPECT_FALSE(editor.removeSelected());
}

// The rows in list order with their levels; each row's number is its
// node's tag, and a node below the listed levels keeps no old tag.
TEST(MenuEditorTree, ListsThreeLevelsAndTagsEachRowWithItsNumber)
{
    project::MenuList menus = project::newMenuList();
    auto datei = std::make_shared<cMenu>();
    datei->setCaption(QStringLiteral("Datei"));
    menus.push_back(datei);
    datei->AddEntry(QStringLiteral("A"), cMenu::Item, QStringLiteral("-1"));
    cMenu* sub = datei->AddEntry(QStringLiteral("S"), cMenu::Submenu, QStringLiteral("-1"));
    cMenu* deep = sub->AddEntry(QStringLiteral("T"), cMenu::Submenu, QStringLiteral("-1"));
    cMenu* deeper = deep->AddEntry(QStringLiteral("U"), cMenu::Item, QStringLiteral("-1"));
    // A stale tag on a node at level 3, one below what listRows shows.
    deeper->setTag(QStringLiteral("9"));
    // Added with no caption, yet listed with a leading "-", so the separator carries a caption of
    // its own.
    datei->AddEntry(QString(), cMenu::Separator, QStringLiteral("-1"));

    MenuEditorTree editor(menus);
    QStringList listed;
    for (const auto& row : editor.listRows())
        listed << QString::number(row.level) + QLatin1Char(':') + row.node->Caption().left(1) + QLatin1Char(':') +
                      row.node->Tag();
    // Rows are numbered from 1 in list order, depth first: T, inside S, comes before the
    // separator, and U at level 3 is not listed.
    EXPECT_EQ(listed, QStringList({"0:D:1", "1:A:2", "1:S:3", "2:T:4", "1:-:5"}));
    // The unlisted node's old tag is cleared rather than kept.
    EXPECT_TRUE(deeper->Tag().isEmpty());
}

} // namespace
