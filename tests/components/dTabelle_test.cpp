/*
 * Tests the table component: its Java constructor with row and column counts, one title line per
 * column, handler registrations that follow the event flags, event stubs, the NUL-separated
 * record, the clamping of Rows to 1 through 50, and how column text is split. Preview tests read
 * surface pixels for header cells, dividers, row outlines and scroll bars. Size tests check the
 * minimum set by Move and by the Height property against the stricter grip limit. The fixture
 * table is 200 x 150 pixels, named hatTabelle1; the parameterized tests build their own table on a
 * local canvas.
 */
#include "components/dTabelle.h"

#include "ComponentTestSupport.h"
#include "support/TestSupport.h"

#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using components::dTabelle;
using namespace componenttest;

namespace {

// Separates record fields and also column entries in the text passed to setColumns.
const QChar Nul(0);
const QColor HeaderFace(235, 234, 219);
// Colour of the header's right edge of each column and of the header's end before the scroll bar.
const QColor Divider(199, 197, 178);

class dTabelleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        table = new dTabelle(&canvas);
        table->setObjectName(QStringLiteral("hatTabelle1"));
        table->Move(10, 20, 200, 150);
    }
    const platform::Surface& s() const { return table->surface(); }

    QWidget canvas;
    dTabelle* table = nullptr;
};

} // namespace

// Defaults are 3 rows, columns A, B and C, and the content-changed and selection-changed handlers
// in that order; the constructor ends with rows, then the column count.
TEST_F(dTabelleTest, NewTableWritesThreeColumnsAndTwoHandlers)
{
    EXPECT_EQ(table->Rows(), 3);
    EXPECT_EQ(table->CreateHeaderText(), "    Tabelle hatTabelle1;\r\n");
    EXPECT_EQ(javaLines(table->CreateInitText(10, 20)),
              QStringList({"        hatTabelle1 = new Tabelle(10, 20, 200, 150, 3, 3);",
                           "        hatTabelle1.setzeSpaltentitelAn(\"A\", 1);",
                           "        hatTabelle1.setzeSpaltentitelAn(\"B\", 2);",
                           "        hatTabelle1.setzeSpaltentitelAn(\"C\", 3);",
                           "        hatTabelle1.setzeBearbeiterInhaltGeaendert(\"hatTabelle1InhaltGeaendert\");",
                           "        hatTabelle1.setzeBearbeiterMarkierungGeaendert(\"hatTabelle1MarkierungGeaendert\");"}));
    EXPECT_EQ(table->CreateEventText(), componenttest::stub("hatTabelle1", "InhaltGeaendert") +
                                            componenttest::stub("hatTabelle1", "MarkierungGeaendert"));
}

// The column titles share one field, joined with \x01, and the four flags are changed, selection
// changed, got focus and lost focus, so the two change handlers are on by default.
TEST_F(dTabelleTest, RecordOfANewTable)
{
    EXPECT_EQ(table->CreateKVIString(10, 20),
              QStringList({"12", "10", "20", "200", "150", "hatTabelle1", "3", "A\x01" "B\x01" "C", "Wahr", "Wahr",
                           "Falsch", "Falsch"})
                      .join(Nul) +
                  "\r\n");
}

namespace {

struct RowsCase
{
    QVariant value;
    int stored;
};

class dTabelleRowsTest : public ::testing::TestWithParam<RowsCase>
{
};

} // namespace

// Zero and negative values become 1, values above 50 become 50, and the text "12" is accepted as
// 12; a height of 1200 pixels leaves room for the 20-pixel header and all 50 rows.
TEST_P(dTabelleRowsTest, RowsAreMovedIntoOneToFifty)
{
    QWidget canvas;
    auto* t = new dTabelle(&canvas);
    t->Move(0, 0, 200, 1200);
    t->setProperty("Rows", GetParam().value);
    EXPECT_EQ(t->getProperty("Rows").toInt(), GetParam().stored);
    // The repaint shows exactly the stored rows: white inside the last one,
    // the background below it.
    const int last = GetParam().stored;
    // The rows are 20 pixels high below a 20-pixel header, so y 20 * last + 10 lies in the middle
    // of the last row and the next band lies below it.
    EXPECT_EQ(t->surface().pixel(5, 20 * last + 10), QColor(Qt::white));
    EXPECT_EQ(t->surface().pixel(5, 20 * (last + 1) + 10), dTabelle::BackColour);
}

INSTANTIATE_TEST_SUITE_P(Values, dTabelleRowsTest,
                         ::testing::Values(RowsCase{0, 1}, RowsCase{-7, 1}, RowsCase{1, 1}, RowsCase{3, 3},
                                           RowsCase{50, 50}, RowsCase{51, 50}, RowsCase{99, 50},
                                           RowsCase{QStringLiteral("12"), 12}),
    testsupport::caseNames([](const auto& c) { return "Rows" + c.value.toString(); }));

// An empty Columns value gives a count of 0 and no title lines, and the header fills x 0 to 182
// with the divider at 183 = 200 - 17.
TEST_F(dTabelleTest, NoColumnsGiveOneHeaderOverTheWholeWidth)
{
    table->setProperty("Columns", "");
    EXPECT_EQ(table->columnCount(), 0);
    EXPECT_EQ(javaLines(table->CreateInitText(10, 20)),
              QStringList({"        hatTabelle1 = new Tabelle(10, 20, 200, 150, 3, 0);",
                           "        hatTabelle1.setzeBearbeiterInhaltGeaendert(\"hatTabelle1InhaltGeaendert\");",
                           "        hatTabelle1.setzeBearbeiterMarkierungGeaendert(\"hatTabelle1MarkierungGeaendert\");"}));
    for (int x = 0; x < 183; ++x)
        ASSERT_EQ(s().pixel(x, 5), HeaderFace) << x;
    EXPECT_EQ(s().pixel(183, 5), Divider);
    // Rows without column lines.
    EXPECT_FALSE(anyPixelOtherThan(s(), 1, 181, 21, 39, Qt::white));
}

// A single column draws no line inside the row band x 1 to 181, y 21 to 39, just as with no
// columns.
TEST_F(dTabelleTest, OneColumnHasNoColumnLine)
{
    table->setColumns("Name");
    EXPECT_EQ(s().pixel(182, 18), QColor(203, 199, 184));
    EXPECT_EQ(s().pixel(183, 5), Divider);
    EXPECT_FALSE(anyPixelOtherThan(s(), 1, 181, 21, 39, Qt::white));
}

TEST_F(dTabelleTest, PreviewOfThreeColumns)
{
    // SW 200: columns of (200 - 17) / 3 = 61 pixels.
    EXPECT_EQ(s().pixel(60, 5), Divider);
    EXPECT_EQ(s().pixel(61, 5), QColor(Qt::white));
    EXPECT_EQ(s().pixel(121, 5), Divider);
    EXPECT_EQ(s().pixel(183, 5), Divider);
    EXPECT_EQ(s().pixel(190, 10), dTabelle::BackColour);
    // Titles from x 4 of each column.
    EXPECT_TRUE(anyPixelOtherThan(s(), 65, 75, 2, 17, HeaderFace));
    // Rows: black outlines, white inside, column lines at 61 and 122 down
    // to the last row.
    EXPECT_EQ(s().pixel(0, 20), QColor(Qt::black));
    EXPECT_EQ(s().pixel(183, 40), QColor(Qt::black));
    EXPECT_EQ(s().pixel(5, 25), QColor(Qt::white));
    EXPECT_EQ(s().pixel(61, 30), QColor(Qt::black));
    EXPECT_EQ(s().pixel(122, 79), QColor(Qt::black));
    EXPECT_EQ(s().pixel(122, 85), dTabelle::BackColour);
    // The scroll bars.
    EXPECT_TRUE(showsBitmap(s(), "SCROLL_UP", 184, 20));
    EXPECT_TRUE(showsBitmap(s(), "SCROLL_DOWN", 184, 119));
    EXPECT_TRUE(showsBitmap(s(), "SCROLL_LEFT", 0, 134));
    EXPECT_TRUE(showsBitmap(s(), "SCROLL_RIGHT", 169, 134));
    EXPECT_EQ(s().pixel(184, 36), QColor(243, 241, 236));
    EXPECT_EQ(s().pixel(198, 118), QColor(254, 254, 251));
    EXPECT_EQ(s().pixel(16, 134), QColor(243, 241, 236));
    EXPECT_EQ(s().pixel(168, 148), QColor(254, 254, 251));
}

// The Java title is only the text before the first '|', yet the preview changes when the text
// after it is removed, so the preview prints the whole entry.
TEST_F(dTabelleTest, TitleIsThePartBeforTheBarWhileThePreviewPrintsAll)
{
    table->setColumns(QStringLiteral("Name|Vorname|x"));
    EXPECT_TRUE(table->CreateInitText(10, 20).contains("        hatTabelle1.setzeSpaltentitelAn(\"Name\", 1);\r\n"));
    const QImage whole = s().image();
    table->setColumns(QStringLiteral("Name"));
    EXPECT_NE(s().image(), whole);
    EXPECT_TRUE(table->CreateKVIString(0, 0).contains("Name|Vorname|x") == false);
}

// A column added in the collection editor without a caption is an empty
// entry: it has an empty title in the Java text too.
TEST_F(dTabelleTest, EmptyColumnHasAnEmptyTitle)
{
    // Two NULs in a row leave an empty middle entry, which still counts as a column; each
    // generator and Refresh is then run against it.
    table->setColumns("A" + QString(Nul) + Nul + "C");
    EXPECT_EQ(table->columnCount(), 3);
    QString init;
    EXPECT_EQ(failureOf([&] { init = table->CreateInitText(10, 20); }), 0);
    EXPECT_TRUE(init.contains("        hatTabelle1 = new Tabelle(10, 20, 200, 150, 3, 3);\r\n"
                              "        hatTabelle1.setzeSpaltentitelAn(\"A\", 1);\r\n"
                              "        hatTabelle1.setzeSpaltentitelAn(\"\", 2);\r\n"
                              "        hatTabelle1.setzeSpaltentitelAn(\"C\", 3);\r\n"))
        << init.toStdString();
    EXPECT_EQ(failureOf([&] { table->Refresh(); }), 0);
    EXPECT_EQ(failureOf([&] { table->CreateKVIString(10, 20); }), 0);
    EXPECT_EQ(failureOf([&] { table->CreateEventText(); }), 0);
}

namespace {

struct FlagsCase
{
    bool changed;
    bool selection;
    QStringList suffixes;
};

class dTabelleFlagsTest : public ::testing::TestWithParam<FlagsCase>
{
};

} // namespace

// The table is neither moved nor given columns, so its init text ends with the default column C
// line followed only by the registrations whose flags are on, and the stubs match them.
TEST_P(dTabelleFlagsTest, RegistrationsAndStubsFollowTheFlags)
{
    QWidget canvas;
    auto* t = new dTabelle(&canvas);
    t->setObjectName("t");
    t->setProperty("EventChanged", GetParam().changed);
    t->setProperty("EventSelectionChanged", GetParam().selection);
    QString lines, stubs;
    for (const QString& suffix : GetParam().suffixes) {
        lines += componenttest::registration("t", suffix);
        stubs += componenttest::stub("t", suffix);
    }
    EXPECT_TRUE(t->CreateInitText(0, 0).endsWith("\"C\", 3);\r\n" + lines));
    EXPECT_EQ(t->CreateEventText(), stubs);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, dTabelleFlagsTest,
    ::testing::Values(FlagsCase{false, true, {"MarkierungGeaendert"}}, FlagsCase{true, false, {"InhaltGeaendert"}},
                      FlagsCase{false, false, {}}),
    testsupport::caseNames([](const auto& c) { return QString(c.changed ? "Changed" : "NotChanged") + (c.selection ? "_Selection" : "_NoSelection"); }));

TEST_F(dTabelleTest, AllFlagsInTheOrderOfTheHandlerLines)
{
    table->setProperty("EventGotFocus", true);
    table->setProperty("EventLostFocus", true);
    table->setProperty("EventSelectionChanged", false);
    const QStringList init = javaLines(table->CreateInitText(10, 20));
    // mid(4) skips the constructor and the three title lines; with selection changed off, the
    // remaining handlers run in the order content changed, got focus, lost focus.
    EXPECT_EQ(init.mid(4), QStringList({
                               "        hatTabelle1.setzeBearbeiterInhaltGeaendert(\"hatTabelle1InhaltGeaendert\");",
                               "        hatTabelle1.setzeBearbeiterFokusErhalten(\"hatTabelle1FokusErhalten\");",
                               "        hatTabelle1.setzeBearbeiterFokusVerloren(\"hatTabelle1FokusVerloren\");"}));
    // The flags keep their record order (changed, selection, got focus, lost focus) whichever
    // handlers are written.
    EXPECT_TRUE(table->CreateKVIString(10, 20).endsWith(QStringList({"Wahr", "Falsch", "Wahr", "Wahr"}).join(Nul) +
                                                        "\r\n"));
}

TEST_F(dTabelleTest, HostCannotMakeItSmallerThanTheMinimum)
{
    // 50 x 200 pixels becomes 1500 x 3000 twips: the width is raised to the 100-pixel minimum.
    table->Move(0, 0, 50, 200);
    EXPECT_EQ(table->Width(), 1500);
    EXPECT_EQ(table->Height(), 3000);
    table->setProperty("Height", 10);
    // A height of 10 is raised to 1065 twips, 71 pixels, which puts the grip at (100 - 15, 71 -
    // 15) and the right scroll button at (100 - 31, 71 - 16).
    EXPECT_EQ(table->Height(), 1065);
    EXPECT_EQ(table->lResizer()->pos(), QPoint(85, 56));
    EXPECT_TRUE(showsBitmap(s(), "SCROLL_RIGHT", 69, 55));
}

TEST_F(dTabelleTest, GripStopsShortOfTheMinimum)
{
    table->Move(0, 0, 110, 80); // 1650 x 1200 twips
    QSignalSpy resized(table, &dTabelle::ObjectResize);
    table->gripDown(1, 0, 0);
    // The offsets count from the gripDown point; reaching exactly the minimum on either side is
    // refused, and with neither side applied no ObjectResize is raised.
    table->gripMove(-150, -135); // exactly 1500 x 1065: neither applied
    EXPECT_EQ(table->Width(), 1650);
    EXPECT_EQ(table->Height(), 1200);
    EXPECT_TRUE(resized.isEmpty());
    // The offset again counts from the start, 1650 - 135 = 1515, so only the width changes and one
    // event is raised.
    table->gripMove(-135, 0); // 1515 twips
    EXPECT_EQ(table->Width(), 1515);
    EXPECT_EQ(resized.size(), 1);
}
