/*
 * Tests the cMenu tree behind the menu bar. It covers the Java text GetMenuCode writes, the
 * project lines CreateKIVString writes, lookup by tag, and the editor's adding, removing and
 * moving of entries by tag. Every child list, like the MenuList itself, starts with a placeholder
 * at index 0, so real children count from 1. buildFileMenu tags nodes with row numbers, and shape
 * renders a tree as those tags while checking each parent link. Handler names come from the menu
 * name and the cleaned caption, and are numbered when they collide, across submenus and menus
 * alike.
 */
#include "project/cMenu.h"
#include "project/ClassNames.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>

using project::cMenu;
using project::MenuList;

namespace {

// The character 0 separates the fields of a project line.
const QChar nul(0);

// The menu "Datei": Öffnen, a separator, Speichern unter... and the submenu
// Export holding Als PDF. Tags are the editor's row numbers 0..5; with
// withTextExport the submenu holds a second item "Als Text" tagged 6.
MenuList buildFileMenu(bool withTextExport = false)
{
    MenuList menus = project::newMenuList();
    auto file = std::make_shared<cMenu>();
    file->setName(QStringLiteral("hatMenueDatei"));
    file->setCaption(QStringLiteral("Datei"));
    file->setTag(QStringLiteral("0"));
    // "-1" as the after-tag appends the entry at the end. AddEntry returns the new node, so its
    // tag can be set at once.
    file->AddEntry(QStringLiteral("\u00d6ffnen"), cMenu::Item, QStringLiteral("-1"))->setTag(QStringLiteral("1"));
    file->AddEntry(QString(), cMenu::Separator, QStringLiteral("-1"))->setTag(QStringLiteral("2"));
    file->AddEntry(QStringLiteral("Speichern unter..."), cMenu::Item, QStringLiteral("-1"))->setTag(QStringLiteral("3"));
    cMenu* exportMenu = file->AddEntry(QStringLiteral("Export"), cMenu::Submenu, QStringLiteral("-1"));
    exportMenu->setTag(QStringLiteral("4"));
    exportMenu->AddEntry(QStringLiteral("Als PDF"), cMenu::Item, QStringLiteral("-1"))->setTag(QStringLiteral("5"));
    if (withTextExport)
        exportMenu->AddEntry(QStringLiteral("Als Text"), cMenu::Item, QStringLiteral("-1"))->setTag(QStringLiteral("6"));
    // Pushed after the list's placeholder, the file menu is menus[1].
    menus.push_back(file);
    return menus;
}

// The tree as tags, children in parentheses: "0(1 2 3 4(5))". Also checks
// that every child points back at the node that holds it.
QString shape(const cMenu& node)
{
    QString text = node.Tag();
    QStringList children;
    // Starts at 1 to pass over the placeholder; a node without real children shows as its bare
    // tag.
    for (std::size_t i = 1; i < node.Children().size(); ++i) {
        const cMenu& child = *node.Children()[i];
        EXPECT_EQ(child.Parent(), &node) << "parent link of " << child.Tag().toStdString();
        children << shape(child);
    }
    if (!children.isEmpty())
        text += QLatin1Char('(') + children.join(QLatin1Char(' ')) + QLatin1Char(')');
    return text;
}

// Each project line ends with CRLF, as CreateKIVString writes it.
QString kivLine(const QStringList& fields) { return fields.join(nul) + QStringLiteral("\r\n"); }

// A part of the menu bar's Java text as the generator writes it, in a class
// without components and without database code.
QString menuCode(const MenuList& menus, const QString& part)
{
    // The handler names come from ClassNames::handlersBeside, given the menus, an empty component
    // list and nullptr. GetMenuCode uses them in both the construction lines and the handlers.
    return project::GetMenuCode(menus, part, project::ClassNames::handlersBeside(menus, {}, nullptr));
}

// --- The Java text and project lines of the file menu ---

TEST(cMenuCodeTest, InitDeclaresTheSharedSubmenuVariableThenEachMenu)
{
    const MenuList menus = buildFileMenu();
    // Submenus get no variable of their own. They are built through the one hatMenueTemp, which is
    // declared even when there is no menu at all.
    EXPECT_EQ(menuCode(menus, QStringLiteral("init")),
              QStringLiteral("    Menue hatMenueTemp;\r\n"
                             "    Menue hatMenueDatei;\r\n"));
}

TEST(cMenuCodeTest, MainBuildsTheMenuItsEntriesAndTheSubmenu)
{
    const MenuList menus = buildFileMenu();
    // Handler names are the top-level menu's name plus the cleaned caption, even for a submenu's
    // item ("hatMenueDateiAlsPDF"). The separator calls haengeTrennungAn. The submenu comes from
    // neuesUntermenue on its menu and is stored in hatMenueTemp before its item is added.
    EXPECT_EQ(menuCode(menus, QStringLiteral("main")),
              QStringLiteral("        hatMenueDatei = new Menue(\"Datei\");\r\n"
                             "        hatMenueDatei.haengeZeileAn(\"\u00d6ffnen\", \"hatMenueDateiOeffnen\");\r\n"
                             "        hatMenueDatei.haengeTrennungAn();\r\n"
                             "        hatMenueDatei.haengeZeileAn(\"Speichern unter...\", "
                             "\"hatMenueDateiSpeichernunter\");\r\n"
                             "        hatMenueTemp = hatMenueDatei.neuesUntermenue(\"Export\");\r\n"
                             "        hatMenueTemp.haengeZeileAn(\"Als PDF\", \"hatMenueDateiAlsPDF\");\r\n"));
}

TEST(cMenuCodeTest, EventsGiveAnEmptyHandlerPerItem)
{
    const MenuList menus = buildFileMenu();
    // Handlers follow menu order, submenu items included; the separator and the submenu itself get
    // none.
    EXPECT_EQ(menuCode(menus, QStringLiteral("events")),
              QStringLiteral("    public void hatMenueDateiOeffnen()\r\n"
                             "    {\r\n"
                             "\r\n"
                             "    }\r\n"
                             "\r\n"
                             "    public void hatMenueDateiSpeichernunter()\r\n"
                             "    {\r\n"
                             "\r\n"
                             "    }\r\n"
                             "\r\n"
                             "    public void hatMenueDateiAlsPDF()\r\n"
                             "    {\r\n"
                             "\r\n"
                             "    }\r\n"
                             "\r\n"));
}

TEST(cMenuCodeTest, ProjectLinesGiveTheMenuAtZeroAndEntriesByDepth)
{
    const MenuList menus = buildFileMenu();
    // The fields are depth, type and caption. A menu line is 0 0 with name and caption, an item is
    // type 2 and a submenu type 1. A separator is type 3 with no caption field. The submenu's item
    // sits one depth deeper, at 2.
    EXPECT_EQ(menus[1]->CreateKIVString(0),
              kivLine({"0", "0", "hatMenueDatei", "Datei"}) + kivLine({"1", "2", QStringLiteral("\u00d6ffnen")}) +
                  kivLine({"1", "3"}) + kivLine({"1", "2", "Speichern unter..."}) + kivLine({"1", "1", "Export"}) +
                  kivLine({"2", "2", "Als PDF"}));
    // A menu's line starts with 0 whatever depth is passed.
    EXPECT_TRUE(menus[1]->CreateKIVString(3).startsWith(kivLine({"0", "0", "hatMenueDatei", "Datei"})));
}

TEST(cMenuCodeTest, NoMenusGiveTheDeclarationAloneAndUnknownPartsNothing)
{
    const MenuList menus = project::newMenuList();
    EXPECT_EQ(menuCode(menus, QStringLiteral("init")), QStringLiteral("    Menue hatMenueTemp;\r\n"));
    EXPECT_EQ(menuCode(menus, QStringLiteral("main")), QString());
    EXPECT_EQ(menuCode(menus, QStringLiteral("events")), QString());
    const MenuList filled = buildFileMenu();
    // Part names are matched exactly: "Main" with a capital and the empty part give nothing, even
    // for a filled menu bar.
    EXPECT_EQ(menuCode(filled, QStringLiteral("Main")), QString());
    EXPECT_EQ(menuCode(filled, QString()), QString());
}

TEST(cMenuCodeTest, MenuWithoutEntriesGivesOneLineEach)
{
    MenuList menus = project::newMenuList();
    auto menu = std::make_shared<cMenu>();
    menu->setName(QStringLiteral("hatMenueHilfe"));
    menu->setCaption(QStringLiteral("Hilfe \"?\""));
    menus.push_back(menu);
    // Quotes in the caption are escaped with a backslash in the Java string but kept raw in the
    // project line.
    EXPECT_EQ(menuCode(menus, QStringLiteral("main")),
              QStringLiteral("        hatMenueHilfe = new Menue(\"Hilfe \\\"?\\\"\");\r\n"));
    // A menu without items has no handlers.
    EXPECT_EQ(menuCode(menus, QStringLiteral("events")), QString());
    EXPECT_EQ(menu->CreateKIVString(0), kivLine({"0", "0", "hatMenueHilfe", "Hilfe \"?\""}));
}

TEST(cMenuCodeTest, SeveralMenusFollowInMenuBarOrderAndEqualHandlerNamesAreNumbered)
{
    MenuList menus = buildFileMenu();
    auto help = std::make_shared<cMenu>();
    help->setName(QStringLiteral("hatMenueHilfe"));
    help->setCaption(QStringLiteral("Hilfe"));
    help->AddEntry(QStringLiteral("\u00dcber"), cMenu::Item, QStringLiteral("-1"));
    // "Ü ber" cleans to the same "Ueber" as "Über", so the second handler gets the number 2.
    help->AddEntry(QStringLiteral("\u00dc ber"), cMenu::Item, QStringLiteral("-1"));
    menus.push_back(help);

    EXPECT_EQ(menuCode(menus, QStringLiteral("init")),
              QStringLiteral("    Menue hatMenueTemp;\r\n    Menue hatMenueDatei;\r\n    Menue hatMenueHilfe;\r\n"));
    const QString main = menuCode(menus, QStringLiteral("main"));
    EXPECT_TRUE(main.endsWith(QStringLiteral("        hatMenueHilfe = new Menue(\"Hilfe\");\r\n"
                                             "        hatMenueHilfe.haengeZeileAn(\"\u00dcber\", \"hatMenueHilfeUeber\");\r\n"
                                             "        hatMenueHilfe.haengeZeileAn(\"\u00dc ber\", \"hatMenueHilfeUeber2\");\r\n")))
        << main.toStdString();
    const QString events = menuCode(menus, QStringLiteral("events"));
    // Each numbered handler is written exactly once, so events and construction use the same name.
    EXPECT_EQ(events.count(QStringLiteral("hatMenueHilfeUeber()")), 1);
    EXPECT_EQ(events.count(QStringLiteral("hatMenueHilfeUeber2()")), 1);
}

// --- Finding by tag ---

TEST(cMenuLookupTest, MenusAndSubmenusMatchThemselvesItemsOnlyAsChildren)
{
    MenuList menus = buildFileMenu();
    cMenu& file = *menus[1];
    // Index 4 is Export: 0 is the placeholder, and 1 to 3 hold Öffnen, the separator and Speichern
    // unter.
    cMenu* exportMenu = file.Children()[4].get();
    cMenu* pdf = exportMenu->Children()[1].get();

    // A menu or submenu matches its own tag. An item or separator is found only through the node
    // holding it, so tag 5 is reached from the file menu by way of Export. An empty tag or an
    // unknown tag gives nullptr.
    EXPECT_EQ(file.ReturnMenuPerTag(QStringLiteral("0")), &file);
    EXPECT_EQ(file.ReturnMenuPerTag(QStringLiteral("2")), file.Children()[2].get());
    EXPECT_EQ(file.ReturnMenuPerTag(QStringLiteral("4")), exportMenu);
    EXPECT_EQ(file.ReturnMenuPerTag(QStringLiteral("5")), pdf);
    EXPECT_EQ(file.ReturnMenuPerTag(QStringLiteral("9")), nullptr);
    EXPECT_EQ(file.ReturnMenuPerTag(QString()), nullptr);
    // An item is not its own match.
    EXPECT_EQ(pdf->ReturnMenuPerTag(QStringLiteral("5")), nullptr);
}

TEST(cMenuLookupTest, SubmenuIsFoundBeforeAChildWithTheSameTag)
{
    MenuList menus = buildFileMenu();
    cMenu& file = *menus[1];
    cMenu* exportMenu = file.Children()[4].get();
    // The PDF item now carries the submenu's tag "4", so the search meets two nodes with that tag.
    exportMenu->Children()[1]->setTag(QStringLiteral("4"));
    EXPECT_EQ(file.ReturnMenuPerTag(QStringLiteral("4")), exportMenu);
}

TEST(cMenuLookupTest, ChildOfTypeMenuIsPassedOver)
{
    cMenu root;
    root.setTag(QStringLiteral("0"));
    // The child's type Menu keeps it from being found: the search passes over children of that
    // type.
    root.AddEntry(QStringLiteral("Fremd"), cMenu::Menu, QStringLiteral("-1"))->setTag(QStringLiteral("1"));
    EXPECT_EQ(root.ReturnMenuPerTag(QStringLiteral("1")), nullptr);
}

// --- Adding ---

TEST(cMenuAddTest, AppendingMakesChildOneOnAnEmptyNode)
{
    cMenu menu;
    // On a fresh node the new child lands at index 1, behind the placeholder. The child gets its
    // own placeholder and an empty name and tag.
    cMenu* added = menu.AddEntry(QStringLiteral("Neu"), cMenu::Item, QStringLiteral("-1"));
    ASSERT_NE(added, nullptr);
    ASSERT_EQ(menu.Children().size(), 2u);
    EXPECT_EQ(menu.Children()[1].get(), added);
    EXPECT_EQ(added->Caption(), QStringLiteral("Neu"));
    EXPECT_EQ(added->EntryType(), cMenu::Item);
    EXPECT_EQ(added->Parent(), &menu);
    EXPECT_TRUE(added->Name().isEmpty());
    EXPECT_TRUE(added->Tag().isEmpty());
    EXPECT_EQ(added->Children().size(), 1u);
}

TEST(cMenuAddTest, SeparatorAlwaysGetsTheDashes)
{
    cMenu menu;
    // The caption passed for a separator is replaced by the dashes.
    EXPECT_EQ(menu.AddEntry(QStringLiteral("Trenner"), cMenu::Separator, QStringLiteral("-1"))->Caption(),
              QStringLiteral("--------------"));
}

struct AddCase
{
    const char* afterTag;
    bool added;
    const char* shapeAfter; // the new node shows as "N"
};

void PrintTo(const AddCase& c, std::ostream* os) { *os << "after " << c.afterTag; }

class cMenuAddAfterTest : public ::testing::TestWithParam<AddCase>
{
};

TEST_P(cMenuAddAfterTest, InsertsOnlyAfterADirectChild)
{
    MenuList menus = buildFileMenu();
    cMenu& file = *menus[1];
    // The after-tag must name a direct child of the node, or be "-1". The grandchild "5", an
    // unknown tag and the menu's own tag all return nullptr and leave the tree as it was.
    cMenu* added = file.AddEntry(QStringLiteral("Neu"), cMenu::Item, QString::fromLatin1(GetParam().afterTag));
    EXPECT_EQ(added != nullptr, GetParam().added);
    if (added)
        added->setTag(QStringLiteral("N"));
    EXPECT_EQ(shape(file), QLatin1String(GetParam().shapeAfter));
}

// "3" puts N right after Speichern unter, before the submenu, giving "0(1 2 3 N 4(5))". "4" is the
// last child, so inserting after it equals appending.
INSTANTIATE_TEST_SUITE_P(
    Tags, cMenuAddAfterTest,
    ::testing::Values(AddCase{"1", true, "0(1 N 2 3 4(5))"},      // after the first child
                      AddCase{"3", true, "0(1 2 3 N 4(5))"},      // before a submenu
                      AddCase{"4", true, "0(1 2 3 4(5) N)"},      // after the last child: appends
                      AddCase{"-1", true, "0(1 2 3 4(5) N)"},     // append
                      AddCase{"5", false, "0(1 2 3 4(5))"},       // a grandchild is refused
                      AddCase{"9", false, "0(1 2 3 4(5))"},       // nobody has the tag
                      AddCase{"0", false, "0(1 2 3 4(5))"}),      // a top-level menu's own tag
    testsupport::caseNames([](const auto& c) { return "AfterTag" + QString::fromLatin1(c.afterTag); }));

TEST(cMenuAddTest, SubmenuAddsAfterItsOwnChildButNotAfterItself)
{
    MenuList menus = buildFileMenu();
    cMenu* exportMenu = menus[1]->Children()[4].get();
    // Inside a submenu the same rule holds: after its own child "5" works, but after its own tag
    // "4" is refused. The list is left with the placeholder and two items.
    cMenu* added = exportMenu->AddEntry(QStringLiteral("Als Bild"), cMenu::Item, QStringLiteral("5"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Parent(), exportMenu);
    EXPECT_EQ(exportMenu->AddEntry(QStringLiteral("x"), cMenu::Item, QStringLiteral("4")), nullptr);
    EXPECT_EQ(exportMenu->Children().size(), 3u);
}

TEST(cMenuAddTest, FullListTakesNoMoreChildren)
{
    cMenu menu;
    // MaxChildren real children fit, making the list MaxChildren + 1 long with the placeholder.
    // After that, neither appending nor inserting after the last child is accepted.
    for (int i = 0; i < cMenu::MaxChildren; ++i)
        ASSERT_NE(menu.AddEntry(QString(), cMenu::Item, QStringLiteral("-1")), nullptr);
    // The last real child sits at index MaxChildren because of the placeholder.
    menu.Children()[cMenu::MaxChildren]->setTag(QStringLiteral("last"));
    EXPECT_EQ(menu.AddEntry(QString(), cMenu::Item, QStringLiteral("-1")), nullptr);
    EXPECT_EQ(menu.AddEntry(QString(), cMenu::Item, QStringLiteral("last")), nullptr);
    EXPECT_EQ(menu.Children().size(), static_cast<std::size_t>(cMenu::MaxChildren) + 1);
}

// --- Removing and moving ---

struct ChangeCase
{
    const char* label;
    const char* tag;
    const char* direction; // nullptr: remove
    const char* shapeAfter;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.label; }

class cMenuChangeTest : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(cMenuChangeTest, ChangesOnlyTheNamedNode)
{
    // With the text export the submenu holds two items, so moves inside it can be seen.
    MenuList menus = buildFileMenu(true);
    cMenu& file = *menus[1];
    const ChangeCase& c = GetParam();
    // A direction moves the tagged node; nullptr removes it.
    if (c.direction)
        file.MoveItemPerTag(QString::fromLatin1(c.tag), QString::fromLatin1(c.direction));
    else
        file.DeletePerTag(QString::fromLatin1(c.tag));
    EXPECT_EQ(shape(file), QLatin1String(c.shapeAfter));
}

// A move swaps a node with its neighbour in the list that holds it. The first node does not move
// up past the placeholder, and the last does not move down. A submenu moves with its entries, and
// only "UP" and "DOWN" in capitals do anything. Removing a submenu removes its entries too. An
// unknown tag or the menu's own tag changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, cMenuChangeTest,
    ::testing::Values(ChangeCase{"remove first", "1", nullptr, "0(2 3 4(5 6))"},
                      ChangeCase{"remove middle", "2", nullptr, "0(1 3 4(5 6))"},
                      ChangeCase{"remove submenu with entries", "4", nullptr, "0(1 2 3)"},
                      ChangeCase{"remove in submenu", "5", nullptr, "0(1 2 3 4(6))"},
                      ChangeCase{"remove unknown", "9", nullptr, "0(1 2 3 4(5 6))"},
                      ChangeCase{"remove own tag", "0", nullptr, "0(1 2 3 4(5 6))"},
                      ChangeCase{"up first", "1", "UP", "0(1 2 3 4(5 6))"},
                      ChangeCase{"up second", "2", "UP", "0(2 1 3 4(5 6))"},
                      ChangeCase{"up submenu", "4", "UP", "0(1 2 4(5 6) 3)"},
                      ChangeCase{"down first", "1", "DOWN", "0(2 1 3 4(5 6))"},
                      ChangeCase{"down last", "4", "DOWN", "0(1 2 3 4(5 6))"},
                      ChangeCase{"down in submenu", "5", "DOWN", "0(1 2 3 4(6 5))"},
                      ChangeCase{"up in submenu", "6", "UP", "0(1 2 3 4(6 5))"},
                      ChangeCase{"up first in submenu", "5", "UP", "0(1 2 3 4(5 6))"},
                      ChangeCase{"down last in submenu", "6", "DOWN", "0(1 2 3 4(5 6))"},
                      ChangeCase{"lower-case direction", "2", "up", "0(1 2 3 4(5 6))"},
                      ChangeCase{"other direction", "2", "LEFT", "0(1 2 3 4(5 6))"},
                      ChangeCase{"move unknown", "9", "UP", "0(1 2 3 4(5 6))"},
                      ChangeCase{"move own tag", "0", "DOWN", "0(1 2 3 4(5 6))"}),
    testsupport::caseNames([](const auto& c) { return QString::fromLatin1(c.label); }));

TEST(cMenuEditTest, RemovingTheOnlyChildLeavesThePlaceholder)
{
    cMenu menu;
    menu.setTag(QStringLiteral("0"));
    menu.AddEntry(QStringLiteral("Einzig"), cMenu::Item, QStringLiteral("-1"))->setTag(QStringLiteral("1"));
    menu.DeletePerTag(QStringLiteral("1"));
    // The placeholder remains after the only child goes, so the size drops back to 1, not 0.
    EXPECT_EQ(menu.Children().size(), 1u);
}

TEST(cMenuEditTest, UntaggedTopLevelMenuFindingItselfChangesNothing)
{
    // Before the editor lists the tree every tag is empty: the menu finds
    // itself, and it has no parent to change.
    MenuList menus = project::newMenuList();
    auto menu = std::make_shared<cMenu>();
    menu->AddEntry(QStringLiteral("a"), cMenu::Item, QStringLiteral("-1"));
    menu->AddEntry(QStringLiteral("b"), cMenu::Item, QStringLiteral("-1"));
    menus.push_back(menu);

    EXPECT_EQ(menu->AddEntry(QStringLiteral("c"), cMenu::Item, QString()), nullptr);
    menu->MoveItemPerTag(QString(), QStringLiteral("DOWN"));
    menu->DeletePerTag(QString());
    ASSERT_EQ(menu->Children().size(), 3u);
    EXPECT_EQ(menu->Children()[1]->Caption(), QStringLiteral("a"));
    EXPECT_EQ(menu->Children()[2]->Caption(), QStringLiteral("b"));
}

// --- Handler name text ---

struct CleanCase
{
    QString text;
    QString cleaned;
};

void PrintTo(const CleanCase& c, std::ostream* os) { *os << (c.text.isEmpty() ? std::string("(empty)") : c.text.toStdString()); }

class cMenuCleanStringTest : public ::testing::TestWithParam<CleanCase>
{
};

TEST_P(cMenuCleanStringTest, SpellsOutUmlautsAndDropsSeparators)
{
    // CleanString spells out German umlauts and ß. It drops spaces, '-', '.', '#' and '\', and
    // keeps the other characters seen here, including brackets, '/', '&' and accented letters.
    EXPECT_EQ(cMenu::CleanString(GetParam().text), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, cMenuCleanStringTest,
    ::testing::Values(CleanCase{QStringLiteral("\u00d6l-Ma\u00df 2.0"), QStringLiteral("OelMass20")},
                      CleanCase{QStringLiteral("\u00c4\u00e4\u00d6\u00f6\u00dc\u00fc\u00df"),
                                QStringLiteral("AeaeOeoeUeuess")},
                      CleanCase{QStringLiteral("#Nr. #1 \\ 2"), QStringLiteral("Nr12")},
                      CleanCase{QStringLiteral("Speichern unter..."), QStringLiteral("Speichernunter")},
                      CleanCase{QStringLiteral("(a/b) & c"), QStringLiteral("(a/b)&c")},
                      CleanCase{QStringLiteral("\u00e9t\u00e9 \u00c0 Stra\u1e9ee"), QStringLiteral("\u00e9t\u00e9\u00c0Stra\u1e9ee")},
                      CleanCase{QString(), QString()}),
    testsupport::caseNames([](const auto& c) { return c.text; }));

// --- Handler names in the Java text ---

struct HandlerCase
{
    const char* name;
    // Item captions of the menu hatMenueDatei; one starting with ">" goes
    // into its submenu Export (without the ">").
    QStringList captions;
    QStringList handlers; // in menu order
};

std::ostream& operator<<(std::ostream& os, const HandlerCase& c) { return os << c.name; }

class cMenuHandlerNameTest : public ::testing::TestWithParam<HandlerCase>
{
};

// Every handler is a Java method name of its own, and construction and
// handlers agree on it.
TEST_P(cMenuHandlerNameTest, IsAJavaNameOfItsOwn)
{
    MenuList menus = project::newMenuList();
    auto file = std::make_shared<cMenu>();
    file->setName(QStringLiteral("hatMenueDatei"));
    file->setCaption(QStringLiteral("Datei"));
    cMenu* exportMenu = nullptr;
    // Captions starting with '>' go into one submenu Export, created at the first such caption, so
    // all of them share it.
    for (const QString& caption : GetParam().captions) {
        if (!caption.startsWith(QLatin1Char('>'))) {
            file->AddEntry(caption, cMenu::Item, QStringLiteral("-1"));
            continue;
        }
        if (!exportMenu)
            exportMenu = file->AddEntry(QStringLiteral("Export"), cMenu::Submenu, QStringLiteral("-1"));
        exportMenu->AddEntry(caption.mid(1), cMenu::Item, QStringLiteral("-1"));
    }
    menus.push_back(file);

    QStringList handlers;
    const QString events = menuCode(menus, QStringLiteral("events"));
    for (const QString& line : events.split(QStringLiteral("\r\n")))
        if (line.startsWith(QStringLiteral("    public void ")))
            handlers << line.mid(16).chopped(2);
    EXPECT_EQ(handlers, GetParam().handlers);

    QStringList named;
    const QString main = menuCode(menus, QStringLiteral("main"));
    for (const QString& line : main.split(QStringLiteral("\r\n")))
        if (line.contains(QStringLiteral(".haengeZeileAn(")))
            named << line.section(QLatin1Char('"'), -2, -2);
    EXPECT_EQ(named, GetParam().handlers);
}

INSTANTIATE_TEST_SUITE_P(
    Captions, cMenuHandlerNameTest,
    ::testing::Values(
        HandlerCase{"Ampersand", {"Info & Hilfe"}, {"hatMenueDateiInfoHilfe"}},
        HandlerCase{"Slash", {"Laden/Speichern"}, {"hatMenueDateiLadenSpeichern"}},
        HandlerCase{"Parentheses", {"Beenden (Alt+F4)"}, {"hatMenueDateiBeendenAltF4"}},
        HandlerCase{"QuestionMark", {"Hilfe?"}, {"hatMenueDateiHilfe"}},
        HandlerCase{"Ellipsis", {QStringLiteral("Drucken\u2026")}, {"hatMenueDateiDrucken"}},
        HandlerCase{"Quotes", {"Sag \"Hallo\"; jetzt: 'los'"}, {"hatMenueDateiSagHallojetztlos"}},
        HandlerCase{"SameCaptionTwice", {QStringLiteral("\u00d6ffnen"), QStringLiteral("\u00d6ffnen")},
                    {"hatMenueDateiOeffnen", "hatMenueDateiOeffnen2"}},
        HandlerCase{"EqualWhenCleaned", {"Speichern unter", "Speichern-unter", "Speichern_unter", "Speichernunter"},
                    {"hatMenueDateiSpeichernunter", "hatMenueDateiSpeichernunter2", "hatMenueDateiSpeichern_unter",
                     "hatMenueDateiSpeichernunter3"}},
        HandlerCase{"NothingLeft", {"???", "()"}, {"hatMenueDatei2", "hatMenueDatei3"}},
        HandlerCase{"NumberTakenLater", {"A", "A", "A2"}, {"hatMenueDateiA", "hatMenueDateiA2", "hatMenueDateiA22"}},
        HandlerCase{"InSubmenuToo", {"PDF", ">PDF", ">Text"},
                    {"hatMenueDateiPDF", "hatMenueDateiPDF2", "hatMenueDateiText"}},
        HandlerCase{"ValidNamesStay", {QStringLiteral("\u00d6ffnen"), "Speichern unter...", ">Als PDF", "$_x1"},
                    {"hatMenueDateiOeffnen", "hatMenueDateiSpeichernunter", "hatMenueDateiAlsPDF",
                     "hatMenueDatei$_x1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Handlers of different menus are methods of one class too.
TEST(cMenuCodeTest, HandlerNamesAreNotRepeatedAcrossMenus)
{
    MenuList menus = project::newMenuList();
    // Menu name and item caption.
    const std::pair<const char*, const char*> menuItems[] = {{"hatMenueA", "B"}, {"hatMenue", "AB"}};
    for (const auto& [name, caption] : menuItems) {
        auto menu = std::make_shared<cMenu>();
        menu->setName(QString::fromLatin1(name));
        menu->AddEntry(QString::fromLatin1(caption), cMenu::Item, QStringLiteral("-1"));
        menus.push_back(menu);
    }
    const QString events = menuCode(menus, QStringLiteral("events"));
    EXPECT_TRUE(events.contains(QStringLiteral("public void hatMenueAB()"))) << events.toStdString();
    EXPECT_TRUE(events.contains(QStringLiteral("public void hatMenueAB2()"))) << events.toStdString();
}

} // namespace
