/*
 * Feeds menu lines into MenuLineReader and compares the tree it builds, written out as text, with
 * an expected outline. Each line holds a depth, an entry type and then name and caption. The
 * reader remembers the latest menu and submenu, so later lines can land in them; that is why each
 * case must go through one reader in order. The round-trip suite writes the tree back with
 * CreateKIVString and reads it again. The failure tests pin the error numbers for short or
 * non-numeric lines and the limit on nesting.
 */
#include "project/MenuLineReader.h"

#include "../platform/FailsWith.h"

#include <QStringList>
#include <gtest/gtest.h>

using project::cMenu;
using project::MenuLineReader;

namespace {

// The tree as text: each node "caption" (submenus with their entries in
// brackets), separators as "-", top-level menus joined by " / ".
QString outline(const cMenu& node)
{
    QStringList parts;
    // Index 0 of every child list holds a placeholder, so the walk starts at 1. A submenu without
    // entries gives an empty outline, as in "Innen[]".
    for (size_t i = 1; i < node.Children().size(); ++i) {
        const cMenu& child = *node.Children()[i];
        if (child.EntryType() == cMenu::Separator)
            parts << QStringLiteral("-");
        else if (child.EntryType() == cMenu::Submenu)
            parts << child.Caption() + QLatin1Char('[') + outline(child) + QLatin1Char(']');
        else
            parts << child.Caption();
    }
    return parts.join(QLatin1Char(' '));
}

struct MenuCase
{
    const char* name;
    std::vector<const char*> lines; // fields separated by ',' here
    const char* expected;
};

class MenuLineReaderTest : public ::testing::TestWithParam<MenuCase>
{
};

TEST_P(MenuLineReaderTest, BuildsTheTree)
{
    project::MenuList menus = project::newMenuList();
    MenuLineReader reader(menus);
    for (const char* line : GetParam().lines)
        reader.readLine(QString::fromUtf8(line).replace(QLatin1Char(','), QChar(0)));
    QStringList tops;
    // The menu list keeps a placeholder at index 0 like any child list; a fresh list has size 1.
    for (size_t i = 1; i < menus.size(); ++i)
        tops << menus[i]->Caption() + QLatin1Char(':') + outline(*menus[i]);
    EXPECT_EQ(tops.join(QStringLiteral(" / ")), QString::fromUtf8(GetParam().expected));
}

// In the first case, "1,1,Export" opens a submenu and "2,2,Text" goes into it. "1,3" at depth 1
// puts the separator back into Datei, after the submenu. Depth 0 starts a top-level menu whatever
// its type field holds, as "0,7,b,B" shows. Depth 2 with no submenu open, and any entry before the
// first menu, are passed over.
INSTANTIATE_TEST_SUITE_P(
    Cases, MenuLineReaderTest,
    ::testing::Values(
        MenuCase{"SubmenuThenSeparatorAtDepthOne",
                 {"0,0,hatMenueDatei,Datei", "1,2,Öffnen", "1,1,Export", "2,2,Text", "1,3", "1,2,Beenden"},
                 "Datei:Öffnen Export[Text] - Beenden"},
        MenuCase{"EntriesBeforeTheFirstMenuPassedOver", {"1,2,Weg", "2,2,Auch", "0,0,m,Datei", "1,2,Da"}, "Datei:Da"},
        MenuCase{"DeeperThanCurrentPassedOver", {"0,0,m,Datei", "2,2,Zu tief", "1,2,Da"}, "Datei:Da"},
        MenuCase{"NewTopLevelMenuEndsTheSubmenu", {"0,0,a,A", "1,1,S", "2,2,x", "0,0,b,B", "1,2,y"}, "A:S[x] / B:y"},
        MenuCase{"MenuWithoutEntries", {"0,0,a,A", "0,7,b,B"}, "A: / B:"}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever tree the reader builds, the lines written for it read back as
// the same tree, and writing that tree again gives the same lines.
class MenuRoundTripTest : public ::testing::TestWithParam<MenuCase>
{
protected:
    // Each call uses a fresh list and a fresh reader, so the second read starts without any menu
    // or submenu left from the first.
    static project::MenuList read(const QStringList& lines)
    {
        project::MenuList menus = project::newMenuList();
        MenuLineReader reader(menus);
        for (const QString& line : lines)
            reader.readLine(line);
        return menus;
    }
    static QStringList written(const project::MenuList& menus)
    {
        QString text;
        for (size_t i = 1; i < menus.size(); ++i)
            text += menus[i]->CreateKIVString(0);
        QStringList lines = text.split(QStringLiteral("\r\n"));
        // CreateKIVString ends every line with CRLF, so the split leaves one empty piece after the
        // last line; removeLast drops it.
        lines.removeLast();
        return lines;
    }
    static QString outlines(const project::MenuList& menus)
    {
        QStringList tops;
        for (size_t i = 1; i < menus.size(); ++i)
            tops << menus[i]->Caption() + QLatin1Char(':') + outline(*menus[i]);
        return tops.join(QStringLiteral(" / "));
    }
};

TEST_P(MenuRoundTripTest, ReadsBackAsTheSameTree)
{
    QStringList lines;
    for (const char* line : GetParam().lines)
        lines << QString::fromUtf8(line).replace(QLatin1Char(','), QChar(0));
    const project::MenuList first = read(lines);
    ASSERT_EQ(outlines(first), QString::fromUtf8(GetParam().expected));
    // The input may use depths such as -1 that are not compared with the written lines. Instead,
    // reading the written lines must give the same tree, and writing that tree again must give the
    // same lines.
    const QStringList once = written(first);
    const project::MenuList second = read(once);
    EXPECT_EQ(outlines(second), outlines(first));
    EXPECT_EQ(written(second), once);
}

// In these cases depth 2 puts an entry into the latest submenu opened, and 1 into the node that
// holds it. Depths -1 and -2 go one and two levels above that. In ThreeLevelsDeep, with C the
// latest submenu, y lands in B, z in A and w in M.
INSTANTIATE_TEST_SUITE_P(
    Trees, MenuRoundTripTest,
    ::testing::Values(
        MenuCase{"OneLevelOfSubmenus",
                 {"0,0,m,Datei", "1,2,Öffnen", "1,1,Export", "2,2,Text", "1,3", "1,2,Beenden"},
                 "Datei:Öffnen Export[Text] - Beenden"},
        MenuCase{"SubmenuInASubmenuThenAnEntryOfTheOuter",
                 {"0,0,hatMenueDatei,Datei", "1,1,Aussen", "2,1,Innen", "1,2,Eintrag"},
                 "Datei:Aussen[Innen[] Eintrag]"},
        MenuCase{"EntriesInsideTheInnerSubmenu",
                 {"0,0,m,Datei", "1,1,Aussen", "2,1,Innen", "2,2,a", "2,3", "1,2,b", "-1,2,c", "0,0,n,Hilfe",
                  "1,2,Info"},
                 "Datei:Aussen[Innen[a -] b] c / Hilfe:Info"},
        MenuCase{"ThreeLevelsDeep",
                 {"0,0,m,M", "1,1,A", "2,1,B", "2,1,C", "2,2,x", "1,2,y", "-1,2,z", "-2,2,w"},
                 "M:A[B[C[x] y] z] w"}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty line fails with 9. A depth-0 line with only two fields also fails with 9, and a first
// field that is no number fails with 13. None of the three adds a menu, so the list keeps only its
// placeholder.
TEST(MenuLineReaderFailures, ShortOrNonNumericLinesFail)
{
    project::MenuList menus = project::newMenuList();
    MenuLineReader reader(menus);
    EXPECT_TRUE(failsWith(9, [&] { reader.readLine(QString()); }));
    EXPECT_TRUE(failsWith(13, [&] { reader.readLine(QStringLiteral("eins")); }));
    EXPECT_TRUE(failsWith(9, [&] { reader.readLine(QStringLiteral("0") + QChar(0) + QStringLiteral("0")); }));
    EXPECT_EQ(menus.size(), 1u);
}

// Each submenu line at depth 2 goes into the submenu before it. The walkers
// of the tree (saving, the Java text, freeing it) go down level by level, so
// a file that nests without end fails before the tree outgrows them.
TEST(MenuLineReaderFailures, SubmenusNestedWithoutEndFail)
{
    const QChar nul(0);
    project::MenuList menus = project::newMenuList();
    MenuLineReader reader(menus);
    reader.readLine(QStringLiteral("0") + nul + QStringLiteral("0") + nul + QStringLiteral("m") + nul +
                    QStringLiteral("M"));
    reader.readLine(QStringLiteral("1") + nul + QStringLiteral("1") + nul + QStringLiteral("S"));
    const QString nested = QStringLiteral("2") + nul + QStringLiteral("1") + nul + QStringLiteral("x");
    // Levels 2 to 100 add 99 nested submenus under S, so one chain of 100 submenus hangs below M.
    // The next nesting line fails with 28.
    for (int level = 2; level <= 100; ++level)
        reader.readLine(nested);
    EXPECT_TRUE(failsWith(28, [&] { reader.readLine(nested); }));

    int levels = 0;
    // The walk counts each node on the chain that still has a child: M, S and 98 of the 99 nodes
    // named x, which makes 100.
    for (const cMenu* node = menus[1].get(); node->Children().size() > 1; node = node->Children()[1].get())
        ++levels;
    EXPECT_EQ(levels, 100);
}

} // namespace
